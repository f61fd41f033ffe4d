#pragma once
// Test and benchmark aid: an installation designed the way a user designs it,
// page by page on a recording backend. The program's shipped data (texts,
// messages, selection lists, catalogues, places) are copied from the built
// program folder into the caller's program folder, the program's defaults
// make a new project as "Neues Projekt" does, and every value goes in
// through the row that shows it: a choice through the row's own list (the
// entry of that code, as a click takes it), a number typed into the row and
// committed as leaving the row commits it, each with the row's callbacks,
// the invalidation of the results and the page's rebuild.
//
//   vx::test::PageJourney j(prog);           // prog: a writable program folder
//   j.pick(page_id::Concept, &EDaten.KonzepE.Luftversorgung, 2);
//   j.type(page_id::ChimneyGeometry, j.row_by_id(page_id::ChimneyGeometry, 8700), "14");
//   j.compute();                              // F8: check, compute, result page
//
// What the pages do not offer (no such page, row or entry) is noted in
// Faults, so that a journey names the step a user could not take.
#include "calc/calc_service.h"
#include "calc/run/compute_all.h"
#include "calc/run/run_reasons.h"
#include "core/datafiles/data_files.h"
#include "core/environment/environment_state.h"
#include "core/files/project_state.h"
#include "core/ids/action_codes.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "pages/check_list.h"
#include "shell/editions/default_program_settings.h"
#include "shell/project/project_reset.h"
#include "shell/start/start_pages.h"
#include "shell/start/startup.h"
#include "shell/shell_service.h"
#include "shell/users/users.h"
#include "texts/lists/element_lists.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/screen_metrics.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/value_commit.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include "support/registered_pages.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace vx::test {

// A number as a user types it: the decimal comma, at most three decimals.
inline std::string decimal_text(double x)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", x);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

class PageJourney {
public:
    // The shipped data into `prog` (trailing "/"), read in the language
    // (1 German, 2 English); the program's settings; a new project; the
    // host forms with every page of the program.
    explicit PageJourney(const std::string& prog, int language = 1) : prog_(prog)
    {
        namespace fs = std::filesystem;
        const fs::path built(VX_BUILT_PROG_DIR);
        for (const auto& e : fs::directory_iterator(built)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".TX$" && ext != ".IDX" && ext != ".idx" && ext != ".txt")) continue;
            fs::copy_file(e.path(), fs::path(prog) / e.path().filename(), fs::copy_options::overwrite_existing);
        }
        ProgramFolder = prog;
        UserCfg.Sprache.Code = language;
        vx::gTexts.SyntheticMessages = false;
        ok_ = f_ReadTextkonstanten() && vx::load_selection_lists() && vx::load_message_catalogue();
        for (int row = 1; row <= 12 && ok_; ++row) ok_ = f_OpenDataFile(row);
        if (!ok_) Faults.push_back("the program's data did not load");
        vx::widgets::set_backend(&backend_);
        P_InitScreen();
        P_InitColours();
        P_CreateHostForms();
        register_program_pages();
        UiVisible = true;
        UserName = "TESTER";
        UserChanged = false;
        vx::gStartPages.PrivacyConfirmed = true;
        new_project();
    }
    ~PageJourney()
    {
        vx::reset_forms_state();
        vx::widgets::reset_application_state();
        UiVisible = false;
    }
    PageJourney(const PageJourney&) = delete;
    PageJourney& operator=(const PageJourney&) = delete;

    bool ok() const { return ok_ && Faults.empty(); }
    // The steps a user could not take, a line each, for a failure message.
    std::string faults_text() const
    {
        std::string s;
        for (const std::string& f : Faults) s += f + "\n";
        return s;
    }

    // A new project with the program's defaults, as the new-project button
    // makes it.
    void new_project()
    {
        P_DefaultCommonData();
        P_DefaultProgramSettings();
        P_ResetProject();
        P_FillPageTable(true);
        ProjectModified = false;
        SelectedElement = -1;
    }

    // The page shown as a user opens it; element: the heat generator, item
    // or room it shows (-1 the current one).
    TvxForm* open(int page, int element = -1)
    {
        P_GotoPage(static_cast<std::uint8_t>(page), false, true, {}, 0, element);
        TvxForm* f = f_PageHostForm(page);
        if (!f || f->PageNo != page) {
            Faults.push_back("page " + std::to_string(page) + " did not open");
            return nullptr;
        }
        return f;
    }

    // The row of the page shown bound to the record; a fault when the page
    // shows none.
    TMV* row(int page, TValueRec rec)
    {
        TvxForm* f = f_PageHostForm(page);
        for (int i = 1; f && f->PageNo == page && i <= f->Rows.Used; ++i)
            if (f->Rows[i].RowVisible && f->Rows[i].ValueRec == rec) return &f->Rows[i];
        Faults.push_back("page " + std::to_string(page) + " shows no row for the value");
        return nullptr;
    }
    // The row of the page shown whose help topic is `id` (the nth of them).
    TMV* row_by_id(int page, std::int32_t id, int nth = 1)
    {
        TvxForm* f = f_PageHostForm(page);
        for (int i = 1; f && f->PageNo == page && i <= f->Rows.Used; ++i)
            if (f->Rows[i].RowVisible && f->Rows[i].InfoIds[1] == id && --nth == 0) return &f->Rows[i];
        Faults.push_back("page " + std::to_string(page) + " shows no row " + std::to_string(id));
        return nullptr;
    }

    // The row's list opened and the entry of the code chosen, as a click
    // takes it; a check box (code 2 ticked, 1 not) clicked to that state.
    bool pick(TMV* r, double code)
    {
        if (!r) return false;
        const int page = CurrentForm ? CurrentForm->PageNo : -1;
        P_ActivateElement(CurrentForm, r);
        if (r->Kind == 'C') {
            // A check box: its click sets the code and commits the row.
            r->Value = code;
            r->P_ContentChanged();
            return true;
        }
        TListElement e = r->f_ListElement();
        P_OpenOrShowSelection(e, true);
        const int i = r->Items.f_IndexOfValue(true, code);
        if (i < 0 || !r->f_Choosable(r->Items.f_Item(i).Value)) {
            std::string offered;
            for (int n = 0; n < r->Items.Count(); ++n) offered += " " + std::to_string(r->Items.f_Item(n).Value);
            Faults.push_back("page " + std::to_string(page) + ", row \"" + r->Caption + "\" offers no entry " +
                             std::to_string(code) + ":" + offered);
            return false;
        }
        r->P_Choose(r->Items.f_Item(i));
        return true;
    }
    bool pick(int page, TValueRec rec, double code) { return pick(row(page, rec), code); }

    // The codes of the entries the row's list offers to be chosen.
    std::vector<double> entries(TMV* r)
    {
        std::vector<double> out;
        if (!r || r->Kind == 'C') return out;
        P_ActivateElement(CurrentForm, r);
        TListElement e = r->f_ListElement();
        P_OpenOrShowSelection(e, true);
        for (int n = 0; n < r->Items.Count(); ++n)
            if (r->f_Choosable(r->Items.f_Item(n).Value) && r->Items.f_Item(n).Value > 0)
                out.push_back(r->Items.f_Item(n).Value);
        r->P_DropDown(false);
        return out;
    }

    // Text typed into the row and committed as leaving the row commits it.
    bool type(TMV* r, const std::string& text)
    {
        if (!r || !CurrentForm) return false;
        P_ActivateElement(CurrentForm, r);
        r->P_SetText(text);
        P_CommitActiveElement(true);
        return true;
    }
    bool type(int page, TValueRec rec, const std::string& text) { return type(row(page, rec), text); }

    // F8 as the main window's button gives it: the check, the calculation
    // and the result page (or the check page).
    void compute() { P_AktiviereAktion(action_code::Calculate, true); }

    // The rows of the page shown, one a line: caption, shown text and the
    // help topic (for a journey that names what it met).
    std::string shown_rows(int page) const
    {
        std::string s;
        TvxForm* f = f_PageHostForm(page);
        for (int i = 1; f && f->PageNo == page && i <= f->Rows.Used; ++i)
            if (f->Rows[i].RowVisible)
                s += std::to_string(f->Rows[i].InfoIds[1]) + " " + f->Rows[i].Caption + ": " + f->Rows[i].Text + "\n";
        return s;
    }

    std::vector<std::string> Faults;

