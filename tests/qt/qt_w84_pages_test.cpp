// The element-assignment page and the check page on real Qt widgets, by
// keys as the window gets them: a letter is ticked on page 174 with the
// space bar and lands in the letter sets; Return on a finding of the check
// page opens the page of its value.
#include "core/environment/environment_state.h"
#include "core/ids/page_ids.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "shell/start/startup.h"
#include "pages/assignment_pages.h"
#include "calc/record/calc_data.h"
#include "calc/record/result_index.h"
#include "pages/check_list.h"
#include "pages/check_pages.h"
#include "pages/check_page.h"
#include "pages/pages_service.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "support/project_builder.h"
#include "support/registered_pages.h"
#include "texts/lists/selection_lists.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "qt/qt_host_forms.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace vx::widgets;
using vx::qt::TQtBackend;

namespace {

class QtW84Pages : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(2).strand(1);
        b.sets(60, {"1", "2", "3"});
        b.finish();
        ProgramFolder = std::string(VX_PROG_DIR_BUILT) + "/";
        ASSERT_TRUE(vx::load_selection_lists());
        UserCfg.Farbsatz.Code = 1;
        UserCfg.BSchriftgrad.Value = 9;
        vx::test::make_host_forms_on(backend);
        vx::test::register_program_pages();
        P_FillPageTable(true);
        UiVisible = true;
    }
    void TearDown() override
    {
        vx::reset_forms_state();
        reset_application_state();
        QCoreApplication::processEvents();
    }
    // A key pressed and released where the window system sends it: to the
    // window of the form, which hands it to its focused control.
    static void key(TvxForm& form, int qtKey, const QString& text)
    {
        QWidget* w = TQtBackend::view_of(form);
        ASSERT_NE(w, nullptr);
        vx::test::press_key(w, qtKey, text);
    }
    static TMV* row_of(TvxForm& f, TValueRec rec)
    {
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].ValueRec == rec) return &f.Rows[i];
        return nullptr;
    }
    // Field n (from 0) of a line of the check page.
    static std::string line_field(const std::string& line, int n)
    {
        std::string rest = line;
        for (int i = 0; i < n; ++i) rest.erase(0, rest.find(';') == std::string::npos ? rest.size() : rest.find(';') + 1);
        return rest.substr(0, rest.find(';'));
    }
    // The lines of the check page, errors and warnings shown.
    static std::vector<std::string> check_page_lines()
    {
        CheckShowErrors.Code = 2;
        CheckShowWarnings.Code = 2;
        P_FillCheckPageList();
        return vx::gCheck.CheckPageLines;
    }
    // The page a line leads to; 0 for none.
    static int page_of(const std::string& line) { return std::stoi("0" + line_field(line, 11)); }
    // Finding i of the check page reached with the arrow keys and opened
    // with Return: its own page is shown.
    static void open_finding(std::size_t i, const std::string& line)
    {
        P_GotoPage(page_id::Check);
        process_messages();
        TvxForm& check = *f_PageHostForm(page_id::Check);
        TMV* list = row_of(check, &CheckPageSelection);
        ASSERT_NE(list, nullptr);
        list->P_EnterRow();
        process_messages();
        ASSERT_NE(list->List(), nullptr);
        const int to = static_cast<int>(i);
        for (int step = 0; list->List()->f_ListIndex() != to && step < 200; ++step)
            key(check, list->List()->f_ListIndex() < to ? Qt::Key_Down : Qt::Key_Up, {});
        ASSERT_EQ(list->List()->f_ListIndex(), to);
        key(check, Qt::Key_Return, "\r");
        process_messages();
        ASSERT_NE(CurrentForm, nullptr);
        EXPECT_EQ(CurrentForm->PageNo, page_of(line)) << "the finding's own page";
    }
    // The row of the form shown whose field the line names, or null.
    static const TMV* row_named_by(const std::string& line)
    {
        for (int r = 1; CurrentForm && r <= CurrentForm->Rows.Used; ++r)
            if (CurrentForm->Rows[r].RowVisible &&
                f_CheckRecordIdentity(CurrentForm->Rows[r].ValueRec.address()) == line_field(line, 15))
                return &CurrentForm->Rows[r];
        return nullptr;
    }
    TQtBackend backend;
};

