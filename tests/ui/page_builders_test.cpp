// The page-building framework: layout codes and the row factory, the label,
// spacing and button builders, the typed row builders and the page geometry,
// driven on the host forms over the recording backend.
#include "chimney/product_rules.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/window/actions.h"
#include "shell/window/main_menu.h"
#include "shell/window/main_window.h"
#include "shell/start/startup.h"
#include "tests/support/project_builder.h"
#include "texts/messages/messages.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/builders/row_factory.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_element_state.h"
#include "ui/forms/screen_metrics.h"
#include "ui/forms/widgets/value_commit.h"
#include "ui/navigation.h"
#include "ui/workflow.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vx::widgets;

namespace {

class PageBuilders : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b; // two heat generators: page 61 hangs under the assignment page 60
        b.strand(2).finish();
        reset_application_state();
        set_backend(&backend);
        P_InitScreen();
        P_InitColours();
        P_CreateHostForms();
        P_FillPageTable(true);
    }
    void TearDown() override
    {
        vx::reset_forms_state();
        reset_application_state();
    }
    // The host form of the kind showing the page, laid out 50 columns wide
    // as the current form.
    TvxForm& page_form(int kind, int page, int cols = 50)
    {
        TvxForm& f = *FormTable[kind];
        f.PageNo = static_cast<std::uint8_t>(page);
        std::int32_t band = -1;
        P_PageGeometry(f, -1, -1, cols, -1, band, true);
        CurrentForm = &f;
        return f;
    }
    // The right edge of a label or a name label.
    static int right_of(const TControl& c) { return c.Left() + c.Width(); }
    TRecordingBackend backend;
};

// ---- layout codes -------------------------------------------------------------------------

TEST(LayoutCodes, WidthOfEachPartForm)
{
    // A page 50 columns wide (inner width 592 = 49 columns), a row at column
    // 19: 30 columns to the right end.
    struct Case {
        const char* Code;
        std::int32_t Width;
        const char* Rest;
    };
    const Case cases[] = {
        {"A", 216, ""},      {"C", 48, ""},     {"E", 48, ""},     {"I", 48, ""},      {"R.E", 48, "E"},
        {"N.X1", 192, "X1"}, {"P26", 26, ""},   {"P", 0, ""},      {"Pxy", 0, ""},     {"X", 354, ""},
        {"X0", 354, ""},     {"X1", 327, ""},   {"X2", 300, ""},   {"X27", 300, ""},   {"4.4", 48, "4"},
        {"0.4.4", 0, "4.4"}, {"Q.R", 0, "R"},   {"", 0, ""},       {".X", 0, "X"},
    };
    for (const Case& c : cases) {
        std::string code = c.Code;
        EXPECT_EQ(f_LayoutWidth(code, 49 - 19), c.Width) << c.Code;
        EXPECT_EQ(code, c.Rest) << c.Code;
    }
}

// ---- page geometry ------------------------------------------------------------------------

TEST_F(PageBuilders, GeometryReservesRowsByFormAndAssignment)
{
    // PageRows is 27 on the 768 layout; the Dat forms ignore the asked
    // count except on a few pages, and no page has fewer than 20 rows.
    struct Case {
        int Kind, Page, AskedRows, Rows;
        const char* Why;
    };
    const Case cases[] = {
        {fkDat1, 25, 5, 27, "Dat1, ordinary page: no reserve"},
        {fkDat1, 72, 5, 24, "Dat1 under an assignment page: 3 reserved"},
        {fkDat2, 41, -1, 24, "Dat2, ordinary: 3 reserved"},
        {fkDat2, 73, -1, 21, "Dat2 under an assignment page: 6 reserved"},
        {fkDat3, 44, -1, 21, "Dat3: 6 reserved"},
        {fkDat4, 174, 30, 30, "Dat4 keeps the asked rows"},
        {fkDat4, 174, -1, 21, "Dat4: 6 reserved"},
        {fkDat1, 128, 5, 20, "page 128 keeps its own rows, raised to 20"},
        {fkDat0, 24, 5, 30, "the first form takes the input area"},
        {fkDat1, 16, 25, 25, "page 16 keeps its own rows"},
    };
    for (const Case& c : cases) {
        TvxForm& f = *FormTable[c.Kind];
        f.PageNo = static_cast<std::uint8_t>(c.Page);
        std::int32_t rows = c.AskedRows, band = -1;
        P_SetPageGeometry(f, -1, -1, -1, rows, band, true);
        EXPECT_EQ(rows, c.Rows) << c.Why;
        EXPECT_EQ(f.TargetHeight, c.Rows * 19) << c.Why;
        EXPECT_EQ(Abla[c.Page].Height, c.Rows * 19) << c.Why;
    }
}

