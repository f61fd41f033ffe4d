/*
 * Checks the way data takes between partner programs and the project, in both directions. Inbound,
 * the start parameters decide an interface mode, the test stores it in InterfaceMode, and
 * f_RunInterfaceMode then reads the partner's file into the addresses in EDaten; two imports are
 * also called directly. Outbound, the project's results are written into the ini file that
 * ExchangeFile names. Parameters, mode, settings and project are global state, so each step has to
 * be set up before the call that reads it.
 */
#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/environment/settings.h"
#include "core/records/working_records.h"
#include "exchange/partner_interface.h"
#include "exchange/wosk_exchange.h"
#include "exchange/text_export.h"
#include "platform/regional/regional.h"
#include "platform/system/files.h"
#include "shell/editions/editions.h"
#include "support/env_testing.h"
#include "support/project_builder.h"
#include "calc/run/run_projects.h"
#include "platform/ini/ini_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace {

using vx::testing::slurp;

class PartnerTest : public vx::testing::ProgramRootTest {
protected:
    // Plays the command line. Entries count from 1, and 1 to 15 are emptied first because
    // detection itself writes into the table: a leftover from the last call would otherwise be
    // read as a parameter.
    void args(std::initializer_list<std::string> list)
    {
        ParamCount = static_cast<std::int32_t>(list.size());
        for (int k = 1; k <= 15; ++k) ParamTable[k].clear();
        int i = 1;
        for (const std::string& a : list) ParamTable[i++] = a;
    }
    std::string write(const std::string& path, const std::string& text, mode_t mode = 0600)
    {
        // Binary mode keeps the \r\n of the texts as written. The stream is a temporary, closed at
        // the end of its statement, so the content is complete before chmod sets the exact mode,
        // whatever the umask.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
        ::chmod(path.c_str(), mode);
        return path;
    }
    const TAdresse& address(int a) { return EDaten.AdrE.SubAdresse[a]; }
};

TEST_F(PartnerTest, KeywordAndImplicitOlkFile)
{
    // The whole word has to match, in upper or lower case: "olk" gives 1, while "OLK1" gives 0.
    const std::pair<const char*, int> cases[] = {{"olk", 1}, {"OLK1", 0}, {"Meridax", 2}, {"kalderune", 11}};
    for (const auto& [a, mode] : cases) {
        args({a});
        EXPECT_EQ(f_DetectInterfaceMode(), mode) << a;
    }
    // An OLK file of this user alone selects mode 1 and puts "OLK" in front.
    const std::string olk = write(f_CommonUserPath("vbx_OLK.dat"), "folder\r\nname.vbq\r\n");
    args({"/T1"});
    EXPECT_EQ(f_DetectInterfaceMode(), 1);
    EXPECT_EQ(ParamTable[1], "OLK");
    EXPECT_EQ(ParamTable[2], "/T1");
    // Writable by others: not taken.
    ::chmod(olk.c_str(), 0666);
    // The parameters are set afresh because the detection above left "OLK" in entry 1, which would
    // select mode 1 as a keyword without any look at the file.
    args({"/T1"});
    EXPECT_EQ(f_DetectInterfaceMode(), 0);
}

TEST_F(PartnerTest, WoskIniSelectsItsMode)
{
    struct Case {
        const char* active;
        const char* keyword;
        int mode;
    };
    // Two conditions must hold together: Aktiv says ja, in any case, and the keyword is a known
    // one. "Nein" with WOSK and "ja" with OTHER both end at 0.
    const Case cases[] = {{"ja", "PARVELT", 10}, {"JA", "wosk", 9}, {"Nein", "WOSK", 0}, {"ja", "OTHER", 0}};
    for (const Case& c : cases) {
        const std::string ini = write(root + "/w.ini", std::string("[Interface]\r\nAktiv=") + c.active +
                                                        "\r\nSchnittstelle=" + c.keyword +
                                                        "\r\nProjektdatei=/p/a.vbq\r\n");
        args({"x", ini});
        EXPECT_EQ(f_DetectInterfaceMode(), c.mode) << c.active << c.keyword;
        if (c.mode) {
            // The ini path stays in entry 2, and the file's Projektdatei lands in entry 3, which
            // args had left empty.
            EXPECT_EQ(ParamTable[2], ini);
            EXPECT_EQ(ParamTable[3], "/p/a.vbq");
        }
    }
    // The keyword alone still selects mode 9; the flag records that no ini came with it.
    args({"WOSK"});
    EXPECT_EQ(f_DetectInterfaceMode(), 9);
    EXPECT_TRUE(WoskIniMissing);
}

