// The generic products of the shipped catalogues, read as the program reads
// them: compiled into a program folder, each block through the indexed
// reader, each line taken over into a project as its selection row does it,
// and whole installations built only from catalogue products computed.
#include "calc/heaters/heater_completion.h"
#include "calc/physics/fuel_data.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/system_predicates.h"
#include "calc/products/product_cross_sections.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/run/compute_all.h"
#include "calc/run/evaluation.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "chimney/pages/page_services.h"
#include "chimney/product_upkeep.h"
#include "core/datafiles/compile_sources.h"
#include "core/datafiles/data_files.h"
#include "core/datafiles/scrambler.h"
#include "core/environment/environment_state.h"
#include "core/ids/page_ids.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "core/text/text_helpers.h"
#include "heaters/pages/heater_callbacks.h"
#include "heaters/pages/heater_page.h"
#include "heaters/heater_takeover.h"
#include "heaters/item_product_takeover.h"
#include "pages/check_list.h"
#include "pages/input_check.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/editions/default_program_settings.h"
#include "shell/project/current_items.h"
#include "shell/project/project_reset.h"
#include "shell/start/startup.h"
#include "texts/captions/designations.h"
#include "texts/lists/element_lists.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/text_table.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include "support/catalogue_lines.h"
#include "support/heater_page_forms.h"
#include "support/project_builder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Helpers of this file only (its batch shares one compiler run).
namespace catalogue_products_test {

using vx::test::chosen;
using vx::test::typed;

constexpr std::int32_t kGenericMaker = 5;
// The chimney maker of the partner edition, whose default types the
// chimney rules choose.
constexpr std::int32_t kPartnerChimneyMaker = 11;

// The program folder with the shipped catalogues and language data; a
// source newer than its compiled file is compiled again.
std::string catalogue_folder()
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(VX_TEST_TMP) / "generic-catalogues";
    fs::create_directories(dir);
    std::vector<fs::path> sources;
    for (const auto& e : fs::directory_iterator(std::string(VX_SOURCE_DIR) + "/data/catalogues"))
        sources.push_back(e.path());
    for (const char* name : {"texts/vbx_LNG.CSV", "texts/vbx_DLK.CSV", "texts/vbx_MLD.CSV", "lists/vbx_AWL.CSV",
                             "lists/vbx_ZUL.TXT"})
        sources.push_back(fs::path(VX_SOURCE_DIR) / "data" / name);
    for (const fs::path& source : sources) {
        const fs::path compiled = dir / (source.stem().string() + ".TX$");
        if (fs::exists(compiled) && fs::last_write_time(compiled) >= fs::last_write_time(source)) continue;
        std::vector<std::string> messages;
        EXPECT_TRUE(vx::compile_source_file(source.string(), dir.string(), messages))
            << source << ": " << (messages.empty() ? "" : messages.back());
    }
    return dir.string() + "/";
}

// The program's own texts, lists and messages in a language (1 German,
// 2 English), as a user reads them.
void load_texts(int language)
{
    ProgramFolder = catalogue_folder();
    UserCfg.Sprache.Code = language;
    ASSERT_TRUE(f_ReadTextkonstanten());
    ASSERT_TRUE(vx::load_selection_lists());
    ASSERT_TRUE(vx::load_message_catalogue());
}

// Opens the catalogue rows of the data-file table as the program does at
// start; the catalogue lists then read from there.
void open_catalogues()
{
    ProgramFolder = catalogue_folder();
    for (int row = 3; row <= 12; ++row) ASSERT_TRUE(f_OpenDataFile(row)) << "row " << row;
}

// The unscrambled lines of one block of an indexed row.
std::vector<std::string> block_lines(int row, std::int32_t id)
{
    std::string block;
    EXPECT_TRUE(f_ReadDataFileRecord(row, id, block)) << "row " << row << " block " << id;
    std::vector<std::string> lines;
    for (const std::string& l : vx::split_text_lines(block))
        if (!l.empty()) lines.push_back(f_UnscrambleText(l));
    return lines;
}

// The data lines of a block (the heat-generator blocks begin with their
// marker line).
std::vector<std::string> product_lines(int row, std::int32_t id)
{
    std::vector<std::string> out;
    for (const std::string& l : block_lines(row, id))
        if (l.front() != '#') out.push_back(l);
    return out;
}

int field_count(const std::string& line) { return f_CountSeparators(";", line) + 1; }

// The type lists of the generic maker, per catalogue row, with the number
// of data fields (from field 11 on) that the governing selection row takes.
struct TypeList {
    const char* what;
    int row;
    std::int32_t id;
    int dataFields;
};
const std::vector<TypeList>& type_lists()
{
    static const std::vector<TypeList> lists = {
        {"flue products", 3, 100001 + 10 * kGenericMaker, 76},
        {"partner chimneys", 3, 100001 + 10 * kPartnerChimneyMaker, 76},
        {"oil boilers", 4, 200510, 70},
        {"gas fan-burner boilers", 4, 200520, 70},
        {"gas boilers without fan", 4, 200540, 70},
        {"log-wood boilers", 4, 200550, 70},
        {"wood stoves", 4, 200551, 70},
        {"pellet stoves", 4, 200557, 70},
        {"pellet boilers", 4, 200559, 70},
        {"oil condensing boilers", 4, 200560, 70},
        {"gas condensing boilers", 4, 200570, 70},
        {"flue-gas dampers", 5, 300000 + kGenericMaker, 2},
        {"heat exchangers", 6, 400000 + kGenericMaker, 12},
        {"draught stabilisers", 7, 500000 + kGenericMaker, 5},
        {"flue-gas silencers", 8, 600000 + kGenericMaker, 13},
        {"air silencers", 9, 700000 + kGenericMaker, 13},
        {"fans", 10, 800000 + kGenericMaker, 18},
        {"outside-air inlets", 11, 1000000 + kGenericMaker, 1},
        {"draught diverters", 12, 900000 + kGenericMaker, 10},
    };
    return lists;
}

class GenericCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::reset_all_state();
        load_texts(1);
        open_catalogues();
    }
    void TearDown() override { vx::reset_all_state(); }
};

