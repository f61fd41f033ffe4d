#pragma once
// The project search (page 161): the project files of a folder whose
// summaries hold up to four words. The search runs over the folder's project
// index, which it brings up to date first; choosing a found project opens it.
#include "core/values/value_records.h"

#include <array>
#include <string>

class TvxForm;

namespace vx {
struct TProjectSearchState {
    // The result row: code of the chosen row (-1: the "nothing found" row),
    // text the project file's name within the folder.
    TAuswahl ProjectSearchList{'L', 128, 1, {}};
};
extern TProjectSearchState gProjectSearch;
void reset_project_search_state();

// The search terms of a terms text: "+", "," and ";" separate them; always
// four, missing ones empty, each as its search key.
std::array<std::string, 4> project_search_terms(const std::string& text);
} // namespace vx

inline TAuswahl& ProjectSearchList = vx::gProjectSearch.ProjectSearchList;

void PA_ProjectSearch(TvxForm& form);
// List filler of the result row.
void P_FillProjectSearchList();
// The result row's choice: asks, offers to save a modified project, opens
// the found one.
void P_CbOpenFoundProject();
void P_CbChooseProjectFolder();
void P_CbProjectTermsChanged();
