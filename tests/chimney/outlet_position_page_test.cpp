// The outlet position page (117) over the recording backend with the
// synthetic text table: its rows by entry mode, flue run and region rules,
// the wind pressure, the angle labels and the two sketch panels.
#include "chimney/pages/outlet_position_page.h"

#include "chimney/outlet_position.h"
#include "chimney/pages/outlet_sketches.h"
#include "chimney/pages/page_services.h"
#include "chimney/product_rules.h"
#include "calc/record/calc_data.h"
#include "core/records/working_records.h"
#include "platform/regional/regional.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "support/calc_project.h"
#include "support/heater_page_forms.h"
#include "support/project_builder.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vx::widgets;
using vx::test::num;
using vx::test::sel;

namespace outlet_page117 {

// These are the two values of StaubereichEingabe that the page distinguishes: 1 shows the question
// rows, 2 the rows for measured dimensions.
constexpr int kAnswers = 1;
constexpr int kDimensions = 2;

// The page's rows point at the fields of this working record. Tests can therefore write an answer
// directly here and identify a row by the address of its field.
TMuendung& M() { return EDaten.KonzepE.MuendungE; }

// Each test starts on a freshly built project. It sets fields through M(), calls open() to build
// the page and then inspects the form's rows, labels and panels. After a later change of a field,
// P_RefreshPage has to run before the form is looked at again.
class OutletPositionPage : public ::testing::Test {
protected:
    // The default is answer mode, run code 1 and wind region 1. Tests that need another setting
    // call project() again on top of this one.
    void SetUp() override { project(kAnswers, 1, 1); }
    // The form table and the application state are global, so they are reset after each test. The
    // backend member still exists at this point, because the fixture is destroyed only after
    // TearDown.
    void TearDown() override
    {
        vx::reset_forms_state();
        reset_application_state();
    }
    // A project with the entry mode, the flue run and the wind region given;
    // every answer open and the wind pressure automatic.
    void project(int mode, int run, int region)
    {
        vx::test::ProjectBuilder b;
        b.strand(1).finish();
        // The automatic wind pressure depends on the norm series: f_MuendungPL gives 40 or 25 Pa
        // by region for series 2 but 0 for series 1. Without this call the pressure checks would
        // rest on whatever series was set before.
        vx::test::set_norm_series(2);
        EDaten.KonzepE.LageVerlauf = sel(run);
        CommonData0.StaubereichEingabe = sel(mode);
        M().Region = sel(region);
        M().PL.State = 1;
        vx::test::recording_host_forms(backend);
        P_RegisterOutletPositionPages();
        P_FillPageTable(true);
        UiVisible = true;
    }
    static TvxForm& open() { return vx::test::open_page(117); }
    static TvxForm& form() { return *FormTable[fkDat0]; }
    // Gives nullptr when no row on the page edits the record, which tests use to prove that a
    // question is hidden. Check the result before reading through it.
    static TMV* row(TValueRec rec) { return vx::test::page_row(form(), rec); }
    // The records of the rows in page order.
    static std::vector<TValueRec> records()
    {
        // Rows count from 1 up to and including Used. Rows without a value record, such as the
        // outlet fitting in row 1, are left out, so the lists compared in the tests begin with the
        // first real question.
        std::vector<TValueRec> v;
        for (int i = 1; i <= form().Rows.Used; ++i)
            if (form().Rows[i].ValueRec) v.push_back(form().Rows[i].ValueRec);
        return v;
    }
    static std::vector<TDatPanel*> sketches()
    {
        // A panel counts as a sketch when it has a paint handler. The pointers lead into the
        // form's own panel list, so fetch them again after a refresh.
        std::vector<TDatPanel*> v;
        for (int i = 1; i <= form().Panels.Used; ++i)
            if (form().Panels[i].Image.OnPaint) v.push_back(&form().Panels[i]);
        return v;
    }
    static const TTextLabel* label(const std::string& text)
    {
        for (int i = 1; i <= form().Labels.Used; ++i)
            if (form().Labels[i].Caption() == text) return &form().Labels[i];
        return nullptr;
    }
    static std::vector<std::string> painted_texts(TDatPanel& panel)
    {
        // Runs the paint handler on a canvas that only logs its calls. What follows the last space
        // of a TextOut call is taken as the text, so a label containing spaces would come back as
        // its last word only.
        TRecordingCanvas canvas;
        panel.Image.OnPaint(canvas);
        std::vector<std::string> out;
        for (const std::string& c : canvas.Calls)
            if (c.rfind("TextOut ", 0) == 0) out.push_back(c.substr(c.rfind(' ') + 1));
        return out;
    }
    TRecordingBackend backend;
};

bool contains(const std::vector<std::string>& v, const std::string& s)
{
    for (const std::string& x : v)
        if (x == s) return true;
    return false;
}

TEST_F(OutletPositionPage, WithoutRegionRulesOnlyTheOutletFitting)
{
    // Region 0 switches the region rules off, which leaves a single row and no sketch.
    project(kAnswers, 1, 0);
    TvxForm& f = open();
    ASSERT_EQ(f.PageNo, 117);
    ASSERT_EQ(f.Rows.Used, 1);
    const TMV& fitting = f.Rows[1];
    EXPECT_EQ(fitting.Kind, 'F');
    EXPECT_EQ(fitting.LayoutCode, "N.X2");
    EXPECT_EQ(fitting.LinkedPage, 118);
    EXPECT_EQ(fitting.InfoIds[1], 4388);
    EXPECT_EQ(fitting.ExtraGlyph, "SB_F5Alter1");
    EXPECT_EQ(fitting.OnExtra, P_ToggleMuendEntryMode);
    EXPECT_TRUE(sketches().empty());
}

TEST_F(OutletPositionPage, RunCode4AsksOnlyForTheNeighbouringBuilding)
{
    project(kAnswers, 4, 1);
    // A yes is planted here so that the check for 1 below proves the page overwrites it when it is
    // built.
    M().L_GT_15.Code = 2;
    TvxForm& f = open();
    EXPECT_EQ(sketches().size(), 1u);
    EXPECT_EQ(M().L_GT_15.Code, 1);
    EXPECT_EQ(M().HW_GT_10.Code, 2);
    EXPECT_EQ(M().BW_GT_30.Code, 2);
    for (const TAuswahlCode* a : {&M().L_GT_15, &M().HW_GT_10, &M().BW_GT_30}) EXPECT_EQ(a->State, 129);
    EXPECT_EQ(row(&M().H_GE_40), nullptr);
    ASSERT_NE(row(&M().BW_GT_30), nullptr);
    // No row offers the button that changes the entry mode, because on this run code the program
    // gives the answers to the roof questions itself.
    for (int i = 1; i <= f.Rows.Used; ++i) EXPECT_EQ(f.Rows[i].ExtraGlyph, "") << i;
    // Back on a run with a roof of its own, the program's marks go.
    EDaten.KonzepE.LageVerlauf.Code = 1;
    P_RefreshPage(false, nullptr);
    EXPECT_EQ(M().HW_GT_10.State, 0);
    EXPECT_EQ(sketches().size(), 2u);
}

TEST_F(OutletPositionPage, AnswerModeAsksTheQuestionsInTurn)
{
    struct Case {
        const char* Name;
        std::vector<int> Answers; // H_GE_40, D_GE_230, W_GT_40, W_GT_25, M_First_VBR
        std::vector<TValueRec> Rows;
    };
    // The reference stays usable although project() runs again in each pass, since it names a
    // field of a global record that is refilled in place.
    TMuendung& u = M();
    // The ridge case must stay last: the checks after the loop read the page it leaves open, and
    // only that case shows M_First_VBR and S_GT_100.
    for (const Case& c : {
             Case{"height met", {2, 0, 0, 0, 0}, {&u.H_GE_40}},
             Case{"nothing answered", {0, 0, 0, 0, 0}, {&u.H_GE_40, &u.D_GE_230, &u.W_GT_40, &u.W_GT_25}},
             Case{"ridge condition", {1, 1, 1, 2, 2}, {&u.H_GE_40, &u.D_GE_230, &u.W_GT_40, &u.W_GT_25,
                                                     &u.M_First_VBR, &u.S_GT_100}},
         }) {
        SCOPED_TRACE(c.Name);
        project(kAnswers, 1, 1);
        TAuswahlCode* fields[] = {&u.H_GE_40, &u.D_GE_230, &u.W_GT_40, &u.W_GT_25, &u.M_First_VBR};
        // Code 0 is an open question, 1 a no and 2 a yes. In the ridge case, no to height,
        // distance and 40 degrees and yes to 25 degrees bring up M_First_VBR, and the yes there
        // brings up S_GT_100. A yes to the height ends the chain at once.
        for (int i = 0; i < 5; ++i) fields[i]->Code = c.Answers[static_cast<std::size_t>(i)];
        open();
        std::vector<TValueRec> first;
        // L_GT_15 opens the next group of questions, which does not depend on this chain, so
        // collecting stops there.
        for (const TValueRec& r : records())
            if (r == &u.L_GT_15) break;
            else first.push_back(r);
        EXPECT_EQ(first, c.Rows);
        for (const TValueRec& r : c.Rows) {
            TMV* x = row(r);
            ASSERT_NE(x, nullptr);
            EXPECT_EQ(x->Kind, 'C');
            EXPECT_EQ(x->ExtraGlyph, "SB_F5Alter1");
        }
    }
    // The 25-degree question stands beside the 40-degree one.
    TMV* w40 = row(&u.W_GT_40);
    TMV* w25 = row(&u.W_GT_25);
    EXPECT_EQ(w25->RowTop, w40->RowTop);
    EXPECT_EQ(w25->RowColumn, 30);
    EXPECT_EQ(w25->LayoutCode, "0.X1");
    EXPECT_EQ(w40->LayoutCode, "N.10");
    EXPECT_EQ(row(&u.M_First_VBR)->OnCommit, P_AskAirSupplyForVbr);
    EXPECT_EQ(row(&u.H_GE_40)->InfoIds[1], 4802);
    EXPECT_EQ(row(&u.S_GT_100)->InfoIds[1], 4812);
}

// The fixed distances of the questions are written as every number of the
// window is, with the program's decimal separator.
TEST_F(OutletPositionPage, TheQuestionsWriteTheirDistancesWithTheDecimalSeparator)
{
    // The text table is shared by all tests, so the original entry is kept and put back at the
    // end.
    const std::string kept = st[1597];
    struct Case {
        char Separator;
        const char* Expected;
    };
    for (const Case& c : {Case{',', "mindestens 2,30 m"}, Case{'.', "mindestens 2.30 m"}}) {
        project(kAnswers, 1, 1);
        vx::set_decimal_separator(c.Separator);
        // The distance takes the place of the %% mark, and the first letter appears in lower case
        // on the row. Text and separator are both set before open(), because the page composes its
        // row texts while it is built.
        st[1597] = "Mindestens %%";
        M().H_GE_40.Code = 1;
        open();
        TMV* d = row(&M().D_GE_230);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->DisplayText, c.Expected);
        // A whole number of centimetres has no decimals, so this text is the same in both passes.
        EXPECT_EQ(row(&M().H_GE_40)->DisplayText, "mindestens 40 cm");
    }
    vx::set_decimal_separator(0);
    st[1597] = kept;
}

