// Letter fields and check fields filled from a small project: two heat
// generators on one strand, a chimney of two sections with their heights,
// the four addresses.
#include "calc/geometry/item_lengths.h"
#include "calc/predicates/system_predicates.h"
#include "calc/topology/installation_topology.h"
#include "modules/soot_fire/soot_fire_state.h"
#include "print/engine/letter_fields.h"
#include "print/engine/print_state.h"
#include "print/engine/rich_text.h"
#include "support/project_builder.h"
#include "texts/captions/composite_texts.h"
#include "texts/format/value_format.h"

#include <gtest/gtest.h>

namespace {

namespace rt = vx::rt;
using vx::test::num;
using vx::test::sel;

// Builds one small project in global state for each test. The helpers turn a line of text into a
// document, run either the letter fields or the check fields over it and hand back the first
// paragraph in CP1252, so a test can compare plain strings.
class LetterFields : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(2).chimney(2);
        b.sets(60, {vx::test::letters({1}), vx::test::letters({2})});
        b.heater(1, 20, 400, 5).heater(2, 30, 420, 6);
        // The two makers differ, so a field that picked the wrong heat generator would show up in
        // the text.
        b.werz(1, [](TWerzE& w) { w.Hersteller = sel(7, "Maker One"); });
        b.werz(2, [](TWerzE& w) { w.Hersteller = sel(8, "Maker Two"); });
        b.finish();
        // Section 1 gets 1.5 and section 2 gets 3.0. With unequal heights, >S2-H cannot pass on
        // the value of section 1, and the sum of 4.5 differs from both.
        for (int c = 1; c <= f_SchoSectionCount(); ++c)
            EDaten.AKGeoE[f_SGeoSetOfLetter(c)].H = num(1.5 * c);
        TAdresse& firm = EDaten.AdrE.SubAdresse[4];
        firm.Item[2].Text = "Flue Works";
        firm.Item[11].Text = "0123 456";
        // The value itself looks like a field. It shows whether filling scans inserted text again:
        // >ADR-NAME must leave "x>FIRMA-NAME" as it is.
        EDaten.AdrE.SubAdresse[1].Item[2].Text = "x>FIRMA-NAME";
        EDaten.AdrE.Tagesdatum.Text = "14.02.2025";
        IvsDesignation = "T400 N1 D V2 L50050 G50";
    }
    // EDaten and the other values set here are globals that outlive the fixture, so the state is
    // reset after each test.
    void TearDown() override { vx::reset_all_state(); }

    // The text after filling a one-paragraph document; y well below the top.
    static std::string filled(const std::string& text, int y = 100000, int pass = 2)
    {
        rt::Document d = rt::document_from_lines({text});
        vx::print::fill_letter_fields(d, y, pass);
        return rt::to_cp1252(rt::paragraph_text(d.Paragraphs[0]));
    }
    static std::string checked(const std::string& text)
    {
        rt::Document d = rt::document_from_lines({text});
        vx::print::fill_letter_checks(d);
        return rt::to_cp1252(rt::paragraph_text(d.Paragraphs[0]));
    }
    // The colour of the first character of the word in the filled document.
    static rt::ColorEntry colour_of(const rt::Document& d, const std::u32string& word)
    {
        // The word must lie within a single span to be found. Colour 0, or a document without a
        // colour table, counts as automatic; other numbers index the table.
        for (const rt::Span& s : d.Paragraphs[0].Spans)
            if (s.Text.find(word) != std::u32string::npos)
                return s.Format.Color == 0 || d.Colors.empty() ? rt::ColorEntry{true} : d.Colors[std::size_t(s.Format.Color)];
        ADD_FAILURE() << "no span holds the word";
        return {};
    }
};