private:
    std::string prog_;
    bool ok_ = false;
    vx::widgets::TRecordingBackend backend_;
};

// The chimney of the designs with several appliances: a double-wall
// stainless product with a 150 mm flue, its sections 1 m high each up to a
// top section of 7 m.
inline void stainless_chimney_150(PageJourney& j)
{
    j.open(page_id::ChimneyProduct, 1);
    j.pick(j.row_by_id(page_id::ChimneyProduct, 8014), 30002);
    j.pick(j.row_by_id(page_id::ChimneyProduct, 8020), 5);
    j.pick(j.row_by_id(page_id::ChimneyProduct, 8050), 2);
    j.type(j.row_by_id(page_id::ChimneyProduct, 8210), "150");
    for (int c = 1; c <= f_SchoSectionCount(); ++c) {
        j.open(page_id::ChimneyGeometry, c);
        j.type(j.row_by_id(page_id::ChimneyGeometry, 8700), c < f_SchoSectionCount() ? "1" : "7");
    }
}

// What the input check found and, for a run without results, its reason:
// the message a journey's failed expectation shows.
inline std::string check_outcome()
{
    std::string s = "errors " + std::to_string(ErrorCount) + "\n";
    for (const std::string& l : CheckList) s += "  " + l + "\n";
    return s + "  " + vx::invalid_run_reason();
}

// The line of the row's list whose first `columns` columns hold `text`,
// chosen as a click on that line takes it.
inline bool pick_line(TMV* r, const std::string& text, int columns = 2)
{
    if (!r) return false;
    P_ActivateElement(CurrentForm, r);
    TListElement e = r->f_ListElement();
    P_OpenOrShowSelection(e, true);
    for (int i = 0; i < r->Items.Count(); ++i) {
        const TvxMultiEditItem& item = r->Items.f_Item(i);
        std::string line = item.Column[0];
        for (int c = 1; c < columns; ++c) line += " " + item.Column[c];
        if (line.find(text) != std::string::npos && r->f_Choosable(item.Value)) {
            r->P_Choose(r->Items.f_Item(i));
            return true;
        }
    }
    return false;
}

} // namespace vx::test
