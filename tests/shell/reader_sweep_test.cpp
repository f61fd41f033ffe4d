// What a reader of the bundled example house, and of projects built from it,
// finds: the printed proof
// (normal and extended, German and English) on the recording printer, read
// for language-file keys, unfilled placeholders, "?" where a list text or a
// title belongs, numbers of quantities printed without their unit, text
// boxes that overlap and text outside the print area; and the rows whose
// labels must name what they show.
#include "calc/heaters/heater_pressures.h"
#include "calc/run/compute_all.h"
#include "calc/topology/letter_sets.h"
#include "core/environment/environment_state.h"
#include "core/files/file_load_save.h"
#include "core/files/file_utils.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "core/units/units.h"
#include "exchange/automat_answer.h"
#include "modules/ceramic_liner/ceramic_liner_state.h"
#include "platform/printing/printer.h"
#include "platform/printing/recording_printer.h"
#include "print/engine/print_state.h"
#include "print/print_test_support.h"
#include "pages/check_list.h"
#include "pages/pages_service.h"
#include "texts/captions/product_texts.h"
#include "pages/input_check.h"
#include "pages/result_invalidation.h"
#include "printout/print_project.h"
#include "shell/editions/default_program_settings.h"
#include "shell/project/project_reset.h"
#include "support/project_builder.h"
#include "support/unworded_record.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/forms/widgets/bitmap_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {
namespace reader_sweep {

namespace fs = std::filesystem;
using vx::test::chosen;
using vx::test::typed;

std::string check_list()
{
    std::string list;
    for (const std::string& line : CheckList) list += line + "\n";
    return list;
}

// A drawn text with its box on its sheet.
struct TBox {
    int sheet, x, y, x2, y2;
    std::string text;
};

class ReaderSweep : public ::testing::Test {
protected:
    std::string folder;
    vx::printing::TRecordingPrinter printer;
    std::vector<TBox> pictures; // the pictures of the last printout

    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = (fs::path(VX_TEST_TMP) / "reader_sweep" / info->name()).string();
        fs::remove_all(folder);
        fs::create_directories(folder);
        vx::reset_all_state();
        // The built program folder's data files and the bundled example.
        for (const auto& e : fs::directory_iterator(VX_PROG_DIR_BUILT)) {
            const std::string name = e.path().filename().string();
            if (!e.is_regular_file() || name == "vorbex" || name.rfind("vbx_Protokoll", 0) == 0) continue;
            fs::copy_file(e.path(), folder + "/" + name);
        }
        ProgramFolder = folder + "/";
    }
    void TearDown() override
    {
        vx::printing::set_printer(nullptr);
        vx::reset_all_state();
    }

    // Opens and computes the example house with the texts of the language.
    void open_example(int language)
    {
        UserCfg.Sprache.Code = language;
        ASSERT_TRUE(f_ReadTextkonstanten());
        ASSERT_TRUE(vx::load_selection_lists());
        ASSERT_TRUE(vx::load_message_catalogue());
        P_LoadBitmapList();
        P_DefaultCommonData();
        P_DefaultProgramSettings();
        P_ResetProject();
        ASSERT_TRUE(f_LoadFile(folder + "/Beispielprojekt.vbq", '-', false));
        ASSERT_TRUE(f_ComputeAll(false, ""));
        TessmarState = 2;
    }

    // A number as a page commit stores it: the field keeps the quantity and
    // display unit the project gave it, so the printout converts and labels it.

    // The example house with its chimney a round stainless pipe of 150 mm in
    // a square shaft of 250 mm with a 115 mm brick shell, closed air gap.
    static void pipe_in_shaft()
    {
        TAKManE& p = EDaten.AKManE[f_SManSetOfLetter(1)];
        chosen(p.Kategorie, 31001);
        for (int b = 1; b <= 2; ++b) {
            chosen(p.QS[b].AlterXY, 1);
            chosen(p.QS[b].QForm, b == 1 ? 1 : 3);
            typed(p.QS[b].QX, b == 1 ? 0.15 : 0.25);
            chosen(p.QS[b].QZ, 1);
            chosen(p.MArt[b], 1);
            for (int i = 1; i <= 6; ++i) chosen(p.Schicht(b, i).Mat, -1);
        }
        chosen(p.Schicht(1, 1).Mat, 210);
        typed(p.Schicht(1, 1).Dicke, 0.001);
        typed(p.Schicht(1, 1).Wlz, 17);
        chosen(p.Schicht(2, 1).Mat, 110);
        typed(p.Schicht(2, 1).Dicke, 0.115);
        typed(p.Schicht(2, 1).Wlz, 0.8);
        typed(p.IWRauh[1], 0.001);
        typed(p.IWRauh[2], 0.005);
        chosen(p.RiSpaMatE, 500);
        typed(p.Tmax, 473);
    }

