// The shipped language data compiled by the data-file compiler, read back by
// the loaders: German and English, the regional variants, the message
// catalogue; and a test-only source with French gaps.
#include "support/calc_project.h"
#include "support/unworded_record.h"
#include "core/base/cp1252.h"
#include "core/datafiles/compile_sources.h"
#include "core/datafiles/data_files.h"
#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/records/working_records.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

using namespace vx::literals;

namespace {

// Article and noun that do not agree, for the masculine, feminine and neuter
// word of the heat generator (term variants 1, 2, 3): an article written in
// front of the term instead of inside it, so that it cannot follow the word.
// A pair counts where the noun ends there (a plural form goes on).
std::string wrong_article_pair(const std::string& text, int variant)
{
    static const std::vector<std::vector<std::string>> pairs = {
        {"des W\xE4rmeerzeuger", "eine W\xE4rmeerzeuger"},
        {"des Feuerst\xE4tte", "dem Feuerst\xE4tte", "den Feuerst\xE4tte", "ein Feuerst\xE4tte", "einen Feuerst\xE4tte",
         "einem Feuerst\xE4tte", "eines Feuerst\xE4tte", "dieses Feuerst\xE4tte", "Der Feuerst\xE4tte", "beim Feuerst\xE4tte", "Beim Feuerst\xE4tte",
         "im Feuerst\xE4tte", "Dieser Feuerst\xE4tte"},
        {"der Ger\xE4t", "Der Ger\xE4t", "den Ger\xE4t", "einen Ger\xE4t", "Dieser Ger\xE4t", "des Ger\xE4t", "eines Ger\xE4t",
         "die Ger\xE4t"},
    };
    const auto letter = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return std::isalpha(u) || u == 0xE4 || u == 0xF6 || u == 0xFC || u == 0xDF;
    };
    for (const std::string& pair : pairs[static_cast<std::size_t>(variant - 1)])
        for (std::size_t at = text.find(pair); at != std::string::npos; at = text.find(pair, at + 1)) {
            const std::size_t after = at + pair.size();
            const bool wordStart = at == 0 || !letter(text[at - 1]);
            if (wordStart && (after == text.size() || !letter(text[after]))) return pair;
        }
    return {};
}

class LanguageData : public ::testing::Test {
public:
    std::filesystem::path dir;

    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::path(VX_TEST_TMP) / "texts" / (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        vx::reset_all_state();
        ProgramFolder = dir.string() + "/";
    }
    void TearDown() override
    {
        vx::reset_texts_state();
        UserCfg = TUserCfg{};
    }

    void compile(const std::string& source)
    {
        std::vector<std::string> messages;
        ASSERT_TRUE(vx::compile_source_file(source, dir.string(), messages))
            << source << ": " << (messages.empty() ? "" : messages.back());
    }
    void compile_shipped()
    {
        for (const char* name : {"vbx_LNG.CSV", "vbx_DLK.CSV", "vbx_MLD.CSV"})
            compile(std::string(VX_SOURCE_DIR) + "/data/texts/" + name);
    }
    // The program reads its texts and messages in a language (1 German,
    // 2 English).
    void speak(int language)
    {
        UserCfg.Sprache.Code = language;
        ASSERT_TRUE(f_ReadTextkonstanten());
        ASSERT_TRUE(vx::load_message_catalogue());
    }
    void compile_fixtures()
    {
        for (const char* name : {"vbx_LNG.CSV", "vbx_MLD.CSV"})
            compile(std::string(VX_FIXTURES_DIR) + "/texts/" + name);
    }
};

