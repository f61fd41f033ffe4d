// Input rows bound to value records, the take-over of typed and chosen
// values and the commit road, on real host forms over the recording backend.
#include "core/files/project_state.h"
#include "core/ids/page_ids.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "core/units/units.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/window/main_window.h"
#include "tests/support/project_builder.h"
#include "texts/format/value_format.h"
#include "texts/lists/selection_lists.h"
#include "texts/texts_state.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/screen_metrics.h"
#include "ui/forms/widgets/value_commit.h"
#include "ui/page_history.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "shell/start/startup.h"

#include "core/values/value_ranges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace vx::widgets;

namespace {

// What a page's builder binds, row by row.
struct TRowSpec {
    char Kind;
    TValueRec Rec;
    // Left null, it is replaced by NoCallback when the row is built, so a row without a callback
    // still has something to call.
    TRowProc Commit = nullptr;
    TValueRec Linked = {};
    // Limits this wide keep rows that do not test a range from ever running into one with the
    // small values used here.
    double Min = -1e9, Max = 1e9;
};
// Indexed by page number. The entries refer to records that live on the stack of the running test,
// so SetUp clears them before the next one opens a page.
std::vector<TRowSpec> gRows[180];
// Builds per page. Comparing the count before and after a commit shows whether the page was
// rebuilt.
int gBuilds[180];
std::vector<std::string> gCalls; // commit callbacks run: "old>new"

// Stands in for the builder of every page. It turns the specs a test left in gRows into rows, so a
// test must fill gRows before it opens the page.
void builder(TvxForm& form)
{
    ++gBuilds[form.PageNo];
    int top = 0;
    for (const TRowSpec& r : gRows[form.PageNo]) {
        TMV* row = form.Rows.take();
        row->P_SetKind(r.Kind);
        row->RowKind = r.Kind;
        row->P_BindValue(r.Rec);
        row->LinkedRec = r.Linked;
        row->MinValue = r.Min;
        row->MaxValue = r.Max;
        // The range is set twice, as the limits of the row and as the low and high ends of its
        // range, and both pairs come from the same spec.
        row->RangeLow = r.Min;
        row->RangeHigh = r.Max;
        row->OnCommit = r.Commit ? r.Commit : NoCallback;
        row->RowVisible = row->NameShown = 1;
        row->RowTop = top;
        top += 24;
    }
}

// Reads the global old and new value that the take-over has just filled, so a callback run at the
// right moment records for example "2>3".
void record_values() { gCalls.push_back(OldValue.Text + ">" + NewValue.Text); }
void cancel_refresh()
{
    record_values();
    // Asks the commit in progress not to rebuild the page. The callback does not set the flag
    // back; the commit has to do that, or later rows would lose their rebuild too.
    RefreshAfterCommit = false;
}
void open_page_35()
{
    record_values();
    // Switches pages from inside a commit, the hardest case for the page code, since the caller
    // may itself be refreshing or leaving a page.
    P_GotoPage(page_id::Concept);
}

// Sets up a small project, host forms and a page table in which every page uses the same builder.
// A test then fills gRows, opens page 31, types into a row and commits the active element.
class ValueCommit : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(1).finish();
        reset_application_state();
        set_backend(&backend);
        P_InitScreen();
        P_InitColours();
        P_CreateHostForms();
        for (auto& rows : gRows) rows.clear();
        for (int& n : gBuilds) n = 0;
        gCalls.clear();
        // Pages run from 1 to 179, which is why the arrays have 180 places and place 0 stays
        // unused.
        for (int p = 1; p <= 179; ++p) P_RegisterPageBuilder(static_cast<std::uint8_t>(p), builder);
        P_FillPageTable(true);
        UiVisible = true;
        // The two flags start as the opposite of what a real commit leaves behind, so a change to
        // either can be seen.
        ProjectModified = false;
        ProjectAutoSaved = true;
    }
    void TearDown() override
    {
        vx::reset_forms_state();
        reset_application_state();
    }
    // Opens page 31 (first input form) and returns its row i.
    TMV& open(int i = 1)
    {
        // Opening the page runs the builder and makes row 1 the active element, which the commit
        // calls in the tests then work on. Rows count from 1.
        P_GotoPage(page_id::Site, false, true);
        return FormTable[fkDat0]->Rows[i];
    }
    TRecordingBackend backend;
};

// Values are held in the base unit whatever the display unit is. For a length, unit 1 shows
// metres, 2 centimetres and 3 millimetres.
TZahl number(double v, std::uint8_t q = vx::qLength, std::uint8_t unit = 1)
{
    TZahl z;
    z.Value = v;
    z.Quantity = q;
    z.Unit = unit;
    return z;
}

// ---- binding ----------------------------------------------------------------------

