/*
 * Runs the data file compiler on small sources in a test folder and reads back what it wrote.
 * P_CompileDataFiles turns a source into a .TX$ data file and, for sources with blocks, an .IDX
 * index whose lines give block number, byte offset and length. The first argument selects the kind
 * of source, which decides what lines are kept, whether markers stay in the data and whether the
 * text is scrambled. The tests at the top cover the line and field helpers on their own.
 */
#include "core/datafiles/compiler.h"

#include "datafiles_fixture.h"
#include "platform/system/files.h"

namespace {
// The bytes are split first and unscrambled line by line afterwards. This works because scrambling
// leaves the line ends as they are.
TStringList unscrambled_lines(const std::string& bytes)
{
    TStringList lines = vx::split_text_lines(bytes);
    for (auto& l : lines) P_UnscrambleText(l);
    return lines;
}
} // namespace

using Compiler = DataFilesTest;

TEST(TextLines, EveryLineEndSplitsOnce)
{
    struct Row {
        std::string in;
        std::vector<std::string> out;
    } rows[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"\r\n\r\n", {"", ""}},
        {"a\r\r\nb\n\nc", {"a", "", "b", "", "c"}},
        {"x\ry\rz\nw\r", {"x", "y", "z", "w"}},
        {std::string("n\0l\r\n", 5), {std::string("n\0l", 3)}},
    };
    for (const auto& r : rows) EXPECT_EQ(vx::split_text_lines(r.in), r.out) << r.in;
}