TEST_F(LanguageData, ShippedFileLoadsInGermanAndEnglish)
{
    compile_shipped();
    ASSERT_TRUE(f_ReadTextkonstanten());
    EXPECT_EQ(TstKeys.size(), 2794u);
    EXPECT_EQ(f_TextYes(), "Ja");
    EXPECT_EQ(f_TextTo(), "bis");
    EXPECT_EQ(f_Text1(st[2644]), u8"W\u00e4rmeerzeuger"_cp);
    EXPECT_EQ(AwRowNone, u8"-1;;00;Aw_Loe;;;L\u00f6schen"_cp);
    EXPECT_EQ(st[1006], u8"Dachneigung \u00fcber 20\u00b0"_cp);
    {
        // An entry no one reads keeps its line but reads as empty text.
        vx::testing::UnwordedLookupsExpected unread;
        EXPECT_TRUE(st.Unworded[1]);
        EXPECT_EQ(st[1], "");
        EXPECT_EQ(st[1005], "");
    }

    UserCfg.Sprache.Code = 2;
    ASSERT_TRUE(f_ReadTextkonstanten());
    EXPECT_EQ(f_TextYes(), "Yes");
    EXPECT_EQ(f_TextNo(), "No");
    EXPECT_EQ(f_Text1(st[2644]), "Heat generator");
    // A language without its own texts falls back to English.
    UserCfg.Sprache.Code = 7;
    ASSERT_TRUE(f_ReadTextkonstanten());
    EXPECT_EQ(f_TextNotStated(), "not stated");
}

// Every entry reads without unresolved markup in every regional variant and
// project kind; file and folder names hold no character a file system refuses.
TEST_F(LanguageData, EveryEntryExpandsCleanly)
{
    compile_shipped();
    vx::testing::UnwordedLookupsExpected scan; // every entry, read or not
    for (int language : {1, 2}) {
        UserCfg.Sprache.Code = language;
        for (int dialect : {1, 2, 3}) {
            UserCfg.Dialekt.Code = dialect;
            ASSERT_TRUE(f_ReadTextkonstanten());
            for (bool norm2 : {false, true}) {
                vx::test::set_norm_series(norm2 ? 2 : 1);
                for (int n = 0; n <= 2793; ++n) {
                    const std::string t = f_Text(st[n]);
                    EXPECT_EQ(t.find("***"), std::string::npos) << n << ": " << t;
                    EXPECT_EQ(t.find("(("), std::string::npos) << n << ": " << t;
                    EXPECT_EQ(t.find('$'), std::string::npos) << n << ": " << t;
                    EXPECT_EQ(t.find("[["), std::string::npos) << n << ": " << t;
                    if (language == 1) {
                        EXPECT_EQ(wrong_article_pair(t, norm2 ? 2 : 1), "") << n << ": " << t;
                    }
                    if (language == 2) {
                        EXPECT_EQ(st[n].find("(("), std::string::npos) << n;
                        // The ordinals of the ordinances are written the English way.
                        EXPECT_EQ(t.find(". BImSchV"), std::string::npos) << n << ": " << t;
                    }
                }
            }
        }
    }
    for (int n : {631, 632, 633, 634, 635, 636, 637, 638, 639, 889})
        EXPECT_EQ(f_Text1(st[n]).find_first_of("\\/:*?\"<>|"), std::string::npos) << n;
}

TEST_F(LanguageData, RegionalWordsOfTheThreeVariants)
{
    compile_shipped();
    const char8_t* expected[] = {u8"Schornsteinfeger", u8"Rauchfangkehrer", u8"Kaminfeger"};
    for (int dialect = 1; dialect <= 3; ++dialect) {
        UserCfg.Dialekt.Code = dialect;
        ASSERT_TRUE(f_ReadTextkonstanten());
        EXPECT_GE(RegionalWordCount, 5);
        std::string t = "Der [[schornsteinfeger]] kommt.";
        P_ExpandRegionalWords(t);
        EXPECT_EQ(t, "Der " + vx::utf8_to_cp1252(reinterpret_cast<const char*>(expected[dialect - 1])) + " kommt.");
    }
}