TEST_F(PartnerTest, OlkFileFillsBothAddresses)
{
    write(f_CommonUserPath("vbx_OLK.dat"), "/nowhere\r\nproj.vbq\r\nFirma // remark\r\n\r\nAbt. 2\r\nx\r\ny\r\n"
                                           "Weg 1\r\n12345 Ort\r\n");
    args({"OLK"});
    InterfaceMode = f_DetectInterfaceMode();
    ASSERT_TRUE(f_RunInterfaceMode());
    EXPECT_EQ(address(2).Item[1].Text, "Firma");
    EXPECT_EQ(address(2).Item[2].Text, "Abt. 2");
    EXPECT_EQ(address(2).Item[3].Text, "x");
    EXPECT_EQ(address(2).Item[4].Text, "Weg 1");
    EXPECT_EQ(address(2).Item[5].Text, "12345 Ort");
    // No lines for address 1: it becomes a copy of address 2.
    EXPECT_EQ(address(1).Item[1].Text, "Firma");
    EXPECT_EQ(address(1).Item[5].Text, "12345 Ort");
    EXPECT_EQ(InterfaceProjectName, "proj.vbq");
    EXPECT_FALSE(InterfaceProjectLoaded);
    // The run uses the file up, which is why the second run below finds none and resets the mode
    // to 0.
    EXPECT_FALSE(vx::sys::path_exists(f_CommonUserPath("vbx_OLK.dat")));
    EXPECT_EQ(CommonData0.BetreiberBez.Code, 3);
    // Without the file the mode ends quietly.
    InterfaceMode = 1;
    EXPECT_FALSE(f_RunInterfaceMode());
    EXPECT_EQ(InterfaceMode, 0);
}

TEST_F(PartnerTest, ExchangeFilesGoThroughTheJobReader)
{
    const std::string job = write(root + "/job.txt", "[Adresse1]\r\nNAME1=Aus der Datei\r\n");
    args({"PLOVAN", job, ""});
    InterfaceMode = f_DetectInterfaceMode();
    ASSERT_EQ(InterfaceMode, 3);
    ASSERT_TRUE(f_RunInterfaceMode());
    EXPECT_EQ(address(1).Item[1].Text, "Aus der Datei");
    EXPECT_FALSE(vx::sys::path_exists(job));
    EXPECT_EQ(CommonData0.BetreiberBez.Code, 5);
}

TEST_F(PartnerTest, MeridaxAddressFileWithoutLibrary)
{
    EXPECT_FALSE(f_ImportMeridaxAddresses());
    f_SetSetting(HKEY_CURRENT_USER, vx::kVorbexKey, "MeridaxFolder", root + "/mx");
    std::string lines = "A\r\n\r\nC\r\nStr 1\r\n111\r\nTown\r\n01\r\n02\r\nm@x\r\n";
    lines += "B1\r\nB2\r\nB3\r\nStr 2\r\n222\r\nCity\r\n03\r\n04\r\nn@y\r\n";
    write(root + "/mx/tolm.exp", lines);
    ASSERT_TRUE(f_ImportMeridaxAddresses());
    EXPECT_EQ(address(2).Item[1].Text, "B1");
    EXPECT_EQ(address(2).Item[5].Text, "222 City");
    EXPECT_EQ(address(2).Item[15].Text, "n@y");
    // Line 2 is blank: address 1 is a copy of address 2.
    EXPECT_EQ(address(1).Item[1].Text, "B1");
}

TEST_F(PartnerTest, QuotationProgramWaitEndsByAnswerTimeoutOrCancel)
{
    const char* key = "Software\\VB and VBA Program Settings\\Harbont_Angebotsprogramm\\Tolm";
    EXPECT_FALSE(f_HarbontRoundTrip(1)); // not configured
    const std::string program = write(root + "/angebot.sh", "#!/bin/sh\n", 0700);
    f_SetSetting(HKEY_CURRENT_USER, key, "Programm_Ort", root + "/missing.sh");
    EXPECT_FALSE(f_HarbontRoundTrip(1)); // no such program
    write(root + "/plain.txt", "x", 0600);
    f_SetSetting(HKEY_CURRENT_USER, key, "Programm_Ort", root + "/plain.txt");
    EXPECT_FALSE(f_HarbontRoundTrip(1)); // not executable
    f_SetSetting(HKEY_CURRENT_USER, key, "Programm_Ort", program);
    auto& s = vx::gPartnerInterface;
    // Short times let the unanswered call run into its limit quickly.
    s.QuotationPollMs = 1;
    s.QuotationWaitMs = 20;
    EXPECT_FALSE(f_HarbontRoundTrip(1)); // the partner never answers
    EXPECT_EQ(vx::sys::gSystemPlatform.Launches.back(), std::vector<std::string>{program});
    // With a minute to wait, it is the cancel that ends this call and not the time limit.
    s.QuotationWaitMs = 60000;
    s.CancelRequested = [] { return true; };
    EXPECT_FALSE(f_HarbontRoundTrip(1));
    // The partner answers: its exchange file is read.
    const std::string job = write(root + "/angebot.ini", "[Adresse2]\r\nNAME1=Bauherr\r\n");
    // The callback is asked during the wait, so it can play the partner: it names the exchange
    // file, sets Start to FALSE as the answer, and returns false so that the wait is not
    // cancelled.
    s.CancelRequested = [&] {
        f_SetSetting(HKEY_CURRENT_USER, key, "Austausch_Ini", job);
        f_SetSetting(HKEY_CURRENT_USER, key, "Start", "FALSE");
        return false;
    };
    EXPECT_TRUE(f_HarbontRoundTrip(1));
    EXPECT_EQ(address(2).Item[1].Text, "Bauherr");
}

