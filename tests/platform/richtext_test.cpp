/*
 * Checks that RTF bytes become a document of fonts, colours, raw header groups and paragraphs made
 * of formatted spans, and that the writer turns such a document back into stable bytes. Inputs go
 * through read_rtf, first as small tables with known results, then as files, then as random and
 * mutated text. What is accepted is mostly sent through a second cycle of writing and reading,
 * which shows up anything the model loses. What is refused must carry the right status, and where
 * the document is checked it must be empty.
 */
#include "platform/richtext/rtf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace {

using namespace vx::rt;

// For inputs that must be accepted. A failure is recorded but does not stop the caller, which goes
// on with whatever document came back.
Document read_ok(std::string_view bytes)
{
    Document d;
    const ReadResult r = read_rtf(bytes, d);
    EXPECT_TRUE(r.ok()) << describe(r) << " for " << bytes;
    return d;
}

// Joins paragraphs with a bar, so "a|" in a table means two paragraphs of which the second is
// empty.
std::u32string text_of(const Document& d)
{
    std::u32string t;
    for (std::size_t i = 0; i < d.Paragraphs.size(); ++i) {
        if (i > 0) t += U'|';
        t += paragraph_text(d.Paragraphs[i]);
    }
    return t;
}

// Binary mode keeps CR LF and high bytes as they are. A file that cannot be opened gives an empty
// string, which the reader refuses as NotRtf.
std::string slurp(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Read -> write -> read gives the same document, and writing that again
// the same bytes.
void expect_round_trip(const Document& d, const std::string& what)
{
    const std::string once = write_rtf(d);
    Document again;
    const ReadResult r = read_rtf(once, again);
    // A failed ASSERT leaves only this helper, so a table loop calling it still reaches its
    // remaining cases.
    ASSERT_TRUE(r.ok()) << describe(r) << " re-reading " << what;
    EXPECT_TRUE(again == d) << "model changed on re-reading " << what << "\nwritten: " << once;
    EXPECT_EQ(write_rtf(again), once) << what;
}

TEST(RichTextReader, TextEscapesSymbolsAndCodePages)
{
    struct Case {
        const char* rtf;
        std::u32string text;
    } cases[] = {
        {R"({\rtf1\ansi a\\b\{c\}d})", U"a\\b{c}d"},
        {R"({\rtf1 x\~y\-z\_w})", U"x\u00A0y\u00ADz\u2011w"},
        {R"({\rtf1 a\tab b\line c})", U"a\tb\nc"},
        {R"({\rtf1\ansi\ansicpg1252 \'e4\'80})", U"\u00E4\u20AC"},
        {R"({\rtf1\ansi\ansicpg1251 \'c0\'ff})", U"\u0410\u044F"},
        {R"({\rtf1\ansi\ansicpg1250 \'8a})", U"\u0160"},
        {R"({\rtf1\ansi\ansicpg1253 \'c1})", U"\u0391"},
        {R"({\rtf1\ansi\ansicpg1254 \'d0})", U"\u011E"},
        {R"({\rtf1\ansi\ansicpg437 \'e4})", U"\u00E4"}, // unknown code page reads as 1252
        {R"({\rtf1 \u8364?x})", U"\u20ACx"},             // one fallback character skipped
        {R"({\rtf1 \uc2\u8364\'80\'80x})", U"\u20ACx"},  // two skipped, hex escapes count one each
        {R"({\rtf1 \uc0\u8364 x})", U"\u20ACx"},
        {R"({\rtf1 {\uc3\u937?}?x})", U"\u03A9?x"},      // a group end stops the skipping
        {R"({\rtf1 \u-10179?\u-8704?})", U"\U0001F600"}, // surrogate pair, negative form
        {R"({\rtf1 \u55357?x})", U"\uFFFDx"},            // lone high surrogate
        {R"({\rtf1 \u9999999?})", U"\uFFFD"},
        {R"({\rtf1 a\par b\par})", U"a|b"},             // the empty rest after the last \par is no paragraph
        {R"({\rtf1 a\par\par})", U"a|"},
        {"{\\rtf1 a\r\nb\\\r\nc}", U"ab|c"},             // line ends are no text; backslash-newline is \par
        {R"({\rtf1 \unknownword42 x\*y})", U"xy"},
        {"{\\rtf1 a\x01" "b}", U"ab"},                   // control bytes are no text
        {"{\\rtf1 \x01{\\*\\g x}a}", U"a"},           // ... and no content before a header group
        {R"({\rtf1 a})", U"a"},
        {R"({\rtf1 a} ignored)", U"a"},
        {R"({\rtf1 missing close)", U"missing close"},
    };
    for (const auto& c : cases) {
        const Document d = read_ok(c.rtf);
        EXPECT_EQ(text_of(d), c.text) << c.rtf;
        // Each table entry is also written and read again, so escapes and symbols are tested in
        // both directions.
        expect_round_trip(d, c.rtf);
    }
}

TEST(RichTextReader, CharacterAndParagraphFormats)
{
    const Document d = read_ok(
        R"({\rtf1\ansi\deff1{\fonttbl{\f0\froman\fcharset0\fprq2 Times New Roman;}{\f1\fswiss Arial;}})"
        R"({\colortbl ;\red255\green0\blue0;\red0\green0\blue300;})"
        R"(\pard\qc\li567\ri283\fi-283\tx1134\tx2268 plain {\b bold\b0 not {\i\ul iu\ulnone  i}} \fs20\f0\cf1 red\par )"
        R"(second\pard\qr  right \plain reset\par})");
    ASSERT_EQ(d.Fonts.size(), 2u);
    // -1 marks a control word that was absent: Arial names neither a character set nor a pitch,
    // while 0 for Times New Roman was really given.
    EXPECT_EQ(d.Fonts[0], (FontEntry{0, "froman", 0, 2, U"Times New Roman"}));
    EXPECT_EQ(d.Fonts[1], (FontEntry{1, "fswiss", -1, -1, U"Arial"}));
    EXPECT_EQ(d.DefaultFont, 1);
    // The empty entry before the first semicolon counts as colour 0 and means automatic, so \cf1
    // is the red one.
    ASSERT_EQ(d.Colors.size(), 3u);
    EXPECT_TRUE(d.Colors[0].Automatic);
    EXPECT_EQ(d.Colors[1], (ColorEntry{false, 255, 0, 0}));
    EXPECT_EQ(d.Colors[2].Blue, 255); // clamped
    ASSERT_EQ(d.Paragraphs.size(), 2u);

    const Paragraph& p = d.Paragraphs[0];
    EXPECT_EQ(p.Format, (ParaFormat{Align::Centre, 567, 283, -283, {1134, 2268}}));
    struct Want {
        std::u32string text;
        bool b, i, u;
        int font, size, color;
    } want[] = {
        {U"plain ", false, false, false, 1, 24, 0}, {U"bold", true, false, false, 1, 24, 0},
        {U"not ", false, false, false, 1, 24, 0},   {U"iu", false, true, true, 1, 24, 0},
        {U" i", false, true, false, 1, 24, 0},      {U" ", false, false, false, 1, 24, 0},
        {U"red", false, false, false, 0, 20, 1},
    };
    ASSERT_EQ(p.Spans.size(), std::size(want));
    for (std::size_t k = 0; k < std::size(want); ++k) {
        const auto& s = p.Spans[k];
        EXPECT_EQ(s.Text, want[k].text) << k;
        // Font 1 comes from \deff1 and size 24 is the default in half points. Only "red" has its
        // own font, size and colour.
        EXPECT_EQ(s.Format, (CharFormat{want[k].b, want[k].i, want[k].u, want[k].font, want[k].size, want[k].color})) << k;
    }
    // The paragraph format is the one in force at its \par; \plain resets
    // the characters to the default font.
    const Paragraph& q = d.Paragraphs[1];
    EXPECT_EQ(q.Format.Alignment, Align::Right);
    // \pard cleared the two tab stops of the first paragraph before \qr was set.
    EXPECT_TRUE(q.Format.Tabs.empty());
    EXPECT_EQ(q.Spans.back().Text, U"reset");
    EXPECT_EQ(q.Spans.back().Format, (CharFormat{false, false, false, 1, 24, 0}));
    expect_round_trip(d, "formats");
}

TEST(RichTextReader, UnknownGroupsAreKeptRawAndWrittenBackUnchanged)
{
    // The three bytes after \bin3 are an opening brace, a closing brace and a backslash. They have
    // to be counted off, not parsed, or the group would end in the wrong place.
    const std::string logo = R"({\*\shppict{\pict\pngblip\picw10\pich10 89504e47{\*\blipuid 00ff}\bin3 {}\}})";
    const std::string info = R"({\info{\author X}})";
    const std::string rtf = R"({\rtf1\ansi{\fonttbl{\f0\fnil{\*\panose 0000}Arial;}})" + info +
                            R"({\*\generator Writer 1.0;}\pard )" + logo + R"(Firma\par Strasse {\field{\*\fldinst PAGE}{\fldrslt 1}}\par})";
    const Document d = read_ok(rtf);
    EXPECT_EQ(d.Fonts.at(0).Name, U"Arial"); // the panose group inside the table is skipped
    // The info and generator groups. The font table is not among them, because it is read into
    // Fonts.
    ASSERT_EQ(d.HeaderGroups.size(), 2u);
    EXPECT_EQ(d.HeaderGroups[0], info);
    ASSERT_EQ(d.Paragraphs.size(), 2u);
    // The logo, with its binary bytes, stays at the start of its paragraph.
    ASSERT_EQ(d.Paragraphs[0].Spans.size(), 2u);
    EXPECT_EQ(d.Paragraphs[0].Spans[0].Raw, logo);
    EXPECT_EQ(d.Paragraphs[0].Spans[1].Text, U"Firma");
    // The field is unknown to the model, so it is kept whole as one raw span behind the text
    // "Strasse ".
    EXPECT_TRUE(d.Paragraphs[1].Spans.back().IsRaw());
    const std::string written = write_rtf(d);
    EXPECT_NE(written.find(logo), std::string::npos);
    EXPECT_NE(written.find(info), std::string::npos);
    expect_round_trip(d, "raw groups");
}

TEST(RichTextWriter, WritesTheSubsetWithEscapes)
{
    Document d;
    // A semicolon ends a name in the font table, so the writer has to send this one as \'3b.
    d.Fonts.push_back(FontEntry{0, "fswiss", 0, -1, U"Odd;Name"});
    CharFormat bold;
    bold.Bold = true;
    append_text(d.Paragraphs[0], CharFormat{}, U"a\\{}\u00E4\u20AC\u0416\U0001F600\t\u00A0");
    append_text(d.Paragraphs[0], bold, U"B");
    const std::string out = write_rtf(d);
    // The change to bold is written as \plain followed by the full format, not as a difference
    // from the span before.
    EXPECT_EQ(out, "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset0 Odd\\'3bName;}}\r\n"
                   "\\pard a\\\\\\{\\}\\'e4\\'80\\u1046?\\u-10179?\\u-8704?\\tab \\~\\plain\\f0\\fs24\\b B\\par\r\n}");
    expect_round_trip(read_ok(out), "written");
    // rtf_escape takes CP1252 bytes, not UTF-8: 0xE4 becomes \'e4, CR LF together become one \par,
    // and the tab becomes \tab.
    EXPECT_EQ(rtf_escape("a\\b{c}\xE4\r\nx\ty"), "a\\\\b\\{c\\}\\'e4\\par x\\tab y");
    // Escaped text can be spliced into a document and reads back as the same characters, braces
    // and backslash included.
    const Document inserted = read_ok("{\\rtf1 " + rtf_escape("{\xC4}\\") + "}");
    EXPECT_EQ(text_of(inserted), U"{\u00C4}\\");
}

TEST(RichTextReader, RefusesInputPastTheCaps)
{
    // The outer group counts as a level: 63 inner braces make 64 levels, which is accepted, and
    // one more is refused.
    const std::string deep64 = "{\\rtf1 " + std::string(63, '{') + "x" + std::string(63, '}') + "}";
    const std::string deep65 = "{\\rtf1 " + std::string(64, '{') + "x" + std::string(64, '}') + "}";
    // The limit of 32 applies to the letters of a control word, without the backslash.
    const std::string word32 = "{\\rtf1 \\" + std::string(32, 'a') + " x}";
    const std::string word33 = "{\\rtf1 \\" + std::string(33, 'a') + " x}";
    std::string huge = "{\\rtf1 ";
    // One byte past the limit, so this is the smallest input refused for its size.
    huge.resize(kMaxInputBytes + 1, 'x');
    // Pairs on either side of a limit where possible. \bin3 finds exactly its three bytes, while
    // \bin9 runs past the end. A missing final brace alone is accepted, as the first table shows,
    // but an unclosed \pict group is Unbalanced.
    struct Case {
        std::string rtf;
        ReadStatus status;
    } cases[] = {
        {deep64, ReadStatus::Ok},
        {deep65, ReadStatus::TooDeep},
        {word32, ReadStatus::Ok},
        {word33, ReadStatus::WordTooLong},
        {"{\\rtf1 {\\pict\\bin3 abc}}", ReadStatus::Ok},
        {"{\\rtf1 {\\pict\\bin9 abc}}", ReadStatus::BadBinary},
        {"{\\rtf1 \\bin99999999999999999999 x}", ReadStatus::BadBinary}, // clamped, still too long
        {"{\\rtf1 {\\pict 0a0b", ReadStatus::Unbalanced},
        {"plain text", ReadStatus::NotRtf},
        {"", ReadStatus::NotRtf},
        {huge, ReadStatus::TooLarge},
    };
    for (const auto& c : cases) {
        Document d;
        // The old text proves that a refusal clears the document: without it, an untouched
        // document would pass as well.
        append_text(d.Paragraphs[0], CharFormat{}, U"old");
        const ReadResult r = read_rtf(c.rtf, d);
        EXPECT_EQ(r.Status, c.status) << c.rtf.substr(0, 80);
        if (!r.ok()) {
            EXPECT_EQ(d, Document{}) << "a refused input leaves an empty document";
            EXPECT_NE(describe(r).find("refused"), std::string::npos);
        }
    }
    // Parameters are clamped to 32 bits.
    const Document d = read_ok("{\\rtf1 \\li99999999999 \\fi-99999999999 x\\par}");
    EXPECT_EQ(d.Paragraphs[0].Format.LeftIndent, 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest value has no
    // direct int literal.
    EXPECT_EQ(d.Paragraphs[0].Format.FirstIndent, -2147483647 - 1);
}

TEST(RichTextReader, CorruptFixturesAreRefusedCleanly)
{
    // The start of a fixture's file name states the status it must be refused with. A new fixture
    // has to begin with one of these, or the test fails on it.
    const std::pair<const char*, ReadStatus> prefixes[] = {
        {"too_deep", ReadStatus::TooDeep},       {"word_too_long", ReadStatus::WordTooLong},
        {"bad_binary", ReadStatus::BadBinary},   {"unbalanced", ReadStatus::Unbalanced},
        {"not_rtf", ReadStatus::NotRtf},
    };
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(VX_FIXTURES_DIR "/corrupt/richtext")) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".rtf") continue;
        const auto* match = std::find_if(std::begin(prefixes), std::end(prefixes),
                                         [&](const auto& p) { return name.starts_with(p.first); });
        ASSERT_NE(match, std::end(prefixes)) << name << " has no known refusal prefix";
        Document d;
        EXPECT_EQ(read_rtf(slurp(entry.path()), d).Status, match->second) << name;
        ++seen;
    }
    // Keeps the test from passing on an empty folder.
    EXPECT_GE(seen, 5);
}

