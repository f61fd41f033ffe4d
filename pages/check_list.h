#pragma once
// The check list: every finding of the input checks becomes one line with its
// message, the page and element where the value is entered and the counters
// of errors and warnings. In the automation modes the findings are collected
// in the forms of the automation result and of the engine output.
//
// Interactive line, fields separated by ";" and numbered from 0:
//   0 code, 1 empty, 2 "00", 3 icon by kind, 4-5 empty, 6 place + ":",
//   7 message with its "%%" filled, 8-9 empty, 10 note, 11 page, 12 element,
//   13 engine key, 14 second element, 15 identity of the value record,
//   16 value text ("|" between several values), 17 kind, 18 explanation
//   message id, 19 caption; the line ends with ";".
// The kind of a finding is code div 100000: 0 information, 2 warning,
// 3 error.
#include "core/base/arr.h"
#include "core/values/value_records.h"
#include "exchange/exchange_service.h"
#include "pages/pages_service.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr std::int32_t kCheckError = 300980;
inline constexpr std::int32_t kCheckWarning = 200981;

namespace vx {
struct TCheckState {
    std::vector<std::string> CheckList;
    std::vector<std::string> AutomatCheckList;
    // Errors of the check window that a job's check leaves to the one who
    // sends it (the appliance's catalogue type, a plain appliance's
    // draught, a room-sealed appliance's air inlet): a job computes with
    // them, and its answer names each one.
    std::vector<std::string> AutomatUncheckedList;
    std::int32_t ErrorCount = 0;
    std::int32_t TessmarErrorCount = 0;
    std::int32_t WarningCount = 0;
    std::int32_t RluNoteCount = 0;
    bool TessmarCheckMode = false;
    bool CheckWarningsFound = false; // the last check run recorded warnings
    // Check page: the two switches (2 shows the kind), the list and its lines.
    TAuswahlCode CheckShowErrors{'C', 0, 2};
    TAuswahlCode CheckShowWarnings{'C', 0, 1};
    TAuswahl CheckPageSelection{};
    std::vector<std::string> CheckPageLines;
    std::vector<std::int32_t> CheckPageStyles;
    std::int32_t CheckPageChosen = -1; // selected entry of the page list; -1 none
    // Where the chosen entry sent the user: its page, the three element
    // numbers and the identity of the record whose row comes into view.
    std::int32_t GotoPage = -1;
    Arr<std::int32_t, 1, 3> GotoElements{};
    std::string GotoRecord;
};
inline TCheckState gCheck;
inline void reset_check_state() { gCheck = TCheckState{}; }
} // namespace vx

inline std::vector<std::string>& CheckList = vx::gCheck.CheckList;
inline std::vector<std::string>& AutomatCheckList = vx::gCheck.AutomatCheckList;
inline std::vector<std::string>& AutomatUncheckedList = vx::gCheck.AutomatUncheckedList;
inline std::int32_t& ErrorCount = vx::gCheck.ErrorCount;
inline std::int32_t& TessmarErrorCount = vx::gCheck.TessmarErrorCount;
inline std::int32_t& WarningCount = vx::gCheck.WarningCount;
inline std::int32_t& RluNoteCount = vx::gCheck.RluNoteCount;
inline bool& TessmarCheckMode = vx::gCheck.TessmarCheckMode;
inline bool& CheckWarningsFound = vx::gCheck.CheckWarningsFound;
inline TAuswahlCode& CheckShowErrors = vx::gCheck.CheckShowErrors;
inline TAuswahlCode& CheckShowWarnings = vx::gCheck.CheckShowWarnings;
inline TAuswahl& CheckPageSelection = vx::gCheck.CheckPageSelection;

// Whether a check of this code that passed or failed leaves a line: a passed
// check never does, and an automation run keeps only the errors.
inline bool f_CheckLeavesLine(std::int32_t code, bool passed)
{
    return !passed && !(AutomatRunning && code != kCheckError);
}

// Records one finding; passed = true records nothing. Empty place: the
// caption of the page. The engine key is the number of the check's key in
// the engine output (-1 none).
void P_AddCheck(std::int32_t code, bool passed, const std::string& place, const std::string& caption,
                std::int32_t messageId, const std::string& parameters, const std::string& note, std::uint8_t page,
                const TZahl* record, std::int32_t element, std::int32_t engineKey, std::int32_t element2);
void P_AddCheck(std::int32_t code, bool passed, const std::string& place, const std::string& caption,
                std::int32_t messageId, const std::string& parameters, const std::string& note, std::uint8_t page,
                const TAuswahl* record, std::int32_t element, std::int32_t engineKey, std::int32_t element2);
void P_AddCheck(std::int32_t code, bool passed, const std::string& place, const std::string& caption,
                std::int32_t messageId, const std::string& parameters, const std::string& note, std::uint8_t page,
                const TAuswahlCode* record, std::int32_t element, std::int32_t engineKey, std::int32_t element2);
// The common worker: the record (nullptr for none) with its kind letter.
void P_AddCheckLine(std::int32_t code, bool passed, const std::string& place, const std::string& caption,
                    std::int32_t messageId, const std::string& parameters, const std::string& note,
                    std::uint8_t page, const void* record, char kind, std::int32_t element, std::int32_t engineKey,
                    std::int32_t element2);

// The message text with each "%%", first occurrence first, replaced by the
// next piece of the values cut at ";".
std::string f_FillCheckMessage(const std::string& text, const std::string& values);
// Identity of a value record as the check line carries it in field 15.
std::string f_CheckRecordIdentity(const void* record);

// For the length of a check: a run of the automation collects its findings
// for the automation result (1) or, in the engine mode, for the engine output
// (0); the value before comes back at the end.
class TCheckAutomatMode {
public:
    TCheckAutomatMode();
    ~TCheckAutomatMode();
    TCheckAutomatMode(const TCheckAutomatMode&) = delete;
    TCheckAutomatMode& operator=(const TCheckAutomatMode&) = delete;

private:
    std::uint8_t before_;
};

// f_CheckFieldRange is declared in the service header.
