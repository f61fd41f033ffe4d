// The start data of a new project: the edition's start project of the
// program folder, the user's own start project over it, the marker file that
// rebuilds the program folder's start project, and the two edition presets.
#include "shell/project/start_project.h"

#include "core/files/file_load_save.h"
#include "core/files/project_state.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "platform/system/files.h"
#include "shell/editions/editions.h"
#include "shell/project/project_reset.h"
#include "shell/users/users.h"
#include "support/env_testing.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The tests write start projects into the program folder and the user's folder, call
// P_LoadStartProject and read from the global project which source won and what the edition added.
// A start project is made by saving the project currently open, so writing one overwrites EDaten.
// Whatever is meant to be "the project before" therefore has to be set after the files are written
// and before the load. EditionCode and UserCfg steer the load and have to be in place by then too.
class StartProject : public vx::testing::ProgramRootTest {
protected:
    void SetUp() override
    {
        ProgramRootTest::SetUp();
        UserNo = 0;
        P_ResetProject();
    }
    // A start project whose first chimney section carries the maker code.
    void save_start_project(const std::string& path, std::int32_t maker)
    {
        // Starts from the reset project, so the maker code is the only thing that sets the file
        // apart. The project open until then is lost.
        P_ResetProject();
        EDaten.AKManE[1].Hersteller.Code = maker;
        // A failed ASSERT leaves only this helper, not the calling test, so the path is printed to
        // show which file could not be written.
        ASSERT_TRUE(f_SaveFile(path, '4', false)) << path;
    }
};

TEST_F(StartProject, EditionProjectThenUserProjectThenTitleAndDate)
{
    struct Case {
        int edition;
        bool programFile, userFile;
        std::int32_t maker; // of the first chimney section afterwards
    };
    // Each file has its own maker code, so the code found afterwards names the source: 4711 the
    // program folder, 815 the user, 0 neither. With both files present the user's is the one that
    // counts.
    const Case cases[] = {
        {0, false, false, 0}, // the reset project
        {0, true, false, 4711},
        {0, true, true, 815}, // the user's own start project wins
        {0, false, true, 815},
        {100, true, false, 0}, // edition 100 reads its own file, "vbx_INI_RVT.vbq"
    };
    for (const Case& c : cases) {
        std::filesystem::remove(f_ProgramPath("vbx_INI.vbq"));
        std::filesystem::remove(f_UserPath("vbx_INI.vbq"));
        // The row before may have left another edition in force; the files are written under the
        // standard edition and the row's own is set just before the load.
        EditionCode = 0;
        if (c.programFile) save_start_project(f_ProgramPath("vbx_INI.vbq"), 4711);
        if (c.userFile) save_start_project(f_UserPath("vbx_INI.vbq"), 815);
        P_ResetProject();
        // A code found in no file: if 99 survives the load, data of the old project has leaked
        // into the new one.
        EDaten.AKManE[1].Hersteller.Code = 99; // what was open before
        ProjectFileName.Text = "Alt";
        ProjectModified = true;
        // Together with ProjectModified this describes a project with changes not yet saved, so
        // the check on f_ProjectNeedsAutoSave proves that the load clears that condition.
        ProjectAutoSaved = false;
        EditionCode = c.edition;
        P_LoadStartProject();
        EXPECT_FALSE(ProjectModified) << "a new project holds no changes of the one before";
        EXPECT_FALSE(f_ProjectNeedsAutoSave());
        EXPECT_EQ(EDaten.AKManE[1].Hersteller.Code, c.maker) << c.edition << " " << c.programFile << c.userFile;
        EXPECT_EQ(ProjectTitle.Text, "T1761");
        EXPECT_EQ(ProjectFileName.Text, "");
        // The date is a number of the form YYYYMMDD, so 20260510 / 10000 gives 2026. Only the year
        // is looked for, which leaves the format of the date text open.
        const std::string year = std::to_string(f_TodayYYYYMMDD() / 10000);
        EXPECT_NE(EDaten.AdrE.Tagesdatum.Text.find(year), std::string::npos) << EDaten.AdrE.Tagesdatum.Text;
    }
    // The last row of the table left edition 100 in force, and this check relies on it.
    EXPECT_EQ(f_EditionStartProjectName(), "vbx_INI_RVT.vbq");
    EditionCode = 90;
    EXPECT_EQ(f_EditionStartProjectName(), "vbx_INI_FQD.vbq");
    EditionCode = 160;
    EXPECT_EQ(f_EditionStartProjectName(), "vbx_INI_Corvinale.vbq");
}

// The project worked on before lay elsewhere (its site is the one in force):
// the new project lies at the site of the user's own start project, without
// one at the site of the user's settings, never at the one before.
TEST_F(StartProject, ANewProjectLiesAtTheStartProjectsSite)
{
    // Derives all parts of a site from one code, so a mixture of two sites shows up: code 300
    // gives "Ort 300" and district 30.
    auto place = [](TCommonData0& c, std::int32_t code, double altitude) {
        c.GeoOrt.Code = code;
        c.GeoOrt.Text = "Ort " + std::to_string(code);
        c.GeoBezirk.Code = code / 10;
        c.HGeo.Value = altitude;
    };
    for (bool userFile : {false, true}) {
        SCOPED_TRACE(userFile);
        std::filesystem::remove(f_ProgramPath("vbx_INI.vbq"));
        std::filesystem::remove(f_UserPath("vbx_INI.vbq"));
        place(UserCfg.ComData0, 200, 10);
        if (userFile) {
            // The site is set before saving because the file takes it from CommonData0; the reset
            // inside save_start_project has to leave it alone.
            place(CommonData0, 300, 280);
            save_start_project(f_UserPath("vbx_INI.vbq"), 815);
        }
        // Comes after the saving, otherwise the user's start project would itself carry site 100.
        place(CommonData0, 100, 560); // the project before
        P_LoadStartProject();
        const std::int32_t site = userFile ? 300 : 200;
        EXPECT_EQ(CommonData0.GeoOrt.Code, site);
        EXPECT_EQ(CommonData0.GeoOrt.Text, "Ort " + std::to_string(site));
        EXPECT_EQ(CommonData0.GeoBezirk.Code, site / 10);
        EXPECT_DOUBLE_EQ(CommonData0.HGeo.Value, userFile ? 280 : 10);
        // The site is held twice, in CommonData0 and in the project, and both have to agree after
        // the load.
        EXPECT_EQ(EDaten.ComData0.GeoOrt.Code, site) << "the project carries the site it is computed at";
    }
}