TEST_F(GenericCatalogue, EveryListReadsThroughTheIndexAndEveryLineIsComplete)
{
    // The maker row of the common maker list and of the heat-generator list;
    // the common list also holds the partner edition's chimney maker.
    for (const auto& [row, id] : {std::pair{3, 100000}, std::pair{4, 200000}}) {
        const std::vector<std::string> makers = product_lines(row, id);
        ASSERT_EQ(makers.size(), row == 3 ? 2u : 1u);
        EXPECT_EQ(f_SemiField(makers[0], 1), std::to_string(kGenericMaker));
        EXPECT_EQ(f_SemiField(makers[0], 11), std::to_string(kGenericMaker)) << "product group of the maker";
        if (row == 3) {
            EXPECT_EQ(f_SemiField(makers[1], 1), std::to_string(kPartnerChimneyMaker));
            EXPECT_EQ(f_SemiField(makers[1], 11), std::to_string(kPartnerChimneyMaker));
        }
    }
    for (const TypeList& t : type_lists()) {
        SCOPED_TRACE(t.what);
        const std::vector<std::string> lines = product_lines(t.row, t.id);
        EXPECT_GE(lines.size(), t.row == 4 ? 3u : 1u);
        for (const std::string& l : lines) {
            SCOPED_TRACE(l);
            TAuswRec rec;
            P_ParseCatalogueLine(l, t.id, false, rec);
            EXPECT_GT(rec.Value, 0.0);
            EXPECT_FALSE(rec.Texts[1].empty());
            EXPECT_EQ(field_count(l), 10 + t.dataFields);
        }
        // The list the type row opens offers every line.
        P_FillWorkingList({t.id}, "", "", false);
        EXPECT_EQ(AwWorkList.size(), lines.size());
    }
}

// What a user reads in the lists: the maker's name and the type names in
// German and English, no text key and no unresolved reference.
TEST_F(GenericCatalogue, ListTextsReadInGermanAndEnglish)
{
    struct Language {
        int code;
        const char* maker;
        const char* condensing; // the 24 kW gas condensing boiler
    } languages[] = {{1, "Allgemein", "Gas-Brennwertkessel 24 kW"}, {2, "Generic", "Gas condensing boiler 24 kW"}};
    for (const Language& l : languages) {
        SCOPED_TRACE(l.code);
        load_texts(l.code);
        open_catalogues();
        TAuswahl maker;
        maker.Code = kGenericMaker;
        for (std::int32_t list : {100000, 200000}) EXPECT_EQ(f_AuswahlText(maker, {list}), l.maker);
        TAuswahl type;
        type.Code = 2;
        EXPECT_EQ(f_AuswahlText(type, {200570}), l.condensing);
        for (const TypeList& t : type_lists()) {
            P_FillWorkingList({t.id}, "", "", false);
            for (const std::string& line : AwWorkList) {
                TAuswRec rec;
                P_ParseCatalogueLine(line, t.id, true, rec);
                const std::string text = f_AuswRecText(rec);
                SCOPED_TRACE(text);
                EXPECT_EQ(text.find('$'), std::string::npos);
                EXPECT_EQ(text.find("S27"), std::string::npos);
                EXPECT_EQ(text.find('?'), std::string::npos);
                EXPECT_GE(text.size(), 5u);
            }
        }
    }
}

// ---- heat generators ---------------------------------------------------------------------

struct HeaterLine {
    std::int32_t block;
    std::string line;
};

// The heat generators of the catalogue with their values; the own-appliance
// line of each block gives none (its own tests are below).
std::vector<HeaterLine> heater_lines()
{
    std::vector<HeaterLine> out;
    for (const TypeList& t : type_lists())
        if (t.row == 4)
            for (const std::string& l : product_lines(4, t.id))
                if (!f_IsOwnApplianceType(f_StrToIntDef(f_SemiField(l, 1), 0))) out.push_back({t.id, l});
    return out;
}

// The value of a numeric data field k (0-based from field 11).
double data_number(const std::string& line, int k) { return f_StrToReal(f_SemiField(line, 11 + k)); }

TEST_F(GenericCatalogue, FlueGasMassFlowFollowsTheFuelFormula)
{
    // Data fields: 0 category, 1 fuel, 3..6 QN, eta, CO2, mass flow at the
    // nominal load, 10 least load given (2), 11..14 the same at least load.
    const std::vector<HeaterLine> lines = heater_lines();
    ASSERT_GE(lines.size(), 30u);
    for (const HeaterLine& h : lines) {
        SCOPED_TRACE(h.line);
        const int category = f_StrToIntDef(f_SemiField(h.line, 11), 0);
        const int fuel = f_StrToIntDef(f_SemiField(h.line, 12), 0);
        EXPECT_EQ(category, h.block % 100);
        EXPECT_TRUE(f_KategorieAllowsFuel(category, fuel)) << "the category's fuel row offers the fuel";
        const bool least = f_SemiField(h.line, 21) == "2";
        for (int base : least ? std::vector<int>{3, 11} : std::vector<int>{3}) {
            const double qn = data_number(h.line, base), eta = data_number(h.line, base + 1);
            const double co2 = data_number(h.line, base + 2), m = data_number(h.line, base + 3);
            ASSERT_GT(eta, 0.5);
            const double formula = f_FlueGasMassFlowFromCO2(category, fuel, co2, qn / eta);
            EXPECT_NEAR(m, formula, 0.05 * formula) << "load field " << base;
            // CO2 below the fuel's maximum: the O2 content is positive.
            EXPECT_GT(f_O2FromCO2(fuel, co2), 0.0);
        }
    }
}

// A new project as a user starts it, with the defaults of the program.
void new_project()
{
    P_DefaultCommonData();
    P_DefaultProgramSettings();
    P_ResetProject();
}


// One strand of one heat generator with its connecting piece and one
// chimney section; room-sealed, as the bundled example house.
void one_heater_installation()
{
    TKonzepE& k = EDaten.KonzepE;
    chosen(k.xAnzE, 1);
    chosen(k.AnzWiE[1], 101);
    chosen(k.VerbSubAbs[1], 1);
    chosen(k.SchoSubAbs, 1);
    chosen(k.HausIndustrie, 1);
    chosen(k.LageVerlauf, 1);
    chosen(k.Luftversorgung, 2);
    chosen(k.Luftfuehrung, 11);
    EDaten.VerbstVorhanden.Code = 2;
    EDaten.WerzIstAngeschlossen[1].Code = 2;
    CommonData3.BerEfbAlsEfb.Code = 2;
    typed(CommonData0.HGeo, 260);
    CommonData1.AlterCo2O2.Code = 1;
    CommonData1.AltermV.Code = 1;
    chosen(CommonData3.StdWidUebergang, -1);
    chosen(CommonData3.StdWidHosenstueck, -1);
    // The sets as the window lays them out: the whole connecting piece is
    // one product, and the common section at the chimney (section 2) gets a
    // geometry set of its own, 0.5 m level.
    P_AllLettersOfKind('V', EDaten.E2B.VManES[1].Text);
    P_FillPageTable(true);
    P_NormalizeAllE2BLists();
    TAKGeoE& common = EDaten.AKGeoE[f_VGeoSetOfLetter(2)];
    typed(common.H, 0.0);
    typed(common.L, 0.5);
    for (int node = 1; node <= 2; ++node) {
        const int set = f_KnoSetOfLetter(node);
        if (set < 1) continue;
        chosen(EDaten.KnoE[set].Wid.Art, 181);
        typed(EDaten.KnoE[set].Wid.Zeta, 0.4);
        typed(EDaten.KnoE[set].Wid.Win, 0.6);
    }
}

