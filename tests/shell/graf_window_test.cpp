// The graphics window: its picture pool, the timer driven tick by tick, and
// the rules by which dragging one component picture onto another
// re-assigns the installation's elements.
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/files/project_state.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "platform/widgets/application.h"
#include "platform/widgets/graphics.h"
#include "shell/graphics/graf_drop.h"
#include "shell/graphics/graf_form.h"
#include "shell/graphics/graf_timer.h"
#include "shell/window/main_buttons.h"
#include "shell/window/main_window.h"
#include "shell/start/startup.h"
#include "support/project_builder.h"
#include "texts/messages/meld_types.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using vx::widgets::TBitmap;
using vx::widgets::TMouseButton;


// A page form with two buttons and one input row.
class SmallForm : public TvxForm {
public:
    // The 2 and the 1 stand for the buttons and the input row. The timer tests index Buttons[1],
    // Buttons[2] and Rows[1], so a smaller count would take away a part they use.
    SmallForm() { P_CreateKomps(0, 0, 0, 0, 0, 2, 1, 0); }
};

// A bitmap library of two one-colour glyphs.
std::string glyph_library()
{
    std::string bytes;
    // Each entry is a name field of 16 characters followed at once by the bitmap as a 24-bit BMP.
    // The two fills differ so that one pixel is enough to tell which glyph a button got.
    for (auto [name, fill] : {std::pair<std::string, std::uint32_t>{"SB_OPEN", 0xFF0000}, {"SB_LEER", 0xFFFFFF}}) {
        TBitmap b;
        b.Width = b.Height = 2;
        b.Pixels.assign(4, fill);
        // Pads the name with blanks to the fixed width; a name longer than 16 characters would be
        // cut here.
        name.resize(16, ' ');
        bytes += name + vx::widgets::encode_bmp24(b);
    }
    std::filesystem::create_directories(VX_TEST_TMP);
    const std::string path = std::string(VX_TEST_TMP) + "/graf_glyphs.bms";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a reader gets the path.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

class GrafTimerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The project is reset first, so the timer is created on a known state and no countdown of
        // an earlier test runs on.
        vx::test::reset_engine_project();
        P_CreateGrafTimer();
    }
    void TearDown() override { vx::reset_all_state(); }
    // Calls the timer's handler directly. No real time passes, so the tests can state exact tick
    // counts.
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i) GrafTimerEreignis();
    }
};

TEST_F(GrafTimerTest, BlinkingButtonsShowTheirGlyphForThreeTicksAndNothingForThree)
{
    BitmapList = std::make_unique<TvxBitmapList>(glyph_library(), 10);
    SmallForm form;
    CurrentForm = &form;
    form.Buttons[1].Blink = 1;
    // The library holds this name as "SB_OPEN"; the test passes only if the glyph is found despite
    // the different case.
    form.Buttons[1].GlyphName = "SB_Open";
    form.Buttons[2].GlyphName = "SB_Open"; // not blinking
    std::string seen;
    for (int i = 0; i < 12; ++i) {
        GrafTimerEreignis();
        const TBitmap& g = form.Buttons[1].Glyph();
        // 'G' is the coloured SB_OPEN glyph, 'L' another glyph such as the white one, '-' no glyph
        // at all. The dark half of the blink is expected as 'L': the button gets a blank glyph
        // then, it does not lose its glyph.
        seen += g.empty() ? '-' : g.pixel(0, 0) == 0xFF0000 ? 'G' : 'L';
    }
    EXPECT_EQ(seen, "GGGLLLGGGLLL");
    // Having a glyph name is not enough: the timer gives a glyph to the blinking button and leaves
    // this one empty.
    EXPECT_TRUE(form.Buttons[2].Glyph().empty());
    // The form is a local and dies at the end of the body, before TearDown runs, so the global
    // pointer must be cleared here.
    CurrentForm = nullptr;
}