TEST_F(PageBuilders, GeometryPlacesAndKeepsOnScreen)
{
    TvxForm& dat2 = *FormTable[fkDat2];
    dat2.PageNo = 41;
    std::int32_t band = -1;
    // The default place of the other page forms: column 6, row 2.
    P_PageGeometry(dat2, -1, -1, 50, 20, band, false);
    EXPECT_EQ(dat2.TargetLeft, 72);
    EXPECT_EQ(dat2.TargetTop, 38);
    EXPECT_EQ(dat2.TargetWidth, 600);
    EXPECT_EQ(dat2.TargetInnerWidth, 592);
    EXPECT_EQ(Abla[page_id::AccessoryOutletFittings].Left, 72);
    // Only -1 asks for the default: -2 is a column left of the origin.
    P_PageGeometry(dat2, -2, -1, 50, 20, band, false);
    EXPECT_EQ(dat2.TargetLeft, -24);
    // Past the right edge of the 1280-pixel screen: moved left to end at it;
    // wider than the screen: a negative left.
    P_PageGeometry(dat2, 100, -1, 50, 20, band, false);
    EXPECT_EQ(dat2.TargetLeft, 680);
    P_PageGeometry(dat2, 0, -1, 120, 20, band, false);
    EXPECT_EQ(dat2.TargetLeft, 1280 - 1440);
    P_PageGeometry(dat2, -1, 60, 50, 20, band, false); // 24 rows: the asked count is ignored here
    EXPECT_EQ(dat2.TargetTop, 1024 - 24 * 19);
    // The frame of the form is taken off the client size.
    vx::gForms.Metrics.FormFrameWidth = 16;
    vx::gForms.Metrics.FormFrameHeight = 39;
    P_PageGeometry(dat2, -1, -1, 50, 20, band, false);
    EXPECT_EQ(dat2.TargetClientWidth, 584);
    EXPECT_EQ(dat2.TargetClientHeight, 24 * 19 - 39);
    EXPECT_EQ(dat2.TargetInnerWidth, 576);
}

TEST_F(PageBuilders, GeometryBandWidths)
{
    struct Case {
        int Kind, Page, Band;
        bool Show;
        std::int32_t BandAfter, BandColumns;
    };
    const Case cases[] = {
        {fkDat1, 25, -1, true, 16, 16}, {fkDat1, 25, 5, true, 8, 8}, {fkDat1, 25, 0, true, 0, 0},
        {fkDat1, 25, -1, false, 16, 0}, {fkE2B, 60, -1, true, 3, 14}, {fkE2B, 60, 5, true, 8, 14},
        {fkE2B, 60, 5, false, 8, 0},
    };
    for (const Case& c : cases) {
        TvxForm& f = *FormTable[c.Kind];
        f.PageNo = static_cast<std::uint8_t>(c.Page);
        std::int32_t band = c.Band;
        P_PageGeometry(f, -1, -1, -1, -1, band, c.Show);
        EXPECT_EQ(band, c.BandAfter) << c.Kind << " " << c.Band;
        EXPECT_EQ(f.BandColumns, c.BandColumns) << c.Kind << " " << c.Band;
    }
}

TEST_F(PageBuilders, StartPageAndPageRefresh)
{
    struct Case {
        std::int32_t StartAbla, FilterMode;
        std::uint8_t Page;
    };
    for (const Case& c : {Case{1, 0, 24}, Case{2, 0, 31}, Case{3, 0, 35}, Case{7, 0, 24}, Case{2, 1, 35}}) {
        UserCfg.StartAbla.Code = c.StartAbla;
        PageFilterMode = c.FilterMode;
        EXPECT_EQ(f_StartPage(), c.Page) << c.StartAbla << " " << c.FilterMode;
    }
    PageFilterMode = 0;

    Abla[page_id::AddressClient].Caption = "stale";
    P_InitPagesAndMenus(false);
    EXPECT_EQ(Abla[page_id::AddressClient].Caption, "T135");
    EXPECT_EQ(vx::gMainMenu.Builds + vx::gMainMenu.Frees, 0);
    EXPECT_EQ(vx::gMainMenu.Refreshes, 1);
    P_InitPagesAndMenus(true);
    EXPECT_EQ(vx::gMainMenu.Builds, 1);
    EXPECT_EQ(vx::gMainMenu.Frees, 0);
    EXPECT_EQ(vx::gPageGeometry.PageTableRebuilds, 2);
    EXPECT_FALSE(vx::gMainForm.MainCaption.empty());
}

// ---- the row factory ----------------------------------------------------------------------

