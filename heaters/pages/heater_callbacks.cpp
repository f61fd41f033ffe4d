#include "heaters/pages/heater_callbacks.h"
#include "core/numbers/numeric.h"
#include "core/units/units.h"

#include "calc/heaters/heater_completion.h"
#include "calc/heaters/heater_outlet_values.h"
#include "calc/heaters/heater_pressures.h"
#include "calc/physics/flue_gas_properties.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/system_predicates.h"
#include "calc/topology/letter_sets.h"
#include "chimney/chimney_service.h"
#include "calc/topology/installation_topology.h"
#include "core/codes/codes.h"
#include "core/environment/folders.h"
#include "core/ids/page_ids.h"
#include "core/numbers/number_text.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "heaters/emission_stages.h"
#include "heaters/heater_takeover.h"
#include "heaters/item_category_defaults.h"
#include "heaters/required_cross_section.h"
#include "heaters/pages/masonry_block.h"
#include "heaters/value_takeover.h"
#include "modules/modules_service.h"
#include "heaters/pages/page_helpers.h"
#include "pages/result_invalidation.h"
#include "shell/editions/editions.h"
#include "shell/project/current_items.h"
#include "texts/info/info_texts.h"
#include "texts/format/value_format.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/page_switch.h"
#include "ui/user_lists.h"
#include "ui/workflow.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

using vx::heater_pages::one_of;
using vx::heater_pages::rebuild;
using vx::heater_pages::werz;
using vx::heater_pages::without_first_field;

// The values a chosen catalogue type put in place of typed ones.
constexpr std::int64_t kMeldTypeReplacedValues = 96300;
// A heat generator's pressure loss of nothing stands for one not given: the
// usual value was put in (lowest, the value put in, lowest, highest).
constexpr std::int64_t kMeldPressureLossNotGiven = 98950;

// The texts of the heat-generator callbacks, by their number in the text table.
namespace callback_text {
constexpr int FlueGasMassFlow = 49;      // Flue-gas mass flow
constexpr int FlueGasTemperature = 63;   // Flue-gas temperature
constexpr int Co2Content = 546;          // CO2 content
constexpr int NominalHeatInput = 852;    // Nominal heat input
constexpr int Favourites = 1171;         // Favourites
constexpr int FullList = 1172;           // Full list
constexpr int NominalHeatOutput = 1748;  // Nominal heat output
constexpr int Draught = 1796;            // Draught
constexpr int PartLoad = 2365;           // Part load
constexpr int Type = 2420;               // Type
constexpr int Resistance = 2654;         // Resistance
constexpr int Efficiency = 2671;         // Efficiency
} // namespace callback_text

// The selection lists of the maker row.
namespace callback_list {
// the choice list that holds the user's favourites
constexpr std::int32_t Favourites = 1;
// the makers of the heat-generator catalogue
constexpr std::int32_t Makers = 200000;
} // namespace callback_list

// The messages the callbacks show.
namespace callback_message {
constexpr std::int64_t NoFavouritesYet = 20160;    // "Your list of favourites holds no entries of your own yet. ..."
constexpr std::int64_t NoMakerForType = 20500;     // "No manufacturer is chosen for %% %%. ..."
constexpr std::int64_t MakerStatesDraught = 42600; // "The manufacturer %% states the draught of the heat generator. ..."
} // namespace callback_message

void swap_code(TAuswahlCode& c) { c.Code = c.Code == 2 ? 1 : 2; }

// While the heat input is what the user gives beside the output (the
// efficiency follows), the combustion-air network of each room the heat
// generator stands in refers to its heat generators as long as it has a
// nominal output, and stops referring to them without one.
void room_networks_follow_output(int set)
{
    if (CommonData1.AlterQFEta.Code != 1) return;
    const std::int32_t refers = EDaten.WerzE[set].QN[2].Value > 0.0 ? 2 : 1;
    for (char letter : EDaten.E2B.WerzES[set].Text) {
        const std::int32_t room = f_WARaumOfLetter(f_DigitValue(letter));
        if (room >= 1) EDaten.LvbE[room].MitBezugsWerz.Code = refers; // 0: in no room
    }
}