TEST_F(GrafTimerTest, CountdownsEndAfterTheirTicks)
{
    // Each flag is set, the timer ticks; the flag holds for `holds` ticks
    // and is cleared at the next.
    struct Case {
        const char* name;
        // Plain function pointers: the lambdas in the table can capture nothing and work on the
        // global state alone.
        void (*arm)();
        bool (*pending)();
        int holds;
    };
    // With `holds` 20 the flag is still set after tick 20 and gone after tick 21. The last case is
    // turned round: its countdown ends by raising a message, so it counts as pending while there
    // is no message yet, through ticks 1 and 2, and the message comes at tick 3.
    const Case cases[] = {
        {"drop notice", [] { P_StartGrafNoticeCountdown(); }, [] { return vx::gGrafTimer.NoticeShown; }, 20},
        {"align", [] { P_StartGrafAlignWait(); ArrangeAllowed = true; },
         [] { return vx::gGrafTimer.AlignPending && ArrangeAllowed; }, 10},
        {"long list", [] { GrafWaitMessagePending = true; }, [] { return !vx::gTexts.MeldRec.pending; }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A message left from an earlier case would make the long-list case look finished before
        // its first tick.
        vx::gTexts.MeldRec = TMeldRec{};
        c.arm();
        ticks(c.holds);
        EXPECT_TRUE(c.pending());
        ticks(1);
        EXPECT_FALSE(c.pending());
    }
    // The align case tests two flags joined by "and", so either one could have ended it. This
    // shows that ArrangeAllowed itself was withdrawn.
    EXPECT_FALSE(ArrangeAllowed);
    EXPECT_FALSE(GrafWaitMessagePending);
    // The record is emptied at the start of each case, so this message can only come from the last
    // one, the long list.
    EXPECT_EQ(vx::gTexts.MeldRec.kind, mkWait);
    EXPECT_EQ(vx::gTexts.MeldRec.text, "T482");
}

TEST_F(GrafTimerTest, TheActiveElementsWindowButtonIsMarkedForAWhile)
{
    SmallForm form;
    form.PageNo = 61;
    CurrentForm = &form;
    TMV& row = form.Rows[1];
    // Points into the local form, as CurrentForm does; both are set back to null before the form
    // goes out of scope.
    Abla[page_id::Heater].ActiveElement = &row;
    // With delay 3 and duration 4, ticks 1 to 3 show no mark, ticks 4 to 7 show it, and from tick
    // 8 on it is gone: "---MMMM---".
    UserCfg.OpenSubFAutoDelay.Code = 3;
    UserCfg.OpenSubFAutoDauer.Code = 4;
    // Marked after more than 3 ticks, unmarked after more than 3 + 4.
    struct Case {
        int openSubFAuto;
        const char* marks; // the mark after each tick
    };
    // Only setting 2 marks the button; with 1 or 0 the armed mark never shows in the ten ticks.
    for (const Case& c : {Case{2, "---MMMM---"}, Case{1, "----------"}, Case{0, "----------"}}) {
        SCOPED_TRACE(c.openSubFAuto);
        UserCfg.OpenSubFAuto.Code = c.openSubFAuto;
        // The cases share one row, so each starts from an unmarked one.
        row.P_SetWinMark(false);
        P_ArmGrafSubFormMark();
        std::string seen;
        for (int i = 0; i < 10; ++i) {
            GrafTimerEreignis();
            seen += row.WinMark ? 'M' : '-';
        }
        EXPECT_EQ(seen, c.marks);
        // Disarmed by hand so that a case whose mark never came leaves nothing armed for the next.
        vx::gGrafTimer.SubFormMarkArmed = false;
    }
    Abla[page_id::Heater].ActiveElement = nullptr;
    CurrentForm = nullptr;
}

// --- The window ------------------------------------------------------------

TEST(GrafWindow, PoolPanelsAndParts)
{
    vx::test::reset_engine_project();
    TGrafForm& g = P_CreateGrafForm();
    EXPECT_EQ(FormTable[fkGraf], &g);
    EXPECT_EQ(g.FormKind, fkGraf);
    EXPECT_EQ(g.GroundStrip->Height(), 16);
    struct Case {
        int kind, count, width, height; // 0 0: left to the drawing
    };
    const Case cases[] = {{1, 1, 1237, 3501}, {14, 30, 1237, 162}, {2, 30, 1337, 239}, {7, 33, 62, 422},
                          {9, 32, 502, 22},   {10, 30, 22, 477},   {13, 30, 42, 52},  {8, 30, 0, 0},
                          {3, 1, 0, 0},       {6, 1, 0, 0}};
    // The table covers ten kinds with 218 pictures. The total of 370 therefore also fixes the
    // seven kinds it leaves out, at 152 pictures together.
    int total = 0;
    for (int k = 1; k <= 17; ++k) total += g.Pools[k].Size();
    EXPECT_EQ(total, 5 + 30 * 10 + 33 + 32);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Stops the test on a wrong count, since taking the last item of an empty pool would be
        // undefined.
        ASSERT_EQ(g.Pools[c.kind].Size(), c.count);
        const TGrafImage& p = *g.Pools[c.kind].Items.back();
        EXPECT_EQ(p.Kind, c.kind);
        EXPECT_EQ(p.Parent(), g.DrawPanel.get());
        EXPECT_FALSE(p.Visible());
        EXPECT_EQ(p.Width(), c.width);
        EXPECT_EQ(p.Height(), c.height);
    }
    // The pool hands out what it made, then nothing.
    TGrafImagePool& heaters = g.Pools[13];
    // Takes exactly as many pictures as the pool holds, so the next take has to return null and
    // not make a new one.
    for (int i = 0; i < 30; ++i) ASSERT_NE(heaters.take(), nullptr);
    EXPECT_EQ(heaters.take(), nullptr);
    heaters.clear();
    EXPECT_EQ(heaters.Used, 0);
    EXPECT_FALSE(g.NoticePanel->Visible());
    EXPECT_FALSE(g.TextPane->Visible());
    EXPECT_TRUE(g.TextPane->ReadOnly);
    // These tests have no fixture and so no TearDown; the global form and project state must be
    // cleared at the end of the body.
    vx::reset_all_state();
}

