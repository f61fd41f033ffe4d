/*
 * Feeds small job texts to f_ParseJobFile and checks what it leaves in global state: the project
 * record EDaten, the Job... switches and gAutomation. The fixture's parse turns a text into the
 * lines the parser takes, while the fuzz test builds its lines itself. As results stay in globals,
 * a test that runs several jobs calls vx::reset_all_state before each, unless it wants to see what
 * a new parse clears by itself. The run mode in ParameterAutomat has to be set after that reset
 * and before the parse. A few helpers for keys, sections, phone numbers and code lists are also
 * called directly.
 */
#include "core/records/working_records.h"
#include "core/text/text_case.h"
#include "core/state/reset_all_state.h"
#include "exchange/automation.h"
#include "exchange/job_keys.h"
#include "exchange/job_reader.h"
#include "exchange/job_values.h"
#include "shell/run/run_mode.h"
#include "support/env_testing.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using vx::gAutomation;

class JobParseTest : public vx::testing::ProgramRootTest {
protected:
    // Only '\n' ends a line, so a '\r' would stay in the text. Empty lines inside the text are
    // passed on; "a\n\nb" gives three lines.
    int parse(const std::string& text, std::uint8_t mode = 0)
    {
        std::vector<std::string> lines;
        std::string line;
        for (char c : text) {
            if (c == '\n') {
                lines.push_back(line);
                line.clear();
            } else {
                line += c;
            }
        }
        // A last line without '\n' still counts, while a text ending in '\n' gets no extra empty
        // line.
        if (!line.empty()) lines.push_back(line);
        return f_ParseJobFile(lines, mode);
    }
};

TEST_F(JobParseTest, KeyFormsAndLineDecorationsReadAlike)
{
    // The same job in English, short German, long German and mixed case,
    // with "<" in front, a remark behind three blanks and a comment.
    const std::string forms[] = {
        "[Program]\nPHP=1\n[Project]\nOfficial=Kurz\n[Address1]\nName1=Muster\nZipCode=12345\nCity=Stadt\n"
        "[Chimney]\nHeater=A/1\nTW=180\n",
        "[Programm]\nPHP=1\n[Projekt]\nBEARB=Kurz\n[Adresse1]\nNAME1=Muster\nPLZ=12345\nORT=Stadt\n"
        "[Abgasanlage]\nFEU=A1\nTW=180\n",
        "[Programm]\nPhp=1\n[Projekt]\nBearbeiter=Kurz\n[Adresse1]\nName1=Muster\nPLZ=12345\nOrt=Stadt\n"
        "[Abgasanlage]\nFeuerstaette=A1\nAbgastemperatur=180\n",
        "[PROGRAM]\n<<pHp=1   | remark\n[project]\n  oFFicial = Kurz   | who\n// comment line\n[eMPF]\n"
        "name1=Muster // comment\nzipcode=12345\ncity=Stadt\n[CHIMNEY] tail\nfeu=a/1\n<tw=180   | deg C\n",
    };
    for (const std::string& job : forms) {
        // Without the reset, values left by the form before could satisfy the checks of a form
        // that was not read at all.
        vx::reset_all_state();
        SCOPED_TRACE(job);
        EXPECT_EQ(parse(job), 1);
        EXPECT_TRUE(JobPhpForm);
        EXPECT_EQ(EDaten.AdrE.Sachbearbeiter.Text, "Kurz");
        EXPECT_EQ(EDaten.AdrE.SubAdresse[1].Item[1].Text, "Muster");
        EXPECT_EQ(EDaten.AdrE.SubAdresse[1].Item[5].Text, "12345 Stadt");
        EXPECT_EQ(EDaten.E2B.WerzEN, 1);
        // "A/1" and "A1" must give the same text. It is compared in upper case because the last
        // form writes "a/1".
        EXPECT_EQ(vx::cp1252_upper(EDaten.E2B.WerzES[1].Text), "A1");
        // The job gives 180 in degrees Celsius and the record holds kelvin, with a whole-number
        // offset: 180 + 273 = 453.
        EXPECT_DOUBLE_EQ(EDaten.WerzH[1].TW[2].Value, 453.0);
    }
}

