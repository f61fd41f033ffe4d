/*
 * Drives one input element of a form through its kinds by handing it simulated mouse, key, wheel
 * and paint events over a recording backend, then compares the parts built, the selection, the
 * text and a log of hook calls. A recording subclass replaces the virtual hooks and refills the
 * list from its own rows. The fixture owns the backend and the host form and resets the
 * process-wide form, element and application state around each test. An element gets its kind
 * first, then its rows, and is shown before its parts are used, because the parts do not exist
 * until it is shown.
 */
#include "core/numbers/undefined.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_element.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace vx::widgets;

namespace {

// One list entry as the recording element hands it over. Value is more than an identity: in a list
// of kind A, -2 is drawn as a separator rule and -3 as a heading, and neither can be chosen.
struct TRow {
    double Value;
    std::string Text;
    int Height = 16;
};

// An element that writes down every virtual operation it is asked, and
// refills its entries from Rows as the input row would.
class TRecElement : public TvxMultiEdit {
public:
    using TvxMultiEdit::TvxMultiEdit;
    // Hook calls in the order they came. Several tests compare the whole vector, so they clear it
    // first, or rely on building the parts adding nothing to it.
    std::vector<std::string> Calls;
    std::vector<TRow> Rows;
    // The answer f_Editable gives. It is read at the moment of the call, so a test can change it
    // between two clicks on the same element.
    bool Editable = true;
    bool EnterActivates = true;

    // Replaces the base method, so entering activates the element through this override alone.
    // Tests that expect Active after a click depend on EnterActivates staying true.
    void P_Enter() override
    {
        Calls.push_back("Enter");
        if (EnterActivates) P_SetActive(true);
    }
    void P_Execute() override { Calls.push_back("Execute"); }
    void P_Choose(TvxMultiEditItem& item) override { Calls.push_back("Choose " + item.Column[0]); }
    // The one override that still runs the base method, and it does so before logging. The others
    // replace the base behaviour, so P_Choose, for example, leaves the element's Text as it was.
    void P_Highlight(TvxMultiEditItem& item) override
    {
        TvxMultiEdit::P_Highlight(item);
        Calls.push_back("Highlight " + item.Column[0]);
    }
    void P_ContentChanged() override { Calls.push_back("ContentChanged"); }
    void P_CharHook(char& ch) override { Calls.push_back(std::string("CharHook ") + ch); }
    // Key is logged and left as it is. Where a test finds it 0 afterwards, the element itself has
    // swallowed the key and not this hook.
    void P_KeyHook(int& key, std::uint8_t) override { Calls.push_back("KeyHook " + std::to_string(key)); }
    void P_KeyHook2(int& key, std::uint8_t) override { Calls.push_back("KeyHook2 " + std::to_string(key)); }
    // Appends to Items without clearing it, which works because closing the drop-down leaves Items
    // empty. The row's Text arrives as Column[0], the column the Choose and Highlight entries in
    // the log print.
    void P_RefillList() override
    {
        Calls.push_back("RefillList");
        for (const TRow& r : Rows)
            f_NewListItem(Items, "", "", r.Value, "", "", "", r.Text, "", "", 1, 'X', 'X', "", "", "", r.Height);
    }
    void P_MarkHover() override { Calls.push_back("MarkHover"); }
    void P_MarkFocus() override { Calls.push_back("MarkFocus"); }
    bool f_Editable() override
    {
        Calls.push_back("Editable");
        return Editable;
    }
    void P_SetInputStateMeld() override { Calls.push_back("InputStateMeld"); }

    // Compares whole entries, so "Highlight Row 1" does not match a logged "Highlight Row 10".
    bool has(const std::string& call) const { return std::find(Calls.begin(), Calls.end(), call) != Calls.end(); }
};

class InputElement : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Tests write to process-wide settings such as gInputElements, so the resets run before a
        // test as well as after it.
        vx::reset_forms_state();
        vx::reset_input_element_state();
        reset_application_state();
        set_backend(&backend);
        // The host's position enters the geometry tests: screen coordinates of an element are its
        // Left and Top plus the client origin of this form.
        host.SetBounds(100, 100, 600, 400);
        host.Show();
    }
    void TearDown() override
    {
        vx::reset_input_element_state();
        vx::reset_forms_state();
        reset_application_state();
    }
    // Returns an element placed on the host but not yet shown. The caller owns it, and as a local
    // of the test body it is destroyed before the fixture's host. Tests that put a second element
    // on the form pass another top to keep the two apart.
    std::unique_ptr<TRecElement> element(char kind, int top = 50, int left = 40)
    {
        auto e = std::make_unique<TRecElement>(&host);
        e->P_SetHost(&host);
        e->P_SetKind(kind);
        e->Top = top;
        e->Left = left;
        return e;
    }
    void load_library()
    {
        std::string bytes;
        // Each picture gets its own width, so a test can tell from the width alone which glyph a
        // button carries: DROP is 5, DROPWARN 6, DROPSPERR 7 and so on up to RIGHT with 13.
        // Changing the order of the names changes these widths.
        int w = 5;
        for (const char* name : {"DROP", "DROPWARN", "DROPSPERR", "WIN", "WIN2", "MARK", "MARKBUTTON", "LEFT", "RIGHT"}) {
            TBitmap b;
            b.Width = w++;
            b.Height = 7;
            b.Pixels.assign(std::size_t(b.Width) * 7, 0x336699);
            std::string n = name;
            // A record is the name padded with blanks to 16 bytes, followed directly by the
            // encoded bitmap.
            n.resize(16, ' ');
            bytes += n + encode_bmp24(b);
        }
        std::filesystem::create_directories(VX_TEST_TMP);
        const std::string path = std::string(VX_TEST_TMP) + "/element.bms";
        // The stream is a temporary, destroyed at the end of this statement. The file is therefore
        // flushed and closed before the list on the next line opens it.
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        BitmapList = std::make_unique<TvxBitmapList>(path, 100);
    }
    // Line i gets the value i + 1 and the text "Row i+1", so no row has the value 0 and an element
    // whose value is still 0 opens its list without a selected line. Calling it twice appends a
    // second set.
    static void rows(TRecElement& e, int n, int height = 16)
    {
        for (int i = 0; i < n; ++i) e.Rows.push_back({double(i + 1), "Row " + std::to_string(i + 1), height});
    }
    // Declared before host and so destroyed after it: the backend outlives the form.
    TRecordingBackend backend;
    TForm host;
};