TEST_F(ValueCommit, RowsReadTheirRecordByKind)
{
    // Units 0 and 5 are not usable for a length. The row falls back to unit 1 for display, while
    // the record keeps the number it had.
    TZahl cm = number(1.5, vx::qLength, 2), unit0 = number(2, vx::qLength, 0), unit5 = number(2, vx::qLength, 5);
    TAuswahl sel{'A', 1, 7, "Edelstahl"};
    TAuswahlCode tick{'C', 0, 2};
    TString s{'S', 0, "Nord"};
    TNotiz note{'M', 0, "Zeile\r\n"};
    gRows[31] = {{'R', &cm}, {'R', &unit0}, {'R', &unit5}, {'A', &sel}, {'C', &tick}, {'S', &s}, {'M', &note},
                 {'B', nullptr}};
    TvxForm& f = *FormTable[fkDat0];
    open();
    struct Expect {
        double Value;
        std::string Text;
        int Unit;
        std::string UnitText;
    };
    // The first row keeps 1.5 in metres as its value and shows "150" in centimetres. The check-box
    // row carries its code as the value and has no text, and the button row, bound to nothing,
    // reads as 0 and empty.
    const Expect rows[] = {{1.5, "150", 2, f_UnitName(vx::qLength, 2)}, {2, "2", 1, f_UnitName(vx::qLength, 1)},
                           {2, "2", 1, f_UnitName(vx::qLength, 1)},     {7, "Edelstahl", 1, ""},
                           {2, "", 1, ""},                              {0, "Nord", 1, ""},
                           {0, "Zeile\r\n", 1, ""},                     {0, "", 1, ""}};
    for (int i = 1; i <= 8; ++i) {
        // Rows count from 1 and the expectations from 0.
        const Expect& e = rows[i - 1];
        EXPECT_DOUBLE_EQ(f.Rows[i].Value, e.Value) << i;
        EXPECT_EQ(f.Rows[i].Text, e.Text) << i;
        EXPECT_EQ(f.Rows[i].UnitIndex, e.Unit) << i;
        EXPECT_EQ(f.Rows[i].UnitLabel.Caption(), e.UnitText) << i;
    }
    EXPECT_EQ(f.Rows[4].State, 1);
    EXPECT_EQ(f.Rows[4].ReadOnly, 1); // set by the program
    EXPECT_EQ(cm.Unit, 2);
    EXPECT_EQ(unit0.Unit, 0); // reading never writes the record
}

TEST_F(ValueCommit, RowsHoldNoCopyOfTheirValue)
{
    TZahl z = number(3);
    gRows[31] = {{'R', &z}};
    TMV& row = open();
    z.Value = 4; // changed behind the row's back
    bool changed = false;
    // The typed text matches the record's new value. Had the row remembered the 3 it was bound
    // with, this would count as a change.
    row.P_SetText("4");
    P_TakeOverValue(&row, changed, nullptr);
    EXPECT_FALSE(changed); // the old value is read from the record, not from the row
    EXPECT_DOUBLE_EQ(OldValue.Value, 4);
}

// ---- take-over by kind --------------------------------------------------------------

TEST_F(ValueCommit, TakeOverTable)
{
    struct Case {
        const char* Why;
        char Kind;
        std::string Typed;
        bool Changed;
        std::string Stored;
    };
    // The first three cases concern one kind: separators in a date turn into stops, but a text
    // that is a folder path is stored as typed, even with a dash inside.
    const Case cases[] = {
        {"date separators become stops", 'D', "03,02-2025", true, "03.02.2025"},
        {"all four separators", 'D', "1/2\\2025", true, "1.2.2025"},
        {"a folder path keeps its separators", 'D', "/home/vx/Pro-jekte", true, "/home/vx/Pro-jekte"},
        {"same text, same code", 'A', "alt", false, "alt"},
        {"text differs", 'A', "neu", true, "neu"},
        {"text compared case-sensitively", 'S', "ALT", true, "ALT"},
        {"text unchanged", 'S', "alt", false, "alt"},
        {"note", 'M', "alt\r\n", true, "alt\r\n"},
        {"display row never changes", 'F', "x", false, "alt"},
        {"button row takes nothing", 'B', "x", false, "alt"},
    };
    for (const Case& c : cases) {
        // Kinds A, D, F and B share the selection record here, while S and M need records of their
        // own types. All start with the same text "alt".
        TAuswahl sel{c.Kind, 0, 0, "alt"};
        TString str{'S', 0, "alt"};
        TNotiz note{'M', 0, "alt"};
        TValueRec rec = &sel;
        if (c.Kind == 'S') rec = &str;
        if (c.Kind == 'M') rec = &note;
        // The row belongs to no form, so the take-over is tested without a page, a commit or a
        // rebuild.
        TMV row(nullptr);
        row.P_SetKind(c.Kind);
        row.RowKind = c.Kind;
        row.P_BindValue(rec);
        row.P_SetText(c.Typed);
        bool changed = false;
        P_TakeOverValue(&row, changed, nullptr);
        EXPECT_EQ(changed, c.Changed) << c.Why;
        // Read through the binding, so one check serves all three record types.
        EXPECT_EQ(*rec.text(), c.Stored) << c.Why;
        if (c.Kind == 'F') {
            // A display row does not keep the typed text, while the record behind it still holds
            // "alt".
            EXPECT_EQ(row.Text, "") << c.Why;
        }
    }
}