TEST_F(PageBuilders, FactoryPlacesNameElementAndUnit)
{
    TvxForm& f = page_form(fkDat1, 25);
    ASSERT_EQ(f.TargetInnerWidth, 592);
    TZahl height = vx::test::num(2.5, 1), plain = vx::test::num(3);
    TString name;
    std::int32_t y = 40;
    TMV* r = P_RowReal(&f, y, 19, {.Layout = "N.X1", .Caption = "Height|The height", .Value = &height});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(y, 59);
    EXPECT_EQ(r->Left, 228);
    EXPECT_EQ(r->Width, 327);
    EXPECT_EQ(r->Height, 17);
    EXPECT_EQ(right_of(r->NameLabel), 228 - 24);
    EXPECT_TRUE(r->NameShown);
    EXPECT_EQ(r->Caption, "Height");
    EXPECT_EQ(r->NameLabel.Hint(), "#B0The height");
    EXPECT_FALSE(r->UnitShown); // no unit part
    // A text row with a window button: the name ends 4 pixels before it.
    TMV* e = P_RowTextWin(&f, y, 19, {.Layout = "N.X", .Caption = "Letters", .Value = &name});
    EXPECT_EQ(right_of(e->NameLabel), 228 - 4);
    EXPECT_EQ(e->Width, 354);
    // Column 10 and the pixel column 1000000 + 120 place alike.
    TMV* c10 = P_RowReal(&f, y, 10, {.Layout = "N.4", .Caption = "x", .Value = &plain});
    TMV* px = P_RowReal(&f, y, 1000120, {.Layout = "N.4", .Caption = "x", .Value = &plain});
    EXPECT_EQ(c10->Left, 120);
    EXPECT_EQ(px->Left, 120);
    EXPECT_EQ(right_of(px->NameLabel), 96);
    // A pixel column reaches the right end like the column it lies in.
    TMV* pxX = P_RowReal(&f, y, 1000000 + 228, {.Layout = "N.X1", .Caption = "x", .Value = &plain});
    EXPECT_EQ(pxX->Width, 327);
    // "0.4.4": no name label; a unit label only for a quantity.
    TMV* withUnit = P_RowReal(&f, y, 10, {.Layout = "0.4.4", .Caption = "x", .Value = &height});
    TMV* without = P_RowReal(&f, y, 10, {.Layout = "0.4.4", .Caption = "x", .Value = &plain});
    EXPECT_FALSE(withUnit->NameShown);
    EXPECT_TRUE(withUnit->UnitShown);
    EXPECT_EQ(withUnit->UnitLabel.Left(), 120 + 48 + 2);
    EXPECT_FALSE(without->UnitShown);
    // The page records its first and last row and the height of its content.
    EXPECT_EQ(Abla[page_id::AddressClient].FirstElement, r);
    EXPECT_EQ(Abla[page_id::AddressClient].LastElement, without);
    EXPECT_EQ(Abla[page_id::AddressClient].ContentHeight, y);
}

TEST_F(PageBuilders, FactoryHeightsInvisibleRowsAndFullPool)
{
    TvxForm& f = page_form(fkDat3, 44); // 20 rows in its pool
    TNotiz note;
    TZahl z = vx::test::num(1);
    std::int32_t y = 100;
    // Height 0 reaches the bottom of the form and takes 8 pixels.
    TMV* m = P_RowMemo(&f, y, 10, {.Layout = "N.X", .Caption = "Note", .Value = &note}, {.Height = 0});
    EXPECT_EQ(m->Height, f.TargetClientHeight - 100);
    EXPECT_EQ(y, 108);
    // An invisible row takes no row of the pool and advances as a visible one.
    const int used = f.Rows.Used;
    std::int32_t yHidden = y, yShown = y;
    EXPECT_EQ(P_RowReal(&f, yHidden, 10, {.Layout = "N.4", .Caption = "x", .Value = &z, .Visible = false}), nullptr);
    P_RowReal(&f, yShown, 10, {.Layout = "N.4", .Caption = "x", .Value = &z});
    EXPECT_EQ(yHidden, yShown);
    EXPECT_EQ(f.Rows.Used, used + 1);
    // A used-up pool places nothing but y goes on; the refusals are counted.
    y = 0;
    for (int i = 0; i < 25; ++i) P_RowReal(&f, y, 10, {.Layout = "N.4", .Caption = "x", .Value = &z});
    EXPECT_EQ(f.Rows.Used, 20);
    EXPECT_EQ(f.Rows.Refused, 25 - (20 - used - 1));
    EXPECT_EQ(y, 25 * 19);
}

TEST_F(PageBuilders, FactoryInFilterModeShortensTheElement)
{
    TvxForm& f = page_form(fkDat1, 25);
    TZahl z = vx::test::num(1, 1);
    PageFilterMode = 1;
    std::int32_t y = 0;
    TMV* r = P_RowReal(&f, y, 19, {.Layout = "N.X3.E", .Caption = "x", .Value = &z});
    PageFilterMode = 0;
    EXPECT_EQ(r->LayoutCode, "N.X2");
    EXPECT_EQ(r->Width, 300);
    EXPECT_FALSE(r->UnitShown); // the unit part after "X" is dropped
}