void toggle_setting(TAuswahl& a)
{
    a.Code = 3 - a.Code;
    rebuild();
}

// The typed pressure `which` balances the other two at every load and moves
// the curve, the requirements and the connecting-piece sizes.
void pressures_changed(const char* which)
{
    const int w = f_CurrentWerzNo();
    for (int l = f_FirstLoadIndex(w); l <= 2; ++l) P_HeaterPressureTwoOfThree(w, l, 'E', which);
    P_WerzPresetKennlinie(w, 0, true);
    P_DeriveAKRequirements();
    vx::follow_installation_defaults();
    P_WerzResultsInvalid();
}

// The characteristic curves of both loads left to the program again and
// preset from the appliance, as a new heat generator has them: coefficients
// typed for the appliance before belong to it, not to the type chosen.
void clear_curves(int n)
{
    // state word of a value left to the program and not yet given
    constexpr std::int32_t kLeftToTheProgram = 129;
    TKennlinie& k = EDaten.WerzE[n].Kennlinie;
    for (int l = 1; l <= 2; ++l) {
        for (int i = 0; i <= 4; ++i)
            for (TZahl* z : {&k.bi(l, i), &k.ba(l, i)}) z->State = kLeftToTheProgram;
        for (int i = 0; i <= 2; ++i)
            for (TZahl* z : {&k.yi(l, i), &k.ya(l, i)}) z->State = kLeftToTheProgram;
    }
    P_WerzPresetKennlinie(n, 0, true);
}

void clear_marks_and_emissions(TWerzE& w)
{
    for (TAuswahl* a : {&w.Kategorie, &w.Hersteller, &w.Typ, &w.Brennstoff}) a->State &= ~(2 | 4 | 8);
    P_ClearWerzEmissions(f_CurrentWerzNo());
}

// The own-appliance line marks every field but the category "not given"
// ("~"): the take-over of each field keeps the working value and clears its
// list marks, so no value follows the buffer on a later refresh. The rest of
// the catalogue take-over (completion of the buffer, outlet sections, the
// air connection, the draught diverter) would put buffer values in place of
// typed ones and does not run.
void adopt_own_appliance(int n)
{
    std::vector<TValueRef> list;
    P_WerzFieldList(n, list);
    const std::ptrdiff_t distance = f_RecordDistance(EDaten.WerzE[n], EDaten.WerzH[n]);
    // A field the line leaves empty (a number without a value, a setting
    // coded -1) states nothing about the appliance: what the user set there
    // (the efficiency, the fan) stays as a field the line marks not given.
    constexpr std::int32_t kNotGiven = 512;
    // The heat input, CO2 content and flue-gas flows the program works out
    // from the category, fuel and output stay its to work out: the line
    // states none of them, and without them the appliance has no flue gas.
    TWerzE& e = EDaten.WerzE[n];
    std::vector<TZahl*> derived;
    for (int l = 1; l <= 2; ++l)
        for (TZahl* z : {&e.QF[l], &e.Eta[l], &e.Co2W[l], &e.O2W[l], &e.mW[l], &e.VW[l]})
            if (f_HasBits(z->State, 1)) derived.push_back(z);
    for (const TValueRef& r : list) {
        const TValueRef b = f_ValueRefShifted(r, distance);
        if (const auto* z = std::get_if<TZahl*>(&b); z && f_IsUndefined((*z)->Value)) (*z)->State = kNotGiven;
        if (const auto* c = std::get_if<TAuswahlCode*>(&b); c && (*c)->Code < 0) (*c)->State = kNotGiven;
        P_AdoptByKind(r, distance, false, true);
    }
    for (TZahl* z : derived) P_SetBits(z->State, 1);
    // The other values are the user's from here on: a flue-gas temperature
    // he has not typed stays the placeholder of an empty heat generator
    // (0 degC), which the data page would show as a measured 0 degC. It
    // becomes the undefined value, shown empty and named as missing by the
    // input check.
    for (int l = 1; l <= 2; ++l)
        if ((e.TW[l].State & 1) == 0 && f_RealLE(e.TW[l].Value, vx::kCelsiusZero)) e.TW[l].Value = Undefiniert;
}

