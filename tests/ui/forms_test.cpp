#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "support/env_testing.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/message/meld_form.h"
#include "platform/widgets/window_moves.h"
#include "shell/run/engine_connection.h"
#include "shell/start/startup.h"
#include "ui/page_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

using namespace vx::widgets;

namespace {

class Forms : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::reset_forms_state();
        vx::reset_working_records();
        vx::reset_page_table();
        reset_application_state();
        set_backend(&backend);
        P_InitScreen();
        P_InitColours();
    }
    void TearDown() override
    {
        vx::reset_forms_state();
        vx::reset_page_table();
        reset_application_state();
    }
    // A library file with the given (name, width, height) pictures.
    void load_library(const std::vector<std::tuple<std::string, int, int>>& pictures)
    {
        std::string bytes;
        for (const auto& [name, w, h] : pictures) {
            TBitmap b;
            b.Width = w;
            b.Height = h;
            b.Pixels.assign(std::size_t(w) * h, 0x336699);
            std::string n = name;
            n.resize(16, ' ');
            bytes += n + encode_bmp24(b);
        }
        std::filesystem::create_directories(VX_TEST_TMP);
        const std::string path = std::string(VX_TEST_TMP) + "/forms.bms";
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        BitmapList = std::make_unique<TvxBitmapList>(path, 1000);
    }
    TRecordingBackend backend;
};

// A stand-in for the main window (kind 1) so that placement has something to
// stand on.
class MainStandIn : public TvxForm {
public:
    MainStandIn()
    {
        FormTable[fkMain] = this;
        FormKind = fkMain;
    }
};

TEST_F(Forms, HostFormsHaveTheirPoolsKindsAndStacking)
{
    P_CreateHostForms();
    struct Row {
        int kind;
        int rows, col, rowShapes, frames, labels, panels, buttons, grids;
        std::uint32_t stackedOn;
    } rows[] = {
        {2, 66, 1, 10, 10, 70, 5, 4, 0, 0},
        {3, 90, 1, 10, 10, 20, 10, 10, 0, kind_bit(2)},
        {4, 45, 1, 20, 20, 80, 40, 20, 0, kind_range(2, 3)},
        {5, 100, 1, 10, 10, 30, 5, 20, 1, kind_range(2, 4)},
        {6, 20, 1, 10, 10, 10, 5, 3, 0, kind_range(2, 5)},
        {7, 66, 1, 10, 10, 70, 5, 12, 0, kind_range(2, 6)},
        {8, 10, 1, 10, 10, 160, 20, 9, 2, kind_range(2, 7)},
        {9, 10, 1, 10, 10, 160, 5, 5, 1, kind_range(2, 8)},
    };
    for (const Row& r : rows) {
        TvxForm* f = FormTable[r.kind];
        ASSERT_NE(f, nullptr) << r.kind;
        EXPECT_EQ(f->FormKind, r.kind);
        EXPECT_EQ(f->StackedOn, r.stackedOn) << r.kind;
        EXPECT_EQ(f->Rows.Size, r.rows) << r.kind;
        EXPECT_EQ(f->ColShapes.Size, r.col) << r.kind;
        EXPECT_EQ(f->RowShapes.Size, r.rowShapes) << r.kind;
        EXPECT_EQ(f->Frames.Size, r.frames) << r.kind;
        EXPECT_EQ(f->Labels.Size, r.labels) << r.kind;
        EXPECT_EQ(f->Panels.Size, r.panels) << r.kind;
        EXPECT_EQ(f->Buttons.Size, r.buttons) << r.kind;
        EXPECT_EQ(f->Grids.Size, r.grids) << r.kind;
        EXPECT_FALSE(f->Visible()) << r.kind;
        EXPECT_EQ(f->PageNo, 0);
        EXPECT_EQ(f->BorderStyle, TBorderStyle::Sizeable);
    }
    EXPECT_EQ(FormTable[fkErg0]->Width(), 56 * 12);
    EXPECT_EQ(FormTable[fkE2B]->Color(), vx::gForms.Colours.Band);
    EXPECT_EQ(FormTable[fkDat0]->Color(), vx::gForms.Colours.Page);
    EXPECT_EQ(backend.Realized, 0) << "no view before a form is shown";
}