TEST_F(PageBuilders, FactoryRelaysOutARowSharedByAnotherPage)
{
    // Two pages of one form take the same pool row; the second, already
    // visited, must not keep the first page's caption and button.
    TvxForm& f = page_form(fkDat1, 25);
    TZahl z = vx::test::num(1);
    Abla[page_id::AddressClient].Visits = Abla[page_id::AddressBuildingOwner].Visits = 1;
    std::int32_t y = 0;
    P_RowReal(&f, y, 10, {.Layout = "N.4", .Caption = "Alpha", .Value = &z});
    f.clear_pools();
    f.PageNo = 26;
    y = 0;
    TMV* r = P_RowReal(&f, y, 10, {.Layout = "N.4", .Caption = "Beta", .Value = &z});
    EXPECT_EQ(r->Caption, "Beta");
    EXPECT_EQ(r->NameLabel.Caption(), "Beta");
}

TEST_F(PageBuilders, ListCommitOnLeaveReachesOnlyRowsMadeWhileSet)
{
    TAuswahl list1 = vx::test::sel(1, "one"), list2 = vx::test::sel(1, "one");
    TvxForm& f = page_form(fkDat1, 25);
    std::int32_t y = 0;
    TMV* plain = P_RowList(&f, y, 10, {.Layout = "N.X", .Caption = "a", .Value = &list1}, {.Height = 60});
    ListCommitOnLeave = true;
    TMV* leaving = P_RowList(&f, y, 10, {.Layout = "N.X", .Caption = "b", .Value = &list2}, {.Height = 60});
    EXPECT_FALSE(plain->CommitOnLeave);
    EXPECT_TRUE(leaving->CommitOnLeave);
    // Leaving each with a changed value: only the marked row takes it over.
    for (TMV* row : {plain, leaving}) {
        row->f_SetValue(2);
        row->P_SetText("two");
        Abla[page_id::AddressClient].ActiveElement = row;
        P_CommitActiveElement(false);
    }
    EXPECT_EQ(list1.Code, 1);
    EXPECT_EQ(list2.Code, 2);
}

// ---- typed row builders ----------------------------------------------------------------------

TEST_F(PageBuilders, CheckAndStringAndBlankRows)
{
    TvxForm& f = page_form(fkDat1, 25);
    TAuswahlCode one = vx::test::code(1), two = vx::test::code(2);
    std::int32_t y = 0;
    EXPECT_EQ(P_RowCheck(&f, y, 10, {.Layout = "0.X", .Value = &one}, {.Text = "single|plural"})->Text, "single");
    EXPECT_EQ(P_RowCheck(&f, y, 10, {.Layout = "0.X", .Value = &two}, {.Text = "single|plural"})->Text, "plural");
    EXPECT_EQ(P_RowCheck(&f, y, 10, {.Layout = "0.X", .Value = &two})->Text, "");
    TString s;
    y = 0;
    P_RowString(&f, y, 10, {.Layout = "N.X", .Caption = "Name", .Value = &s});
    EXPECT_EQ(y, 20);
    const int used = f.Rows.Used;
    P_RowBlank(&f, y, 10, false);
    EXPECT_EQ(y, 39);
    EXPECT_EQ(f.Rows.Used, used);
}

TEST_F(PageBuilders, AlternativeRowSwitchesBetweenTwoCodes)
{
    TvxForm& f = page_form(fkDat1, 25);
    TAuswahl choice = vx::test::sel(7); // neither alternative
    std::int32_t y = 50;
    TMV* r = P_RowAlternative(&f, y, 10,
                              {.Caption = "Mode", .Value = &choice},
                              {.Alternative1 = 3, .Alternative2 = 4, .Text = "first~second|first hint~second hint"});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Top, 47);
    EXPECT_EQ(r->LayoutCode, "0.P19");
    EXPECT_EQ(r->Width, 19);
    EXPECT_EQ(r->RowGlyph, "Aw_Alter2");
    EXPECT_EQ(y, 47 + 19 + 8);
    TTextLabel& label = f.Labels[f.Labels.Used];
    EXPECT_EQ(label.Caption(), "second");
    EXPECT_EQ(label.Hint(), "#T0second hint");
    EXPECT_EQ(label.Top(), 50);
    EXPECT_EQ(label.Left(), 12 * 12);
    // Pressed: the code goes to alternative 1.
    Abla[page_id::AddressClient].ActiveElement = r;
    r->P_Execute();
    EXPECT_EQ(choice.Code, 3);
    EXPECT_EQ(vx::gMainWindowSound.SoundRequests.back(), 2);
    Abla[page_id::AddressClient].ActiveElement = r;
    P_ToggleAlternative();
    EXPECT_EQ(choice.Code, 4);
}

// ---- labels, spacing, frames ----------------------------------------------------------------