// A value the user typed (state bit 0 clear) that a catalogue line may
// replace, with the caption and unit quantity it is shown with.
struct TTypedValue {
    const TZahl* Field;
    int Caption;
    std::uint8_t Quantity;
    int Load;
    double Before;
};

std::vector<TTypedValue> typed_values(int n)
{
    TWerzE& e = EDaten.WerzE[n];
    std::vector<TTypedValue> out;
    auto add = [&out](const TZahl& z, int caption, std::uint8_t quantity, int load) {
        if ((z.State & 1) == 0 && !f_NumberNotGiven(z.Value, quantity)) out.push_back({&z, caption, quantity, load, z.Value});
    };
    for (int l = 2; l >= 1; --l) {
        add(e.QN[l], callback_text::NominalHeatOutput, 11, l);
        add(e.Eta[l], callback_text::Efficiency, 13, l);
        add(e.QF[l], callback_text::NominalHeatInput, 11, l);
        add(e.Co2W[l], callback_text::Co2Content, 13, l);
        add(e.mW[l], callback_text::FlueGasMassFlow, 9, l);
        add(e.TW[l], callback_text::FlueGasTemperature, vx::qTemperature, l);
        add(e.PW[l], callback_text::Draught, 14, l);
    }
    return out;
}

// Names every typed value the chosen catalogue line replaced, before and
// after, so that no typed value changes unseen.
void say_replaced_values(const TWerzE& w, const std::vector<TTypedValue>& typed)
{
    std::string list;
    for (const TTypedValue& t : typed) {
        if (f_RealEQ(t.Field->Value, t.Before)) continue;
        TZahl before = *t.Field;
        before.Value = t.Before;
        std::string caption = f_Text1(st[t.Caption]);
        if (t.Load == 1) caption += " (" + f_Text1(st[callback_text::PartLoad]) + ")";
        if (!list.empty()) list += ", ";
        list += caption + " " + f_WerzValueText(before, t.Quantity) + " \xBB " + f_WerzValueText(*t.Field, t.Quantity);
    }
    if (!list.empty())
        f_MeldOK(mkInformation, f_Text1(st[callback_text::Type]), kMeldTypeReplacedValues, TMeldArgs{w.Typ.Text, list});
}

// A type chosen under a group of categories (solid fuel: 50) brings its own
// category (a wood stove of open design: 51), which the proof prints: the
// category row then shows that category, not the group it was found under.
void show_category_of_type(TWerzE& w)
{
    if (w.Kategorie.Code <= 0 || w.Kategorie.Code == w.KategorieVorwahl.Code) return;
    w.KategorieVorwahl.Code = w.Kategorie.Code;
    w.KategorieVorwahl.Text = f_AuswahlText(w.KategorieVorwahl, {f_FuelListId()});
    w.Kategorie.Text = w.KategorieVorwahl.Text;
}

void load_favourites(bool warn)
{
    const bool loaded = f_LoadChoiceFile(f_UserPath("User_WRZ.csv"), false, true, true);
    // The fixed rows (none, other, separator) make three lines: a list of no
    // more than those holds no favourite.
    if (warn && (!loaded || AwWorkList.size() <= 3))
        f_MeldOK(1, f_Text1(st[callback_text::Favourites]), callback_message::NoFavouritesYet);
}

} // namespace

void P_WerzResultsInvalid()
{
    P_ClearModuleResults(true);
    P_ClearResultFlags(0);
}

// The state bits of a value the program works out and keeps locked.
constexpr std::int32_t kDerivedAndLocked = 3;