TEST_F(LanguageData, MessageCatalogueByLanguage)
{
    compile_shipped();
    ASSERT_TRUE(f_ReadTextkonstanten());
    ASSERT_TRUE(vx::load_message_catalogue());
    EXPECT_EQ(f_MeldText(21040), "Die Sprache wird gewechselt. Bitte warten ...");
    EXPECT_EQ(f_MeldText(20060), u8"Die W\u00e4rmeerzeuger %% h\u00e4ngen an einem gemeinsamen Strang und wurden zusammen \u00fcbernommen."_cp);
    EXPECT_EQ(f_MeldText(1438999902), "Gegenstrom-M\xFC" "ndung");
    EXPECT_EQ(f_MeldText(92379), f_MeldText(92377));
    EXPECT_FALSE(f_MeldText(1092320).empty()); // title of notice 92320 in the notice export
    {
        vx::testing::UnwordedLookupsExpected unknown;
        EXPECT_EQ(f_MeldText(4711), "");
    }

    UserCfg.Sprache.Code = 2;
    ASSERT_TRUE(vx::load_message_catalogue());
    EXPECT_EQ(f_MeldText(21040), "Changing the language. Please wait ...");
}

// Every message reads without unresolved markup whichever word the terms
// take, and an article in front of a term follows the term's gender.
TEST_F(LanguageData, EveryMessageExpandsCleanly)
{
    compile_shipped();
    ASSERT_TRUE(f_ReadTextkonstanten());
    ASSERT_TRUE(vx::load_message_catalogue());
    std::vector<std::int64_t> ids;
    std::ifstream in(std::string(VX_SOURCE_DIR) + "/data/texts/vbx_MLD.CSV", std::ios::binary);
    for (std::string line; std::getline(in, line);)
        if (line.size() > 1 && line[0] == ';' && line[1] >= '0' && line[1] <= '9')
            ids.push_back(std::stoll(line.substr(1, line.find(';', 1) - 1)));
    ASSERT_GT(ids.size(), 900u);
    // Norm 3 stands for a project with a heat generator of category 100,
    // whose German word is the neuter "Ger\xE4t".
    struct Case {
        int Norm;
        std::int64_t Id;
        std::string Start;
    };
    for (const Case& c : {
             Case{1, 40310, "Der W\xE4rmeerzeuger ist raumluftunabh\xE4ngig"},
             Case{2, 40310, "Die Feuerst\xE4tte ist raumluftunabh\xE4ngig"},
             Case{3, 40310, "Das Ger\xE4t ist raumluftunabh\xE4ngig"},
             Case{1, 90002, "Kein W\xE4rmeerzeuger braucht Verbrennungsluft."},
             Case{2, 90001, "Keine Feuerst\xE4tte braucht Verbrennungsluft \xFC" "ber"},
             Case{1, 30006, "Der Abgasstutzen des W\xE4rmeerzeugers %% hat"},
             Case{2, 30006, "Der Abgasstutzen der Feuerst\xE4tte %% hat"},
             Case{3, 30006, "Der Abgasstutzen des Ger\xE4ts %% hat"},
             Case{2, 40330, "F\xFCr die Feuerst\xE4tte ist kein"},
             Case{2, 43100, "Die Feuerst\xE4tte erf\xFCllt"},
             Case{3, 72010, "Die Daten dieses Ger\xE4ts stammen"},
             Case{2, 92351, "Bei der Feuerst\xE4tte %% reicht"},
             Case{1, 92351, "Beim W\xE4rmeerzeuger %% reicht"},
         }) {
        vx::test::set_norm_series(c.Norm == 2 ? 2 : 1);
        vx::test::set_heater_terms(c.Norm == 3, false);
        EXPECT_EQ(f_MeldText(c.Id).substr(0, c.Start.size()), c.Start) << c.Id;
        if (c.Id != 40310) continue;
        for (const std::int64_t id : ids) {
            const std::string t = f_MeldText(id);
            EXPECT_EQ(t.find("***"), std::string::npos) << id << ": " << t;
            EXPECT_EQ(t.find("(("), std::string::npos) << id << ": " << t;
            EXPECT_EQ(wrong_article_pair(t, c.Norm), "") << id << ": " << t;
        }
    }
    vx::test::set_heater_terms(true, false);
    EXPECT_NE(f_MeldText(72010).find("ob es Dampf"), std::string::npos) << f_MeldText(72010);
    vx::test::set_heater_terms(false, false);
}