TEST_F(OutletPositionPage, DimensionModeRowsAndRanges)
{
    project(kDimensions, 1, 1);
    TMuendung& u = M();
    // The values keep the chain going to its end: 0.3 m is below 0.4 m, 1.0 m is below 2.30 m, and
    // 30 degrees lies over 25 but not over 40, which also brings up the mueVbr row.
    u.mueH = num(0.3);
    u.mueD = num(1.0);
    u.mueW = num(30);
    open();
    std::vector<TValueRec> first;
    for (const TValueRec& r : records()) {
        if (r == &u.mueL) break;
        first.push_back(r);
    }
    // The pitch row is shown once though both pitch questions admit it.
    EXPECT_EQ(first, (std::vector<TValueRec>{&u.mueH, &u.mueD, &u.mueW, &u.mueVbr}));
    // Each row carries two pairs of bounds, a wide one in MinValue and MaxValue and a narrower one
    // in RangeLow and RangeHigh. For mueH these are -10 to 200 and -1 to 10.
    struct Case {
        TValueRec Rec;
        char Kind;
        double Low, High, TypicalLow, TypicalHigh;
        int List, Topic;
    };
    for (const Case& c : {
             Case{&u.mueH, 'R', -10, 200, -1, 10, 4830, 4830},
             Case{&u.mueD, 'R', 0, 100, 0.5, 5, 4832, 4832},
             Case{&u.mueW, 'R', 0, 90, 0, 60, 4834, 4834},
             Case{&u.mueL, 'R', 0, 10000, 0, 100, 4840, 4840},
             Case{&u.PL, 'R', 0, 100, 0, 40, 4816, 4816},
         }) {
        TMV* r = row(c.Rec);
        ASSERT_NE(r, nullptr) << c.Topic;
        EXPECT_EQ(r->Kind, c.Kind);
        EXPECT_EQ(r->LayoutCode, "N.R.E");
        EXPECT_DOUBLE_EQ(r->MinValue, c.Low);
        EXPECT_DOUBLE_EQ(r->MaxValue, c.High);
        EXPECT_DOUBLE_EQ(r->RangeLow, c.TypicalLow);
        EXPECT_DOUBLE_EQ(r->RangeHigh, c.TypicalHigh);
        EXPECT_EQ(r->ListIds[1], c.List);
        EXPECT_EQ(r->InfoIds[1], c.Topic);
        EXPECT_EQ(r->OnCommit, P_InputChanged);
        EXPECT_EQ(r->ExtraGlyph, "SB_F5Alter2");
    }
    TMV* vbr = row(&u.mueVbr);
    EXPECT_EQ(vbr->Kind, 'A');
    EXPECT_EQ(vbr->ListIds[1], 4836);
    // This row has a commit handler of its own instead of P_InputChanged, because its choice also
    // concerns the room's air supply.
    EXPECT_EQ(vbr->OnCommit, P_AskAirSupplyForVbr2);
}