// Lists the parts that exist as one string, taking a null accessor as "not built". The order of
// the add calls is the order of the words in the expected strings, so a new part must be added to
// both at the same place.
std::string parts_of(const TvxMultiEdit& e)
{
    std::string s;
    auto add = [&s](const void* p, const char* name) {
        if (p) s += std::string(s.empty() ? "" : " ") + name;
    };
    add(e.CaptionPart(), "caption");
    add(e.EditPart(), "edit");
    add(e.MemoPart(), "memo");
    add(e.DropButton(), "drop");
    add(e.WinButton(), "win");
    add(e.OptionButton(), "option");
    add(e.ButtonPanel(), "buttonpanel");
    add(e.CheckBox(), "check");
    add(e.CheckBoxPanel(), "checkpanel");
    add(e.ListBox(), "list");
    add(e.DropListBox(), "droplist");
    add(e.DropForm(), "dropform");
    add(e.SearchForm(), "search");
    add(e.MarkImage(), "mark");
    return s;
}

// The kind letter alone decides which parts P_Show builds. The last case uses a letter without
// parts: nothing is created, yet PartsBuilt is set all the same.
TEST_F(InputElement, EveryKindBuildsItsParts)
{
    struct Case {
        char kind;
        const char* parts;
    } cases[] = {
        {'A', "caption edit drop droplist dropform search"},
        {'R', "caption edit drop droplist dropform search"},
        {'D', "caption edit drop"},
        {'E', "caption edit win"},
        {'S', "caption edit mark"},
        {'F', "caption win"},
        {'M', "memo mark"},
        {'B', "option buttonpanel mark"},
        {'C', "caption check checkpanel mark"},
        {'L', "list search mark"},
        {'X', ""},
    };
    for (const Case& c : cases) {
        auto e = element(c.kind);
        e->P_Show(true);
        EXPECT_EQ(parts_of(*e), c.parts) << c.kind;
        EXPECT_TRUE(e->PartsBuilt);
    }
    // A dialog element of kind A has no list.
    auto d = element('A');
    d->IsDialog = true;
    d->P_Show(true);
    EXPECT_EQ(parts_of(*d), "caption edit drop");
}

TEST_F(InputElement, KindChangesParkAndReuseTheParts)
{
    auto e = element('A');
    e->P_SetText("Gas");
    e->P_Show(true);
    // These raw pointers are compared, and caption is even dereferenced, after the kind has
    // changed. That is valid because a change of kind parks the parts instead of destroying them:
    // the accessors return null until the next P_Show takes the same objects back.
    auto* edit = e->EditPart();
    auto* caption = e->CaptionPart();
    auto* drop = e->DropButton();
    auto* dropForm = e->DropForm();
    e->P_SetKind('A'); // the same letter keeps everything
    EXPECT_TRUE(e->PartsBuilt);
    EXPECT_EQ(e->CaptionPart(), caption);
    e->P_SetKind('S');
    EXPECT_EQ(parts_of(*e), "");
    EXPECT_FALSE(caption->Visible());
    e->P_Show(true);
    EXPECT_EQ(e->EditPart(), edit);
    EXPECT_EQ(e->CaptionPart(), caption);
    // Kind S has no drop button, so the parked one stays parked. It comes back unchanged once the
    // kind is A again.
    EXPECT_EQ(e->DropButton(), nullptr);
    e->P_SetKind('A');
    e->P_Show(true);
    EXPECT_EQ(e->EditPart(), edit);
    EXPECT_EQ(e->CaptionPart(), caption);
    EXPECT_EQ(e->DropButton(), drop);
    EXPECT_EQ(e->DropForm(), dropForm);
    // One drop form and one search window serve every element of the form.
    auto other = element('R', 100);
    other->P_Show(true);
    EXPECT_EQ(other->DropForm(), dropForm);
    // The shared lists are kept per host form, so two elements on one host leave a single entry.
    EXPECT_EQ(vx::gInputElements.HostLists.size(), 1u);
}

TEST_F(InputElement, ValuesChoosableEntriesAndStateColours)
{
    // The same number means different things by kind. For A, -3 is a heading that cannot be
    // chosen, while for R it is an ordinary number with state 1, and the special entries lie at
    // -999992 to -999994 instead. For S, -2 has state 4 and can still be chosen.
    struct Case {
        char kind;
        double x;
        bool choosable;
        int state;
    } cases[] = {
        {'A', -1, true, 1}, {'A', -2, false, 4}, {'A', -3, false, 3}, {'A', -5, true, 2}, {'A', 0, true, 1},
        {'L', -2, false, 4}, {'R', Undefiniert, false, 0}, {'R', -999992, false, 4}, {'R', -999993, false, 3},
        {'R', -999994, false, 2}, {'R', -3, true, 1}, {'S', -2, true, 4},
    };
    for (const Case& c : cases) {
        auto e = element(c.kind);
        EXPECT_EQ(e->f_Choosable(c.x), c.choosable) << c.kind << " " << c.x;
        EXPECT_EQ(e->f_ValueState(false, c.x), c.state) << c.kind << " " << c.x;
        // Starts at 1, a value the later check for 0 would reject, so a call that left the colour
        // alone could not pass there.
        TColor colour = 1;
        TFont font;
        // With true the colours of a selected line are asked for. They are stored under the
        // negated state, so state 4 must give the same colour as f_StateColour(-4).
        e->f_StateColours(true, c.x, colour, font);
        EXPECT_EQ(colour, e->f_StateColour(-c.state));
    }
    auto e = element('R');
    TColor colour = 1;
    TFont font;
    e->f_StateColours(false, Undefiniert, colour, font);
    EXPECT_EQ(colour, 0u);
    EXPECT_EQ(font, e->f_StateFont(1)); // state 0 draws with the font of state 1
    EXPECT_EQ(e->f_StateColour(-1), 0xFF0000u);
    EXPECT_EQ(e->f_ColumnX(3), 0);
    // Moving column 3 must leave its neighbour alone: column 2 still reports 190.
    e->P_SetColumnX(3, 7);
    EXPECT_EQ(e->f_ColumnX(2), 190);
    EXPECT_EQ(e->f_PictureX(9), 0);
}