// Heat generator data set 1 chosen from the catalogue: maker, category and
// type as the page rows set them, the line into the governed buffer fields,
// then the type row's change callback.
void choose_heater(const std::string& line, std::int32_t block)
{
    const int set = f_WerzSetOfLetter(1);
    CurrentWerz = set;
    TWerzE& w = EDaten.WerzE[set];
    w.Vorh.Code = 2;
    chosen(w.KategorieVorwahl, block % 100);
    chosen(w.Kategorie, block % 100);
    chosen(w.Brennstoff, f_StrToIntDef(f_SemiField(line, 12), 0));
    w.Hersteller = TAuswahl{'A', 21, kGenericMaker, "Allgemein"};
    w.Typ = TAuswahl{'A', 21, f_StrToIntDef(f_SemiField(line, 1), 0), f_SemiField(line, 7)};
    AKFieldTable fields;
    P_WerzFieldPtrs(set, fields);
    vx::test::apply_catalogue_line(line, 11, fields, true);
    P_WerzTypeChosen();
    // The room-sealed installation: the user connects the combustion air.
    if (w.WLAVorh.Code != 2) {
        w.WLAVorh.Code = 2;
        w.QS[2] = w.QS[1];
        typed(w.QS[2].QX, std::max(0.1, w.QS[1].QX.Value + 0.04));
        typed(w.QS[2].QY, w.QS[2].QX.Value);
    }
}

// Flue product set `a` chosen from the catalogue in category `category`
// with flue diameter d (m).
void choose_product(int a, const std::string& line, std::int32_t category, double d)
{
    vx::test::choose_flue_product(a, line, category, d);
}

