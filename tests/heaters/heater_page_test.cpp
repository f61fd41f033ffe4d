#include "core/ids/page_ids.h"
#include "heaters/pages/heater_page.h"

#include "core/records/working_records.h"
#include "core/units/units.h"
#include "heaters/pages/heater_callbacks.h"
#include "heaters/heater_takeover.h"
#include "platform/widgets/application.h"
#include "platform/system/files.h"
#include "platform/widgets/recording_backend.h"
#include "shell/project/current_items.h"
#include "shell/shell_service.h"
#include "shell/start/startup.h"
#include "support/catalogue_lines.h"
#include "support/heater_page_forms.h"
#include "support/project_builder.h"
#include "texts/messages/messages.h"
#include "texts/texts_state.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "ui/workflow.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <string>
#include <vector>

using namespace vx::widgets;
using vx::test::sel;

namespace {

class HeaterPage : public ::testing::Test {
protected:
    void SetUp() override { project({}); }
    void TearDown() override
    {
        vx::reset_forms_state();
        reset_application_state();
    }
    void project(const std::function<void(TWerzE&)>& edit)
    {
        vx::test::ProjectBuilder b;
        b.strand(1);
        b.werz(1, [&edit](TWerzE& w) {
            w.KategorieVorwahl = w.Kategorie = sel(10);
            w.Brennstoff = sel(20);
            if (edit) edit(w);
        });
        b.finish();
        vx::test::recording_host_forms(backend);
        vx::test::heater_page_table(1);
    }
    TvxForm& open()
    {
        P_GotoPage(page_id::Heater, false, true);
        return *FormTable[fkDat0];
    }
    static TWerzE& W() { return EDaten.WerzE[1]; }
    // The row of the page bound to the record.
    static TMV* row(TValueRec rec)
    {
        TvxForm& f = *FormTable[fkDat0];
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].ValueRec == rec) return &f.Rows[i];
        return nullptr;
    }
    // The pages the window rows open, in order.
    static std::vector<int> window_pages()
    {
        std::vector<int> pages;
        TvxForm& f = *FormTable[fkDat0];
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].Kind == 'F') pages.push_back(f.Rows[i].LinkedPage);
        return pages;
    }
    static std::vector<std::string> glyphs()
    {
        std::vector<std::string> g;
        TvxForm& f = *FormTable[fkDat0];
        for (int i = 1; i <= f.Buttons.Used; ++i) g.push_back(f.Buttons[i].GlyphName);
        return g;
    }
    TRecordingBackend backend;
};

TEST_F(HeaterPage, RowsBoundToTheHeatGenerator)
{
    TvxForm& f = open();
    ASSERT_EQ(f.PageNo, 61);
    TMV* category = row(&W().KategorieVorwahl);
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->Kind, 'A');
    EXPECT_EQ(category->LayoutCode, "N.X2");
    EXPECT_EQ(category->f_EditText(), "T1300");
    EXPECT_EQ(category->OnCommit, P_WerzCategoryChosen);
    EXPECT_EQ(category->ListIds[1], 6010);
    TMV* fuel = row(&W().Brennstoff);
    ASSERT_NE(fuel, nullptr);
    EXPECT_EQ(fuel->LayoutCode, "N.X3");
    TMV* type = row(&W().Typ);
    ASSERT_NE(type, nullptr);
    // The type row governs the buffer fields a catalogue line fills.
    AKFieldTable fields;
    P_WerzFieldPtrs(1, fields);
    EXPECT_TRUE(type->FillRecs[0] == TValueRec(std::get<TAuswahl*>(fields[0])) ||
                type->FillRecs[0].zahl() != nullptr || type->FillRecs[0].auswahl() != nullptr);
    // Sizing, flue-gas, draught and characteristic windows, then the
    // backflow device and the heat exchanger.
    EXPECT_EQ(window_pages(), (std::vector<int>{63, 63, 68, 70, 72, 74}));
}