TEST(GrafWindow, TheDisplayButtonsAreDownAtValueTwo)
{
    vx::test::reset_engine_project();
    UserCfg.GrafikSpiegeln.Code = 2;
    UserCfg.GrafikHints.Code = 1;
    CommonData0.DispGrafikMarker.Code = 2;
    CommonData0.DispGrafikNummern.Code = 0;
    CommonData0.DispGrafikTree.Code = 2;
    // The settings are written before the buttons exist, so the sync call has to carry them over.
    P_CreateMainForm();
    P_SyncGrafButtons();
    std::string down;
    for (int a = 13; a <= 17; ++a) {
        THauptButton* b = f_HauptButtonByAction(static_cast<std::uint8_t>(a));
        ASSERT_NE(b, nullptr);
        down += b->Down ? 'D' : '-';
    }
    // The five codes set above are 2, 1, 2, 0 and 2: a button is down for 2 only, and 1 counts as
    // up just as 0 does.
    EXPECT_EQ(down, "D-D-D");
    vx::reset_all_state();
}

// --- Re-assigning elements by drag-and-drop --------------------------------

// Two heat generators (each in a room of its own), two connecting pieces,
// two chimney sections, each element in a data set of its own.
void two_of_each()
{
    vx::test::ProjectBuilder b;
    b.strand(2).chimney(2);
    const std::string one = vx::test::letters({1}), two = vx::test::letters({2});
    // Each call makes one set for letter 1 and one for letter 2. As no set starts out shared, a
    // set holding both letters later proves that a drop joined them.
    b.sets(49, {one, two}).sets(60, {one, two}).sets(86, {one, two}).sets(102, {one, two}).finish();
}

std::string werz_set(int w)
{
    // Gives the letters of the whole set that heat generator w belongs to: "1" alone at the start,
    // both letters once a drop has joined them.
    std::string s;
    P_WerzSetLetters(f_WerzSetOfLetter(w), s);
    return s;
}

