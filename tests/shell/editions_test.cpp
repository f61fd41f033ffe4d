// The customer editions as tables over the edition codes (the standard
// edition first): titles, start picture geometry, makers per product
// category, product groups, built-in combinations, settings topics, the
// category rules and the logo and letterhead of the printout.
#include "shell/editions/editions.h"

#include "core/datafiles/compile_sources.h"
#include "core/datafiles/data_files.h"
#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/files/project_state.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "platform/system/files.h"
#include "platform/widgets/application.h"
#include "platform/widgets/graphics.h"
#include "platform/widgets/recording_backend.h"
#include "support/bound_rows.h"
#include "support/project_builder.h"
#include "texts/lists/selection_lists.h"
#include "texts/texts_state.h"
#include "texts/testing/synthetic_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Fixture for the edition tests. The functions under test read globals such as EditionCode,
// UserCfg and EDaten, which the tests set directly, so all state is reset both before and after
// each test. Each test also gets an empty folder of its own, which serves as the program folder
// for icons, compiled catalogues and logos.
class Editions : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::reset_all_state();
        vx::install_synthetic_texts();
        // The folder is named after the running test, so tests of this fixture do not meet each
        // other's files. Removing it first clears what an earlier run left there, which matters
        // where a test expects a file to be missing.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::path(VX_TEST_TMP) / "shell_editions" / info->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
        ProgramFolder = dir.string() + "/";
    }
    void TearDown() override { vx::reset_all_state(); }
    // Compiles a catalogue source of these lines and opens it as data file `row`.
    void compile_catalogue(const std::string& name, int row, std::initializer_list<const char*> lines)
    {
        const fs::path src = dir / "src";
        fs::create_directories(src);
        {
            // The inner block closes the stream, so the whole source is on disk before the
            // compiler reads it. Binary mode with explicit line ends gives the same bytes on every
            // platform.
            std::ofstream out(src / name, std::ios::binary);
            for (const char* l : lines) out << l << "\r\n";
        }
        std::vector<std::string> messages;
        // ASSERT_TRUE needs a function returning void and leaves only this helper. After a failure
        // here the calling test still runs on, so its later failures may just follow from this
        // one.
        ASSERT_TRUE(vx::compile_source_file((src / name).string(), dir.string(), messages));
        ASSERT_TRUE(f_OpenDataFile(row));
    }
    fs::path dir;
};

TEST_F(Editions, TitlesAndStartPicture)
{
    // One row per edition with what the four functions must return for it. The functions take no
    // edition argument; they follow EditionCode, which the loop sets.
    struct Case {
        int edition;
        const char* title;  // f_ProgramTitle(0)
        std::int32_t labelTop;
        const char* picture;
        std::int32_t textNo;
    };
    const Case cases[] = {
        {0, "tolm-vorbex", 194, "vbx_STR.bmp", 20},
        {10, "tolm-vorbex", 192, "vbx_STROSK.bmp", 20},
        {11, "tolm-vorbex", 194, "vbx_STR.bmp", 20},
        {31, "tolm-vorbex", 194, "vbx_STRLMK.bmp", 23},
        {40, "tolm-vorbex", 196, "vbx_STRQIV.bmp", 22},
        {50, "tolm-vorbex", 236, "vbx_STRJVR.bmp", 21},
        {60, "tolm-vorbex", 248, "vbx_STRXQT.bmp", 20},
        {90, "vorbex", 180, "vbx_STRFQD.bmp", 26},
        {100, "oLumb", 194, "vbx_STRRVT.bmp", 27},
        {110, "vorbex", 194, "vbx_STRRBPelk.bmp", 28},
        {121, "vorbex", 194, "vbx_STRQUERM.bmp", 29},
        {129, "tolm-vorbex", 194, "vbx_STRQUERM.bmp", 20}, // the QUERM picture only
        {160, "Gruppo Corvinal S.p.A", 194, "vbx_Corvinale.bmp", 20},
    };
    for (const Case& c : cases) {
        EditionCode = c.edition;
        EXPECT_EQ(f_ProgramTitle(0), c.title) << c.edition;
        EXPECT_EQ(f_StartLabelTop(), c.labelTop) << c.edition;
        EXPECT_EQ(f_StartPicture(), c.picture) << c.edition;
        EXPECT_EQ(f_EditionTextNo(), c.textNo) << c.edition;
        // Only 120 to 122 count here: 121 is inside the range, while 129 is outside although it
        // shows the same picture as 121.
        EXPECT_EQ(f_Edition120(), c.edition >= 120 && c.edition <= 122) << "129 is no QUERM edition";
    }
    EditionCode = 0;
    // Argument 1 asks for the title with the sign. It is the single byte AE, the registered sign
    // in Latin-1, so the title is not UTF-8 text.
    EXPECT_EQ(f_ProgramTitle(1), "tolm-vorbex \xAE");
    EditionCode = 90;
    EXPECT_EQ(f_ProgramTitle(1), "vorbex"); // the sign only after the maker's own title
}