TEST_F(Forms, AFullPoolPlacesNothingAndKeepsItsCount)
{
    P_CreateHostForms();
    TvxForm& dat0 = *FormTable[fkDat0];
    EXPECT_EQ(dat0.Grids.take(), nullptr) << "no grid pool on kind 3";
    EXPECT_EQ(dat0.Grids.Used, 0);
    for (int i = 1; i <= 10; ++i) ASSERT_NE(dat0.Buttons.take(), nullptr);
    EXPECT_EQ(dat0.Buttons.take(), nullptr);
    EXPECT_EQ(dat0.Buttons.Used, 10);
    dat0.clear_pools();
    EXPECT_EQ(dat0.Buttons.Used, 0);
    EXPECT_EQ(dat0.Buttons.take(), &dat0.Buttons[1]) << "the same elements are reused";
}

TEST_F(Forms, APoolAboveItsLimitEndsTheProgram)
{
    EXPECT_EXIT(
        {
            TvxForm f;
            f.P_CreateKomps(1, 1, 1, 1, 1, 21, 1, 0);
        },
        ::testing::ExitedWithCode(1), "");
}

TEST_F(Forms, PlacementFollowsTheMainWindowAndThePageGeometry)
{
    // Whether a page belongs to the element assignment the engine asks the
    // window; connected here, so that the test does not depend on another
    // test having connected it before.
    vx::connect_engine_context();
    MainStandIn main;
    main.SetBounds(100, 50, 1024, 113);
    P_CreateHostForms();
    Abla[page_id::AddressEntry].Left = 24;
    Abla[page_id::AddressEntry].Top = 38;
    Abla[page_id::AddressEntry].Width = 400;
    Abla[page_id::AddressEntry].Height = 300;
    Abla[page_id::InstallationRoomAssignment].HostForm = vx::THostForm::E2BForm; // an element-assignment page
    struct Case {
        int kind;
        int page;
        int left, top, width, height;
        const char* rule;
    } cases[] = {
        {fkE2B, 0, 100, 163, 600, 570, "below the main window, size from the targets"},
        {fkDat0, 0, 100, 163, 600, 570, "Dat0Left"},
        {fkDat0, 49, 100 + 7 * 12, 163, 600, 570, "indented under an element-assignment page"},
        {fkErg0, 30, 100 + (1024 - 400) / 2, 163, 400, 300, "centred below the main window"},
    };
    for (const Case& c : cases) {
        TvxForm& f = *FormTable[c.kind];
        f.PageNo = static_cast<std::uint8_t>(c.page);
        f.TargetWidth = 600;
        f.TargetHeight = 570;
        f.LayoutDone = false;
        f.Ausrichten();
        EXPECT_EQ((TRect{f.Left(), f.Top(), f.Width(), f.Height()}), (TRect{c.left, c.top, c.width, c.height})) << c.rule;
    }
    // The stacked forms sit on the nearest visible form below them.
    TvxForm& dat0 = *FormTable[fkDat0];
    dat0.Show();
    TvxForm& dat2 = *FormTable[fkDat2];
    dat2.PageNo = 30;
    dat2.Ausrichten();
    EXPECT_EQ((TRect{dat2.Left(), dat2.Top(), dat2.Width(), dat2.Height()}),
              (TRect{dat0.Left() + 24, dat0.Top() + 38, 400, 300}));
    // With none visible below, the targets stay.
    dat0.Hide();
    TvxForm& dat1 = *FormTable[fkDat1];
    dat1.SetBounds(1, 2, 3, 4);
    dat1.TargetLeft = 1, dat1.TargetTop = 2, dat1.TargetWidth = 3, dat1.TargetHeight = 4;
    dat1.PageNo = 30;
    dat1.Ausrichten();
    EXPECT_EQ((TRect{dat1.Left(), dat1.Top(), dat1.Width(), dat1.Height()}), (TRect{1, 2, 3, 4}));
}