TEST_F(ValueCommit, AChoiceOfValueZeroKeepsTheRecordsText)
{
    TAuswahl sel{'A', 0, 3, "eigener Text"};
    TMV row(nullptr);
    row.P_SetKind('A');
    row.P_BindValue(&sel);
    TvxMultiEditItem other, steel;
    // Value 0 is the entry for a text of one's own. Choosing it changes the code from 3 to 0 and
    // must not overwrite the text with the caption "andere".
    other.Value = 0;
    other.Column[0] = "andere";
    steel.Value = 5;
    steel.Column[0] = "Edelstahl";
    steel.Column[1] = "V4A";
    // This mark makes the second column part of the stored text, joined by a space: "Edelstahl"
    // and "V4A" become "Edelstahl V4A".
    steel.Order2 = '>';
    bool changed = false;
    P_TakeOverValue(&row, changed, &other);
    EXPECT_TRUE(changed);
    EXPECT_EQ(sel.Code, 0);
    EXPECT_EQ(sel.Text, "eigener Text");
    // The flag is cleared by hand, so that the second result cannot be left over from the first
    // choice.
    changed = false;
    P_TakeOverValue(&row, changed, &steel);
    EXPECT_TRUE(changed);
    EXPECT_EQ(sel.Code, 5);
    EXPECT_EQ(sel.Text, "Edelstahl V4A");
    // The old code is the 0 stored by the first choice, not the 3 the record began with.
    EXPECT_EQ(OldValue.IntValue, 0);
    EXPECT_EQ(NewValue.IntValue, 5);
}

TEST_F(ValueCommit, NumberRowsAndTheUndefinedValue)
{
    struct Case {
        const char* Why;
        double Old;
        std::string Typed;
        bool Changed;
        double Stored; // Undefiniert: undefined
    };
    const Case cases[] = {
        {"a new value", 2, "3", true, 3},
        {"the text shown unchanged", 2, "2", false, 2},
        {"unreadable text is refused, the value stays", 2, "zwei", false, 2},
        {"undefined stays undefined as ?", Undefiniert, "?", false, Undefiniert},
        // An undefined value shows an empty field: left empty, nothing changed.
        {"undefined shown empty and left empty", Undefiniert, "", false, Undefiniert},
        {"a number cleared becomes undefined", 2, "", true, Undefiniert},
        {"undefined to a number", Undefiniert, "4", true, 4},
    };
    for (const Case& c : cases) {
        // A number without a quantity has no unit to convert, so the typed and the stored figures
        // can be compared directly.
        TZahl z = number(c.Old, vx::qNone);
        TMV row(nullptr);
        row.P_SetKind('R');
        row.P_BindValue(&z);
        row.MinValue = -1e9;
        row.MaxValue = 1e9;
        row.P_SetText(c.Typed);
        bool changed = false;
        P_TakeOverValue(&row, changed, nullptr);
        EXPECT_EQ(changed, c.Changed) << c.Why;
        // Undefined is a special value, so it is tested with its own function and not by comparing
        // numbers.
        if (f_IsUndefined(c.Stored))
            EXPECT_TRUE(f_IsUndefined(z.Value)) << c.Why;
        else
            EXPECT_DOUBLE_EQ(z.Value, c.Stored) << c.Why;
        // The flag is global and one case alone sets it. The cases after that one expect it to be
        // false again, so each take-over has to set it anew.
        EXPECT_EQ(vx::gInputRows.LastCommitRefused, c.Typed == "zwei") << c.Why;
    }
}

// A text that is no number is refused with the admissible range; the text
// stays in the field, the record and what follows from it stay as they were.
TEST_F(ValueCommit, ATextThatIsNoNumberIsRefusedAndStaysInItsField)
{
    // Cleared first, so that the message found at the end must come from this commit.
    vx::gTexts.MeldRec = {};
    TZahl z = number(8, vx::qNone);
    // The row's commit callback is what carries a value on to the fields
    // linked with it (a height to its length).
    gRows[31] = {{'R', &z, record_values}};
    TMV& row = open();
    // The spec left the wide default limits in place; these narrower ones give the refusal an
    // admissible range to name.
    row.MinValue = 0;
    row.MaxValue = 10000;
    row.P_SetText("abc");
    P_CommitActiveElement(true);
    EXPECT_FALSE(LastCommitChanged);
    EXPECT_TRUE(vx::gInputRows.LastCommitRefused);
    EXPECT_DOUBLE_EQ(z.Value, 8);
    EXPECT_FALSE(ProjectModified) << "nothing was taken over";
    EXPECT_EQ(row.Text, "abc") << "the text stays to be put right";
    EXPECT_TRUE(gCalls.empty()) << "the linked fields are left alone";
    EXPECT_NE(vx::gTexts.MeldRec.text.find("M21024 abc"), std::string::npos) << vx::gTexts.MeldRec.text;
}

TEST_F(ValueCommit, TabbingThroughARoundedNumberRewritesNothing)
{
    // 1/3 m shown in cm: the text shown is rounded, the stored value is not.
    TZahl z = number(1.0 / 3.0, vx::qLength, 2);
    gRows[31] = {{'R', &z}};
    TMV& row = open();
    // Nothing is typed before the first commit. Reading the rounded text back as a number would
    // lose digits, so the row has to notice that its text is still the one it showed.
    const double before = z.Value;
    P_CommitActiveElement(true);
    EXPECT_FALSE(LastCommitChanged);
    // An exact comparison on purpose: EXPECT_DOUBLE_EQ would accept a value that had moved by a
    // few last-place steps.
    EXPECT_EQ(z.Value, before);
    EXPECT_FALSE(ProjectModified);
    // A typed value is read in the display unit.
    row.P_SetText("25");
    P_CommitActiveElement(true);
    EXPECT_DOUBLE_EQ(z.Value, 0.25);
}