// What a picture shows: kind, letter index, element.
struct Pic {
    std::uint8_t kind;
    // Letter 0 goes with the room pictures (kind 14), which are identified by `element`, the
    // number of the room's set.
    int letter;
    int element = 0;
};
std::unique_ptr<TGrafImage> make_picture(const Pic& p)
{
    auto g = std::make_unique<TGrafImage>(nullptr, p.kind);
    g->LetterIndex = p.letter;
    g->Element = p.element;
    return g;
}
bool drop_picture_info(const Pic& a, const Pic& b, std::string& first, std::string& second)
{
    // The pictures are temporaries that live until the call returns, so source and target are two
    // different objects even for equal Pics.
    return f_DropInfo(*make_picture(a), *make_picture(b), first, second);
}
void drop_picture(const Pic& a, const Pic& b, std::string& first, std::string& second)
{
    P_DropElement(*make_picture(a), *make_picture(b), first, second);
}

class DropRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        two_of_each();
        ASSERT_EQ(f_WerzCount(), 2);
        ASSERT_EQ(f_WARaumCount(), 2);
        ASSERT_EQ(EDaten.E2B.SManEN, 2);
        // A known start for the change flags: a drop that changes the assignment must turn
        // ProjectModified on and ProjectAutoSaved off, and any other must leave both alone.
        ProjectPageActive = true;
        ProjectModified = false;
        ProjectAutoSaved = true;
    }
    void TearDown() override { vx::reset_all_state(); }
    // The graphic window showing a picture of heat generator 2 taken from
    // one pool and, beside it, a picture of heat generator 1 from another.
    static std::tuple<TGrafForm&, TGrafImage*, TGrafImage*> show_two_pictures(int fromPool, int ontoPool)
    {
        UiVisible = true;
        TGrafForm& g = P_CreateGrafForm();
        g.SetBounds(0, 0, 600, 400);
        g.LayoutDone = true; // no main window to stand beside
        g.DrawPanel->SetBounds(0, 0, 600, 400);
        // The two pool numbers may be equal; two takes from one pool still give two different
        // pictures.
        TGrafImage* from = g.Pools[fromPool].take();
        TGrafImage* onto = g.Pools[ontoPool].take();
        from->LetterIndex = 2;
        onto->LetterIndex = 1;
        // The drags below end at 205, 20. Counted from this picture's corner at 10, 10 that is
        // 215, 30 on the panel, inside `onto`, which spans 200 to 240 across and 10 to 60 down.
        from->SetBounds(10, 10, 40, 50);
        onto->SetBounds(200, 10, 40, 50);
        from->Show();
        onto->Show();
        g.ShowForm();
        return {g, from, onto};
    }
};