TEST_F(PageBuilders, LabelsPlaceTextHintAndAdvance)
{
    TvxForm& f = page_form(fkDat1, 25);
    std::int32_t y = 0;
    P_LabelRight(&f, y, 10, "Shown|Explained");
    TTextLabel& right = f.Labels[1];
    EXPECT_EQ(right.Caption(), "Shown");
    EXPECT_EQ(right.Hint(), "#T0Explained");
    EXPECT_EQ(right.Left(), 120); // "R": left-justified from the column
    EXPECT_EQ(y, 19);
    P_LabelLeft(&f, y, 10, "Band");
    TTextLabel& left = f.Labels[2];
    EXPECT_EQ(left.Hint(), "#T0");
    EXPECT_EQ(right_of(left), 120 - 24); // "L": right-justified before the column
    EXPECT_EQ(left.Font().Color, vx::gForms.Colours.BandLabelText);
    // Wrapped to two lines: two line heights.
    y = 0;
    P_LabelRight(&f, y, 10, "alpha beta", true, 6);
    EXPECT_EQ(f.Labels[3].Caption(), "alpha \r\nbeta");
    EXPECT_EQ(y, 38);
    // Nothing to show: no label, one line all the same.
    const int used = f.Labels.Used;
    P_LabelRight(&f, y, 10, "");
    EXPECT_EQ(f.Labels.Used, used);
    EXPECT_EQ(y, 57);
    // The pixel form never moves the caller's y.
    P_LabelRightPx(&f, y, 300, "fixed");
    EXPECT_EQ(y, 57);
    EXPECT_EQ(f.Labels[f.Labels.Used].Left(), 300);
    // A heading wider than its column starts on the form, not left of it.
    P_HeadingLeft(&f, y, 3, "Druckverlust der Stroemungssicherung, sehr lang");
    EXPECT_EQ(f.Labels[f.Labels.Used].Left(), 2);
    // No accelerator letters; a heading mark makes it bold.
    P_LabelRight(&f, y, 10, "A&B");
    EXPECT_EQ(f.Labels[f.Labels.Used].Caption(), "A&&B");
    P_LabelRight(&f, y, 10, "[@F+]Head");
    EXPECT_EQ(f.Labels[f.Labels.Used].Caption(), "Head");
    EXPECT_EQ(f.Labels[f.Labels.Used].Font().Style, static_cast<std::uint8_t>(TFontStyle::Bold));
}

TEST_F(PageBuilders, LabelAtThePageEdgeStillWraps)
{
    // Past the right end of the page the room is negative: the wrap width
    // stays at one character and every word takes a line of its own.
    TvxForm& f = page_form(fkDat1, 25);
    std::int32_t y = 0;
    P_LabelRightPx(&f, y, 700, "a b c");
    EXPECT_EQ(f.Labels[1].Caption(), "a \r\nb \r\nc");
}

TEST_F(PageBuilders, LabelsSharingARow)
{
    TvxForm& f = page_form(fkDat1, 25);
    std::int32_t y = 10;
    P_LabelLeftRight(&f, y, 10, "left", "two words", true, 4);
    EXPECT_EQ(y, 10 + 38); // the lower of the two
    y = 10;
    P_Labels4(&f, y, {{{3, "a"}, {10, "b"}, {20, "c"}, {30, "d"}}});
    EXPECT_EQ(y, 29);
    for (int i = 3; i <= 6; ++i) EXPECT_EQ(f.Labels[i].Top(), 10);
    EXPECT_EQ(f.Labels[6].Left(), 360);
    y = 100;
    P_HeadingWithRule(&f, y, "Left", "");
    EXPECT_EQ(f.Labels[f.Labels.Used].Caption(), "T574");
    EXPECT_EQ(y, 100 + 19 + 19);
    EXPECT_EQ(f.Frames[f.Frames.Used].Top(), 119 + 9);
}

TEST(Spacing, AdvanceByLayout)
{
    struct Case {
        std::int32_t LayoutHeight, Next, Half, Quarter;
    };
    for (const Case& c : {Case{768, 19, 9, 4}, Case{600, 14, 6, 2}}) {
        vx::gForms.Metrics.LayoutHeight = c.LayoutHeight;
        std::int32_t n = 0, h = 0, q = 0;
        P_NextRow(n);
        P_HalfRow(h);
        P_QuarterRow(q);
        EXPECT_EQ(n, c.Next) << c.LayoutHeight;
        EXPECT_EQ(h, c.Half) << c.LayoutHeight;
        EXPECT_EQ(q, c.Quarter) << c.LayoutHeight;
    }
    vx::reset_forms_state();
}