void P_WerzCategoryChosen()
{
    TWerzE& w = werz();
    if (w.Kategorie.Code != w.KategorieVorwahl.Code) {
        const std::int32_t c = w.KategorieVorwahl.Code;
        w.Kategorie.Code = c;
        w.Kategorie.Text = w.KategorieVorwahl.Text;
        if (c == 80) w.Brennstoff.Code = 80;
        // A masonry heater burns wood and derives its masonry values at once.
        if (c == 91) P_TrolSetHeaterKind();
        // A fuel the new category cannot burn gives way to the first it can.
        Arr<std::uint8_t, 1, 21> fuels;
        P_KategorieFuelCodes(c, fuels);
        if (fuels[1] != 0 && !f_KategorieAllowsFuel(c, w.Brennstoff.Code)) {
            w.Brennstoff.Code = fuels[1];
            w.Brennstoff.Text.clear();
        }
        w.Typ.Code = 0;
        w.Typ.Text.clear();
        w.MitGeblaese.Code = one_of(c, {10, 20, 60, 65, 70, 71, 75, 100, 57, 58, 59}) ? 2 : 1;
        w.PWGeregelt.Code = 1;
        clear_marks_and_emissions(w);
        // An open fireplace is sized by its opening: its CO2, flue-gas mass
        // flow and temperature are the program's, worked out from the opening
        // and locked (F4 releases one to type the maker's figure).
        if (c == 80)
            for (TZahl* z : {&w.Co2W[2], &w.mW[2], &w.TW[2]}) P_SetBits(z->State, kDerivedAndLocked);
        P_InitPagesAndMenus(false);
        P_BuildWorkflow(page_id::Heater);
    }
    // The appliance type of the emission rules is proposed again.
    w.BIVFeuKat.Code = -1;
    vx::follow_installation_defaults();
    P_WerzResultsInvalid();
}

void P_WerzMakerChosen()
{
    TWerzE& w = werz();
    // A type name without a list code is the name the user typed for his own
    // appliance: the maker chosen for it does not take it away.
    const bool typedName = w.Typ.Code <= 0 && !w.Typ.Text.empty();
    w.HerstInfo.Text.clear();
    w.PortalOrdner.Text.clear();
    if (w.Hersteller.Code == -1) {
        w.Hersteller.Code = 0;
        w.Hersteller.Text.clear();
        w.Typ.Code = 0;
        w.Typ.Text.clear();
    } else {
        w.Typ.Code = 0;
        if (w.Hersteller.Code != 0 && !typedName) w.Typ.Text.clear();
    }
    if (w.Hersteller.Code > 0) {
        w.HerstInfo.Text = without_first_field(ChosenRowInfo);
        if (!ChosenRowExtraInfo.empty()) P_MeldTextRefs(f_Text1(st[callback_text::Resistance]), ChosenRowExtraInfo);
        w.PortalOrdner.Text = f_SemiField(w.HerstInfo.Text, 11);
    }
    if (!f_WerzHasMakerType(CurrentWerz)) clear_marks_and_emissions(w);
    if (w.RSSVorh.Code == 2) w.RSSVorh.Code = 1;
    w.BIVFeuKat.Code = -1;
    P_WerzResultsInvalid();
}

void P_WerzTypeChosen()
{
    P_WerzTypeTakenOver();
    P_WerzTypeFollowed(f_CurrentWerzNo());
}