// The input check's errors as their lines.
std::vector<std::string> check_errors()
{
    const std::int32_t errors = f_CheckInput(true, true);
    std::vector<std::string> out;
    for (const std::string& l : CheckList)
        if (f_StrToIntDef(f_SemiField(l, 1), 0) / 100000 == 3) out.push_back(l);
    if (errors > 0 && out.empty()) out.push_back(std::to_string(errors) + " errors");
    return out;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

TEST_F(GenericCatalogue, EveryHeatGeneratorTakesOverWithoutInputErrors)
{
    const std::vector<HeaterLine> lines = heater_lines();
    const std::string pipe = product_lines(3, 100051).at(1); // double-wall insulated
    for (const HeaterLine& h : lines) {
        SCOPED_TRACE(h.line);
        vx::reset_all_state();
        load_texts(1);
        open_catalogues();
        new_project();
        one_heater_installation();
        choose_heater(h.line, h.block);
        const TWerzE& w = EDaten.WerzE[CurrentWerz];
        EXPECT_GT(w.QN[2].Value, 0.0);
        EXPECT_EQ(w.QN[2].State & 20, 20); // from a product list
        const double d = std::max(0.08, w.QS[1].QX.Value);
        if (f_HeaterPositivePressure(CurrentWerz)) {
            // A positive-pressure appliance takes its air through the annular
            // gap of a concentric system.
            chosen(EDaten.KonzepE.Luftfuehrung, 21);
            const std::string concentric = product_lines(3, 100051).at(d > 0.09 ? 7 : 6);
            choose_product(f_SManSetOfLetter(1), concentric, 31001, d > 0.09 ? 0.11 : 0.08);
            choose_product(f_VManSetOfLetter(1), concentric, 31001, d > 0.09 ? 0.11 : 0.08);
        } else {
            choose_product(f_SManSetOfLetter(1), pipe, 30002, d + 0.02);
            choose_product(f_VManSetOfLetter(1), pipe, 30002, d);
        }
        typed(EDaten.AKGeoE[f_SGeoSetOfLetter(1)].H, 8.0);
        typed(EDaten.AKGeoE[f_SGeoSetOfLetter(1)].L, 8.0);
        typed(EDaten.AKGeoE[f_VGeoSetOfLetter(1)].H, 1.0);
        typed(EDaten.AKGeoE[f_VGeoSetOfLetter(1)].L, 1.5);
        const std::vector<std::string> errors = check_errors();
        EXPECT_TRUE(errors.empty()) << joined(errors);
    }
}


// Failed or ungraded conditions of the computed active cases, one line each.
std::vector<std::string> failed_conditions()
{
    std::vector<std::string> out;
    const TBDaten& bd = BDaten;
    for (int c = 0; c <= 123; ++c) {
        if (!f_CaseActive(c) || !bd.Ber[c].Berechnet) continue;
        const TBer& b = bd.Ber[c];
        const std::string at = "case " + std::to_string(c);
        if (!b.Konvergiert) out.push_back(at + " did not converge");
        if (vx::case_has_undefined_condition(c)) out.push_back(at + " has an undefined condition");
        for (int k = 0; k <= 7; ++k)
            for (int a = 0; a <= 95; ++a)
                if (b.ItemNote[k][a] < 0)
                    out.push_back(at + " item " + std::to_string(a) + " condition " + std::to_string(k) +
                                  " grade " + std::to_string(b.ItemNote[k][a]));
        for (int w = 1; w <= 30; ++w)
            if (b.MWerzNote[w] < 0) out.push_back(at + " mass-flow grade of heat generator " + std::to_string(w));
    }
    return out;
}

// Every flue product serves as the chimney of an installation in its own
// category: it takes over without input errors, and the designation the
// program builds from its values is the one its line shows.
TEST_F(GenericCatalogue, EveryFlueProductTakesOverWithItsDesignation)
{
    const std::vector<std::string> products = product_lines(3, 100001 + 10 * kGenericMaker);
    ASSERT_EQ(products.size(), 9u);
    for (const std::string& line : products) {
        SCOPED_TRACE(line);
        vx::reset_all_state();
        load_texts(1);
        open_catalogues();
        new_project();
        one_heater_installation();
        const std::int32_t category = f_StrToIntDef(f_SemiField(line, 11), 0);
        const double tmax = f_StrToReal(f_SemiField(line, 15));
        const double dmin = f_StrToReal(f_SemiField(line, 33));
        const bool plastic = tmax < 400;
        // The appliance the product is made for: a condensing boiler on the
        // plastic products (air through the concentric connecting piece),
        // a gas fan-burner boiler on the stainless liner, a log-wood boiler
        // on the solid-fuel chimneys.
        const std::int32_t block = plastic ? 200570 : tmax < 500 ? 200520 : 200550;
        choose_heater(product_lines(4, block).at(plastic ? 1 : 0), block);
        const int chimney = f_SManSetOfLetter(1), connector = f_VManSetOfLetter(1);
        // The plastic pipe runs in a shaft whose gap brings the air.
        choose_product(chimney, line, plastic && category == 30001 ? 36001 : category,
                       std::max(dmin, plastic ? 0.08 : 0.15));
        if (plastic) {
            chosen(EDaten.KonzepE.Luftfuehrung, 21);
            if (category != 31001) chosen(EDaten.AKManE[chimney].RiSpaMatE, 530);
            choose_product(connector, products.at(6), 31001, 0.08);
        } else {
            choose_product(connector, products.at(1), 30002, tmax < 500 ? 0.13 : 0.15);
        }
        typed(EDaten.AKGeoE[f_SGeoSetOfLetter(1)].H, 8.0);
        typed(EDaten.AKGeoE[f_SGeoSetOfLetter(1)].L, 8.0);
        typed(EDaten.AKGeoE[f_VGeoSetOfLetter(1)].H, 1.0);
        typed(EDaten.AKGeoE[f_VGeoSetOfLetter(1)].L, 1.5);
        const TAKManE& p = EDaten.AKManE[chimney];
        EXPECT_DOUBLE_EQ(p.Tmax.Value, tmax);
        EXPECT_EQ(p.NPH.Code, f_StrToIntDef(f_SemiField(line, 16), 0));
        EXPECT_DOUBLE_EQ(p.IWRauh[f_AKManFlueSection(chimney)].Value, f_StrToReal(f_SemiField(line, 37)));
        // The thermal resistance (in parentheses) is computed from the wall
        // and shown in the local number format: the line leaves it out.
        std::string designation;
        f_Designation(chimney, designation);
        designation = designation.substr(0, designation.find(" ("));
        EXPECT_EQ(designation, f_SemiField(line, 9));
        const std::vector<std::string> errors = check_errors();
        EXPECT_TRUE(errors.empty()) << joined(errors);
    }
}

// ---- accessories ---------------------------------------------------------------------

// The record fields a chosen accessory line fills, in the order of its type
// row; a free slot takes one field that no record keeps. The air silencer,
// which no page keeps, is taken into a spare record of the silencer's shape.
using FieldsOf = std::function<void(AKFieldTable&, const std::string& line, TASD& spare)>;

struct AccessoryCase {
    const char* what;
    int row;             // of the data-file table
    std::int32_t list;   // the type list of the generic maker
    FieldsOf fields;
    std::function<void()> present; // the accessory switched on in the project
};

void table_of(AKFieldTable& t, std::initializer_list<TValueRef> refs)
{
    t = AKFieldTable{};
    long i = 0;
    for (const TValueRef& r : refs) t[i++] = r;
}

int werz_set() { return f_WerzSetOfLetter(1); }

void silencer_fields(AKFieldTable& t, TASD& a, const std::string& line)
{
    if (f_SemiField(line, 2) == "E") { // an extension part
        TASDErweiterung& e = a.Erweiterung[1];
        table_of(t, {&e.Zeta, &e.dP, &e.Daempfung});
        return;
    }
    table_of(t, {&a.AlterZetaDP, &a.Zeta, &a.dP, &a.Rauhigkeit, &a.D, &a.L, &a.QNmin, &a.QNmax, &a.Daempfung, &a.Dvon,
                 &a.Dbis, &a.ErweiterungVorh, std::monostate{}});
}

void fan_fields(AKFieldTable& t, const std::string& line)
{
    TSKV& f = f_SemiField(line, 2) == "Q" ? EDaten.KonzepE.VEV : EDaten.KonzepE.SKV;
    table_of(t, {&f.Art, &f.a[0], &f.a[1], &f.a[2], &f.a[3], &f.a[4], &f.DichteAbhaengig, &f.Vmin0, &f.Vmax0, &f.D,
                 &f.Regelbar, &f.DrehzahlBezug, &f.Drehzahl0, &f.DrehzahlMin, &f.DrehzahlMax, &f.DCheck, &f.Lp,
                 &f.Omega});
}

const std::vector<AccessoryCase>& accessory_cases()
{
    static const std::vector<AccessoryCase> cases = {
        {"flue-gas dampers", 5, 300000 + kGenericMaker,
         [](AKFieldTable& t, const std::string&, TASD&) {
             TWAKE& d = EDaten.WAKE[f_WAKESetOfLetter(1)];
             table_of(t, {&d.Zeta[2], &d.Zeta[1]});
         },
         [] { EDaten.WAKE[f_WAKESetOfLetter(1)].Vorh.Code = 2; }},
        {"heat exchangers", 6, 400000 + kGenericMaker,
         [](AKFieldTable& t, const std::string&, TASD&) { P_WTEFieldPtrs(werz_set(), t); },
         [] {
             TWT& x = EDaten.WTE[werz_set()];
             x.Vorh.Code = 2;
             x.Hersteller = TAuswahl{'A', 21, kGenericMaker, "Allgemein"};
             x.Typ = TAuswahl{'A', 21, 1, ""};
         }},
        {"draught stabilisers", 7, 500000 + kGenericMaker,
         [](AKFieldTable& t, const std::string&, TASD&) {
             TNLV& n = EDaten.KonzepE.NLV;
             table_of(t, {&n.Gruppe, &n.a1, &n.a2, &n.PNLmin, &n.PNLmax});
         },
         [] {
             EDaten.KonzepE.NLVVorh.Code = 2;
             EDaten.KonzepE.NLV.EinbauOrt.Code = 2;
             EDaten.KonzepE.NLV.EinbauAbsNr.Code = 1;
         }},
        {"flue-gas silencers", 8, 600000 + kGenericMaker,
         [](AKFieldTable& t, const std::string& line, TASD&) { silencer_fields(t, EDaten.KonzepE.ASD[1], line); },
         [] {
             EDaten.KonzepE.ASDVorh.Code = 2;
             EDaten.KonzepE.ASDAnzahl.Code = 1;
             EDaten.KonzepE.ASD[1].EinbauOrt.Code = 1;
             EDaten.KonzepE.ASD[1].EinbauAbsNr.Code = 1;
         }},
        {"air silencers", 9, 700000 + kGenericMaker,
         [](AKFieldTable& t, const std::string& line, TASD& spare) { silencer_fields(t, spare, line); }, [] {}},
        {"fans", 10, 800000 + kGenericMaker, [](AKFieldTable& t, const std::string& line, TASD&) { fan_fields(t, line); },
         [] {
             EDaten.KonzepE.SKVVorh.Code = 2;
         }},
        {"outside-air inlets", 11, 1000000 + kGenericMaker,
         [](AKFieldTable& t, const std::string&, TASD&) { table_of(t, {&EDaten.LvbE[1].RaumE[1].RALD[1].ALDVol}); },
         [] {}},
        {"draught diverters", 12, 900000 + kGenericMaker,
         [](AKFieldTable& t, const std::string&, TASD&) {
             TRSS& r = EDaten.RSSE[werz_set()];
             table_of(t, {&r.AlterZetaDP, &r.Zeta, &r.dP, &r.a[0], &r.a[1], &r.a[2], &r.a[3], &r.a[4], &r.a[5],
                          &r.a[6]});
         },
         [] {
             EDaten.RSSE[werz_set()].Vorh.Code = 2;
             EDaten.RSSE[werz_set()].ImWErz.Code = 1;
         }},
    };
    return cases;
}

// Every field a line gives arrived in its record with the mark of a
// product list; "~" fields left their record alone.
void expect_taken_over(const AKFieldTable& t, const std::string& line)
{
    for (long i = 0; i <= 80; ++i) {
        const std::string f = f_SemiField(line, 11 + int(i));
        if (f == "~" || std::holds_alternative<std::monostate>(t[i])) continue;
        SCOPED_TRACE("data field " + std::to_string(i) + " " + f);
        std::visit(
            [&](auto r) {
                using P = decltype(r);
                if constexpr (!std::is_same_v<P, std::monostate>) {
                    EXPECT_EQ(r->State & 21, 21);
                    using R = std::remove_pointer_t<P>;
                    if constexpr (std::is_same_v<R, TZahl>) {
                        EXPECT_DOUBLE_EQ(r->Value, f_StrToReal(f));
                    } else if constexpr (std::is_same_v<R, TAuswahl>) {
                        EXPECT_EQ(r->Code, f_StrToIntDef(f, -1));
                    } else if constexpr (std::is_same_v<R, TAuswahlCode>) {
                        EXPECT_EQ(r->Code, f_DigitValue(f.at(0)));
                    }
                }
            },
            t[i]);
    }
}

// Each accessory line fills the fields its type row governs, and the
// installation with the accessory in place passes the input check.
// The type row of a flue product offers the concentric air-flue systems
// under the pipe categories and as connecting pieces, not under a shaft
// (they were offered under a three-wall chimney); the other generic lines
// carry no letters and are offered under every category.
TEST_F(GenericCatalogue, ConcentricAirFlueSystemsAreOfferedOnlyWherePipesAre)
{
    struct Case {
        const char* what;
        std::int32_t category;
        int part; // 0: the connecting-piece page, its filter given
        const char* connectorFilter;
        std::vector<int> offered;
    };
    const std::vector<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9}, noConcentric = {1, 2, 3, 4, 5};
    const Case cases[] = {
        {"three-wall chimney", 38000, 2, "", noConcentric},
        {"three-wall chimney with an air shaft", 38100, 1, "", noConcentric},
        {"masonry shaft", 36000, 2, "", noConcentric},
        {"shaft with a separate air shaft", 36100, 1, "", noConcentric},
        {"single-wall pipe", 30001, 1, "", all},
        {"double-wall pipe", 30002, 1, "", all},
        {"concentric pipe", 31001, 1, "", all},
        {"pipe in a shaft", 36001, 1, "", all},
        {"connecting piece", 0, 0, "V", all},
        {"connecting piece with air in its gap", 0, 0, "V1", all},
    };
    const std::vector<std::string> lines = product_lines(3, 100001 + 10 * kGenericMaker);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string filter = c.connectorFilter;
        if (c.part > 0) ASSERT_TRUE(f_KategorieFilterLetter(c.category, c.part, filter));
        std::vector<int> offered;
        for (const std::string& l : lines)
            if (f_CatalogueCodeMatches(filter, f_SemiField(l, 2))) offered.push_back(f_StrToIntDef(f_SemiField(l, 1), 0));
        EXPECT_EQ(offered, c.offered) << filter;
    }
}