TEST_F(StartProject, MarkerFileRebuildsTheProgramFoldersStartProject)
{
    save_start_project(f_ProgramPath("vbx_INI.vbq"), 4711);
    // An empty file is enough, as its presence alone triggers the rebuild.
    ASSERT_TRUE(vx::sys::write_file_atomic(f_ProgramPath("Vorbex.MAP"), ""));
    UserCfg.BImSchV_Neu = TAuswahl{'A', 3, 2, "neu"};
    P_LoadStartProject();
    EXPECT_EQ(EDaten.AKManE[1].Hersteller.Code, 0) << "rebuilt from the reset project";
    const TAuswahl& b = EDaten.KonzepE.BImSchVE.BImSchV_2010;
    EXPECT_EQ(b.Code, 1);
    EXPECT_EQ(b.State, 3);
    EXPECT_EQ(b.Text, "neu");
    // The user's code is translated and not copied: 1 arrives in the project as 2, while the
    // setting used before arrived as 1.
    UserCfg.BImSchV_Neu.Code = 1;
    P_LoadStartProject();
    EXPECT_EQ(EDaten.KonzepE.BImSchVE.BImSchV_2010.Code, 2);
}

TEST_F(StartProject, OemPresetGivesEveryHeatGeneratorTheEditionsAppliance)
{
    for (int edition : {90, 31, 160}) {
        EditionCode = edition;
        P_LoadStartProject();
        // Samples the first two and a far later heat generator, so a preset that stops after the
        // first ones is noticed.
        for (int w : {1, 2, 30}) {
            const TWerzE& h = EDaten.WerzE[w];
            EXPECT_DOUBLE_EQ(h.QS[1].QX.Value, 0.08) << edition << " " << w;
            EXPECT_DOUBLE_EQ(h.QS[2].QX.Value, 0.125) << edition << " " << w;
            for (int k = 1; k <= 2; ++k) {
                EXPECT_DOUBLE_EQ(h.PW[k].Value, -200) << edition << " " << w;
                EXPECT_DOUBLE_EQ(h.TW[k].Value, 333) << edition << " " << w;
            }
            EXPECT_EQ(h.Kategorie.Code, f_EditionDefaultCategory());
            EXPECT_EQ(h.Brennstoff.Code, f_EditionDefaultFuel());
        }
        EXPECT_EQ(EDaten.KnoE[1].Wid.Art.Code, 2);
        EXPECT_DOUBLE_EQ(EDaten.KnoE[1].Wid.Win.Value, 87);
        // Only the first node gets the fixed resistance; a later one has to keep the default code.
        EXPECT_EQ(EDaten.KnoE[60].Wid.Art.Code, f_DefaultKnoCode());
        EXPECT_EQ(EDaten.SFundamentE.Code, 2);
    }
    EditionCode = 0;
    // The project still holds the preset of edition 160, so this load also shows that going back
    // to the standard edition removes it.
    P_LoadStartProject();
    EXPECT_NE(EDaten.WerzE[1].PW[1].Value, -200) << "no preset in the standard edition";
}

TEST_F(StartProject, WoskPresetGivesEveryFluePieceTheFirmsMakers)
{
    for (bool interface : {false, true}) {
        // Two separate ways lead to the same preset: edition 11 without the interface, and the
        // active interface in the standard edition.
        EditionCode = interface ? 0 : 11;
        WoskInterfaceActive = interface;
        P_LoadStartProject();
        for (int i : {1, 17, 33}) {
            const TAKManE& p = EDaten.AKManE[i];
            EXPECT_EQ(p.Hersteller.Code, 11) << i;
            EXPECT_EQ(p.Hersteller.Text, "Wosk") << i;
            EXPECT_EQ(p.Vorh.Code, 2);
            EXPECT_EQ(p.Kategorie.Code, 36001);
            EXPECT_DOUBLE_EQ(p.QS[2].QX.Value, 0.135);
            EXPECT_DOUBLE_EQ(p.Mantel[2].Dicke.Value, 0.115);
            EXPECT_EQ(p.Schicht(2, 1).Mat.Code, 700);
        }
        // From piece 34 on only the maker and the Vorh code are checked, while the pieces up to 33
        // also have category, layers and measures compared.
        for (int i : {34, 60, 95}) {
            EXPECT_EQ(EDaten.AKManE[i].Hersteller.Code, 11) << i;
            EXPECT_EQ(EDaten.AKManE[i].Vorh.Code, 2) << i;
        }
        EXPECT_NE(EDaten.WerzE[1].PW[1].Value, -200) << "no OEM preset";
    }
}

} // namespace
