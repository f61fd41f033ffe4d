#include "print_test_support.h"

#include "print/engine/rich_output.h"
#include "shell/window/main_window.h"

#include <algorithm>

namespace {

using vx::printing::TPrintCall;

struct SplitRun {
    int start, length;
    std::string tags;
    friend bool operator==(const SplitRun&, const SplitRun&) = default;
};

std::vector<SplitRun> runs()
{
    std::vector<SplitRun> out;
    for (const TMarkupRun& r : MarkupRuns) {
        if (r.Length == 0) break;
        out.push_back({r.Start, r.Length, r.Tags});
    }
    return out;
}

class LinePrinter : public vx::testing::PrintEngineTest {
protected:
    // A printer job in its drawing pass.
    int start_drawing()
    {
        int y = 0;
        EXPECT_TRUE(f_StartPrintJob(2, y, "Job", false, 0));
        DruCtrl.PassNo = 2;
        return y;
    }
    std::vector<TPrintCall> texts() const
    {
        std::vector<TPrintCall> out;
        for (const TPrintCall& c : printer.Calls)
            if (c.What == "Text") out.push_back(c);
        return out;
    }
};

TEST_F(LinePrinter, SplittingCollectsTagsBeforeEachRunAndKeepsUnknownBracketsAsText)
{
    struct Case {
        const char* line;
        const char* plain;
        std::vector<SplitRun> runs;
    } cases[] = {
        {"a[@F+][@G12]b[@N]c", "abc", {{0, 1, ""}, {1, 1, "F+;G12"}, {2, 1, "N"}}},
        {"[@f+]bold", "bold", {{0, 4, "F+"}}},
        {"[@X]y", "[@X]y", {{0, 5, ""}}},
        {"p[@X]q[@y]r", "p[@X]q[@y]r", {{0, 11, ""}}},
        {"x[@F+", "x[@F+", {{0, 5, ""}}},
        {"[@sArial]A[@G6]", "A", {{0, 1, "SARIAL"}}}, // trailing tags end the table
        {"<<<Bold>>>Title", "<<<Bold>>>Title", {{0, 15, ""}}},
    };
    int y = 0;
    ASSERT_TRUE(f_StartPrintJob(4, y, "", false, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string plain;
        P_SplitMarkup(c.line, plain);
        EXPECT_EQ(plain, c.plain);
        EXPECT_EQ(runs(), c.runs);
    }
}

TEST_F(LinePrinter, FromTheThirtySecondRunOnTagsCollectInTheLastRun)
{
    std::string line;
    for (int i = 0; i < 33; ++i) line += std::string(1, static_cast<char>('a' + i % 26)) + "[@F+]";
    line += "z";
    std::string plain;
    P_SplitMarkup(line, plain);
    const auto r = runs();
    ASSERT_EQ(r.size(), 32u);
    EXPECT_EQ(r[31].tags, "F+;F+;F+");
    EXPECT_EQ(r[31].start + r[31].length, static_cast<int>(plain.size()));
    EXPECT_EQ(plain.size(), 34u);
}

TEST_F(LinePrinter, TabsOnTheCanvasGoToTheScaledTabStopsFromTheMargin)
{
    UserCfg.Drucker[1].Druckbreite.Value = 0.085; // half of 170 mm: stops halve
    int y = start_drawing();
    DruCtrl.IndentOn = true;
    P_PrintLine(y, "Label\tValue");
    const auto t = texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].X, DruCtrl.LeftX + f_MmToPixX(2, 4.0)); // the indent moves the text start
    EXPECT_EQ(t[1].X, DruCtrl.LeftX + f_MmToPixX(2, 27.5)); // but not the tab stops
}

