/*
 * Exercises saving and loading of projects, templates, settings, recovery copies, notes and
 * rich-text panes, mostly through f_SaveFile and f_LoadFile, whose one-character kind picks what
 * is stored and where it goes. The tests work on global records: they set fields, write a file
 * into the temporary root, change memory, load, and compare the stored form of the project or the
 * recorded messages. The migration tests build files of older layouts from a separate source
 * record instead. Messages pile up in a log, so tests that provoke several failures clear it in
 * between.
 */
#include "calc/fittings/fitting_zeta.h"
#include "core/environment/settings.h"
#include "core/files/file_utils.h"
#include "core/files/lzhuf.h"
#include "core/files/project_file_format.h"
#include "core/ids/action_codes.h"
#include "core/numbers/number_text.h"
#include "shell/window/main_window.h"
#include "ui/forms/widgets/input_element_state.h"
#include "file_layer_fixture.h"
#include "support/bound_rows.h"
#include "fixtures/legacy/legacy_project_files.h"
#include "ui/editor/text_editor.h"
#include "shell/window/main_buttons.h"
#include "shell/users/users.h"

#include <gtest/gtest.h>

using vx::fixtures::LegacyProject;

using namespace vx;

namespace {

// The base fixture resets the project before each test, so a test that does not call fill_project
// works on the start project.
class FileLayer : public vx::testing::FileLayerTest {
protected:
    // A project with values in several groups, migrated once so that the
    // migration steps that run on every load leave it as it is.
    void fill_project()
    {
        EDaten.WerzE[3].QN[2].Value = 18.5;
        EDaten.AdrE.SubAdresse[2].Item[5].Text = "Kaminweg 7";
        EDaten.AKManE[40].Korr.Code = 3;
        EDaten.LvbE[4].RaumE[2].RXE.Value = 4.25;
        std::int32_t meld = 0;
        P_MigrateProject("3.0.0", meld);
    }
};

TEST_F(FileLayer, SavedProjectOpensAsTheSameRecordInEveryStoredForm)
{
    struct Row {
        const char* name;
        bool (*save)(const std::string&);
    };
    const Row rows[] = {
        {"packed project", [](const std::string& p) { return f_SaveFile(p, '.', true); }},
        {"unpacked copy", [](const std::string& p) { return f_SaveFile(p, '4', true); }},
        {"packed copy with user tag", [](const std::string& p) { return f_SaveProjectPacked(p, true); }},
    };
    fill_project();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const std::string file = path("Anlage 3.vbq");
        ASSERT_TRUE(r.save(file));
        // Taken after the save, not before it, because saving can change the record: with the
        // file-name designation it sets the project title to the file name.
        const std::string saved = stored_project();
        P_ResetProject();
        // Shows that the reset really removed the values. Without this the comparison after the
        // load could pass although the load did nothing.
        ASSERT_NE(stored_project(), saved);
        ASSERT_TRUE(f_LoadFile(file, '-', true));
        EXPECT_EQ(stored_project(), saved);
        EXPECT_EQ(ProjectFileName.Text, "Anlage 3");
        EXPECT_FALSE(ProjectModified);
        EXPECT_TRUE(melds().empty());
    }
    // Saving with the file-name designation makes the title the file name.
    EXPECT_EQ(EDaten.AdrE.xxxProjektBez.Text, "Anlage 3");
}

TEST_F(FileLayer, ProjectSaveMarksSavedAndIndexesOnlyAfterTheWrite)
{
    ProjectModified = true;
    // The folder does not exist, so the write fails. The modified mark must survive and no index
    // may appear, or unsaved work would pass as saved.
    EXPECT_FALSE(f_SaveFile(path("kein Ordner/x.vbq"), '.', true));
    EXPECT_TRUE(ProjectModified);
    EXPECT_FALSE(f_FileExists(path("@Projektinformation.axp")));
    EXPECT_EQ(meld_heads(), std::vector<std::string>{"M96600"});
    // The failure path has to end its progress run as well, since an active run makes the next
    // save refuse.
    EXPECT_FALSE(f_ProgressActive());

    EXPECT_TRUE(f_SaveFile(path("x.vbq"), '.', true));
    EXPECT_FALSE(ProjectModified);
    std::string index;
    ASSERT_TRUE(f_ReadFileToString(path("@Projektinformation.axp"), index, false));
    // The search text includes the line break before the entry, which pins the match to the start
    // of an index row.
    EXPECT_NE(index.find("\r\n;00;;;;x.vbq;;;;x.vbq;"), std::string::npos);
    EXPECT_FALSE(f_ProgressActive());
    // Two saves, two runs: the failed one counts too.
    EXPECT_EQ(vx::gProgress.Runs, 2);
}

TEST_F(FileLayer, SaveIsRefusedWhileAProgressRunIsActive)
{
    // This run stays open during the save, which must give up before it creates the file.
    ASSERT_TRUE(f_ProgressStart(1, 5, 0, 1));
    EXPECT_FALSE(f_SaveFile(path("x.vbq"), '.', true));
    EXPECT_FALSE(f_FileExists(path("x.vbq")));
}