// The comparison with 2 has no tolerance, so 2.0000001 leaves the box unticked.
TEST_F(InputElement, CheckBoxIsTickedOnlyForExactlyTwo)
{
    auto e = element('C');
    e->P_Show(true);
    for (double v : {2.0, 2.0000001, 1.0, 0.0}) {
        e->f_SetValue(v);
        EXPECT_EQ(e->CheckBox()->Checked(), v == 2.0) << v;
    }
    EXPECT_TRUE(e->Calls.empty()); // setting the value fires no change
    // The loop ended with 0, so this click ticks the box and has to bring the value to 2. Unlike
    // f_SetValue, a click enters the element and reports the change.
    e->CheckBox()->Click();
    EXPECT_EQ(e->Value, 2.0);
    EXPECT_TRUE(e->has("Enter"));
    EXPECT_EQ(e->Calls.back(), "ContentChanged");
}

TEST_F(InputElement, CaptionsAreFittedOnlyWhenTheyHoldABlank)
{
    // Thirty pixels hold five characters. "Edelstahlrohr" has no blank and stays whole although it
    // is too long, while "Rohr aus Stahl" is cut to its first five characters, "Rohr " with the
    // blank. FullCaption keeps the uncut text.
    auto e = element('S');
    e->Width = 30; // five characters of the fixed metrics
    e->P_SetText("Edelstahlrohr");
    e->P_Show(true);
    EXPECT_EQ(e->CaptionPart()->Caption(), "Edelstahlrohr");
    e->P_SetText("Rohr aus Stahl");
    EXPECT_EQ(e->CaptionPart()->Caption(), "Rohr ");
    EXPECT_EQ(e->CaptionPart()->FullCaption, "Rohr aus Stahl");
    // An ampersand is doubled in a freshly built caption only.
    e->P_SetKind('F');
    e->P_SetText("Rohr&Stahl");
    e->P_Show(true);
    EXPECT_EQ(e->CaptionPart()->Caption(), "Rohr&&Stahl");
    e->P_SetText("Rohr&Stahl");
    EXPECT_EQ(e->CaptionPart()->Caption(), "Rohr&Stahl");
    // An element without an owner returns the text unfitted, even though it holds blanks and 6
    // pixels would be room for one character.
    TvxMultiEdit ownerless(nullptr);
    EXPECT_EQ(ownerless.f_FitText("a b c d e f", 6, TFont{}), "a b c d e f");
}

// The glyph is picked when the button is built, but the font colour follows at once. Disabling
// therefore changes the caption immediately, and the locked glyph appears after the parts have
// been released and shown again.
TEST_F(InputElement, DisabledSelectionShowsTheLockedDropGlyphAtTheNextBuild)
{
    load_library();
    auto e = element('A');
    e->Bitmaps = BitmapList.get();
    e->P_Show(true);
    const int drop = 5, sperr = 7; // widths of the test glyphs
    EXPECT_EQ(e->DropButton()->Glyph().Width, drop);
    e->P_SetInputEnabled(false);
    EXPECT_EQ(e->DropButton()->Glyph().Width, drop);
    EXPECT_EQ(e->CaptionPart()->Font().Color, e->DisabledFontColour);
    e->P_ReleaseParts();
    e->P_Show(true);
    EXPECT_EQ(e->DropButton()->Glyph().Width, sperr);
    // A click opens nothing and warns.
    e->P_SetActive(true);
    e->P_ClickAction();
    EXPECT_TRUE(e->has("InputStateMeld"));
    EXPECT_FALSE(e->Dropped);
}

// ---- drop-down geometry ----------------------------------------------------------------

TEST_F(InputElement, DropDownOpensWhereThereIsRoom)
{
    // Heights are the entries plus 4 pixels. 48 fits below: 52. 300 does not fit into 100 below
    // but does into 400 above, so the list opens upwards at -(304 + 1) = -305. With 150 above it
    // fits neither way and stays below, cut to 100 + 4. A single entry of 3 pixels still gets a
    // list 24 high.
    struct Case {
        int total, below, above;
        bool up;
        int dropHeight, dropTop;
        int entryHeight = 16;
    } cases[] = {
        {48, 100, 400, false, 52, 22},
        {300, 100, 400, true, 304, -305, 20},
        {300, 100, 150, false, 104, 22, 20},
        {3, 100, 400, false, 24, 22, 3},
    };
    for (const Case& c : cases) {
        auto e = element('A');
        // Turns the total height back into a number of rows: 300 / 20 gives 15 entries.
        rows(*e, c.total / c.entryHeight, c.entryHeight);
        // Bounds so that the rooms above and below are as the case says.
        const int y = host.ClientToScreen({0, 0}).Y + e->Top;
        // The current customer number must be in this list for the two bounds set next to count.
        vx::gInputElements.BoundedCustomerNumbers = {4711};
        vx::gInputElements.CustomerNumber = 4711;
        vx::gInputElements.MainWindowTop = y - 19 - c.above;
        // The room below is measured from the list's top edge, Height + 1 under the element's top,
        // to 19 pixels before this bound. Solving that for the bound gives this sum, and the line
        // above does the same for the room over the element.
        vx::gInputElements.GraphicsWindowBottom = c.below + y + (e->Height + 1) + 19;
        e->P_Show(true);
        e->P_DropDown(true);
        ASSERT_TRUE(e->Dropped) << c.total;
        EXPECT_EQ(e->DropHeight, c.dropHeight) << c.total << "/" << c.below << "/" << c.above;
        EXPECT_EQ(e->DropTop, c.dropTop) << c.total << "/" << c.below << "/" << c.above;
        EXPECT_EQ(e->DropForm()->Top(), y + c.dropTop);
        EXPECT_TRUE(e->DropForm()->Visible());
        EXPECT_TRUE(e->DropForm()->ToolWindow);
        e->P_DropDown(false);
        EXPECT_FALSE(e->DropForm()->Visible());
        EXPECT_EQ(e->Items.Count(), 0); // the entries exist only while the list is open
    }
}