// A window stacked over a page hides the labels that name what it covers:
// left in sight beside it, they would read as labels of its own rows. A
// name goes when less than a few characters of its field show; a label of
// the label column goes when everything on its line right of it is
// covered; any label goes when the window covers more than half of it.
// Everything else stays (a name beside a wide field of which a third
// shows, a heading with nothing on its line), and all come back when the
// window closes or moves away.
TEST_F(Forms, TheLabelsBesideAStackedWindowGoOnlyWhereItCoversWhatTheyName)
{
    MainStandIn main;
    main.SetBounds(100, 50, 1024, 113);
    P_CreateHostForms();
    TvxForm& dat0 = *FormTable[fkDat0];
    dat0.PageNo = page_id::Site;
    dat0.SetBounds(100, 163, 600, 570);
    dat0.Show();
    struct Row {
        const char* name;
        int top;          // of the name, in the page
        int fieldLeft;    // 0: a heading without a field
        int fieldWidth;
        bool besideShown; // while the window stands at 300, 250 .. 650
    } rows[] = {
        {"above the window", 40, 200, 300, true},
        {"its field covered", 120, 200, 300, false},
        {"a heading beside it", 160, 0, 0, true},
        {"half of its field in sight", 200, 150, 80, true},
        {"below the window", 520, 200, 300, true},
        {"a stub of its field in sight", 240, 180, 300, false},
        {"a third of a wide field in sight", 280, 150, 300, true},
    };
    constexpr int kRows = 7;
    for (const Row& r : rows) {
        TMV& row = *dat0.Rows.take();
        row.NameShown = 1;
        row.NameLabel.SetCaption(r.name);
        row.NameLabel.SetBounds(10, r.top, 130, 19);
        row.NameLabel.Show();
        row.RowVisible = r.fieldLeft > 0;
        row.Shown = r.fieldLeft > 0;
        row.Left = r.fieldLeft, row.Width = r.fieldWidth;
    }
    // The page's own labels (6 pixels a character): a heading of its label
    // column with nothing on its line, a note the window covers for the
    // most part, one wholly under the window, one above it, two headings of
    // one line over a column in sight, a remark whose line goes on under
    // the window, and a heading the window cuts near its end.
    TColShape& band = *dat0.ColShapes.take();
    band.SetBounds(0, 0, 176, 600);
    struct Text {
        const char* caption;
        int left, top;
        bool besideShown;
    } texts[] = {
        {"Heading", 10, 300, true},
        {"A note that runs under the window", 150, 340, false},
        {"Under the window", 260, 380, true},
        {"Above", 10, 20, true},
        {"Room", 10, 420, true},
        {"Window", 40, 420, true},
        {"Remarks", 10, 460, false},
        {"under it", 220, 460, true},
        {"Cut at its end", 120, 100, true},
    };
    constexpr int kTexts = 9;
    for (const Text& t : texts) {
        TTextLabel& label = *dat0.Labels.take();
        label.SetCaption(t.caption);
        label.SetBounds(t.left, t.top, 300, 19);
        label.Show();
    }
    const auto text_shown = [&](int i) { return dat0.Labels[i + 1].Visible(); };
    const auto shown = [&](int i) { return dat0.Rows[i + 1].NameLabel.Visible(); };
    TvxForm& dat1 = *FormTable[fkDat1];
    dat1.PageNo = page_id::SiteList;
    dat1.SetBounds(300, 250, 350, 400);
    dat1.Show();
    vx::hide_names_beside_stacked_forms();
    for (int i = 0; i < kRows; ++i) EXPECT_EQ(shown(i), rows[i].besideShown) << rows[i].name;
    for (int i = 0; i < kTexts; ++i) EXPECT_EQ(text_shown(i), texts[i].besideShown) << texts[i].caption;
    // Moved away to the right of the page, the window leaves every field in
    // sight.
    dat1.SetBounds(720, 250, 350, 400);
    dat1.WMMove();
    for (int i = 0; i < kRows; ++i) EXPECT_TRUE(shown(i)) << rows[i].name << " (moved)";
    dat1.SetBounds(300, 250, 350, 400);
    dat1.WMMove();
    EXPECT_FALSE(shown(1));
    dat1.Close();
    for (int i = 0; i < kRows; ++i) EXPECT_TRUE(shown(i)) << rows[i].name << " (closed)";
    for (int i = 0; i < kTexts; ++i) EXPECT_TRUE(text_shown(i)) << texts[i].caption << " (closed)";
    // The first input form beside the element-assignment form is no window
    // over it: the two take turns as first-level pages.
    TvxForm& e2b = *FormTable[fkE2B];
    e2b.PageNo = page_id::HeaterAssignment;
    e2b.SetBounds(100, 163, 600, 570);
    e2b.Show();
    TMV& letter = *e2b.Rows.take();
    letter.NameShown = 1;
    letter.NameLabel.SetCaption("A");
    letter.NameLabel.SetBounds(10, 120, 60, 19);
    dat0.SetBounds(184, 163, 600, 570);
    dat1.Show();
    vx::hide_names_beside_stacked_forms();
    EXPECT_TRUE(letter.NameLabel.Visible());
    EXPECT_FALSE(shown(1));
}

