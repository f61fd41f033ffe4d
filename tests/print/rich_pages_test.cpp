// Rich text printed page by page on the recording printer: layout, page
// marks, passes, paragraphs, note text files and converted copies.
#include "print_test_support.h"

#include "core/files/file_utils.h"
#include "core/text/text_helpers.h"
#include "platform/richtext/rtf.h"
#include "print/engine/letter_fields.h"
#include "print/engine/rich_layout.h"
#include "print/engine/rich_output.h"
#include "print/engine/rich_pages.h"
#include "print/engine/rich_text.h"
#include "shell/window/main_window.h"
#include "texts/texts_state.h"

#include <map>

#include <filesystem>
#include <fstream>

namespace {

namespace rt = vx::rt;
using vx::printing::TPrintCall;

// Gives back a path and creates its folder on the way, so write() can open the file at once. A
// file left there by an earlier run stays; a test that needs a certain state has to write it.
std::string tmp(const std::string& name)
{
    // Each test has its own folder: ctest runs the tests side by side.
    const std::string dir = std::string(VX_TEST_TMP) + "/rich_pages/" +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(dir);
    return dir + "/" + name;
}
// Binary mode and the explicit length put the bytes on disk unchanged, line ends included. The
// stream is a temporary, so it is flushed and closed before the function returns and the code
// under test can read the file.
void write(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}
// The numbers make a wrapped line recognisable by its text: words(3) is "word1 word2 word3",
// words(0) is empty.
std::string words(int n)
{
    std::string s;
    // The std::string around "word" is needed: a plus between two character pointers would not
    // compile.
    for (int i = 1; i <= n; ++i) s += (i > 1 ? " " : "") + std::string("word") + std::to_string(i);
    return s;
}

class RichPages : public vx::testing::PrintEngineTest {
protected:
    // The calls keep the order in which they were drawn. A sheet without text gives an empty
    // vector, so front() on the result needs a sheet known to have some.
    std::vector<TPrintCall> texts_on(int sheet) const
    {
        std::vector<TPrintCall> out;
        for (const TPrintCall& c : printer.Calls)
            if (c.Sheet == sheet && c.What == "Text") out.push_back(c);
        return out;
    }
    // The bar after each run shows where runs end: finding "Dear|Jane Doe|" proves two runs drawn
    // one after the other. Sheets are not told apart here; texts_on does that.
    std::string joined_texts() const
    {
        std::string s;
        for (const TPrintCall& c : printer.Calls)
            if (c.What == "Text") s += c.Text + "|";
        return s;
    }
    // The rich text in PrintBuffer printed as one block by a counted
    // printout; load fills PrintBuffer anew for every pass.
    void print_rich(const std::function<void()>& load, double indent = 0)
    {
        print_counted([&](int& y) {
            // Page-break fields of a text that starts at the page's top stay
            // empty: a line comes first.
            P_PrintLine(y, "intro");
            for (int pass = 1; pass <= 2; ++pass)
                if (f_BlockPass(pass, y)) {
                    load();
                    P_PrintRichEditPages(y, pass, indent);
                }
            P_PrintLine(y, "after");
            afterY = y;
        });
    }
    static void load_lines(const std::vector<std::string>& lines)
    {
        PrintBuffer->ReplaceDocument(rt::document_from_lines(lines));
    }
    int afterY = 0;
};

// Calls the layout directly with a fixed area, so the expected pixels follow from the character
// size alone, without margins or page breaks.
TEST_F(RichPages, LayoutWrapsWordsInsideTheAreaAndAnswersTheFirstCharacterThatDidNotFit)
{
    int y = 0;
    ASSERT_TRUE(f_StartPrintJob(2, y, "Job", true, 1));
    rt::Document d = rt::document_from_lines({words(40), "tail"});
    vx::print::TRichLayoutRequest r;
    r.DpiX = r.DpiY = 300;
    r.FallbackFont = "Arial";
    // To is the end of the range, one past the last character, so a FirstNotFitting equal to To
    // means that everything fitted.
    r.To = vx::print::flat_text(d).size();
    // The area is 1000 px wide, room for 40 characters of 25 px, and so deep that its height
    // limits nothing.
    r.Area = {100, 1000, 1100, 100000};
    r.Draw = true;
    // 12 pt by default: characters 25 px wide, lines 50 px high.
    const auto all = vx::print::layout_rich_text(printer.Canvas(), d, r);
    EXPECT_EQ(all.FirstNotFitting, r.To);
    int lines = 0;
    for (const TPrintCall& c : printer.Calls) {
        if (c.What != "Text") continue;
        EXPECT_GE(c.X, 100) << c.Text;
        EXPECT_LE(c.X2, 1100) << c.Text;
        // A line may be drawn in several runs; the one that starts at the left edge counts for the
        // line.
        if (c.X == 100) ++lines;
    }
    // The 40 words with their blanks are 270 characters, at least 7 lines of 40, and "tail" adds
    // one more.
    EXPECT_GT(lines, 4);
    EXPECT_EQ(all.Bottom, 1000 + lines * 50);

    // Room for two lines: the third line's first word did not fit.
    printer.Calls.clear();
    // Two lines end at 1100 and a third would need 1150; the area ends at 1149, one pixel short.
    r.Area.Bottom = 1000 + 2 * 50 + 49;
    const auto part = vx::print::layout_rich_text(printer.Canvas(), d, r);
    // Bottom is the lower edge of the last line that fitted, not the edge of the area.
    EXPECT_EQ(part.Bottom, 1100);
    const std::u32string text = vx::print::flat_text(d);
    // Asserted, not just expected: substr below throws when its start lies past the end of the
    // text.
    ASSERT_LT(part.FirstNotFitting, r.To);
    EXPECT_EQ(text.substr(part.FirstNotFitting, 4), U"word");
    EXPECT_NE(text[part.FirstNotFitting - 1], U'w');
    P_FinishPrintJob();
}

TEST_F(RichPages, TabStopsIndentsAndAlignmentPlaceTheRuns)
{
    int y = 0;
    ASSERT_TRUE(f_StartPrintJob(2, y, "Job", true, 1));
    rt::Document d = rt::document_from_lines({"a\tb", "right", "first"});
    // Tab stops and indents are in twips, 1440 to the inch. At 300 dpi the stop lies 300 px from
    // the area's left edge, at 100 + 300 = 400.
    d.Paragraphs[0].Format.Tabs = {1440};              // one inch from the left edge
    d.Paragraphs[1].Format.Alignment = rt::Align::Right;
    d.Paragraphs[2].Format.LeftIndent = 720;           // half an inch
    // The first-line indent adds to the left indent: 720 + 720 twips are one inch, so "first"
    // starts at 400 like the tabbed "b".
    d.Paragraphs[2].Format.FirstIndent = 720;
    vx::print::TRichLayoutRequest r;
    r.DpiX = r.DpiY = 300;
    r.To = vx::print::flat_text(d).size();
    r.Area = {100, 0, 1100, 10000};
    r.Draw = true;
    vx::print::layout_rich_text(printer.Canvas(), d, r);
    std::map<std::string, int> x;
    for (const TPrintCall& c : printer.Calls)
        if (c.What == "Text") x[c.Text] = c.X;
    EXPECT_EQ(x["a"], 100);
    EXPECT_EQ(x["b"], 400);
    // Five characters of 25 px end flush with the right edge, so the run starts at 975.
    EXPECT_EQ(x["right"], 1100 - 5 * 25);
    EXPECT_EQ(x["first"], 400);
    P_FinishPrintJob();
}

TEST_F(RichPages, PageMarksBreakPagesOnlyInTheDrawingPassAndTheDigitSwitchesTheFooter)
{
    st[2230] = "Page %%1 of %%2";
    DruCtrl.FooterOn = true;
    print_rich([] { load_lines({"first page text", ">NS-0", "second page text", ">NEUESEITE", "third page text"}); });
    EXPECT_EQ(DruCtrl.PageCount, 3);
    // The text goes through two passes, but its two marks give two new pages, not four: a break in
    // the measuring pass would raise this count.
    EXPECT_EQ(std::count(printer.Log.begin(), printer.Log.end(), "NewPage"), 2);
    const std::string all = joined_texts();
    EXPECT_EQ(all.find("PAGEBREAK"), std::string::npos) << all;
    EXPECT_EQ(all.find(">NS"), std::string::npos) << all;
    // Compares whole runs, so a page text drawn in pieces or with part of a mark still attached
    // does not match.
    auto has = [this](int sheet, const std::string& t) {
        for (const TPrintCall& c : texts_on(sheet))
            if (c.Text == t) return true;
        return false;
    };
    EXPECT_TRUE(has(1, "first page text"));
    EXPECT_TRUE(has(2, "second page text"));
    EXPECT_TRUE(has(3, "third page text"));
    EXPECT_TRUE(has(3, "after"));
    // "-0": the second page has no footer; the third has one again.
    EXPECT_TRUE(has(1, "Page 1 of 3"));
    EXPECT_FALSE(has(2, "Page 2 of 3"));
    EXPECT_TRUE(has(3, "Page 3 of 3"));
    // y ends below the text: "after" follows the last rich line.
    int lastRich = 0, after = 0;
    for (const TPrintCall& c : texts_on(3)) {
        if (c.Text == "third page text") lastRich = c.Y2;
        if (c.Text == "after") after = c.Y;
    }
    EXPECT_GE(after, lastRich);
    // Less than two line heights leaves room for a small gap but catches an advance counted twice.
    EXPECT_LT(after, lastRich + 2 * DruCtrl.LineHeight);
}

TEST_F(RichPages, TheMeasuringPassNeverEndsAPage)
{
    int y = 0;
    ASSERT_TRUE(f_StartPrintJob(1, y, "Job", true, 1));
    // The job is started by hand instead of through print_counted, so the page count gets its
    // starting value here.
    DruCtrl.PageCount = 1;
    load_lines({words(3000)});
    ASSERT_TRUE(f_BlockPass(1, y));
    P_PrintRichEditPages(y, 1, 0);
    EXPECT_EQ(DruCtrl.PageCount, 1);
    // Filled again before the second pass, as print_rich does: a pass may not rely on what the one
    // before left in PrintBuffer.
    load_lines({words(3000)});
    ASSERT_TRUE(f_BlockPass(2, y));
    P_PrintRichEditPages(y, 2, 0);
    EXPECT_GT(DruCtrl.PageCount, 3);
    P_FinishPrintJob();
}

// A line too tall even for an empty page has to be printed there all the same; if it were moved on
// again, the printout would never get past "a".
TEST_F(RichPages, AFontTooTallForAnyPageStillMovesOnALineAPage)
{
    // 800 pt: a character fits the line's width, no line the page's height.
    rt::Document d = rt::document_from_lines({"a", "b"});
    // Size is in half-points, hence the factor 2.
    for (rt::Paragraph& p : d.Paragraphs) p.Spans[0].Format.Size = 2 * 800;
    print_rich([&d] { PrintBuffer->ReplaceDocument(d); });
    // "intro" takes the first page, "a" the second and "b" the third.
    EXPECT_EQ(DruCtrl.PageCount, 3);
    EXPECT_EQ(texts_on(2).front().Text, "a");
    EXPECT_EQ(texts_on(3).front().Text, "b");
}

TEST_F(RichPages, ParagraphsTakeTheirLeadingTagsAsTheirFont)
{
    print_counted([](int& y) {
        for (int pass = 1; pass <= 2; ++pass)
            if (f_BlockPass(pass, y)) {
                P_PrintParagraph(y, "[@F+][@G8]bold small", pass, 0);
                // The leading size 12 is expected to leave the canvas size of 10, unlike the 8
                // above, and the second tag must vanish without splitting the run.
                P_PrintParagraph(y, "[@G12]canvas size [@G12]here", pass, 0);
                P_PrintParagraph(y, "plain [@F+]inner", pass, 10);
            }
    });
    std::map<std::string, TPrintCall> calls;
    for (const TPrintCall& c : printer.Calls)
        if (c.What == "Text") calls[c.Text] = c;
    // The counts are asserted before the lookups because operator[] would add an empty call for a
    // missing text and the font checks would then compare defaults.
    ASSERT_EQ(calls.count("bold small"), 1u) << joined_texts();
    EXPECT_TRUE(calls["bold small"].Font.bold());
    EXPECT_EQ(calls["bold small"].Font.Size, 8);
    ASSERT_EQ(calls.count("canvas size here"), 1u) << joined_texts();
    EXPECT_EQ(calls["canvas size here"].Font.Size, 10);
    EXPECT_FALSE(calls["canvas size here"].Font.bold());
    // Tags inside the text are removed; the indent moves the paragraph.
    ASSERT_EQ(calls.count("plain inner"), 1u) << joined_texts();
    EXPECT_EQ(calls["plain inner"].X, DruCtrl.LeftX + f_MmToPixX(2, 10));

    ASSERT_TRUE(run_job(3, [](int& y) { P_PrintParagraph(y, "[@F+]clip[@F-] text", 2, 0); }));
    EXPECT_EQ(vx::print::rich_output_lines(), (std::vector<std::string>{"clip text"}));
}

// A condition's sentence names its symbols as the tables beside it do: the
// subscript in the smaller size and lower than its letter, at the indent,
// broken within the line; the text outputs get the words without tags.
TEST_F(RichPages, ParagraphsKeepTheSubscriptsOfTheirSymbols)
{
    const std::string sentence =
        "The inner wall temperature t[@T+]iob[@T-] at the outlet must not fall below the limit temperature "
        "t[@T+]g[@T-] " + words(30);
    print_counted([&](int& y) {
        for (int pass = 1; pass <= 2; ++pass)
            if (f_BlockPass(pass, y)) P_PrintParagraph(y, sentence, pass, 20);
    });
    const std::vector<TPrintCall> texts = texts_on(1);
    // Finds a run by its exact text, blanks included. It reports with ADD_FAILURE because the
    // fatal assertions need a function that returns void; the empty call lets the test go on.
    const auto drawn = [&](const std::string& t) {
        for (const TPrintCall& c : texts)
            if (c.Text == t) return c;
        ADD_FAILURE() << t << " not drawn alone: " << joined_texts();
        return TPrintCall{};
    };
    const TPrintCall iob = drawn("iob"), g = drawn("g");
    const TPrintCall before = drawn(" at the outlet must not fall below the limit temperature");
    EXPECT_LT(iob.Font.Size, before.Font.Size);
    EXPECT_GT(iob.Y, before.Y) << "a subscript sits below its letter's line";
    EXPECT_EQ(g.Font.Size, iob.Font.Size);
    // Broken into lines that begin at the indent and end before the margin.
    int lines = 0;
    for (const TPrintCall& c : texts) {
        // These words are expected as the paragraph's last line, and anything lower is skipped. A
        // change to the sentence, the indent or the font size can move the break and then needs
        // other words here.
        if (c.Y > drawn("word26 word27 word28 word29 word30").Y) continue; // the page footer
        EXPECT_GE(c.X, DruCtrl.LeftX + f_MmToPixX(2, 20)) << c.Text;
        EXPECT_LE(c.X, DruCtrl.RightX) << c.Text;
        // Adds one for each run that starts exactly at the indent, that is, for each line begun.
        lines += c.X == DruCtrl.LeftX + f_MmToPixX(2, 20);
    }
    EXPECT_GE(lines, 2) << joined_texts();

    ASSERT_TRUE(run_job(3, [&](int& y) { P_PrintParagraph(y, "limit t[@T+]g[@T-] kept", 2, 0); }));
    EXPECT_EQ(vx::print::rich_output_lines(), (std::vector<std::string>{"limit tg kept"}));
}

// A paragraph never parts a value from its unit, whether it goes through the
// rich text or, naming a symbol, through the line printer: wherever the
// line's end falls (the words before the value grow letter by letter), no
// line ends in the number with its unit on the next.
TEST_F(RichPages, ParagraphsKeepAValueWithItsUnit)
{
    const std::string sentences[] = {
        "must deliver a positive pressure of 16.5 Pa at nominal heat output",
        "the limit temperature t[@T+]g[@T-] of 16.5 Pa at nominal heat output",
    };
    for (const std::string& sentence : sentences)
        for (int lead = 0; lead < 40; ++lead) {
            SCOPED_TRACE(sentence + " after " + std::to_string(lead));
            printer.Calls.clear();
            // The filler moves the value one character at a time: in the first sentence "16.5"
            // starts at offset 112 + lead, so it runs from 112 to 151 across the line's end.
            const std::string text = words(12) + " " + std::string(static_cast<std::size_t>(lead), 'x') + " " + sentence;
            print_counted([&](int& y) {
                for (int pass = 1; pass <= 2; ++pass)
                    if (f_BlockPass(pass, y)) P_PrintParagraph(y, text, pass, 0);
            });
            bool whole = false;
            for (const TPrintCall& c : texts_on(1)) {
                // Trimmed because a run may keep its blank at the break, and "16.5 " would slip
                // past the check for a line ending in the number.
                const std::string t = vx::trim_blanks(c.Text);
                EXPECT_FALSE(t.size() >= 4 && t.compare(t.size() - 4, 4, "16.5") == 0) << joined_texts();
                EXPECT_FALSE(t.rfind("Pa ", 0) == 0) << joined_texts();
                whole = whole || t.find("16.5 Pa") != std::string::npos;
            }
            // Without this the two checks above would also pass if the value were not printed at
            // all.
            EXPECT_TRUE(whole) << joined_texts();
        }
}

TEST_F(RichPages, EditorPanesPrintFilledOnTheCanvasAndUnfilledElsewhere)
{
    EDaten.AdrE.Tagesdatum.Text = "14.02.2025";
    vx::MemoryEditor pane;
    pane.LoadFromBytes("{\\rtf1\\ansi{\\fonttbl{\\f0 Times;}}\\f0\\fs36 Date >DATUM\\par}");
    vx::MemoryEditor plain;
    plain.LoadFromBytes("Plain >DATUM\r\n");
    // The line output keeps the field names as they stand; on the canvas below the same panes get
    // the date.
    ASSERT_TRUE(run_job(3, [&](int& y) {
        P_PrintRichEditFrom(y, pane, 2, 0);
        P_PrintEditorText(y, plain, 2, 0);
    }));
    EXPECT_EQ(vx::print::rich_output_lines(), (std::vector<std::string>{"Date >DATUM", "Plain >DATUM"}));

    print_counted([&](int& y) {
        for (int pass = 1; pass <= 2; ++pass)
            if (f_BlockPass(pass, y)) {
                P_PrintRichEditFrom(y, pane, pass, 0);
                P_PrintEditorText(y, plain, pass, 0);
            }
    });
    std::map<std::string, TPrintCall> calls;
    // Counted apart from the map, which keeps one entry per text and would merge the dates of the
    // two panes.
    int dates = 0;
    for (const TPrintCall& c : printer.Calls)
        if (c.What == "Text") {
            calls[c.Text] = c;
            dates += c.Text == "14.02.2025";
        }
    EXPECT_EQ(dates, 2) << joined_texts();
    EXPECT_EQ(calls["Date"].Font.Name, "Times");
    // The \fs36 of the pane is in half-points, so 18 points.
    EXPECT_EQ(calls["Date"].Font.Size, 18);
    // The plain text takes the canvas font of the layout.
    ASSERT_EQ(calls.count("Plain"), 1u) << joined_texts();
    EXPECT_EQ(calls["Plain"].Font.Name, "Arial");
    EXPECT_EQ(calls["Plain"].Font.Size, 10);
    EXPECT_LT(calls["Date"].Y, calls["Plain"].Y);
}

TEST_F(RichPages, TextFileSectionsFillTheirValuesAndASwitchedOffFilePrintsNothing)
{
    const std::string note = tmp("note.txt");
    const std::string off = tmp("off.txt");
    write(note, "Value %%1, %%2 and %%3.");
    write(off, ">>Value %%1");
    ASSERT_TRUE(run_job(3, [&](int& y) {
        // A file that begins with ">>" counts as switched off: not even its heading is printed,
        // and the same holds for the missing file below.
        P_PrintTextFileSection(y, "Switched off", off, 2, "a", "b", "c");
        P_PrintTextFileSection(y, "Missing", note + ".none", 2, "a", "b", "c");
        P_PrintTextFileSection(y, "Note", note, 2, "one", "", "three");
    }));
    EXPECT_EQ(vx::print::rich_output_lines(),
              (std::vector<std::string>{"Note", "Value one, %%2 and three."}));
}

TEST_F(RichPages, AConvertedCopyHoldsTheFilledTextAsRichText)
{
    // Braces and the backslash are RTF syntax and \xC4 is outside ASCII: put in unescaped, the
    // name would break the copy or change on reading.
    EDaten.AdrE.SubAdresse[4].Item[2].Text = "Smith {and} Sons \\ \xC4rger";
    const std::string source = tmp("attachment.rtf");
    const std::string target = tmp("attachment-filled.rtf");
    // The target exists beforehand, so the copy has to replace it.
    write(target, "old");
    write(source, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 To >FIRMA-NAME\\par >NS more\\par}");
    ASSERT_TRUE(run_job(5, [&](int&) { P_ConvertRtfFile(source, target, 0); }));
    std::string bytes;
    ASSERT_TRUE(f_ReadFileToString(target, bytes, false));
    rt::Document d;
    // Read back and compared as text, so the test does not depend on how the RTF is written out.
    ASSERT_TRUE(rt::read_rtf(bytes, d).ok()) << bytes;
    // The page mark is taken out of the copy but the blank after it stays, hence " more".
    EXPECT_EQ(rt::plain_lines(d), (std::vector<std::string>{"To Smith {and} Sons \\ \xC4rger", " more"}));
}

TEST_F(RichPages, ALetterheadAndAnAttachmentPrintOnThreePages)
{
    // Item 1 of address 4 fills >FIRMA-FIRMA and item 2 of address 1 fills >ADR-NAME.
    EDaten.AdrE.SubAdresse[4].Item[1].Text = "Flue Works";
    EDaten.AdrE.SubAdresse[1].Item[2].Text = "Jane Doe";
    EDaten.AdrE.Tagesdatum.Text = "14.02.2025";
    const std::string letterhead = tmp("letterhead.rtf");
    const std::string attachment = tmp("attachment.rtf");
    write(letterhead, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\qc >FIRMA-FIRMA\\par\\ql Dear >ADR-NAME, >DATUM\\par}");
    // The leading >NS moves the attachment off the letterhead's page and >NS-0 starts its second
    // page, which makes three pages with two breaks.
    write(attachment, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 >NS Attachment page one\\par []K-Unterdruck\\par >NS-0\\par "
                      "Attachment page two\\par}");
    print_counted([&](int& y) {
        for (int pass = 1; pass <= 2; ++pass)
            if (f_BlockPass(pass, y)) P_PrintRtfFile(y, letterhead, pass, 0);
        // A block of its own with its own pair of passes, starting at the y the letterhead left
        // behind.
        for (int pass = 1; pass <= 2; ++pass)
            if (f_BlockPass(pass, y)) P_PrintRtfFile(y, attachment, pass, 5);
    });
    EXPECT_EQ(DruCtrl.PageCount, 3);
    EXPECT_EQ(std::count(printer.Log.begin(), printer.Log.end(), "NewPage"), 2);
    const std::string all = joined_texts();
    // A filled field is drawn as a run of its own, so the comma between the name and the date
    // stands alone.
    for (const char* expected : {"Flue Works|", "Dear|Jane Doe|,|14.02.2025|", "Attachment page one|", "T2470|",
                                 "Attachment page two|"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;
    for (const char* marker : {">", "[]", "PAGEBREAK"}) EXPECT_EQ(all.find(marker), std::string::npos) << marker;
    EXPECT_EQ(texts_on(3).front().Text, "Attachment page two");
    // The unticked box of the check field is drawn as a frame.
    bool box = false;
    for (const TPrintCall& c : printer.Calls) box = box || (c.Sheet == 2 && c.What == "FrameRect");
    EXPECT_TRUE(box);
}

} // namespace