TEST_F(DropRules, WhatADropWouldDoAndWhatItDoes)
{
    const std::string one = vx::test::letters({1}), two = vx::test::letters({2});
    // The set numbers are read once and used in the table, although each case rebuilds the
    // project. This works because the same build gives the rooms the same sets.
    const int roomOf1 = f_WARaumSetOfLetter(1), roomOf2 = f_WARaumSetOfLetter(2);
    ASSERT_NE(roomOf1, roomOf2);
    struct Case {
        const char* name;
        Pic source, target;
        bool accepted;
        std::string first;     // the notice's first line while dragging
        std::string noticeTop; // after the drop; empty: no notice
        std::string (*after)(); // the changed assignment after the drop
        std::string want;
    };
    auto werz1 = [] { return werz_set(1); };
    auto sman1 = [] {
        std::string s;
        P_SManSetLetters(f_SManSetOfLetter(1), s);
        return s;
    };
    auto vman1 = [] {
        std::string s;
        P_VManSetLetters(f_VManSetOfLetter(1), s);
        return s;
    };
    auto room2 = [] { return EDaten.E2B.WARaumES[f_WARaumSetOfLetter(2)].Text; };
    // Three things vary separately. A refused target can still fill the first line, as for a
    // heater over its own room or a connector. A room change is accepted but leaves no notice. A
    // letter in no set is accepted while dragging, yet the drop changes nothing.
    const Case cases[] = {
        {"heater onto heater", Pic{13, 2}, Pic{13, 1}, true, vx::text2(1340), vx::text2(1886), werz1, one + two},
        {"section onto section", Pic{7, 2}, Pic{7, 1}, true, vx::text2(356), vx::text2(1886), sman1, one + two},
        {"connector kinds 10 onto 9", Pic{10, 2}, Pic{9, 1}, true, vx::text2(356), vx::text2(1886), vman1, one + two},
        {"section onto connector", Pic{7, 2}, Pic{9, 1}, false, "", "", sman1, one},
        {"heater onto its own room", Pic{13, 1}, Pic{14, 0, roomOf1}, false, vx::text2(2644) + " " + one, "",
         room2, two},
        {"heater onto the other room", Pic{13, 1}, Pic{14, 0, roomOf2}, true, vx::text2(2644) + " " + one, "",
         [] { return std::to_string(f_WARaumSetOfLetter(1) == f_WARaumSetOfLetter(2)); }, "1"},
        {"heater onto a connector", Pic{13, 1}, Pic{9, 1}, false, vx::text2(2644) + " " + one, "", werz1, one},
        {"two nodes", Pic{8, 1}, Pic{8, 2}, false, "", "", werz1, one},
        {"letter in no set", Pic{13, 5}, Pic{13, 1}, true, vx::text2(1340), "", werz1, one},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Accepted drops join sets, so each case needs a fresh installation with all elements
        // apart.
        two_of_each();
        ProjectModified = false;
        ProjectAutoSaved = true;
        std::string first, second;
        EXPECT_EQ(drop_picture_info(c.source, c.target, first, second), c.accepted);
        EXPECT_EQ(first, c.first);
        // A marker text: where no notice is due, the drop must empty the string itself, not just
        // leave it alone.
        first = "unchanged";
        drop_picture(c.source, c.target, first, second);
        EXPECT_EQ(first, c.noticeTop);
        if (!c.noticeTop.empty()) {
            EXPECT_EQ(second, vx::text2(580));
        }
        EXPECT_EQ(c.after(), c.want);
        // Letter 5 belongs to no set, so that drop has nothing to move and must not mark the
        // project as changed.
        const bool changed = c.accepted && c.source.letter != 5;
        EXPECT_EQ(ProjectModified, changed);
        EXPECT_EQ(ProjectAutoSaved, !changed);
    }
}

TEST_F(DropRules, TheNoticeNamesBothLetters)
{
    std::string first, second;
    ASSERT_TRUE(drop_picture_info(Pic{13, 2}, Pic{13, 1}, first, second));
    // The dragged letter comes first and the target's second: picture 2 over picture 1 reads
    // letter 2, then letter 1.
    EXPECT_EQ(second, f_JoinTexts({vx::text2(2644), ": ", f_TextFixed2560(), " ", vx::test::letters({2}), " ",
                                   f_TextFixedLower1670(), " ", vx::test::letters({1})}));
}

TEST_F(DropRules, NothingActsBetweenAPictureAndItselfOrWithOneHeatGenerator)
{
    std::string first, second;
    // One object is passed as both source and target here; the helper functions would build two.
    auto a = make_picture(Pic{13, 1});
    EXPECT_FALSE(f_DropInfo(*a, *a, first, second));
    vx::test::ProjectBuilder b;
    // One heat generator with two chimney sections. Dropping section 2 onto section 1 is accepted
    // with two heat generators, so the refusal below comes from there being only one.
    b.strand(1).chimney(2).sets(102, {vx::test::letters({1}), vx::test::letters({2})}).finish();
    ASSERT_TRUE(f_IsSingleWerz());
    EXPECT_FALSE(drop_picture_info(Pic{7, 2}, Pic{7, 1}, first, second));
    drop_picture(Pic{7, 2}, Pic{7, 1}, first, second);
    EXPECT_NE(f_SManSetOfLetter(1), f_SManSetOfLetter(2));
}

