#include "heaters/pages/heater_page.h"
#include "core/environment/protocol.h"
#include "core/ids/page_ids.h"
#include "shell/run/run_mode.h"

#include "calc/heaters/heater_completion.h"
#include "calc/physics/flue_gas_properties.h"
#include "calc/predicates/heater_predicates.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "core/units/units.h"
#include "heaters/category_filter.h"
#include "heaters/emission_stages.h"
#include "heaters/pages/heater_callbacks.h"
#include "heaters/pages/heater_detail_callbacks.h"
#include "heaters/pages/heater_detail_pages.h"
#include "heaters/heater_takeover.h"
#include "heaters/pages/heater_output_page.h"
#include "heaters/pages/heater_overview_pages.h"
#include "heaters/pages/masonry_block.h"
#include "shell/editions/editions.h"
#include "shell/project/current_items.h"
#include "texts/captions/heater_texts.h"
#include "texts/format/value_format.h"
#include "texts/info/help_texts.h"
#include "texts/languages/languages.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/page_table.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr std::int32_t kColumn = 19;

// The texts of the heat-generator page, by their number in the text table.
namespace heater_text {
constexpr int Emissions = 757;            // Emissions
constexpr int NominalHeatInput = 852;     // Nominal heat input
constexpr int HeaterFilter = 868;         // Filter|Heat-generator filter
constexpr int Manufacturer = 1166;        // Manufacturer
constexpr int Information = 1253;         // Information
constexpr int Category = 1300;            // Category|Category
constexpr int Data = 1338;                // Data|Data
constexpr int NominalHeatOutput = 1748;   // Nominal heat output
constexpr int DraughtDiverter = 2121;     // Pressure loss of the draught diverter
constexpr int Dust = 2309;                // Dust
constexpr int Type = 2420;                // Type
constexpr int HeatExchanger = 2587;       // Heat exchanger|Heat exchangers
constexpr int Efficiency = 2671;          // Efficiency
} // namespace heater_text

// The help topics (F1) of the rows.
namespace heater_help {
constexpr std::int32_t Category = 6010;
constexpr std::int32_t Manufacturer = 6020;
constexpr std::int32_t Type = 6030;
constexpr std::int32_t Fuel = 6050;
constexpr std::int32_t SizingWindow = 6060;
constexpr std::int32_t FlueGasWindow = 6070;
constexpr std::int32_t DraughtWindow = 6080;
constexpr std::int32_t EfficiencyWindow = 6090;
constexpr std::int32_t EmissionsWindow = 6100;
constexpr std::int32_t DraughtDiverterWindow = 6110;
constexpr std::int32_t HeatExchangerWindow = 6120;
} // namespace heater_help

// The selection lists of the rows.
namespace heater_list {
constexpr std::int32_t Fuels = heater_help::Fuel; // list 6050
} // namespace heater_list


// The maker numbers the filter uses: the heat generator's list with the
// chosen maker added when it is missing.
std::string maker_numbers(const TWerzE& w)
{
    std::string list = w.UeNaHerstellerS.Text;
    if (w.Hersteller.Code > 0) {
        const std::string own = std::to_string(w.Hersteller.Code);
        bool present = false;
        std::size_t from = 0;
        while (from <= list.size() && !present) {
            std::size_t comma = list.find(',', from);
            if (comma == std::string::npos) comma = list.size();
            present = list.compare(from, comma - from, own) == 0;
            from = comma + 1;
        }
        if (!present) list = list.empty() ? own : list + "," + own;
    }
    return list;
}

std::string joined(const std::vector<std::string>& parts)
{
    std::string s;
    for (const std::string& p : parts) {
        if (p.empty()) continue;
        if (!s.empty()) s += " / ";
        s += p;
    }
    return s;
}

// The maker and type of an accessory, or yes/no for one without them.
std::string accessory_text(bool present, const TAuswahl& maker, const TAuswahl& type)
{
    if (!present) return f_YesNoText(1);
    const std::string named = joined({maker.Code != 0 ? maker.Text : "", type.Code != 0 ? type.Text : ""});
    return named.empty() ? f_YesNoText(2) : named;
}

// The row shows the value's own text where the lists it filters cannot name
// the value: the text of its row in the unfiltered lists, else the stored
// text; never "?" or a neighbouring entry.
void keep_own_text(TMV* row, TAuswahl& value, const std::string& stored, const TAwlIds& ids)
{
    if (!row || value.Code <= 0) return;
    const std::string listed = ids.empty() ? std::string("?") : f_AuswahlText(value, ids);
    const std::string own = listed != "?" ? listed : stored == "?" ? std::string() : stored;
    if (row->Text == own || (listed == "?" && row->Text != "?")) return;
    value.Text = own;
    row->P_SetText(own);
}