TEST_F(FileLayer, WebEngineSaveKeepsFlagsAndLeavesTheUserOut)
{
    ProjectModified = true;
    // A user is set so that the empty /U/ entry below proves the name was left out, not that there
    // was none.
    UserName = "Admin";
    ASSERT_TRUE(f_SaveFile(path("web.vbq"), '/', false));
    const std::string text = slurp(path("web.vbq"));
    // The tag stands in characters 20 to 22 of the header; the 1000 characters from 79 on are the
    // summary block in which f_SummaryValue looks for the user.
    EXPECT_EQ(text.substr(20, 3), "WEB");
    EXPECT_EQ(f_SummaryValue(text.substr(79, 1000), "/U/"), "");
    EXPECT_TRUE(ProjectModified);
}

TEST_F(FileLayer, RecoveryCopiesRotateNewestFirst)
{
    // Five saves with room for three: copy 0 ends as "Stand 4", copy 1 as "Stand 3" and copy 2 as
    // "Stand 2", while "Stand 0" and "Stand 1" drop out.
    UserCfg.AnzahlLetzteSitzungen.Code = 3;
    for (int i = 0; i < 5; ++i) {
        EDaten.AdrE.Sachbearbeiter.Text = "Stand " + std::to_string(i);
        // Set back in each pass, so that the true value afterwards comes from this save and not
        // from the one before.
        ProjectAutoSaved = false;
        ASSERT_TRUE(f_AutoSaveProject());
        EXPECT_TRUE(ProjectAutoSaved);
    }
    for (int i = 0; i <= 9; ++i) EXPECT_EQ(f_FileExists(f_AutoSaveFileName(i)), i <= 2) << i;
    for (int i = 0; i <= 2; ++i) {
        ASSERT_TRUE(f_LoadFile(f_AutoSaveFileName(i), '0', true));
        EXPECT_EQ(EDaten.AdrE.Sachbearbeiter.Text, "Stand " + std::to_string(4 - i));
    }
    // An opened recovery copy is an unsaved project without a file.
    EXPECT_TRUE(ProjectModified);
    EXPECT_TRUE(ProjectAutoSaved);
    // T1761 is the title of a project without a file; the dialog test below uses the same title to
    // check that no file name is proposed.
    EXPECT_EQ(ProjectTitle.Text, "T1761");
    EXPECT_EQ(ProjectFileName.Text, "");

    // A lowered limit must also remove surplus copies: the next save leaves copy 0 and deletes
    // copies 1 and 2, rather than just adding no more.
    UserCfg.AnzahlLetzteSitzungen.Code = 1;
    ASSERT_TRUE(f_AutoSaveProject());
    for (int i = 0; i <= 9; ++i) EXPECT_EQ(f_FileExists(f_AutoSaveFileName(i)), i == 0) << i;
}

TEST_F(FileLayer, FailedRecoveryCopyLeavesTheProjectNotAutoSaved)
{
    UserCfg.AnzahlLetzteSitzungen.Code = 1;
    // A folder in the place of copy 0 can be neither deleted nor replaced.
    std::filesystem::create_directories(f_AutoSaveFileName(0) + "/inhalt");
    ProjectModified = true;
    ProjectAutoSaved = false;
    EXPECT_FALSE(f_AutoSaveProject());
    EXPECT_FALSE(ProjectAutoSaved);
    // After the failure the project still counts as needing a copy, so the attempt can be
    // repeated.
    EXPECT_TRUE(f_ProjectNeedsAutoSave());
}

TEST(BackupName, FollowsTheProjectUserDateAndTime)
{
    // Date and time are written as plain numbers without padding, so 945 stays "945" and the 5 in
    // the next case stays "5".
    EXPECT_EQ(vx::backup_file_name("/daten/Anlage 3.vbq", "Admin", 20261212, 945),
              "Anlage 3 [Admin_20261212_945].vbq");
    // Folder separators and characters file names do not allow are replaced.
    EXPECT_EQ(vx::backup_file_name("Anlage.vbq", "../M:ller*?", 20260101, 5),
              "Anlage [.._M_ller___20260101_5].vbq");
}

TEST_F(FileLayer, BackupCopyGoesToTheConfiguredFolder)
{
    const std::string bak = path("Sicherung");
    // The test does not create this folder. The save has to, as directory_iterator would throw on
    // a missing one.
    ASSERT_TRUE(f_SettingsWrite("Vorbex", "BackupDir", bak));
    UserName = "Admin";
    ASSERT_TRUE(f_SaveFile(path("Anlage 3.vbq"), '.', true));
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(bak)) names.push_back(e.path().filename().string());
    ASSERT_EQ(names.size(), 1u);
    // Only the start of the name is compared, because the date and time after it change from run
    // to run.
    EXPECT_EQ(names[0].rfind("Anlage 3 [Admin_", 0), 0u);
    EXPECT_EQ(slurp(bak + "/" + names[0]), slurp(path("Anlage 3.vbq")));
}