// A label wider than its column never lies under its value: the value moves
// to the next stop past the label, or a blank after it; the later columns
// of a table keep their stops.
TEST_F(LinePrinter, ALabelWiderThanItsColumnPushesItsValueOn)
{
    struct Case {
        const char* name;
        std::vector<double> stops;
        int labelChars;
        double valueMm; // 0: a blank after the label
    } const cases[] = {
        {"fits", {0, 50, 100}, 5, 50},
        {"wider than the first column", {0, 20, 100}, 25, 100},
        {"wider than every column", {0, 20, 30}, 40, 0},
    };
    int y = start_drawing();
    for (const Case& c : cases) {
        P_SetTabStops(c.stops);
        P_PrintLine(y, std::string(static_cast<std::size_t>(c.labelChars), 'L') + "\tValue");
    }
    const auto t = texts();
    ASSERT_EQ(t.size(), 2 * std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const auto& label = t[2 * i];
        const auto& value = t[2 * i + 1];
        const int labelEnd = label.X + 20 * c.labelChars; // 20 px a character
        if (c.valueMm > 0)
            EXPECT_EQ(value.X, DruCtrl.LeftX + f_MmToPixX(2, c.valueMm));
        else
            EXPECT_EQ(value.X, labelEnd + 20);
        EXPECT_GT(value.X, labelEnd);
    }
}

// A label that ends inside its column leaves its value at the stop also
// when less than a blank is left before it: the result tables break their
// labels 1 mm before the stop, which in the printout's font is a little less
// than a blank, and a row whose label filled its column printed each value
// under the next column's heading.
TEST_F(LinePrinter, ALabelEndingInsideItsColumnLeavesItsValueAtTheStop)
{
    int y = start_drawing();
    P_SetTabStops({0, 50, 100});
    // The stop 15 px after the label's five characters (20 px each): less
    // than a blank, more than half of one.
    const int target = f_TextLeftX() + 5 * 20 + 15;
    double mm = 0;
    while (DruCtrl.LeftX + f_MmToPixX(2, mm) < target) mm += 0.01;
    ASSERT_EQ(DruCtrl.LeftX + f_MmToPixX(2, mm), target);
    DruCtrl.TabStopsMm[1] = mm;
    P_PrintLine(y, "LLLLL\tValue\tNext");
    const auto t = texts();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].X + 100, target - 15);
    EXPECT_EQ(t[1].X, target);
    EXPECT_EQ(t[2].X, DruCtrl.LeftX + f_MmToPixX(2, DruCtrl.TabStopsMm[2]));
}