TEST_F(JobParseTest, LineRules)
{
    struct Case {
        const char* job;
        int item;               // address item of address 1 to look at
        const char* expected;
    };
    // Text behind "[Empf]" keeps that section from being recognised, although "[CHIMNEY] tail" is
    // accepted in the test above. The umlaut row goes in as two UTF-8 bytes and is stored as the
    // single cp1252 byte FC.
    const Case cases[] = {
        {"[Address1]\nName1=a | b", 1, "a | b"},        // one blank before the bar: stays
        {"[Address1]\nName1=a   | b", 1, "a"},          // three blanks: a remark
        {"[Address1]\nCity=Ort\nZipCode=1", 5, "1"},    // the zip code replaces the line
        {"[Address1]\nZipCode=1\nCity=Ort", 5, "1 Ort"},
        {"[Empf] x\nName1=a", 1, ""},                    // no section with text behind it
        {"[Standort]\nName1=a", 1, ""},                  // the second address
        {"Name1=a", 1, ""},                              // before any section
        {"[Address1]\nName1=M\xC3\xBCller", 1, "M\xFCller"},
        {"[Address1]\nName1", 1, ""},                    // no "="
        {"[Address1]\n1Name1=x\n;Name1=y\n*Name1=z", 1, ""},
    };
    for (const Case& c : cases) {
        vx::reset_all_state();
        SCOPED_TRACE(c.job);
        parse(c.job);
        EXPECT_EQ(EDaten.AdrE.SubAdresse[1].Item[c.item].Text, c.expected);
    }
}

// The stop key depends on the run mode: AUTO counts in mode 2 and is passed over in mode 8,
// WEBAUTO the other way round. A value of 0 or -1 ends the parse and becomes its result; with 1
// the reading goes on.
TEST_F(JobParseTest, StopKeysByRunMode)
{
    struct Case {
        int runMode;
        const char* job;
        int result;
        bool laterLineRead;
    };
    const Case cases[] = {
        {2, "[Program]\nAUTO=1\n[Project]\nOfficial=x", 1, true},
        {2, "[Program]\nAUTO=-1\n[Project]\nOfficial=x", -1, false},
        {2, "[Program]\nAUTO=0\n[Project]\nOfficial=x", 0, false},
        {2, "[Program]\nWEBAUTO=0\n[Project]\nOfficial=x", 1, true},
        {8, "[Program]\nAUTO=0\n[Project]\nOfficial=x", 1, true},
        {8, "[Program]\nWEBAUTO=0\n[Project]\nOfficial=x", 0, false},
        {9, "[Program]\nWebAutomat=-1\n[Project]\nOfficial=x", -1, false},
    };
    for (const Case& c : cases) {
        vx::reset_all_state();
        ParameterAutomat = c.runMode;
        SCOPED_TRACE(c.job);
        EXPECT_EQ(parse(c.job), c.result);
        // Official stands behind the stop key, so its text shows whether the parser went on.
        EXPECT_EQ(EDaten.AdrE.Sachbearbeiter.Text == "x", c.laterLineRead);
        // The flag must be down after an early stop too, not just after a parse that reached the
        // last line.
        EXPECT_FALSE(ParsingJob);
    }
}

TEST_F(JobParseTest, ProgramSwitches)
{
    parse("[Program]\nVBXFUNC1=12345678\nAUTOPRINT=eng\nEngine=\nAUTOCHECKONLY=1\n");
    EXPECT_TRUE(JobDraft2013);
    EXPECT_EQ(JobPrintLanguage, 2);
    EXPECT_FALSE(JobEngineMode); // an empty value is no key line
    EXPECT_TRUE(JobCheckOnly);
    // No reset comes before this second parse, so JobCheckOnly can only have been cleared by the
    // parser.
    parse("[Program]\nVBXFUNC1=1234\nEngine=x\nAUTOPRINT=xx\n");
    EXPECT_FALSE(JobDraft2013);
    EXPECT_TRUE(JobEngineMode);
    EXPECT_EQ(JobPrintLanguage, 1);
    EXPECT_FALSE(JobCheckOnly); // cleared by the new parse
}

TEST_F(JobParseTest, CommentCutUnlessHeaterData)
{
    parse("[Chimney]\nHeater=A\nModel=Kessel // alt\n");
    EXPECT_EQ(EDaten.WerzE[1].Typ.Text, "Kessel");
    vx::reset_all_state();
    // With FDETAIL in the remark the "//" text stays part of the value, but the remark itself is
    // still cut off.
    parse("[Chimney]\nHeater=A\nModel=Kessel // alt   | FDETAIL\n");
    EXPECT_EQ(EDaten.WerzE[1].Typ.Text, "Kessel // alt");
}