TEST_F(ValueCommit, LimitsGiveTheirMessageAndTheBound)
{
    vx::gTexts.MeldRec = {};
    TZahl z = number(5, vx::qNone);
    // The spec is filled in order: kind, record, no callback, no linked record, minimum 1, maximum
    // 10. Typing 0,5 with a decimal comma is therefore raised to 1, and 12 is lowered to 10.
    gRows[31] = {{'R', &z, nullptr, {}, 1, 10}};
    TMV& row = open();
    row.P_SetText("0,5");
    P_CommitActiveElement(false);
    EXPECT_DOUBLE_EQ(z.Value, 1);
    EXPECT_DOUBLE_EQ(row.Value, 1);
    EXPECT_NE(vx::gTexts.MeldRec.text.find("M96410"), std::string::npos);
    vx::gTexts.MeldRec = {};
    row.P_SetText("12");
    P_CommitActiveElement(false);
    EXPECT_DOUBLE_EQ(z.Value, 10);
    EXPECT_NE(vx::gTexts.MeldRec.text.find("M96411"), std::string::npos);
}

// Below a row whose maximum only catches numbers no installation has (a
// heat output up to 1000000 kW, a flue-gas mass flow up to 100000 kg/s) the
// message names the lower bound alone: it read "0 g/s to 100000000 g/s".
// Above it, and below a row with a real maximum, both bounds are named.
TEST_F(ValueCommit, ACatchAllMaximumIsNotNamedBesideAValueBelowTheRow)
{
    struct Case {
        const char* Why;
        std::uint8_t Quantity, Unit;
        double Max;
        const char* Typed;
        const char* Message; // 96410 and 96411 name both bounds, 98282 the lower one
    };
    // The maxima come from the program's range table, not from figures written here, so the cases
    // follow the table if a limit is changed.
    const double output = vx::range_max(vx::TRange::HeaterOutput),
                 massFlow = vx::range_max(vx::TRange::FlueGasMassFlow),
                 raisedMassFlow = vx::range_max(vx::TRange::FlueGasMassFlow, true);
    const Case cases[] = {
        {"heat output below 0", vx::qPower, 1, output, "-5", "M98282"},
        {"mass flow in g/s below 0", vx::qMassFlow, 3, massFlow, "-38", "M98282"},
        {"mass flow below 0, raised limits", vx::qMassFlow, 3, raisedMassFlow, "-38", "M98282"},
        {"heat output above its catch-all maximum", vx::qPower, 1, output, "2000000", "M96411"},
        {"a diameter below its real maximum", vx::qLength, 1, 2, "-1", "M96410"},
        // 1000 m catches a spigot's side and bounds a chimney's height.
        {"a height up to 1000 m", vx::qLength, 1, 1000, "-1", "M96410"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        vx::gTexts.MeldRec = {};
        TZahl z = number(1, c.Quantity, c.Unit);
        // The minimum is 0 in every case, so the negative entries fall below the row and the
        // 2000000 goes above it.
        gRows[31] = {{'R', &z, nullptr, {}, 0, c.Max}};
        TMV& row = open();
        row.P_SetText(c.Typed);
        P_CommitActiveElement(false);
        const std::string& msg = vx::gTexts.MeldRec.text;
        // A search that may match at position 0 alone is a test for how the message begins. The
        // space after the number keeps a longer number from matching.
        EXPECT_EQ(msg.rfind(std::string(c.Message) + " ", 0), 0u) << msg;
    }
}

// A number beyond a limit is set to that limit: the message names the value
// typed and the range with their unit, the field shows the value stored (no other text than what
// was kept), and what follows from the row follows from the limit. A limit
// equal to the value before changes nothing, so the linked field stays.
TZahl gLinked;
void carry_to_linked()
{
    record_values();
    // Takes the value from the record behind row 1, not from the text, so the linked field
    // receives the limit when the typed number was beyond it.
    gLinked.Value = FormTable[fkDat0]->Rows[1].ValueRec.zahl()->Value;
}

// Two things are kept apart here: whether a message appears and whether anything changed. In
// millimetres, "2500" is 2.5 m and is cut to 2 m, shown as "2000", with message and commit. "9999"
// over a stored 2 m gives the message too, but the limit equals the old value, so no commit runs.
TEST_F(ValueCommit, ABrokenLimitIsStoredShownAndNamed)
{
    struct Case {
        const char* Why;
        double Old;        // stored, base unit
        std::uint8_t Unit; // display unit of a length (3 = mm)
        std::string Typed;
        double Stored;
        std::string Shown;
        const char* Message; // nullptr: none
        bool Carried;        // the commit ran and the linked field took the stored value
    };
    // Limits 0.001 m .. 2 m, as a diameter.
    const Case cases[] = {
        {"below the minimum", 0.2, 3, "-5", 0.001, "1", "M96410", true},
        {"zero below the minimum", 0.2, 3, "0", 0.001, "1", "M96410", true},
        {"above the maximum", 0.2, 3, "2500", 2, "2000", "M96411", true},
        {"above the maximum in m", 0.2, 1, "3", 2, "2", "M96411", true},
        {"below a minimum already stored", 0.001, 3, "-5", 0.001, "1", "M96410", false},
        {"at the maximum already stored", 2, 3, "9999", 2, "2000", "M96411", false},
        {"within the limits", 0.2, 3, "150", 0.15, "150", nullptr, true},
        {"exactly the minimum", 0.2, 3, "1", 0.001, "1", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        vx::gTexts.MeldRec = {};
        gCalls.clear();
        TZahl z = number(c.Old, vx::qLength, c.Unit);
        // 0.5 is not the result of any case, so the linked field shows clearly whether the
        // callback has run.
        gLinked = number(0.5);
        gRows[31] = {{'R', &z, carry_to_linked, {}, 0.001, 2}, {'R', &gLinked}};
        TMV& row = open();
        // Earlier cases in the loop mark the project, so the flag is cleared for each one after
        // its page is open.
        ProjectModified = false;
        row.P_SetText(c.Typed);
        P_CommitActiveElement(false);
        EXPECT_DOUBLE_EQ(z.Value, c.Stored);
        EXPECT_DOUBLE_EQ(row.Value, c.Stored);
        EXPECT_EQ(row.Text, c.Shown) << "the field shows what is stored";
        const std::string& msg = vx::gTexts.MeldRec.text;
        if (c.Message) {
            EXPECT_NE(msg.find(c.Message), std::string::npos) << msg;
            // The typed number is brought to the base unit and formatted by the program's own
            // function, so the test expects the message's wording without copying it: "-5" in
            // millimetres becomes -0.005 first.
            const double typed = f_FromDisplayUnit(vx::qLength, c.Unit, f_StrToReal(c.Typed));
            EXPECT_NE(msg.find(f_FmtValueUnit(vx::qLength, c.Unit, typed) + " " +
                               f_FmtValueUnit(vx::qLength, c.Unit, 0.001)),
                      std::string::npos)
                << "the message names the value typed and the range in the field's unit: " << msg;
        } else {
            EXPECT_EQ(msg, "");
        }
        EXPECT_EQ(LastCommitChanged, c.Carried);
        EXPECT_EQ(ProjectModified, c.Carried);
        if (c.Carried) {
            ASSERT_EQ(gCalls.size(), 1u);
            // The part after ">" is the new text the callback saw. It must be the limit, as in
            // "1", and not the number typed.
            EXPECT_EQ(gCalls[0].substr(gCalls[0].find('>') + 1), c.Shown) << "the commit sees the stored value";
            EXPECT_DOUBLE_EQ(gLinked.Value, c.Stored);
        } else {
            EXPECT_TRUE(gCalls.empty());
            EXPECT_DOUBLE_EQ(gLinked.Value, 0.5) << "the linked field is left alone";
        }
    }
}

// ---- commit -----------------------------------------------------------------------

TEST_F(ValueCommit, AnUnchangedValueCommitsNothing)
{
    TZahl z = number(2, vx::qNone);
    gRows[31] = {{'R', &z, record_values}};
    open();
    // Taken after opening, because opening the page has already built it once.
    const int builds = gBuilds[31];
    P_CommitActiveElement(true);
    EXPECT_FALSE(ProjectModified);
    EXPECT_TRUE(ProjectAutoSaved);
    EXPECT_TRUE(gCalls.empty());
    EXPECT_EQ(gBuilds[31], builds);
}

TEST_F(ValueCommit, AChangeMarksRunsTheCallbackAndRebuilds)
{
    TZahl z = number(2, vx::qNone);
    gRows[31] = {{'R', &z, record_values}};
    TMV& row = open();
    const int builds = gBuilds[31];
    // Setting the text does not store anything yet. The commit that follows compares it with the
    // record, marks the project, runs the callback and rebuilds the page, in one go.
    row.P_SetText("3");
    P_CommitActiveElement(true);
    EXPECT_TRUE(LastCommitChanged);
    EXPECT_TRUE(ProjectModified);
    EXPECT_FALSE(ProjectAutoSaved);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"2>3"}));
    EXPECT_EQ(gBuilds[31], builds + 1);
    EXPECT_TRUE(RefreshAfterCommit);
}