// A row's label wider than its column never pushes the row's values into
// the next column: its words go on lines of their own, and a single word
// too long for the column (a German compound) stands on a line of its own
// above the values.
TEST_F(LinePrinter, ARowsLabelWiderThanItsColumnLeavesTheValuesInTheirColumns)
{
    int y = start_drawing();
    P_SetDefaultTabStops();
    const std::size_t fits = static_cast<std::size_t>(f_MmToPixX(2, 55.0) / 20); // 20 px a character
    struct Case {
        const char* name;
        std::string label;
    } const cases[] = {
        {"words", std::string(fits / 2 + 2, 'a') + " " + std::string(fits / 2 + 2, 'b')},
        {"one long word", std::string(fits + 5, 'W')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = texts().size();
        P_PrintRow2(y, c.label, "full", "part", 3, false);
        const auto t = texts();
        ASSERT_GE(t.size(), before + 3);
        const auto& full = t[t.size() - 2];
        const auto& part = t.back();
        ASSERT_EQ(full.Text, "full");
        ASSERT_EQ(part.Text, "part");
        EXPECT_EQ(full.X, DruCtrl.LeftX + f_MmToPixX(2, 55.0));
        EXPECT_EQ(part.X, DruCtrl.LeftX + f_MmToPixX(2, 100.0));
        // Every piece of the label that shares the values' line ends before
        // the first value; the others stand above it.
        for (std::size_t i = before; i + 2 < t.size(); ++i) {
            if (t[i].Y == full.Y)
                EXPECT_LT(t[i].X + 20 * static_cast<int>(t[i].Text.size()), full.X) << t[i].Text;
            else
                EXPECT_LT(t[i].Y, full.Y) << t[i].Text;
        }
    }
}

// Each value of a row stays in its own column: one wider than the room up to
// 2 mm before the next value's column (the last one: up to the right edge)
// goes on in lines of its own at its stop, and the next row starts below the
// longest value; a value before an empty neighbour runs on over it unbroken.
TEST_F(LinePrinter, AValueWiderThanItsColumnBreaksWithinItAndTheRowGrowsDownwards)
{
    constexpr int kChar = 20; // px a character on the recording canvas
    int y = start_drawing();
    P_SetTabStops({0, 75, 100, 125, 150, 170});
    const auto stop = [](std::size_t k) { return DruCtrl.LeftX + f_MmToPixX(2, DruCtrl.TabStopsMm[k]); };
    const std::size_t fits = static_cast<std::size_t>((stop(3) - stop(2) - f_MmToPixX(2, 2.0)) / kChar);
    const std::string half(fits / 2 + 1, 'w');       // two of them do not fit a column
    const std::string wide = half + " " + half;      // breaks into two lines
    const std::string wider = wide + " " + half;     // three
    struct Case {
        const char* name;
        std::vector<std::string> values;
        std::vector<std::size_t> lines; // lines of each value
    } const cases[] = {
        {"all fit", {"v", "min", "max", "OK"}, {1, 1, 1, 1}},
        {"limits wider than their columns", {"v", wide, wider, "OK"}, {1, 2, 3, 1}},
        {"the last value up to the right edge", {"v", "min", "max", wide}, {1, 1, 1, 2}},
        {"an empty neighbour gives room", {"v", wide, "", "OK"}, {1, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = texts().size();
        P_PrintRow4(y, "Label", c.values[0], c.values[1], c.values[2], c.values[3], 15, false);
        const int after = y;
        P_PrintRow1(y, "Next", "n", 1, false);
        const auto all = texts();
        const std::vector<TPrintCall> t(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
        const int right = DruCtrl.LeftX + f_MmToPixX(2, DruCtrl.PrintWidthMm);
        int lowest = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const int from = stop(k + 1);
            const int to = k == 3 ? right : stop(k + 2) - f_MmToPixX(2, 2.0);
            std::vector<std::string> pieces;
            int top = -1;
            for (const TPrintCall& call : t) {
                if (call.X != from || call.Text.empty() || call.Text == "n") continue;
                pieces.push_back(call.Text);
                EXPECT_GT(call.Y, top) << call.Text;
                top = call.Y;
                lowest = std::max(lowest, call.Y);
                if (c.lines[k] > 1) EXPECT_LE(call.X + kChar * static_cast<int>(call.Text.size()), to) << call.Text;
            }
            EXPECT_EQ(pieces.size(), c.lines[k]) << "value " << k + 1;
            std::string joined;
            for (const std::string& p : pieces) joined += (joined.empty() ? "" : " ") + p;
            EXPECT_EQ(joined, c.values[k]);
        }
        for (const TPrintCall& call : t)
            if (call.Text == "Next") EXPECT_GT(call.Y, lowest);
        EXPECT_GT(after, lowest);
    }
}

// A text broken to a column of so many characters, in the lines expected.
struct TBreakCase {
    const char* text;
    int chars; // the width in characters
    std::vector<std::string> lines;
};

void expect_breaks(const std::vector<TBreakCase>& cases)
{
    constexpr int kChar = 20; // px a character on the recording canvas
    for (const TBreakCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(f_BreakToWidth(c.text, c.chars * kChar), c.lines);
    }
}

// A word wider than the label column is broken where a German engineer
// hyphenates it: after a hyphen of its own, else before the head of the
// compound, the longer head first ("Verbrennungsluft-" / "massenstrom", not
// "Verbrennungsluftmassen-" / "strom"); a word with no joint, or whose only
// head is its start, stands whole.
TEST_F(LinePrinter, AWordWiderThanItsColumnBreaksBeforeTheHeadOfTheCompound)
{
    start_drawing();
    expect_breaks({
        {"Verbrennungsluftmassenstrom", 20, {"Verbrennungsluft-", "massenstrom"}},
        {"Verbrennungsluftvolumenstrom", 20, {"Verbrennungsluft-", "volumenstrom"}},
        {"Str\xF6mungssicherheitskoeffizient", 25, {"Str\xF6mungssicherheits-", "koeffizient"}},
        {"Abgasanlagen-W\xE4rmedurchlasswiderstand", 20, {"Abgasanlagen-", "W\xE4rmedurchlass-", "widerstand"}},
        {"Der Verbrennungsluftmassenstrom", 20, {"Der", "Verbrennungsluft-", "massenstrom"}},
        // A narrower column takes the joints whose first half fits.
        {"Verbrennungsluftmassenstrom", 13, {"Verbrennungs-", "luft-", "massenstrom"}},
        {"Druckxxxxxxxxxxxxxxxxxxx", 20, {"Druckxxxxxxxxxxxxxxxxxxx"}},
        {"Qwertzuiopasdfghjklyxcvbnm", 20, {"Qwertzuiopasdfghjklyxcvbnm"}},
    });
}

// A number keeps its unit on its line: "16.5" at a line's end over "Pa" at
// the next one's start reads as a value without a unit; a range of numbers
// stays whole. Lists of numbers and a number followed by another still break
// between them.
TEST_F(LinePrinter, ANumberAndItsUnitAreNeverBrokenApart)
{
    start_drawing();
    expect_breaks({
        {"a positive pressure of 16.5 Pa at nominal", 28, {"a positive pressure of", "16.5 Pa at nominal"}},
        {"F\xF6rderdruck von 16,5 Pa bei", 22, {"F\xF6rderdruck von", "16,5 Pa bei"}},
        {"volume flow 41 m\xB3/h, its map", 14, {"volume flow", "41 m\xB3/h, its", "map"}},
        {"at -6.3 Pa and 20 \xB0" "C", 8, {"at", "-6.3 Pa", "and", "20 \xB0" "C"}},
        {"heat generators 1, 2 and 3", 17, {"heat generators", "1, 2 and 3"}},
        {"cases 1 2 3 4", 9, {"cases 1 2", "3 4"}},
        // A range stays whole: "9,5 -" over "11,5 cm" reads as a negative number.
        {"wall 9,5 - 11,5 cm thick", 12, {"wall", "9,5 - 11,5 cm", "thick"}},
        {"9,5 - 11,5 cm", 8, {"9,5 - 11,5 cm"}},
        {"a - b", 2, {"a", "-", "b"}},
    });
}

// A value of words wider than the rest of the line goes on in lines of its
// own at its tab stop and never past the right margin.
TEST_F(LinePrinter, AValueWiderThanTheLineWrapsAtItsTabStop)
{
    int y = start_drawing();
    P_SetDefaultTabStops();
    std::string words;
    for (int i = 0; i < 40; ++i) words += (i ? " " : "") + std::string("word");
    P_PrintRow1(y, "Label", words, 1, false);
    const auto t = texts();
    ASSERT_GE(t.size(), 3u);
    const int tab = DruCtrl.LeftX + f_MmToPixX(2, 55.0);
    const int right = DruCtrl.LeftX + f_MmToPixX(2, DruCtrl.PrintWidthMm);
    std::string joined;
    for (std::size_t i = 1; i < t.size(); ++i) {
        EXPECT_EQ(t[i].X, tab);
        EXPECT_LE(t[i].X + 20 * static_cast<int>(t[i].Text.size()), right) << t[i].Text; // 20 px a character
        EXPECT_GT(t[i].Y, t[i - 1].Y - (i == 1 ? 1 : 0));
        joined += (i > 1 ? " " : "") + t[i].Text;
    }
    EXPECT_EQ(joined, words);
}

// A label and thirty columns take thirty-one tabs; one more is ignored.
TEST_F(LinePrinter, TheThirtySecondTabOfALineIsIgnored)
{
    std::vector<double> stops{0};
    for (int i = 1; i <= 31; ++i) stops.push_back(i * 5.0);
    int y = start_drawing();
    P_SetTabStops(stops);
    P_PrintLine(y, std::string(31, '\t') + "A");
    P_PrintLine(y, std::string(32, '\t') + "B");
    const auto t = texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].X, DruCtrl.LeftX + f_MmToPixX(2, 155.0));
    EXPECT_EQ(t[1].X, t[0].X);
}

TEST_F(LinePrinter, TagsSetTheFontAndLowerOrRaiseTheText)
{
    int y = start_drawing();
    const int top = y;
    P_PrintLine(y, "a[@G12]b[@N]c[@f+][@K+][@U+]d[@F-]e[@SSYMBOL]f[@T+]g[@T-]h[@H+]i[@SACTIVEFAX]j");
    const auto t = texts();
    ASSERT_EQ(t.size(), 10u);
    EXPECT_EQ(t[9].Font.Name, "Arial"); // the fax command font falls back to the base font
    // h = 41 (height of "X" at 10 pt): 12 x 41 div 9 = 54 gives 13 px room.
    EXPECT_EQ(t[0].Y, top + 13);
    EXPECT_EQ(t[1].Font.Size, 12);
    EXPECT_EQ(t[1].Y, top + 13 - 9 + 18 * 9 / 100); // 12 pt is 9 px taller
    EXPECT_EQ(t[2].Font.Size, 10);
    EXPECT_EQ(t[2].Y, top + 13);
    EXPECT_EQ(t[3].Font.Style, 7); // bold, italic, underline
    EXPECT_EQ(t[4].Font.Style, 6);
    EXPECT_EQ(t[5].Font.Name, "SYMBOL");
    EXPECT_EQ(t[6].Font.Size, 7); // subscript: three quarters
    EXPECT_EQ(t[6].Y, top + 13 + (41 - 29) + 18 * (29 - 41) / 100);
    EXPECT_EQ(t[7].Y, top + 13);
    EXPECT_EQ(t[8].Y, top + 13); // superscript stays on the line top
    // Each run follows the previous one.
    EXPECT_EQ(t[1].X, t[0].X2);
    EXPECT_EQ(y, top + 13 + DruCtrl.LineHeight);
}

TEST_F(LinePrinter, ALineBreakInARunDrawsItsSecondPartOneLineLowerButAdvancesOneLine)
{
    int y = start_drawing();
    const int top = y;
    P_PrintLine(y, "first\r\nsecond part");
    const auto t = texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].Y, top);
    EXPECT_EQ(t[1].Y, top + DruCtrl.LineHeight);
    EXPECT_EQ(y, top + DruCtrl.LineHeight);
}

