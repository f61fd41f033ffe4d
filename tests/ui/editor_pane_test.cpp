/*
 * Drives the text editor in memory, without a window, and checks tab stops, indents, loading and
 * formatting of a selection. A test loads plain or rich text, gives the commands a user would
 * give, and reads the paragraph format or the document back. The indent commands depend on the tab
 * stops, since they move from one stop to the next.
 */
#include "ui/editor/editor_pane.h"

#include <gtest/gtest.h>

namespace {

using vx::rt::Align;

// The stops are stored in twentieths of a point, hence the division by 20.
std::vector<std::int32_t> stops_in_points(const TEditor& e)
{
    std::vector<std::int32_t> v;
    for (auto t : e.Paragraph().Tabs) v.push_back(t / 20);
    return v;
}

TEST(EditorPane, TabStopsFollowTheStep)
{
    // Stop i at (72 i + 72) x step / 25.4 points, rounded.
    struct Case {
        double step;
        std::int32_t first, second, last;
    } cases[] = {{5, 14, 28, 283}, {10, 28, 57, 567}, {20, 57, 113, 1134}};
    // Each stop is rounded from its exact position, not built up from the first: at 10 mm the
    // second is 56.69, so 57 and not 2 x 28. The twentieth is 1440 x 10 / 25.4 = 566.9, so 567.
    for (const auto& c : cases) {
        vx::MemoryEditor e;
        e.P_SetTabs(c.step);
        const auto stops = stops_in_points(e);
        ASSERT_EQ(stops.size(), 20u);
        EXPECT_EQ(stops[0], c.first) << c.step;
        EXPECT_EQ(stops[1], c.second) << c.step;
        EXPECT_EQ(stops[19], c.last) << c.step;
    }
}

TEST(EditorPane, IndentStepsToTheNeighbouringStop)
{
    vx::MemoryEditor e;
    e.LoadFromBytes("line\r\n");
    // Without stops the first command only sets the 10 mm stops.
    e.P_StepIndent(TIndentStep::FirstForward);
    EXPECT_EQ(stops_in_points(e).size(), 20u);
    EXPECT_EQ(e.Paragraph().FirstIndent, 0);
    EXPECT_EQ(e.Paragraph().LeftIndent, 0);

    e.P_StepIndent(TIndentStep::FirstForward);
    // The first indent counts from the left indent, so the sum is where the first line really
    // starts.
    EXPECT_EQ(e.Paragraph().LeftIndent + e.Paragraph().FirstIndent, 28 * 20);
    e.P_StepIndent(TIndentStep::FirstForward);
    EXPECT_EQ(e.Paragraph().LeftIndent + e.Paragraph().FirstIndent, 57 * 20);
    e.P_StepIndent(TIndentStep::FirstBack);
    EXPECT_EQ(e.Paragraph().LeftIndent + e.Paragraph().FirstIndent, 28 * 20);
    e.P_StepIndent(TIndentStep::FirstBack);
    EXPECT_EQ(e.Paragraph().LeftIndent + e.Paragraph().FirstIndent, 0);

    // The left indent moves the following lines; the first line stays.
    e.P_StepIndent(TIndentStep::FirstForward);
    e.P_StepIndent(TIndentStep::LeftForward);
    e.P_StepIndent(TIndentStep::LeftForward);
    EXPECT_EQ(e.Paragraph().LeftIndent, 57 * 20);
    // The left indent went from 0 over 28 to 57 points. To hold the first line at 28, the first
    // indent must have become -29 points.
    EXPECT_EQ(e.Paragraph().LeftIndent + e.Paragraph().FirstIndent, 28 * 20);

    // From beyond the last stop forward gives 0.
    e.SetParagraph([](vx::rt::ParaFormat& p) { p.LeftIndent = 600 * 20, p.FirstIndent = 0; });
    e.P_StepIndent(TIndentStep::LeftForward);
    EXPECT_EQ(e.Paragraph().LeftIndent, 0);
    e.SetParagraph([](vx::rt::ParaFormat& p) { p.LeftIndent = 0, p.FirstIndent = 600 * 20; });
    e.P_StepIndent(TIndentStep::FirstForward);
    EXPECT_EQ(e.Paragraph().LeftIndent + e.Paragraph().FirstIndent, 0);
}

TEST(EditorPane, ResetFormatAndLoading)
{
    vx::MemoryEditor e;
    e.LoadFromBytes("{\\rtf1 {\\b x}\\par}");
    e.P_SetAlignment(Align::Right);
    e.P_ResetFormat();
    EXPECT_EQ(e.Paragraph().Alignment, Align::Left);
    EXPECT_EQ(stops_in_points(e).front(), 28);
    EXPECT_EQ(e.DefaultFormat.Size, 18);
    EXPECT_FALSE(e.DefaultFormat.Bold);
    // The default format holds an index into the font table, so the name is looked up there.
    EXPECT_EQ(vx::rt::to_cp1252(e.Document().Fonts.at(static_cast<std::size_t>(e.DefaultFormat.Font)).Name), "Arial");

    // Plain bytes are lines, rich text is read, a refused text empties the pane.
    e.LoadFromBytes("a\r\n\xE4" "b\r\n");
    // The line break at the end closes the last line and does not open an empty one.
    EXPECT_EQ(e.PlainLines(), (std::vector<std::string>{"a", "\xE4" "b"}));
    e.LoadFromBytes("{\\rtf1 one\\par two\\'e4\\par}");
    EXPECT_EQ(e.PlainLines(), (std::vector<std::string>{"one", "two\xE4"}));
    EXPECT_TRUE(e.LastRead.ok());
    e.LoadFromBytes("{\\rtf1 " + std::string(70, '{'));
    // Seventy nested groups exceed the depth the reader accepts. The reason remains available in
    // LastRead.
    EXPECT_EQ(e.LastRead.Status, vx::rt::ReadStatus::TooDeep);
    EXPECT_TRUE(e.PlainLines().empty());
}

TEST(EditorPane, SelectionFormatsAWordAndSurvivesSaving)
{
    vx::MemoryEditor e;
    e.LoadFromBytes("{\\rtf1 Sehr geehrte Damen\\par}");
    // Positions are paragraph and character, and the end is not included: "geehrte" covers the
    // characters 5 to 11.
    e.Select({0, 5}, {0, 12});
    EXPECT_EQ(e.SelectedText(), "geehrte");
    e.SetSelectionFormat([](vx::rt::CharFormat& f) { f.Bold = true; });
    // Bold on the middle word splits the single span into the text before, the word and the text
    // after.
    ASSERT_EQ(e.Document().Paragraphs[0].Spans.size(), 3u);
    EXPECT_TRUE(e.Document().Paragraphs[0].Spans[1].Format.Bold);
    EXPECT_TRUE(e.SelectionFormat().Bold);
    vx::MemoryEditor back;
    back.LoadFromBytes(e.SaveToBytes());
    EXPECT_EQ(back.Document(), e.Document());
    // Undo takes the formatting back; undoing again finds nothing.
    ASSERT_TRUE(e.CanUndo());
    e.Undo();
    EXPECT_EQ(e.Document().Paragraphs[0].Spans.size(), 1u);
    // The word is still selected after the undo, so the new text replaces it, and its line break
    // divides the paragraph in two.
    e.InsertText("X\r\nY");
    EXPECT_EQ(e.PlainLines(), (std::vector<std::string>{"Sehr X", "Y Damen"}));
}

} // namespace