TEST_F(ValueCommit, ACallbackCancelsOnlyItsOwnRebuild)
{
    TZahl z = number(2, vx::qNone);
    TZahl y = number(2, vx::qNone);
    gRows[31] = {{'R', &z, cancel_refresh}, {'R', &y, record_values}};
    TMV& row = open();
    const int builds = gBuilds[31];
    row.P_SetText("3");
    P_CommitActiveElement(true);
    EXPECT_EQ(gBuilds[31], builds);
    // The callback switched the flag off for one commit, and it must be on again afterwards. The
    // second row proves it by getting its rebuild.
    EXPECT_TRUE(RefreshAfterCommit);
    // The commit works on the active element, so row 2 has to be entered before its text is
    // changed.
    FormTable[fkDat0]->Rows[2].P_EnterRow();
    FormTable[fkDat0]->Rows[2].P_SetText("4");
    P_CommitActiveElement(true);
    EXPECT_EQ(gBuilds[31], builds + 1);
}

TEST_F(ValueCommit, LeavingButtonCheckAndDisplayRowsCommitsNothing)
{
    TAuswahlCode tick{'C', 0, 1};
    TAuswahl shown{'A', 0, 0, "x"};
    for (char kind : {'B', 'C', 'F'}) {
        // Both branches are wrapped in TValueRec because the conditional operator needs one common
        // type for the two record pointers.
        gRows[31] = {{kind, kind == 'C' ? TValueRec(&tick) : TValueRec(&shown), record_values}};
        TMV& row = open();
        // Value and text are both altered, so a row that took either one on leaving would be
        // caught by the checks below.
        row.f_SetValue(2);
        row.P_SetText("typed");
        P_CommitActiveElement(true);
        EXPECT_FALSE(LastCommitChanged) << kind;
        EXPECT_TRUE(gCalls.empty()) << kind;
        EXPECT_FALSE(ProjectModified) << kind;
    }
    EXPECT_EQ(tick.Code, 1);
    EXPECT_EQ(shown.Text, "x");
}