TEST_F(PageBuilders, FramesAndBands)
{
    TvxForm& f = page_form(fkDat1, 25);
    std::int32_t y = 38;
    P_SeparatorRow(&f, y, 1);
    TRahmen& sep = f.Frames[1];
    EXPECT_EQ(sep.Top(), 38 + 9);
    EXPECT_EQ(sep.Height(), 10);
    EXPECT_EQ(sep.Left(), -4);
    EXPECT_EQ(sep.Width(), f.TargetWidth + 4 - 1);
    EXPECT_TRUE(sep.Stretch);
    EXPECT_EQ(y, 57);
    P_Bevel(&f, y, 2, 100, 40);
    EXPECT_EQ(f.Frames[2].Shape, TRahmenShape::Box);
    EXPECT_EQ(f.Frames[2].Height(), 40);
    EXPECT_FALSE(f.Frames[2].Stretch);
    EXPECT_EQ(y, 76); // one line whatever the height
    P_RowBand(&f, 100, 150, rgb(255, 0, 0), false);
    EXPECT_EQ(f.RowShapes[1].Height(), 51);
    EXPECT_EQ(f.Frames.Used, 4); // a line at the top and one at the bottom
    EXPECT_EQ(y, 76);
}

// ---- buttons ----------------------------------------------------------------------------------

TEST_F(PageBuilders, NavButtonsByFormAndSteps)
{
    struct Case {
        int Kind, Page;
        int GroupPos, WorkflowPos; // address group position, workflow position
        std::vector<std::string> Glyphs;
        int Width, Height, SecondTopDelta, FirstLeftDelta;
    };
    // Pages without a parent step through the workflow 24, 35, 61.
    Workflow.WorkflowCount = 3;
    Workflow.Steps[1] = {24, true, 0};
    Workflow.Steps[2] = {35, true, 0};
    Workflow.Steps[3] = {61, true, 0};
    const Case cases[] = {
        {fkDat1, 72, 1, 1, {}, 0, 0, 0, 0}, // a sub-page without steps
        {fkDat1, 25, 4, 1, {"SB_PgUp", "SB_PgDnOff"}, 25, 12, 12, 0},
        {fkDat0, 24, 1, 1, {"SB_GoPrevOff", "SB_GoNext"}, 25, 25, 0, -25},
        {fkE2B, 60, 1, 2, {"SB_GoPrev", "SB_GoNext"}, 25, 25, 0, -25},
    };
    for (const Case& c : cases) {
        TvxForm& f = page_form(c.Kind, c.Page);
        f.clear_pools();
        vx::gNavigation.AddressPageGroupPos = c.GroupPos;
        Workflow.WorkflowPos = c.WorkflowPos;
        P_NavButtons(&f, 100, 500, true);
        ASSERT_EQ(f.Buttons.Used, static_cast<int>(c.Glyphs.size())) << c.Kind;
        if (c.Glyphs.empty()) continue;
        TDatSB &prev = f.Buttons[1], &next = f.Buttons[2];
        EXPECT_EQ(prev.GlyphName, c.Glyphs[0]) << c.Kind;
        EXPECT_EQ(next.GlyphName, c.Glyphs[1]) << c.Kind;
        EXPECT_EQ(prev.Action, 146);
        EXPECT_EQ(next.Action, 147);
        EXPECT_EQ(prev.Width(), c.Width);
        EXPECT_EQ(prev.Height(), c.Height) << c.Kind;
        EXPECT_EQ(prev.Left(), 500 + c.FirstLeftDelta) << c.Kind;
        EXPECT_EQ(next.Top(), 100 + c.SecondTopDelta) << c.Kind;
        EXPECT_EQ(prev.Hint(), "T340 (T2352)");
    }
}

TEST_F(PageBuilders, SpeedButtonsTakeThePoolOrNothing)
{
    TvxForm& f = page_form(fkDat3, 44); // 3 buttons in its pool
    EXPECT_EQ(P_SpeedButton(&f, {.Top = 5, .Glyph = ""}), nullptr);
    EXPECT_EQ(f.Buttons.Used, 0);
    TDatSB* b = P_SpeedButton(&f, {.Top = 5, .Glyph = "SB_Print", .Hint = "a|Print it", .Tag = 9});
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Left(), f.TargetInnerWidth - 27);
    EXPECT_EQ(b->Hint(), "Print it");
    EXPECT_TRUE(b->ShownFlag);
    P_SpeedButton(&f, {.Glyph = "SB_A"});
    P_SpeedButton(&f, {.Glyph = "SB_B"});
    EXPECT_EQ(P_SpeedButton(&f, {.Glyph = "SB_C"}), nullptr);
    EXPECT_EQ(f.Buttons.Refused, 1);
    // A click stores the tag; with an action and a page only the action runs.
    b->Action = 9; // a code that only reaches the document opener
    b->Page = 31;
    b->Click();
    EXPECT_EQ(LastButtonTag, 9);
    ASSERT_EQ(vx::gActions.Trace.size(), 1u);
    EXPECT_EQ(vx::gActions.Trace[0].Code, 9);
    EXPECT_TRUE(vx::gActions.Trace[0].Commit);
    EXPECT_EQ(CurrentForm, &f) << "the page was not opened";
    // Without either, the click procedure gets the button.
    static TDatSB* clicked = nullptr;
    b->Action = 0;
    b->Page = 0;
    b->OnClickProc = [](TDatSB& button) { clicked = &button; };
    b->Click();
    EXPECT_EQ(clicked, b);
}