// The catalogue numbers the types of each category from 1: under a group
// (solid fuel, 50 ... 59) a log-wood boiler, a wood stove and a pellet stove
// share their numbers. Once a type is chosen, its own category names the
// one list it came from, so the type row shows that line and no other line
// of the same number (a project of an earlier version kept the group as the
// preselection beside the type's category).
std::vector<std::int32_t> type_lists(const TWerzE& w, const Arr<std::int32_t, 1, 31>& groupCodes)
{
    Arr<std::int32_t, 1, 31> codes = groupCodes;
    if (w.Typ.Code > 0 && w.Kategorie.Code != w.KategorieVorwahl.Code &&
        f_CategoryInGroup(w.KategorieVorwahl.Code, w.Kategorie.Code)) {
        std::string letters;
        P_KategorieFilterCodes(maker_numbers(w), w.Kategorie.Code, letters, codes);
    }
    std::vector<std::int32_t> lists;
    for (int i = 1; i <= 31 && codes[i] != 0; ++i) lists.push_back(codes[i]);
    return lists;
}

void show_maker_info(TDatSB&) { P_ShowWerzMakerInfo(); }
void show_type_info(TDatSB&) { P_ShowWerzTypeInfo(); }
void show_certified_devices(TDatSB&) { P_ShowWerzHKIInfo(); }
void show_database_note(TDatSB&) { P_ShowHKIHelp(); }

void category_rows(TvxForm& form, std::int32_t& y, std::int32_t column, TWerzE& w)
{
    const std::int32_t c = w.Kategorie.Code;
    if (c == 91) {
        P_WerzGrundofenBlock(&form, y, column);
        return;
    }
    if (c == 80) {
        P_RowWindow(&form, y, column,
                    {.Layout = "N.X2", .Caption = st[heater_text::Data], .InfoIds = {heater_help::SizingWindow}},
                                      {.LinkedPage = page_id::HeaterData});
        return;
    }
    if (c == 100) return;
    // The window shows the value the heat generator is sized by, under that
    // value's name: its nominal heat output, or its heat input where it is
    // given by that alone.
    const int n = f_CurrentWerzNo();
    const bool byInput = !f_WerzSizedByQN(n) && f_WerzSizedByQF(n);
    P_RowWindow(&form, y, column,
                {.Layout = "N.X2",
                 .Caption = st[byInput ? heater_text::NominalHeatInput : heater_text::NominalHeatOutput],
                 .InfoIds = {heater_help::SizingWindow}},
                {.LinkedPage = page_id::HeaterData,
                 .WindowText = f_WerzValueTextIfGiven(byInput ? w.QF[2] : w.QN[2], vx::qPower)});
    P_RowWindow(&form, y, column,
                {.Layout = "N.X2", .Caption = Abla[page_id::HeaterData].Caption,
                 .InfoIds = {heater_help::FlueGasWindow}},
                {.LinkedPage = page_id::HeaterData,
                 .WindowText = joined({f_WerzValueTextIfGiven(w.mW[2], vx::qMassFlow),
                                       f_WerzValueTextIfGiven(w.TW[2], vx::qTemperature)})});
    // The draught window names a burner fan's positive pressure as such and
    // shows its amount, as the data page and the results do.
    TZahl amount = w.PW[2];
    amount.Value = std::fabs(amount.Value);
    P_RowWindow(&form, y, column,
                {.Layout = "N.X2", .Caption = f_SignCaption(w.PW[2].Value, 0), .InfoIds = {heater_help::DraughtWindow}},
                {.LinkedPage = page_id::HeaterAuxiliary, .WindowText = f_WerzValueTextIfGiven(amount, vx::qPressure)});
    // The draught and efficiency windows are captioned by the value they show.
    P_RowWindow(&form, y, column,
                {.Layout = "N.X2", .Caption = st[heater_text::Efficiency], .InfoIds = {heater_help::EfficiencyWindow}},
                {.LinkedPage = page_id::HeaterCombustionAir,
                 .WindowText = f_WerzValueTextIfGiven(w.Eta[2], vx::qRatio)});
}

void emission_rows(TvxForm& form, std::int32_t& y, std::int32_t column, TWerzE& w)
{
    if (!f_WerzBurnsSolidFuel(f_CurrentWerzNo())) return;
    std::string text;
    auto add = [&text](const std::string& name, const TZahl& z, std::uint8_t quantity) {
        const std::string v = f_WerzValueTextIfGiven(z, quantity);
        if (v.empty()) return;
        if (!text.empty()) text += ", ";
        text += name + " " + v;
    };
    // Each value under its own name and unit, in the order of the emission
    // page: the dust name (2309) belongs to the dust value, the efficiency
    // is named as such.
    add("CO", w.BIVCO, vx::qConcentrationPpm);
    add(f_Text1(st[heater_text::Efficiency]), w.BIVEta, vx::qRatio);
    add(f_Text1(st[heater_text::Dust]), w.BIVStaub, vx::qConcentration);
    add("NOx", w.BIVNOx, vx::qConcentrationPpm);
    add("CnHm", w.BIVCnHm, vx::qConcentrationPpm);
    P_HalfRow(y);
    P_HeadingLeft(&form, y, column, st[heater_text::Emissions]);
    P_RowWindow(&form, y, column,
                {.Layout = "N.X2", .Caption = st[heater_text::Emissions], .InfoIds = {heater_help::EmissionsWindow}},
                {.LinkedPage = page_id::HeaterEmissions, .WindowText = text});
}