// A window stacked over a page where it would cover the row names moves
// right of them and of a readable start of their fields, so that the names
// stay; a window too wide for that stops right of the names alone.
TEST_F(Forms, AStackedWindowLeavesTheNamesAndTheStartOfTheirFieldsInSight)
{
    MainStandIn main;
    main.SetBounds(100, 50, 1024, 113);
    P_CreateHostForms();
    TvxForm& dat0 = *FormTable[fkDat0];
    dat0.PageNo = page_id::Site;
    dat0.SetBounds(100, 163, 600, 570);
    dat0.Show();
    for (int top : {40, 80, 120}) {
        TMV& row = *dat0.Rows.take();
        row.NameShown = 1;
        row.NameLabel.SetCaption("Altitude");
        row.NameLabel.SetBounds(10, top, 130, 19);
        row.NameLabel.Show();
        row.RowVisible = row.Shown = 1;
        row.Left = 150, row.Width = 300;
    }
    TvxForm& dat1 = *FormTable[fkDat1];
    dat1.PageNo = page_id::SiteList;
    const int screenRight = vx::gForms.Metrics.ScreenWidth;
    const struct {
        const char* what;
        int width;
        int left; // where the window stands
    } cases[] = {
        {"room for the names and three digits of each field", 400, 100 + 150 + 24 + 8},
        {"room for the names alone", screenRight - (100 + 140 + 8), 100 + 140 + 8},
    };
    for (const auto& c : cases) {
        Abla[page_id::SiteList].Left = 50, Abla[page_id::SiteList].Top = 20;
        Abla[page_id::SiteList].Width = c.width, Abla[page_id::SiteList].Height = 300;
        dat1.LayoutDone = false;
        dat1.ShowForm();
        EXPECT_EQ(dat1.Left(), c.left) << c.what;
        vx::hide_names_beside_stacked_forms();
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(dat0.Rows[i].NameLabel.Visible(), c.left > 100 + 140 + 8) << c.what << " row " << i;
        dat1.Close();
    }
}

TEST_F(Forms, MainWindowAndCentredFormsPlaceThemselves)
{
    MainStandIn main;
    main.Ausrichten();
    // 1280 x 1024 screen: main 1024 wide, client 113; with the input area of
    // 30 rows of 19 px below it the pair is centred.
    EXPECT_EQ((TRect{main.Left(), main.Top(), main.Width(), main.Height()}),
              (TRect{128, (1024 - (570 + 113)) / 2, 1024, 113}));
    EXPECT_EQ(main.TargetInnerWidth, 1016);
    TvxForm centred;
    centred.CentreOnScreen = true;
    centred.SetBounds(0, 0, 400, 200);
    centred.TargetWidth = 10;
    centred.Ausrichten();
    EXPECT_EQ((TRect{centred.Left(), centred.Top(), centred.Width(), centred.Height()}), (TRect{440, 412, 400, 200}))
        << "only the position is applied";
}

// A message that is not a question (the printout's wait notice) stands at
// the right of the program, frame included below the main window's menus and
// key rows and below the graphics window's title bar and top, and inside the
// graphics window's lower part; so no text of it stands over a button, nor
// over the title of the window it covers.
TEST_F(Forms, AMessageStandsClearOfTheKeyRowsAndTheGraphicsWindowsTop)
{
    // A window manager's frame: 4 pixels round, a title bar of 22.
    report_window_frame({4, 22, 4, 4});
    MainStandIn main;
    main.SetBounds(100, 50, 1024, 113);
    TvxForm graphics;
    graphics.FormKind = fkGraf;
    graphics.Ausrichten();
    const struct {
        const char* what;
        int height;
    } cases[] = {{"the wait notice", 120}, {"a message of many lines", 300}};
    for (const auto& c : cases) {
        TvxForm message;
        message.FormKind = fkMessage;
        message.SetBounds(0, 0, kMeldWidth, c.height);
        message.Ausrichten();
        const TWindowFrame& frame = window_frame();
        const int top = message.Top() - frame.Top, bottom = message.Top() + message.Height() + frame.Bottom;
        EXPECT_GE(top, main.Top() + main.Height() + frame.Bottom) << c.what << ": over the key rows";
        EXPECT_GE(top, graphics.Top() + graphics.Height() / 3) << c.what << ": over the graphics window's top";
        EXPECT_LT(bottom, graphics.Top() + graphics.Height()) << c.what << ": over the graphics window's foot";
        EXPECT_EQ(message.Left() + message.Width(), main.Left() + main.Width() - 20) << c.what << ": at the right";
        EXPECT_EQ(message.Height(), c.height) << c.what;
    }
    report_window_frame({});
}