TEST_F(ValueCommit, ACheckBoxClickCommitsAtOnce)
{
    TAuswahlCode tick{'C', 0, 1};
    gRows[31] = {{'C', &tick, record_values}};
    TMV& row = open();
    const int builds = gBuilds[31];
    row.f_SetValue(2);
    // This is the notice a click gives. A check box stores its value here, without waiting for the
    // row to be left.
    row.P_ContentChanged();
    EXPECT_EQ(tick.Code, 2);
    EXPECT_TRUE(LastCommitChanged);
    EXPECT_EQ(gCalls.size(), 1u);
    EXPECT_EQ(gBuilds[31], builds + 1);
}

TEST_F(ValueCommit, LockedRowsTakeNothing)
{
    TZahl z = number(2, vx::qNone);
    // A record with state 1 makes its row read-only. The test covers both ways in, typing into the
    // number row and choosing an entry in the selection row.
    z.State = 1; // set by the program
    TAuswahl sel{'A', 1, 3, "alt"};
    gRows[31] = {{'R', &z, record_values}, {'A', &sel, record_values}};
    TMV& row = open();
    row.P_SetText("9");
    P_CommitActiveElement(true);
    EXPECT_DOUBLE_EQ(z.Value, 2);
    TvxMultiEditItem item;
    item.Value = 4;
    // Choosing goes around the typed text, so it needs its own check of the lock; the code must
    // stay at 3 and not become 4.
    FormTable[fkDat0]->Rows[2].P_Choose(item);
    EXPECT_EQ(sel.Code, 3);
    EXPECT_TRUE(gCalls.empty());
    EXPECT_FALSE(ProjectModified);
}

// A catalogue name stored in English shows in German, and leaving the row
// keeps what the project stores; a name typed over it is taken.
TEST_F(ValueCommit, ACatalogueNameShowsInTheWindowsLanguageAndStaysStored)
{
    // The entry ties a text number to its German and English names. The stored "Generic" leads
    // through 2700 to the text shown, "Allgemein".
    vx::gTexts.CatalogueNames.push_back({2700, "Allgemein", "Generic"});
    vx::gTexts.st[2700] = "Allgemein";
    TAuswahl maker{'A', 0, 5, "Generic"};
    gRows[31] = {{'A', &maker, record_values}};
    TMV& row = open();
    EXPECT_EQ(row.Text, "Allgemein");
    // The shown and the stored text differ although nothing was typed. The row must not take this
    // for a change, or a visit to the field would translate the project's data.
    P_CommitActiveElement(true);
    EXPECT_EQ(maker.Text, "Generic");
    EXPECT_TRUE(gCalls.empty());
    EXPECT_FALSE(ProjectModified);
    row.P_SetText("Eigener Hersteller");
    P_CommitActiveElement(true);
    EXPECT_EQ(maker.Text, "Eigener Hersteller");
}

TEST_F(ValueCommit, ChoicesCommitAndRebuildByKind)
{
    TAuswahl a{'A', 0, 1, "eins"};
    TAuswahl d{'L', 0, 1, "eins"};
    gRows[31] = {{'A', &a, record_values}, {'L', &d, record_values}};
    open();
    TvxForm& f = *FormTable[fkDat0];
    TvxMultiEditItem two;
    two.Value = 2;
    two.Column[0] = "zwei";
    // The count is taken again before each choice, as the first one rebuilds the page.
    int builds = gBuilds[31];
    f.Rows[1].P_Choose(two);
    EXPECT_EQ(a.Code, 2);
    EXPECT_EQ(gBuilds[31], builds + 1); // a selection rebuilds
    builds = gBuilds[31];
    f.Rows[2].P_Choose(two);
    EXPECT_EQ(d.Code, 2);
    EXPECT_EQ(gBuilds[31], builds); // a list row does not
    EXPECT_EQ(gCalls.size(), 2u);
    EXPECT_TRUE(LastCommitChanged);
    // The mark for a commit that stems from a choice must not outlast the choice, or a later typed
    // commit would be treated as one.
    EXPECT_FALSE(CommitFromChoice);
}

// What a change callback sees of the entry chosen and the row committed.
std::string gSeen;
// Collects the global values describing the chosen entry at the moment the callback runs. If they
// were published afterwards, the string would hold the state from before the choice.
void record_chosen_row()
{
    gSeen = f_RealToStr(ChosenRowNumber) + "|" + ChosenRowColumns[0] + "," + ChosenRowColumns[1] + "," +
            ChosenRowColumns[2] + "|" + ChosenRowTags + "|" + ChosenRowExtraInfo + "|" + ChosenRowInfo + "|" +
            std::to_string(EditRowTag);
}