    // The example house with a gas condensing boiler whose fan drives the
    // flue gas through the chimney under positive pressure, wet.
    static void positive_pressure_with_fan()
    {
        TKonzepE& k = EDaten.KonzepE;
        chosen(k.Betriebsweise, 2);
        chosen(k.BetriebsweiseW, 2);
        TWerzE& w = EDaten.WerzE[f_WerzSetOfLetter(1)];
        chosen(w.Kategorie, 70);
        chosen(w.KategorieVorwahl, 70);
        typed(w.TW[2], 333);
        typed(w.PW[2], 50);
        P_PWToMagnitudeAndSign(f_WerzSetOfLetter(1));
    }

    // The example house with a draught stabiliser at the chimney foot, and
    // the cases without secondary air computed too.
    static void draught_stabiliser()
    {
        TKonzepE& k = EDaten.KonzepE;
        k.NLVVorh.Code = 2;
        chosen(k.NLV.EinbauOrt, 12);
        typed(k.NLV.a1, 100);
        typed(k.NLV.a2, 2000);
        typed(k.NLV.PNL, 10);
        typed(k.NLV.PNLmin, 10);
        typed(k.NLV.PNLmax, 20);
        typed(EDaten.NL.T, 283);
        CommonData3.BerAuchOhneNL.Code = 2;
    }

    // A gas condensing boiler and a log-wood stove on one chimney, each with
    // a connecting piece of its own (130 mm, 1 m rise, 1.5 m long) into a
    // junction, and a draught stabiliser at the chimney foot.
    static void gas_boiler_and_wood_stove()
    {
        chosen(EDaten.KonzepE.AnzWiE[1], 102);
        EDaten.WerzIstAngeschlossen[2].Code = 2;
        // The stove is a heat generator of its own data set.
        TE2B& e2b = EDaten.E2B;
        e2b.WerzES[1].Text = vx::element_letter(1);
        e2b.WerzES[2].Text = vx::element_letter(2);
        e2b.WerzES[2].State = 0;
        e2b.WerzEN = 2;
        // The new sections get their sets as the window gives them.
        P_FillPageTable(true);
        P_NormalizeAllE2BLists();
        const TAKManE& pipe = EDaten.AKManE[f_VManSetOfLetter(1)];
        const TAKGeoE& rise = EDaten.AKGeoE[f_VGeoSetOfLetter(1)];
        for (int v = 2; v <= 4; ++v) {
            if (f_VManSetOfLetter(v) > 1) EDaten.AKManE[f_VManSetOfLetter(v)] = pipe;
            if (f_VGeoSetOfLetter(v) > 1) EDaten.AKGeoE[f_VGeoSetOfLetter(v)] = rise;
        }
        for (int node = 1; node <= 3; ++node) {
            const int kno = f_KnoSetOfLetter(node);
            if (kno < 1) continue;
            chosen(EDaten.KnoE[kno].Wid.Art, 181);
            typed(EDaten.KnoE[kno].Wid.Zeta, 0.4);
            typed(EDaten.KnoE[kno].Wid.Win, 0.6);
        }
        TWerzE& gas = EDaten.WerzE[f_WerzSetOfLetter(1)];
        chosen(gas.Kategorie, 70);
        chosen(gas.KategorieVorwahl, 70);
        typed(gas.TW[2], 343);
        TWerzE& wood = EDaten.WerzE[f_WerzSetOfLetter(2)];
        wood = gas;
        chosen(wood.Kategorie, 50);
        chosen(wood.KategorieVorwahl, 50);
        chosen(wood.Brennstoff, 80);
        typed(wood.QN[2], 8);
        typed(wood.TW[2], 573);
        typed(wood.PW[2], 12);
        typed(wood.Co2W[2], 0.08);
        typed(wood.mW[2], 0.008);
        P_PWToMagnitudeAndSign(f_WerzSetOfLetter(2));
        draught_stabiliser();
    }

    // The example house with its boiler taking the combustion air from the
    // installation room, which the room's network supplies through its
    // window.
    static void room_air_network()
    {
        chosen(EDaten.KonzepE.Luftversorgung, 1);
        chosen(EDaten.KonzepE.Luftfuehrung, 11);
    }