TEST(VersionNumber, ThreeIntegersOrOlderThanAll)
{
    // Each part takes two decimal places: 2.16.2 gives 2 * 10000 + 16 * 100 + 2 = 21602. Text that
    // is not exactly three integers gives -1, which lies below every real version, so such a file
    // counts as the oldest.
    const std::pair<const char*, std::int32_t> rows[] = {
        {"2.16.2", 21602}, {" 3.0.0 ", 30000}, {"2.18.2", 21802}, {"2.5.6", 20506},
        {"", -1},          {"2.16", -1},       {"a.b.c", -1},     {"2.16.2.1", -1},
    };
    for (const auto& [text, number] : rows) EXPECT_EQ(vx::version_number(text), number) << '"' << text << '"';
}

// --- migration of older files -------------------------------------------------

class Migration : public FileLayer {
protected:
    // The project to be written, kept apart from EDaten because each load overwrites that one. The
    // record is megabytes large, hence the heap.
    std::unique_ptr<TEDaten> source = std::make_unique<TEDaten>();

    void SetUp() override
    {
        // Must run first: it resets EDaten, from which the source is then copied.
        FileLayer::SetUp();
        *source = EDaten;
    }
    // Writes the source in the given legacy form and returns the result of loading it. A failed
    // write is reported but does not stop the load, so look at the first failure when both appear.
    bool open(const LegacyProject& p, char kind = '-')
    {
        const std::string file = path("alt.vbq");
        EXPECT_TRUE(vx::fixtures::write_legacy_project(file, *source, p));
        return f_LoadFile(file, kind, true);
    }
};

TEST_F(Migration, BlankFormatLetterDuplicatesTheChimneyItems)
{
    // The duplicate lands 25 places higher: item 10 at 35, item 32 at 57.
    source->AKManE[10].Kategorie.Code = 12345;
    source->AKGeoE[32].H.Value = 7.5;
    source->E2B.SManES[8].Text = "8";
    source->KonzepE.Verlaengerung.Code = 2;
    source->RiSpaMatB[33] = 500; // the annular-gap flags are set anew: never on the extension piece
    ASSERT_TRUE(open({.format_letter = ' ', .version = ""}));
    EXPECT_EQ(EDaten.AKManE[35].Kategorie.Code, 12345);
    EXPECT_EQ(EDaten.AKManE[10].Kategorie.Code, 12345); // the source items stay
    EXPECT_EQ(EDaten.AKGeoE[57].H.Value, 7.5);
    // This text does not stay with its source item: entry 8 is emptied, and entry 33 gets the
    // digit character of its own number instead of a copy of "8".
    EXPECT_EQ(EDaten.E2B.SManES[8].Text, "");
    EXPECT_EQ(EDaten.E2B.SManES[33].Text, std::string(1, f_DigitChar(33)));
    EXPECT_EQ(EDaten.RiSpaMatB[33], -1);
}

TEST_F(Migration, NewerFormatIsRefusedWithItsVersion)
{
    const std::string before = stored_project();
    EXPECT_FALSE(open({.format_letter = 'D', .version = "4.0.0"}));
    ASSERT_EQ(gTexts.MeldLog.size(), 1u);
    EXPECT_EQ(gTexts.MeldLog[0].kind, 0);
    EXPECT_TRUE(gTexts.MeldLog[0].modal);
    // The version from the file comes first and the running one, set to 3.0.0 by the fixture,
    // second.
    EXPECT_EQ(gTexts.MeldLog[0].text, "M20280 4.0.0        3.0.0");
    EXPECT_EQ(stored_project(), before);
    EXPECT_TRUE(StartProjectPending);
}

TEST_F(Migration, AutomationProjectOpensOnlyInRunMode8)
{
    const std::string before = stored_project();
    EXPECT_FALSE(open({.automation = true}));
    EXPECT_EQ(meld_heads(), std::vector<std::string>{"M20290"});
    EXPECT_EQ(stored_project(), before);
    // The same file opens once the run mode is 8, so nothing in the file itself caused the
    // refusal.
    ParameterAutomat = 8;
    EXPECT_TRUE(open({.automation = true}));
}

