// The computed example house printed through the print command into a PDF
// file, read back with pdftotext and pdfinfo.
#include "calc/record/calc_data.h"
#include "calc/run/compute_all.h"
#include "core/files/project_state.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "modules/soot_fire/soot_fire_state.h"
#include "pages/result_invalidation.h"
#include "support/surface_temperature_inputs.h"
#include "platform/printing/printer.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_printing.h"
#include "print/engine/print_state.h"
#include "print/printout/example_house.h"
#include "print/schematic/schematic_layout.h"
#include "print/schematic/schematic_symbols.h"
#include "printout/print_command.h"
#include "texts/format/value_format.h"
#include "texts/testing/synthetic_texts.h"
#include "texts/texts_state.h"
#include "ui/forms/colours.h"

#include <gtest/gtest.h>

#include "qt/qt_command.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace {

using vx::test::command_output;

TEST(QtPrintout, TheComputedExampleHousePrintsThroughThePrintCommandIntoAPdf)
{
    vx::reset_all_state();
    vx::install_synthetic_texts();
    ASSERT_TRUE(vx::testing::computed_example_house());
    st[2230] = "Page %%1 of %%2";
    vx::testing::example_house_print_settings();
    UserCfg.xAktDrucker.Code = 301; // the user's setting: the text window
    UserCfg.DispPrintSeiten.Code = 2;
    UserCfg.Drucker[1].ObRand1.Value = 0.040;
    // The schematic views and the flow values, as the editions print them.
    UserCfg.DruGrafik.Code = 2;
    CommonData3.DispErgStroemungsrauschen.Code = 2;
    // The flow values are formed by a run while they are shown.
    ResultsValid = 0;
    ASSERT_TRUE(f_ComputeAll(false, "") && ResultsValid);

    const std::string dir = std::string(VX_BUILD_DIR) + "/test-tmp/qt_printout";
    std::filesystem::create_directories(dir);
    const std::string pdf = dir + "/Beispielprojekt.pdf";
    vx::qt::TQtPrinter printer;
    vx::printing::set_printer(&printer);
    const bool printed = f_PrintProjectToPdf(pdf);
    vx::printing::set_printer(nullptr);
    ASSERT_TRUE(printed);

    // The user's settings are back.
    EXPECT_EQ(UserCfg.xAktDrucker.Code, 301);
    EXPECT_EQ(UserCfg.DispPrintSeiten.Code, 2);
    EXPECT_EQ(UserCfg.Drucker[1].Typ.Text, "Office");

    const std::string info = command_output("pdfinfo '" + pdf + "'");
    const std::size_t at = info.find("Pages:");
    ASSERT_NE(at, std::string::npos) << info;
    const int pages = std::stoi(info.substr(at + 6));
    EXPECT_EQ(pages, DruCtrl.PageCount);
    const std::string text = command_output("pdftotext -layout '" + pdf + "' -");
    const std::string nominal = f_FmtValueRecUnit(EDaten.WerzE[1].QN[2]);
    for (const std::string& expected :
         {std::string("T850"), std::string("T1967"), std::string("Beispielprojekt"), std::string("T1748"), nominal,
          std::string("T63"), "Page 1 of " + std::to_string(pages)})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // Every section of the calculation part that the house has, in the
    // order of the printout: concept, environment, heat generator,
    // installation room, connecting piece and chimney (product and
    // geometry), chimney run, outlet, node, schematic views, flow values,
    // wall temperatures, results and notices.
    std::size_t from = 0;
    for (const char* title :
         {"T1393 - T722", "T2441", "T2644", "T283", "T2503 1 t2465 2 - T355", "T2503 1 t2465 2 - T983",
          "T2181 - T355", "T2181 - T983", "T2181 - T2527", "T1660", "T735 1 t2465 2", "T2160", "T2783", "T2164",
          "T779 - T33", "T1184"}) {
        const std::size_t at = text.find(title, from);
        EXPECT_NE(at, std::string::npos) << title << " after offset " << from << "\n" << text;
        if (at != std::string::npos) from = at + 1;
    }
    // The schematic views go to the PDF as pictures with their captions.
    EXPECT_NE(command_output("pdfimages -list '" + pdf + "'").find("image"), std::string::npos);
    EXPECT_NE(text.find("T1802"), std::string::npos);
    // The output row holds its value on the same line.
    const std::size_t label = text.find("T1748");
    ASSERT_NE(label, std::string::npos);
    EXPECT_EQ(text.find('\n', label), text.find('\n', text.find(nominal, label)));
    vx::reset_all_state();
}