TEST_F(GenericCatalogue, EveryAccessoryTakesOverWithoutInputErrors)
{
    for (const AccessoryCase& a : accessory_cases()) {
        for (const std::string& line : product_lines(a.row, a.list)) {
            SCOPED_TRACE(std::string(a.what) + ": " + line);
            vx::reset_all_state();
            load_texts(1);
            open_catalogues();
            new_project();
            one_heater_installation();
            // A gas boiler without fan for the draught diverters, a log-wood
            // boiler on a ceramic chimney for everything else.
            const bool diverter = a.row == 12;
            const std::int32_t block = diverter ? 200540 : 200550;
            choose_heater(product_lines(4, block).at(diverter ? 2 : 0), block);
            const std::vector<std::string> products = product_lines(3, 100001 + 10 * kGenericMaker);
            choose_product(f_SManSetOfLetter(1), products.at(2), 38000, 0.16);
            choose_product(f_VManSetOfLetter(1), products.at(1), 30002, diverter ? 0.13 : 0.15);
            typed(EDaten.AKGeoE[f_SGeoSetOfLetter(1)].H, 8.0);
            typed(EDaten.AKGeoE[f_SGeoSetOfLetter(1)].L, 8.0);
            typed(EDaten.AKGeoE[f_VGeoSetOfLetter(1)].H, 1.0);
            typed(EDaten.AKGeoE[f_VGeoSetOfLetter(1)].L, 1.5);
            a.present();
            TASD spare;
            AKFieldTable fields;
            a.fields(fields, line, spare);
            vx::test::apply_catalogue_line(line, 11, fields, true);
            expect_taken_over(fields, line);
            // The exchanger's cross-section row gives a round section both sides.
            TQuerschnittE& exchanger = EDaten.WTE[werz_set()].QS[1];
            exchanger.QY = exchanger.QX;
            const std::vector<std::string> errors = check_errors();
            EXPECT_TRUE(errors.empty()) << joined(errors);
        }
    }
}

// ---- the heat-generator page -------------------------------------------------------------

class GenericCataloguePage : public GenericCatalogue {
protected:
    vx::widgets::TRecordingBackend backend;
    void SetUp() override
    {
        GenericCatalogue::SetUp();
        new_project();
        one_heater_installation();
        vx::test::recording_host_forms(backend);
        vx::test::heater_page_table(f_WerzSetOfLetter(1));
        UserCfg.WerzHerListe.Code = 2; // the makers of the catalogue
    }
    void TearDown() override
    {
        vx::reset_forms_state();
        vx::widgets::reset_application_state();
        GenericCatalogue::TearDown();
    }
    static TMV* row(TValueRec rec)
    {
        TvxForm& f = *FormTable[fkDat0];
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].ValueRec == rec) return &f.Rows[i];
        return nullptr;
    }
    // Opens the row's list and chooses the entry of that value, as a click does.
    static void choose(TMV& r, double value)
    {
        TListElement e = r.f_ListElement();
        P_OpenOrShowSelection(e, true);
        const int i = r.Items.f_IndexOfValue(true, value);
        ASSERT_GE(i, 0) << value;
        r.P_Choose(r.Items.f_Item(i));
    }
};