TEST_F(OutletPositionPage, TheS0ListStartsAtTheDistanceL)
{
    project(kDimensions, 1, 1);
    // The distance s0 cannot be shorter than L, as beta comes from the cosine L / s0. The lower
    // bounds and the list of the s0 row therefore follow this value.
    M().mueL = num(12);
    open();
    TMV* s0 = row(&M().mueS0);
    ASSERT_NE(s0, nullptr);
    EXPECT_DOUBLE_EQ(s0->MinValue, 12);
    EXPECT_DOUBLE_EQ(s0->RangeLow, 12);
    EXPECT_DOUBLE_EQ(s0->RangeHigh, 100);
    ASSERT_NE(s0->OnList, NoCallback);
    s0->OnList();
    // The list runs from L = 12 up to 17. Only the number and the semicolon after it are compared,
    // so the rest of an entry may change freely.
    ASSERT_EQ(AwWorkList.size(), 69u);
    EXPECT_EQ(AwWorkList.front().substr(0, 3), "12;") << AwWorkList.front();
    EXPECT_EQ(AwWorkList.back().substr(0, 3), "17;") << AwWorkList.back();
    EXPECT_EQ(row(&M().mueS1)->OnList, P_FillS12List);
}

TEST_F(OutletPositionPage, BothRulesMetShowTheAnglesTheWindPressureAndTheWarning)
{
    project(kDimensions, 1, 1);
    TMuendung& u = M();
    u.mueH = num(0.3);
    u.mueD = num(1.5);
    u.mueW = num(45);
    u.mueL = num(12);
    // With L = 12, beta is acos(12/13) = 22.62 degrees, shown as 23. Alfa is acos(12/14) +
    // acos(12/15) = 31.00 + 36.87 = 67.87 degrees, shown as 68.
    u.mueS0 = num(13);
    u.mueS1 = num(14);
    u.mueS2 = num(15);
    TvxForm& f = open();
    // The caption read the answers before this build brought them in line.
    EXPECT_EQ(PageCaptionOverride.find("t1233"), std::string::npos) << PageCaptionOverride;
    // The degree sign is the single byte B0, and label() compares whole captions, so the two
    // blanks after "alfa" matter as well.
    const TTextLabel* beta = label("beta = 23\xB0");
    const TTextLabel* alfa = label("alfa  = 68\xB0");
    ASSERT_NE(beta, nullptr);
    ASSERT_NE(alfa, nullptr);
    EXPECT_EQ(beta->Left(), alfa->Left());
    EXPECT_EQ(beta->Left(), 30 * 12);
    // They begin on the line of the s0 row.
    EXPECT_EQ(beta->Top(), row(&u.mueS0)->RowTop);
    EXPECT_DOUBLE_EQ(u.PL.Value, 40);
    bool warning = false;
    for (int i = 1; i <= f.Panels.Used; ++i) warning = warning || f.Panels[i].Hint().find("T1233") != std::string::npos;
    EXPECT_TRUE(warning);
    // The first build wrote the answers that follow from the dimensions. The second build reads
    // them for its caption, so the warning text now appears there too.
    P_RefreshPage(false, nullptr);
    EXPECT_NE(PageCaptionOverride.find("T1656 (t1233)"), std::string::npos) << PageCaptionOverride;
    // Region 2 asks for 25 Pa.
    u.Region.Code = 2;
    P_RefreshPage(false, nullptr);
    EXPECT_DOUBLE_EQ(u.PL.Value, 25);
}

