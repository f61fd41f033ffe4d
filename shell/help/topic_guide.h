#pragma once
// The topic guide (page 179): a small window below the main window that
// lists where a subject is entered. A topic jumps to its page and row and
// explains it with a message, opens a document, or applies a portal
// example.
#include "core/values/value_rec.h"
#include "core/values/value_records.h"
#include "ui/forms/form_base.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TWoFiForm : public TvxForm {
public:
    TWoFiForm();
    void Ausrichten() override;
};

namespace vx {
struct TGuideState {
    std::unique_ptr<TWoFiForm> Form;
    TAuswahl Choice{};             // the topic chosen in the list
    std::int32_t RunningNumber = 0; // counts every combination of a fill, shown or not
    // The rows a topic focuses; a topic line names its row by position here
    // (1-based, 0 none).
    std::vector<TValueRec> FocusRecs{};
    // Whether the project was modified when the guide was built: choosing a
    // topic changes nothing in it.
    bool ModifiedAtBuild = false;
};
inline TGuideState gGuide;
inline void reset_guide_state() { gGuide = TGuideState{}; }
} // namespace vx

// Creates the guide window (with the user interface only).
TWoFiForm* P_CreateWoFiForm();
// The plural parts of the texts joined by ";": alternatives of a title part.
std::string f_AltList(const std::vector<std::string>& texts);
// Adds one topic line per combination of the alternatives of the three
// title parts (";"-separated; "_" in the first part stands for nothing).
void P_AddTopic(const std::string& part1, const std::string& part2, const std::string& part3, std::int32_t element,
                std::int32_t opening, std::int32_t room, std::int32_t message, bool visible, TValueRec focus,
                std::int32_t page, const std::string& action);
// The guide is offered: not an edition with its own branding (its jump
// topics in every program language, the German-titled ones in German).
bool f_GuideOffered();
// Demonstration films are Windows programs: never offered here.
bool f_DemosAvailable();
void P_FillGuideList();
void P_GuideTopicChosen();
// Portal examples: a random portal product (of the category and maker given,
// where above 0) is entered into heat generator w on page 61, or into flue
// item `item` on page 103, and its product sheet shown. The codes come back
// as the product found; false when the portal offers none.
bool f_ApplyPortalHeater(int w, std::int32_t& category, std::int32_t& maker, std::int32_t& type);
bool f_ApplyPortalFlueSystem(int item, std::int32_t& category, std::int32_t& maker, std::int32_t& type);