TEST_F(LinePrinter, EmptyLinesAdvanceOnTheCanvasAndBecomeABlankInTheBuffer)
{
    int y = start_drawing();
    const int top = y;
    P_PrintLine(y, "", false, true);
    P_PrintLine(y, "");
    EXPECT_EQ(y, top + 2 * DruCtrl.LineHeight);
    EXPECT_TRUE(DruCtrl.PageHasOutput);
    P_FinishPrintJob();

    ASSERT_TRUE(f_StartPrintJob(4, y, "", false, 0));
    P_PrintLine(y, "", false, true);
    EXPECT_EQ(vx::print::rich_output_lines(), std::vector<std::string>{" "});
}

TEST_F(LinePrinter, NothingIsDrawnWhileABlockIsMeasured)
{
    int y = start_drawing();
    DruCtrl.PassNo = 1;
    P_PrintLine(y, "measured");
    P_PrintHLine(y, 0, 0);
    P_PrintRect(y, y + 10, 0, 1, 0, 1, 0, 0);
    EXPECT_TRUE(printer.Calls.empty());
    EXPECT_EQ(y, DruCtrl.FirstPageTopY + DruCtrl.LineHeight);
}

TEST_F(LinePrinter, TheAddressFontIsTakenUnlessTheLayoutSaysTheAddressUsesThePrintFont)
{
    int y = start_drawing();
    P_PrintLine(y, "address", true);
    EXPECT_EQ(texts().back().Font.Name, "Times");
    EXPECT_EQ(texts().back().Font.Size, 12);
    EXPECT_EQ(texts().back().Font.Style, 2); // style 2 is italic
    EXPECT_EQ(DruCtrl.LineHeight, 50);       // (12 + 0) x 300 / 72
    UserCfg.Drucker[1].AdrSchriftIdSchrift.Code = 2;
    P_PrintLine(y, "print font", true);
    EXPECT_EQ(texts().back().Font.Name, "Arial");
    EXPECT_EQ(texts().back().Font.Style, 0);
}