// The product road of page 61: category, maker and type from the drop-downs,
// and the type's values land in the heat generator.
TEST_F(GenericCataloguePage, ChoosingAGenericTypeFillsTheHeatGenerator)
{
    TWerzE& w = EDaten.WerzE[CurrentWerz];
    w.KategorieVorwahl = w.Kategorie = TAuswahl{'A', 0, 70, ""};
    w.Brennstoff = TAuswahl{'A', 0, 20, ""};
    P_GotoPage(page_id::Heater, false, true);
    TMV* maker = row(&w.Hersteller);
    ASSERT_NE(maker, nullptr);
    choose(*maker, kGenericMaker);
    EXPECT_EQ(w.Hersteller.Code, kGenericMaker);
    EXPECT_EQ(w.Hersteller.Text, "Allgemein");
    EXPECT_EQ(w.UeNaHerstellerS.Text, std::to_string(kGenericMaker));
    P_GotoPage(page_id::Heater, false, true);
    TMV* type = row(&w.Typ);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->ListIds[1], 200570);
    choose(*type, 2);
    EXPECT_EQ(w.Typ.Code, 2);
    EXPECT_EQ(w.Typ.Text, "Gas-Brennwertkessel 24 kW");
    EXPECT_EQ(w.Kategorie.Code, 70);
    EXPECT_EQ(w.Brennstoff.Code, 20);
    EXPECT_DOUBLE_EQ(w.QN[2].Value, 24.0);
    EXPECT_DOUBLE_EQ(w.QN[1].Value, 4.8);
    EXPECT_DOUBLE_EQ(w.TW[2].Value, 338.0);
    EXPECT_DOUBLE_EQ(w.PW[2].Value, -45.0);
    EXPECT_DOUBLE_EQ(w.QS[1].QX.Value, 0.08);
}

// An appliance the catalogue does not know, as a newcomer enters it: the
// category, the values and a type name typed, then the maker "Generic" and
// its own-appliance type. The name and every typed value stay, and the input
// check no longer asks for the appliance's type.
TEST_F(GenericCataloguePage, AnOwnApplianceKeepsItsTypedNameAndValues)
{
    TWerzE& w = EDaten.WerzE[CurrentWerz];
    w.KategorieVorwahl = w.Kategorie = TAuswahl{'A', 0, 10, ""};
    w.Brennstoff = TAuswahl{'A', 0, 10, ""};
    typed(w.QN[2], 35);
    typed(w.PW[2], 30);
    typed(w.TW[2], 433);
    typed(w.QS[1].QX, 0.15);
    w.Typ = TAuswahl{'A', 0, 0, "Blue 35"};
    const std::string typeMissing = f_MeldText(50930);
    ASSERT_FALSE(typeMissing.empty());
    auto type_findings = [&typeMissing] {
        f_CheckInput(true, true);
        int n = 0;
        for (const std::string& l : CheckList) n += l.find(typeMissing) != std::string::npos ? 1 : 0;
        return n;
    };
    const int before = type_findings();
    P_GotoPage(page_id::Heater, false, true);
    TMV* maker = row(&w.Hersteller);
    ASSERT_NE(maker, nullptr);
    choose(*maker, kGenericMaker);
    EXPECT_EQ(w.Typ.Text, "Blue 35") << "a typed name stays when the maker is chosen";
    P_GotoPage(page_id::Heater, false, true);
    TMV* type = row(&w.Typ);
    ASSERT_NE(type, nullptr);
    vx::gTexts.MeldLog.clear();
    choose(*type, kOwnApplianceType + 10);
    EXPECT_EQ(w.Typ.Code, kOwnApplianceType + 10);
    EXPECT_EQ(w.Typ.Text, "Blue 35");
    EXPECT_EQ(w.Kategorie.Code, 10);
    EXPECT_DOUBLE_EQ(w.QN[2].Value, 35.0);
    EXPECT_DOUBLE_EQ(w.PW[2].Value, 30.0);
    EXPECT_DOUBLE_EQ(w.TW[2].Value, 433.0);
    EXPECT_DOUBLE_EQ(w.QS[1].QX.Value, 0.15);
    EXPECT_TRUE(vx::gTexts.MeldLog.empty()) << "nothing replaced, nothing to say";
    // A later build of the page renews no value from the buffer.
    P_GotoPage(page_id::Heater, false, true);
    EXPECT_DOUBLE_EQ(w.PW[2].Value, 30.0);
    EXPECT_EQ(w.Typ.Text, "Blue 35");
    EXPECT_EQ(type_findings(), before - 1);
}

// An own appliance whose flue-gas temperature was not typed: the data page
// shows the field empty (not a measured 0 degC, the placeholder of an empty
// heat generator) and the input check names the temperature as missing.
TEST_F(GenericCataloguePage, AnOwnApplianceWithoutATypedFlueGasTemperatureShowsItMissing)
{
    TWerzE& w = EDaten.WerzE[CurrentWerz];
    w.KategorieVorwahl = w.Kategorie = TAuswahl{'A', 0, 10, ""};
    w.Brennstoff = TAuswahl{'A', 0, 10, ""};
    typed(w.QN[2], 35);
    w.Typ = TAuswahl{'A', 0, 0, "Blue 35"};
    P_GotoPage(page_id::Heater, false, true);
    choose(*row(&w.Hersteller), kGenericMaker);
    P_GotoPage(page_id::Heater, false, true);
    choose(*row(&w.Typ), kOwnApplianceType + 10);
    EXPECT_TRUE(f_IsUndefined(w.TW[2].Value)) << w.TW[2].Value;
    P_GotoPage(page_id::HeaterData, false, true);
    TMV* temperature = vx::test::page_row(*f_PageHostForm(page_id::HeaterData), &w.TW[2]);
    ASSERT_NE(temperature, nullptr);
    EXPECT_EQ(temperature->Text, "");
    const std::string missing = f_MeldText(50610);
    ASSERT_FALSE(missing.empty());
    f_CheckInput(true, true);
    bool named = false;
    for (const std::string& l : CheckList) named = named || l.find(missing) != std::string::npos;
    EXPECT_TRUE(named) << "the check names the missing flue-gas temperature";
    // Typed afterwards, the temperature is the user's and the check is content.
    typed(w.TW[2], 433);
    P_GotoPage(page_id::HeaterData, false, true);
    EXPECT_DOUBLE_EQ(w.TW[2].Value, 433.0);
}