TEST_F(HeaterPage, DatabaseButtonOnlyWithDatabaseTextsAndItOpensSomething)
{
    open();
    const std::vector<std::string> without = glyphs();
    EXPECT_EQ(std::find(without.begin(), without.end(), "SB_InfoHKI"), without.end());
    W().HKIHer.Text = "Alpha";
    TvxForm& f = open();
    const TDatSB* hki = nullptr;
    for (int i = 1; i <= f.Buttons.Used; ++i)
        if (f.Buttons[i].GlyphName == "SB_InfoHKI") hki = &f.Buttons[i];
    ASSERT_NE(hki, nullptr);
    EXPECT_NE(hki->OnClickProc, nullptr) << "the button opens the certified-device list";
}

TEST_F(HeaterPage, TestFlagBit1AddsTheDatabaseNote)
{
    auto hki_buttons = [] {
        std::vector<TDatSB*> found;
        TvxForm& f = *FormTable[fkDat0];
        for (int i = 1; i <= f.Buttons.Used; ++i)
            if (f.Buttons[i].Hint().starts_with("HKI - ")) found.push_back(&f.Buttons[i]);
        return found;
    };
    open();
    EXPECT_TRUE(hki_buttons().empty());
    TestFlags = 2;
    open();
    const std::vector<TDatSB*> found = hki_buttons();
    TestFlags = 0;
    ASSERT_EQ(found.size(), 1u);
    found[0]->OnClickProc(*found[0]);
    ASSERT_FALSE(vx::gTexts.MeldLog.empty());
    EXPECT_NE(vx::gTexts.MeldLog.back().text.find(f_MeldText(93100)), std::string::npos);
}

TEST_F(HeaterPage, MakerRowVariantAndFilterFollowTheConfigurationAndCategory)
{
    struct Case {
        int List;             // WerzHerListe
        int Category, Maker;
        std::string Makers;   // UeNaHerstellerS
        int ListId;
        std::string Glyph, Filter;
        std::vector<int> TypeLists;
    };
    for (const Case& c : {
             Case{2, 52, 12, "", 200000, "SB_F5ListeOri", "#R", {201252}},
             Case{1, 20, 12, "7", 1, "SB_F5ListeFav", "#+DE", {200720, 201220, 200726, 201226}},
             Case{1, 20, 0, "", 1, "SB_F5ListeFav", "#+DE", {0}},
         }) {
        project([&c](TWerzE& w) {
            w.KategorieVorwahl = w.Kategorie = sel(c.Category);
            w.Hersteller = sel(c.Maker);
            w.UeNaHerstellerS.Text = c.Makers;
        });
        UserCfg.WerzHerListe = sel(c.List);
        open();
        TMV* maker = row(&W().Hersteller);
        ASSERT_NE(maker, nullptr);
        EXPECT_EQ(maker->ListIds[1], c.ListId);
        EXPECT_EQ(maker->ExtraGlyph, c.Glyph);
        EXPECT_EQ(maker->ListFilter, c.Filter);
        EXPECT_EQ(maker->OnList, c.List == 2 ? NoCallback : P_ReloadWerzFavourites);
        TMV* type = row(&W().Typ);
        ASSERT_NE(type, nullptr);
        for (std::size_t i = 0; i < c.TypeLists.size(); ++i) EXPECT_EQ(type->ListIds[i + 1], c.TypeLists[i]);
        // Without a maker neither the filter button nor the info buttons.
        EXPECT_EQ(type->ExtraGlyph, c.Maker > 0 ? "SB_F5Filter" : "") << c.Category;
        // The filter button opens the catalogue filter page (62) in front.
        EXPECT_EQ(type->ExtraHint, c.Maker > 0 ? st[868] : "") << c.Category;
        EXPECT_EQ(type->OnExtra, c.Maker > 0 ? P_OpenWerzPage62 : NoCallback) << c.Category;
        if (c.Maker > 0) {
            type->OnExtra();
            ASSERT_NE(CurrentForm, nullptr);
            EXPECT_EQ(CurrentForm->PageNo, 62) << c.Category;
            EXPECT_TRUE(CurrentForm->Visible()) << c.Category;
        }
        if (c.Maker == 0) {
            for (const std::string& g : glyphs()) EXPECT_NE(g.rfind("SB_Info", 0), 0u) << g;
        }
    }
}

