#include "core/datafiles/compiler.h"
#include "core/datafiles/data_files.h"

#include "datafiles_fixture.h"
#include "texts/info/info_texts.h"

using DataFileReader = DataFilesTest;

TEST_F(DataFileReader, LanguageFallbackOfTheInfoFile)
{
    UserCfg.Sprache.Code = 3; // FRA
    struct Case {
        std::vector<std::string> present;
        std::string opened;
        bool open, languageFound;
    } cases[] = {
        {{"FRA", "ENG", "DEU"}, "vbx_INF_FRA", true, true},
        {{"ENG", "DEU"}, "vbx_INF_ENG", true, false},
        {{"DEU"}, "vbx_INF_DEU", true, false},
        {{}, "vbx_INF_DEU", false, false},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (const auto& l : c.present) {
            write("vbx_INF_" + l + ".TX$", "{\\rtf1 " + l + "}\r\n");
            write("vbx_INF_" + l + ".IDX", "0;0;13\r\n");
        }
        EXPECT_EQ(f_OpenDataFile(1), c.open) << c.opened;
        EXPECT_EQ(DataFiles[1].DateiName, c.opened + ".TX$");
        EXPECT_EQ(DataFiles[1].IndexName, c.opened + ".IDX");
        EXPECT_EQ(InfoFileOfLanguageFound, c.languageFound) << c.opened;
        if (c.open) {
            EXPECT_EQ(InfoRtfHeader, "{\\rtf1 " + c.opened.substr(8) + "}\r\n");
        }
        f_CloseDataFile(1);
    }
}

TEST_F(DataFileReader, IndexRules)
{
    // 120 bytes at 0, 10 at 500; the first line of an id counts.
    std::string data(600, 'x');
    data.replace(0, 3, "abc");
    write("vbx_RSS.TX$", data);
    write("vbx_RSS.IDX", "0;0;0\r\n7;0;120\r\n7;500;10\r\n5;300;0\r\nbad;1;1\r\n8;x;4\r\n9;590;50\r\n11;-1;4\r\n");
    ASSERT_TRUE(f_OpenDataFile(12));
    std::string block = "stale";
    EXPECT_TRUE(f_ReadDataFileRecord(12, 7, block));
    EXPECT_EQ(block.size(), 120u);
    EXPECT_EQ(block.substr(0, 3), "abc");
    EXPECT_TRUE(f_ReadDataFileRecord(12, 5, block));
    EXPECT_EQ(block, "");
    // Damaged lines read as "not found" instead of failing the caller.
    EXPECT_FALSE(f_ReadDataFileRecord(12, 8, block));
    EXPECT_FALSE(f_ReadDataFileRecord(12, 11, block));
    EXPECT_FALSE(f_ReadDataFileRecord(12, 4, block));
    EXPECT_EQ(block, "");
    // A block past the end of the file gives the bytes present.
    EXPECT_TRUE(f_ReadDataFileRecord(12, 9, block));
    EXPECT_EQ(block.size(), 10u);
    // Not an indexed row, or not open.
    EXPECT_FALSE(f_ReadDataFileRecord(13, 7, block));
    EXPECT_FALSE(f_OpenDataFile(0));
    EXPECT_FALSE(f_OpenDataFile(13));
    EXPECT_FALSE(f_CloseDataFile(13));
    EXPECT_TRUE(f_CloseDataFile(12));
    EXPECT_FALSE(f_ReadDataFileRecord(12, 7, block));
}

TEST_F(DataFileReader, RowsWithoutLanguageIgnoreIt)
{
    UserCfg.Sprache.Code = 3;
    write("vbx_XUPDX.TX$", "{hdr}\r\n");
    write("vbx_XUPDX.IDX", "0;0;7\r\n");
    EXPECT_TRUE(f_OpenDataFile(2));
    EXPECT_EQ(DataFiles[2].DateiName, "vbx_XUPDX.TX$");
    EXPECT_EQ(UpdateRtfHeader, "{hdr}\r\n");
    EXPECT_EQ(InfoRtfTrailer, "}}");
}

TEST_F(DataFileReader, DataFileWithoutIndexIsNotOpen)
{
    write("vbx_SCH.TX$", "x\r\n");
    EXPECT_FALSE(f_OpenDataFile(3));
    EXPECT_FALSE(DataFiles[3].Offen);
    EXPECT_FALSE(f_OpenAllDataFiles());
    EXPECT_TRUE(f_CloseAllDataFiles());
}