// The checks of a section narrower than the heat generators' outlets name
// the heat generators in their finding; the follow-up line that the jump to
// the field shows (and the printout's warnings after the finding) says what
// to do without repeating their numbers, which stand there bare ("Please
// check the input. 1"). The pressure-class warnings show the pressure once,
// likewise.
TEST_F(LanguageData, AFollowUpLineDoesNotRepeatWhatItsFindingNames)
{
    compile_shipped();
    for (const std::int32_t language : {1, 2}) {
        ASSERT_NO_FATAL_FAILURE(speak(language));
        struct Case {
            std::int64_t Finding;
            const char* Named; // what the check hands to both lines
        };
        for (const Case& c : {Case{50880, "1"}, Case{50882, "1-2"}, Case{50890, "1"}, Case{50892, "1-2"},
                              Case{50894, "1"}, Case{50896, "1-2"}, Case{50940, "1"}, Case{50942, "1-2"},
                              Case{50874, "256,8 Pa"}, Case{50876, "250,7 Pa"}}) {
            SCOPED_TRACE(std::to_string(language) + " " + std::to_string(c.Finding));
            vx::gTexts.MeldRec = {};
            P_SetMeldById(2, "", c.Finding, {c.Named});
            EXPECT_NE(vx::gTexts.MeldRec.text.find(c.Named), std::string::npos) << vx::gTexts.MeldRec.text;
            vx::gTexts.MeldRec = {};
            P_SetMeldById(2, "", c.Finding + 1, {c.Named});
            const std::string followUp = vx::gTexts.MeldRec.text;
            EXPECT_FALSE(followUp.empty());
            EXPECT_EQ(followUp.find(c.Named), std::string::npos) << followUp;
        }
    }
    vx::gTexts.MeldRec = {};
}

// Entries that name different things read apart: the supply duct (its end
// openings, its section count, the check's findings) is no outside-air
// inlet, and the overview of a list (the summary of a network's proof, the
// titles of the set overviews) is no junction.
TEST_F(LanguageData, EntriesOfDifferentThingsReadApart)
{
    compile_shipped();
    const std::pair<int, int> pairs[] = {{2762, 166}, {2762, 167}, {2762, 168}, {2439, 735}};
    for (int language : {1, 2}) {
        UserCfg.Sprache.Code = language;
        ASSERT_TRUE(f_ReadTextkonstanten());
        for (const auto& [a, b] : pairs)
            for (int part : {1, 2})
                EXPECT_NE(f_TextPart(st[a], part, true), f_TextPart(st[b], part, true)) << a << " " << b;
    }
    EXPECT_EQ(f_Text1(st[2762]), "Combustion-air duct");
    EXPECT_EQ(f_Text1(st[2439]), "Overview");
}

TEST_F(LanguageData, FrenchGapsFallBack)
{
    compile_fixtures();
    UserCfg.Sprache.Code = 3;
    EXPECT_FALSE(f_ReadTextkonstanten()); // six entries: no end mark
    EXPECT_EQ(st[0], "Un");
    EXPECT_EQ(st[1], "Two");   // "#NV"
    EXPECT_EQ(st[2], "Drei");  // "X" beside an empty English text
    EXPECT_EQ(st[3], "X");     // "X" beside an English "X"
    EXPECT_EQ(st[4], "Five");  // "0"
    EXPECT_EQ(st[5], "Voir Un");

    UserCfg.Sprache.Code = 1;
    f_ReadTextkonstanten();
    EXPECT_EQ(st[4], "F\xFCnf");
    EXPECT_EQ(st[5], "Siehe Eins");
    UserCfg.Sprache.Code = 2;
    f_ReadTextkonstanten();
    EXPECT_EQ(st[4], "Five");
    EXPECT_EQ(st[5], "See one");
}

