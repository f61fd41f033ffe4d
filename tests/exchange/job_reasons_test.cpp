// Every road a job comes by (the single pass /A2, the repeating loop /A3 with
// its numbered layout, the web engine /A9, a job handed over with /I) answers
// a job it cannot take as asked with the true reason, in the program's
// language: a project file that is missing, no project file, outside the
// folders, reached through a link or too large; a job too large to read; a
// job with lines the program does not know, which still runs and names each
// such line once; a calculation without a valid result; an installation the
// calculation cannot take.
#include "calc/run/run_projects.h"
#include "core/base/cp1252.h"
#include "core/environment/environment_state.h"
#include "core/files/file_load_save.h"
#include "core/records/working_records.h"
#include "exchange/automation.h"
#include "exchange/automation_runs.h"
#include "platform/system/files.h"
#include "shell/run/run_mode.h"
#include "shell/start/startup.h"
#include "support/boiler_installations.h"
#include "support/env_testing.h"
#include "support/language_files.h"
#include "texts/messages/messages.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using namespace vx::literals;
using vx::gAutomation;
using vx::testing::slurp;
using vx::testing::write_whole;

namespace {

enum class Road { A2, A3, A9, HandedOver };

const char* road_name(Road r)
{
    switch (r) {
    case Road::A2: return "/A2";
    case Road::A3: return "/A3";
    case Road::A9: return "/A9";
    default: return "/I";
    }
}

class JobReasons : public vx::testing::ProgramRootTest {
protected:
    std::string common() const { return root + "/Common Automat"; }
    std::string transit() const { return root + "/WebAutomat/Transit"; }
    std::string templates() const { return root + "/WebAutomat/Vorlagen"; }
    std::string own() const { return root + "/jobs"; }
    int serial = 0;

    // The folder a road's READ names are found in.
    std::string folder_of(Road r) const
    {
        return r == Road::A9 ? templates() : r == Road::HandedOver ? own() : common();
    }

    // What each road's READ names may meet: a project, a text file, a link
    // to a project outside, a file beyond the size a project may have.
    void plant(const std::string& folder)
    {
        fs::create_directories(folder);
        fs::copy_file(root + "/sized.vbq", folder + "/boiler.vbq", fs::copy_options::overwrite_existing);
        write_whole(folder + "/notes.vbq", "Einkaufsliste\n");
        fs::create_symlink(root + "/outside.vbq", folder + "/link.vbq");
        std::ofstream big(folder + "/big.vbq", std::ios::binary);
        big.seekp(vx::sys::kMaxProjectFileBytes + 1);
        big.put('\0');
    }

    void SetUp() override
    {
        ProgramRootTest::SetUp();
        // A gas boiler sized by its heat output, the jobs' project.
        vx::test::gas_boiler_20kw();
        EDaten.WerzE[1].xDispQN.Code = 2;
        ASSERT_TRUE(f_SaveFile(root + "/sized.vbq", '.', false));
        fs::copy_file(root + "/sized.vbq", root + "/outside.vbq");
        for (Road r : {Road::A2, Road::A9, Road::HandedOver}) plant(folder_of(r));
        ProgramFolder = prog;
        std::string error;
        ASSERT_TRUE(vx::test::compile_language_files(prog, {}, error)) << error;
        vx::gTexts.SyntheticMessages = false;
    }

    void language(int code)
    {
        UserCfg.Sprache.Code = code;
        UiVisible = false;
        ASSERT_TRUE(f_ReadTextkonstanten());
        ASSERT_TRUE(f_ProgrammStart0b());
    }