TEST_F(HeaterPage, WindowsByCategory)
{
    struct Case {
        int Category, Fuel;
        std::vector<int> Pages;
    };
    for (const Case& c : {
             Case{100, 20, {72, 74}},                   // no sizing and no flue-gas windows
             Case{80, 50, {63, 71, 72, 74}},            // open fireplace, solid fuel: emissions
             Case{50, 50, {63, 63, 68, 70, 71, 72, 74}}, // solid fuel boiler
             Case{91, 50, {75, 71, 72, 74}},            // masonry heater without output: first row only
         }) {
        project([&c](TWerzE& w) {
            w.KategorieVorwahl = w.Kategorie = sel(c.Category);
            w.Brennstoff = sel(c.Fuel);
            w.QN[2].Value = 0;
        });
        open();
        EXPECT_EQ(window_pages(), c.Pages) << c.Category;
    }
}

// F1 on any row of the heat-generator page finds a help text of its own in
// both languages: the lists, and each window with what it shows and where
// it leads (a topic without a block shows only the generic notice).
TEST_F(HeaterPage, EveryRowsHelpTopicHasATextInBothLanguages)
{
    std::string german, english;
    ASSERT_TRUE(vx::sys::read_file_whole(std::string(VX_SOURCE_DIR) + "/data/info/vbx_INF_DEU.RTF", german));
    ASSERT_TRUE(vx::sys::read_file_whole(std::string(VX_SOURCE_DIR) + "/data/info/vbx_INF_ENG.RTF", english));
    // An oil boiler, a solid-fuel boiler (with the emissions window) and an
    // open fireplace.
    for (const std::pair<int, int>& kind : {std::pair{10, 20}, std::pair{50, 50}, std::pair{80, 50}}) {
        SCOPED_TRACE(kind.first);
        project([&kind](TWerzE& w) {
            w.KategorieVorwahl = w.Kategorie = sel(kind.first);
            w.Brennstoff = sel(kind.second);
        });
        TvxForm& f = open();
        int topics = 0;
        for (int i = 1; i <= f.Rows.Used; ++i) {
            const std::int32_t id = f.Rows[i].InfoIds[1];
            if (id <= 0) continue;
            ++topics;
            const std::string block = "##" + std::to_string(id) + "\r\n";
            EXPECT_NE(german.find(block), std::string::npos) << "German help " << id;
            EXPECT_NE(english.find(block), std::string::npos) << "English help " << id;
        }
        EXPECT_GE(topics, 5);
    }
}

// The draught window of a burner fan's positive pressure (stored negative)
// is captioned as a positive pressure and shows its amount, not "-30 Pa"
// under "Draught".
TEST_F(HeaterPage, DraughtWindowNamesAPositivePressureAndShowsItsAmount)
{
    struct Case {
        double Pressure;
        int Sign, CaptionText;
    };
    for (const Case& c : {Case{5.0, 1, 1796}, Case{-30.0, -1, 1569}}) {
        SCOPED_TRACE(c.Pressure);
        project([&c](TWerzE& w) {
            w.PW[2] = TZahl{'R', 0, c.Pressure, vx::qPressure, 1};
            w.PWXFak.Code = c.Sign;
        });
        TvxForm& f = open();
        const TMV* window = nullptr;
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].Kind == 'F' && f.Rows[i].LinkedPage == page_id::HeaterAuxiliary) window = &f.Rows[i];
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Caption, st[c.CaptionText]);
        EXPECT_NE(window->Text.find(c.Pressure > 0 ? "5" : "30"), std::string::npos) << window->Text;
        EXPECT_EQ(window->Text.find('-'), std::string::npos) << window->Text;
    }
}