TEST_F(LanguageData, MessagesSpreadOverLinesAndReferences)
{
    compile_fixtures();
    UserCfg.Sprache.Code = 2;
    ASSERT_TRUE(vx::load_message_catalogue());
    std::string text, sound;
    P_MeldLookup(100, text, sound);
    EXPECT_EQ(text, "First line %%");
    EXPECT_EQ(sound, "00040");
    // Only the first reference of a message is expanded.
    EXPECT_EQ(f_MeldText(101), "See First line %% and [M#102]");
    // A cycle of references ends and keeps the reference as written.
    const std::string cycle = f_MeldText(103);
    EXPECT_EQ(cycle.rfind("Circle Back Circle", 0), 0u) << cycle;
    EXPECT_NE(cycle.find("[M#"), std::string::npos);

    UserCfg.Sprache.Code = 3;
    ASSERT_TRUE(vx::load_message_catalogue());
    EXPECT_EQ(f_MeldText(100), "First line %%"); // French "#NV"
    EXPECT_EQ(f_MeldText(102), "Deux");
}

} // namespace

namespace {

TEST_F(LanguageData, MissingFiles)
{
    // No regional word list: the load goes on without regional words.
    compile(std::string(VX_SOURCE_DIR) + "/data/texts/vbx_LNG.CSV");
    RegionalWordCount = 3;
    EXPECT_TRUE(f_ReadTextkonstanten());
    EXPECT_EQ(RegionalWordCount, 0);
    // No language file: the table keeps its texts and the end mark, the keys
    // are gone.
    std::filesystem::remove(dir / "vbx_LNG.TX$");
    EXPECT_TRUE(f_ReadTextkonstanten());
    EXPECT_TRUE(TstKeys.empty());
    EXPECT_EQ(f_TextYes(), "Ja");
    // At the first load there is no end mark to keep.
    vx::reset_texts_state();
    EXPECT_FALSE(f_ReadTextkonstanten());
    EXPECT_EQ(AwRowDash, "-2;;00;;;-");
}

} // namespace

namespace {

// One line of a required-id list of tools/texts/: id, reading, placeholders.
struct RequiredId {
    std::int64_t id = 0;
    std::string reading;
    std::vector<std::string> placeholders;
};

std::vector<RequiredId> read_required(const std::string& name, bool withReading)
{
    std::vector<RequiredId> out;
    std::ifstream in(std::string(VX_SOURCE_DIR) + "/tools/texts/" + name);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream ss(line);
        for (std::string c; std::getline(ss, c, '\t');) cells.push_back(c);
        RequiredId r;
        r.id = std::stoll(cells.at(0));
        std::size_t next = 1;
        if (withReading) r.reading = cells.size() > next ? cells[next++] : "";
        std::stringstream marks(cells.size() > next ? cells[next] : "");
        for (std::string m; marks >> m;) r.placeholders.push_back(m);
        out.push_back(r);
    }
    return out;
}

bool has_reading(const RequiredId& r, const std::string& what)
{
    std::stringstream ss(r.reading);
    for (std::string part; std::getline(ss, part, ',');)
        if (part == what) return true;
    return false;
}

// A text is worded when it says something of its own: not empty, not a
// language-file marker and not its key.
bool worded(const std::string& text, const std::string& key)
{
    const std::string t = vx::trim_text(text);
    return !t.empty() && t != "#NV" && t != "0" && t != key;
}

// Failures of one kind, listed by id so that one run names every gap.
struct Gaps {
    std::map<std::string, std::vector<std::int64_t>> byKind;
    void add(const std::string& kind, std::int64_t id) { byKind[kind].push_back(id); }
    std::string report() const
    {
        std::ostringstream out;
        for (const auto& [kind, ids] : byKind) {
            out << "\n" << kind << " (" << ids.size() << "):";
            for (auto id : ids) out << " " << id;
        }
        return out.str();
    }
};