TEST_F(Migration, StepsFollowTheWritingVersion)
{
    source->ComData0.GeoNat.Code = 10;
    source->WerzE[1].GO.QN.Value = 5;
    source->KonzepE.AnzWiE[1].Code = 23;
    // Puts 5, 10, 100 and 203 into entries 2 to 5. The migration must leave these four alone,
    // while the 23 in entry 1 becomes 203.
    for (int c : {5, 10, 100, 203}) source->KonzepE.AnzWiE[c == 5 ? 2 : c == 10 ? 3 : c == 100 ? 4 : 5].Code = c;
    // The two correction codes move in opposite directions: 13 becomes 3 here, while item 41 goes
    // from 2 to 12 with its FUPellets code set.
    source->AKManE[40].Korr.Code = 13;
    source->AKManE[41].Korr.Code = 2;
    source->AKManE[41].FUPellets.Code = 2;
    // The project's own classification differs from its catalogue copy.
    source->AKManE[40].Klassifiz.Code = 5;
    source->AKManH[40].Klassifiz.Code = 7;
    source->AKManE[42].XLMat.Code = 12;

    struct Row {
        const char* version;
        bool early; // steps 1 and 6 run
    };
    // The blank version counts as -1 and 2.3.3 as 20303, both old enough for the early steps that
    // clear GeoNat and the heat output. At 21602 those two values stay, but the later steps still
    // run.
    for (const Row r : {Row{"2.16.2", false}, Row{"", true}, Row{"2.3.3", true}}) {
        SCOPED_TRACE(r.version);
        // Loading changes EDaten and not the source, so each pass starts from the same old codes.
        ASSERT_TRUE(open({.version = r.version}));
        EXPECT_EQ(CommonData0.GeoNat.Code, r.early ? 0 : 10);
        EXPECT_EQ(EDaten.WerzE[1].GO.QN.Value, r.early ? 0.0 : 5.0);
        EXPECT_EQ(EDaten.KonzepE.AnzWiE[1].Code, 203);
        for (int j = 2; j <= 5; ++j) EXPECT_EQ(EDaten.KonzepE.AnzWiE[j].Code, source->KonzepE.AnzWiE[j].Code);
        EXPECT_EQ(EDaten.AKManE[40].Korr.Code, 3);
        EXPECT_EQ(EDaten.AKManE[41].Korr.Code, 12);
        // Item 40 keeps its own 5; the 7 of the catalogue copy must not replace it.
        EXPECT_EQ(EDaten.AKManE[40].Klassifiz.Code, 5);
        EXPECT_EQ(EDaten.AKManE[42].XLMat.Code, 1012);
        EXPECT_EQ(vx::gValues.ZetaEnlargementMode, 12);
        EXPECT_EQ(ZetaEnlargementMode, 12); // the mode the fitting coefficients read
    }
    // From a 2.18.2 file the enlargement mode comes out as 1 instead of 12, so this version lies
    // past the step that selects the old mode.
    ASSERT_TRUE(open({.version = "2.18.2"}));
    EXPECT_EQ(vx::gValues.ZetaEnlargementMode, 1);
}

TEST_F(Migration, BreechesCode69EndsTheLoadWithNotice40384)
{
    // The breeches code is migrated only when a flue section's cross-section
    // form differs from a neighbour's: a square connecting piece on a round
    // chimney.
    auto forms = [this](int chimney, int piece) {
        // Sets both flue sections alike, so that the only difference in form is the one between
        // chimney and piece.
        for (int s = 1; s <= 2; ++s) {
            source->AKManE[1].QS[s].QForm.Code = chimney;
            source->AKManE[34].QS[s].QForm.Code = piece;
        }
    };
    forms(1, 3);
    source->XHoStE[5].Art.Code = 69;
    // False does not mean "nothing loaded" here. Unlike the refusals in the other tests, this load
    // has already replaced the project when it returns false with its notice.
    EXPECT_FALSE(open({}));
    EXPECT_EQ(EDaten.XHoStE[5].Art.Code, 68); // loaded and migrated all the same
    ASSERT_EQ(meld_heads(), std::vector<std::string>{"M40384"});
    EXPECT_EQ(melds()[0].kind, 2);
    EXPECT_EQ(melds()[0].title, "alt.vbq");
    clear_melds();

    // With equal forms there is nothing to migrate: code 69 stays and the load returns true.
    forms(1, 1);
    EXPECT_TRUE(open({}));
    EXPECT_EQ(EDaten.XHoStE[5].Art.Code, 69);
}

TEST_F(Migration, StartProjectWithoutHeaderIsACurrentPayload)
{
    source->KonzepE.AnzWiE[1].Code = 23;
    source->ComData0.GeoNat.Code = 10;
    // Without a header there is no version to go by, so the payload is taken as current and 23 is
    // not turned into 203, packed or not.
    ASSERT_TRUE(open({.header = false, .packed = false}, '5'));
    EXPECT_EQ(EDaten.KonzepE.AnzWiE[1].Code, 23);
    EXPECT_EQ(vx::gValues.ZetaEnlargementMode, 1);
    ASSERT_TRUE(open({.header = false, .packed = true}, '5'));
    EXPECT_EQ(EDaten.KonzepE.AnzWiE[1].Code, 23);
    // With a header its version drives the migration.
    ASSERT_TRUE(open({.version = ""}, '5'));
    EXPECT_EQ(EDaten.KonzepE.AnzWiE[1].Code, 203);
}