TEST_F(DropRules, CtrlClickGivesTheElementADataSetOfItsOwn)
{
    const std::string one = vx::test::letters({1}), two = vx::test::letters({2});
    std::string first, second;
    // Joins the two heat generators first, so that there is a shared set to detach from.
    drop_picture(Pic{13, 2}, Pic{13, 1}, first, second);
    ASSERT_EQ(werz_set(2), one + two);
    P_DetachElement(*make_picture(Pic{8, 2})); // a node: nothing
    EXPECT_EQ(werz_set(2), one + two);
    // Only the clicked heat generator leaves the shared set: 2 gets one of its own and 1 stays
    // behind alone.
    P_DetachElement(*make_picture(Pic{13, 2}));
    EXPECT_EQ(werz_set(2), two);
    EXPECT_EQ(werz_set(1), one);
}

// The drag through the window layer: button down on one heat generator's
// picture, moved onto the other's, released.
TEST_F(DropRules, DraggingAPictureOntoAnother)
{
    auto [g, from, onto] = show_two_pictures(13, 13);
    using namespace vx::widgets;
    deliver_mouse_down(*from, TMouseButton::Left, 0, 5, 5);
    // Only 2 across and 1 down from the point where the button went down, so this still counts as
    // a click.
    deliver_mouse_move(*from, 0, 7, 6); // below the threshold
    EXPECT_FALSE(drag_info().Active);
    deliver_mouse_move(*from, 0, 205, 20);
    EXPECT_EQ(drag_info().Target, onto);
    EXPECT_TRUE(drag_info().Accepted);
    EXPECT_TRUE(g.NoticePanel->Visible());
    EXPECT_EQ(g.NoticeTop->Caption(), vx::text2(1340));
    // The notice stands at the right edge of the window: 200 for its width and 10 for the gap.
    EXPECT_EQ(g.NoticePanel->Left(), g.ClientWidth() - 200 - 10);
    deliver_mouse_up(*from, TMouseButton::Left, 0, 205, 20);
    // Releasing the button ends the drag; the notice still standing afterwards belongs to the
    // finished drop and has its own countdown.
    EXPECT_EQ(drag_info().Source, nullptr);
    EXPECT_EQ(werz_set(1), vx::test::letters({1, 2}));
    EXPECT_TRUE(g.NoticePanel->Visible());
    EXPECT_EQ(g.NoticeTop->Caption(), vx::text2(1886));
    EXPECT_EQ(clipboard(), "");
    // The notice goes after 2 s; a new drag stops that count.
    for (int i = 0; i < 10; ++i) GrafTimerEreignis();
    deliver_mouse_down(*onto, TMouseButton::Left, 0, 5, 5);
    // Without the stop by the new press, the count would run out within these 30 ticks and hide
    // the notice.
    for (int i = 0; i < 30; ++i) GrafTimerEreignis();
    EXPECT_TRUE(g.NoticePanel->Visible());
    deliver_mouse_up(*onto, TMouseButton::Left, 0, 5, 5);
    // Started anew, the count holds for 20 ticks and hides the panel at the 21st.
    P_StartGrafNoticeCountdown();
    for (int i = 0; i < 21; ++i) GrafTimerEreignis();
    EXPECT_FALSE(g.NoticePanel->Visible());
}

TEST_F(DropRules, ARefusedDropShowsNothing)
{
    // A chimney section over a connecting piece, a pair the table above lists as refused.
    auto [g, from, onto] = show_two_pictures(7, 9);
    using namespace vx::widgets;
    deliver_mouse_down(*from, TMouseButton::Left, 0, 5, 5);
    deliver_mouse_move(*from, 0, 205, 20);
    EXPECT_FALSE(drag_info().Accepted);
    deliver_mouse_up(*from, TMouseButton::Left, 0, 205, 20);
    EXPECT_FALSE(g.NoticePanel->Visible());
    // Checked besides the panel, since a refused drop must not start the notice countdown either.
    EXPECT_FALSE(vx::gGrafTimer.NoticeShown);
    EXPECT_NE(f_SManSetOfLetter(1), f_SManSetOfLetter(2));
}

} // namespace