// The draught diverter's and the heat exchanger's windows, each under its
// heading.
void accessory_rows(TvxForm& form, std::int32_t& y, std::int32_t column, const TWerzE& w, int n)
{
    P_HalfRow(y);
    P_HeadingLeft(&form, y, column, st[heater_text::DraughtDiverter]);
    P_RowWindow(&form, y, column,
                {.Layout = "N.X2", .Caption = st[heater_text::DraughtDiverter],
                 .InfoIds = {heater_help::DraughtDiverterWindow}},
                {.LinkedPage = page_id::HeaterCatalogue,
                 .WindowText = accessory_text(w.RSSVorh.Code == 2 || EDaten.RSSE[n].Vorh.Code == 2,
                                              EDaten.RSSE[n].Hersteller, EDaten.RSSE[n].Typ)});
    P_HeadingLeft(&form, y, column, st[heater_text::HeatExchanger]);
    P_RowWindow(&form, y, column,
                {.Layout = "N.X2", .Caption = f_Text1(st[heater_text::HeatExchanger]),
                 .InfoIds = {heater_help::HeatExchangerWindow}},
                {.LinkedPage = page_id::HeatExchanger,
                 .WindowText = accessory_text(EDaten.WTE[n].Vorh.Code == 2, EDaten.WTE[n].Hersteller,
                                              EDaten.WTE[n].Typ)});
}

} // namespace