TEST_F(Migration, ItemsTheFileLacksKeepTheStartValues)
{
    source->AKManE[40].Hersteller.Code = 11;
    source->AKManE[70].Hersteller.Code = 22;
    EDaten.AKManE[70].Hersteller.Code = 99; // the project open before
    // The file ends at item 57, so item 40 is in it and item 70 is not.
    ASSERT_TRUE(open({.item_last = 57}));
    EXPECT_EQ(EDaten.AKManE[40].Hersteller.Code, 11);
    // The 0 rules out two wrong sources: 22 would come from the record behind the file, 99 from
    // the project that was open before.
    EXPECT_EQ(EDaten.AKManE[70].Hersteller.Code, 0); // from the reset start project
}

TEST_F(Migration, DamagedPackedPayloadIsRefusedAndChangesNothing)
{
    std::string text = vx::fixtures::legacy_project_text(*source, {});
    // Takes the end off the packed stream while the header and the length field stay whole, so the
    // damage shows only against the stream itself.
    text.resize(text.size() - 200);
    std::ofstream(path("kaputt.vbq"), std::ios::binary) << text;
    EDaten.AdrE.Sachbearbeiter.Text = "offen";
    const std::string before = stored_project();
    EXPECT_FALSE(f_LoadFile(path("kaputt.vbq"), '-', true));
    EXPECT_EQ(stored_project(), before);
    EXPECT_EQ(meld_heads(), std::vector<std::string>{"M20040"});
}

TEST_F(Migration, GeneratorWritesEveryLegacyKind)
{
    const std::string folder = path("legacy");
    std::filesystem::create_directories(folder);
    vx::fixtures::write_legacy_set(folder, *source);
    const std::pair<const char*, bool> rows[] = {
        {"format_blank.vbq", true},  {"format_A.vbq", true},        {"format_D.vbq", false},
        {"version_2.16.2.vbq", true}, {"version_blank.vbq", true},  {"automation.vbq", false},
        {"unpacked.vbq", true},       {"headerless_start.vbq", false}, {"items_to_57.vbq", true},
    };
    // Three files are refused with kind '-': format D is newer than the program, the automation
    // project needs run mode 8, and the start project without a header is opened with kind '5'
    // instead.
    for (const auto& [name, opens] : rows) EXPECT_EQ(f_LoadFile(folder + "/" + name, '-', false), opens) << name;
}

TEST_F(Migration, CutOrFlippedFilesLoadOrAreRefusedCleanly)
{
    source->AdrE.Sachbearbeiter.Text = "Quelle";
    const std::string whole = vx::fixtures::legacy_project_text(*source, {});
    // Cuts inside the header, the summary block, the length field and the
    // packed stream, and single flipped bits at the same places.
    std::vector<std::string> damaged;
    // The header takes 79 bytes and the summary block 1000, so the payload starts at 1079 with
    // seven marker bytes and four length bytes; the packed stream follows from 1090. A cut at 78
    // leaves the header one byte short, and one at 1079 leaves no payload at all.
    for (std::size_t cut : {std::size_t{0}, std::size_t{5}, std::size_t{78}, std::size_t{500}, std::size_t{1079},
                            std::size_t{1084}, std::size_t{1090}, std::size_t{2000}, whole.size() / 2,
                            whole.size() - 1})
        damaged.push_back(whole.substr(0, cut));
    // Position 7 is the format letter, 1080 lies in the marker, and 1086 and 1087 in the length
    // field.
    for (std::size_t at : {std::size_t{3}, std::size_t{7}, std::size_t{1080}, std::size_t{1086},
                           std::size_t{1087}, std::size_t{1500}, whole.size() - 3}) {
        std::string t = whole;
        t[at] = static_cast<char>(t[at] ^ 0x10);
        damaged.push_back(t);
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        // Reset in each pass, since a damaged file that still loads replaces the project of the
        // pass before.
        P_ResetProject();
        EDaten.AdrE.Sachbearbeiter.Text = "offen";
        const std::string before = stored_project();
        std::ofstream(path("d.vbq"), std::ios::binary | std::ios::trunc) << damaged[i];
        // Either outcome is accepted. Only a refusal is checked further, and it must leave the
        // record unchanged.
        if (!f_LoadFile(path("d.vbq"), '-', false)) {
            EXPECT_EQ(stored_project(), before);
        }
    }
}

// --- failure table ----------------------------------------------------------------

TEST_F(FileLayer, FailuresGiveTheirMessageAndChangeNothing)
{
    // A valid project file: the later rows ask for it with kinds meant for other files, so it is
    // the kind that does not match, not the content.
    ASSERT_TRUE(f_SaveFile(path("projekt.vbq"), '.', true));
    std::ofstream(path("text.txt")) << "kein Projekt";
    struct Row {
        const char* file;
        char kind;
        const char* meld;
        int meldKind;
    };
    const Row rows[] = {
        {"fehlt.vbq", '-', "M20040", 3},    {"text.txt", '-', "M20090", 2},
        {"projekt.vbq", '>', "M20120", 2},  {"projekt.vbq", '@', "M20110", 2},
        {"projekt.vbq", 'B', "M20100", 2},  {"projekt.vbq", 'D', "M20105", 2},
        {"projekt.vbq", '9', "M20082", 2},
    };
    // Changed after the save, so a load that went through by mistake would bring the old text back
    // and show in the comparison.
    EDaten.AdrE.Sachbearbeiter.Text = "ungespeichert";
    const std::string before = stored_project();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.meld);
        clear_melds();
        EXPECT_FALSE(f_LoadFile(path(r.file), r.kind, true));
        ASSERT_EQ(meld_heads(), std::vector<std::string>{r.meld});
        EXPECT_EQ(melds()[0].kind, r.meldKind);
        EXPECT_EQ(stored_project(), before);
        clear_melds();
        // The last argument switches the messages. Without them the load must still return false,
        // but nothing may be recorded or left pending.
        EXPECT_FALSE(f_LoadFile(path(r.file), r.kind, false));
        EXPECT_TRUE(melds().empty());
    }
}