// An own appliance gives the program what the catalogue line leaves open
// as a heat generator without maker and type does: the heat input, the CO2
// content and the flue-gas mass flow it has not typed are derived from its
// category, fuel and output, the same figures as before the line was
// chosen; a value typed stays the user's.
TEST_F(GenericCataloguePage, AnOwnApplianceDerivesWhatItsCategoryDerives)
{
    struct Case {
        const char* what;
        std::int32_t category, fuel;
        double output; // kW
        bool co2Typed;
    };
    const Case cases[] = {
        {"wood stove", 50, 50, 8, false},
        {"oil boiler", 10, 10, 35, false},
        {"wood stove, CO2 typed", 50, 50, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        new_project();
        one_heater_installation();
        vx::test::heater_page_table(f_WerzSetOfLetter(1));
        TWerzE& w = EDaten.WerzE[CurrentWerz];
        w.KategorieVorwahl = w.Kategorie = TAuswahl{'A', 0, c.category, ""};
        w.Brennstoff = TAuswahl{'A', 0, c.fuel, ""};
        typed(w.QN[2], c.output);
        typed(w.TW[2], 433);
        if (c.co2Typed) typed(w.Co2W[2], 0.071);
        P_CompleteHeaterData(CurrentWerz);
        const double co2 = w.Co2W[2].Value, massFlow = w.mW[2].Value, input = w.QF[2].Value;
        ASSERT_GT(co2, 0.0);
        ASSERT_GT(massFlow, 0.0);
        // As a new heat generator whose data page was never left: nothing
        // derived yet when the line is chosen.
        for (TZahl* z : {&w.Co2W[2], &w.mW[2], &w.QF[2]})
            if (f_HasBits(z->State, 1)) z->Value = 0;
        w.Typ = TAuswahl{'A', 0, 0, "Stove 8"};
        P_GotoPage(page_id::Heater, false, true);
        choose(*row(&w.Hersteller), kGenericMaker);
        P_GotoPage(page_id::Heater, false, true);
        choose(*row(&w.Typ), kOwnApplianceType + c.category);
        ASSERT_EQ(w.Typ.Code, kOwnApplianceType + c.category);
        P_GotoPage(page_id::HeaterData, false, true);
        P_CompleteHeaterData(CurrentWerz);
        EXPECT_DOUBLE_EQ(w.Co2W[2].Value, c.co2Typed ? 0.071 : co2);
        EXPECT_DOUBLE_EQ(w.mW[2].Value, massFlow);
        EXPECT_DOUBLE_EQ(w.QF[2].Value, input);
        EXPECT_EQ(w.Co2W[2].State & 1, c.co2Typed ? 0 : 1) << "derived, and derived again when the output changes";
        EXPECT_DOUBLE_EQ(w.TW[2].Value, 433.0);
        // The heat input follows a changed output at once.
        typed(w.QN[2], 2 * c.output);
        P_CompleteHeaterData(CurrentWerz);
        EXPECT_GT(w.QF[2].Value, input);
        EXPECT_GT(w.mW[2].Value, massFlow);
    }
}

// An empty CO2 field (a value never given, or 0 as the own-appliance line
// leaves it) is named missing by the input check, with where the value is
// found, in German and in English; the line shows no "0 %" as if the user
// had typed it.
TEST_F(GenericCatalogue, AnEmptyCo2FieldIsNamedMissingWithHowToEnterIt)
{
    for (int language : {1, 2}) {
        for (double co2 : {0.0, Undefiniert}) {
            SCOPED_TRACE(std::to_string(language) + (f_IsUndefined(co2) ? " never given" : " 0"));
            load_texts(language);
            open_catalogues();
            new_project();
            one_heater_installation();
            TWerzE& w = EDaten.WerzE[CurrentWerz];
            w.KategorieVorwahl = w.Kategorie = TAuswahl{'A', 0, 50, ""};
            w.Brennstoff = TAuswahl{'A', 0, 50, ""};
            typed(w.QN[2], 8);
            typed(w.TW[2], 433);
            w.Co2W[2].Value = co2;
            w.Co2W[2].State = 0;
            const std::string missing = f_MeldText(50606), howTo = f_MeldText(98180);
            ASSERT_FALSE(missing.empty());
            ASSERT_FALSE(howTo.empty());
            f_CheckInput(true, true);
            const std::string* found = nullptr;
            for (const std::string& l : CheckList)
                if (l.find(missing) != std::string::npos) found = &l;
            ASSERT_NE(found, nullptr) << joined(CheckList);
            EXPECT_NE(found->find(howTo), std::string::npos) << *found;
            EXPECT_EQ(found->find("0 %"), std::string::npos) << *found;
            EXPECT_EQ(found->find("%%"), std::string::npos) << *found;
        }
    }
}

// A catalogue type chosen after values were typed takes the catalogue's
// values and names each typed one it replaced, before and after.
TEST_F(GenericCataloguePage, ACatalogueTypeNamesTheTypedValuesItReplaces)
{
    TWerzE& w = EDaten.WerzE[CurrentWerz];
    w.KategorieVorwahl = w.Kategorie = TAuswahl{'A', 0, 10, ""};
    w.Brennstoff = TAuswahl{'A', 0, 10, ""};
    typed(w.QN[2], 35);
    typed(w.PW[2], 30);
    w.Hersteller = TAuswahl{'A', 21, kGenericMaker, "Allgemein"};
    w.UeNaHerstellerS.Text = std::to_string(kGenericMaker);
    P_GotoPage(page_id::Heater, false, true);
    TMV* type = row(&w.Typ);
    ASSERT_NE(type, nullptr);
    vx::gTexts.MeldLog.clear();
    choose(*type, 4); // the 35 kW oil boiler: 5 Pa draught need
    EXPECT_DOUBLE_EQ(w.PW[2].Value, 5.0);
    ASSERT_EQ(vx::gTexts.MeldLog.size(), 1u);
    const std::string& text = vx::gTexts.MeldLog[0].text;
    EXPECT_NE(text.find("30 Pa \xBB 5 Pa"), std::string::npos) << text;
    EXPECT_EQ(text.find("35 kW \xBB"), std::string::npos) << "an unchanged value is not named: " << text;
}

struct InstallationCase {
    const char* what;
    std::int32_t heaterBlock;
    int heaterRow;            // line of the block
    int chimneyLine;          // line of the flue-product list
    std::int32_t chimneyCategory;
    double chimneyD;          // m
    int connectorLine;
    std::int32_t connectorCategory;
    double connectorD;        // m
    std::int32_t airRouting;  // Luftfuehrung
    bool positivePressure;
    bool wet;
};

class GenericInstallation : public GenericCatalogue, public ::testing::WithParamInterface<InstallationCase> {};

// A heating engineer's three everyday installations, built only from the
// generic catalogue on a new project: each computes, every condition of
// DIN EN 13384-1 is met, and the operating mode is the one the products are
// made for.
TEST_P(GenericInstallation, ComputesAndMeetsEveryCondition)
{
    const InstallationCase& t = GetParam();
    new_project();
    one_heater_installation();
    chosen(EDaten.KonzepE.Luftfuehrung, t.airRouting);
    const std::vector<std::string> heaters = product_lines(4, t.heaterBlock);
    const std::vector<std::string> products = product_lines(3, 100051);
    choose_heater(heaters.at(std::size_t(t.heaterRow)), t.heaterBlock);
    const int chimney = f_SManSetOfLetter(1), connector = f_VManSetOfLetter(1);
    choose_product(chimney, products.at(std::size_t(t.chimneyLine)), t.chimneyCategory, t.chimneyD);
    choose_product(connector, products.at(std::size_t(t.connectorLine)), t.connectorCategory, t.connectorD);
    if (t.airRouting == 21) chosen(EDaten.AKManE[chimney].RiSpaMatE, 530); // the shaft carries the air
    typed(EDaten.AKGeoE[f_SGeoSetOfLetter(1)].H, 8.0);
    typed(EDaten.AKGeoE[f_SGeoSetOfLetter(1)].L, 8.0);
    typed(EDaten.AKGeoE[f_VGeoSetOfLetter(1)].H, 1.0);
    typed(EDaten.AKGeoE[f_VGeoSetOfLetter(1)].L, 1.5);

    const std::vector<std::string> errors = check_errors();
    ASSERT_TRUE(errors.empty()) << joined(errors);
    ASSERT_TRUE(f_ComputeAll(false, ""));
    ASSERT_TRUE(ResultsValid);
    EXPECT_EQ(f_PositivePressureOperation(), t.positivePressure);
    EXPECT_EQ(f_WetOperation(0), t.wet);
    int computed = 0;
    for (int c = 0; c <= 123; ++c) computed += f_CaseActive(c) && BDaten.Ber[c].Berechnet;
    EXPECT_GE(computed, 2); // nominal load and the temperature variant at least
    const std::vector<std::string> failed = failed_conditions();
    EXPECT_TRUE(failed.empty()) << joined(failed);
}

std::string installation_name(const ::testing::TestParamInfo<InstallationCase>& i)
{
    static const char* const names[] = {"GasCondensingPP", "PelletBoilerSteel", "GasFanBoilerLiner",
                                        "LogWoodBoilerCeramic", "WoodStoveMasonry"};
    return names[i.index];
}

// Lines of the flue-product list: 0 single-wall stainless, 1 double-wall
// insulated stainless, 2 ceramic, 3 masonry, 4 PP, 6 concentric 80/125.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, GenericInstallation,
    ::testing::Values(
        InstallationCase{"gas condensing boiler 24 kW, PP flue in the shaft", 200570, 1, 4, 36001, 0.08, 6, 31001,
                         0.08, 21, true, true},
        // Moisture-resistant (W) chimneys run wet: at the least load the flue
        // gas of the pellet boiler (90 degC) and of the gas boiler may condense.
        InstallationCase{"pellet boiler 15 kW, insulated stainless steel", 200559, 1, 1, 30002, 0.15, 1, 30002, 0.13,
                         11, false, true},
        InstallationCase{"gas fan-burner boiler 30 kW, stainless liner in the shaft", 200520, 0, 0, 36001, 0.13, 0,
                         30001, 0.13, 11, false, true},
        InstallationCase{"log-wood boiler 20 kW, ceramic three-wall chimney", 200550, 0, 2, 38000, 0.16, 1, 30002,
                         0.15, 11, false, false},
        InstallationCase{"wood stove 8 kW, masonry chimney", 200551, 2, 3, 36000, 0.15, 1, 30002, 0.15, 11, false,
                         false}),
    installation_name);