class WoskExportTest : public PartnerTest {
protected:
    std::string ini;
    void SetUp() override
    {
        // The base set-up comes first, since the ini is written below its root folder. The key Alt
        // and the section Partner are there to show what an export replaces and what it leaves
        // alone.
        PartnerTest::SetUp();
        vx::test::ProjectBuilder b;
        vx::test::single_gas_boiler(b);
        vx::set_decimal_separator(',');
        ini = write(root + "/wosk.ini", "[Interface]\r\nAktiv=Ja\r\nSchnittstelle=WOSK\r\n[Partner]\r\nEigen=1\r\n"
                                        "[Ergebnis]\r\nAlt=weg\r\n");
        ExchangeFile = ini;
        vx::gEdition.WoskInterfaceActive = true;
    }
    std::string value(const std::string& section, const std::string& key)
    {
        // The default tells a missing key from one written with an empty value; the cascade test
        // depends on that difference.
        return vx::ini::read_string(ini, section, key, "<none>");
    }
};

TEST_F(WoskExportTest, SectionsAreRewrittenAndForeignOnesSurvive)
{
    ASSERT_TRUE(P_Export(0));
    // Switched off after the export: an ini with Nein selects mode 0, so the same file does not
    // start the interface again.
    EXPECT_EQ(value("Interface", "Aktiv"), "Nein");
    EXPECT_EQ(value("Interface", "Schnittstelle"), "WOSK");
    EXPECT_EQ(value("Partner", "Eigen"), "1");
    EXPECT_EQ(value("Ergebnis", "Alt"), "<none>");
    EXPECT_EQ(value("Ergebnis", "Ergebnis"), "ERROR");
    EXPECT_EQ(value("SCHORNSTEIN_1", "ERGEBNIS"), "ERROR");
    EXPECT_EQ(value("SCHORNSTEIN_1", "Dh"), "0,150000");
    EXPECT_EQ(value("Konzeption", "Kaskade"), "Nein");
    EXPECT_EQ(value("Konzeption", "FA"), "1");
    EXPECT_NE(value("VERBINDUNGSSTUECK_1", "Dh"), "<none>");
    // No text export beside it.
    EXPECT_FALSE(vx::sys::path_exists(f_CommonUserPath("vbx_export.txt")));
}

TEST_F(WoskExportTest, CascadeAndMissingConnectingPiece)
{
    // Code 2 turns Kaskade from Nein to Ja. The two lines after it take the connecting piece out
    // of the project.
    EDaten.KonzepE.AnzWiE[1].Code = 2;
    EDaten.E2B.VManEN = 0;
    EDaten.E2B.VManES[1].Text.clear();
    ASSERT_TRUE(f_ExportWosk(1));
    EXPECT_EQ(value("Konzeption", "Kaskade"), "Ja");
    EXPECT_EQ(value("SCHORNSTEIN_1", "ERGEBNIS"), "POS");
    // Written all the same, with empty values.
    EXPECT_EQ(value("VERBINDUNGSSTUECK_1", "Dh"), "");
    EXPECT_EQ(value("VERBINDUNGSSTUECK_1", "AnzWid"), "");
    ExchangeFile.clear();
    EXPECT_FALSE(f_ExportWosk(1));
}

TEST(WoskCodes, SystemCodesAndDiameters)
{
    // Apart from the first, the rows fit one rule: keep the last four digits and set the last one
    // to 0, so 101515 becomes 1515 and then 1510, and 7 becomes 0. 1115 would give 1110 that way
    // but has its own code, 1170.
    const std::pair<int, int> codes[] = {{1115, 1170}, {7, 0}, {2019, 2010}, {101515, 1510}, {4567, 4560}};
    for (const auto& [type, code] : codes) EXPECT_EQ(f_WoskSystemCode(type), code) << type;
    vx::set_decimal_separator(',');
    EXPECT_EQ(f_WoskDiameter(0.15), "0,150000");
    EXPECT_EQ(f_WoskDiameter(1.0), "1,000000");
    vx::set_decimal_separator('.');
    EXPECT_EQ(f_WoskDiameter(0.0125), "0.012500");
    // The separator is shared by the whole process, so the comma is put back for the tests that
    // run afterwards.
    vx::set_decimal_separator(',');
}

} // namespace