// The window system tells the frame it draws only once its first window
// stands: the page shown before, placed as if windows had no frame, would
// keep its title bar over the main window's key rows. Once the frame is
// known, it stands below them.
TEST_F(Forms, APagePlacedBeforeTheFrameWasKnownGoesBelowTheKeyRowsOnceItIs)
{
    report_window_frame({});
    MainStandIn main;
    main.SetBounds(100, 50, 1024, 113);
    main.Show();
    P_CreateHostForms();
    TvxForm& dat0 = *FormTable[fkDat0];
    dat0.PageNo = page_id::Site;
    dat0.TargetWidth = 600;
    dat0.TargetHeight = 570;
    dat0.ShowForm();
    ASSERT_EQ(dat0.Top(), main.Top() + main.Height()) << "placed without a frame";
    report_window_frame({4, 22, 4, 4});
    EXPECT_EQ(dat0.Top() - 22, main.Top() + main.Height() + 4) << "its title bar below the main window's frame";
    EXPECT_EQ(dat0.Height(), 570);
    report_window_frame({});
}

// The window system reports margins with sides below zero for a window
// mapped before the window manager's frame stands round it (a frame of one
// pixel at its corner). The frame known from the windows already framed
// stays: a page placed after such a report keeps its title bar below the
// main window's key rows, and the first frame reported later still counts.
TEST_F(Forms, AWindowNotYetFramedLeavesTheKnownFrame)
{
    const struct {
        const char* what;
        TWindowFrame report;
    } cases[] = {
        {"a 360 x 165 window at its corner", {0, 0, -359, -164}},
        {"every side below zero", {-1, -1, -1, -1}},
        {"the top alone", {4, -3, 4, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        report_window_frame({});
        MainStandIn main;
        main.SetBounds(100, 50, 1024, 113);
        main.Show();
        P_CreateHostForms();
        TvxForm& dat0 = *FormTable[fkDat0];
        dat0.PageNo = page_id::Site;
        dat0.TargetWidth = 600;
        dat0.TargetHeight = 570;
        report_window_frame(c.report);
        EXPECT_EQ(window_frame().Top, 0) << "no frame before any was drawn";
        report_window_frame({4, 22, 4, 4});
        report_window_frame(c.report);
        dat0.ShowForm();
        EXPECT_EQ(window_frame().Top, 22);
        EXPECT_EQ(dat0.Top() - 22, main.Top() + main.Height() + 4) << "its title bar below the main window's frame";
        dat0.Close();
        report_window_frame({});
    }
}

TEST_F(Forms, LayoutDoneBlocksPlacementUntilCleared)
{
    MainStandIn main;
    main.SetBounds(0, 0, 1024, 113);
    P_CreateHostForms();
    TvxForm& dat0 = *FormTable[fkDat0];
    dat0.TargetWidth = 600;
    dat0.TargetHeight = 500;
    dat0.ShowForm(); // activation places and sets LayoutDone
    EXPECT_TRUE(dat0.LayoutDone);
    EXPECT_EQ(dat0.Top(), 113);
    dat0.SetBounds(5, 5, 50, 50); // the user moved it
    dat0.Activate();
    dat0.Ausrichten();
    EXPECT_EQ(dat0.Left(), 5) << "kept through activations";
    dat0.LayoutDone = false;
    dat0.Ausrichten();
    EXPECT_EQ(dat0.Left(), 0);
    EXPECT_EQ(dat0.Height(), 500);
    vx::gForms.HasUserInterface = false;
    dat0.LayoutDone = false;
    dat0.SetBounds(5, 5, 50, 50);
    dat0.Ausrichten();
    EXPECT_EQ(dat0.Left(), 5) << "no placement without a user interface";
}

TEST_F(Forms, AShrinkingFormIsSizedBeforeItMovesAGrowingOneMovesFirstAndAShownOneMapsInPlace)
{
    TvxForm f;
    f.SetBounds(0, 300, 200, 400);
    f.Show();
    sync_views();
    backend.Log.clear();
    f.TargetLeft = 0;
    f.TargetTop = 100;
    f.TargetWidth = 200;
    f.TargetHeight = 100;
    f.Ausrichten();
    EXPECT_EQ(backend.Log, (std::vector<std::string>{"mirror Form bounds=0,300,200,100", "mirror Form bounds=0,100,200,100"}));
    backend.Log.clear();
    f.LayoutDone = false;
    f.TargetTop = 50;
    f.TargetHeight = 300;
    f.Ausrichten();
    EXPECT_EQ(backend.Log, (std::vector<std::string>{"mirror Form bounds=0,50,200,100", "mirror Form bounds=0,50,200,300"}));
    // A window about to be shown maps at its target at once, not at its
    // last place's left edge to be moved there after.
    f.Hide();
    sync_views();
    backend.Log.clear();
    f.Show();
    f.LayoutDone = false;
    f.TargetLeft = 400;
    f.TargetTop = 20;
    f.Ausrichten();
    EXPECT_EQ(backend.Log, (std::vector<std::string>{"mirror Form bounds=400,20,200,300 shown"}));
}

TEST_F(Forms, ActivatingAFormClosesTheFormsStackedOnIt)
{
    P_CreateHostForms();
    for (int k = fkE2B; k <= fkErg1; ++k) FormTable[k]->Show();
    FormTable[fkDat1]->ShowForm();
    for (int k = fkE2B; k <= fkErg1; ++k)
        EXPECT_EQ(FormTable[k]->Visible(), k <= fkDat1) << "kind " << k;
    EXPECT_EQ(CurrentForm, FormTable[fkDat1]);
    EXPECT_EQ(LastActiveForm, FormTable[fkDat1]);
    EXPECT_FALSE(vx::gForms.ClosingWithoutReturn) << "restored after the closing";

    // A parent page rebuilt beneath another closes nothing.
    FormTable[fkDat3]->Show();
    vx::gForms.ParentRebuild = true;
    FormTable[fkDat1]->Activate();
    EXPECT_TRUE(FormTable[fkDat3]->Visible());
    vx::gForms.ParentRebuild = false;
    // The element-assignment form is stacked on nothing: it closes the rest.
    FormTable[fkE2B]->ShowForm();
    for (int k = fkDat0; k <= fkErg1; ++k) EXPECT_FALSE(FormTable[k]->Visible()) << "kind " << k;
}

// One switch shows a page on the lower form, the next a page on a form
// stacked on it, before the window system answers either activation. It
// answers in the order asked, the other way round (a window manager that
// activates a page itself once it maps), or only the second when the lower
// form's window was active for it already. No answer closes the form on the
// lower one; the user activating the lower form afterwards does (a request
// left unanswered must not swallow that).
TEST_F(Forms, TheWindowSystemsLateAnswerToAnActivationClosesNothing)
{
    const struct {
        const char* answers;
        bool lowerFirst;
        bool lowerLate;
    } cases[] = {{"both answered", true, false},
                 {"both answered, the stacked form's first", false, true},
                 {"only the stacked form's answered", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answers);
        P_CreateHostForms();
        TvxForm& lower = *FormTable[fkDat1];
        TvxForm& upper = *FormTable[fkDat3];
        lower.ShowForm();
        upper.ShowForm();
        ASSERT_NE(lower.Handle, nullptr);
        if (c.lowerFirst) {
            vx::widgets::deliver_activate(lower);
            EXPECT_TRUE(upper.Visible()) << "the answer to the first activation";
            EXPECT_EQ(CurrentForm, &upper);
        }
        vx::widgets::deliver_activate(upper);
        EXPECT_TRUE(upper.Visible());
        EXPECT_EQ(CurrentForm, &upper);
        if (c.lowerLate) {
            vx::widgets::deliver_activate(lower);
            EXPECT_TRUE(upper.Visible()) << "the late answer to the first activation";
            EXPECT_EQ(CurrentForm, &upper);
            vx::widgets::deliver_activate(upper); // the answer to the stacked form asked for again
        }
        // The user activates the lower form once the program no longer
        // waits for an answer.
        backend.Clock += vx::widgets::kActivationAnswerWaitMs;
        vx::widgets::deliver_activate(lower);
        EXPECT_FALSE(upper.Visible()) << "the user's activation of the lower form";
        EXPECT_EQ(CurrentForm, &lower);
        // Every form and the application afresh for the next case.
        TearDown();
        SetUp();
    }
}

TEST_F(Forms, ActivationMovesAndClicksCloseTheCurrentPagesDropDown)
{
    P_CreateHostForms();
    MainStandIn main;
    TvxForm& dat0 = *FormTable[fkDat0];
    TvxForm& dat1 = *FormTable[fkDat1];
    dat0.PageNo = 61;
    TMV* row = dat0.Rows.take();
    ASSERT_NE(row, nullptr);
    row->P_SetKind('A');
    Abla[page_id::Heater].ActiveElement = row;
    using TEvent = std::function<void()>;
    struct Case {
        const char* name;
        bool dropped;          // the row's list is open before the event
        TEvent event;
        bool droppedAfter, justClosedAfter;
        int editableAfter;     // right after the event
        bool arranged = false; // the other windows were placed again
    };
    const Case cases[] = {
        {"a page form is activated with the list open", true, [&] { dat1.Activate(); }, false, true, 0},
        {"a page form is activated with the list closed", false, [&] { dat1.Activate(); }, false, false, 1},
        {"the main window is activated", true, [&] { main.Activate(); }, true, true, 1},
        {"a page form is moved", true, [&] { deliver_move(dat1, dat1.Left() + 5, dat1.Top()); }, false, true, 1},
        {"a page form stays where it stands", true, [&] { deliver_move(dat1, dat1.Left(), dat1.Top()); }, true, true, 1},
        {"the main window is moved", true, [&] { deliver_move(main, main.Left() + 5, main.Top()); }, true, true, 1,
         true},
        {"a mouse-down on the page form", true, [&] { deliver_mouse_down(dat0, TMouseButton::Left, 0, 1, 1); }, true,
         false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentForm = &dat0;
        row->Dropped = c.dropped;
        row->DropJustClosed = true;
        row->Editable = 1;
        ArrangeAllowed = true;
        c.event();
        EXPECT_EQ(row->Dropped, c.droppedAfter);
        EXPECT_EQ(row->DropJustClosed, c.justClosedAfter);
        EXPECT_EQ(row->Editable, c.editableAfter);
        // Arranging the windows ends the main window's toggle.
        EXPECT_EQ(ArrangeAllowed, !c.arranged);
        // The element is editable again once the queue is worked off.
        for (int i = 0; i < 3; ++i) handle_message(5);
        EXPECT_EQ(row->Editable, 1);
        EXPECT_EQ(dat0.DropDownElement, nullptr);
    }
    Abla[page_id::Heater].ActiveElement = nullptr;
}

TEST_F(Forms, ActivationWhileCreatingOnlyPlaces)
{
    P_CreateHostForms();
    FormTable[fkDat2]->Show();
    vx::gForms.FormsCreating = true;
    FormTable[fkDat1]->Activate();
    vx::gForms.FormsCreating = false;
    EXPECT_TRUE(FormTable[fkDat2]->Visible());
    EXPECT_EQ(CurrentForm, nullptr);
    EXPECT_FALSE(FormTable[fkDat1]->LayoutDone);
}

TEST_F(Forms, BackgroundPatternTilesOnHostFormsOnly)
{
    load_library({{"VBX_HG20", 8, 10}, {"VBX_HG01", 8, 1}});
    P_CreateHostForms();
    TvxForm& dat0 = *FormTable[fkDat0];
    TColShape& band = *dat0.ColShapes.take();
    band.SetBounds(0, 0, 6, 28);
    band.Show();
    UserCfg.Farbsatz.Code = 1205;
    std::vector<std::string> calls = TRecordingBackend::paint(dat0);
    // Copies of the picture's top-left 5 px (band width - 1), 9 px apart.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("Draw ", 0) == 0; }), 4);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Draw 0 27 5x10"), calls.end());
    EXPECT_FALSE(band.Visible());

    UserCfg.Farbsatz.Code = 5;
    calls = TRecordingBackend::paint(dat0);
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("Draw ", 0) == 0; }), 0);
    EXPECT_TRUE(band.Visible());

    UserCfg.Farbsatz.Code = 15; // a pattern of height 1 still ends
    calls = TRecordingBackend::paint(dat0);
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("Draw ", 0) == 0; }), 28);

    UserCfg.Farbsatz.Code = 1305; // no such picture: nothing painted
    calls = TRecordingBackend::paint(dat0);
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("Draw ", 0) == 0; }), 0);

    UserCfg.Farbsatz.Code = 1205;
    TvxForm other; // not a host form
    other.FormKind = fkGraf;
    other.P_CreateKomps(1, 0, 0, 0, 0, 0, 0, 0);
    other.ColShapes[1].SetBounds(0, 0, 6, 28);
    calls = TRecordingBackend::paint(other);
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("Draw ", 0) == 0; }), 0);
}