TEST_F(JobParseTest, ItemsBeyondTheTablesAreIgnored)
{
    std::string job = "[Chimney]\n";
    // Each heater gets its own number as QN, so a value shows which row it went to. The 31st finds
    // no row, and its QN=31 must not overwrite the 30 of the last one.
    for (int i = 1; i <= 31; ++i) job += "Heater=" + std::to_string(i) + "\nQN=" + std::to_string(i) + "\n";
    for (int i = 1; i <= 3; ++i) job += "ConnectorStructure=" + std::to_string(i) + "\n";
    parse(job);
    EXPECT_EQ(EDaten.E2B.WerzEN, 30);
    EXPECT_DOUBLE_EQ(EDaten.WerzE[30].QN[2].Value, 30.0);
    EXPECT_EQ(gAutomation.IgnoredJobKeys, 1);
    EXPECT_FALSE(JobSimpleInstallation);
}

TEST_F(JobParseTest, KeyMatching)
{
    EXPECT_TRUE(f_KeyIs("feuerSTAETTE", TJobKey::Heater));
    EXPECT_FALSE(f_KeyIs("Feuer", TJobKey::Heater));
    EXPECT_TRUE(f_SectionIs("[abgasanlage] rest", f_JobSectionForms(TJobSection::Chimney)));
    EXPECT_FALSE(f_SectionIs("[Programm", f_JobSectionForms(TJobSection::Program)));
    // The result is a position counted from 1: "FDetail" begins at the third character, behind "x
    // ".
    EXPECT_EQ(f_LineStartsWithKey("x FDetail=1", f_JobKeyForms(TJobKey::HeaterData)), 3);
    EXPECT_EQ(P_ExpKeyValue("ERG", "1"), "ERG=1");
    // The number begins at the first digit or "+", so the opening bracket is lost while the
    // closing one stays. Blanks and letters after that are dropped.
    EXPECT_EQ(P_CleanPhoneNumber("Tel: (0711) 12-34 a"), "0711)12-34");
    EXPECT_EQ(P_CleanPhoneNumber("x+49 711"), "+49711");
}

TEST_F(JobParseTest, PartnerModeSplitsWebAddressAndCleansPhones)
{
    // The mail entry is split at "/": the part before it goes to item 15, the part behind it to
    // item 16. The "/" in the phone number stays.
    parse("[Address2]\nEMail=a@b.de/www.b.de\nPhone=Tel. 0711/123\n", 5);
    EXPECT_EQ(EDaten.AdrE.SubAdresse[2].Item[15].Text, "a@b.de");
    EXPECT_EQ(EDaten.AdrE.SubAdresse[2].Item[16].Text, "www.b.de");
    EXPECT_EQ(EDaten.AdrE.SubAdresse[2].Item[11].Text, "0711/123");
}

// Random lines built from the keys, sections and odd bytes: the parsers
// must neither crash nor touch memory outside the project's tables.
TEST_F(JobParseTest, RandomLinesFuzz)
{
    // A fixed seed, with plain remainders instead of library distributions, gives the same lines
    // on every run, so a failing round can be repeated.
    std::mt19937 rng(4711);
    std::vector<std::string> words{"[Program]", "[Chimney]", "[Project]", "[Address3]", "[Empf]", "=", "/", ",",
                                   "   |", "//", "<", "-1", "0", "1", "2", "31", "99999999999", "2K45", "X",
                                   "\xC3\xBC", "\"", ";", "1e308", "nan", "0,5"};
    for (int i = 0; i < kJobKeyCount; ++i) {
        const auto& f = f_JobKeyForms(static_cast<TJobKey>(i));
        words.emplace_back(f.English);
        words.emplace_back(f.Short);
    }
    ParameterAutomat = 2;
    for (int round = 0; round < 300; ++round) {
        vx::reset_all_state();
        // Mode 9 comes every third round and the parse mode changes every second, so six rounds in
        // a row meet all four pairings.
        ParameterAutomat = round % 3 == 0 ? 9 : 2;
        std::vector<std::string> lines;
        const int n = static_cast<int>(rng() % 60);
        for (int l = 0; l < n; ++l) {
            std::string line;
            const int parts = static_cast<int>(rng() % 6);
            for (int p = 0; p < parts; ++p) {
                // One piece in five is a raw byte from 0 to 255, so a line may hold '\0' or even
                // '\n', which parse could never pass on.
                if (rng() % 5 == 0) line += static_cast<char>(rng() % 256);
                else line += words[rng() % words.size()];
            }
            lines.push_back(line);
        }
        EXPECT_NO_THROW(f_ParseJobFile(lines, static_cast<std::uint8_t>(round % 2 ? 0 : 5)));
        std::string list = lines.empty() ? std::string() : lines.front(), item;
        // The limit of 20 calls ends the loop even if a call takes nothing off the list.
        for (int g = 0; g < 20 && !list.empty(); ++g) P_ParseCodeList(list, "/", item);
    }
}

} // namespace