// The flue-gas window sums up the mass flow and the temperature the heat
// generator has; a heat generator without data holds 0 and 273 K (0 degC),
// which the window leaves out instead of showing "0 \xB0C".
TEST_F(HeaterPage, FlueGasWindowLeavesOutValuesNotGiven)
{
    struct Case {
        double Mass, Temperature; // kg/s, K
        bool ShowsMass, ShowsTemperature;
    };
    for (const Case& c : {
             Case{0.0, 273.0, false, false}, // as a new project leaves it
             Case{0.0, 272.0, false, false},
             Case{0.0, 353.0, false, true},
             Case{0.0071, 273.0, true, false},
             Case{0.0071, 353.0, true, true},
         }) {
        project([&c](TWerzE& w) {
            w.mW[2] = TZahl{'R', 0, c.Mass, vx::qMassFlow, 3};
            w.TW[2] = TZahl{'R', 0, c.Temperature, vx::qTemperature, 2};
        });
        TvxForm& f = open();
        std::vector<std::string> texts;
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].Kind == 'F' && f.Rows[i].LinkedPage == 63) texts.push_back(f.Rows[i].Text);
        ASSERT_EQ(texts.size(), 2u) << c.Temperature;
        const std::string& text = texts[1];
        SCOPED_TRACE(text);
        EXPECT_EQ(text.find("\xB0" "C") != std::string::npos, c.ShowsTemperature) << c.Temperature;
        EXPECT_EQ(text.find("g/s") != std::string::npos, c.ShowsMass) << c.Mass;
        EXPECT_EQ(text.find(" / ") != std::string::npos, c.ShowsMass && c.ShowsTemperature);
        EXPECT_EQ(text.empty(), !c.ShowsMass && !c.ShowsTemperature);
    }
}

// The first window shows the value the heat generator is sized by under
// that value's name: a boiler of 35 kW output and 38.04 kW heat input given
// by both reads 35 kW as its nominal heat output, one given by its heat
// input alone reads 38.04 kW as its nominal heat input (not as "Data").
TEST_F(HeaterPage, SizingWindowNamesTheValueItShows)
{
    struct Case {
        const char* Name;
        int ByOutput, ByInput; // xDispQN, xDispQF: 2 given by it
        int Caption;           // text of the row's name
        const char* Value;
    };
    for (const Case& c : {
             Case{"output and input", 2, 2, 1748, "35 kW"},
             Case{"output alone", 2, 1, 1748, "35 kW"},
             Case{"input alone", 1, 2, 852, "38,04 kW"},
         }) {
        SCOPED_TRACE(c.Name);
        project([&c](TWerzE& w) {
            w.xDispQN.Code = c.ByOutput;
            w.xDispQF.Code = c.ByInput;
            w.QN[2] = TZahl{'R', 0, 35.0, vx::qPower, 1};
            w.QF[2] = TZahl{'R', 0, 38.04, vx::qPower, 1};
        });
        TvxForm& f = open();
        const TMV* window = nullptr;
        for (int i = 1; i <= f.Rows.Used && !window; ++i)
            if (f.Rows[i].Kind == 'F' && f.Rows[i].LinkedPage == page_id::HeaterData) window = &f.Rows[i];
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->NameLabel.Caption(), f_Text1(st[c.Caption]));
        EXPECT_EQ(window->Text, c.Value);
    }
}

TEST_F(HeaterPage, SolidFuelWithoutEmissionValuesShowsAnEmptyEmissionWindow)
{
    project([](TWerzE& w) {
        w.KategorieVorwahl = w.Kategorie = sel(50);
        w.Brennstoff = sel(50);
    });
    TvxForm& f = open();
    for (int i = 1; i <= f.Rows.Used; ++i)
        if (f.Rows[i].LinkedPage == 71) {
            EXPECT_EQ(f.Rows[i].Text, "");
        }
}