// Every entry and message the program reads is worded in German and English
// with the markup its reading needs, read from the compiled files as the
// program loads them.
TEST_F(LanguageData, EveryRequiredIdIsWordedWithItsMarkup)
{
    compile_shipped();
    const auto entries = read_required("required_entries.tsv", true);
    const auto messages = read_required("required_messages.tsv", false);
    ASSERT_GT(entries.size(), 1000u);
    ASSERT_GT(messages.size(), 500u);
    Gaps gaps;

    // The compiled language file line by line: key, German, English.
    bool opened = false;
    std::vector<std::vector<std::string>> fields;
    for (const auto& line : vx::read_scrambled_lines((dir / "vbx_LNG.TX$").string(), opened)) {
        auto f = vx::split_entry_fields(line);
        if (!f.empty()) fields.push_back(f);
    }
    ASSERT_TRUE(opened);
    ASSERT_EQ(fields.size(), 2794u);
    auto field = [&](std::int64_t n, std::size_t k) {
        const auto& f = fields[static_cast<std::size_t>(n)];
        return k < f.size() ? vx::trim_text(f[k]) : std::string();
    };
    for (const auto& r : entries) {
        ASSERT_TRUE(r.id >= 0 && r.id <= 2793) << r.id;
        const std::string key = field(r.id, 1);
        if (!worded(field(r.id, 2), key)) gaps.add("entries without German wording", r.id);
        if (!worded(field(r.id, 3), key)) gaps.add("entries without English wording", r.id);
    }

    vx::testing::UnwordedLookupsExpected gapsAreListedHere;
    for (int language : {1, 2}) {
        UserCfg.Sprache.Code = language;
        ASSERT_TRUE(f_ReadTextkonstanten());
        const std::string in = language == 1 ? " (German)" : " (English)";
        for (const auto& r : entries) {
            const std::string& t = st[r.id];
            if (vx::trim_text(t).empty()) continue; // listed above
            const auto bar = t.find('|');
            const bool plural = has_reading(r, "plural");
            if (plural && (bar == std::string::npos || vx::trim_text(t.substr(bar + 1)).empty()))
                gaps.add("entries read for their plural part without \"singular|plural\"" + in, r.id);
            if (!plural && !has_reading(r, "either") && bar != std::string::npos &&
                (has_reading(r, "whole") || has_reading(r, "raw")))
                gaps.add("entries shown whole that hold \"|\"" + in, r.id);
            if (has_reading(r, "raw") && t.find("((") != std::string::npos)
                gaps.add("entries shown unexpanded that hold a term placeholder" + in, r.id);
            for (const auto& p : r.placeholders)
                if (t.find(p) == std::string::npos) gaps.add("entries without their " + p + in, r.id);
            const std::string shown = f_Text1(t);
            if (has_reading(r, "filename") && shown.find_first_of("\\/:*?\"<>|") != std::string::npos)
                gaps.add("file-name entries with characters a file system refuses" + in, r.id);
            if (has_reading(r, "capital") && !shown.empty() && vx::cp_upper(shown[0]) != shown[0])
                gaps.add("entries the code lowers that start in lower case" + in, r.id);
        }
    }

    // The compiled catalogue: each record's German and English text.
    std::map<std::int64_t, std::pair<std::string, std::string>> catalogue;
    for (int language : {1, 2}) {
        UserCfg.Sprache.Code = language;
        std::vector<std::string> list;
        ASSERT_TRUE(f_LoadMldFile((dir / "vbx_MLD.TX$").string(), list, true));
        for (const auto& line : list) {
            const auto s1 = line.find(';');
            const auto s2 = line.find(';', s1 + 1);
            std::int64_t id = 0;
            try {
                id = std::stoll(line.substr(0, s1));
            } catch (const std::exception&) {
                continue;
            }
            const std::string text = s2 == std::string::npos ? "" : vx::trim_text(line.substr(s2 + 1));
            (language == 1 ? catalogue[id].first : catalogue[id].second) = text;
        }
    }
    for (const auto& r : messages) {
        auto it = catalogue.find(r.id);
        if (it == catalogue.end()) {
            gaps.add("messages missing from the catalogue", r.id);
            continue;
        }
        const auto& [german, english] = it->second;
        if (!worded(german, "")) gaps.add("messages without German wording", r.id);
        // A missing English text falls back to the German one.
        if (!worded(english, "") || (english == german && !german.empty() && german.find(' ') != std::string::npos))
            gaps.add("messages without English wording", r.id);
        for (const auto& p : r.placeholders) {
            if (german.find(p) == std::string::npos) gaps.add("messages without their " + p + " (German)", r.id);
            if (english.find(p) == std::string::npos) gaps.add("messages without their " + p + " (English)", r.id);
        }
    }
    EXPECT_TRUE(gaps.byKind.empty()) << gaps.report();
}

} // namespace