// The own-appliance line leaves most fields empty. What was set before it
// was chosen stays: the typed values, the fan (ticked or not), the draught
// turned to positive pressure, and the heat input and efficiency the program
// derived from the typed output, which the page completes again after the
// choice (emptied, the efficiency showed nothing and the heat input 0 kW).
TEST_F(GenericCataloguePage, AnOwnApplianceKeepsWhatWasSetBeforeItWasChosen)
{
    struct Case {
        int category;
        std::int32_t fan;
        double output;  // kW
        bool positive;  // the draught turned to positive pressure (F5)
    };
    for (const Case c : {Case{10, 2, 35.0, false}, Case{10, 2, 35.0, true}, Case{10, 1, 24.0, false},
                         Case{20, 2, 18.0, true}}) {
        SCOPED_TRACE(testing::Message() << "category " << c.category << " fan " << c.fan << " positive " << c.positive);
        TWerzE& w = EDaten.WerzE[CurrentWerz];
        w.KategorieVorwahl = w.Kategorie = TAuswahl{'A', 0, c.category, ""};
        w.Brennstoff = TAuswahl{'A', 0, c.category, ""};
        w.Hersteller = TAuswahl{'A', 0, 0, ""};
        w.Typ = TAuswahl{'A', 0, 0, ""};
        typed(w.QN[2], c.output);
        typed(w.PW[2], 50);
        typed(w.PWX[2], 50);
        w.MitGeblaese.Code = c.fan;
        P_CompleteHeaterData(CurrentWerz);
        const double input = w.QF[2].Value, efficiency = w.Eta[2].Value;
        ASSERT_GT(input, c.output);
        P_GotoPage(page_id::Heater, false, true);
        w.PWXFak.Code = 1;
        if (c.positive) P_NegatePWXFak();
        const double draught = w.PW[2].Value;
        const std::int32_t sign = w.PWXFak.Code;
        choose(*row(&w.Hersteller), kGenericMaker);
        P_GotoPage(page_id::Heater, false, true);
        choose(*row(&w.Typ), kOwnApplianceType + c.category);
        P_GotoPage(page_id::Heater, false, true);
        EXPECT_EQ(w.MitGeblaese.Code, c.fan);
        EXPECT_DOUBLE_EQ(w.QN[2].Value, c.output);
        EXPECT_DOUBLE_EQ(w.PW[2].Value, draught);
        EXPECT_EQ(w.PWXFak.Code, sign);
        EXPECT_DOUBLE_EQ(w.QF[2].Value, input);
        EXPECT_DOUBLE_EQ(w.Eta[2].Value, efficiency);
    }
}

} // namespace catalogue_products_test