TEST(CsvUnquote, Cases)
{
    // Only the quotes around a field go. Doubled quotes inside it stay doubled and are not reduced
    // to one.
    struct Row {
        const char* in;
        const char* out;
    } rows[] = {
        {R"("a";"b";"c")", "a;b;c"},
        {R"(1;"x y";2)", "1;x y;2"},
        {R"("say ""hi""";b)", R"(say ""hi"";b)"}, // inner quotes stay
        {"plain", "plain"},
        {"\"", ""},
        {"", ""},
    };
    for (const auto& r : rows) EXPECT_EQ(f_UnquoteCsvRow(r.in), r.out) << r.in;
}

TEST(CatalogueBlanks, FieldStartsAndSeparators)
{
    // Blanks before a separator are dropped, and so are those at the start of a field, except in
    // the third field, which keeps them. A third field of blanks only still becomes empty, because
    // its blanks stand before a separator. Blanks at the end of the line stay.
    EXPECT_EQ(vx::normalise_catalogue_blanks("a ;  b ;  c"), "a;b;  c");
    EXPECT_EQ(vx::normalise_catalogue_blanks(" 1 ; 2 ;  3 ; 4  "), "1;2;  3;4  ");
    EXPECT_EQ(vx::normalise_catalogue_blanks("x;;   ;y"), "x;;;y");
}

TEST(LanguageIndex, FirstFieldAnyCase)
{
    // The index is the position of the language, counted from 1, and 0 means not found. Only the
    // first field is looked at, so DEU in the second field does not count.
    EXPECT_EQ(f_LanguageIndexOfRow("DEU;x"), 1);
    EXPECT_EQ(f_LanguageIndexOfRow("fra;x"), 3);
    EXPECT_EQ(f_LanguageIndexOfRow("EUR"), 23);
    EXPECT_EQ(f_LanguageIndexOfRow("Text;DEU"), 0);
}

TEST_F(Compiler, CsvCatalogueKeepsDataLinesOnly)
{
    // The heading, the empty line and the note without a separator must go. An empty first field
    // is removed with its separator, so ";x;y" becomes "x;y".
    write("vbx_AKL.CSV", "Nr;Name\r\n12;a\r\n;x;y\r\n\r\n;a ;  b ;  c\r\nnote without separator\r\n-5;neg\r\n");
    std::string msg;
    P_CompileDataFiles(5, "vbx_AKL", dir.string(), dir.string(), msg);
    EXPECT_EQ(msg, "Datei vbx_AKL.CSV ok");
    const TStringList lines = unscrambled_lines(read("vbx_AKL.TX$"));
    EXPECT_EQ(lines, (TStringList{"12;a", "x;y", "a;b;  c", "-5;neg"}));
    // No marker: one block 0 over the whole file.
    EXPECT_EQ(read("vbx_AKL.IDX"), "0;0;" + std::to_string(read("vbx_AKL.TX$").size()) + "\r\n");
}

TEST_F(Compiler, BlocksAndIndex)
{
    // Two markers in a row leave an empty block for the first.
    write("vbx_AKL.CSV", "head;er\r\n1;pre\r\n#300001\r\n#300002\r\n2;in two\r\n3;more\r\n\"#300003\"\r\n4;last\r\n");
    std::string msg;
    P_CompileDataFiles(5, "vbx_AKL", dir.string(), dir.string(), msg);
    const std::string data = read("vbx_AKL.TX$");
    const TStringList index = vx::split_text_lines(read("vbx_AKL.IDX"));
    ASSERT_EQ(index.size(), 4u);
    const TStringList raw = vx::split_text_lines(data);
    ASSERT_EQ(raw.size(), 4u);
    // Adds 2 for the CR LF that splitting took away. Lengths and offsets count the bytes as stored
    // in the data file, so they are taken from the scrambled lines.
    const auto len = [&](int i) { return std::to_string(raw[i].size() + 2); };
    const auto off = [&](int n) {
        std::size_t o = 0;
        for (int i = 0; i < n; ++i) o += raw[i].size() + 2;
        return std::to_string(o);
    };
    EXPECT_EQ(index[0], "0;0;" + len(0));
    // The empty block points to where the next data begins, with length 0. It has the same offset
    // as block 300002, and only the length tells them apart.
    EXPECT_EQ(index[1], "300001;" + off(1) + ";0");
    EXPECT_EQ(index[2], "300002;" + off(1) + ";" + std::to_string(std::stoi(len(1)) + std::stoi(len(2))));
    // Its marker stood in quotes in the source, so quotes are removed before a line is tested for
    // a marker.
    EXPECT_EQ(index[3], "300003;" + off(3) + ";" + len(3));
    EXPECT_EQ(unscrambled_lines(data), (TStringList{"1;pre", "2;in two", "3;more", "4;last"}));
}

TEST_F(Compiler, Row4BlocksBeginWithTheirMarker)
{
    write("vbx_WRZ.TXT", "#200001 Kessel\r\n1;a\r\n#200002\r\n2;b\r\n");
    std::string msg;
    P_CompileDataFiles(4, "vbx_WRZ", dir.string(), dir.string(), msg);
    EXPECT_EQ(unscrambled_lines(read("vbx_WRZ.TX$")), (TStringList{"#200001 Kessel", "1;a", "#200002", "2;b"}));
    const TStringList index = vx::split_text_lines(read("vbx_WRZ.IDX"));
    ASSERT_EQ(index.size(), 3u);
    // Nothing stands before the first marker, so block 0 is empty. The marker line is part of its
    // block here, and 200001 therefore also starts at 0.
    EXPECT_EQ(index[0], "0;0;0");
    EXPECT_EQ(index[1].substr(0, 9), "200001;0;");
}

TEST_F(Compiler, RtfRowsArePlainWithEmptyLinesAndJoinedMarkers)
{
    const std::string src = "{\\rtf1 header\r\n\r\n{\\v ##101}\r\nText one\r\n\r\n\\pard\\plain {\\v ##\r\n102}\\par text\r\nText two\r\n";
    write("vbx_INF_DEU.RTF", src);
    std::string msg;
    P_CompileDataFiles(1, "vbx_INF_DEU", dir.string(), dir.string(), msg);
    EXPECT_EQ(msg, "Datei vbx_INF_DEU.RTF ok");
    const std::string data = read("vbx_INF_DEU.TX$");
    // This kind is stored unscrambled and is read directly. The marker lines are left out whole,
    // including the text that follows the broken marker on its second line.
    EXPECT_EQ(data, "{\\rtf1 header\r\n\r\nText one\r\n\r\nText two\r\n");
    // A marker broken after its "##" is joined with the next line.
    EXPECT_EQ(read("vbx_INF_DEU.IDX"), "0;0;17\r\n101;17;12\r\n102;29;10\r\n");
}

TEST_F(Compiler, RecompilingChangesLettersButNotTextOrIndex)
{
    write("vbx_SCH.TXT", "#90001\r\n1;2;3\r\n4;5;6\r\n");
    std::string msg;
    P_CompileDataFiles(3, "vbx_SCH", dir.string(), dir.string(), msg);
    const std::string data1 = read("vbx_SCH.TX$"), index1 = read("vbx_SCH.IDX");
    P_CompileDataFiles(3, "vbx_SCH", dir.string(), dir.string(), msg);
    // Each run scrambles differently, so two data files can only be compared after unscrambling.
    // The lengths do not change, which is why the index stays the same.
    EXPECT_NE(read("vbx_SCH.TX$"), data1);
    EXPECT_EQ(read("vbx_SCH.IDX"), index1);
    EXPECT_EQ(unscrambled_lines(read("vbx_SCH.TX$")), unscrambled_lines(data1));
}

TEST_F(Compiler, MarkerWithoutNumberIsSkippedAndReportedNotFatal)
{
    // The second bad marker consists of digits only, but its number is too large to be used and it
    // is treated like the one without digits. The warnings give the line in the source, counted
    // from 1.
    write("vbx_AKL.CSV", "#300001\r\n1;a\r\n#oops\r\n2;b\r\n#99999999999\r\n3;c\r\n");
    std::string msg;
    P_CompileDataFiles(5, "vbx_AKL", dir.string(), dir.string(), msg);
    EXPECT_EQ(msg, "Datei vbx_AKL.CSV ok");
    EXPECT_EQ(gDataFiles.CompileWarnings,
              (TStringList{"vbx_AKL.CSV:3: block marker without a usable number skipped",
                           "vbx_AKL.CSV:5: block marker without a usable number skipped"}));
    // The skipped markers open no block: lines 2;b and 3;c stay in block 300001.
    const TStringList index = vx::split_text_lines(read("vbx_AKL.IDX"));
    ASSERT_EQ(index.size(), 2u);
    EXPECT_EQ(index[1].substr(0, 9), "300001;0;");
    EXPECT_EQ(unscrambled_lines(read("vbx_AKL.TX$")), (TStringList{"1;a", "2;b", "3;c"}));
}

TEST_F(Compiler, MissingSourceCreatesNothing)
{
    // Filled beforehand to show that the message is replaced and not extended.
    std::string msg = "old";
    P_CompileDataFiles(13, "vbx_AWL", dir.string(), dir.string(), msg);
    EXPECT_EQ(msg, "Datei vbx_AWL.CSV nicht gefunden");
    EXPECT_FALSE(exists("vbx_AWL.TX$"));
}

TEST_F(Compiler, LanguageFileAndMessageColumns)
{
    // Fields: empty, key, three dropped, German, English ...
    write("vbx_LNG.CSV", "  ;K1;a;b;c;Deutsch;English  \r\n\r\n;K2;;;;Zwei;Two\r\n");
    // The message file drops only one field, the fourth, where the language file drops three.
    write("vbx_MLD.CSV", ";100;S1;x;Meldung;Message\r\n");
    std::string msg;
    P_CompileDataFiles(16, "vbx_LNG", dir.string(), dir.string(), msg);
    P_CompileDataFiles(17, "vbx_MLD", dir.string(), dir.string(), msg);
    EXPECT_EQ(unscrambled_lines(read("vbx_LNG.TX$")), (TStringList{";K1;Deutsch;English", ";K2;Zwei;Two"}));
    EXPECT_EQ(unscrambled_lines(read("vbx_MLD.TX$")), (TStringList{";100;S1;Meldung;Message"}));
}

TEST_F(Compiler, LineNumbersMoveAHeadedColumnToItsLanguage)
{
    CompileWithLineNumbers = true;
    // FRA is language 3, so its texts move from the second to the third text column and leave the
    // second empty. The moved text may get its source line number in front, as in "2 Un", while
    // the German column stays without one.
    write("vbx_LNG.CSV",
          ";Key;x;x;x;Deutsch;FRA\r\n;K1;x;x;x;Eins;Un\r\n;K2;x;x;x;Ende;ZZZ\r\n");
    write("vbx_MLD.CSV", ";Id;Snd;x;Deutsch;FRA\r\n;100;S;x;Meldung;Message FR\r\n");
    std::string msg;
    P_CompileDataFiles(16, "vbx_LNG", dir.string(), dir.string(), msg);
    P_CompileDataFiles(17, "vbx_MLD", dir.string(), dir.string(), msg);
    EXPECT_EQ(unscrambled_lines(read("vbx_LNG.TX$")),
              (TStringList{";Key;Deutsch;;FRA", ";K1;Eins;;2 Un", ";K2;Ende;;ZZZ"}));
    EXPECT_EQ(unscrambled_lines(read("vbx_MLD.TX$")),
              (TStringList{";Id;Snd;Deutsch;;1 FRA", ";100;S;Meldung;;2 Message FR"}));
}

TEST_F(Compiler, OtherLineListsAreTrimmedLines)
{
    // The line holding only a tab is empty once trimmed and is dropped.
    write("vbx_AWL.CSV", "  4100;1;Ja  \r\n\t\r\n4100;2;Nein\r\n");
    std::string msg;
    P_CompileDataFiles(13, "vbx_AWL", dir.string(), dir.string(), msg);
    EXPECT_EQ(msg, "Datei vbx_AWL.CSV ok");
    EXPECT_EQ(unscrambled_lines(read("vbx_AWL.TX$")), (TStringList{"4100;1;Ja", "4100;2;Nein"}));
}

// The data file and its index are written whole, the index last; when either
// cannot be written the files of the program folder stay as they were, and
// an index never stands beside a data file it does not describe.
TEST_F(Compiler, FailedWriteLeavesTheShippedPairIntact)
{
    write("vbx_AKL.CSV", "#300001\r\n1;erster Stand\r\n");
    std::string msg;
    P_CompileDataFiles(5, "vbx_AKL", dir.string(), dir.string(), msg);
    ASSERT_EQ(msg, "Datei vbx_AKL.CSV ok");
    const std::string data = read("vbx_AKL.TX$");
    const std::string index = read("vbx_AKL.IDX");
    // The new source has a longer text and one more block, so both the data file and the index
    // would differ if either were written.
    write("vbx_AKL.CSV", "#300001\r\n1;zweiter Stand, l\xE4nger\r\n#300002\r\n2;neu\r\n");

    // The index cannot be written (its name is taken by a folder).
    std::filesystem::rename(path("vbx_AKL.IDX"), path("idx.alt"));
    std::filesystem::create_directory(path("vbx_AKL.IDX"));
    P_CompileDataFiles(5, "vbx_AKL", dir.string(), dir.string(), msg);
    // An empty message stands for a failed write, unlike the texts for success and for a missing
    // source.
    EXPECT_EQ(msg, "");
    EXPECT_EQ(read("vbx_AKL.TX$"), data);
    std::filesystem::remove(path("vbx_AKL.IDX"));
    // Puts the old index back, so that the second half starts again from a matching pair.
    std::filesystem::rename(path("idx.alt"), path("vbx_AKL.IDX"));

    // The data file cannot be written: the index is not touched either.
    std::filesystem::rename(path("vbx_AKL.TX$"), path("data.alt"));
    std::filesystem::create_directory(path("vbx_AKL.TX$"));
    P_CompileDataFiles(5, "vbx_AKL", dir.string(), dir.string(), msg);
    EXPECT_EQ(msg, "");
    EXPECT_EQ(read("vbx_AKL.IDX"), index);
    std::filesystem::remove(path("vbx_AKL.TX$"));
    std::filesystem::rename(path("data.alt"), path("vbx_AKL.TX$"));

    // Written, the pair changes together.
    P_CompileDataFiles(5, "vbx_AKL", dir.string(), dir.string(), msg);
    EXPECT_EQ(msg, "Datei vbx_AKL.CSV ok");
    EXPECT_NE(read("vbx_AKL.TX$"), data);
    // Block 0 and the two marked blocks.
    EXPECT_EQ(vx::split_text_lines(read("vbx_AKL.IDX")).size(), 3u);
    // Checked at the very end, so it also covers what the two failed runs might have left in the
    // folder.
    for (const auto& e : std::filesystem::directory_iterator(dir))
        EXPECT_FALSE(vx::sys::is_atomic_temp_name(e.path().filename().string())) << e.path();
}