TEST_F(InputElement, DropDownIsMovedLeftAtTheMonitorEdgeAndAnEmptyListClosesAtOnce)
{
    // The element's left edge lies at 1080 + 100 = 1180 on the screen. A list 250 wide would end
    // at 1430, which is 150 past the edge at 1280, hence a DropLeft of -150.
    auto e = element('A', 50, 1280 - 100 - 100); // the host's client origin is at x = 100
    e->ListWidth = 250;
    rows(*e, 2);
    e->P_Show(true);
    e->P_DropDown(true);
    EXPECT_EQ(e->DropWidth, 250);
    EXPECT_EQ(e->DropLeft, -150);
    EXPECT_EQ(e->DropForm()->Left() + e->DropForm()->Width(), 1280);

    // No rows are given, so the refill leaves Items empty and the list is closed again within the
    // same call.
    auto empty = element('A', 100);
    empty->P_Show(true);
    empty->P_DropDown(true);
    EXPECT_FALSE(empty->Dropped);
    EXPECT_FALSE(empty->DropListBox()->Visible());
}

// ---- clicks -----------------------------------------------------------------------------

TEST_F(InputElement, ClickModesOnTheCaption)
{
    // Mode 1 opens on the double click, mode 2 on a press while the element is already active,
    // mode 3 on the release, and mode 0 ignores the caption. In modes 1 to 3 the first press
    // activates without opening.
    struct Step {
        const char* what; // "down", "up", "double"
        bool active, dropped;
    };
    struct Case {
        int mode;
        std::vector<Step> steps;
    } cases[] = {
        {1, {{"down", true, false}, {"up", true, false}, {"double", true, true}}},
        {2, {{"down", true, false}, {"up", true, false}, {"down", true, true}}},
        {3, {{"down", true, false}, {"up", true, true}}},
        {0, {{"down", false, false}, {"up", false, false}, {"double", false, false}}},
    };
    for (const Case& c : cases) {
        ClickMode = c.mode;
        auto e = element('A');
        e->EditAllowed = false; // the caption stays shown while active
        // The rows are needed: an empty list would close at once and Dropped would read false in
        // every mode.
        rows(*e, 3);
        e->P_Show(true);
        for (const Step& s : c.steps) {
            TvxMultiEditText& cap = *e->CaptionPart();
            if (std::string(s.what) == "down")
                deliver_mouse_down(cap, TMouseButton::Left, 0, 1, 1);
            else if (std::string(s.what) == "up")
                deliver_mouse_up(cap, TMouseButton::Left, 0, 1, 1);
            else
                deliver_double_click(cap);
            EXPECT_EQ(e->Active, s.active) << "mode " << c.mode << " " << s.what;
            EXPECT_EQ(e->Dropped, s.dropped) << "mode " << c.mode << " " << s.what;
        }
    }
    // Mode 3 on kind E only activates.
    ClickMode = 3;
    auto e = element('E');
    e->P_Show(true);
    deliver_mouse_down(*e->CaptionPart(), TMouseButton::Left, 0, 1, 1);
    deliver_mouse_up(*e->CaptionPart(), TMouseButton::Left, 0, 1, 1);
    EXPECT_TRUE(e->Active);
    EXPECT_FALSE(e->has("Execute"));
}

TEST_F(InputElement, AClickOnTheCaptionOfADroppedElementClosesItWithoutReopening)
{
    ClickMode = 3;
    auto e = element('A');
    e->EditAllowed = false;
    rows(*e, 3);
    e->P_Show(true);
    e->P_DropDown(true);
    ASSERT_TRUE(e->Dropped);
    // The list loses the focus to the caption: the drop-down closes first.
    e->P_DropDown(false);
    deliver_mouse_down(*e->CaptionPart(), TMouseButton::Left, 0, 1, 1);
    deliver_mouse_up(*e->CaptionPart(), TMouseButton::Left, 0, 1, 1);
    EXPECT_FALSE(e->Dropped);
    // Closing the list sets this flag, and the release that belongs to the same click uses it up
    // instead of opening the list again. Were it to stay set, the next click would be lost as
    // well.
    EXPECT_FALSE(e->DropJustClosed);
    // The next click opens it again.
    deliver_mouse_up(*e->CaptionPart(), TMouseButton::Left, 0, 1, 1);
    EXPECT_TRUE(e->Dropped);
}

TEST_F(InputElement, ButtonsAndTheEditDoubleClick)
{
    auto f = element('F');
    f->P_Show(true);
    // Entering by hand first makes the element active. The exact comparison below then shows that
    // the click adds Execute and no second Enter.
    f->P_Enter();
    deliver_click(*f->WinButton());
    EXPECT_EQ(f->Calls, (std::vector<std::string>{"Enter", "Execute"}));

    auto b = element('B', 100);
    b->P_Show(true);
    // This element is still inactive, so the click itself has to enter it before it executes.
    deliver_click(*b->OptionButton());
    EXPECT_EQ(b->Calls, (std::vector<std::string>{"Enter", "Execute"}));

    auto a = element('A', 150);
    rows(*a, 2);
    a->P_Show(true);
    a->P_SetActive(true);
    deliver_double_click(*a->EditPart());
    EXPECT_TRUE(a->Dropped);
}

TEST_F(InputElement, ANonEditableElementOpensNothingAndKeysGoingUpReachTheSecondHook)
{
    auto e = element('A');
    rows(*e, 3);
    e->Editable = false;
    e->P_Show(true);
    deliver_click(*e->DropButton());
    EXPECT_TRUE(e->has("Editable"));
    // The answer of f_Editable is stored at the click and asked for again at the next one, so the
    // second click, after Editable has turned true, opens the list.
    EXPECT_FALSE(e->EditableAtClick);
    EXPECT_FALSE(e->Dropped);
    e->Editable = true;
    deliver_click(*e->DropButton());
    EXPECT_TRUE(e->Dropped);
    // The caption, the edit and the drop list are separate controls, and each must pass a key
    // going up to the same hook exactly once. The code of the Down key is 40.
    for (TControl* part : std::initializer_list<TControl*>{e->CaptionPart(), e->EditPart(), e->DropListBox()}) {
        e->Calls.clear();
        deliver_key_up(*part, kKeyDown, 0);
        EXPECT_EQ(e->Calls, (std::vector<std::string>{"KeyHook2 40"}));
    }
}

// ---- keys -----------------------------------------------------------------------------------