TEST_F(FileLayer, ProductTemplateThatDoesNotFitTheItemIsNotTakenOver)
{
    CurrentAKItem = 40;
    // A shaft product (thousands digit 2) and a plain one of another maker.
    EDaten.AKManE[40].Kategorie.Code = 32001;
    // 32001 has 2 as its thousands digit and 30001 has 0, so only this first template is a shaft
    // product.
    ASSERT_TRUE(f_SaveFile(path("schacht.vbc"), 'A', true));
    EDaten.AKManE[40].Kategorie.Code = 30001;
    EDaten.AKManE[40].Hersteller.Code = 5;
    ASSERT_TRUE(f_SaveFile(path("rohr.vbc"), 'A', true));
    // Set back to 0, so that the 5 found at the end can only come from rohr.vbc.
    EDaten.AKManE[40].Hersteller.Code = 0;
    EDaten.KonzepE.LageVerlauf.Code = 4;
    const std::string before = stored_project();
    // The file is read into TempAKMan first and copied to the item only after the fit is checked.
    // That is why the buffer changes while the project and its modified mark do not.
    EXPECT_FALSE(f_LoadFile(path("schacht.vbc"), '@', true));
    EXPECT_EQ(meld_heads(), std::vector<std::string>{"M20112"});
    EXPECT_EQ(stored_project(), before);
    EXPECT_EQ(TempAKMan.AKManE.Kategorie.Code, 32001); // the buffer holds the file
    EXPECT_FALSE(ProjectModified);

    EXPECT_TRUE(f_LoadFile(path("rohr.vbc"), '@', true));
    EXPECT_EQ(EDaten.AKManE[40].Hersteller.Code, 5);
    EXPECT_TRUE(ProjectModified);
    EXPECT_FALSE(ProjectAutoSaved);
}

TEST_F(FileLayer, TemplateFieldsAFileLacksKeepTheTargetsValues)
{
    CurrentWerz = 2;
    EDaten.WerzE[2].Hersteller.Text = "Hersteller des Projekts";
    // A template of an older version that stores only the catalogue copy.
    auto [schema, data] = vx::testing::split_stored(f_SaveRec_TTempWerz(TempWerz));
    auto entries = vx::testing::split_record(schema, data);
    // Removed by position, so this line depends on the field order of TTempWerz.
    entries.erase(entries.begin() + 1); // "WerzE"
    auto [s2, d2] = vx::testing::join_record(entries);
    std::string text = s2 + d2;
    P_PrependFileHeader(text, '?');
    std::ofstream(path("alt.vbh"), std::ios::binary) << text;

    // Stands for what an earlier load left in the shared buffer. The load has to fill the buffer
    // from the project's item before reading the file, or this text would end up in the project
    // for the missing field.
    TempWerz.WerzE.Hersteller.Text = "aus der vorigen Vorlage";
    ASSERT_TRUE(f_LoadFile(path("alt.vbh"), '>', true));
    EXPECT_EQ(EDaten.WerzE[2].Hersteller.Text, "Hersteller des Projekts");

    // The same for soot-fire data lacking a field.
    EDaten.RuBE.SHersteller.Text = "Projekt";
    RuBE.SHersteller.Text = "vorige Datei";
    auto [rs, rd] = vx::testing::split_stored(f_SaveRec_TRuBE(EDaten.RuBE));
    auto re = vx::testing::split_record(rs, rd);
    std::erase_if(re, [](const auto& e) { return e.name == "SHersteller"; });
    auto [rs2, rd2] = vx::testing::join_record(re);
    std::string rub = rs2 + rd2;
    P_PrependFileHeader(rub, 'E');
    std::ofstream(path("alt.vbz"), std::ios::binary) << rub;
    ASSERT_TRUE(f_LoadFile(path("alt.vbz"), 'D', true));
    EXPECT_EQ(EDaten.RuBE.SHersteller.Text, "Projekt");
}