TEST(RichTextReader, InfoTextFilesReadToTheirTexts)
{
    for (const char* file : {"vbx_INF_DEU.RTF", "vbx_INF_ENG.RTF", "vbx_XUPDX.RTF"}) {
        const Document d = read_ok(slurp(std::filesystem::path(VX_SOURCE_DIR) / "data/info" / file));
        const auto lines = plain_lines(d);
        ASSERT_FALSE(lines.empty()) << file;
        // One line starting with ## is enough for a file to pass. The exact text is checked only
        // for the German file further down.
        bool marker = false;
        for (const auto& l : lines) marker = marker || l.starts_with("##");
        EXPECT_TRUE(marker) << file;
        expect_round_trip(d, file);
    }
    // Line ends in the file are no text: the marker and its text share the
    // paragraph.
    const auto de = plain_lines(read_ok(slurp(std::filesystem::path(VX_SOURCE_DIR) / "data/info/vbx_INF_DEU.RTF")));
    EXPECT_NE(std::find(de.begin(), de.end(), "##100Hier geben Sie die Daten der Abgasanlage ein."), de.end());
}

// Random and mutated inputs: the reader never crashes or hangs, refuses
// only with a status, and what it accepts survives writing and reading.
TEST(RichTextReader, FuzzRandomAndMutatedInputs)
{
    // Valid documents to start the mutations from, with tables, formats, raw groups, binary data
    // and a second code page, so that a small edit lands near the harder paths of the reader.
    const std::string seeds[] = {
        R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\fmodern Courier New;}}{\colortbl;\red1\green2\blue3;})"
        R"(\pard\qc\li100\fi-50\tx720 Brief{\b fett}\par\pard\tab{\i kursiv\ul u\ulnone}\'e4\u8364?\~\-\_\line x\par})",
        R"({\rtf1 {\*\shppict{\pict\bin2 {}}}text{\field{\*\fldinst PAGE}}\uc0\u937 \par\plain\fs18\cf1 end})",
        R"({\rtf1\ansi\ansicpg1251 {\info{\title t}}\'c0\'e1{\b\i\ul\f1\fs40 A}\par})",
    };
    // The start value is fixed and this generator's sequence is set by the standard, so every run
    // tests the same inputs and a failure can be repeated.
    std::mt19937 rng(20261213);
    // The backslash is listed three times to be drawn more often, since most of the syntax starts
    // with it.
    const std::string alphabet = "{}\\\\\\'abcdefuxpqrl0123456789-*; \r\n\xE4\x01";
    const char* words[] = {"\\par ", "\\b", "\\u", "\\uc", "\\bin", "\\'", "{\\*", "{\\pict ", "\\fonttbl", "\\colortbl",
                           "\\f", "\\tx", "\\line", "}", "{", "\\-", "\\~", "\\ansicpg1251", "\\fs"};
    // A failed ASSERT returns from the lambda only, so the later inputs are still tried. Refused
    // inputs need only leave an empty document, while accepted ones must survive the whole cycle.
    auto check = [&](const std::string& input) {
        Document d;
        const ReadResult r = read_rtf(input, d);
        if (!r.ok()) {
            ASSERT_EQ(d, Document{});
            return;
        }
        ASSERT_FALSE(d.Paragraphs.empty());
        const std::string once = write_rtf(d);
        Document again;
        ASSERT_TRUE(read_rtf(once, again).ok()) << "input: " << input << "\nwritten: " << once;
        ASSERT_TRUE(again == d) << "input: " << input << "\nwritten: " << once;
        ASSERT_EQ(write_rtf(again), once) << "input: " << input;
    };
    // Each round checks one random and one mutated input, 20000 in all.
    for (int n = 0; n < 10000; ++n) {
        // Random: the opening and then random pieces.
        std::string s = "{\\rtf1 ";
        const int len = static_cast<int>(rng() % 200);
        for (int k = 0; k < len; ++k) {
            if (rng() % 3 == 0) s += words[rng() % std::size(words)];
            else s += alphabet[rng() % alphabet.size()];
            if (rng() % 5 == 0) s += std::to_string(static_cast<int>(rng() % 70000) - 35000);
        }
        check(s);
        // Mutated: a seed with bytes replaced, inserted and removed.
        std::string m = seeds[rng() % std::size(seeds)];
        const int edits = 1 + static_cast<int>(rng() % 6);
        // The empty check also protects the remainder below, which would otherwise divide by zero
        // once the erasing has used up the text.
        for (int e = 0; e < edits && !m.empty(); ++e) {
            const std::size_t at = rng() % m.size();
            switch (rng() % 4) {
            case 0: m[at] = static_cast<char>(rng() % 256); break;
            case 1: m.insert(at, 1, alphabet[rng() % alphabet.size()]); break;
            // Removes up to 8 bytes. Near the end erase takes only what is left, so the count
            // needs no check.
            case 2: m.erase(at, 1 + rng() % 8); break;
            default: m.insert(at, words[rng() % std::size(words)]); break;
            }
        }
        check(m);
    }
}

} // namespace
