/*
 * Checks the free functions that case-fold, cut, count, wrap, convert and escape program texts, by
 * comparing their results with literal strings. The texts are single-byte strings: the _cp suffix
 * turns a u8 literal into code page bytes, so one letter is one char and positions count letters.
 * Larger sets of inputs stand in row tables whose last column gives the reason and is printed when
 * a row fails. The cutting functions change the string passed to them, so in those tests the order
 * of the calls matters and the remainder is checked as well as the result.
 */
#include "core/text/text_helpers.h"

#include "core/base/cp1252.h"
#include "core/numbers/numeric.h"
#include "core/text/text_case.h"

#include <gtest/gtest.h>

using namespace vx::literals;

namespace {

// The upper form comes from a fixed table, so the result does not depend on the locale of the
// machine. Note that y with diaeresis, 0xFF, goes to 0x9F and thus leaves the block in which the
// other accented letters lie.
TEST(TextCase, FixedCp1252TableNotTheLocale)
{
    struct Row { std::string lower, upper; };
    const Row rows[] = {
        {"abc xyz", "ABC XYZ"},
        {u8"\u00E4\u00F6\u00FC\u00E9\u00F8\u00FE"_cp, u8"\u00C4\u00D6\u00DC\u00C9\u00D8\u00DE"_cp},
        {u8"\u0161\u0153\u017E\u00FF"_cp, u8"\u0160\u0152\u017D\u0178"_cp}, // 0x9A 0x9C 0x9E 0xFF
        {u8"\u00DF\u00B5\u00F7"_cp, u8"\u00DF\u00B5\u00F7"_cp},             // no upper form; division sign
    };
    for (const Row& r : rows) EXPECT_EQ(vx::cp1252_upper(r.lower), r.upper);
    // Every byte maps to a byte whose upper form is itself (idempotent).
    for (int c = 0; c < 256; ++c) {
        // The cast makes bytes from 128 up negative where char is signed, so this loop also covers
        // a table lookup that needs an unsigned index.
        const char u = f_CharUpper(static_cast<char>(c));
        EXPECT_EQ(f_CharUpper(u), u) << c;
    }
    // Sharp s has no upper form in the table and equals itself; it does not match "SS".
    EXPECT_TRUE(f_SameTextUpper(u8"Stra\u00DFe \u0153uvre"_cp, u8"STRA\u00DFE \u0152UVRE"_cp));
    EXPECT_FALSE(f_SameTextUpper("a", "b"));
    // Positions count from 1, and 0 means not found. An empty search text also gives 0, so a
    // caller cannot tell it from a miss.
    EXPECT_EQ(f_PosNoCase(u8"\u00E4B"_cp, u8"x\u00C4b"_cp), 2);
    EXPECT_EQ(f_PosNoCase("", "abc"), 0);
    EXPECT_EQ(f_PosNoCase("z", "abc"), 0);
}

TEST(TextFields, CutTokenSemiFieldAndCounts)
{
    // A cut returns the part before the separator and removes that part and the separator from
    // src: "a;b;" becomes "b;" and then "". Cutting an empty string gives "" again, so a loop has
    // to test src and not the returned token, which may also be an empty field.
    std::string src = "a;b;";
    EXPECT_EQ(f_CutToken(src, ";"), "a");
    EXPECT_EQ(f_CutToken(src, ";"), "b");
    EXPECT_EQ(src, "");
    EXPECT_EQ(f_CutToken(src, ";"), "");
    // Without a separator the whole text is the token and src ends up empty, which is what ends a
    // cutting loop.
    src = "whole";
    EXPECT_EQ(f_CutToken(src, ";"), "whole");
    EXPECT_EQ(src, "");
    // A separator of several characters is removed as a whole; no "-" stays at the start of the
    // rest.
    src = "ab--cd";
    EXPECT_EQ(f_CutToken(src, "--"), "ab");
    EXPECT_EQ(src, "cd");

    // Fields count from 1. Number 0, a number past the last field and a field that is really empty
    // give the same "".
    EXPECT_EQ(f_SemiField("x;y;z", 2), "y");
    EXPECT_EQ(f_SemiField("x;y", 3), "");
    EXPECT_EQ(f_SemiField("x;y", 0), "");
    EXPECT_EQ(f_SemiField(";y", 1), "");

    EXPECT_EQ(f_CountSeparators(";", "a;b;c"), 2);
    EXPECT_EQ(f_CountSeparators(";", " a;b;c; "), 3);
    EXPECT_EQ(f_CountSeparators(" ", "a;b"), 0);
    EXPECT_EQ(f_CountSeparators(";", ""), 0);
    // Blanks around the separator do not count: " ; " does not occur in this text, yet its four
    // semicolons are found.
    EXPECT_EQ(f_CountSeparators(" ; ", ";;x; ;"), 4);
    // Any other separator: the fields are still cut at ";", as long as the
    // rest holds the separator (in any case).
    EXPECT_EQ(f_CountSeparators("X", "axbXc"), 1);
    // One cut at ";" takes the whole text, because it holds no semicolon, and the empty rest ends
    // the count. The two "--" therefore give 1.
    EXPECT_EQ(f_CountSeparators("--", " a--b-- "), 1);
    // "a" is cut while the rest holds an x, then "x" is cut; the rest "b;c" holds none, so the
    // count stops at 2 though another semicolon follows.
    EXPECT_EQ(f_CountSeparators("x", "a;x;b;c"), 2);
    EXPECT_EQ(f_CountSeparators("|", "a;b|c;d"), 2);

    // The tag must stand at the very start and have text between its slashes. Otherwise the result
    // is "", and "[//]x" shows that the text is then left untouched.
    std::string tag = "[/POR/]Rest";
    EXPECT_EQ(f_CutBracketTag(tag), "/POR/");
    EXPECT_EQ(tag, "Rest");
    tag = "[//]x";
    EXPECT_EQ(f_CutBracketTag(tag), "");
    EXPECT_EQ(tag, "[//]x");
    tag = "x[/A/]";
    EXPECT_EQ(f_CutBracketTag(tag), "");

    // A value of blanks counts as empty and gives the dash without the unit. The trimming serves
    // that test alone: " 5" keeps its leading blank in the result.
    EXPECT_EQ(f_JoinOrDash("  ", "m"), "-");
    EXPECT_EQ(f_JoinOrDash(" 5", "m"), " 5 m");
    EXPECT_EQ(f_JoinOrDash("5", ""), "5");
}

TEST(TextMarkers, MarkedParts)
{
    // The marked text H&T is a special case that is replaced by a longer text with a doubled
    // ampersand; other marked texts come back as they stand.
    EXPECT_EQ(f_MarkedPart("Pre !<H&T>! post"), "Harvoss && Tebb");
    // With no closing marker the part runs to the end of the text. f_RemoveMarkers differs here:
    // it takes out complete pairs and leaves a lone opening marker in place.
    EXPECT_EQ(f_MarkedPart("Pre !<rest of it"), "rest of it");
    EXPECT_EQ(f_MarkedPart("no marker"), "");
    EXPECT_EQ(f_MarkedPart("!<h&t>!"), "h&t") << "case-sensitive";
    EXPECT_EQ(f_RemoveMarkers("a!<b>!c!<d"), "abc!<d");
    // The text ends at the earliest stop, whatever the order of the list: "|" is named first, but
    // ending there would give "value;x".
    EXPECT_EQ(f_TextAfterUpTo("key=value;x|y", "=", {"|", ";"}), "value");
    EXPECT_EQ(f_TextAfterUpTo("abc", "=", {";"}), "");
}

TEST(TextBlanks, RemoveBlanks)
{
    // Blanks inside the text go as well as those at its ends, while the tab stays; this is more
    // than a trim.
    std::string t = " a b\tc ";
    P_RemoveBlanks(t);
    EXPECT_EQ(t, "ab\tc");
}

TEST(TextWrap, BreaksAfterBreakCharactersOnly)
{
    // max is the line length in characters, and want holds the inserted breaks as CR LF. A break
    // goes in after the break character, so that blank or hyphen still belongs to the line before
    // it.
    struct Row { std::string text; int max; std::string want; const char* why; };
    // In the first row "aaaa " takes 5 of 6 characters and the next word no longer fits. The limit
    // is not a hard one: a word longer than max gets a line of its own, and trailing blanks may
    // run past it.
    const Row rows[] = {
        {"aaaa bbbbb", 6, "aaaa \r\nbbbbb", "break char stays at the end of the line"},
        {"short", 20, "short", "fits"},
        {"averyveryverylongword next", 5, "averyveryverylongword \r\nnext", "long word stays whole"},
        {"aaa-bbb-ccc", 5, "aaa-\r\nbbb-\r\nccc", "hyphen breaks"},
        {"aa bb\r\ncc dd", 6, "aa bb\r\ncc dd", "existing break restarts the count"},
        {"aaaa bbbb   ", 6, "aaaa \r\nbbbb   ", "no break for trailing break characters"},
        {"it's \"quoted\" text", 9, "it's \r\n\"quoted\" \r\ntext", "quotes come back and count twice"},
        {"a 'b c d e f' g", 6, "a 'b \r\nc d e \r\nf' g", "quoted passages wrap like other text"},
        {"x \xCC\xCC y", 4, "x \r\n\xCC\xCC y", "0xCC bytes are not taken for quotes"},
    };
    for (const Row& r : rows) EXPECT_EQ(f_WrapText(r.text, r.max), r.want) << r.why;
}

// The result page and the message window wrap sentences that carry
// formatted values; a line that ends in "0." reads as a whole value.
TEST(TextWrap, ANumberStaysWholeWithItsSignDecimalsAndUnit)
{
    // Same columns as in the test above; here the rows show which break characters lose their
    // effect inside a value.
    struct Row { std::string text; int max; std::string want; const char* why; };
    // In the first row "(a difference of " has 17 characters, so "0." would just fill the 19 and a
    // break after the dot would tear the value. Holding together goes before the limit:
    // "-338.271,0 Pa" has 13 characters and stays whole at a max of 12. The literals are split
    // after \xB0 and \xDF because a hex escape would also swallow a following C or e.
    const Row rows[] = {
        {"(a difference of 0.3 Pa remains)", 19, "(a difference of \r\n0.3 Pa remains)",
         "English decimals and unit"},
        {"(eine Differenz von 0,3 Pa bleibt)", 24, "(eine Differenz von \r\n0,3 Pa bleibt)",
         "German decimals and unit"},
        {"P_Ze = -338.271,0 Pa", 12, "P_Ze = \r\n-338.271,0 Pa", "German thousands and the sign"},
        {"P_Ze = -338,271.0 Pa", 12, "P_Ze = \r\n-338,271.0 Pa", "English thousands and the sign"},
        {"heat output 24 kW and more", 13, "heat output \r\n24 kW and \r\nmore", "a unit after a whole number"},
        {"bei 20 \xB0" "C Au\xDF" "enluft", 8, "bei \r\n20 \xB0" "C \r\nAu\xDF" "enluft", "a unit of a sign"},
        {"Kessel-Anschluss 0.3 Pa.", 12, "Kessel-\r\nAnschluss \r\n0.3 Pa.",
         "a hyphen between words and the stop after a value still break"},
        {"cases 0, 1, 8 and 9", 9, "cases 0, \r\n1, 8 and \r\n9", "a list of numbers breaks after its commas"},
    };
    for (const Row& r : rows) EXPECT_EQ(f_WrapText(r.text, r.max), r.want) << r.why;
}

TEST(TextCodePages, OemAnsiPairsAndUmlauts)
{
    // The second argument is the direction: 1 turns OEM bytes into ANSI, 2 turns ANSI into OEM,
    // and another number such as 3 returns the text unchanged.
    EXPECT_EQ(f_ConvertOemAnsi("\x81\x94\xE1", 1), u8"\u00FC\u00F6\u00DF"_cp);
    EXPECT_EQ(f_OemToAnsi("\xFC"), "\xFC") << "0xFC is found first as the ANSI u umlaut";
    EXPECT_EQ(f_ConvertOemAnsi(u8"\u00FC\u00D8\u00B2"_cp, 2), "\x81\x9B\xFD");
    EXPECT_EQ(f_ConvertOemAnsi("\x81", 3), "\x81");
    EXPECT_EQ(f_ConvertOemAnsi("plain", 1), "plain");

    // The pairs ue, Ae, Oe and sz are replaced, but ss is not, so "Gruesse" keeps its double s.
    EXPECT_EQ(f_RestoreUmlauts(1, "Mueller Aepfel Oel Gruesse Strasze"),
              u8"M\u00FCller \u00C4pfel \u00D6l Gr\u00FCsse Stra\u00DF"_cp + "e");
    // Both words hold the letters "ue" without meaning an umlaut; plain replacement would damage
    // them.
    EXPECT_EQ(f_RestoreUmlauts(1, "neuer Pueblo"), "neuer Pueblo") << "the two repairs";
    // With 2 as first argument the same word stays as typed.
    EXPECT_EQ(f_RestoreUmlauts(2, "Mueller"), "Mueller");
}

TEST(TextApprovals, KindAndDisplay)
{
    // number has the form maker!number!extra, where the maker and the extra field may be missing.
    // maker is the name already known to the caller, and hide suppresses the maker in the text.
    struct Row { std::string maker, number; bool hide; std::string text, kind; const char* why; };
    // In the first row "acme" equals the known maker apart from case and is dropped, "extra" is
    // cut off, and Z-7-123-45 becomes Z-7.123-45. In the second the makers differ, so the name is
    // put in front with " - ".
    const Row rows[] = {
        {"Acme", "acme!Z-7-123-45!extra", false, "Z-7.123-45", "ZU", "maker dropped, Z separators, extra field hidden"},
        {"Other", "Acme!LE-99!x", false, "Acme - 99", "LE", "LE- prefix removed from the display"},
        {"Other", "Acme!LE-99", true, "99", "LE", "maker hidden"},
        {"", ">CE-0036_CPD", false, "CE-0036 CPD", "CERT", "CE is not a kind prefix; _ shows as blank"},
        {"", "Z-7.1.2", false, "Z-7.1-2", "ZU", "second separator becomes the dot"},
        {"", "12345", false, "12345", "CERT", "no prefix"},
        {"", ">", false, ">", "CERT", "only the direction mark"},
        {"", "", false, "", "CERT", "empty"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(f_ApprovalText(1, r.maker, r.number, r.hide), r.text) << r.why;
        // The kind is read from the stored number, not from the display text, which may have lost
        // its prefix: "99" alone would no longer show LE.
        EXPECT_EQ(f_ApprovalKind(1, r.number), r.kind) << r.why;
    }
    EXPECT_EQ(f_ApprovalKind(1, "hb-12"), "HB") << "upper-cased first";
    // The first three separators are set to dash, dot, dash, whatever they were; a fourth one
    // stays as it is.
    EXPECT_EQ(f_NormaliseZSeparators("Z-1-2-3-4"), "Z-1.2-3-4");
    EXPECT_EQ(f_NormaliseZSeparators("Z.1-2.3"), "Z-1.2-3") << "dot, dash, dot becomes dash, dot, dash";
    EXPECT_EQ(f_ApprovalDisplay("M", "N_1", false), "M - N 1");
}

TEST(TextCsv, MarkupEscapesAndFileNames)
{
    // Tags go, but the blank between two of them is text and stays.
    EXPECT_EQ(f_StripMarkup("[@F+]Bold[@F-] [@G12]x[@\t]y[@SACTIVEFAX]"), "Bold xy");
    EXPECT_EQ(f_StripMarkup("[@f+]lower stays"), "[@f+]lower stays") << "tags are case-sensitive";
    // The number of tags is fixed here on purpose: a tag added to or dropped from the table must
    // be matched by a change to this line.
    EXPECT_EQ(MarkupTags().size(), 30u);

    // A blank field is written as one blank, and the way back turns that blank into "", so an
    // empty field survives a round trip.
    EXPECT_EQ(f_EscapeCsvField("   "), " ");
    // The escapes keep ";" and line breaks out of the stored field, where they would end the field
    // or the line. Outer blanks are lost.
    EXPECT_EQ(f_EscapeCsvField(" a;b\r\nc "), "a[SEMI]b[CRLF]c");
    TString rec;
    // Unescaping replaces the text of the record and leaves State alone; the 5 is checked again
    // below.
    rec.State = 5;
    P_UnescapeCsvField(" ", rec);
    EXPECT_EQ(rec.Text, "");
    // Reading accepts both spellings of the markers, in brackets and between slashes, and in
    // either letter case, though writing uses the bracket form.
    P_UnescapeCsvField("a[semi]b/SEMIKOLON/c[CRLF]d/crlf/e", rec);
    EXPECT_EQ(rec.Text, "a;b;c\r\nd\r\ne");
    EXPECT_EQ(rec.State, 5);
    // The one-line form puts "/" where the stored text has a line break.
    EXPECT_EQ(f_UnescapeCsvOneLine("a[CRLF]b[SEMI]c"), "a/b;c");
    // Escape and unescape are inverse for trimmed, non-empty texts.
    const std::string back = "x;y\r\nz";
    P_UnescapeCsvField(f_EscapeCsvField(back), rec);
    EXPECT_EQ(rec.Text, back);

    // Drive colon and path separators stay, while characters not allowed in a name become "_". The
    // flag adds the semicolon to these: with false "a;b" is kept.
    EXPECT_EQ(f_CleanFileName("C:\\Daten\\Wh?at*.vbq", false), "C:\\Daten\\Wh_at_.vbq");
    EXPECT_EQ(f_CleanFileName("/home/u/a|b;c.vbq", true), "/home/u/a_b_c.vbq");
    EXPECT_EQ(f_CleanFileName("a;b", false), "a;b");
    EXPECT_EQ(f_CleanFileName("", true), "");
}

TEST(TextTests, AddressesAndText)
{
    EXPECT_TRUE(f_IsWebAddress("WWW.example.org"));
    EXPECT_TRUE(f_IsWebAddress("http://www.example.org"));
    EXPECT_TRUE(f_IsWebAddress("http:\\\\www.example.org"));
    EXPECT_FALSE(f_IsWebAddress("https://www.example.org"));
    EXPECT_FALSE(f_IsWebAddress(""));
    // The test asks for an "@" with something on both sides and no more; "a@b" passes without a
    // dot.
    EXPECT_TRUE(f_IsMailAddress("a@b"));
    EXPECT_FALSE(f_IsMailAddress("@ab"));
    EXPECT_FALSE(f_IsMailAddress("ab@"));
    EXPECT_FALSE(f_IsMailAddress("ab"));
    EXPECT_TRUE(f_HasText(" x "));
    EXPECT_FALSE(f_HasText(" \t\r\n"));
}

} // namespace

TEST(TextHelpers, SplitLinesTakesBothLineEndsAndStopsAtTheLimit)
{
    using Lines = std::vector<std::string>;
    EXPECT_EQ(f_SplitLines("a\r\nb\nc", 10), (Lines{"a", "b", "c"}));
    // An empty line in the middle is kept, but a line end at the very end opens no further line.
    EXPECT_EQ(f_SplitLines("a\n\nb\n", 10), (Lines{"a", "", "b"}));
    // Lines past the limit are dropped, not joined to the last one.
    EXPECT_EQ(f_SplitLines("a\nb\nc\n", 2), (Lines{"a", "b"}));
    EXPECT_TRUE(f_SplitLines("", 10).empty());
}