void P_WerzTypeTakenOver()
{
    TWerzE& w = werz();
    const int n = f_CurrentWerzNo();
    w.TypInfo.Text.clear();
    w.TypZusInfo.Text.clear();
    w.TypMerkmal.Text.clear();
    const bool deleted = w.Typ.Code == -1;
    if (deleted) {
        w.Typ.Code = 0;
        w.Typ.Text.clear();
    } else if (f_IsOwnApplianceType(w.Typ.Code) && w.Hersteller.Code > 0) {
        adopt_own_appliance(n);
        // The name typed before the line was chosen names the appliance.
        if (OldValue.IntValue <= 0 && !OldValue.Text.empty()) w.Typ.Text = OldValue.Text;
    } else if (w.Typ.Code == 0 && !w.Typ.Text.empty()) {
        // A name typed that no list line holds: kept, and the user is told
        // at once where the type is chosen (the input check asks for it).
        P_SetMeldById(mkInformation, f_Text1(st[callback_text::Type]), kMeldChooseMakerFirst);
    } else if (w.Typ.Code > 0) {
        const std::vector<TTypedValue> typed = typed_values(n);
        P_SyncWerzData(n, false);
        say_replaced_values(w, typed);
        show_category_of_type(w);
        w.TypInfo.Text = ChosenRowInfo + ";" + f_RealToStr(ChosenRowNumber);
        w.TypMerkmal.Text = ChosenRowTags;
        std::string extra;
        f_ExpandTextRefs(ChosenRowExtraInfo, false, extra);
        w.TypZusInfo.Text = extra;
        if (!ChosenRowExtraInfo.empty())
            P_MeldTextRefs(w.Hersteller.Text + " " + w.Typ.Text, ChosenRowExtraInfo);
    }
    if (!deleted) clear_curves(n);
    if (!f_WerzHasMakerType(CurrentWerz)) {
        clear_marks_and_emissions(w);
        if (w.Hersteller.Code <= 0 && w.Typ.Code > 0)
            f_MeldOK(1, "", callback_message::NoMakerForType, TMeldArgs{w.Hersteller.Text, w.Typ.Text});
    }
}

void P_WerzTypeFollowed(int n)
{
    if (!vx::valid_heater_number(n)) return;
    // The catalogue line brings its own air connection: with the air drawn
    // through the annular gap the connecting piece and the appliance keep
    // theirs. What the chosen appliance needs then follows: a fan that
    // pushes its flue gas under positive pressure asks its installation room
    // for a supply-air opening (a room-sealed air supply needs none), and
    // products without a catalogue type take its classes.
    P_AdaptVerbToWLA(n, false);
    P_ConnectorsFollowAirInlet(n);
    P_DeriveAKRequirements();
    room_networks_follow_output(n);
    EDaten.WerzE[n].BIVFeuKat.Code = -1;
    vx::follow_installation_defaults();
    P_WerzResultsInvalid();
}

void P_WerzFuelChosen()
{
    P_DeriveAKRequirements();
    vx::follow_installation_defaults();
    P_WerzResultsInvalid();
}

void P_OpenWerzCatalogue() { P_GotoPage(page_id::HeaterUserList, true, true); }

TRowSelectArgs f_WerzMakerList(const std::string& letters, TValueRec name)
{
    const bool catalogue = UserCfg.WerzHerListe.Code == 2;
    return {.LowestCode = kLowestCatalogueCode, .HighestCode = kHighestCatalogueCode,
            .ListIds = {catalogue ? callback_list::Makers : callback_list::Favourites},
            .OnExtra = P_OpenWerzCatalogue, .ExtraHint = st[catalogue ? callback_text::FullList : callback_text::Favourites],
            .ExtraGlyph = catalogue ? "SB_F5ListeOri" : "SB_F5ListeFav", .ListFilter = "#" + letters,
            .FillRecs = {name}};
}
void P_OpenWerzPage62() { P_GotoPage(page_id::HeaterFilter, true, true); }
void P_OpenWerzPage64() { P_GotoPage(page_id::HeaterLoad, true, true); }

void P_NormalizeWerzAndRefresh()
{
    P_NormalizeE2BList(60, f_CurrentWerzNo());
    P_InitPagesAndMenus(false);
    P_WerzResultsInvalid();
}

void P_ToggleDispQN()
{
    swap_code(werz().xDispQN);
    P_WerzResultsInvalid();
    rebuild();
}

void P_ToggleDispQF()
{
    swap_code(werz().xDispQF);
    P_WerzResultsInvalid();
    rebuild();
}