TEST_F(FileLayer, UserConfigurationExchangesOnlyPartZero)
{
    CommonData0.DispGrafikTree.Code = 2;
    CommonData1.DispQN.Code = 2;
    UserCfg.AktionMouseDown.Code = 3;
    ASSERT_TRUE(f_SaveFile(path("vbx_USR.cfg"), '(', true));
    // Saving copies the current common data into UserCfg before the file is written.
    EXPECT_EQ(UserCfg.ComData0.DispGrafikTree.Code, 2);
    // Both values are changed after the save, so the checks can tell whether they come from the
    // file or from memory.
    CommonData1.DispQN.Code = 1;
    UserCfg.AktionMouseDown.Code = 1;
    ASSERT_TRUE(f_LoadFile(path("vbx_USR.cfg"), '\'', true));
    EXPECT_EQ(CommonData0.DispGrafikTree.Code, 1); // never restored from a file
    EXPECT_EQ(CommonData1.DispQN.Code, 1);
    // ClickMode follows the loaded AktionMouseDown: 3 from the file, not the 1 set just before.
    EXPECT_EQ(ClickMode, 3);
}

TEST_F(FileLayer, AddressNoteAndPaneKindsFollowTheActiveElement)
{
    // No input row active: no address file either way.
    EXPECT_FALSE(f_SaveFile(path("a.adr"), ';', true));
    EXPECT_FALSE(f_FileExists(path("a.adr")));
    TNotiz note{};
    vx::test::BoundRows rows({{&EDaten.AdrE.SubAdresse[2].Item[7], 'S'},
                              {&EDaten.AdrE.SubAdresse[3].Item[20], 'S'},
                              {&EDaten.AdrE.Sachbearbeiter, 'S'},
                              {&note, 'M'}});
    rows.activate(0);
    EDaten.AdrE.SubAdresse[2].Item[1].Text = "Firma Rauchfang";
    ASSERT_TRUE(f_SaveFile(path("a.adr"), ';', true));
    // Any item of an address stands for the whole address: the active row is item 20, yet item 1
    // is filled as well.
    rows.activate(1); // the last item of address 3
    ProjectModified = false;
    ASSERT_TRUE(f_LoadFile(path("a.adr"), ':', true));
    EXPECT_EQ(EDaten.AdrE.SubAdresse[3].Item[1].Text, "Firma Rauchfang");
    EXPECT_TRUE(ProjectModified);
    rows.activate(2); // a text of the project, not of an address
    EXPECT_FALSE(f_SaveFile(path("b.adr"), ';', true));
    EDaten.AdrE.SubAdresse[3].Item[1].Text.clear();
    // Saving and loading differ when no address is active: the save returns false, whereas the
    // load returns true and changes nothing.
    EXPECT_TRUE(f_LoadFile(path("a.adr"), ':', true));
    EXPECT_EQ(EDaten.AdrE.SubAdresse[3].Item[1].Text, "");

    // Note kinds: nothing unless a note row is active; loading fills the row,
    // the record follows only when the row is committed.
    std::ofstream(path("n.txt")) << "Notiz";
    // Form rows count from 1, so the fourth bound entry, the note, is row 4, while activate counts
    // from 0 and takes 3.
    TMV& noteRow = CurrentForm->Rows[4];
    EXPECT_TRUE(f_LoadFile(path("n.txt"), 'F', true));
    EXPECT_EQ(noteRow.Text, "");
    EXPECT_FALSE(f_SaveFile(path("m.txt"), 'G', true));
    rows.activate(3);
    EXPECT_TRUE(f_LoadFile(path("n.txt"), 'F', true));
    EXPECT_EQ(noteRow.Text, "Notiz");
    EXPECT_EQ(note.Text, "");
    // Set in the row alone and not committed to the record, so the saved line shows that the save
    // reads the row.
    noteRow.P_SetText("Zweite Notiz");
    ASSERT_TRUE(f_SaveFile(path("m.txt"), 'G', true));
    std::ifstream saved(path("m.txt"));
    std::string line;
    std::getline(saved, line);
    EXPECT_EQ(line, "Zweite Notiz");

    // The remarks pane: loading sets the project remark and clears the flag.
    f_PaneOfIndex(1)->Modified = 1;
    EXPECT_TRUE(f_LoadFile(path("n.txt"), 'J', true));
    EXPECT_EQ(f_PaneOfIndex(1)->Modified, 0);
    EXPECT_EQ(EDaten.AdrE.Bemerkung.Text, "Notiz");
    f_PaneOfIndex(1)->Modified = 1;
    // A failed write must keep the flag, since clearing it would hide remarks that exist only in
    // memory.
    EXPECT_FALSE(f_SaveFile(path("kein Ordner/k.rtf"), 'K', false));
    EXPECT_EQ(f_PaneOfIndex(1)->Modified, 1); // not in any file yet
}