TEST_F(InputElement, ALetterTypedOnAClosedSelectionOpensAndSearches)
{
    auto e = element('A');
    // Without an edit the caption keeps the focus, and typed letters become search text instead of
    // changing the element's text.
    e->EditAllowed = false;
    e->Rows = {{1, "Alpha"}, {2, "Beta"}, {3, "Edelstahl rund"}, {4, "Edelstahl eckig"}};
    e->P_Show(true);
    e->P_SetActive(true);
    e->CaptionPart()->SetFocus();
    deliver_key_press(host, 'e');
    ASSERT_TRUE(e->Dropped);
    EXPECT_EQ(e->DropListBox()->ItemIndex(), 1); // "BETA" holds an E
    EXPECT_EQ(e->SearchForm()->SearchText, "E");
    EXPECT_TRUE(e->SearchForm()->Visible());
    // The keys now go to the drop list.
    deliver_key_press(e->DropListBox()->OwnerForm() ? static_cast<TControl&>(*e->DropForm()) : host, 'd');
    // "ED" is no longer found in "Beta", so the selection moves on to "Edelstahl rund".
    EXPECT_EQ(e->DropListBox()->ItemIndex(), 2);
    // Backspace shortens the search text and searches again from the top. Going on from the
    // current line would leave the selection at 2.
    deliver_key_press(*e->DropForm(), '\b');
    EXPECT_EQ(e->SearchForm()->SearchText, "E");
    EXPECT_EQ(e->DropListBox()->ItemIndex(), 1);
    for (char c : std::string("d ec")) deliver_key_press(*e->DropForm(), c);
    EXPECT_EQ(e->SearchForm()->SearchText, "ED EC");
    EXPECT_EQ(e->DropListBox()->ItemIndex(), 3); // both words must occur
    EXPECT_FALSE(e->SearchForm()->NotFound);
    // Right: no later match; the mark shows and the line stays.
    deliver_key_down(*e->DropForm(), kKeyRight, 0);
    EXPECT_TRUE(e->SearchForm()->NotFound);
    EXPECT_EQ(e->SearchForm()->TextLabel.Caption(), "ED EC  (?)");
    EXPECT_EQ(e->DropListBox()->ItemIndex(), 3);
    // The search window's buttons step like Left and Right.
    for (int i = 0; i < 3; ++i) deliver_key_press(*e->DropForm(), '\b');
    EXPECT_EQ(e->SearchForm()->SearchText, "ED");
    EXPECT_EQ(e->DropListBox()->ItemIndex(), 2);
    deliver_click(e->SearchForm()->NextButton);
    EXPECT_EQ(e->DropListBox()->ItemIndex(), 3);
    deliver_click(e->SearchForm()->PrevButton);
    EXPECT_EQ(e->DropListBox()->ItemIndex(), 2);
    EXPECT_FALSE(e->SearchForm()->NotFound);
    // Return chooses.
    deliver_key_press(*e->DropForm(), '\r');
    EXPECT_TRUE(e->has("Choose Edelstahl rund"));

    // On kind D a letter goes to the character hook.
    auto d = element('D', 120);
    d->P_Show(true);
    char ch = 'x';
    d->CaptionPart()->KeyPress(ch);
    EXPECT_TRUE(d->has("CharHook x"));
}