TEST_F(OutletPositionPage, TheModeButtonSwitchesBetweenAnswersAndDimensions)
{
    TvxForm& f = open();
    ASSERT_NE(row(&M().L_GT_15), nullptr);
    TMV* fitting = &f.Rows[1];
    ASSERT_EQ(fitting->OnExtra, P_ToggleMuendEntryMode);
    fitting->OnExtra();
    EXPECT_EQ(CommonData0.StaubereichEingabe.Code, kDimensions);
    EXPECT_EQ(row(&M().L_GT_15), nullptr);
    ASSERT_NE(row(&M().mueL), nullptr);
    EXPECT_EQ(f.Rows[1].ExtraGlyph, "SB_F5Alter2");
    // The row is read from the form again instead of through the fitting pointer, because the
    // first switch has rebuilt the rows. The handler does this itself; the test never calls
    // P_RefreshPage.
    f.Rows[1].OnExtra();
    EXPECT_EQ(CommonData0.StaubereichEingabe.Code, kAnswers);
    EXPECT_NE(row(&M().L_GT_15), nullptr);
}

TEST_F(OutletPositionPage, TheRidgeConditionAsksAboutTheRoomsAir)
{
    TMuendung& u = M();
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        project(kAnswers, 1, 1);
        // Three noes and a yes to 25 degrees are what make the ridge question appear; with any
        // other pitch answers there would be no row to commit.
        u.H_GE_40.Code = u.D_GE_230.Code = u.W_GT_40.Code = 1;
        u.W_GT_25.Code = 2;
        // No network has a fixed entry yet.
        EDaten.LvbE[1].RaumE[1].RZulArtE.Code = -1;
        open();
        TMV* ridge = row(&u.M_First_VBR);
        ASSERT_NE(ridge, nullptr);
        // The message box is not shown in tests: it returns this prepared answer and logs the
        // call. The log is emptied in each pass so that exactly one question can be counted.
        vx::gTexts.MeldAnswer = ok;
        vx::gTexts.MeldLog.clear();
        ResultsValid = true;
        // Writing the code and then calling OnCommit imitates a user's choice. OK keeps the yes
        // and sets the room's air supply entry to 2; Cancel leaves the entry at -1 and takes the
        // answer back to 1. The results become invalid either way.
        u.M_First_VBR.Code = 2;
        ridge->OnCommit();
        ASSERT_EQ(vx::gTexts.MeldLog.size(), 1u);
        EXPECT_EQ(vx::gTexts.MeldLog[0].buttons, 2);
        EXPECT_EQ(EDaten.LvbE[1].RaumE[1].RZulArtE.Code, ok ? 2 : -1);
        EXPECT_EQ(u.M_First_VBR.Code, ok ? 2 : 1);
        EXPECT_FALSE(ResultsValid);
    }
    // The prepared answer is global, so it goes back to OK for the tests that follow.
    vx::gTexts.MeldAnswer = true;
}