TEST_F(Forms, ResizeStretchesBandsAndFrames)
{
    TvxForm f;
    f.FormKind = fkDat2;
    f.P_CreateKomps(1, 1, 2, 0, 0, 0, 0, 0);
    f.ColShapes.take()->SetBounds(0, 10, 84, 20);
    f.RowShapes.take()->SetBounds(30, 40, 10, 19);
    TRahmen& stretching = *f.Frames.take();
    stretching.Stretch = true;
    stretching.SetBounds(12, 0, 10, 10);
    TRahmen& fixed = *f.Frames.take();
    fixed.SetBounds(12, 0, 10, 10);
    f.TargetWidth = 500;
    f.TargetHeight = 300;
    f.Ausrichten();
    EXPECT_EQ((TRect{f.ColShapes[1].Top(), f.ColShapes[1].Height(), 0, 0}), (TRect{0, 1501, 0, 0}));
    EXPECT_EQ((TRect{f.RowShapes[1].Left(), f.RowShapes[1].Width(), 0, 0}), (TRect{0, 501, 0, 0}));
    EXPECT_EQ(stretching.Width(), 488);
    EXPECT_EQ(fixed.Width(), 10);
}

TEST_F(Forms, OneRaisedHoverButtonAndAStuckOneClearsWhenIdle)
{
    TvxForm form;
    form.SetBounds(0, 0, 300, 100);
    form.Show();
    auto a = std::make_unique<TvxSpeedButton>(&form);
    auto b = std::make_unique<TvxSpeedButton>(&form);
    a->SetBounds(0, 0, 25, 25);
    b->SetBounds(30, 0, 25, 25);
    deliver_mouse_enter(*a);
    deliver_mouse_enter(*b); // the leave of a never came
    EXPECT_FALSE(a->MouseInControl());
    EXPECT_TRUE(b->MouseInControl());
    EXPECT_EQ(HoverButton, b.get());

    P_InstallHoverHook();
    backend.Cursor = {40, 10}; // still over b
    handle_message(0);
    EXPECT_EQ(HoverButton, b.get());
    backend.Cursor = {200, 80}; // the form background, no leave message
    handle_message(0);
    EXPECT_EQ(HoverButton, nullptr);
    EXPECT_FALSE(b->MouseInControl());

    deliver_mouse_enter(*a);
    a.reset();
    EXPECT_EQ(HoverButton, nullptr) << "no dangling hover button";
}