TEST_F(PageBuilders, NavPlaceIsReservedAndFilledAfterTheBuild)
{
    Abla[page_id::AddressClient].Builder = [](TvxForm& form) {
        std::int32_t x = 0;
        P_SetNavPlace(&form, 40, x);
    };
    Abla[page_id::AddressClient].Available = true;
    TvxForm& f = page_form(fkDat1, 25);
    P_BuildPage(page_id::AddressClient, 0);
    EXPECT_EQ(Abla[page_id::AddressClient].NavTop, 36);
    EXPECT_EQ(Abla[page_id::AddressClient].NavLeft, f.TargetInnerWidth - 27);
    ASSERT_EQ(f.Buttons.Used, 2);
    EXPECT_EQ(f.Buttons[1].Top(), 36);
    EXPECT_EQ(f.Buttons[2].GlyphName, "SB_PgDn");
}

// ---- page widgets -------------------------------------------------------------------------------

TEST_F(PageBuilders, TextLabelClicksActOnTiedRows)
{
    TvxForm& f = page_form(fkDat1, 25);
    f.Show();
    TZahl a = vx::test::num(1), b = vx::test::num(2);
    std::int32_t y = 0;
    TMV* first = P_RowReal(&f, y, 10, {.Layout = "N.4", .Caption = "a", .Value = &a, .LinkId = 4});
    TMV* second = P_RowReal(&f, y, 10, {.Layout = "N.4", .Caption = "b", .Value = &b});
    first->LinkedPage = page_id::AddressBuildingOwner;
    for (int i = 1; i <= f.Rows.Used; ++i) f.Rows[i].P_Show(true);
    P_LabelRightTag(&f, y, 20, "tied", 4);
    P_LabelRightTag(&f, y, 20, "loose", -1);
    TTextLabel &tied = f.Labels[1], &loose = f.Labels[2];
    Abla[page_id::AddressClient].ActiveElement = second;
    loose.Click();
    EXPECT_EQ(Abla[page_id::AddressClient].ActiveElement, second);
    ClickMode = 2;
    tied.Click(); // first click: the row becomes active
    EXPECT_EQ(Abla[page_id::AddressClient].ActiveElement, first);
    Abla[page_id::AddressBuildingOwner].Available = false; // the linked page is asked for, not shown
    const std::uint32_t before = vx::gPageSwitch.Switches;
    tied.Click(); // second click: its page
    EXPECT_EQ(vx::gPageSwitch.Switches, before + 1);
}

TEST_F(PageBuilders, GridCellsDrawFillTextAndGradeMarks)
{
    TvxForm& f = *FormTable[fkErg0];
    TDGrid& g = f.Grids[1];
    g.Cells[1][2] = {0x00FF00, "#5|no picture", ""};
    g.Cells[0][0] = {-1, "Text|Its hint", ""};
    TRecordingCanvas canvas;
    g.DGridDrawCell(canvas, 1, 2, {48, 38, 96, 57});
    g.DGridDrawCell(canvas, 0, 0, {0, 0, 48, 19});
    EXPECT_EQ(g.Cells[1][2].Hint, "no picture");
    EXPECT_EQ(g.Cells[0][0].Hint, "Its hint");
    // The fill, then the text; a grade without a picture draws nothing.
    ASSERT_EQ(canvas.Calls.size(), 2u);
    EXPECT_EQ(canvas.Calls[0], "FillRect 48 38 96 57 #00FF00");
    EXPECT_EQ(canvas.Calls[1].rfind("TextOut 0 0 ", 0), 0u) << canvas.Calls[1];
    EXPECT_EQ(canvas.Calls[1].substr(canvas.Calls[1].size() - 4), "Text");
    g.ColCount = g.RowCount = 3;
    g.P_Clear();
    EXPECT_EQ(g.ColCount, 0);
    EXPECT_EQ(g.Cells[1][2].Colour, -1);
    EXPECT_EQ(g.Cells[1][2].Text, "");
}

template <std::size_t N, typename Place>
void expect_labels_on_one_row(TvxForm& f, Place place)
{
    std::array<TColumnText, N> l{};
    std::vector<std::string> captions;
    for (std::size_t i = 0; i < N; ++i) {
        captions.push_back("c" + std::to_string(i));
        l[i] = {static_cast<std::int32_t>(2 + 3 * i), captions.back().c_str()};
    }
    const int first = f.Labels.Used + 1;
    std::int32_t y = 40;
    place(&f, y, l);
    EXPECT_EQ(f.Labels.Used, first + static_cast<int>(N) - 1) << N;
    EXPECT_EQ(y, 40 + 19) << N;
    for (std::size_t i = 0; i < N; ++i) {
        const TLabel& label = f.Labels[first + static_cast<int>(i)];
        EXPECT_EQ(label.Caption(), captions[i]) << N << " label " << i;
        EXPECT_EQ(label.Top(), 40) << N << " label " << i;
        EXPECT_EQ(label.Left(), (2 + 3 * static_cast<int>(i)) * 12) << N << " label " << i;
    }
}