    // The example house changed by edit and computed again.
    void open_variant(int language, void (*edit)())
    {
        open_example(language);
        if (::testing::Test::HasFatalFailure()) return;
        edit();
        // An edit made behind the pages' back must still be computed: the
        // example's results would otherwise stand for the variant.
        P_InvalidateResults();
        ASSERT_TRUE(f_ComputeAll(false, "")) << check_list();
        ASSERT_TRUE(ResultsValid) << vx::gRun.InvalidWhat << " case " << vx::gRun.InvalidCase << "; " << (vx::gTexts.MeldLog.empty() ? std::string() : vx::gTexts.MeldLog.back().text);
    }

    void sweep_variants(const std::vector<std::pair<const char*, void (*)()>>& variants);

    // The drawn texts of the printout of the kind (2 normal, 3 extended).
    std::vector<TBox> print(int kind)
    {
        printer.Queues = {"Office"};
        printer.Calls.clear();
        vx::printing::set_printer(&printer);
        UserCfg.xAktDrucker.Code = 101;
        vx::testing::set_print_layout(UserCfg.Drucker[1]);
        UserCfg.Drucker[1].PictoInTitel.Code = 2;
        UserCfg.DruDIN.Code = 2;
        UserCfg.AusdruckArt.Code = kind;
        UserCfg.DispPrintSeiten.Code = 1;
        UserCfg.DispPrintDialog.Code = 1;
        DruCtrl = TDruCtrl{};
        bool aborted = false;
        EXPECT_TRUE(f_PrintProject(1, "", aborted));
        printer.Calls.clear();
        EXPECT_TRUE(f_PrintProject(2, "", aborted));
        std::vector<TBox> out;
        for (const auto& c : printer.Calls)
            if (c.What == "Text" && !c.Text.empty()) out.push_back({c.Sheet, c.X, c.Y, c.X2, c.Y2, c.Text});
        pictures.clear();
        for (const auto& c : printer.Calls)
            if (c.What == "Bitmap") pictures.push_back({c.Sheet, c.X, c.Y, c.X2, c.Y2, "picture"});
        return out;
    }

    // Every unit name the formatting service writes.
    static std::set<std::string> unit_names()
    {
        std::set<std::string> names;
        for (int q = 1; q < 256; ++q)
            for (int u = 1; u <= 4; ++u) {
                const std::string n = f_UnitName(static_cast<std::uint8_t>(q), static_cast<std::uint8_t>(u));
                if (!n.empty()) names.insert(n);
            }
        return names;
    }
};

bool is_number(const std::string& t)
{
    static const std::regex number(R"(-?[0-9]+([.,][0-9]+)?)");
    return std::regex_match(t, number);
}

// The faults a reader must never meet in one drawn text; empty when none.
std::string text_fault(const std::string& t)
{
    static const std::regex key(R"((^|[^A-Za-z0-9])S[0-9]{4}($|[^0-9]))");
    if (std::regex_search(t, key)) return "language-file key";
    for (const char* p : {"%%", "%s", "***"})
        if (t.find(p) != std::string::npos) return "unfilled placeholder";
    static const std::regex doubledStop(R"((^|[^.])\.\.($|[^.]))");
    if (std::regex_search(t, doubledStop)) return "two full stops";
    if (t == "?" || t.find("(?)") != std::string::npos || (t.size() >= 2 && t.ends_with(" ?")))
        return "\"?\" for a list text or title";
    return {};
}