    // The answer the road gives to the job: the result file (and, from the
    // web engine, the result-text file after it); for a handed-over job the
    // message the user is shown.
    std::string answer(Road r, const std::string& job)
    {
        const std::string n = std::to_string(++serial);
        if (r == Road::HandedOver) {
            ParameterAutomat = 0;
            vx::gTexts.MeldRec = {};
            JobFile = own() + "/job" + n + ".txt";
            write_whole(JobFile, job);
            f_LoadFile(JobFile, '9', true);
            return vx::gTexts.MeldRec.pending ? vx::gTexts.MeldRec.text : std::string();
        }
        if (r == Road::A9) {
            if (gAutomation.WebEngineFolders[1].empty()) {
                ParameterAutomat = 9;
                AutomatMarker = "WEB";
                P_WebEngineStart();
            }
            write_whole(transit() + "/vbx_impWEB" + n + ".txt", job);
            for (int i = 0; i < 4 && !fs::exists(transit() + "/vbx_ergWEB" + n + ".txt"); ++i) P_WebEngineTick();
            return slurp(transit() + "/vbx_expWEB" + n + ".txt") + slurp(transit() + "/vbx_ergWEB" + n + ".txt");
        }
        ParameterAutomat = r == Road::A3 ? 3 : 2;
        gAutomation.CommonFolder = common();
        AutomatRunning = 1;
        write_whole(common() + "/vbx_autoimp" + n + ".txt", job);
        f_AnswerLoopJob(common() + "/vbx_autoimp" + n + ".txt");
        return slurp(common() + "/vbx_autoexp" + n + ".txt");
    }
};

TEST_F(JobReasons, EveryRoadNamesTheTrueReasonInTheProgramsLanguage)
{
    struct Row {
        const char* what;
        std::string job;
        bool error;   // an error, else notices beside a result
        std::string german, english; // (UTF-8) each line the answer must hold
    };
    const std::string check = "[Program]\nAUTOCHECKONLY=1\n[Project]\n";
    const Row rows[] = {
        {"missing file", check + "READ=gibtsnicht.vbq\n", true,
         "Die Projektdatei \u00bbgibtsnicht.vbq\u00ab wurde nicht gelesen: Es gibt sie nicht.",
         "The project file \u00bbgibtsnicht.vbq\u00ab was not read: it does not exist."},
        {"not a project file", check + "READ=notes.vbq\n", true,
         "Die Projektdatei \u00bbnotes.vbq\u00ab wurde nicht gelesen: Sie ist keine Projektdatei dieses Programms.",
         "The project file \u00bbnotes.vbq\u00ab was not read: it is not a project file of this program."},
        {"outside the folders", check + "READ=../outside.vbq\n", true,
         "Die Projektdatei \u00bb../outside.vbq\u00ab wurde nicht gelesen: Sie liegt au\u00dferhalb der Ordner, die "
         "Auftr\u00e4gen offenstehen.",
         "The project file \u00bb../outside.vbq\u00ab was not read: it lies outside the folders open to jobs."},
        {"a link", check + "READ=link.vbq\n", true,
         "Die Projektdatei \u00bblink.vbq\u00ab wurde nicht gelesen: Sie wird \u00fcber eine Verkn\u00fcpfung erreicht.",
         "The project file \u00bblink.vbq\u00ab was not read: it is reached through a link."},
        {"too large", check + "READ=big.vbq\n", true,
         "Die Projektdatei \u00bbbig.vbq\u00ab wurde nicht gelesen: Sie ist gr\u00f6\u00dfer als 64 MB.",
         "The project file \u00bbbig.vbq\u00ab was not read: it is larger than 64 MB."},
        {"unknown section", "[Unsinn]\nX=1\n" + check + "READ=boiler.vbq\n", false,
         "Der Abschnitt \u00bb[Unsinn]\u00ab ist unbekannt, seine Zeilen wurden \u00fcbergangen.",
         "The section \u00bb[Unsinn]\u00ab is unknown, its lines were passed over."},
        {"unknown key", check + "READ=boiler.vbq\nMACHWAS=jetzt\nMACHWAS=gleich\n", false,
         "Der Schl\u00fcssel \u00bbMACHWAS\u00ab ist im Abschnitt \u00bb[Project]\u00ab unbekannt und wurde \u00fcbergangen.",
         "The key \u00bbMACHWAS\u00ab is not known in the section \u00bb[Project]\u00ab and was passed over."},
        {"unknown key of the installation", check + "READ=boiler.vbq\n[Chimney]\nFOO=1\n", false,
         "Der Schl\u00fcssel \u00bbFOO\u00ab ist im Abschnitt \u00bb[Chimney]\u00ab unbekannt und wurde \u00fcbergangen.",
         "The key \u00bbFOO\u00ab is not known in the section \u00bb[Chimney]\u00ab and was passed over."},
        // Computed by the unattended roads only: a handed-over job is not.
        // Each case without a result has its own line; the first is case 0. A gas
        // boiler's vertical part is the "Abgasleitung" in German, as in its proof.
        {"no valid result", "[Project]\nREAD=boiler.vbq\n[Chimney]\nHeater=1\nTW=5000\n", true,
         "Die Ergebnisse sind nicht g\u00fcltig. Bitte pr\u00fcfen Sie die Eingaben und berechnen Sie das Projekt "
         "erneut.;Lastfall 0, Abgasleitung: Die Berechnung ergab keinen g\u00fcltigen Wert f\u00fcr den "
         "W\u00e4rmedurchgangskoeffizienten (k). Bitte pr\u00fcfen Sie Querschnitt, Wand und H\u00f6he dieses "
         "Abschnitts.",
         "The results are not valid. Please check the inputs and calculate the project again.;Load case 0, "
         "Chimney: the calculation gave no valid value of the heat transmission coefficient (k). Please check the "
         "cross-section, wall and height of this section."},
    };
    for (int code : {1, 2}) {
        SCOPED_TRACE(code == 1 ? "German" : "English");
        language(code);
        for (Road road : {Road::A2, Road::A3, Road::HandedOver, Road::A9}) {
            SCOPED_TRACE(road_name(road));
            for (const Row& r : rows) {
                SCOPED_TRACE(r.what);
                const std::string a = answer(road, r.job);
                const std::string reason = vx::utf8_to_cp1252(code == 1 ? r.german : r.english);
                if (road == Road::HandedOver && std::string(r.what) == "no valid result") continue;
                if (road == Road::HandedOver) {
                    EXPECT_NE(a.find(reason), std::string::npos) << vx::cp1252_to_utf8(a);
                    continue;
                }
                const std::string line = (r.error ? "ERROR=" : "NOTICE=") + reason + "\r\n";
                EXPECT_NE(a.find(line), std::string::npos) << vx::cp1252_to_utf8(a);
                // Named once, however often the job gives the name.
                EXPECT_EQ(a.find(line), a.rfind(line)) << vx::cp1252_to_utf8(a);
                if (road == Road::A9 && r.error) {
                    EXPECT_NE(a.find("txt = " + reason + "\r\n"), std::string::npos) << vx::cp1252_to_utf8(a);
                }
                // A job whose known part is whole is still checked: no error.
                if (!r.error) {
                    EXPECT_EQ(a.find("ERROR="), std::string::npos) << vx::cp1252_to_utf8(a);
                }
            }
        }
        P_WebEngineStop();
    }
}

// An installation the calculation cannot take (a strand without a heat
// generator, a heat generator connected to nothing) is answered with the
// check's reason as an error, never with a failed chimney (ERG=-1).
TEST_F(JobReasons, AnInstallationThatCannotBeCalculatedIsAnsweredWithItsReason)
{
    struct Row {
        const char* file;
        int strands, heaters;
        void (*spoil)();
        std::string german, english; // (UTF-8)
    };
    const Row rows[] = {
        {"nostrand.vbq", 3, 2, [] { EDaten.KonzepE.AnzWiE[2].Code -= 2; },
         "Der Strang 2 hat keinen W\u00e4rmeerzeuger.", "Strand 2 has no heat generator."},
        {"loose.vbq", 2, 2, [] { EDaten.WerzIstAngeschlossen[3].Code = 1; },
         "Der W\u00e4rmeerzeuger 3 ist nicht an die Abgasanlage angeschlossen.",
         "Heat generator 3 is not connected to the chimney."},
    };
    for (const Row& r : rows) {
        vx::test::gas_boiler_strands(r.strands, r.heaters, 0.3, 3.0);
        r.spoil();
        ASSERT_TRUE(f_SaveFile(common() + "/" + r.file, '.', false));
    }
    // The builder starts from fresh state: the program folder and its
    // language files again.
    ProgramFolder = prog;
    vx::gTexts.SyntheticMessages = false;
    for (int code : {1, 2}) {
        SCOPED_TRACE(code == 1 ? "German" : "English");
        language(code);
        for (const Row& r : rows) {
            SCOPED_TRACE(r.file);
            const std::string a = answer(Road::A2, std::string("[Project]\nREAD=") + r.file + "\n");
            const std::string reason = vx::utf8_to_cp1252(code == 1 ? r.german : r.english);
            EXPECT_NE(a.find("ERROR=" + reason), std::string::npos) << vx::cp1252_to_utf8(a);
            EXPECT_EQ(a.find("ERG=-1"), std::string::npos) << vx::cp1252_to_utf8(a);
        }
    }
}

} // namespace