void P_ToggleAlterCo2O2() { toggle_setting(CommonData1.AlterCo2O2); }
void P_ToggleAlterQFEta() { toggle_setting(CommonData1.AlterQFEta); }
void P_ToggleAltermV() { toggle_setting(CommonData1.AltermV); }
void P_ToggleAltermLV() { toggle_setting(CommonData1.AltermLV); }

// The values that follow from the output (the heat input, and of a
// catalogue appliance its flue-gas values scaled to the new output) are
// completed at once, as leaving the page completes them: the page rebuilt
// around the row shows the mass flow that the calculation and the proof use.
// The room's combustion-air network follows the output too.
void P_WerzQNChanged()
{
    const int w = f_CurrentWerzNo();
    P_SyncWerzData(w, true);
    P_CompleteHeaterData(w);
    room_networks_follow_output(w);
    P_WerzResultsInvalid();
}

void P_WerzRequirementChanged()
{
    P_DeriveAKRequirements();
    P_WerzResultsInvalid();
}

void P_WerzRefresh()
{
    P_WerzResultsInvalid();
    rebuild();
}

void P_WerzPWGChanged() { pressures_changed("PWG"); }

// A pressure loss of 0 Pa (typed, or put in by the row's range check for a
// value below it) stands for one not given, and the usual value of the heat
// generator takes its place: the message says which value the row now
// holds, after the range check's message where that one put the 0 in.
void P_WerzHGVChanged()
{
    const int w = f_CurrentWerzNo();
    TWerzE& e = EDaten.WerzE[w];
    TMV* row = f_ActiveElement();
    TZahl* typed = nullptr;
    for (int l = f_FirstLoadIndex(w); l <= 2; ++l)
        if (row && row->ValueRec == TValueRec(&e.HGV[l])) typed = &e.HGV[l];
    const double committed = typed ? typed->Value : Undefiniert;
    for (int l = f_FirstLoadIndex(w); l <= 2; ++l) P_HeaterPressureTwoOfThree(w, l, 'E', "HGV");
    if (typed && f_RealLE(committed, 0.0) && !f_RealEQ(typed->Value, committed)) {
        const auto shown = [row](double x) { return f_FmtValueUnit(row->Quantity, row->UnitIndex, x); };
        MeldRec.append = MeldRec.pending;
        P_SetMeldById(MeldRec.pending ? MeldRec.kind : mkWarning, row->Caption, kMeldPressureLossNotGiven,
                      {shown(row->MinValue), shown(typed->Value), shown(row->MinValue), shown(row->MaxValue)});
    }
    P_WerzPresetKennlinie(w, 0, true);
    P_WerzResultsInvalid();
}

void P_WerzPWSignChanged()
{
    P_ApplyPWXFactor(f_CurrentWerzNo());
    pressures_changed("PW");
}

void P_WerzPWSignChangedHint()
{
    P_WerzPWSignChanged();
    P_BetriebsweiseAutoHint();
}

void P_NegatePWXFak()
{
    TWerzE& w = werz();
    w.PWXFak.Code = w.PWXFak.Code < 0 ? 1 : -1;
    P_ApplyPWXFactor(f_CurrentWerzNo());
    vx::follow_installation_defaults();
    P_WerzResultsInvalid();
    rebuild();
}

void P_ShowWerzDraughtNote()
{
    f_MeldOK(1, f_Text1(st[callback_text::Draught]), callback_message::MakerStatesDraught,
             TMeldArgs{werz().Hersteller.Text});
}

void P_FillProductWorkingList() { P_FillWorkingList({200000}, "", "", false); }

void P_ReloadWerzFavourites() { load_favourites(true); }
void P_LoadWerzFavouritesQuiet() { load_favourites(false); }

void f_WerzListFilterLetters(std::string& out)
{
    out = f_IsDomestic() ? "C" : "W";
    if (f_IsLuftfuehrung21() == false) out += "D";
    out += f_IsLuftversorgung2() ? "2" : "1";
}

void f_WerzDeliverableLetter(std::string& out) { out = UserCfg.WerzFilter.NurLieferbare.Code == 2 ? "L" : ""; }