TEST_F(Editions, WindowTitleJoinsProgramAndProject)
{
    struct Case {
        int edition;
        const char* project;
        const char* title;
    };
    // A blank joins the two parts only when both exist. Edition 45 contributes no program title,
    // so the project title stands alone without a leading blank, and with no project the result is
    // empty.
    const Case cases[] = {
        {0, "Haus Berg", "tolm-vorbex Haus Berg"},
        {0, "", "tolm-vorbex"},
        {45, "Haus Berg", "Haus Berg"},
        {45, "", ""},
        {100, "Haus Berg", "oLumb Haus Berg"},
    };
    for (const Case& c : cases) {
        EditionCode = c.edition;
        ProjectTitle.Text = c.project;
        EXPECT_EQ(f_WindowTitle(), c.title) << c.edition << " " << c.project;
    }
}

TEST_F(Editions, TheIconComesFromTheProgramFolderAndOnlyWhenItLoads)
{
    // A process started elsewhere: its current folder holds an icon of the
    // same name, which must never be taken.
    const fs::path elsewhere = dir / "elsewhere";
    fs::create_directories(elsewhere);
    for (const char* name : {"vorbex.ico", "vbxfqd.ico"}) std::ofstream(elsewhere / name) << "ico";
    // The current folder belongs to the whole process, so it is remembered before the change and
    // restored at the end. The checks in between use EXPECT, which does not leave the test, so a
    // failed one cannot skip the restoring.
    const fs::path before = fs::current_path();
    fs::current_path(elsewhere);
    vx::widgets::TRecordingBackend backend;
    const struct {
        const char* what;
        int edition;
        const char* inProgramFolder; // nullptr: none
        bool withBackend, loads;
        const char* icon;            // in the program folder; "" unchanged
    } cases[] = {
        {"only in the current folder", 0, nullptr, true, true, ""},
        {"standard edition", 0, "vorbex.ico", true, true, "vorbex.ico"},
        {"edition 90 has its own", 90, "vbxfqd.ico", true, true, "vbxfqd.ico"},
        {"edition 90 ignores the standard icon", 90, "vorbex.ico", true, true, ""},
        {"edition 160", 160, "vbqCorvinale.ico", true, true, "vbqCorvinale.ico"},
        {"the window system cannot load it", 0, "vorbex.ico", true, false, ""},
        {"no window system", 0, "vorbex.ico", false, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All three icons are removed and the recorded path is cleared, so each case sees only the
        // file it creates itself, and an empty path afterwards means that no icon was set.
        for (const char* name : {"vorbex.ico", "vbxfqd.ico", "vbqCorvinale.ico"}) fs::remove(dir / name);
        if (c.inProgramFolder) std::ofstream(dir / c.inProgramFolder) << "ico";
        vx::gEdition.ApplicationIcon.clear();
        EditionCode = c.edition;
        backend.IconLoads = c.loads;
        backend.Log.clear();
        vx::widgets::set_backend(c.withBackend ? &backend : nullptr);
        P_SetEditionIcon();
        const std::string want = *c.icon ? (dir / c.icon).string() : std::string();
        EXPECT_EQ(vx::gEdition.ApplicationIcon, want);
        // A load attempt is expected when there is a backend and the file present is the one this
        // edition asks for. That includes the case where loading fails: the attempt is logged, but
        // the icon path stays empty. Edition 90 with only vorbex.ico is left out, since it asks
        // for another name.
        if (c.withBackend && c.inProgramFolder && std::string(c.inProgramFolder) == f_EditionIconFile()) {
            EXPECT_EQ(backend.Log, (std::vector<std::string>{"icon " + (dir / c.inProgramFolder).string()}));
        }
        // The foreign folder lies below the program folder, so the search is for its full path;
        // the program folder's own path does not contain it.
        for (const std::string& line : backend.Log) EXPECT_EQ(line.find(elsewhere.string()), std::string::npos);
    }
    // The backend is a local object, so it is taken out before it goes out of scope; otherwise the
    // widget layer would keep a pointer to a dead object.
    vx::widgets::set_backend(nullptr);
    fs::current_path(before);
}

TEST_F(Editions, MakersPerProductCategory)
{
    struct Case {
        int edition;
        bool woskInterface;
        const char* letter;
        const char* makers;
        std::int32_t first;
    };
    // The makers form one text separated by semicolons, and the last column is the first of them,
    // or 0 for an empty list: "854;350;360;362" gives 854. The rows with the partner interface
    // switched on also fix which rule wins. Edition 121 still has no makers for "S" with it, and
    // edition 130 keeps its own four for "V".
    const Case cases[] = {
        {0, false, "S", "", 0},
        {0, false, "V", "", 0},
        {0, false, "", "", 0},
        {10, false, "S", "11", 11},
        {11, false, "R", "801;809", 801},
        {0, true, "V", "11", 11}, // the partner interface makes any edition a Wosk edition
        {0, true, "d", "801", 801},
        {31, false, "S", "854;350;360;362", 854},
        {31, false, "P", "854;350", 854},
        {31, false, "K", "", 0},
        {40, false, "S", "13", 13},
        {40, false, "V", "", 0},
        {40, true, "S", "11", 11}, // the later rule wins
        {60, false, "S", "24", 24},
        {70, false, "V", "371", 371},
        {80, false, "S", "297", 297},
        {90, false, "K", "47", 47},
        {90, false, "R", "801", 801},
        {100, false, "R", "36;809", 36},
        {110, false, "V", "315;67", 315},
        {150, false, "S", "130", 130},
        {121, true, "S", "", 0},
        {130, false, "S", "11;13;336;350", 11},
        {130, true, "V", "11;13;336;350", 11}, // edition 130 is applied last
        {130, false, "W", "285;1;7", 285},
        {0, false, "W", "", 0},
    };
    for (const Case& c : cases) {
        EditionCode = c.edition;
        WoskInterfaceActive = c.woskInterface;
        EXPECT_EQ(f_EditionMakers(c.letter), c.makers) << c.edition << " " << c.letter;
        EXPECT_EQ(f_EditionMaker(c.letter), c.first) << c.edition << " " << c.letter;
    }
    const std::pair<std::int32_t, const char*> names[] = {
        {11, "Wosk"}, {13, "Dornfalk"}, {24, "Orbanthel"}, {801, "Lanther + Rusko"}, {809, "Pyrmelta"}, {36, ""}};
    // A maker without a name entry, here 36, gives an empty text.
    for (const auto& [code, name] : names) EXPECT_EQ(f_MakerName(code), name) << code;
}

TEST_F(Editions, ProductGroupsOfTheEditionsMakers)
{
    // Maker 854 belongs to group 350 in the maker catalogue; 350 is its own group.
    compile_catalogue("vbx_SCH.TXT", 3,
                      {"Nr;Code;Kz;Bild;;;Hersteller;Typ", "#100000", "0;;00;;;;Andere", "854;;00;;;;Alpha;;;;350",
                       "350;;00;;;;Beta;;;;0", "360;;00;;;;Gamma"});

    // No edition has been set since the reset, so this is the result without makers of an edition:
    // an empty list.
    EXPECT_EQ(P_ProductGroupList(2, 1), "");
    EditionCode = 31;
    // Each entry has its own slash on both sides, hence the doubled ones between entries. Maker
    // 854 carries its group after a bar. 350 has group 0, 360 has no group field and 362 is not in
    // the catalogue, so these three stand alone.
    EXPECT_EQ(P_ProductGroupList(2, 1), "/854|350//350//360//362/");
    EXPECT_EQ(P_ProductGroupList(1, 34), "/854|350//350//360//362/");
    EditionCode = 10;
    // With first argument 1 the special entries -2, -1 and 0 come before maker 11; with 2, on the
    // next check, only the maker remains. Edition 31 above gives the same list for both.
    EXPECT_EQ(P_ProductGroupList(1, 34), "/-2//-1//0//11/");
    EXPECT_EQ(P_ProductGroupList(2, 1), "/11/");
    EditionCode = 70; // only for product categories ending in 1
    // The category is read from this record when the list is built. 30011 ends in 1 and gives
    // maker 371; 30012 does not and gives only the special entries -1 and 0.
    EDaten.AKManE[1].Kategorie.Code = 30011;
    EXPECT_EQ(P_ProductGroupList(2, 1), "/371/");
    EDaten.AKManE[1].Kategorie.Code = 30012;
    EXPECT_EQ(P_ProductGroupList(2, 1), "/-1//0/");
    EditionCode = 0;

    struct Allowed {
        const char* list;
        std::int32_t n;
        bool allowed;
        std::int32_t side1, side2;
    };
    // Numbers must match as a whole: 85 and 35 are only the beginnings of 854 and 350 and are
    // refused. Both sides of a bar count as allowed.
    const Allowed cases[] = {
        {"/854|350//350/", 854, true, 854, 350},
        {"/854|350//350/", 350, true, 854, 350},
        {"/854|350//350/", 85, false, 854, 350},
        {"/854|350//350/", 35, false, 854, 350},
        {"/-2//-1//0//11/", 11, true, 11, 11},
        {"", 11, false, 0, 0},
    };
    for (const Allowed& c : cases) {
        // The query functions read this global, so the lists are put there directly and no
        // catalogue is needed for them.
        ProductGroupList = c.list;
        EXPECT_EQ(f_ProductGroupAllowed(c.n), c.allowed) << c.list << " " << c.n;
        // Side 1 is the number before the bar and side 2 the one after it. Without a bar both
        // sides give the same number. In the fourth list the special entries -2, -1 and 0 are
        // passed over, so the answer is 11, and an empty list gives 0.
        EXPECT_EQ(f_FirstProductGroup(1), c.side1) << c.list;
        EXPECT_EQ(f_FirstProductGroup(2), c.side2) << c.list;
    }
}

TEST_F(Editions, BuiltInProductCombination)
{
    vx::test::ProjectBuilder b;
    b.strand(1); // one heat generator
    vx::install_synthetic_texts();
    // Writes the five values that the cases vary: maker and type in records 1 and 34, and the type
    // of the heat generator. The records are globals, so nothing is captured.
    auto set = [](std::int32_t schMaker, std::int32_t schType, std::int32_t verbMaker, std::int32_t verbType,
                  std::int32_t werzType) {
        EDaten.AKManE[1].Hersteller.Code = schMaker;
        EDaten.AKManE[1].Typ.Code = schType;
        EDaten.AKManE[34].Hersteller.Code = verbMaker;
        EDaten.AKManE[34].Typ.Code = verbType;
        EDaten.WerzE[1].Typ.Code = werzType;
    };
    struct Case {
        std::int32_t schMaker, schType, verbMaker, verbType, werzType;
        bool combination;
    };
    // Each row that expects false differs from the first row in exactly one value, so a failure
    // points to the rule for that value. The third row mixes the two valid pairs and must still
    // count.
    const Case cases[] = {
        {13, 73015, 13, 71109, 5991, true},
        {85, 3104, 85, 1130, 368105, true},
        {13, 73015, 85, 1130, 5991, true},   // the makers may differ
        {13, 3104, 13, 71109, 5991, false},  // maker 13 with a group of maker 85
        {13, 73015, 13, 71109, 5981, false}, // no listed heat generator
        {13, 73015, 13, 71109, 0, false},    // "//" in the list names no type 0
        {11, 73015, 13, 71109, 5991, false},
    };
    for (const Case& c : cases) {
        set(c.schMaker, c.schType, c.verbMaker, c.verbType, c.werzType);
        EXPECT_EQ(f_SystemCombination(), c.combination) << c.schMaker << "/" << c.schType << " " << c.werzType;
    }
    set(13, 73015, 13, 71109, 5991);
    // The loop ended on a row that is no combination, so a matching set is written again just
    // before this check; the node list number depends on it.
    EXPECT_EQ(f_AwlId8636(1), 20100); // the node list of the combination
    b.strand(1);
    EXPECT_FALSE(f_SystemCombination()) << "two heat generators";
}

TEST_F(Editions, SettingsTopicsAndPredicates)
{
    // Topics 2, 3, 4, 5, 6, 9, 10, 12, 13 and one that does not exist.
    const int topics[] = {2, 3, 4, 5, 6, 9, 10, 12, 13, 7};
    struct Case {
        int edition;
        bool offered[10];
    };
    const Case cases[] = {
        {0, {true, true, true, true, true, true, true, true, true, false}},
        {80, {true, true, true, true, true, false, true, true, true, false}},
        {90, {true, true, false, false, true, false, true, false, false, false}},
        {100, {true, true, false, false, true, false, true, false, true, false}},
        {110, {true, true, false, true, true, false, true, false, true, false}},
        {160, {true, true, false, false, true, false, true, false, false, false}},
    };
    for (const Case& c : cases) {
        EditionCode = c.edition;
        for (int i = 0; i < 10; ++i) EXPECT_EQ(f_Feature(topics[i]), c.offered[i]) << c.edition << " topic " << topics[i];
    }

    struct Oem {
        int edition;
        bool oem, wosk;
    };
    // The two OEM predicates must be exact opposites. Being a Wosk edition is a separate matter:
    // edition 10 is one without being an OEM edition, and 120 is neither.
    for (const Oem& c : {Oem{0, false, false}, Oem{10, false, true}, Oem{31, true, false}, Oem{70, true, false},
                         Oem{150, true, false}, Oem{120, false, false}}) {
        EditionCode = c.edition;
        EXPECT_EQ(f_OemEdition(), c.oem) << c.edition;
        EXPECT_EQ(f_NotOemEdition(), !c.oem) << c.edition;
        EXPECT_EQ(f_EditionWosk(), c.wosk) << c.edition;
    }
    EditionCode = 0;
    UserCfg.Sprache.Code = 1;
    EXPECT_TRUE(f_GermanNotOem());
    EditionCode = 90;
    EXPECT_FALSE(f_GermanNotOem());
    EXPECT_FALSE(f_WoskInterface10());
    EditionCode = 10;
    // The predicate was false for edition 90 with the mode not set. It must hold once the edition
    // is 10 and this mode is on.
    vx::gEdition.InterfaceMode10 = true;
    EXPECT_TRUE(f_WoskInterface10());
}

TEST_F(Editions, CategoryAndFuelRules)
{
    struct Case {
        int edition;
        std::int32_t category, state;
        std::int32_t wantCategory, wantState;
    };
    // Category and state can change independently. In edition 90 category 30 becomes 70 and the
    // state is cleared, while 60 keeps its code but still loses its state. Edition 31 turns 60
    // into 70 with state 129, and edition 160 turns 70 into 50 but leaves the state at 5.
    const Case cases[] = {
        {0, 30, 5, 30, 5},     {90, 30, 5, 70, 0},    {90, 60, 5, 60, 0},   {31, 60, 5, 70, 129},
        {160, 55, 5, 55, 5},   {160, 80, 5, 80, 5},   {160, 91, 5, 91, 5},  {160, 70, 5, 50, 5},
    };
    for (const Case& c : cases) {
        EditionCode = c.edition;
        TAuswahl category{'A', c.state, c.category, "x"};
        TAuswahl fuel{'A', 7, 20, "Erdgas"};
        // Both records are passed in to be changed in place. The fuel goes in with code 20 and
        // state 7 and must come out untouched in every row, even where the category moves.
        P_EditionFuel(category, fuel);
        EXPECT_EQ(category.Code, c.wantCategory) << c.edition << " " << c.category;
        EXPECT_EQ(category.State, c.wantState) << c.edition << " " << c.category;
        EXPECT_EQ(fuel.Code, 20);
        EXPECT_EQ(fuel.State, 7);
    }
    struct Defaults {
        int edition;
        std::int32_t category, fuel, kno, fuelList;
    };
    // This list is built once, before the loop first sets EditionCode, so the calls inside it run
    // under edition 160 left by the loop above. The comparison therefore relies on that list
    // number being the same for the editions that use it.
    for (const Defaults& d : {Defaults{0, 70, 20, 46, f_AwlIdWerzCategory()}, Defaults{90, 70, 20, 47, 36010},
                              Defaults{122, 50, 80, 46, f_AwlIdWerzCategory()}, Defaults{160, 70, 80, 46, 6012}}) {
        EditionCode = d.edition;
        EXPECT_EQ(f_EditionDefaultCategory(), d.category) << d.edition;
        EXPECT_EQ(f_EditionDefaultFuel(), d.fuel) << d.edition;
        EXPECT_EQ(f_DefaultKnoCode(), d.kno) << d.edition;
        EXPECT_EQ(f_FuelListId(), d.fuelList) << d.edition;
    }
}

TEST_F(Editions, LogoAndLetterheadOfThePrintout)
{
    // A logo of 200 x 50 pixels drawn 0.04 m wide is 0.01 m high.
    vx::widgets::TBitmap logo;
    logo.Width = 200;
    logo.Height = 50;
    logo.Pixels.assign(200 * 50, 0xFFFFFF);
    // An empty name yields the folder itself, which must exist before the logo can be written into
    // it.
    const std::string oemFolder = f_OemPath("");
    fs::create_directories(oemFolder);
    ASSERT_TRUE(vx::sys::write_file_atomic(f_OemPath("logo_kilva.bmp"), vx::widgets::encode_bmp24(logo)));
    EXPECT_DOUBLE_EQ(f_BitmapHeightForWidth(f_OemPath("logo_kilva.bmp"), 0.04), 0.01);
    // A missing picture gives height 0 instead of an error; the check for edition 90 below relies
    // on the same result.
    EXPECT_EQ(f_BitmapHeightForWidth(f_OemPath("missing.bmp"), 0.04), 0.0);

    // The standard edition only drops files that are gone.
    const std::string kept = f_OemPath("logo_kilva.bmp");
    UserCfg.Drucker[0].LogoPfad.Text = kept;
    UserCfg.Drucker[1].LogoPfad.Text = (dir / "gone.bmp").string();
    UserCfg.Drucker[2].FirKoPfad.Text = (dir / "gone.rtf").string();
    UserCfg.Drucker[0].DruLogo.Code = 1;
    // The answer is false although two paths are cleared by the call: dropping lost files does not
    // count as the edition setting a logo or letterhead.
    EXPECT_FALSE(P_EditionLogoAndLetter());
    EXPECT_EQ(UserCfg.Drucker[0].LogoPfad.Text, kept);
    EXPECT_EQ(UserCfg.Drucker[1].LogoPfad.Text, "");
    EXPECT_EQ(UserCfg.Drucker[2].FirKoPfad.Text, "");
    EXPECT_EQ(UserCfg.Drucker[0].DruLogo.Code, 1);

    EditionCode = 150;
    // A different Kind is planted on the last printer to show that it does not keep the edition's
    // width from being written there.
    UserCfg.Drucker[3].LogoB.Kind = 'R';
    EXPECT_TRUE(P_EditionLogoAndLetter());
    // All four printers get the same values. The logo of edition 150 is the file written above, so
    // its height comes from the real picture: 0.04 wide at 200 to 50 pixels gives 0.01.
    for (int i = 0; i <= 3; ++i) {
        const TDrucker& d = UserCfg.Drucker[i];
        EXPECT_EQ(d.LogoPfad.Text, kept) << i;
        EXPECT_EQ(d.FirKoPfad.Text, f_OemPath("brief_kilva.rtf")) << i;
        EXPECT_DOUBLE_EQ(d.LogoB.Value, 0.04);
        EXPECT_DOUBLE_EQ(d.LogoH.Value, 0.01);
        EXPECT_DOUBLE_EQ(d.ObRandFirKo.Value, 0.018);
        EXPECT_EQ(d.LogoLiReRand.Code, 2);
        EXPECT_EQ(d.DruLogo.Code, 2);
        EXPECT_EQ(d.DruFirKo.Code, 2);
    }

    // Edition 90 leaves the logo switch and sets its own settings.
    EditionCode = 90;
    // Edition 150 has just set this switch to 2, so it is put back to 1 to make visible that
    // edition 90 does not touch it.
    UserCfg.Drucker[0].DruLogo.Code = 1;
    EXPECT_TRUE(P_EditionLogoAndLetter());
    EXPECT_EQ(UserCfg.Drucker[0].DruLogo.Code, 1);
    EXPECT_EQ(UserCfg.Drucker[0].LogoPfad.Text, f_OemPath("logo_fqd.bmp"));
    EXPECT_DOUBLE_EQ(UserCfg.Drucker[0].LogoH.Value, 0.0); // the file is not there (yet)
    // The same call also writes settings that have nothing to do with the printout, in the user
    // configuration and in the working copies of the common data, so calling it again overwrites
    // changes made to them.
    EXPECT_EQ(UserCfg.DetailStufe.Code, 13);
    EXPECT_EQ(UserCfg.LiveUpdateAbstand.Code, 999999);
    EXPECT_EQ(CommonData2.NormEFB[2].Code, 221);
    EXPECT_DOUBLE_EQ(CommonData1.GutachterMaxBetriebsdruck.Value, 50);

    // Edition 31 has no logo but its own language.
    EditionCode = 31;
    // The language starts at a value other than the expected 4, so the check proves that the call
    // wrote it. The answer is true even though only the language is set.
    UserCfg.Sprache.Code = 1;
    EXPECT_TRUE(P_EditionLogoAndLetter());
    EXPECT_EQ(UserCfg.Sprache.Code, 4);
}

// The maker list of the active row: where the edition has makers of its own
// for the row's category letter, only the special rows and those makers;
// otherwise every row of the row's lists. Trailing separators are dropped.
TEST_F(Editions, MakerListOfTheActiveRow)
{
    vx::test::ProjectBuilder b;
    b.strand(1).finish();
    // The first line opens list 4712; the rows below it start with a semicolon and have their code
    // in the second field. Three are makers, and the codes -3, 0, -1 and -2 are special rows.
    AwlList = {"#;4712;Makers",          ";-3;;00;;;-;;",         ";0;;00;;;;keine;;",
               ";-1;;00;;;;andere;;",    ";13;;00;;;;Maker 13;;", ";24;;00;;;;Maker 24;;",
               ";11;;00;;;;Maker 11;;",  ";-2;;00;;;-;;"};
    // The list was written directly, so the list code has to be told before it is used. The same
    // call follows the clearing at the end, so nothing keeps working with the list of this test.
    vx::selection_lists_changed();
    TZahl value{};
    vx::test::BoundRows rows({&value}, 4712);
    // (The working list of a selection-list block drops its special rows.)
    const std::vector<std::string> all{"13", "24", "11"};
    // The filter letter counts with or without the leading "#". A restricted list needs both a
    // letter on the row and makers of the edition for it: edition 40 has maker 13 for "S" but none
    // for "K", so "#K" falls back to the full list.
    const struct {
        int edition;
        const char* filter;
        std::vector<std::string> codes;
    } cases[] = {
        {0, "#S", all},                            // the standard edition has no makers of its own
        {40, "#S", {"13"}},
        {60, "S", {"24"}},
        {40, "", all},                             // no category letter on the row
        {40, "#K", all},                           // no makers of the edition for that letter
    };
    for (const auto& c : cases) {
        EditionCode = c.edition;
        TMV& row = rows.activate(0);
        row.ListFilter = c.filter;
        // Emptied first, so the codes collected below can only come from this call.
        AwWorkList.clear();
        P_FillEditionMakerList();
        std::vector<std::string> codes;
        // Lines of the working list begin with the code, unlike the source rows, so the text up to
        // the first semicolon is taken.
        for (const std::string& line : AwWorkList) codes.push_back(line.substr(0, line.find(';')));
        EXPECT_EQ(codes, c.codes) << c.edition << " " << c.filter;
    }
    AwlList.clear();
    vx::selection_lists_changed();
}

} // namespace