TEST_F(ValueCommit, AChosenEntryIsPublishedBeforeTheCallbackRuns)
{
    TAuswahl maker{'A', 0, 1, "alt"};
    gRows[31] = {{'A', &maker, record_chosen_row}};
    open();
    TMV& row = FormTable[fkDat0]->Rows[1];
    // The link number of the row is what the callback later finds in EditRowTag, the last part of
    // the expected string.
    row.LinkId = 3; // a strand row carries its strand
    TvxMultiEditItemList list;
    // The line holds the value 17, a code in the fourth field, texts from the seventh on, a note
    // with a tag in square brackets, and two info fields. Reading it takes "<" and ">" off the
    // texts as marks, turns the code into upper case and separates "/BIV/" from the note.
    f_AddListLine(list, "17;;00;Aw_X;;a/b;Muster;<GmbH;>Typ 2;[/BIV/] Hinweis $M100;info1;info2", 16, false);
    TvxMultiEditItem& entry = list.f_Item(0);
    // Highlighting publishes the entry without choosing it. Texts count from 1 here, so Texts[2]
    // is "GmbH", while the chosen columns below count from 0.
    row.P_Highlight(entry);
    EXPECT_EQ(HighlightedEntry.Value, 17);
    EXPECT_EQ(HighlightedEntry.Codes[1], "AW_X");
    EXPECT_EQ(HighlightedEntry.Texts[2], "GmbH");
    EXPECT_EQ(HighlightedEntry.Mark2, '<');
    EXPECT_EQ(HighlightedEntry.SourceTag, "/BIV/");
    EXPECT_EQ(HighlightedEntry.Line, "17;;00;Aw_X;;a/b;Muster;<GmbH;>Typ 2;[/BIV/] Hinweis $M100;info1;info2");
    // Emptied so that the info seen by the callback has to come from the choice and not from the
    // highlighting before it.
    ChosenRowInfo.clear();
    row.P_Choose(entry);
    EXPECT_EQ(gSeen, "17|Muster,GmbH,Typ 2|/BIV/| Hinweis $M100|info1;info2|3");
}

TEST_F(ValueCommit, TheActiveAddressIsTheOneWhoseItemTheActiveRowEdits)
{
    auto& adr = EDaten.AdrE;
    // The items are deliberately out of order, so the answer must come from the record a row is
    // bound to and not from the row's position. The fourth row edits a field outside the address
    // array and gives -1.
    gRows[31] = {{'S', &adr.SubAdresse[2].Item[3]}, {'S', &adr.SubAdresse[4].Item[6]},
                 {'S', &adr.SubAdresse[1].Item[20]}, {'S', &adr.Sachbearbeiter}};
    EXPECT_EQ(f_ActiveAddressNo(), -1); // no page shown
    open();
    TvxForm& f = *FormTable[fkDat0];
    const struct {
        int Row, Address;
    } cases[] = {{1, 2}, {2, 4}, {3, 1}, {4, -1}};
    for (const auto& c : cases) {
        P_ActivateElement(&f, &f.Rows[c.Row]);
        EXPECT_EQ(f_ActiveAddressNo(), c.Address) << c.Row;
    }
}

TEST_F(ValueCommit, TypingIntoAnActionRowKeepsUpperCaseUntilTakenOver)
{
    TE2BVar e{'E', 0, "AB"};
    gRows[31] = {{'E', &e}};
    TMV& row = open();
    row.P_SetText("abc");
    // The change notice turns the field to upper case at once, but the record keeps "AB" until the
    // commit.
    row.P_ContentChanged();
    EXPECT_EQ(row.Text, "ABC");
    EXPECT_EQ(e.Text, "AB");
    EXPECT_FALSE(LastCommitChanged);
    P_CommitActiveElement(false);
    EXPECT_EQ(e.Text, "ABC");
}

// ---- units ------------------------------------------------------------------------

TEST_F(ValueCommit, FixedQuantitiesCannotSwitchUnits)
{
    // Quantities by number whose unit cannot be changed. The loop runs from 0 to 60, so each
    // number missing from this list is checked to be switchable.
    const std::vector<int> fixed = {0,  3,  4,  5,  6,  13, 15, 16, 17, 22, 24, 25, 27, 28,
                                    29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 40, 41, 45};
    TMV row(nullptr);
    for (int q = 0; q <= 60; ++q) {
        row.Quantity = static_cast<std::uint8_t>(q);
        const bool isFixed = std::find(fixed.begin(), fixed.end(), q) != fixed.end();
        EXPECT_EQ(f_UnitSwitchable(&row), !isFixed) << q;
    }
    // The unit label's double click leaves a fixed quantity as it is.
    TZahl ratio = number(0.5, vx::qRatio, 1);
    gRows[31] = {{'R', &ratio}};
    TMV& shown = open();
    // The double click has to respect the same rule as the query above, so the ratio keeps unit 1.
    shown.UnitLabel.DblClick();
    EXPECT_EQ(ratio.Unit, 1);
}

