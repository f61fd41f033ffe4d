#pragma once
// The project and forms of the concept, accessory and fan page tests: the
// strands given, the host forms on a recording backend and the pages
// registered in a filled page table.
#include "chimney/pages/concept_pages.h"
#include "core/records/working_records.h"
#include "exchange/web_documents.h"
#include "shell/editions/editions.h"
#include "support/heater_page_forms.h"
#include "support/project_builder.h"
#include "ui/forms/forms_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace vx::test {

class ConceptPageTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        vx::reset_forms_state();
        vx::reset_edition_state();
        vx::reset_web_documents_state();
        vx::widgets::reset_application_state();
    }
    // Strands as (heat generators, common sections); a strand of one heat
    // generator has the kind of the air routing. Every heat-generator set
    // has a category, the language is German; edit runs last.
    void concept_project(const std::vector<std::pair<int, int>>& strands, const std::function<void()>& edit = {})
    {
        ProjectBuilder b;
        for (auto [n, d] : strands) b.strand(n, n == 1 ? 2 : 1, d);
        b.finish();
        for (int w = 1; w <= 30; ++w) EDaten.WerzE[w].KategorieVorwahl = EDaten.WerzE[w].Kategorie = sel(10);
        UserCfg.Sprache = sel(1);
        if (edit) edit();
        recording_host_forms(backend);
        P_RegisterConceptAccessoryPages();
        P_FillPageTable(true);
        UiVisible = true;
    }
    static TKonzepE& K() { return EDaten.KonzepE; }
    static TvxForm& open(int page) { return open_page(page); }
    static TMV* row(TvxForm& f, TValueRec rec) { return page_row(f, rec); }
    // The pages the window rows open, in page order.
    static std::vector<int> window_pages(TvxForm& f)
    {
        std::vector<int> pages;
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].Kind == 'F') pages.push_back(f.Rows[i].LinkedPage);
        return pages;
    }
    vx::widgets::TRecordingBackend backend;
};

} // namespace vx::test