TEST_F(Forms, SplashShowsItsProgressInPercent)
{
    P_ShowSplash("Vorbex", 120, 150);
    TStartForm& s = *vx::gForms.StartForm;
    EXPECT_EQ((TRect{s.Width(), s.Height(), s.Bar.Top(), s.Percent.Top()}), (TRect{400, 260, 252, 231}));
    EXPECT_FALSE(s.Bar.Visible());
    P_SplashStep(1);
    EXPECT_EQ(s.Percent.Caption(), "4%");
    P_CreateHostForms(); // one step for each of the eight page forms and the variant form
    EXPECT_EQ(s.Bar.Position(), 10);
    EXPECT_EQ(s.Percent.Caption(), "43%");
    P_SplashStep(14);
    EXPECT_EQ(s.Percent.Caption(), "100%");
    P_SplashStep(5);
    EXPECT_EQ(s.Bar.Position(), 23);
    EXPECT_EQ(s.Percent.Caption(), "100%");
}

// The edition's start picture fills the window when its file is there; the
// lines stand where the edition's picture leaves room for them.
TEST_F(Forms, SplashShowsTheEditionsStartPictureWhenItsFileExists)
{
    const std::string root = vx::testing::make_temp_root();
    TBitmap picture;
    picture.Width = 4;
    picture.Height = 3;
    picture.Pixels.assign(12, 0xff2040u);
    const std::string file = root + "/vbx_STR.bmp";
    vx::testing::write_whole(file, encode_bmp24(picture));
    struct Case {
        std::string file;
        int width;
    };
    for (const Case& c : {Case{file, 4}, Case{root + "/vbx_STRJVR.bmp", 0}, Case{root + "/damaged.bmp", 0}, Case{"", 0}}) {
        if (c.file.ends_with("damaged.bmp")) vx::testing::write_whole(c.file, "BM no picture");
        P_ShowSplash("Vorbex", 142, 194, c.file);
        const TStartForm& s = *vx::gForms.StartForm;
        EXPECT_EQ(s.Picture.Picture().Width, c.width) << c.file;
        if (c.width > 0) EXPECT_EQ(s.Picture.Picture().pixel(3, 2) & 0xffffffu, 0xff2040u);
        EXPECT_EQ((TRect{s.Line1.Top(), s.Line2.Top(), s.Line3.Top(), s.Picture.Height()}), (TRect{142, 194, 218, 260}));
    }
    std::filesystem::remove_all(root);
}

TEST_F(Forms, TextsAreFittedWithTheFormsTextMetrics)
{
    TvxForm form; // the recording backend measures 6 px a character
    EXPECT_EQ(f_FitTextWidth(form, "Schornstein", 66), "Schornstein") << "fits: unchanged, no dots";
    EXPECT_EQ(f_FitTextWidth(form, "Schornstein", 65), "Schornstei...");
    EXPECT_EQ(f_FitTextWidth(form, "Schornstein", 30), "Schor...");
    EXPECT_EQ(f_FitTextWidth(form, "Rohr", 0), "...");
}

TEST_F(Forms, CurrentPageNumberIsThatOfTheCurrentForm)
{
    P_CreateHostForms();
    EXPECT_EQ(f_FormPageNo(nullptr), 0);
    FormTable[fkDat1]->PageNo = 15;
    FormTable[fkDat1]->ShowForm();
    EXPECT_EQ(f_CurrentPageNo(), 15);
}

} // namespace