// The emission window names every value it lists with its own unit: the
// dust caption belongs to the dust value, the efficiency is a percentage of
// its fraction.
TEST_F(HeaterPage, EmissionWindowNamesEachValueWithItsUnit)
{
    project([](TWerzE& w) {
        w.KategorieVorwahl = w.Kategorie = sel(50);
        w.Brennstoff = sel(50);
        // Quantities and units as a new project gives them.
        w.BIVCO = TZahl{'R', 0, 0.4, vx::qConcentrationPpm, 1};
        w.BIVStaub = TZahl{'R', 0, 0.02, vx::qConcentration, 1};
        w.BIVEta = TZahl{'R', 0, 0.9, vx::qRatio, 2};
    });
    TvxForm& f = open();
    std::string text;
    for (int i = 1; i <= f.Rows.Used; ++i)
        if (f.Rows[i].LinkedPage == 71) text = f.Rows[i].Text;
    const std::size_t co = text.find("CO "), eta = text.find(f_Text1(st[2671]) + " "),
                      dust = text.find(f_Text1(st[2309]) + " ");
    ASSERT_NE(co, std::string::npos) << text;
    ASSERT_NE(eta, std::string::npos) << text;
    ASSERT_NE(dust, std::string::npos) << text;
    EXPECT_LT(co, eta);
    EXPECT_LT(eta, dust);
    EXPECT_NE(text.find("90"), std::string::npos) << text;
    EXPECT_EQ(text.find("9000"), std::string::npos) << text;
    EXPECT_NE(text.find("%"), std::string::npos) << text;
    EXPECT_NE(text.find("g/m"), std::string::npos) << text;
}

TEST_F(HeaterPage, ChoosingACategoryCopiesItAndRebuilds)
{
    W().Typ = sel(3, "old type");
    W().Brennstoff = sel(20); // gas: no fuel of a wood boiler
    W().BIVFeuKat = sel(4);
    open();
    W().KategorieVorwahl.Code = 50;
    P_WerzCategoryChosen();
    EXPECT_EQ(W().Kategorie.Code, 50);
    EXPECT_EQ(W().Typ.Code, 0);
    EXPECT_EQ(W().Typ.Text, "");
    EXPECT_EQ(W().MitGeblaese.Code, 1);
    EXPECT_EQ(W().PWGeregelt.Code, 1);
    EXPECT_EQ(W().BIVFeuKat.Code, -1);
    EXPECT_NE(W().Brennstoff.Code, 20);
    EXPECT_EQ(Workflow.Steps[4].Page, 61);
    // A fan category.
    W().KategorieVorwahl.Code = 20;
    P_WerzCategoryChosen();
    EXPECT_EQ(W().MitGeblaese.Code, 2);
    P_RefreshPage(false, nullptr);
    EXPECT_EQ(row(&W().Typ)->ListIds[1], 0); // no maker: no type lists
    // A masonry heater burns wood even where the fuel it had suits it too.
    W().Brennstoff = sel(50);
    W().KategorieVorwahl.Code = 91;
    P_WerzCategoryChosen();
    EXPECT_EQ(W().Brennstoff.Code, 80);
}

TEST_F(HeaterPage, ChoosingACatalogueTypeFillsTheHeatGenerator)
{
    project([](TWerzE& w) {
        w.KategorieVorwahl = w.Kategorie = sel(50);
        w.Hersteller = sel(5);
    });
    open();
    TMV* type = row(&W().Typ);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->ListIds[1], 200550);
    // The list row writes the catalogue line into the fields the row governs.
    AKFieldTable fields;
    P_WerzFieldPtrs(1, fields);
    vx::test::apply_catalogue_line(vx::test::catalogue_line("vbx_WRZ.TXT", "200550", 1), 11, fields, true);
    W().Typ.Code = 1;
    P_WerzTypeChosen();
    EXPECT_DOUBLE_EQ(W().QN[2].Value, 20.0);
    EXPECT_EQ(W().BIVFeuKat.Code, -1);
}

TEST_F(HeaterPage, TheDeleteEntryAsMakerClearsMakerAndType)
{
    W().Hersteller = sel(-1, "x");
    W().Typ = sel(4, "y");
    P_WerzMakerChosen();
    EXPECT_EQ(W().Hersteller.Code, 0);
    EXPECT_EQ(W().Hersteller.Text, "");
    EXPECT_EQ(W().Typ.Code, 0);
    EXPECT_EQ(W().Typ.Text, "");
}

} // namespace