TEST_F(OutletPositionPage, TheSketchPanelsFollowTheAnswers)
{
    M().H_GE_40.Code = 2;
    open();
    std::vector<TDatPanel*> panels = sketches();
    ASSERT_EQ(panels.size(), 2u);
    for (TDatPanel* p : panels) {
        EXPECT_EQ(p->Image.Width(), 284);
        EXPECT_EQ(p->Image.Height(), 120);
        EXPECT_NE(p->Hint().find("T2253"), std::string::npos);
    }
    // The chimney 35 mm high: its top 5 mm (14 px) below the panel's top,
    // 4 mm inside the gable wall on run code 1.
    TRecordingCanvas canvas;
    panels[0]->Image.OnPaint(canvas);
    bool chimney = false;
    // The call has to begin with these coordinates. The blank after 113 keeps a longer number from
    // matching, and the colour may stand anywhere in the rest of the call.
    for (const std::string& c : canvas.Calls)
        chimney = chimney || (c.rfind("Rectangle 26 14 34 113 ", 0) == 0 && c.find("#808080") != std::string::npos);
    EXPECT_TRUE(chimney);
    EXPECT_FALSE(contains(painted_texts(*panels[1]), "s0"));

    CommonData0.StaubereichEingabe.Code = kDimensions;
    P_RefreshPage(false, nullptr);
    // The refresh has rebuilt the page, so the panels are collected anew. The distances s0, s1 and
    // s2 are lettered in the second sketch only in dimension mode.
    panels = sketches();
    ASSERT_EQ(panels.size(), 2u);
    const std::vector<std::string> t = painted_texts(*panels[1]);
    for (const char* s : {"s0", "s1", "s2"}) EXPECT_TRUE(contains(t, s)) << s;
}

TEST_F(OutletPositionPage, TheOutletFittingPagesShowTheFittingRows)
{
    // Page 118 is the one linked from the fitting row of page 117. The lists hold record
    // addresses, so their equality means that both pages edit the same fields in the same order.
    std::vector<std::vector<TValueRec>> shown;
    for (int page : {118, 121}) {
        TvxForm& f = vx::test::open_page(page);
        ASSERT_EQ(f.PageNo, page);
        EXPECT_NE(f.Caption().find("T1656"), std::string::npos) << f.Caption();
        std::vector<TValueRec> recs;
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].ValueRec) recs.push_back(f.Rows[i].ValueRec);
        EXPECT_NE(vx::test::page_row(f, &EDaten.KonzepE.MuendWid.Art), nullptr) << page;
        EXPECT_NE(vx::test::page_row(f, &EDaten.KonzepE.MuendWid.Zeta), nullptr) << page;
        shown.push_back(recs);
    }
    EXPECT_EQ(shown[0], shown[1]);
}

} // namespace outlet_page117