// Sheets, rows and faults of one printout: texts on one line of a sheet
// share their top.
void sweep(const std::vector<TBox>& boxes, const std::vector<TBox>& pictures, const std::set<std::string>& units,
           const std::set<std::string>& unitless, const std::string& what)
{
    SCOPED_TRACE(what);
    ASSERT_FALSE(boxes.empty());
    // No text is drawn under a picture.
    for (const TBox& p : pictures)
        for (const TBox& b : boxes)
            EXPECT_FALSE(b.sheet == p.sheet && b.x < p.x2 && p.x < b.x2 && b.y < p.y2 && p.y < b.y2)
                << "\"" << b.text << "\" lies under a picture on sheet " << b.sheet;
    std::map<std::pair<int, int>, std::vector<const TBox*>> rows;
    for (const TBox& b : boxes) {
        const std::string fault = text_fault(b.text);
        EXPECT_TRUE(fault.empty()) << fault << ": \"" << b.text << "\" on sheet " << b.sheet;
        rows[{b.sheet, b.y}].push_back(&b);
        // Inside the printable sheet of the recording printer.
        EXPECT_GE(b.x, 0) << b.text;
        EXPECT_GE(b.y, 0) << b.text;
        EXPECT_LE(b.x2, DruCtrl.PageWidthPx) << b.text;
        EXPECT_LE(b.x2, DruCtrl.RightX) << "\"" << b.text << "\" runs past the print width on sheet " << b.sheet;
        EXPECT_LE(b.y2, DruCtrl.PageHeightPx) << b.text;
    }
    // A table whose heading names the unit ("Abgasmassenstrom (g/s)", a
    // column "P (Pa)") prints bare numbers under it; a line of one text (a
    // title, a paragraph) ends that table.
    int headingSheet = -1;
    bool headingHasUnit = false;
    for (auto& [at, row] : rows) {
        std::sort(row.begin(), row.end(), [](const TBox* a, const TBox* b) { return a->x < b->x; });
        // Neighbours on one line do not overprint each other.
        for (std::size_t i = 1; i < row.size(); ++i)
            EXPECT_LE(row[i - 1]->x2, row[i]->x)
                << "\"" << row[i - 1]->text << "\" runs into \"" << row[i]->text << "\" on sheet " << at.first;
        // A bare number in a value row stands beside its unit, unless the
        // row's quantity has none.
        bool hasUnit = false, bareNumber = false;
        for (std::size_t i = 1; i < row.size(); ++i) {
            const std::string& t = row[i]->text;
            if (units.count(t)) hasUnit = true;
            for (const std::string& u : units)
                if (t.size() > u.size() + 1 && t.ends_with(" " + u)) hasUnit = true;
            if (is_number(t)) bareNumber = true;
        }
        // A row of column letters ("Feuerst\xE4tte: 1 2") is a heading too.
        const std::string label = row.front()->text;
        const bool letterRow = label.find_last_not_of(' ') != std::string::npos &&
                               label[label.find_last_not_of(' ')] == ':';
        if (!bareNumber || letterRow) {
            bool named = false;
            for (const TBox* b : row)
                for (const std::string& u : units)
                    if (b->text.find("(" + u + ")") != std::string::npos) named = true;
            if (named || row.size() == 1 || headingSheet != at.first) {
                headingSheet = at.first;
                headingHasUnit = named;
            }
            continue;
        }
        const bool underUnitHeading = headingSheet == at.first && headingHasUnit;
        if (row.size() >= 2 && !hasUnit && !underUnitHeading) {
            EXPECT_TRUE(unitless.count(label))
                << "\"" << label << "\" prints a number without its unit on sheet " << at.first;
        }
    }
}

TEST_F(ReaderSweep, ExampleHousePrintoutReadsRightInGermanAndEnglish)
{
    const std::size_t mark = vx::gTexts.Audit.Lookups.size();
    for (int language : {1, 2}) {
        open_example(language);
        const std::set<std::string> units = unit_names();
        // The rows whose quantities have no unit: coefficients and counts.
        std::set<std::string> unitless;
        for (int entry : {2247, 1405, 2695, 93}) unitless.insert(f_Text1(st[entry]));
        for (int kind : {2, 3}) {
            const std::vector<TBox> boxes = print(kind);
            EXPECT_FALSE(pictures.empty());
            sweep(boxes, pictures, units, unitless,
                  "language " + std::to_string(language) + ", printout kind " + std::to_string(kind));
        }
    }
    EXPECT_TRUE(vx::testing::unworded_lookups_since(mark).empty());
}

// The example house passes the checks beside the flue-gas proof: its
// combustion-air network has its room, and the surface-temperature check
// beside the chimney works on the chimney's round pipe.
TEST_F(ReaderSweep, ExampleHouseIsCompleteForTheCombustionAirAndSurfaceChecks)
{
    open_example(1);
    EXPECT_EQ(f_CheckLvb(1), 0) << check_list();
    const TQuerschnittE& flue = EDaten.ObTE.AKE.QS;
    EXPECT_EQ(flue.QForm.Code, EDaten.AKManE[f_SManSetOfLetter(1)].QS[1].QForm.Code);
    EXPECT_NEAR(flue.QX.Value, 0.15, 1e-9);
    EXPECT_NE(f_CrossSectionText(flue, true, false).find("150"), std::string::npos)
        << f_CrossSectionText(flue, true, false);
}