// Entries shared by several callers read right at each of them: the "more
// than" questions of the outlet and the pressure verdicts take text 1127,
// the sign choice of a heat generator's draught takes 2702 for code 1 and
// 2425 for code -1 (worded as the sign captions 1796 and 1569 of the same
// codes), the notice of a missing draught diverter starts with the
// appliance word instead of an article that fits only one of its forms, and
// the guidance of the searches names the search button (a magnifier without
// a caption) by its hint, 701.
TEST_F(LanguageData, SharedEntriesReadRightWhereTheyAreUsed)
{
    compile_shipped();
    struct Case {
        int Language;
        const char* Question;  // 1127 with "40Â°", lower-first
        const char* Verdict;   // 2425, 1127 with "50 Pa"
    };
    for (const Case& c : {Case{1, "\xFC" "ber 40\xB0", "\xDC" "berdruck \xFC" "ber 50 Pa"},
                          Case{2, "above 40\xB0", "Positive pressure above 50 Pa"}}) {
        SCOPED_TRACE(c.Language);
        ASSERT_NO_FATAL_FAILURE(speak(c.Language));
        std::string question = f_Text1(st[1127]);
        vx::replace_first(question, "%%", "40\xB0");
        EXPECT_EQ(f_LowerFirst(question), c.Question);
        std::string limit = f_LowerFirst(f_Text1(st[1127]));
        vx::replace_first(limit, "%%", "50 Pa");
        EXPECT_EQ(f_Text1(st[2425]) + " " + limit, c.Verdict);
        EXPECT_EQ(f_Text1(st[2424]) + " " + limit, c.Verdict);
        EXPECT_EQ(f_Text1(st[2702]), f_Text1(st[1796]));
        EXPECT_EQ(f_Text1(st[2425]), f_Text1(st[1569]));
        const std::string guidance = f_MeldText(42314);
        EXPECT_NE(guidance.find("(" + f_Text1(st[701]) + ")"), std::string::npos) << guidance;
        if (c.Language == 1) {
            const std::string notice = f_MeldText(72072);
            EXPECT_EQ(notice.rfind(f_Text1(st[59]), 0), 0u) << notice;
        }
    }
}

// One quantity, one word: the draught a heat generator needs is named alike
// on its page (1796), as the caption of its sign choice (2701) and in the
// result line with a heat exchanger (2353). The notices of the results on
// the pressure a fan appliance under positive pressure has to deliver
// (92210, 92212) use the word its page row shows then (1569; German keeps
// the one word "Förderdruck" throughout): in English a fan that "provides a
// draught" reads as one that draws. The note a wall row's
// caption gets for a shell given by layers (2162) names the layers, as the
// choice of list 8500 it stands for does, not a ventilation the wall has not.
TEST_F(LanguageData, OneQuantityOneWordAndWallNoteNamesTheLayers)
{
    compile_shipped();
    struct Case {
        int Language;
        const char* Layers; // a word of the layered-wall note
        const char* Ventilated;
    };
    for (const Case& c : {Case{1, "Schicht", "hinterl"}, Case{2, "layer", "ventilated"}}) {
        SCOPED_TRACE(c.Language);
        ASSERT_NO_FATAL_FAILURE(speak(c.Language));
        const std::string draught = f_Text1(st[1796]);
        ASSERT_FALSE(draught.empty());
        EXPECT_EQ(f_Text1(st[2701]), draught);
        EXPECT_EQ(f_Text1(st[2353]).rfind(draught, 0), 0u) << f_Text1(st[2353]);
        const std::string fanPressure = c.Language == 1 ? draught : f_LowerFirst(f_Text1(st[1569]));
        for (int notice : {92210, 92212}) {
            const std::string text = f_MeldText(notice);
            EXPECT_NE(text.find(fanPressure), std::string::npos) << notice << ": " << text;
            if (c.Language == 2) EXPECT_EQ(text.find("draught"), std::string::npos) << notice << ": " << text;
            // The appliance's word comes from its kind ("Die Feuerstätte",
            // "Der Kessel"): no possessive that agrees with one gender only
            // (before: "Die Feuerstätte muss mit seinem Gebläse").
            if (c.Language == 1) EXPECT_EQ(text.find("seinem"), std::string::npos) << notice << ": " << text;
        }
        const std::string note = f_Text1(st[2162]);
        EXPECT_NE(note.find(c.Layers), std::string::npos) << note;
        EXPECT_EQ(note.find(c.Ventilated), std::string::npos) << note;
    }
}