TEST_F(FileLayer, RichTextPanesSaveAndOpenTheirDocuments)
{
    const std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}{\\*\\shppict{\\pict 0a0b}}"
                            "\\pard\\qc Briefkopf {\\b M\\'fcller}\\par}";
    const std::pair<char, char> kinds[] = {{'I', 'H'}, {'Q', 'P'}, {'K', 'J'}, {'M', 'L'}, {'T', 'S'}};
    for (const auto& [save, open] : kinds) {
        TEditor* pane = save == 'K' ? f_PaneOfIndex(1) : save == 'M' ? f_PaneOfIndex(2) : save == 'T' ? f_PaneOfIndex(3)
                                                                                          : f_PaneOfIndex(0);
        pane->LoadFromBytes(rtf);
        // The parsed documents are compared instead of the bytes, so the writer may lay out the
        // RTF differently as long as it reads back the same.
        const vx::rt::Document before = pane->Document();
        pane->Modified = 1;
        ASSERT_TRUE(f_SaveFile(path(std::string("p") + save + ".rtf"), save, true)) << save;
        EXPECT_EQ(pane->Modified, 0) << save;
        // Emptied, so that the equal document below must come from the file.
        pane->Clear();
        ASSERT_TRUE(f_LoadFile(path(std::string("p") + save + ".rtf"), open, true)) << open;
        EXPECT_EQ(pane->Document(), before) << open;
        EXPECT_EQ(pane->PlainLines(), std::vector<std::string>{"Briefkopf M\xFCller"}) << open;
    }
}

TEST_F(FileLayer, ModifiedFlagFollowsOnlyProjectPages)
{
    // The save button shows the change; a repeated mark refreshes nothing.
    vx::widgets::TForm mainWindow;
    vx::gMainForm.HauptFormExists = true;
    P_CreateHauptButtons(mainWindow);
    THauptButton* save = f_HauptButtonByAction(action_code::SaveProject);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->GlyphName, "SB_SaveNoNeed");
    P_SetModified(true);
    EXPECT_TRUE(ProjectModified);
    EXPECT_EQ(save->GlyphName, "SB_Save");
    // A marker value: a refresh would overwrite it with a glyph name, so its survival shows that
    // the repeated mark did nothing.
    save->GlyphName = "probe";
    P_SetModified(true);
    EXPECT_EQ(save->GlyphName, "probe");
    // With no project page active the call is ignored, so the flag keeps its true value even
    // though false is passed.
    ProjectPageActive = false;
    P_SetModified(false);
    EXPECT_TRUE(ProjectModified);
}

TEST_F(FileLayer, DialogsArePreparedByKind)
{
    TFileDialog open;
    P_SetupFileDialog(open, '-');
    EXPECT_EQ(open.Title, "T1972");
    EXPECT_EQ(open.DefaultExt, "vbq");
    EXPECT_EQ(open.Filter, "T1971 (*.vbq)|*.vbq;*.axp");
    EXPECT_EQ(open.InitialDir, f_CommonDataPath("T634", true));
    EXPECT_TRUE(open.FileMustExist && open.OverwritePrompt && open.EnableSizing);

    // The dialog group's last folder wins; the folder index is never proposed.
    UserCfg.LastDialog[1].InitialDir.Text = "/projekte";
    // Written in other letter case than the index file itself, so the name has to be recognised
    // regardless of case.
    UserCfg.LastDialog[1].FileName.Text = "@projektinformation.AXP";
    P_SetupFileDialog(open, '-');
    EXPECT_EQ(open.InitialDir, "/projekte");
    EXPECT_EQ(open.FileName, "");

    TFileDialog save;
    save.DialogKind = TFileDialog::Kind::Save;
    ProjectTitle.Text = "T1761"; // a project without file: no name proposed
    P_SetupFileDialog(save, '.');
    EXPECT_EQ(save.Title, "T1973");
    EXPECT_EQ(save.FileName, "");
    ProjectTitle.Text = "Anlage 3 * Nord?";
    P_SetupFileDialog(save, '.');
    EXPECT_EQ(save.FileName, "Anlage 3 _ Nord_"); // cleaned of what file names do not allow
    // With this setting the project file name is proposed, although the title still reads "Anlage
    // 3 * Nord?".
    UserCfg.ProDateiBezIdProBez.Code = 1;
    ProjectFileName.Text = "anlage3";
    P_SetupFileDialog(save, '.');
    EXPECT_EQ(save.FileName, "anlage3");

    // A template save proposes a description of the data set.
    CurrentWerz = 2;
    // The name joins category, type and heat output with blanks; quantity 11 in unit 1 puts "kW"
    // behind the 24.
    EDaten.WerzE[2].KategorieVorwahl.Text = "Gas";
    EDaten.WerzE[2].Typ.Text = "Therme 24";
    EDaten.WerzE[2].QN[2].Value = 24;
    EDaten.WerzE[2].QN[2].Quantity = 11; // kW
    EDaten.WerzE[2].QN[2].Unit = 1;
    P_SetupFileDialog(save, '?');
    EXPECT_EQ(save.FileName, "Gas Therme 24 24 kW");
    EXPECT_EQ(save.Filter, "T2626 (*.vbh)|*.vbh");

    TFileDialog other;
    // An unknown kind, tried on a fresh dialog so that the empty title and filter are not hidden
    // by values of an earlier setup.
    P_SetupFileDialog(other, 'Z');
    EXPECT_EQ(other.Title, "");
    EXPECT_EQ(other.Filter, "");
}

} // namespace