TEST_F(LetterFields, FieldsAreReplacedByTheProjectsValues)
{
    // The cases with W3 and S3 count as out of range because there are exactly two of each, so a
    // different count ends the test here.
    ASSERT_EQ(f_WerzCount(), 2);
    ASSERT_EQ(f_SchoSectionCount(), 2);
    const std::string sectionTwo = f_FmtValueUnit(1, 1, EDaten.AKGeoE[f_SGeoSetOfLetter(2)].H.Value);
    struct Case {
        const char* text;
        std::string expected;
    };
    // The sign in front matters: ">" inserts the value as stored, while "<" makes its first letter
    // small, so "Flue Works" becomes "flue Works". Field names match in any case, and a suffix may
    // be a short form, as in >W2-herst.
    const Case cases[] = {
        {"Dear >firma-name.", "Dear Flue Works."},
        {"<FIRMA-NAME", "flue Works"},
        {">Firma-Tel", "0123 456"},
        {">FIRMA-Unknown", ">FIRMA-Unknown"},          // an unlisted suffix stays
        {">FIRMA", ">FIRMA"},                          // a required suffix is missing
        {">BVBEZ:", f_AdrKindCaption(1) + ":"},        // BV finds no suffix, BVBEZ fills
        {">W3-HERSTELLER", "T1779"},                   // beyond the two heat generators
        {">W2-herst", "Maker Two"},
        {">W1", ">W1"},
        {">S-H", f_FmtValueUnit(1, 1, f_SchoListHeightSum())},
        {">S2-H", sectionTwo},
        {">S3-H", "T1779"},
        {">DATUM", "14.02.2025"},
        {">ANREDE", "T2224"},                          // no salutation given
        {">BEARB", "T1327"},
        {">BELEGUNG", "T1582"},                        // more than one heat generator
        {">IVS-KLASSIFIZ", "T400 N1 D V2 L50050 G50"},
        {"a > b", "a > b"},
        // A value holding a field is never expanded again.
        {">ADR-NAME and >FIRMA-NAME", "x>FIRMA-NAME and Flue Works"},
    };
    for (const Case& c : cases) EXPECT_EQ(filled(c.text), c.expected) << c.text;
}

TEST_F(LetterFields, FilledValuesAreBlueExceptTheProjectCaption)
{
    rt::Document d = rt::document_from_lines({">FIRMA-NAME / >BVBEZ"});
    vx::print::fill_letter_fields(d, 100000, 2);
    const rt::ColorEntry value = colour_of(d, U"Flue Works");
    EXPECT_FALSE(value.Automatic);
    EXPECT_EQ(value.Blue, 255);
    EXPECT_EQ(value.Red, 0);
    EXPECT_TRUE(colour_of(d, rt::from_cp1252(f_AdrKindCaption(1))).Automatic);
}

// The digit after PAGEBREAK depends on the suffix: "-0" gives 0; no suffix or another one gives 1.
// The position y must be greater than the page top, and the skip flag belongs to one pass and is
// used up by the first field that meets it.
TEST_F(LetterFields, PageBreakFieldsGiveMarksOnlyBelowThePageTopAndOnceNotAfterTheSkipFlag)
{
    // The two tops differ, so the change between y = 500 and y = 501 shows that the first page's
    // top is the limit here.
    DruCtrl.FirstPageTopY = 500;
    DruCtrl.PageTopY = 200;
    EXPECT_EQ(filled("a>NS-0 b", 500), "a b");        // the very top of a page
    EXPECT_EQ(filled("a>NS-0 b", 501), "a\\PAGEBREAK0 b");
    EXPECT_EQ(filled("a>NS-0b", 501), "a\\PAGEBREAK1"); // the suffix runs on: "-0B"
    EXPECT_EQ(filled("a>NEUESEITE b", 501), "a\\PAGEBREAK1 b");
    EXPECT_EQ(filled("a>ns-x", 501), "a\\PAGEBREAK1");
    EXPECT_EQ(filled("a>NS", 0, 0), "a");               // converting a file
    SkipNextPageBreak[2] = true;
    // The first field uses up the flag and leaves nothing before the bar; the second one finds it
    // cleared and gives its mark.
    EXPECT_EQ(filled(">NS|>NS", 501, 2), "|\\PAGEBREAK1");
    EXPECT_FALSE(SkipNextPageBreak[2]);
    SkipNextPageBreak[1] = true;
    EXPECT_EQ(filled(">NS", 501, 2), "\\PAGEBREAK1"); // the other pass's flag stays
    EXPECT_TRUE(SkipNextPageBreak[1]);
}

TEST_F(LetterFields, CheckFieldsTickExactlyOneOfPositiveAndNegativePressure)
{
    const std::string ticked = rt::to_cp1252(std::u32string(1, vx::print::kBoxTicked));
    const bool positive = f_PositivePressureOperation(-1);
    // The literal is split after \xDC because "b" and "e" are hex digits too and would otherwise
    // be read as part of the escape.
    const std::string text = checked("[]K-\xDC" "berdruck / []K-Unterdruck");
    // The boxes have no CP1252 character: they read as "?".
    EXPECT_EQ(text, "? T2424 / ? T2470");
    // The same line is filled again and read as UTF-32: in CP1252 a ticked and an empty box both
    // become "?", so a swapped tick would go unseen.
    rt::Document d = rt::document_from_lines({"[]K-\xDC" "berdruck / []K-Unterdruck"});
    vx::print::fill_letter_checks(d);
    const std::u32string t = rt::paragraph_text(d.Paragraphs[0]);
    const std::size_t slash = t.find(U'/');
    EXPECT_EQ(t[0], positive ? vx::print::kBoxTicked : vx::print::kBoxEmpty);
    // A blank follows the slash, so the second box stands two places after it: slash at 8, box at
    // 10.
    EXPECT_EQ(t[slash + 2], positive ? vx::print::kBoxEmpty : vx::print::kBoxTicked);
    // The box is set in its own font, 14 point.
    const rt::Span& box = d.Paragraphs[0].Spans[0];
    EXPECT_EQ(box.Text.size(), 1u);
    // The size is held in half points, so 14 point reads as 28.
    EXPECT_EQ(box.Format.Size, 28);
    ASSERT_FALSE(d.Fonts.empty());
    bool named = false;
    // A span refers to its font by the entry's Number, not by its place in the table, hence the
    // search.
    for (const rt::FontEntry& f : d.Fonts) named = named || (f.Number == box.Format.Font && f.Name == U"DejaVu Sans");
    EXPECT_TRUE(named);
}

