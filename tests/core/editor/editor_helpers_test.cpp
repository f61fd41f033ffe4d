#include "core/editor/editor_helpers.h"
#include "ui/editor/pane_helpers.h"

#include "core/environment/environment_state.h"
#include "texts/info/info_texts.h"
#include "texts/languages/languages.h"
#include "ui/editor/editor_pane.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/screen_metrics.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
class PlainMemo : public TMultiLineEdit {
public:
    std::vector<std::string> lines;
    std::vector<std::string> PlainLines() const override { return lines; }
};

class EditorHelpers : public ::testing::Test {
protected:
    std::filesystem::path dir;
    void SetUp() override
    {
        dir = std::filesystem::path(VX_TEST_TMP) / "editor";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        vx::reset_environment_state();
        ProgramFolder = dir.string() + "/";
        InfoRtfHeader = "{\\rtf1 H1";
        UpdateRtfHeader = "{\\rtf1 H2";
        InfoRtfTrailer = "}";
        LayoutHeight = 768;
        ScreenWidth = 1280;
        ScreenHeight = 1024;
    }
    void TearDown() override
    {
        vx::reset_environment_state();
        InfoRtfHeader.clear();
        UpdateRtfHeader.clear();
        InfoRtfTrailer.clear();
    }
};
} // namespace

TEST_F(EditorHelpers, LoadRtfFramesTheTextInMemory)
{
    struct Case {
        std::string text;
        int mode;
        std::vector<std::string> lines;
    } cases[] = {
        // Line ends inside rich text are no text.
        {"a\rb\nc\r\nd", 1, {"H1", "abcd"}},
        {"x", 2, {"H2x"}},
        {"{\\rtf1 whole}", 0, {"whole"}},
        {"plain\r\nlines", 0, {"plain", "lines"}},
        {"", 1, {}},
        {"", 2, {}},
    };
    for (const auto& c : cases) {
        vx::MemoryEditor editor;
        editor.LoadFromBytes("previous");
        editor.FontCharset = 77;
        EXPECT_TRUE(f_LoadRtf(c.text, editor, c.mode));
        EXPECT_EQ(editor.PlainLines(), c.lines) << c.text << " mode " << c.mode;
        EXPECT_EQ(editor.FontCharset, f_LanguageCharset());
    }
    // Nothing is written to the program folder on the way.
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

TEST_F(EditorHelpers, CopyAndReadPanes)
{
    vx::MemoryEditor a, b;
    a.LoadFromBytes("{\\rtf1 formatted}\r\n");
    EXPECT_TRUE(f_CopyEditorText(a, b));
    std::string text;
    EXPECT_TRUE(f_EditorText(b, text));
    EXPECT_TRUE(text.starts_with("{\\rtf1"));
    EXPECT_EQ(b.PlainLines(), std::vector<std::string>{"formatted"});
    EXPECT_EQ(b.Document(), a.Document());
}

TEST_F(EditorHelpers, EmptinessTests)
{
    vx::MemoryEditor e;
    EXPECT_FALSE(f_EditorHasText(e));
    e.LoadFromBytes(" \t \r\n\t\r\n");
    EXPECT_FALSE(f_EditorHasText(e));
    e.LoadFromBytes(" \t x\r\n");
    EXPECT_TRUE(f_EditorHasText(e));

    PlainMemo memo;
    EXPECT_FALSE(f_EditorHasLines(memo));
    memo.lines = {""};
    EXPECT_TRUE(f_EditorHasLines(memo));

    TAdresse adr{};
    adr.Item[1].Text = "   ";
    adr.Item[6].Text = "Strasse 1";
    adr.Notiz.Text = "note";
    EXPECT_FALSE(f_AddressHasData(adr));
    adr.Item[5].Text = " x ";
    EXPECT_TRUE(f_AddressHasData(adr));
}

TEST_F(EditorHelpers, FreeHeightInLayoutRows)
{
    struct Case {
        int layout, inner, minimum;
        double rows;
        int free;
        const char* source;
    } cases[] = {
        {600, 500, -1, 1.5, 473, "18 x 1.5 = 27"},
        {601, 500, -1, 1.5, 472, "19 x 1.5 = 28.5 -> 28 (even)"},
        {601, 500, -1, 2.5, 452, "19 x 2.5 = 47.5 -> 48 (even)"},
        {601, 500, 460, 2.5, 460, "minimum wins"},
        {601, 100, -1, 10, -90, "no minimum: may go negative"},
        {601, 100, 0, 10, 0, "minimum 0"},
    };
    TvxForm form;
    for (const auto& c : cases) {
        LayoutHeight = c.layout;
        form.SetHeight(c.inner);
        EXPECT_EQ(f_FreeHeight(form, c.minimum, c.rows), c.free) << c.source;
    }
    LayoutHeight = 768;
    EXPECT_EQ(f_RowHeight(), 19);
    form.SetHeight(500);
    EXPECT_EQ(f_FreeHeightBelow(form, 20, 2), 442);
    form.SetHeight(30);
    EXPECT_EQ(f_FreeHeightBelow(form, 20, 2), 10);
}

TEST_F(EditorHelpers, CentreOnScreen)
{
    int left = 0, top = 0;
    f_CentreOnScreen(TRect{100, 100, 500, 400}, left, top);
    EXPECT_EQ(left, 440);
    EXPECT_EQ(top, 362);
    f_CentreOnScreen(TRect{0, 0, 1283, 1025}, left, top);
    EXPECT_EQ(left, -1); // -3 / 2 cut toward zero
    EXPECT_EQ(top, 0);   // -1 / 2 cut toward zero
}