// Every printout of each variant of the example house, in German and
// English, and no lookup of an unworded entry on the way.
void ReaderSweep::sweep_variants(const std::vector<std::pair<const char*, void (*)()>>& variants)
{
    const std::size_t mark = vx::gTexts.Audit.Lookups.size();
    for (const auto& [name, edit] : variants)
        for (int language : {1, 2}) {
            open_variant(language, edit);
            if (HasFatalFailure()) return;
            const std::set<std::string> units = unit_names();
            // Coefficients, counts and the stabiliser's size group.
            std::set<std::string> unitless;
            for (int entry : {2247, 1405, 2695, 93, 1136}) unitless.insert(f_Text1(st[entry]));
            for (int kind : {2, 3})
                sweep(print(kind), pictures, units, unitless,
                      std::string(name) + ", language " + std::to_string(language) + ", printout kind " +
                          std::to_string(kind));
        }
    EXPECT_TRUE(vx::testing::unworded_lookups_since(mark).empty());
}

TEST_F(ReaderSweep, FixtureProjectPrintoutsReadRightInGermanAndEnglish)
{
    sweep_variants({{"pipe in shaft", &ReaderSweep::pipe_in_shaft},
                    {"positive pressure with a fan", &ReaderSweep::positive_pressure_with_fan},
                    {"draught stabiliser", &ReaderSweep::draught_stabiliser},
                    {"room air through the room's network", &ReaderSweep::room_air_network}});
}

// Two heat generators on one chimney: the overview's long row labels, the
// condition texts beside their titles, the routing text beside its
// pictogram and the inlet table of a stove without a lowest output.
TEST_F(ReaderSweep, TwoHeaterPrintoutReadsRightInGermanAndEnglish)
{
    sweep_variants({{"gas boiler and wood stove", &ReaderSweep::gas_boiler_and_wood_stove}});
}

// What an unattended run answers of each project: the key layout, the
// numbered layout and the result text, read line by line as a caller's
// program or a person would.
TEST_F(ReaderSweep, JobAnswersOfEachProjectReadRight)
{
    const std::size_t mark = vx::gTexts.Audit.Lookups.size();
    const std::vector<std::pair<const char*, void (*)()>> projects = {
        {"example house", nullptr},
        {"pipe in shaft", &ReaderSweep::pipe_in_shaft},
        {"positive pressure with a fan", &ReaderSweep::positive_pressure_with_fan},
        {"draught stabiliser", &ReaderSweep::draught_stabiliser},
        {"gas boiler and wood stove", &ReaderSweep::gas_boiler_and_wood_stove},
        {"room air through the room's network", &ReaderSweep::room_air_network}};
    for (const auto& [name, edit] : projects)
        for (int language : {1, 2}) {
            SCOPED_TRACE(std::string(name) + ", language " + std::to_string(language));
            if (edit == nullptr)
                open_example(language);
            else
                open_variant(language, edit);
            if (HasFatalFailure()) return;
            std::vector<std::string> keys, numbered;
            ASSERT_TRUE(f_BuildAutomatResult(keys, false));
            ASSERT_TRUE(f_BuildAutomatResultMode3(numbered, false));
            const std::string textFile = folder + "/result_text.txt";
            ASSERT_TRUE(P_WriteResultSection(textFile, false));
            std::string whole;
            ASSERT_TRUE(f_ReadFileToString(textFile, whole, false));
            std::vector<std::string> text;
            for (std::size_t from = 0; from < whole.size();) {
                const std::size_t end = std::min(whole.find("\r\n", from), whole.size());
                text.push_back(whole.substr(from, end - from));
                from = end + 2;
            }
            EXPECT_GT(text.size(), 3u);
            for (const auto* lines : {&keys, &numbered, &text})
                for (const std::string& line : *lines) {
                    const std::string value = line.substr(line.find('=') == std::string::npos ? 0 : line.find('=') + 1);
                    const std::string fault = text_fault(value);
                    EXPECT_TRUE(fault.empty()) << fault << ": \"" << line << "\"";
                }
        }
    EXPECT_TRUE(vx::testing::unworded_lookups_since(mark).empty());
}

