#pragma once
// The result page: the result-type list with the OK or not-OK picture of the
// chosen type, the two regime rows that change the project on the spot, the
// result table (or a summary entry) of the chosen type and the buttons that
// lead on to details, detail values, notices, check page, printing, remarks
// and mail. Form 0 is the page shown after a calculation (page 125), form 1
// the detail page (page 126); one builder serves both.
#include "core/values/value_records.h"

#include <cstdint>
#include <string>

class TvxForm;

namespace vx {
struct TResultPageState {
    // The selection row's record: its code is the chosen entry, mirrored
    // from and back to ResultSelection at every build.
    TAuswahl ResultChoice{};
    std::int32_t ShownSelection = 0; // the code the last build showed
    TAuswahl GotoChoice{};           // the go-to row (its code stays 0)
    bool InfoFlag = false;
    bool WarningFlag = false;
    std::int32_t ListEntries = 0; // entries of the result-type list at the last build
    std::string Heading;          // the page heading of the last build
    std::string DisplayText;      // the chosen entry as the list shows it
};
inline TResultPageState gResultPage;
inline void reset_result_page() { gResultPage = TResultPageState{}; }
} // namespace vx

// Builds result page form p (0 or 1) into the form's pools.
void PA_ResultPage(TvxForm& form, int p);
void PA_ResultPage0(TvxForm& form);
void PA_ResultPage1(TvxForm& form);
// Draws summary entry code (900..999) from row y on, labels at labelWidth
// columns; a code that names no entry draws nothing.
void PA_ResultSummary(TvxForm& form, std::int32_t& y, std::int32_t labelWidth, std::int32_t code, int p);
// Registers the builders of pages 125 and 126.
void P_RegisterResultPages();

namespace vx {
// The label width (columns) and field width (columns) of the result page
// for the current project and selection.
void result_page_widths(std::int32_t& labelWidth, std::int32_t& fieldWidth);
} // namespace vx