// Two entries that serve more than one place. The kind title of entry 51
// heads the flue pipe of every concentric connecting piece, in a domestic
// installation as well (a pellet boiler's of 15 kW), so it names no
// industrial installation. The label beside each zone row of the building
// and connecting-piece pages (2562) gives the whole length the share or
// length is taken of, the same on every row: it joins the value to that
// length with the word the connecting piece's zone line (22) joins them
// with, not as a bound a typed share would have to move.
TEST_F(LanguageData, KindTitleAndZoneLabelReadRightWhereverTheyStand)
{
    compile_shipped();
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        UserCfg.Sprache.Code = language;
        ASSERT_TRUE(f_ReadTextkonstanten());
        std::string kind = f_Text1(st[51]), industrial = f_Text1(st[2682]).substr(0, 6);
        for (std::string* t : {&kind, &industrial})
            for (char& c : *t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(kind.find(industrial), std::string::npos) << f_Text1(st[51]);

        const std::string zone = f_Text1(st[22]);
        const std::size_t first = zone.find("%%1"), second = zone.find("%%2");
        ASSERT_TRUE(first != std::string::npos && second != std::string::npos) << zone;
        std::string joint = zone.substr(first + 3, second - first - 3);
        std::string label = f_Text1(st[2562]);
        vx::replace_all(label, "%%", "");
        auto trim = [](std::string t) {
            while (!t.empty() && t.front() == ' ') t.erase(0, 1);
            while (!t.empty() && t.back() == ' ') t.pop_back();
            return f_LowerFirst(t);
        };
        EXPECT_EQ(trim(label), trim(joint)) << f_Text1(st[2562]) << " / " << zone;
    }
}

// The result page's two operating-mode rows (negative or positive pressure,
// dry or wet) each have a caption of their own, and a remedy that sends the
// user to one of them quotes the caption that row shows.
TEST_F(LanguageData, OperatingModeRowsAreToldApartAndRemediesNameTheirRow)
{
    compile_shipped();
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        ASSERT_NO_FATAL_FAILURE(speak(language));
        const std::string pressure = f_MeldText(98300), wet = f_MeldText(98301);
        EXPECT_NE(pressure, wet);
        struct Remedy {
            std::int64_t Id;
            const std::string& Row;
        };
        for (const Remedy& r : {Remedy{96310, pressure}, Remedy{97320, pressure}, Remedy{96316, wet}}) {
            const std::string text = f_MeldText(r.Id);
            const std::string quoted = language == 1 ? "\x84" + r.Row + "\x93" : "'" + r.Row + "'";
            EXPECT_NE(text.find(quoted), std::string::npos) << r.Id << ": " << text;
        }
    }
}

// The note shown after a computation whose check found warnings (any
// warning: of the input check or of the plausibility check after the run)
// says that warnings were found and leads to them by the title the check
// page carries (the plural texts 33 and 542); it does not claim a failed
// combustion-air proof, which the run has not found.
TEST_F(LanguageData, WarningNoteAfterTheRunLeadsToTheCheckPage)
{
    compile_shipped();
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        ASSERT_NO_FATAL_FAILURE(speak(language));
        const std::string page = f_Text2(st[33]) + " - " + f_Text2(st[542]);
        const std::string quoted = language == 1 ? "\x84" + page + "\x93" : "'" + page + "'";
        const std::string note = f_MeldText(21086);
        EXPECT_NE(note.find(quoted), std::string::npos) << note;
        EXPECT_NE(note.find("F8"), std::string::npos) << note;
        EXPECT_EQ(note.find(language == 1 ? "Verbrennungsluft" : "combustion-air"), std::string::npos) << note;
    }
}