TEST_F(QtW84Pages, ALetterTickedOnTheBoxJoinsTheEditedSet)
{
    P_GotoPage(page_id::HeaterAssignment);
    process_messages();
    TvxForm& e2b = *FormTable[fkE2B];
    // The sets stand by their last letter from the highest down: set 3 is "1".
    TMV* set = nullptr;
    for (int i = 1; i <= e2b.Rows.Used; ++i)
        if (e2b.Rows[i].LinkId == 3) set = &e2b.Rows[i];
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(EDaten.E2B.WerzES[3].Text, "1");
    set->P_EnterRow();
    process_messages();
    P_GotoPage(page_id::AssignmentButtons, false, true);
    process_messages();
    TvxForm& page = *f_PageHostForm(page_id::AssignmentButtons);
    TMV* three = row_of(page, &E2BLetterChecks[3]);
    ASSERT_NE(three, nullptr);
    ASSERT_EQ(E2BLetterChecks[3].Code, 1);
    three->P_EnterRow();
    process_messages();
    ASSERT_NE(three->CheckBox(), nullptr);
    ASSERT_EQ(page.ActiveControl, three->CheckBox());
    // Space ticks the box once (the row and the box must not both toggle).
    key(page, Qt::Key_Space, " ");
    EXPECT_TRUE(three->CheckBox()->Checked());
    EXPECT_EQ(three->Value, 2.0);
    // Moving on commits the tick; the page built anew applies it.
    key(page, Qt::Key_Tab, "\t");
    process_messages();
    EXPECT_EQ(EDaten.E2B.WerzEN, 2);
    EXPECT_EQ(EDaten.E2B.WerzES[1].Text, "13");
    EXPECT_EQ(EDaten.E2B.WerzES[2].Text, "2");
}

TEST_F(QtW84Pages, AFindingChosenOnTheCheckPageOpensItsPage)
{
    TWidE& w = EDaten.KnoE[1].Wid;
    P_AddCheck(300980, false, "Ort", "Titel", 30008, "", "", 101, &w.Win, 1, -1, -1);
    ASSERT_EQ(CheckList.size(), 1u);
    ErrorCount = 1;
    CheckShowErrors.Code = 2;
    CheckShowWarnings.Code = 1;
    P_GotoPage(page_id::Check);
    process_messages();
    TvxForm& check = *f_PageHostForm(page_id::Check);
    TMV* list = row_of(check, &CheckPageSelection);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Items.Count(), 1);
    list->P_EnterRow();
    process_messages();
    ASSERT_NE(list->List(), nullptr);
    EXPECT_EQ(list->List()->f_ListIndex(), 0) << "the first finding is the current line";
    key(check, Qt::Key_Return, "\r");
    process_messages();
    ASSERT_NE(CurrentForm, nullptr);
    EXPECT_EQ(CurrentForm->PageNo, 101);
    TvxForm& junction = *f_PageHostForm(page_id::Junction);
    EXPECT_EQ(f_FormActiveElement(&junction), row_of(junction, &w.Win));
}

// Every finding of the input check on a project built with missing and
// wrong fitting values (findings of one code on two pages and several rows)
// leads from its line, chosen by Down and Return, to its own page and row.
TEST_F(QtW84Pages, EveryFindingOfTheInputCheckLeadsToItsPageAndRow)
{
    auto fittings = [](TAKGeoE& g) {
        g.Wid[1].Anz = vx::test::sel(2);
        g.Wid[1].Art = vx::test::sel(2);
        g.Wid[1].Win.Value = Undefiniert;
        g.Wid[1].Zeta.Value = Undefiniert;
        g.Wid[2].Anz = vx::test::sel(1);
        g.Wid[2].Art = vx::test::sel(11);
        g.Wid[2].Win = vx::test::num(45);
        g.Wid[2].Zeta.Value = Undefiniert;
    };
    fittings(EDaten.AKGeoE[34]);
    fittings(EDaten.AKGeoE[1]);
    f_CheckInput(true, true);
    ASSERT_GE(CheckList.size(), 4u) << "two fittings on each of two pages";
    const std::vector<std::string> lines = check_page_lines();
    int walked = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (page_of(lines[i]) <= 0) continue;
        SCOPED_TRACE(lines[i]);
        open_finding(i, lines[i]);
        // The field of the finding has the focus wherever the page shows it.
        if (!row_named_by(lines[i])) continue;
        const TMV* active = f_FormActiveElement(CurrentForm);
        ASSERT_NE(active, nullptr);
        EXPECT_EQ(f_CheckRecordIdentity(active->ValueRec.address()), line_field(lines[i], 15))
            << "the field of the finding has the focus";
        ++walked;
    }
    EXPECT_GE(walked, 4) << "the fittings' findings on both pages at least";
}