TEST_F(LinePrinter, TabStopsAreScaledAndOnlyRisingPositionsCount)
{
    int y = 0;
    ASSERT_TRUE(f_StartPrintJob(1, y, "", false, 0));
    struct Case {
        std::vector<double> given;
        std::vector<double> stored; // indices 0..
    } cases[] = {
        {{55, 40, 100}, {55, 0, 100, 0}},
        {{0, 55, 100, 125, 150, 170}, {0, 55, 100, 125, 150, 170, 0}},
        {{-5, 20, 20}, {0, 20, 20}},
    };
    for (const Case& c : cases) {
        P_SetTabStops(c.given);
        for (std::size_t i = 0; i < c.stored.size(); ++i)
            EXPECT_DOUBLE_EQ(DruCtrl.TabStopsMm[static_cast<long>(i)], c.stored[i]) << i;
    }
    UserCfg.Drucker[1].Druckbreite.Value = 0.1275;
    DruCtrl.PrintWidthMm = 127.5;
    P_SetDefaultTabStops();
    EXPECT_DOUBLE_EQ(DruCtrl.TabStopsMm[1], 55 * 0.75);
}

TEST_F(LinePrinter, BufferedLinesCarryTheTabStopsInPoints)
{
    int y = 0;
    ASSERT_TRUE(f_StartPrintJob(4, y, "", false, 0));
    P_SetTabStops({10, 0, 50});
    P_PrintLine(y, "[@F+]a\tb");
    vx::print::rich_output_flush();
    ASSERT_EQ(PrintBuffer->Document().Paragraphs.size(), 1u);
    // 10 mm and 50 mm at 72 dpi are 28 and 142 points.
    EXPECT_EQ(PrintBuffer->Document().Paragraphs[0].Format.Tabs, (std::vector<std::int32_t>{28 * 20, 0, 142 * 20}));
    EXPECT_EQ(vx::print::rich_output_lines()[0], "a\tb");
    // The text carries the base font of the layout, nothing of the tags.
    const vx::rt::Document& document = PrintBuffer->Document();
    const vx::rt::CharFormat& format = document.Paragraphs[0].Spans.at(0).Format;
    EXPECT_EQ(format.Size, 20);
    EXPECT_FALSE(format.Bold);
    const auto font = std::find_if(document.Fonts.begin(), document.Fonts.end(),
                                   [&](const vx::rt::FontEntry& f) { return f.Number == format.Font; });
    ASSERT_NE(font, document.Fonts.end());
    EXPECT_EQ(vx::rt::to_cp1252(font->Name), "Arial");
}