// Typed on a keyboard without umlauts, "Oel" or "Ol" finds the oil boiler,
// and an umlaut or sharp s typed finds a name that spells it out; a word
// that is in no entry however its vowels are spelt finds nothing.
TEST_F(InputElement, TheListSearchTakesUmlautsAndTheSharpSEitherWay)
{
    struct Case {
        // Umlauts and the sharp s are single bytes here, so one char is one key press. Note
        // "oelh": it has to find entry 1 although a hyphen stands between "l" and "H" there.
        std::string Typed;
        int Found; // -1: nothing, the search window marks it
    } cases[] = {
        {"Oel-Heiz", 1},
        {"oelh", 1},
        {"\xF6l-Heiz", 1},            // as the list spells it
        {"kessel \xF6l", 1},          // every word, in any order
        {"Gebl\xE4se", 3},            // the entry spells it "ae"
        {"\xD6lbrenner", 3},
        {"Grossraum", 4},
        {"Gro\xDF" "raum", 4},
        {"Ol-Heiz", 1},               // the plain vowel for the umlaut
        {"kessel ol", 1},
        {"Oel Gas", -1},
        {"Ul-Heiz", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        auto e = element('A');
        e->EditAllowed = false;
        e->Rows = {{1, "Gas-Heizkessel"}, {2, "\xD6l-Heizkessel"}, {3, "Kachelofen"},
                   {4, "Oelbrenner mit Geblaese"}, {5, "Gro\xDF" "raumwasserkessel"}};
        e->P_Show(true);
        e->P_SetActive(true);
        e->CaptionPart()->SetFocus();
        // The first letter goes to the host, whose focused caption opens the list. The others go
        // to the drop form, which has the keys from then on.
        deliver_key_press(host, c.Typed[0]);
        ASSERT_TRUE(e->Dropped);
        for (std::size_t i = 1; i < c.Typed.size(); ++i) deliver_key_press(*e->DropForm(), c.Typed[i]);
        EXPECT_EQ(e->DropListBox()->ItemIndex(), c.Found);
        EXPECT_EQ(e->SearchForm()->NotFound, c.Found < 0);
        if (c.Found >= 0) {
            e->Calls.clear();
            // Finding is not enough: Return must choose the very entry that was found, under its
            // own spelling.
            deliver_key_press(*e->DropForm(), '\r');
            EXPECT_TRUE(e->has("Choose " + e->Rows[static_cast<std::size_t>(c.Found)].Text))
                << ::testing::PrintToString(e->Calls);
        }
    }
}

// A list that opened beside a field as a suggestion may get the keys from
// the window system (its window is activated when shown): the letters still
// go to the field, the highlight follows the typed text, and Return takes
// the typed text unless an entry matches it.
TEST_F(InputElement, ASuggestionListFollowsTheTypedTextAndReturnNeverTakesAnEarlierMatch)
{
    // Entries match from their beginning. For "Wit" the highlight stays on Wiesbaden after "W" and
    // "Wi" and moves to Witten with the "t". For "Win" nothing matches after the "n", and the
    // highlight has to go away instead of staying on Wiesbaden.
    struct Case {
        std::string Typed;
        int Highlight;      // expected entry after the last letter, -1 none
        std::string Taken;  // the entry Return chooses; none: the typed text stays
    } cases[] = {
        {"Winterberg", -1, ""},  // "Wi" pointed to Wiesbaden
        {"Win", -1, ""},
        {"Wit", 2, "Choose Witten"},
        {"Wie", 0, "Choose Wiesbaden"},
        {"Wuerz", 3, "Choose W\xFCrzburg"}, // typed without the umlaut
        {"Wurzb", 3, "Choose W\xFCrzburg"}, // its plain vowel
        {"Wurm", -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        auto e = element('A');
        e->Rows = {{1, "Wiesbaden"}, {2, "Wilhelmshaven"}, {3, "Witten"}, {4, "W\xFCrzburg"}};
        e->P_Show(true);
        e->P_SetActive(true);
        ASSERT_TRUE(e->EditPart()->SetFocus());
        // The first letter in the field opens the list.
        deliver_key_press(host, c.Typed[0]);
        ASSERT_TRUE(e->Dropped);
        ASSERT_TRUE(e->DropForm() && e->DropForm()->Visible());
        EXPECT_EQ(e->DropListBox()->ItemIndex(), 0);
        // The rest reaches the list's window.
        for (std::size_t i = 1; i < c.Typed.size(); ++i) deliver_key_press(*e->DropForm(), c.Typed[i]);
        // The letters were delivered to the drop form, yet they have to end up in the element's
        // text, not in a search.
        EXPECT_EQ(e->Text, c.Typed);
        EXPECT_EQ(e->DropListBox()->ItemIndex(), c.Highlight);
        e->Calls.clear();
        // Return arrives as a key down and then as a character. Both are sent, and the count below
        // checks that the pair chooses once and not twice.
        deliver_key_down(*e->DropForm(), kKeyReturn, 0);
        deliver_key_press(*e->DropForm(), '\r');
        if (!c.Taken.empty()) {
            EXPECT_TRUE(e->has(c.Taken)) << ::testing::PrintToString(e->Calls);
        }
        EXPECT_EQ(e->Text, c.Typed);
        EXPECT_EQ(std::count_if(e->Calls.begin(), e->Calls.end(),
                                [](const std::string& call) { return call.rfind("Choose", 0) == 0; }),
                  c.Highlight < 0 ? 0 : 1);
        // With nothing highlighted, Return closes the list without choosing and the typed text
        // stands.
        if (c.Highlight < 0) {
            EXPECT_FALSE(e->Dropped);
        }
    }
}

// Keys typed while a field's list stands open: a number list opened from
// its button starts a new number with the first digit (not "160170"), and
// letters that reach the field of a searching list before the window system
// has handed the keys over go on to the search (not "HBURG").
TEST_F(InputElement, KeysTypedWhileTheListIsOpenAreNotLost)
{
    auto n = element('R');
    n->Rows = {{160, "160"}, {170, "170"}, {180, "180"}};
    n->P_SetText("160");
    n->P_Show(true);
    n->P_SetActive(true);
    // The caret stands behind the old number, as after a click into it.
    ASSERT_TRUE(n->EditPart()->SetFocus());
    // With the caret behind "160" and nothing selected, plain typing would append. Opening the
    // list has to make the first digit replace the old number.
    n->EditPart()->SelStart = 3;
    n->EditPart()->SelLength = 0;
    n->P_DropDown(true);
    ASSERT_TRUE(n->Dropped);
    for (char c : std::string("170")) deliver_key_press(*n->DropForm(), c);
    EXPECT_EQ(n->Text, "170");
    n->P_DropDown(false);

    auto a = element('A', 120);
    a->EditAllowed = false;
    a->Rows = {{1, "Berlin"}, {2, "Hamburg"}, {3, "Hannover"}};
    a->P_Show(true);
    a->P_SetActive(true);
    a->CaptionPart()->SetFocus();
    // All three letters go to the host, although the list is open after the "H". The "a" and the
    // "m" must still be added to the search text.
    for (char c : std::string("Ham")) deliver_key_press(host, c);
    ASSERT_TRUE(a->Dropped);
    EXPECT_EQ(a->SearchForm()->SearchText, "HAM");
    EXPECT_EQ(a->DropListBox()->ItemIndex(), 1);
    EXPECT_FALSE(a->SearchForm()->NotFound);
}

TEST_F(InputElement, EditHandsTheArrowsAtItsEdgesToTheKeyHook)
{
    auto e = element('S');
    e->P_SetText("abc");
    e->P_Show(true);
    e->P_SetActive(true);
    TvxMultiEditEdit& edit = *e->EditPart();
    // An arrow reaches the hook if the caret cannot move any further that way and nothing is
    // selected. In {0, 2, Left} the caret is at the start, but the key still has a selection to
    // collapse, so the edit keeps it. Tab is handed over too.
    struct Case {
        int selStart, selLength, key;
        bool hooked;
        int caretAfter;
    } cases[] = {
        {3, 0, kKeyRight, true, 3}, {1, 0, kKeyRight, false, 2}, {3, 0, kKeyLeft, false, 2},
        {0, 0, kKeyLeft, true, 0},  {0, 2, kKeyLeft, false, 0},  {3, 0, kKeyTab, true, 3},
    };
    for (const Case& c : cases) {
        e->Calls.clear();
        edit.SelStart = c.selStart;
        edit.SelLength = c.selLength;
        int key = c.key;
        edit.KeyDown(key, 0);
        EXPECT_EQ(e->has("KeyHook " + std::to_string(c.key)), c.hooked) << c.selStart << " " << c.key;
        EXPECT_EQ(edit.SelStart, c.caretAfter);
        if (c.hooked) {
            EXPECT_EQ(key, 0);
        }
    }
    e->Calls.clear();
    // Return is swallowed: the character becomes 0, the text stays as it is and no change is
    // logged.
    char r = '\r';
    edit.KeyPress(r);
    EXPECT_EQ(r, 0);
    // The last case left the caret at 3, behind "abc", which is why the letter is appended.
    char x = 'x';
    edit.KeyPress(x);
    EXPECT_EQ(e->Text, "abcx");
    EXPECT_EQ(e->Calls, (std::vector<std::string>{"ContentChanged"}));
}

TEST_F(InputElement, ANoteAlwaysEndsWithALineBreak)
{
    auto e = element('M');
    e->Height = 60;
    e->P_Show(true);
    char c = 'a';
    e->MemoPart()->KeyPress(c);
    EXPECT_EQ(e->Text, "a\r\n");
    // The caret stays between the letter and the line break added behind it, so the next letter
    // continues the same line.
    EXPECT_EQ(e->MemoPart()->SelStart, 1);
    // Up in the first line goes to the key hook; Down from the last line too.
    int up = kKeyUp;
    e->MemoPart()->KeyDown(up, 0);
    EXPECT_EQ(up, 0);
    EXPECT_TRUE(e->has("KeyHook 38"));
    // The hover column of an inactive note reaches down the whole note.
    e->DropButtonDX = -21;
    e->P_ReleaseParts();
    e->P_Show(true);
    const TControl& mark = *e->MarkImage();
    EXPECT_EQ(mark.Height(), 21);
    EXPECT_FALSE(mark.Visible());
    // The mark is 21 pixels high, but the column covers the note's full Height of 60. Offsets 0 to
    // 59 belong to it and 60 is already outside.
    EXPECT_TRUE(e->f_InButtonColumn(mark.Left(), mark.Top() + 59));
    EXPECT_FALSE(e->f_InButtonColumn(mark.Left(), mark.Top() + 60));
    EXPECT_FALSE(e->f_InButtonColumn(mark.Left() - 1, mark.Top()));
}

TEST_F(InputElement, HoverShowsTheButtonsOfAnInactiveElement)
{
    auto e = element('A');
    e->P_Show(true);
    TvxMultiEditDropButton& b = *e->DropButton();
    EXPECT_FALSE(b.Visible());
    // Uses the position of the still hidden button: moving into its column is what makes it
    // appear.
    EXPECT_TRUE(e->f_MouseMoveAt(0, b.Left() + 1, b.Top() + 1));
    EXPECT_TRUE(b.Visible());
    EXPECT_EQ(e->CaptionPart()->Color(), e->CaptionPart()->HoverColour);
    EXPECT_TRUE(e->has("MarkFocus"));
    // Over the shown button the column no longer counts; leaving the button clears the hover.
    deliver_mouse_leave(b);
    EXPECT_FALSE(b.Visible());
    EXPECT_FALSE(e->HoverShown);
    deliver_mouse_enter(*e->CaptionPart());
    EXPECT_TRUE(e->has("MarkHover"));
    EXPECT_TRUE(e->HoverShown);
    deliver_mouse_leave(*e->CaptionPart());
    // The button is hidden again by now, so the press is judged by its position in the column, and
    // it activates the element.
    EXPECT_TRUE(e->f_MouseDownAt(TMouseButton::Left, 0, b.Left(), b.Top()));
    EXPECT_TRUE(e->Active);
}

// ---- lists -----------------------------------------------------------------------------------

TEST_F(InputElement, InlineListUpKeepsOneLineAndShiftUpExtends)
{
    // Kind L shows its list in place, so the rows must be there before P_Show and no drop-down is
    // opened.
    auto e = element('L');
    e->Height = 200;
    rows(*e, 6);
    e->P_Show(true);
    TvxMultiEditListBox& l = *e->ListBox();
    ASSERT_TRUE(l.Visible());
    ASSERT_EQ(l.Count(), 6);
    e->P_ShowItem(4);
    int key = kKeyUp;
    l.KeyDown(key, 0);
    TIndArray sel;
    e->P_SelectedIndexes(sel);
    EXPECT_EQ(sel, (TIndArray{3}));
    // KeyDown takes the key by reference and may set it to 0, so it is assigned anew before each
    // call.
    key = kKeyUp;
    l.KeyDown(key, ssShift);
    key = kKeyUp;
    l.KeyDown(key, ssShift);
    e->P_SelectedIndexes(sel);
    EXPECT_EQ(sel, (TIndArray{1, 2, 3}));
    key = kKeyDown;
    l.KeyDown(key, 0);
    e->P_SelectedIndexes(sel);
    EXPECT_EQ(sel.size(), 1u);
}

TEST_F(InputElement, ListClickModesAndTheWheel)
{
    // Mode 1 just highlights on single clicks, mode 2 chooses on the second click on the same
    // line, and mode 3 chooses on each click.
    struct Case {
        int mode;
        std::vector<std::string> calls; // after two clicks on line 2
    } cases[] = {
        {1, {"Highlight Row 3", "Highlight Row 3"}},
        {2, {"Highlight Row 3", "Choose Row 3"}},
        {3, {"Highlight Row 3", "Choose Row 3", "Highlight Row 3", "Choose Row 3"}},
    };
    for (const Case& c : cases) {
        ListClickMode = c.mode;
        auto e = element('A');
        rows(*e, 8);
        e->P_Show(true);
        e->P_DropDown(true);
        TvxMultiEditListBox& l = *e->DropListBox();
        // Drops what opening the list has logged, such as RefillList, so that the comparison sees
        // the clicks alone.
        e->Calls.clear();
        for (int i = 0; i < 2; ++i) {
            deliver_mouse_down(l, TMouseButton::Left, 0, 5, 2 * 16 + 3);
            deliver_mouse_up(l, TMouseButton::Left, 0, 5, 2 * 16 + 3);
        }
        EXPECT_EQ(e->Calls, c.calls) << "mode " << c.mode;
    }
    auto e = element('A', 150);
    e->Rows = {{1, "a"}, {-2, ""}, {2, "b"}};
    e->P_Show(true);
    e->P_DropDown(true);
    TvxMultiEditListBox& l = *e->DropListBox();
    e->P_ShowItem(0);
    EXPECT_TRUE(deliver_mouse_wheel(l, false, 0));
    EXPECT_EQ(l.ItemIndex(), 2); // the separator is skipped
}

TEST_F(InputElement, PagingAndSearchInALongList)
{
    auto e = element('A');
    rows(*e, 100);
    vx::gInputElements.BoundedCustomerNumbers = {1};
    vx::gInputElements.CustomerNumber = 1;
    const int y = host.ClientToScreen({0, 0}).Y + e->Top;
    vx::gInputElements.MainWindowTop = 0;
    // 22 is the element's Height + 1, where the list begins. The 1600 pixels of the rows are thus
    // cut to 160, and with the 4 pixels on top the height is 164.
    vx::gInputElements.GraphicsWindowBottom = y + 22 + 19 + 160; // 160 pixels: ten lines
    e->P_Show(true);
    e->P_DropDown(true);
    ASSERT_EQ(e->DropHeight, 164);
    TvxMultiEditListBox& l = *e->DropListBox();
    EXPECT_EQ(l.ItemIndex(), -1); // the value 0 is none of the rows
    e->P_ListHome();
    EXPECT_EQ(l.ItemIndex(), 0);
    e->P_ListPageDown();
    EXPECT_EQ(l.ItemIndex(), 9);
    e->P_ListPageDown();
    EXPECT_EQ(l.ItemIndex(), 19);
    EXPECT_EQ(l.TopIndex(), 10);
    e->P_ListPageUp(); // choosable lines above the selection: the top line stays
    EXPECT_EQ(l.TopIndex(), 10);
    EXPECT_EQ(l.ItemIndex(), 10);
    e->P_ListPageUp();
    EXPECT_EQ(l.TopIndex(), 0);
    EXPECT_EQ(l.ItemIndex(), 0);
    e->P_ListEnd();
    EXPECT_EQ(l.ItemIndex(), 99);
    EXPECT_EQ(l.TopIndex(), 90);
    // With 0 the search starts at the top, with 1 it goes on behind the selected line. Case does
    // not matter: "row 5" finds "Row 5".
    EXPECT_TRUE(e->f_SearchItem("row 5", 0));
    EXPECT_EQ(l.ItemIndex(), 4);
    EXPECT_TRUE(e->f_SearchItem("row 5", 1));
    EXPECT_EQ(l.ItemIndex(), 14); // "ROW 15" holds both words
    // A search without a match returns false and leaves the selection where it was.
    EXPECT_FALSE(e->f_SearchItem("nothing", 0));
    EXPECT_EQ(l.ItemIndex(), 14);
}

TEST_F(InputElement, DrawingAnEntryUsesItsStateColoursAndColumns)
{
    auto e = element('A');
    e->Rows = {{1, "Gas"}, {-2, ""}, {-3, "Heading"}};
    e->P_Show(true);
    e->P_DropDown(true);
    e->P_ShowItem(0);
    const auto calls = TRecordingBackend::paint(*e->DropListBox());
    auto has = [&calls](const std::string& s) { return std::find(calls.begin(), calls.end(), s) != calls.end(); };
    EXPECT_TRUE(has("FillRect 0 0 " + std::to_string(e->DropWidth) + " 16 #0000FF")) << ::testing::PrintToString(calls);
    EXPECT_TRUE(has("TextOut 91 1 #FFFFFF Gas"));
    EXPECT_TRUE(has("Line 1 24 " + std::to_string(e->DropWidth - 2) + " 24 #808080"));
    EXPECT_TRUE(has("TextOut 91 33 #0000FF Heading"));
}

} // namespace

TEST_F(InputElement, AButtonTextBetweenSlashesNamesItsPictureAndIsNotPrinted)
{
    struct Case {
        const char* text;
        const char* shown;
    };
    // A picture name needs a slash at both ends with something between them. A lone "/" is too
    // short and "1/2 Seite/" does not start with one, so both are printed as they stand.
    for (const Case& c : {Case{"/SB_ToPrinter/", ""}, Case{"Drucken", "Drucken"}, Case{"/", "/"},
                          Case{"1/2 Seite/", "1/2 Seite/"}, Case{"", ""}}) {
        SCOPED_TRACE(c.text);
        auto b = element('B', 100);
        b->P_SetText(c.text);
        b->P_Show(true);
        ASSERT_NE(b->OptionButton(), nullptr);
        EXPECT_EQ(b->OptionButton()->Caption(), c.shown);
        // Set again once the parts stand.
        b->P_SetText(c.text);
        // The first check covers a text set before the button was built, this one a text set on
        // the existing button. Both ways must suppress the picture name.
        EXPECT_EQ(b->OptionButton()->Caption(), c.shown);
    }
}

TEST_F(InputElement, AColumnTextIsCutBeforeTheNextColumnsTextBegins)
{
    // Columns at 90, 140 and 190: 46 pixels of room, that is seven characters
    // of the recording canvas, before the next column.
    struct Case {
        const char* c0;
        const char* c1;
        const char* c2;
        std::vector<std::string> drawn;
    };
    // The three dots count towards the room: "WS 4..." is seven characters. With the middle column
    // empty there are 96 pixels, enough for sixteen, and "WS 400 doppel..." is exactly that long.
    const std::vector<Case> cases = {
        {"WS 400 doppelwandig", "EN 1856", "", {"TextOut 91 1 #FFFFFF WS 4...", "TextOut 141 1 #FFFFFF EN 1856"}},
        {"Kurz", "EN 1856", "", {"TextOut 91 1 #FFFFFF Kurz", "TextOut 141 1 #FFFFFF EN 1856"}},
        // An empty middle column lends its room (96 pixels); the last column runs on.
        {"WS 400 doppelwandig", "", "T400 N1 D V2 L50040 O50", {"TextOut 91 1 #FFFFFF WS 400 doppel...",
                                                               "TextOut 191 1 #FFFFFF T400 N1 D V2 L50040 O50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c0);
        auto e = element('A');
        e->Rows = {{1, c.c0}};
        e->P_Show(true);
        e->P_DropDown(true);
        // The rows carry just the first column, so the others are written into the entry itself.
        // This must happen while the list is open, because opening refills Items and closing
        // empties it.
        TvxMultiEditItem& item = e->Items.f_Item(0);
        item.Column[0] = c.c0;
        item.Column[1] = c.c1;
        item.Column[2] = c.c2;
        e->P_ShowItem(0);
        const auto calls = TRecordingBackend::paint(*e->DropListBox());
        std::vector<std::string> texts;
        // Fills and lines are left out, so the comparison covers the texts and their order from
        // left to right.
        for (const std::string& s : calls)
            if (s.starts_with("TextOut")) texts.push_back(s);
        EXPECT_EQ(texts, c.drawn);
    }
}