// This test stands after the unnamed namespace has closed. The fixture can still be used, because
// names from that namespace stay visible in the rest of the same source file.
TEST_F(Editions, PredicatesOverTheEditions)
{
    struct Case {
        int edition;
        bool oem;
        bool not90or100, not90_100_160;
    };
    // Edition 160 separates the last two predicates: it passes the one that excludes 90 and 100
    // but not the one that excludes 160 as well. Edition 31 is an OEM edition that passes both.
    const Case cases[] = {
        {0, false, true, true},    {10, false, true, true},   {31, true, true, true},
        {90, true, false, false},  {100, true, false, false}, {121, false, true, true},
        {130, false, true, true},  {160, true, true, false},
    };
    for (const Case& c : cases) {
        EditionCode = c.edition;
        // Only f_GermanNotOem may react to the language. The other four must give the same answer
        // for both values, which is why each edition runs twice.
        for (int language : {1, 2}) {
            UserCfg.Sprache.Code = language;
            SCOPED_TRACE("edition " + std::to_string(c.edition) + " language " + std::to_string(language));
            EXPECT_EQ(f_NotOemEdition(), !c.oem);
            EXPECT_EQ(f_NotOemEdition2(), !c.oem);
            EXPECT_EQ(f_NotEdition90or100(), c.not90or100);
            EXPECT_EQ(f_NotEdition90_100_160(), c.not90_100_160);
            EXPECT_EQ(f_GermanNotOem(), language == 1 && !c.oem);
        }
    }
}

TEST_F(Editions, ProductGroupOfAHeatGeneratorMaker)
{
    // In the heat-generator catalogue maker 501 belongs to group 77; 502 has
    // group "0" (none), 503 an empty one.
    compile_catalogue("vbx_WRZ.TXT", 4,
                      {"Nr;Code;Kz;Bild;;;Hersteller;Typ", "#200000", "0;;00;;;;Andere", "501;;00;;;;Alpha;;;;77",
                       "502;;00;;;;Beta;;;;0", "503;;00;;;;Gamma"});
    // The maker code is passed and returned as text. Only 501 has a usable group and gives "77";
    // with group "0", an empty group or a maker that is not in the catalogue, the code itself
    // comes back.
    const std::pair<const char*, const char*> cases[] = {{"501", "77"}, {"502", "502"}, {"503", "503"}, {"999", "999"}};
    for (const auto& [maker, group] : cases) EXPECT_EQ(f_AuswahlGroupField(maker, 200000), group) << maker;
}