TEST(QtPrintout, WithEveryPartSelectedEachPartStandsOnPagesOfItsOwn)
{
    vx::reset_all_state();
    vx::install_synthetic_texts();
    ASSERT_TRUE(vx::testing::computed_example_house());
    st[2230] = "Page %%1 of %%2";
    vx::testing::example_house_print_settings();
    UserCfg.AusdruckArt.Code = 1; // the short printout: the outlet distances get a part of their own
    UserCfg.Sprache.Code = 1;
    for (TAuswahlCode* part : {&UserCfg.DruVBR, &UserCfg.DruRUB, &UserCfg.DruObT, &UserCfg.DruTROL, &UserCfg.DruBImSchV})
        part->Code = 2;
    // Results of every part, set as the calculations leave them.
    EDaten.LvbE[1].Vbrluftnachweis.Code = 2;
    WerzResultFlags[1] = 1;
    BDaten.LvbB[1].RowResult[1] = 1;
    BDaten.LvbB[1].GroupResult(1, 1) = 1;
    IvsState[1] = 1;
    vx::test::computable_surface_temperature();
    EDaten.WerzE[1].Kategorie.Code = 91;
    EDaten.KonzepE.BImSchVE.QNGesamt.Value = 20;

    const std::string dir = std::string(VX_BUILD_DIR) + "/test-tmp/qt_printout";
    std::filesystem::create_directories(dir);
    const std::string pdf = dir + "/AllParts.pdf";
    vx::qt::TQtPrinter printer;
    vx::printing::set_printer(&printer);
    const bool printed = f_PrintProjectToPdf(pdf);
    vx::printing::set_printer(nullptr);
    ASSERT_TRUE(printed);

    const std::string info = command_output("pdfinfo '" + pdf + "'");
    const std::size_t at = info.find("Pages:");
    ASSERT_NE(at, std::string::npos) << info;
    const int pages = std::stoi(info.substr(at + 6));
    // The title of each part, and the pages it was found on.
    const std::map<std::string, std::string> titles = {
        {"calculation", "T850"},      {"combustion air", "T2498"}, {"free-standing flue", "T2321"},
        {"surface temperature", "T2437"}, {"masonry heater", "T1087"}, {"outlet distances", "T468"}};
    std::map<int, std::set<std::string>> partsOnPage;
    std::set<std::string> found;
    for (int page = 1; page <= pages; ++page) {
        const std::string text =
            command_output("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) + " -layout '" + pdf + "' -");
        for (const auto& [part, title] : titles)
            if (text.find(title + "\n") != std::string::npos || text.find(title + " ") != std::string::npos) {
                partsOnPage[page].insert(part);
                found.insert(part);
            }
    }
    for (const auto& [part, title] : titles) EXPECT_TRUE(found.count(part)) << part;
    for (const auto& [page, parts] : partsOnPage) EXPECT_EQ(parts.size(), 1u) << "page " << page;
    vx::reset_all_state();
}

// The schematic's print views are drawn in memory before they are printed.
// With the toolkit's fonts lent to the memory canvas, as the run without
// windows does for its printout, the junction's badge carries its number:
// white strokes on several pixel rows of the black box, not one bare line.
TEST(QtPrintout, PrintViewBadgesCarryTheirNumbers)
{
    vx::reset_all_state();
    vx::install_synthetic_texts();
    ASSERT_TRUE(vx::testing::computed_example_house());
    P_InitColours();
    const auto rows_with_white = [] {
        vx::schematic::TGrafLayout layout = vx::schematic::f_GrafLayout(1);
        const vx::widgets::TRaster picture = vx::schematic::f_GrafDrawingPicture(layout, false);
        int rows = -1;
        for (const vx::schematic::TGrafPlacement& p : layout.Items) {
            if (p.Kind != vx::schematic::gkChimneyJunction) continue;
            // Inside the box's frame: 18 x 15 around (30, H - 9), y up.
            rows = 0;
            for (int yUp = p.H - 17; yUp <= p.H - 4; ++yUp) {
                bool white = false;
                for (int x = 22; x <= 38; ++x)
                    white = white || picture.at(p.Screen.Left + x, p.Screen.Top + p.H - 1 - yUp) == 0xFFFFFFFFu;
                rows += white;
            }
        }
        return rows;
    };
    vx::qt::install_raster_text();
    const int withFonts = rows_with_white();
    vx::qt::remove_raster_text();
    EXPECT_GE(withFonts, 5);
    // Without them the memory canvas marks a text by a single stroke.
    EXPECT_LE(rows_with_white(), 1);
    vx::reset_all_state();
}

} // namespace
