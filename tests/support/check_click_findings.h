#pragma once
// Two findings of the input check, as the check writes them, for the tests
// that click a line of the check window: each leads to the page where its
// value is entered, and the message of the jump begins with these words.

#include "core/ids/page_ids.h"

#include <string>
#include <vector>

namespace vx::test {

inline const std::vector<std::string> kClickFindings = {
    "310001;;00;Aw_Fehler;;;Standort:;Der Ort fehlt.;;;;31;-1;-1;-1;0;;3;30008;T;",
    "310002;;00;Aw_Fehler;;;Konzept:;Die Betriebsweise fehlt.;;;;35;-1;-1;-1;0;;3;30008;T;",
};

// A click on line `line` of kClickFindings under the list click setting
// `listClickMode`: the page it leads to and the words its message begins with.
struct TFindingClick {
    int line, listClickMode, page;
    const char* words;
};

} // namespace vx::test