TEST_F(DataFileReader, CompiledCatalogueReadsBackBlockByBlock)
{
    write("vbx_WTS.CSV", "\"Nr\";\"Name\"\r\n#400001\r\n\"1\";\"Tauscher A\";\"  40\"\r\n#400002\r\n;2; Tauscher B \r\n");
    std::string msg;
    P_CompileDataFiles(6, "vbx_WTS", dir.string(), dir.string(), msg);
    ASSERT_TRUE(f_OpenDataFile(6));
    std::string block;
    ASSERT_TRUE(f_ReadDataFileRecord(6, 400002, block));
    TStringList lines = vx::split_text_lines(block);
    ASSERT_EQ(lines.size(), 1u);
    P_UnscrambleText(lines[0]);
    EXPECT_EQ(lines[0], "2;Tauscher B ");
    ASSERT_TRUE(f_ReadDataFileRecord(6, 400001, block));
    EXPECT_EQ(f_UnscrambleText(vx::split_text_lines(block).at(0)), "1;Tauscher A;  40");
    ASSERT_TRUE(f_ReadDataFileRecord(6, 0, block));
    EXPECT_EQ(block, "");
}

TEST_F(DataFileReader, LineListsKeepEmptyLinesAndLeaveListOnMissingFile)
{
    write("list.txt", f_ScrambleText("a") + "\r\n" + f_ScrambleText("") + "\r\n\r\n" + f_ScrambleText("c") + "\r\n");
    TStringList list{"old"};
    EXPECT_FALSE(f_LoadLinesToList(path("missing.txt"), list, true, false, false));
    EXPECT_EQ(list, TStringList{"old"});
    EXPECT_TRUE(f_LoadLinesToList(path("list.txt"), list, true, true, false));
    EXPECT_EQ(list, (TStringList{"a", "", "", "c"}));
}

namespace {
// A message record: ";" id ";" sound ";" then 23 language columns.
std::string record(const std::string& id, const std::vector<std::string>& columns)
{
    std::string r = ";" + id + ";S";
    for (std::size_t l = 0; l < 23; ++l) r += ";" + (l < columns.size() ? columns[l] : std::string());
    return r;
}
void write_scrambled(const DataFilesTest& t, const std::string& name, const TStringList& lines)
{
    std::string bytes;
    for (const auto& l : lines) bytes += f_ScrambleText(l) + "\r\n";
    t.write(name, bytes);
}
} // namespace

TEST_F(DataFileReader, MessageCatalogueJoinsRecordsAndFallsBack)
{
    const std::string full = record("100", {"Deutsch", "English", "#NV"});
    // The same record split over three lines, the break standing for ";".
    const auto cut1 = full.find(";English");
    const auto cut2 = full.find(";#NV");
    // A split record whose text holds a "|": joined as plain fields.
    const std::string split = record("300", {"D", "E|Ep", "F"});
    const auto cut3 = split.find(";E|Ep");
    // The last record ends early with the file: it is taken as it stands.
    write_scrambled(*this, "vbx_MLD.TX$",
                    {"heading line", full.substr(0, cut1), "", full.substr(cut1 + 1, cut2 - cut1 - 1),
                     full.substr(cut2 + 1), record("200", {"Nur deutsch", "0", ""}),
                     split.substr(0, cut3), split.substr(cut3 + 1), ";400;S;kurz"});
    struct Case {
        int language;
        TStringList expected;
    } cases[] = {
        {1, {"100;S;Deutsch", "200;S;Nur deutsch", "300;S;D", "400;S;kurz"}},
        {2, {"100;S;English", "200;S;Nur deutsch", "300;S;E|Ep", "400;S;kurz"}},
        {3, {"100;S;English", "200;S;Nur deutsch", "300;S;F", "400;S;kurz"}},
    };
    for (const auto& c : cases) {
        UserCfg.Sprache.Code = c.language;
        TStringList list;
        ASSERT_TRUE(f_LoadMldFile(path("vbx_MLD.TX$"), list, true));
        EXPECT_EQ(list, c.expected) << "language " << c.language;
    }
    TStringList untouched{"x"};
    EXPECT_FALSE(f_LoadMldFile(path("none.TX$"), untouched, true));
    EXPECT_EQ(untouched, TStringList{"x"});
}

TEST_F(DataFileReader, MapFileMarksMaintenanceInstallation)
{
    for (const char* name : {"vorbex.map", "Vorbex.MAP"}) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        EXPECT_FALSE(f_MapFileExists()) << name;
        write(name, "");
        EXPECT_TRUE(f_MapFileExists()) << name;
    }
}

// Damaged index files of every kind read as "not found" or as a block within
// the data file; nothing escapes to the caller.
TEST_F(DataFileReader, RandomIndexFilesNeverFailTheCaller)
{
    write("vbx_NLV.TX$", std::string(64, 'd'));
    std::mt19937 rng(7);
    const std::string alphabet = "0123456789;;;--+ x\r\n99999999999999999999";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1), len(0, 80);
    for (int round = 0; round < 100; ++round) {
        std::string index;
        for (std::size_t n = len(rng); n > 0; --n) index += alphabet[pick(rng)];
        write("vbx_NLV.IDX", index);
        f_CloseDataFile(7);
        if (!f_OpenDataFile(7)) continue;
        for (std::int64_t id : {0, 1, 5, 9, -1}) {
            std::string block;
            EXPECT_NO_THROW(f_ReadDataFileRecord(7, id, block)) << index;
            EXPECT_LE(block.size(), 64u);
        }
    }
}