// What the program prints on a terminal when it is started without a display
// on each project.
TEST_F(ReaderSweep, HeadlessRunOfEachProjectReadsRight)
{
    const std::vector<std::pair<const char*, void (*)()>> projects = {
        {"pipe in shaft", &ReaderSweep::pipe_in_shaft},
        {"positive pressure with a fan", &ReaderSweep::positive_pressure_with_fan},
        {"draught stabiliser", &ReaderSweep::draught_stabiliser},
        {"gas boiler and wood stove", &ReaderSweep::gas_boiler_and_wood_stove},
        {"room air through the room's network", &ReaderSweep::room_air_network}};
    std::vector<std::string> files = {folder + "/Beispielprojekt.vbq"};
    for (const auto& [name, edit] : projects) {
        open_variant(1, edit);
        if (HasFatalFailure()) return;
        files.push_back(folder + "/variant" + std::to_string(files.size()) + ".vbq");
        ASSERT_TRUE(f_SaveFile(files.back(), '.', false)) << name;
    }
    const std::string home = folder + "/home";
    fs::create_directories(home + "/.config");
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const std::string command = "env -i HOME='" + home + "' XDG_CONFIG_HOME='" + home + "/.config' XDG_DATA_HOME='" +
                                    home + "/.local/share' XDG_STATE_HOME='" + home + "/.state' VX_PROGRAM_DIR='" +
                                    folder + "/' LANG=C '" VX_PROGRAM_BINARY "' '" + file + "' 2>&1";
        FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string out;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        EXPECT_EQ(::pclose(pipe), 0) << out;
        EXPECT_NE(out.find("Fall 0:"), std::string::npos) << out;
        std::size_t from = 0;
        while (from < out.size()) {
            const std::size_t end = std::min(out.find('\n', from), out.size());
            std::string line = out.substr(from, end - from);
            from = end + 1;
            const std::string fault = text_fault(line);
            EXPECT_TRUE(fault.empty()) << fault << ": \"" << line << "\"";
            EXPECT_NE(vx::trim_text(line), "message:") << "an empty message";
        }
    }
}

// The labels of the rows that once named something else, with the value of
// the example house that they must stand beside.
TEST_F(ReaderSweep, RowsOfTheExampleHouseCarryTheirOwnLabelsAndUnits)
{
    open_example(1);
    const std::vector<TBox> boxes = print(3);
    std::map<std::pair<int, int>, std::vector<std::string>> rows;
    for (const TBox& b : boxes) rows[{b.sheet, b.y}].push_back(b.text);
    const auto row_with = [&](const std::string& label) -> std::string {
        for (const auto& [at, texts] : rows)
            if (!texts.empty() && texts.front() == label) {
                std::string rest;
                for (std::size_t i = 1; i < texts.size(); ++i) rest += (rest.empty() ? "" : " | ") + texts[i];
                return rest;
            }
        return "(no row)";
    };
    struct Row {
        int entry;         // the label's text entry
        const char* value; // the start of what the row shows
    };
    const Row expected[] = {
        {1220, "0 \xB0" "C"},                    // outdoors: the outdoor zone
        {1238, "20 \xB0" "C"},                   // the heated part of the building
        {1515, "31,2 m\xB3/h"},                  // the combustion-air volume flow
        {63, "127 \xB0" "C"},                    // flue-gas temperature, not 400 K
        {546, "9 %"},                            // CO2 as a percentage
        {49, "10,5 g/s"},                        // flue-gas mass flow
        {1748, "20 kW"},                         // nominal heat output
        {1796, "5 Pa"},                          // the boiler's draught need
    };
    for (const Row& r : expected) {
        const std::string label = f_Text1(st[r.entry]);
        SCOPED_TRACE(label);
        EXPECT_EQ(row_with(label).rfind(r.value, 0), 0u) << row_with(label);
    }
    // The chimney and the connecting piece print their heights, and the two
    // pressures of the pressure condition are told apart.
    int heights = 0;
    for (const auto& [at, texts] : rows)
        if (texts.size() >= 2 && texts[0] == f_Text1(st[2668]) && texts[1] != "0 m") ++heights;
    EXPECT_GE(heights, 2);
    EXPECT_NE(f_Text1(st[2472]), f_Text1(st[1800]));
    EXPECT_NE(f_Text1(st[2426]), f_Text1(st[1825]));
}

// The bundled example is a project as a user would hand it in: the input
// check finds neither errors nor warnings.
TEST_F(ReaderSweep, ExampleHousePassesTheInputCheckCleanly)
{
    open_example(1);
    EXPECT_EQ(f_CheckInput(true, true), 0);
    std::string list;
    for (const std::string& line : CheckList) list += line + "\n";
    EXPECT_EQ(ErrorCount, 0) << list;
    EXPECT_EQ(WarningCount, 0) << list;
}

} // namespace reader_sweep
} // namespace