TEST_F(LinePrinter, RowsPrintTheFlaggedValuesButCountAllValuesForTheSkip)
{
    int y = 0;
    ASSERT_TRUE(f_StartPrintJob(4, y, "", false, 0));
    P_PrintRow2(y, "L", "", "second", 1, false);
    P_PrintRow2(y, "Skipped", "", "", 3, false);
    P_PrintRow2(y, "Forced", "", "", 3, true);
    P_PrintRow12(y, "All", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", 0x7FF, false);
    P_PrintRow12(y, "Last", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", 0x400, false);
    P_PrintRow3(y, "[@F+]Bold", "v1", "v2", "v3", 4, false);
    EXPECT_EQ(vx::print::rich_output_lines(), (std::vector<std::string>{"L\t", "Forced\t\t",
                                                           "All\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12",
                                                           "Last\t11\t12", "Bold\tv3"}));
}

TEST_F(LinePrinter, BlankLinesAdvanceTheCanvasWriteOneReportTagAndNothingElse)
{
    int y = 0;
    ASSERT_TRUE(f_StartPrintJob(1, y, "", false, 0));
    const int top = y;
    P_PrintBlankLines(y, 3);
    P_PrintHalfLines(y, 1);
    P_PrintQuarterLines(y, 2);
    EXPECT_EQ(y, top + 3 * 50 + 25 + 2 * 12);
    P_FinishPrintJob();

    ASSERT_TRUE(f_StartPrintJob(5, y, "", false, 0));
    P_PrintBlankLines(y, 3);
    P_PrintRule(y, 0, 0);
    EXPECT_EQ(vx::print::rich_output_lines(), std::vector<std::string>{"<<<0>>>"});
    P_FinishPrintJob();

    ASSERT_TRUE(f_StartPrintJob(3, y, "", false, 0));
    P_PrintBlankLines(y, 3);
    EXPECT_TRUE(vx::print::rich_output_lines().empty());
}

TEST_F(LinePrinter, RulesAndBandsReachFromTheMarginAndTheIndent)
{
    int y = start_drawing();
    DruCtrl.IndentOn = true;
    const int indent = f_MmToPixX(2, 4.0);
    const int top = y;
    P_PrintRule(y, 0, 0);
    P_PrintHLine(y, 10, 20);
    printer.Canvas().PenColor = 0x123456;
    P_PrintRect(100, 200, 0xEEEEEE, 1, 0x0000FF, 3, 0, 0);
    ASSERT_EQ(printer.Calls.size(), 3u);
    const TPrintCall& rule = printer.Calls[0];
    EXPECT_EQ(rule.Y, top + 12);
    EXPECT_EQ(rule.X, DruCtrl.LeftX + indent);
    EXPECT_EQ(rule.X2, DruCtrl.LeftX + f_MmToPixX(2, 170));
    EXPECT_EQ(y, top + 24);
    const TPrintCall& line = printer.Calls[1];
    EXPECT_EQ(line.X, DruCtrl.LeftX + f_MmToPixX(2, 10));
    EXPECT_EQ(line.X2, DruCtrl.LeftX + indent + f_MmToPixX(2, 20));
    const TPrintCall& band = printer.Calls[2];
    EXPECT_EQ(band.What, "Rectangle");
    EXPECT_EQ(band.X, DruCtrl.LeftX + indent - f_MmToPixX(2, 2));
    EXPECT_EQ(band.X2, DruCtrl.LeftX + f_MmToPixX(2, 170) + f_MmToPixX(2, 1));
    EXPECT_EQ(band.Brush, 0xEEEEEEu);
    EXPECT_EQ(band.PenWidth, 3);
    EXPECT_EQ(printer.Canvas().PenColor, 0x123456u); // restored
    EXPECT_EQ(printer.Canvas().PenWidth, 1);
}

TEST_F(LinePrinter, WidthRoutinesPadAndCutWithoutCountingTheBoldMarks)
{
    // Without a window system a character is 6 px wide.
    struct Case {
        const char* text;
        int width;
        const char* padded;
        const char* fitted;
    } cases[] = {
        {"ab", 18, "ab  ", "ab  "},
        {"abcdef", 20, "abcdef", "abc."},
        {"[@F+]ab", 12, "[@F+]ab ", "[@F+]ab "},
        {"[@F+]ab[@F-]", 11, "[@F+]ab[@F-]", "[@F+]a."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(f_PadToWidth(c.text, c.width), c.padded);
        EXPECT_EQ(f_FitToWidth(c.text, c.width), c.fitted);
    }
}

TEST_F(LinePrinter, SafeDataValuesPrintAsTheyStand)
{
    const std::string value = f_PrintSafeText("Firm [@G18]Big <<<BildAL>>>;/etc/x");
    int y = 0;
    ASSERT_TRUE(f_StartPrintJob(5, y, "", false, 0));
    P_PrintLine(y, value);
    std::string plain;
    P_SplitMarkup(value, plain);
    EXPECT_EQ(runs().size(), 1u);
    EXPECT_TRUE(MarkupRuns[0].Tags.empty());
    EXPECT_EQ(vx::print::rich_output_lines()[0].find("<<<"), std::string::npos);
    EXPECT_NE(vx::print::rich_output_lines()[0].find("G18"), std::string::npos);
}

} // namespace