TEST_F(ValueCommit, AUnitSwitchSetsBothRecordsOfALinkedPair)
{
    TZahl length = number(2, vx::qLength, 1), twin = number(3, vx::qLength, 1);
    // The fourth entry of the spec is the linked record. It has no row on this page, so its unit
    // can change through the link alone.
    gRows[31] = {{'R', &length, nullptr, &twin}};
    TMV& row = open();
    const int builds = gBuilds[31];
    row.UnitLabel.DblClick(); // the next unit
    EXPECT_EQ(length.Unit, 2);
    EXPECT_EQ(twin.Unit, 2);
    EXPECT_DOUBLE_EQ(length.Value, 2); // stored in the base unit
    EXPECT_EQ(gBuilds[31], builds + 1);
    // The row is fetched again through the form, because the switch rebuilt the page. The stored 2
    // m now reads as 200 cm.
    EXPECT_EQ(FormTable[fkDat0]->Rows[1].Text, "200");
}

// ---- commits that open pages --------------------------------------------------------

TEST_F(ValueCommit, ACallbackOpeningAPageDuringASwitchLeavesAConsistentState)
{
    TZahl z = number(2, vx::qNone);
    TZahl other = number(1, vx::qNone);
    gRows[31] = {{'R', &z, open_page_35}};
    gRows[35] = {{'R', &other}};
    // The record serves pages 35 and 24 alike, so the page numbers, and not the bound record, tell
    // which of the two is shown.
    gRows[24] = {{'R', &other}};
    TMV& row = open();
    row.P_SetText("3");
    P_GotoPage(page_id::AddressOverview, true, true); // leaves the row: its callback opens page 35 first
    EXPECT_DOUBLE_EQ(z.Value, 3);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"2>3"}));
    TvxForm* shown = f_PageHostForm(page_id::AddressOverview);
    EXPECT_EQ(shown->PageNo, 24);
    EXPECT_EQ(CurrentForm, shown);
    EXPECT_EQ(vx::gPageHistory.Entries[HistoryPos].Page, 24); // the history names the page shown
    // The entry after the current one is the older page, so the page opened by the callback lies
    // one step back.
    EXPECT_EQ(vx::gPageHistory.Entries[HistoryPos + 1].Page, 35);
    EXPECT_EQ(f_ActiveElement(), &shown->Rows[1]);
    EXPECT_EQ(f_ActiveElement()->ValueRec, TValueRec(&other));
    // Back leads to the page the callback opened.
    ASSERT_TRUE(P_HistoryGo(true));
    EXPECT_EQ(f_CurrentPageNo(), 35);
}

TEST_F(ValueCommit, ACallbackOpeningAPageEndsTheRefresh)
{
    TZahl z = number(2, vx::qNone);
    TZahl other = number(1, vx::qNone);
    gRows[31] = {{'R', &z, open_page_35}};
    gRows[35] = {{'R', &other}};
    TMV& row = open();
    const int builds = gBuilds[31];
    row.P_SetText("3");
    // The refresh first commits the active row, and that runs the callback. When it returns,
    // another page is shown, and the refresh has to stop there.
    P_RefreshPage(true, nullptr);
    EXPECT_EQ(gBuilds[31], builds); // page 31 is not built again over page 35
    EXPECT_EQ(f_CurrentPageNo(), 35);
    EXPECT_EQ(vx::gPageHistory.Entries[HistoryPos].Page, 35);
    EXPECT_EQ(f_ActiveElement()->ValueRec, TValueRec(&other));
}

// ---- choosing a list value from code -------------------------------------------------

void two_fuels() { AwWorkList = {"7;AB;00;;;;Gas;;", "8;CD;00;;;;Oel;;"}; }

TEST_F(ValueCommit, SelectingAListValueFromCodeChoosesOrShowsTheEntry)
{
    TAuswahl fuel{'A', 0, 7, "Gas"};
    TAuswahl other{'A', 0, 0, ""};
    TZahl height = number(2, vx::qNone);
    // The selection sits in the second row, so the tests can tell whether the search found the
    // right row or just took the active one.
    gRows[31] = {{'R', &height}, {'A', &fuel, record_values}};
    open();
    TvxForm& f = *FormTable[fkDat0];
    // The list is filled on demand: the callback puts two lines into AwWorkList, with value 7 for
    // "Gas" and 8 for "Oel". Asking for 9 therefore finds a row but no entry.
    f.Rows[2].OnList = two_fuels;
    EXPECT_FALSE(f_SelectListValue(&other, &f, false, 8)); // no row edits it
    EXPECT_FALSE(f_SelectListValue(&fuel, &f, false, 9));  // no entry has it
    EXPECT_TRUE(gCalls.empty());
    // With focus the row becomes active and nothing is chosen.
    ASSERT_TRUE(f_SelectListValue(&fuel, &f, true, 8));
    // Height was active after opening, so this shows that the focus moved. The code stays at 7,
    // since showing an entry is not choosing it.
    EXPECT_EQ(f_ActiveElement(), &f.Rows[2]);
    EXPECT_EQ(fuel.Code, 7);
    // Without focus the entry is chosen as by the user: taken over and committed.
    ASSERT_TRUE(f_SelectListValue(&fuel, &f, false, 8));
    EXPECT_EQ(fuel.Code, 8);
    EXPECT_EQ(fuel.Text, "Oel");
    EXPECT_EQ(gCalls, (std::vector<std::string>{"Gas>Oel"}));
    EXPECT_TRUE(ProjectModified);
}

} // namespace