void P_WerzPageBody(TvxForm& form, std::int32_t& y, std::int32_t column)
{
    const int n = f_CurrentWerzNo();
    TWerzE& w = EDaten.WerzE[n];
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    P_HeadingWithRule(&form, y, Abla[page_id::Heater].Caption, " ");

    std::string categoryFilter;
    f_WerzListFilterLetters(categoryFilter);
    // Test flag bit 1 adds a note on where the database texts come from,
    // beside the category row, which has no button of its own.
    if (f_TestFlagBit1W())
        P_SpeedButton(&form, {.Top = y - 4, .Glyph = "SB_InfoHKI",
                              .Hint = "HKI - " + f_Text2(st[heater_text::Information]),
                              .OnClick = show_database_note});
    P_RowSelect(&form, y, column,
                {.Layout = "N.X2", .Caption = st[heater_text::Category], .Value = &w.KategorieVorwahl,
                 .InfoIds = {heater_help::Category},
                 .OnCommit = P_WerzCategoryChosen},
                {.LowestCode = -1, .HighestCode = 100, .ListIds = {f_FuelListId()}, .ListFilter = categoryFilter});

    std::string letters;
    Arr<std::int32_t, 1, 31> codes{};
    P_KategorieFilterCodes(maker_numbers(w), w.KategorieVorwahl.Code, letters, codes);

    const bool catalogue = UserCfg.WerzHerListe.Code == 2;
    const std::int32_t makerY = y;
    P_RowSelect(&form, y, column,
                {.Layout = "N.X2", .Caption = st[heater_text::Manufacturer], .Value = &w.Hersteller,
                 .InfoIds = {heater_help::Manufacturer},
                 .OnCommit = P_WerzMakerChosen, .OnList = catalogue ? NoCallback : P_ReloadWerzFavourites},
                f_WerzMakerList(letters, &w.UeNaHerstellerS));
    const bool maker = w.Hersteller.Code > 0;
    if (f_InfoTextsAvailable() && maker)
        P_SpeedButton(&form, {.Top = makerY - 4, .Glyph = "SB_Info", .Hint = st[heater_text::Information],
                              .OnClick = show_maker_info});
    if (!w.HKIHer.Text.empty())
        P_SpeedButton(&form, {.Top = makerY - 4, .Left = form.TargetInnerWidth - 54, .Glyph = "SB_InfoHKI",
                              .Hint = "HKI - " + f_Text2(st[heater_text::Information]),
                              .OnClick = show_certified_devices});

    // The type row governs the buffer fields a chosen catalogue line fills.
    AKFieldTable fields;
    P_WerzFieldPtrs(n, fields);
    std::vector<TValueRec> fill;
    for (int i = 0; i <= 80; ++i) {
        const TValueRef& f = fields[i];
        if (auto* z = std::get_if<TZahl*>(&f)) fill.emplace_back(*z);
        else if (auto* a = std::get_if<TAuswahl*>(&f)) fill.emplace_back(*a);
        else if (auto* c = std::get_if<TAuswahlCode*>(&f)) fill.emplace_back(*c);
        else if (auto* s = std::get_if<TString*>(&f)) fill.emplace_back(*s);
        else break;
    }
    std::vector<std::int32_t> typeLists = type_lists(w, codes);
    if (typeLists.empty()) typeLists.push_back(0);
    std::string deliverable;
    f_WerzDeliverableLetter(deliverable);
    const std::int32_t typeY = y;
    const std::string storedType = w.Typ.Text;
    TMV* typeRow = P_RowSelect(&form, y, column,
                               {.Layout = "N.X2", .Caption = st[heater_text::Type], .Value = &w.Typ,
                                .InfoIds = {heater_help::Type}, .OnCommit = P_WerzTypeChosen},
                               {.LowestCode = kLowestCatalogueCode, .HighestCode = kHighestCatalogueCode,
                                .ListIds = typeLists, .OnExtra = maker ? P_OpenWerzPage62 : NoCallback,
                                .ExtraHint = maker ? st[heater_text::HeaterFilter] : std::string(),
                                .ExtraGlyph = maker ? "SB_F5Filter" : "", .ListFilter = deliverable, .FillRecs = fill});
    // A type no list of the chosen maker holds (a hand-entered appliance, a
    // project of an older catalogue) keeps the text it was stored with.
    keep_own_text(typeRow, w.Typ, storedType, {});
    // Without a maker there is no type list: the row says how to reach one.
    if (typeRow && !maker) typeRow->EmptyListNote = f_MeldText(kMeldChooseMakerFirst);
    if (f_InfoTextsAvailable() && maker && w.Typ.Code > 0)
        P_SpeedButton(&form, {.Top = typeY - 4, .Glyph = w.PortalOrdner.Text.empty() ? "SB_Info" : "SB_InfoPortal",
                              .Hint = st[heater_text::Information], .OnClick = show_type_info});

    if (w.Brennstoff.Code == 10 && w.Kategorie.Code == 16) w.Brennstoff.Code = 11;
    std::string fuelLetters;
    P_KategorieFuelLetters(w.Kategorie.Code, fuelLetters);
    const std::string storedFuel = w.Brennstoff.Text;
    TMV* fuelRow = P_RowSelect(&form, y, column,
                               {.Layout = "N.X3", .Caption = f_WerzCaptionByKind(n), .Value = &w.Brennstoff,
                                .InfoIds = {heater_help::Fuel}, .OnCommit = P_WerzFuelChosen},
                               {.LowestCode = 1, .HighestCode = 999, .ListIds = {heater_list::Fuels},
                                .ListFilter = fuelLetters});
    // A stored fuel the category's filter hides would show its nearest
    // neighbour in the filtered list (and write that text into the project):
    // it keeps the text of its own row.
    keep_own_text(fuelRow, w.Brennstoff, storedFuel, {heater_list::Fuels});

    P_HalfRow(y);
    category_rows(form, y, column, w);
    emission_rows(form, y, column, w);

    if (ParameterAutomat == 0) accessory_rows(form, y, column, w, n);
}

void PA_Werz(TvxForm& form)
{
    P_TakeSelectedWerz();
    // The values still taken from the catalogue follow it, as on every
    // heat-generator page: the efficiency of the emission sheet, a
    // percentage in the catalogue, reaches the heat generator as a fraction
    // here, before the emission row shows it.
    const int w = f_CurrentWerzNo();
    P_SyncWerzData(w, true);
    // After a changed choice (the fuel, the category, a catalogue type) the
    // values that follow from it are completed as leaving the pages
    // completes them: the windows show the flue gas, the heat input and
    // the efficiency that the calculation and the printed proof take.
    if (f_WerzPageRebuiltInPlace() && vx::gInputRows.LastCommitChanged) P_CompleteHeaterData(w);
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, 50, -1, band, true);
    std::int32_t y = 12;
    P_WerzPageBody(form, y, kColumn);
}

void P_RegisterHeaterPages()
{
    P_RegisterPageBuilder(page_id::HeaterAssignment, PA_WerzAssignment);
    P_RegisterPageBuilder(page_id::Heater, PA_Werz);
    P_RegisterPageBuilder(page_id::HeaterFilter, PA_WerzFilter);
    P_RegisterPageBuilder(page_id::HeaterData, PA_WerzData);
    P_RegisterPageBuilder(page_id::HeaterLoad, PA_WerzLoad);
    P_RegisterPageBuilder(page_id::HeaterUserList, PA_WerzUserList);
    P_RegisterPageBuilder(page_id::HeaterDataMasonry, PA_WerzData);
    P_RegisterHeaterDetailPages();
}