// A missing flue-gas flow and a missing outlet cross-section lead to the
// rows their pages show: the volume flow where the data page asks for it
// instead of the mass flow, the side of a round outlet, the area and side
// ratio of an outlet given by area.
TEST_F(QtW84Pages, FlowAndOutletFindingsLandOnTheRowsTheirPagesShow)
{
    struct TCase {
        const char* Name;
        std::int32_t FlowBy; // 1 mass flow, 2 volume flow
        std::int32_t Shape;  // 1 round, 2 rectangular
        std::int32_t SidesBy; // 1 sides, 2 area and ratio
        std::vector<const TZahl*> Fields;
    };
    TWerzE& w = EDaten.WerzE[1];
    TQuerschnittE& q = w.QS[1];
    const std::vector<TCase> cases = {
        {"mass flow, round by its side", 1, 1, 1, {&w.mW[2], &q.QX}},
        {"volume flow, rectangular by its sides", 2, 2, 1, {&w.VW[2], &q.QX, &q.QY}},
        {"volume flow, rectangular by area and ratio", 2, 2, 2, {&w.VW[2], &q.QA, &q.QSV}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        CommonData1.AltermV.Code = c.FlowBy;
        w.QSAuto.Code = 1;
        q.QForm.Code = c.Shape;
        q.AlterXY.Code = c.SidesBy;
        for (TZahl* z : {&w.mW[2], &w.VW[2], &q.QX, &q.QY, &q.QA, &q.QSV}) z->Value = 0;
        f_CheckInput(true, true);
        const std::vector<std::string> lines = check_page_lines();
        std::vector<std::string> named;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string id = line_field(lines[i], 15);
            const TZahl* field = nullptr;
            for (const TZahl* z : c.Fields)
                if (f_CheckRecordIdentity(z) == id) field = z;
            if (!field) continue;
            SCOPED_TRACE(lines[i]);
            named.push_back(id);
            open_finding(i, lines[i]);
            const TMV* row = row_named_by(lines[i]);
            ASSERT_NE(row, nullptr) << "page " << int(CurrentForm->PageNo) << " shows the field of the finding";
            EXPECT_EQ(f_FormActiveElement(CurrentForm), row) << "and gives it the focus";
        }
        for (const TZahl* z : c.Fields)
            EXPECT_NE(std::find(named.begin(), named.end(), f_CheckRecordIdentity(z)), named.end())
                << "a finding leads to " << f_CheckRecordIdentity(z);
    }
}

// Every finding of the checks after the run, on a project whose products
// and planted results give each kind: flues narrower than the outlets,
// products below the flue-gas temperature, the positive pressure and the
// fuel's corrosion, and a heat generator needing more supply air than its
// room gives. Each line leads to its page and focuses the field it names.
TEST_F(QtW84Pages, EveryFindingOfTheChecksAfterTheRunLeadsToItsPageAndRow)
{
    for (int set = 1; set <= 3; ++set) {
        EDaten.WerzE[set].QS[1].QForm.Code = 1;
        EDaten.WerzE[set].QS[1].QX.Value = 0.5;
    }
    for (int p = 1; p <= 95; ++p) {
        TAKManE& product = EDaten.AKManE[p];
        product.Tmax.Value = 353;
        product.NPH.Code = 1;
        product.Korr.Code = 1;
    }
    EDaten.KonzepE.Luftversorgung.Code = 1;
    for (int c = 0; c <= 123; ++c) {
        TBer& ber = BDaten.Ber[c];
        for (int a = 0; a <= 95; ++a) {
            ber.ItemWand[a].TOb[0] = ber.ItemWand[a].TOb[1] = 473;
            ber.ItemErg[result_index::ConnectorPressure][a] = 200;
        }
        for (int w = 1; w <= 3; ++w) {
            ber.WerzErg[w].ZugBilanz = -200;
            ber.WerzErg[w].ZuluftBedarf = 600;
        }
    }
    CheckList.clear();
    ErrorCount = 0;
    WarningCount = 0;
    f_CheckAfterCalculation(true);
    const std::vector<std::string> lines = check_page_lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (page_of(lines[i]) <= 0) continue;
        SCOPED_TRACE(lines[i]);
        open_finding(i, lines[i]);
        const TMV* row = row_named_by(lines[i]);
        ASSERT_NE(row, nullptr) << "the page shows the field of the finding";
        EXPECT_EQ(f_FormActiveElement(CurrentForm), row) << "and gives it the focus";
    }
    EXPECT_GE(lines.size(), 4u) << "narrowing, temperature, pressure and corrosion at least";
}

} // namespace