TEST_F(PageBuilders, SixToElevenLabelsShareOneRowInTheirOrder)
{
    TvxForm& f = page_form(fkDat1, 25);
    expect_labels_on_one_row<6>(f, [](TvxForm* g, std::int32_t& y, const auto& l) { P_Labels6(g, y, l); });
    expect_labels_on_one_row<7>(f, [](TvxForm* g, std::int32_t& y, const auto& l) { P_Labels7(g, y, l); });
    expect_labels_on_one_row<8>(f, [](TvxForm* g, std::int32_t& y, const auto& l) { P_Labels8(g, y, l); });
    expect_labels_on_one_row<9>(f, [](TvxForm* g, std::int32_t& y, const auto& l) { P_Labels9(g, y, l); });
    expect_labels_on_one_row<10>(f, [](TvxForm* g, std::int32_t& y, const auto& l) { P_Labels10(g, y, l); });
    expect_labels_on_one_row<11>(f, [](TvxForm* g, std::int32_t& y, const auto& l) { P_Labels11(g, y, l); });
}

} // namespace

// A window row shows its text on one line: the lines of a several-line
// text are kept apart by "; " instead of running together.
TEST_F(PageBuilders, WindowRowJoinsTheLinesOfItsText)
{
    TvxForm& f = page_form(fkDat1, 25);
    struct Case {
        const char* Text;
        const char* Shown;
    };
    for (const Case& c : {Case{"T400 N1 W 2 O (R0,95)", "T400 N1 W 2 O (R0,95)"},
                          Case{" padded", " padded"},
                          Case{"T400 N1 W\r\nDIN V 18160-1 - T400 N1 W", "T400 N1 W; DIN V 18160-1 - T400 N1 W"},
                          Case{"A\r\n\r\nB \r\n", "A; B"}}) {
        std::int32_t y = 0;
        TMV* r = P_RowWindow(&f, y, 10, {.Layout = "N.X1", .Caption = "Abgasleitung"}, {.WindowText = c.Text});
        ASSERT_NE(r, nullptr) << c.Text;
        EXPECT_EQ(r->Text, c.Shown) << c.Text;
    }
}

// A character typed into a window row, which only shows its value, is not
// lost without a word: the warning names the row and the page that holds
// the value (or, for a row that runs a command, the button beside it). A
// blank opens the page and says nothing; other rows leave typing to their
// kind.
TEST_F(PageBuilders, TypingIntoAWindowRowSaysWhereTheValueIsEntered)
{
    TvxForm& f = page_form(fkDat1, 61);
    Abla[page_id::HeaterData].Caption = "Heater data";
    TZahl number{};
    struct Case {
        const char* Name;
        char Kind, Typed;
        std::uint8_t Page;
        const char* Message; // empty: no warning
    };
    for (const Case& c : {Case{"window row with its page", 'F', '1', page_id::HeaterData, "M98560"},
                          Case{"window row running a command", 'F', 'a', 0, "M98561"},
                          Case{"a blank opens the page", 'F', ' ', page_id::HeaterData, ""},
                          Case{"number row", 'R', '1', 0, ""}}) {
        SCOPED_TRACE(c.Name);
        std::int32_t y = 0;
        TMV* r = c.Kind == 'F' ? P_RowWindow(&f, y, 10, {.Layout = "N.X1", .Caption = "Output"},
                                             {.LinkedPage = c.Page, .WindowText = "18 kW"})
                               : P_RowReal(&f, y, 10, {.Layout = "N.X1", .Caption = "Output", .Value = &number});
        ASSERT_NE(r, nullptr);
        if (c.Kind == 'F' && c.Page == 0) r->OnExecute = [] {};
        vx::gTexts.MeldRec = {};
        char typed = c.Typed;
        r->P_CharHook(typed);
        if (*c.Message == '\0') {
            EXPECT_FALSE(vx::gTexts.MeldRec.pending) << vx::gTexts.MeldRec.text;
            continue;
        }
        EXPECT_TRUE(vx::gTexts.MeldRec.pending);
        EXPECT_EQ(vx::gTexts.MeldRec.kind, mkWarning);
        EXPECT_EQ(vx::gTexts.MeldRec.text.rfind(c.Message, 0), 0u) << vx::gTexts.MeldRec.text;
        EXPECT_NE(vx::gTexts.MeldRec.text.find("Output"), std::string::npos) << vx::gTexts.MeldRec.text;
        if (c.Page) EXPECT_NE(vx::gTexts.MeldRec.text.find("Heater data"), std::string::npos) << vx::gTexts.MeldRec.text;
        EXPECT_EQ(r->Text, "18 kW");
    }
}