// An unlisted name leaves the whole field untouched, brackets included. A number beyond the two
// heat generators gives the same text as in the letter fields. The bare "[]" becomes a box when a
// blank follows, but stays at the end of the text.
TEST_F(LetterFields, CheckFieldsOutsideTheTableStayAndAnEmptyBoxNeedsABlank)
{
    EXPECT_EQ(checked("[]VS-Schornstein"), "[]VS-Schornstein");
    EXPECT_EQ(checked("[]AR-X"), "[]AR-X");
    EXPECT_EQ(checked("[]K-Sonstiges"), "[]K-Sonstiges");
    EXPECT_EQ(checked("[]W3-OffenerKamin"), "T1779");
    EXPECT_EQ(checked("a [] b"), "a ? b");
    EXPECT_EQ(checked("[]"), "[]");
}

// The list is split at semicolons and an entry must match in full: "-TELE" fails although
// "-TELEFON" begins with it, and an empty suffix matches nothing.
TEST(LetterFieldAliases, AliasesMatchWholeWordsIgnoringCase)
{
    EXPECT_TRUE(f_MatchAlias("-tel", "-TELEFON;-TEL"));
    EXPECT_TRUE(f_MatchAlias("-TELEFON", "-TELEFON;-TEL"));
    EXPECT_FALSE(f_MatchAlias("-TELE", "-TELEFON;-TEL"));
    EXPECT_FALSE(f_MatchAlias("", "-TELEFON;-TEL"));
    // Ignoring case must cover CP1252 umlauts as well: 0xFC and 0xDC are the small and capital
    // form of one letter, which plain ASCII folding would keep apart.
    EXPECT_TRUE(f_MatchAlias("-\xFC" "berdruck", "-\xDC" "BERDRUCK"));
    EXPECT_EQ(P_CheckBoxText(true, "Yes"), std::u32string(1, vx::print::kBoxTicked) + U" Yes");
    // The blank after the box stays even when the caption is empty.
    EXPECT_EQ(P_CheckBoxText(false, ""), std::u32string(1, vx::print::kBoxEmpty) + U" ");
}

// Positions run through the whole document, and each paragraph end counts as one "\r". In
// "ab\rcdef\r" the "c" is at 3 and "de" at 4 and 5; the end of a range, here 6, is not part of it.
TEST(RichTextPositions, ReplacingKeepsTheFormatAroundAndCountsLineBreaksOnce)
{
    rt::Document d = rt::document_from_lines({"ab", "cdef"});
    d.Paragraphs[1].Spans[0].Format.Bold = true;
    EXPECT_EQ(vx::print::flat_text(d), U"ab\rcdef\r");
    // "de" in the second paragraph (positions 4..5) by two lines.
    const std::size_t n = vx::print::replace_range(d, 4, 6, U"x\r\ny");
    // The four characters given become three, since "\r\n" is stored as a single "\n" inside the
    // paragraph. The count returned is the stored length, which a caller needs to go on behind the
    // new text.
    EXPECT_EQ(n, 3u);
    EXPECT_EQ(vx::print::flat_text(d), U"ab\rcx\nyf\r");
    // The new text takes on the bold format around it, so the paragraph remains one span.
    ASSERT_EQ(d.Paragraphs[1].Spans.size(), 1u);
    EXPECT_TRUE(d.Paragraphs[1].Spans[0].Format.Bold);
    EXPECT_EQ(vx::print::locate(d, 3).Paragraph, 1u);
    // A position past the end is held to the end of the last paragraph: "cx\nyf" has five
    // characters, so 99 gives offset 5.
    EXPECT_EQ(vx::print::locate(d, 99).Offset, 5u);
}

} // namespace
