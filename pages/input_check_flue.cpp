// The input check of the installation rooms, the flue products and their
// geometry, the accessories and the air ducts: the groups that follow the
// heat generators in the same check run.
#include "air/air_service.h"
#include "calc/calc_service.h"
#include "calc/geometry/item_lengths.h"
#include "calc/heaters/heater_limits.h"
#include "calc/inputs/input_derivation.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/predicates/system_predicates.h"
#include "calc/products/product_cross_sections.h"
#include "calc/topology/flue_paths.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "calc/walls/materials.h"
#include "calc/walls/wall_resistance.h"
#include "chimney/chimney_service.h"
#include "core/codes/codes.h"
#include "core/ids/list_numbers.h"
#include "core/ids/page_ids.h"
#include "core/notices/notices.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/units/units.h"
#include "exchange/exchange_service.h"
#include "heaters/heaters_service.h"
#include "texts/lists/selection_lists.h"
#include "ui/page_switch.h"
#include "pages/check_list.h"
#include "pages/input_check_terms.h"
#include "shell/editions/editions.h"
#include "texts/captions/mode_texts.h"
#include "texts/captions/product_texts.h"
#include "texts/captions/section_titles.h"
#include "texts/format/value_format.h"
#include "texts/lists/picture_keys.h"
#include "texts/texts_state.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using namespace vx::check_terms;

// Texts of the findings, by the wording of their English entries.
namespace flue_check_text {
constexpr int Silencer = 55;                 // Silencer
// No text of its own; the next three read "Fraction outdoors", "... in the unheated zone", "... in the heated zone".
constexpr int FractionBefore = 229;
constexpr int InstallationRoom = 283;        // Installation room
constexpr int Product = 355;                 // Product
constexpr int BuildingHeight = 357;          // Building height
constexpr int VentilationOpenings = 613;     // Ventilation openings
constexpr int Thickness = 616;               // Thickness
constexpr int PressureClassOfProduct = 681;  // Pressure class
constexpr int DistanceToCombustibles = 853;  // Distance to combustible materials (inner pipe)
constexpr int Geometry = 983;                // Geometry
constexpr int Length = 998;                  // Length
constexpr int AnnularGapPressureRule = 1180; // Annular-gap pressure rule
// Length; the next three read "Partly outdoors", "Partly in the unheated zone", "Partly in the heated zone".
constexpr int LengthBeforeParts = 1418;
constexpr int Layers = 1555;        // Layers
constexpr int OutletFitting = 1656; // Outlet fitting
constexpr int Outlet = 1660;        // Outlet
constexpr int DraughtStabiliser = 1744;     // Draught stabiliser
constexpr int CrossSection = 2020;          // Cross-section
constexpr int Roughness = 2028;             // Roughness
constexpr int SupplyAir = 2035;             // Supply air
constexpr int SootFireResistance = 2133;    // Soot-fire resistance
constexpr int Type = 2420;                  // Type
constexpr int Angle = 2456;                 // Angle
constexpr int ExtensionPiece = 2525;        // Extension piece
constexpr int DivisionOfTheLength = 2527;   // Division of the length
constexpr int ThermalResistance = 2574;     // Thermal resistance
constexpr int ThermalConductivity = 2581;   // Thermal conductivity
constexpr int Jacket = 2608;                // Jacket
constexpr int Height = 2668;                // Height
constexpr int ResistanceCoefficient = 2695; // Resistance coefficient
constexpr int PressureClass = 2732;         // Pressure class
constexpr int CombustionAirDuct = 2762;     // Combustion-air duct
} // namespace flue_check_text

// Messages of the findings, by the wording of their English text.
namespace flue_check_message {
// The value is above the admissible maximum %%. The maximum has been set.
constexpr std::int32_t ValueAboveMaximumSetToMaximum = 21021;
// The resistance coefficient of the outlet is missing.
constexpr std::int32_t ResistanceCoefficientOutletMissing = 30000;
// The silencer sits in the connecting piece, but the installation has no connecting piece.
constexpr std::int32_t SilencerInConnectingPieceButNone = 50200;
// The draught stabiliser sits in the connecting piece, but the installation has no connecting piece.
constexpr std::int32_t StabiliserInConnectingPieceButNone = 50300;
constexpr std::int32_t DataFittingIncomplete = 50700; // The data of the fitting are incomplete.
constexpr std::int32_t CrossSectionMissing = 50800;   // The cross-section is missing.
// The annular gap is below the smallest admissible gap.
constexpr std::int32_t AnnularGapBelowSmallestAdmissibleGap = 50802;
// The annular gap is below the smallest admissible gap of the air-flue system.
constexpr std::int32_t AnnularGapBelowSmallestGapOfAirFlueSystem = 50804;
// The distance of the inner pipe to combustible materials is missing.
constexpr std::int32_t DistanceInnerPipeCombustibleMaterialsMissing = 50806;
constexpr std::int32_t AnnularGapBelow = 50808;                // The annular gap is below %%.
constexpr std::int32_t LengthMissing = 50810;                  // The length is missing.
constexpr std::int32_t HeightMissing = 50812;                  // The height is missing.
constexpr std::int32_t HeightAboveLength = 50814;              // The height is above the length.
constexpr std::int32_t HeightVerySmall = 50816;                // The height is very small.
constexpr std::int32_t SectionStronglyInclined = 50818;        // The section is strongly inclined.
constexpr std::int32_t SectionInclinedButNoBendsGiven = 50820; // The section is inclined, but no bends are given.
constexpr std::int32_t SectionVerticalButBendsGiven = 50822;   // The section is vertical, but bends are given.
// The pressure class of the connecting piece does not suit positive pressure.
constexpr std::int32_t ConnectingPiecePressureClassUnsuitable = 50824;
// The pressure class does not suit positive pressure.
constexpr std::int32_t PressureClassUnsuitable = 50826;
constexpr std::int32_t ThicknessLayerMissing = 50828;           // The thickness of the layer is missing.
constexpr std::int32_t ThermalConductivityLayerMissing = 50830; // The thermal conductivity of the layer is missing.
constexpr std::int32_t BendAngleAbove30 = 50832;                // The bend angle is above 30°.
constexpr std::int32_t RoughnessMissing = 50838;                // The roughness is missing.
constexpr std::int32_t NoLayerGiven = 50840;                    // No layer is given.
constexpr std::int32_t KindWallMissing = 50842;                 // The kind of wall is missing.
constexpr std::int32_t WallThicknessMissing = 50844;            // The wall thickness is missing.
constexpr std::int32_t WallMaterialMissing = 50846;             // The wall material is missing.
// With positive pressure the installation room needs a supply-air or an exhaust-air device.
constexpr std::int32_t PositivePressureRoomNeedsAirDevice = 50850;
// The combustion air comes from outside: the installation room needs a supply-air or an exhaust-air device.
constexpr std::int32_t OutsideCombustionAirRoomNeedsAirDevice = 50852;
// Solid fuels in wet operation: the suitability of the chimney must be checked.
constexpr std::int32_t SolidFuelsWetOperationCheckChimney = 50898;
// The pressure rule applies to this annular gap: please check the gap.
constexpr std::int32_t PressureRuleAppliesToAnnularGap = 50910;
constexpr std::int32_t ProductTypeMissing = 50920;       // The product type is missing.
constexpr std::int32_t BuildingLowerThanChimney = 50922; // The building is lower than the chimney.
// The building is more than 6 m higher than the chimney.
constexpr std::int32_t BuildingMoreThan6MHigher = 50924;
// No type has been chosen from the list. Choose the maker, then the type. A product the lists do not hold is found
// under the maker 'Generic': for an appliance of your own, choose the type 'Own appliance' there. The values and any
// name entered are kept.
constexpr std::int32_t NoTypeChosenFromList = 50930;
constexpr std::int32_t HeightConnectingPieceNotGiven = 50950; // The height of the connecting piece is not given.
constexpr std::int32_t ConnectingPieceFalls = 50952;          // The connecting piece falls.
constexpr std::int32_t SumNominalHeatOutputsAbove = 60140;    // The sum of the nominal heat outputs is above %%.
constexpr std::int32_t ValueBelow = 60370;                    // The value is below %%.
constexpr std::int32_t ValueAbove = 60380;                    // The value is above %%.
} // namespace flue_check_message
bool automat() { return AutomatRunning != 0; }

bool pressure_class_ok(std::int32_t code)
{
    switch (code % 100) {
    case 20: case 21: case 30: case 31: case 32: case 40: case 41: return true;
    default: return false;
    }
}

// A layer of a wall with its material given: its thickness and its
// conductivity above 0.
void check_layer(TSchichtE& s, std::uint8_t page, const TFindingText& place, std::int32_t element)
{
    add_value_check(kCheckError, !le(s.Dicke.Value, 0), place, text(flue_check_text::Thickness),
                    flue_check_message::ThicknessLayerMissing, s.Dicke, s.Dicke.Value, page, &s.Dicke, element, -1, -1,
                    vx::TRange::ShellThickness, 0);
    add_value_check(kCheckError, !le(s.Wlz.Value, 0), place, text(flue_check_text::ThermalConductivity),
                    flue_check_message::ThermalConductivityLayerMissing, s.Wlz, s.Wlz.Value, page, &s.Wlz, element, -1,
                    -1, vx::TRange::LayerConductivity, 0);
}

// Wall of section k of product item a: layered or single shell, roughness
// (empty layers are "no material" and the conductivities are derived,
// vx::derive_project_inputs).
void check_wall(int a, int k, std::uint8_t page, const TFindingText& place, std::int32_t element)
{
    TAKManE& p = EDaten.AKManE[a];
    if (p.MArt[k].Code == 1) {
        bool any = false;
        for (int w = 1; w <= 6; ++w)
            if (p.Schicht(k, w).Mat.Code >= 0) any = true;
        add_check(kCheckError, any, place, text(flue_check_text::Layers), flue_check_message::NoLayerGiven, "", "",
                  page, &p.Schicht(k, 1).Mat, element, -1, -1);
        for (int w = 1; w <= 6; ++w) {
            TSchichtE& s = p.Schicht(k, w);
            if (s.Mat.Code < 0) continue;
            check_layer(s, page, place, element);
        }
    } else if (p.MArt[k].Code == 2) {
        // The shell's name is a choice of the wall page only where the
        // resistance groups apply (the name stands for a group); elsewhere
        // the finding leads to the resistance the page asks for instead.
        if (f_WdwGroupsUsed(f_AKItemKind(a)) || JobEngineMode)
            add_check(kCheckError, p.Mantel[k].Bez.Code > 0, place, text(flue_check_text::Jacket),
                      flue_check_message::KindWallMissing, "", "", page, &p.Mantel[k].Bez, element, -1, -1);
        else
            add_check(kCheckError, p.Mantel[k].Bez.Code > 0, place, text(flue_check_text::ThermalResistance),
                      flue_check_message::KindWallMissing, "", "", page, &p.Mantel[k].Wdw, element, -1, -1);
        add_value_check(kCheckError, !le(p.Mantel[k].Dicke.Value, 0), place, text(flue_check_text::Thickness),
                        flue_check_message::WallThicknessMissing, p.Mantel[k].Dicke, p.Mantel[k].Dicke.Value, page,
                        &p.Mantel[k].Dicke, element, -1, -1, vx::TRange::ShellThickness, 0);
        add_check(kCheckError, p.Schicht(k, 1).Mat.Code >= 0, place, text(flue_check_text::Layers),
                  flue_check_message::WallMaterialMissing, "", "", page, &p.Schicht(k, 1).Mat, element, -1, -1);
    }
    if (p.MArt[k].Code == 1 || p.MArt[k].Code == 2)
        add_value_check(kCheckError, !le(p.IWRauh[k].Value, 0), place, text(flue_check_text::Roughness),
                        flue_check_message::RoughnessMissing, p.IWRauh[k], p.IWRauh[k].Value, page, &p.IWRauh[k],
                        element, -1, -1, vx::wall_roughness_range(a), 0);
}

// Annular gap of a shaft with inner pipe; warningMin: 50808 is a warning.
void check_annular_gap(int a, std::uint8_t page, const TFindingText& place, std::int32_t element, std::int32_t key,
                       bool warningMin)
{
    if (!(f_AKManTwoSections(a) && f_AKManIsShaftWithPipe(a))) return;
    TAKManE& p = EDaten.AKManE[a];
    const int o = f_AKManOuterSection(a);
    const double d = f_AKManAnnularGap(a);
    const double m = f_AKManMinAnnularGap(a);
    if (m > 0 && m < 0.002) {
        const bool digit678 = f_AKManDigitIs678(a, o);
        add_check(kCheckError, !lt(d, m), place, text(flue_check_text::CrossSection),
                  digit678 ? flue_check_message::AnnularGapBelowSmallestGapOfAirFlueSystem
                           : flue_check_message::AnnularGapBelowSmallestAdmissibleGap,
                  "", "", page, &p.QS[o].QX, element, digit678 ? key : engine_key(key), -1);
    } else if (m >= 0.002 && (f_AnlagenNormOn() || f_AnlagenNormOnAlt() || f_EditionWosk())) {
        TZahl gap = p.QS[o].QX;
        gap.Value = m;
        add_check(warningMin ? kCheckWarning : kCheckError, !lt(d, m), place, text(flue_check_text::CrossSection),
                  flue_check_message::AnnularGapBelow, f_FmtValueRecUnit(gap), "", page, &p.QS[o].QX, element,
                  engine_key(key), -1);
    }
}

void check_fittings(Arr<TWidE, 1, 9>& wid, std::uint8_t page, const TFindingText& place, std::int32_t element)
{
    for (int w = 1; w <= 9; ++w) {
        if (wid[w].Anz.Code < 0 || wid[w].Art.Code < 0) continue;
        add_check(kCheckError, !f_IsUndefined(wid[w].Win.Value), place, text(flue_check_text::Angle),
                  flue_check_message::DataFittingIncomplete, "", "", page, &wid[w].Win, element, -1, -1);
        add_check(kCheckError, !f_IsUndefined(wid[w].Zeta.Value), place, text(flue_check_text::ResistanceCoefficient),
                  flue_check_message::DataFittingIncomplete, "", "", page, &wid[w].Zeta, element, -1, -1);
    }
}

// The zone rows of a length split show the lengths (display setting 1) or
// the shares the lengths are worked out from. A finding on a length names
// the row the page shows, so that its jump lands on a field; the engine's
// answer keeps the length.
bool zone_shares_shown(const TAuswahl& display) { return !JobEngineMode && display.Code != 1; }

// ---- group 3: installation rooms ------------------------------------------------

void check_rooms()
{
    if (automat() || f_OemEdition()) return;
    const int n = f_WARaumCount();
    // Positive pressure at a heat generator, or a second fan in the flue,
    // without an annular gap that could bring the air: the room needs a
    // supply-air or an exhaust-air device.
    if ((f_AnyHeaterPositivePressure() || f_VEVChosen()) && !f_AirInGapPossible()) {
        const std::int32_t message = f_IsLuftversorgung2() ? flue_check_message::OutsideCombustionAirRoomNeedsAirDevice
                                                           : flue_check_message::PositivePressureRoomNeedsAirDevice;
        for (int u = 1; u <= n; ++u) {
            const int v = n - u + 1;
            add_check(kCheckError, f_RaumHasZulDevice(v, 1) || f_RaumHasAblDevice(v, 1),
                      text(flue_check_text::InstallationRoom), text(flue_check_text::SupplyAir), message, "", "",
                      page_id::AirNetwork, &EDaten.LvbE[v].RaumE[1].RZulArtE, u, -1, -1);
        }
    }
    for (int u = 1; u <= n; ++u) {
        const int v = n - u + 1;
        double sum = 0;
        for (int w = 1; w <= std::min(EDaten.E2B.WerzEN, 30); ++w) {
            const std::int32_t c = EDaten.WerzE[w].Kategorie.Code;
            if (f_WARaumOfLetter(first_letter_digit(EDaten.E2B.WerzES[w])) != v) continue;
            if (c == 50 || c == 51 || (c >= 55 && c <= 59))
                if (!f_IsUndefined(EDaten.WerzE[w].QN[2].Value)) sum += EDaten.WerzE[w].QN[2].Value;
        }
        // The sum, the category and the finding all belong to the room's
        // own network v (rooms are stored in reverse order).
        if (EDaten.LvbE[v].LvbKategorie.Code != 2 && sum > 50 + 1e-9) {
            add_check(kCheckError, false, text(flue_check_text::InstallationRoom),
                      text(flue_check_text::InstallationRoom), flue_check_message::SumNominalHeatOutputsAbove,
                      f_FmtValueUnit(vx::qPower, 1, 50), "", page_id::AirNetwork, &EDaten.LvbE[v].LvbKategorie, u, -1,
                      -1);
        }
    }
}

// ---- groups 4 and 5: connecting pieces ---------------------------------------------

// Pressure class under positive pressure: a catalogue product (maker and
// type) must be tight enough (a product typed by hand has been taken as
// tight, vx::derive_project_inputs).
void check_pressure_class(TAKManE& p, int a, const TFindingText& place, std::int32_t element, std::int32_t message,
                          std::uint8_t page, std::int32_t key)
{
    if (f_AKManHasMakerType(a))
        add_check(kCheckError, pressure_class_ok(p.NPH.Code), place, text(flue_check_text::PressureClass), message, "",
                  "", page, &p.NPH, element, key, -1);
}

// The place of a product's class warning: the section title without the
// range of its letters, which the proof would print as "1...C"; the line
// still leads to the product's own class row.
std::string finding_place(const TFindingText& place)
{
    std::string t = place.text();
    const std::size_t at = t.find(' ');
    const std::size_t dots = t.find("...");
    if (dots != std::string::npos && at != std::string::npos && at < dots) t = t.substr(0, t.rfind(' ', dots));
    return t;
}

// A flue product where a solid fuel burns must withstand a soot fire
// (DIN 18160-1: class G, the class the program derives for such an
// installation); a product given as O is answered on its class row.
constexpr std::int32_t kMeldSootFireClass = 97300;
void check_soot_fire_class(TAKManE& p, const TFindingText& place, std::int32_t element, std::uint8_t page)
{
    if (f_AnyWerzSolidFuel() && p.RussB.Code >= 0)
        add_check(kCheckWarning, f_EnSootFireText(p.RussB.Code) == "G", finding_place(place),
                  text(flue_check_text::SootFireResistance), kMeldSootFireClass, "", "", page, &p.RussB, element, -1,
                  -1);
}

// A burner fan's positive pressure at the flue outlet is designed in
// positive pressure only when every product is classed for it: one of
// class N keeps the whole flue system in negative pressure, which the
// result page shows, and its class row says why.
constexpr std::int32_t kMeldNegativeClassKeepsNegative = 97302;
void check_negative_class_holds(TAKManE& p, const TFindingText& place, std::int32_t element, std::uint8_t page)
{
    const bool automatic = (EDaten.KonzepE.Betriebsweise.State & 1) != 0;
    if (!automatic || !f_AnyHeaterPositivePressure() || f_PositivePressureOperation()) return;
    add_check(kCheckWarning, p.NPH.Code != 10 && p.NPH.Code != 11, finding_place(place),
              text(flue_check_text::PressureClassOfProduct), kMeldNegativeClassKeepsNegative, "", "", page, &p.NPH,
              element, -1, -1);
}

// A section in no set of its kind (its set's letters emptied, as a
// hand-edited or damaged file can leave them, or a section left out by a
// program that wrote the file without the element assignment's
// normalisation) has no product or no geometry: the set-up skips it, and the
// flue gas would pass it without a cross-section, a wall or a length. The
// window gives such a section a set only when its list is edited, so a
// file opened as stored computes the same on every road; the check names
// the first section in no set and leads to the assignment page of the kind,
// where it is given to a set.
constexpr std::int32_t kMeldSectionWithoutProduct = 97416, kMeldSectionWithoutGeometry = 97418;
void check_section_served(std::int32_t sections, std::int32_t (*setOf)(std::int32_t), bool connecting, bool product)
{
    for (int section = 1; section <= sections; ++section) {
        if (setOf(section) >= 0) continue;
        const TFindingText place([section, connecting] {
            const std::string letter(1, f_DigitChar(section));
            return connecting ? f_VerSectionTitle(letter, 0, "") : f_SchSectionTitle(letter, 0, "");
        });
        const std::uint8_t page =
            connecting ? (product ? page_id::ConnectorProductAssignment : page_id::ConnectorGeometryAssignment)
                       : (product ? page_id::ChimneyProductAssignment : page_id::ChimneyGeometryAssignment);
        add_check(kCheckError, false, place, text(product ? flue_check_text::Product : flue_check_text::Geometry),
                  product ? kMeldSectionWithoutProduct : kMeldSectionWithoutGeometry, "", "", page,
                  static_cast<const TAuswahl *>(nullptr), section, -1, -1);
        return;
    }
}

void check_sections_served()
{
    if (f_HasVerbst()) {
        const std::int32_t n = std::min(f_VerbSectionCount(0), 62);
        check_section_served(n, f_VManSetOfLetter, true, true);
        check_section_served(n, f_VGeoSetOfLetter, true, false);
    }
    // The extension piece is its own set (item 33) and always served.
    const std::int32_t n = std::min(f_SchoSectionCount(), 32);
    check_section_served(n, f_SManSetOfLetter, false, true);
    check_section_served(n, f_SGeoSetOfLetter, false, false);
}

void check_connecting_products()
{
    for (int v = 1; v <= std::min(EDaten.E2B.VManEN, 62); ++v) {
        const int a = v + 33;
        TAKManE& p = EDaten.AKManE[a];
        const std::int32_t element = first_letter_digit(EDaten.E2B.VManES[v]);
        const TFindingText place([v] { return f_VerSectionTitle(EDaten.E2B.VManES[v].Text, 0, ""); });
        const int f = f_AKManFlueSection(a);
        const int o = f_AKManOuterSection(a);
        for (int k = f; k <= o; ++k)
            add_value_check(kCheckError, !le(p.QS[k].QX.Value, vx::kCheckedSectionAbove), place,
                            text(flue_check_text::CrossSection), flue_check_message::CrossSectionMissing, p.QS[k].QX,
                            p.QS[k].QX.Value, page_id::ConnectorProduct, &p.QS[k].QX, element, engine_key(36), -1,
                            vx::TRange::ConnectorSection, vx::kCheckedSectionAbove);
        check_annular_gap(a, 87, place, element, 37, false);
        std::string gapLetters;
        P_VManAirGapLetters(v, gapLetters);
        if (!gapLetters.empty())
            add_value_check(kCheckError, !le(p.QS[2].QX.Value, vx::kCheckedSectionAbove), place,
                            text(flue_check_text::CrossSection), flue_check_message::CrossSectionMissing, p.QS[2].QX,
                            p.QS[2].QX.Value, page_id::ConnectorProduct, &p.QS[2].QX, element, engine_key(36), -1,
                            vx::TRange::ConnectorSection, vx::kCheckedSectionAbove);
        if (JobEngineMode && !automat() && f_PositivePressureOperation())
            check_pressure_class(p, a, place, element, flue_check_message::ConnectingPiecePressureClassUnsuitable, 90,
                                 38);
        if (!automat()) {
            check_soot_fire_class(p, place, element, page_id::ConnectorProductData);
            check_negative_class_holds(p, place, element, page_id::ConnectorProductData);
        }
        for (int k = f; k <= o; ++k) check_wall(a, k, k == 1 ? 91 : 92, place, element);
    }
}

void check_geometry_basics(TAKGeoE& g, std::uint8_t page, const TFindingText& place, std::int32_t element,
                           std::int32_t keyL, std::int32_t keyH, vx::TRange length = vx::TRange::ChimneyLength)
{
    add_value_check(kCheckError, !le(g.L.Value, 0), place, text(flue_check_text::Length),
                    flue_check_message::LengthMissing, g.L, g.L.Value, page, &g.L, element, engine_key(keyL), -1,
                    length, 0);
    add_check(kCheckError, !gt(std::fabs(g.H.Value), g.L.Value), place, text(flue_check_text::Height),
              flue_check_message::HeightAboveLength, "", "", page, &g.HX, element, engine_key(keyH), -1);
}

void check_connecting_geometry()
{
    const bool standard = f_AnlagenNormOn() || f_AnlagenNormOnAlt();
    for (int v = 1; v <= std::min(EDaten.E2B.VGeoEN, 62); ++v) {
        TAKGeoE& g = EDaten.AKGeoE[v + 33];
        const std::int32_t element = first_letter_digit(EDaten.E2B.VGeoES[v]);
        const TFindingText place([v] { return f_VerSectionTitle(EDaten.E2B.VGeoES[v].Text, 0, ""); });
        check_geometry_basics(g, 95, place, element, 39, 40, vx::TRange::ConnectorLength);
        const bool shares = zone_shares_shown(CommonData0.AlterAKObfLenAnt);
        for (int j = 1; j <= 3; ++j)
            add_check(kCheckError, !lt(g.LenFKW[j].Value, 0), place,
                      text(shares ? flue_check_text::FractionBefore + j : flue_check_text::LengthBeforeParts + j),
                      flue_check_message::ValueBelow, "0", "", 99, shares ? &g.AntFKW[j] : &g.LenFKW[j], element,
                      40 + j, -1);
        if (JobEngineMode) {
            const double t = f_AKGeoFKWLengthsFromFractions(v + 33);
            for (int j = 1; j <= 3; ++j)
                add_check(kCheckError, !gt(g.LenFKW[j].Value, t), place, text(flue_check_text::LengthBeforeParts + j),
                          flue_check_message::ValueAbove, f_RealToStr(t), "", page_id::ConnectorLengthSplit,
                          &g.LenFKW[j], element, 40 + j, -1);
        }
        if (standard && f_WerzCount() == 1)
            add_check(kCheckWarning, g.HXFak.Code >= 0, place, text(flue_check_text::Height),
                      flue_check_message::HeightConnectingPieceNotGiven, "", "", page_id::ConnectorGeometry, &g.HX,
                      element, -1, -1);
        if (standard && f_WerzCount() > 1)
            add_check(kCheckWarning, !lt(g.HX.Value, 0), place, text(flue_check_text::Height),
                      flue_check_message::ConnectingPieceFalls, "", "", page_id::ConnectorGeometry, &g.HX, element, -1,
                      -1);
        check_fittings(g.Wid, 96, place, element);
    }
}

// ---- groups 6 to 8: chimney -----------------------------------------------------

std::string chimney_place(int a)
{
    if (a == 33) return text(flue_check_text::ExtensionPiece);
    const int set = a;
    return f_SchSectionTitle(EDaten.E2B.SManES[set].Text, 0, "");
}

void check_chimney_products()
{
    Arr<std::int32_t, 0, 33> list{};
    P_ListSManSets(list);
    for (int i = 0; i <= 33; ++i) {
        const int a = list[i];
        if (a < 1 || a > 33) continue;
        TAKManE& p = EDaten.AKManE[a];
        const TFindingText place([a] { return chimney_place(a); });
        const std::int32_t element = a == 33 ? 33 : first_letter_digit(EDaten.E2B.SManES[a]);
        if (!automat()) {
            add_check(kCheckError, p.Typ.Code > 0, place, text(flue_check_text::Type),
                      flue_check_message::NoTypeChosenFromList, "", "", page_id::ChimneyProduct, &p.Typ, element, -1,
                      -1);
            if (f_EditionWosk())
                add_check(kCheckError, p.Typ.Code > 0, place, text(flue_check_text::Type),
                          flue_check_message::ProductTypeMissing, "", "", page_id::ChimneyProduct, &p.Typ, element, -1,
                          -1);
        }
        const int f = f_AKManFlueSection(a);
        const int o = f_AKManOuterSection(a);
        for (int k = f; k <= o; ++k)
            add_value_check(kCheckError, !le(p.QS[k].QX.Value, vx::kCheckedSectionAbove), place,
                            text(flue_check_text::CrossSection), flue_check_message::CrossSectionMissing, p.QS[k].QX,
                            p.QS[k].QX.Value, page_id::ChimneyProduct, &p.QS[k].QX, element, engine_key(44), -1,
                            vx::TRange::ChimneySection, vx::kCheckedSectionAbove);
        check_annular_gap(a, 103, place, element, 45, true);
        if (!automat()) {
            if (f_IsSpecialProductCase(a, 2))
                add_check(kCheckError, p.XXL.Code != -1, place, text(flue_check_text::DistanceToCombustibles),
                          flue_check_message::DistanceInnerPipeCombustibleMaterialsMissing, "", "",
                          page_id::ChimneyAirPath, &p.XXL, element, -1, -1);
            if (f_PositivePressureOperation())
                check_pressure_class(p, a, place, element, flue_check_message::PressureClassUnsuitable, 106,
                                     engine_key(46));
            check_soot_fire_class(p, place, element, page_id::ChimneyProductData);
            check_negative_class_holds(p, place, element, page_id::ChimneyProductData);
        }
        for (int k = f; k <= o; ++k) check_wall(a, k, k == 1 ? 108 : 109, place, element);
    }
}

void check_chimney_geometry()
{
    const bool run4 = EDaten.KonzepE.LageVerlauf.Code == 4;
    for (int v = 1; v <= std::min(EDaten.E2B.SGeoEN, 33); ++v) {
        TAKGeoE& g = EDaten.AKGeoE[v];
        const std::int32_t element = first_letter_digit(EDaten.E2B.SGeoES[v]);
        const TFindingText place([v] { return f_SchSectionTitle(EDaten.E2B.SGeoES[v].Text, 0, ""); });
        if (!run4) {
            if (f_LimitsOff())
                add_check(kCheckWarning, !le(g.H.Value, 0), place, text(flue_check_text::Height),
                          flue_check_message::HeightVerySmall, "", "", page_id::ChimneyGeometry, &g.HX, element, -1,
                          -1);
            else
                add_value_check(kCheckError, !le(g.H.Value, 0), place, text(flue_check_text::Height),
                                flue_check_message::HeightMissing, g.H, g.H.Value, page_id::ChimneyGeometry, &g.HX,
                                element, engine_key(47), -1, vx::TRange::ChimneyHeight, 0);
        }
        add_value_check(kCheckError, !le(g.L.Value, 0), place, text(flue_check_text::Length),
                        flue_check_message::LengthMissing, g.L, g.L.Value, page_id::ChimneyGeometry, &g.L, element,
                        engine_key(48), -1, vx::TRange::ChimneyLength, 0);
        if (!run4) {
            add_check(kCheckError, !gt(std::fabs(g.H.Value), g.L.Value), place, text(flue_check_text::Height),
                      flue_check_message::HeightAboveLength, "", "", page_id::ChimneyGeometry, &g.HX, element,
                      engine_key(49), -1);
            if (!automat() && f_WerzCount() != 1)
                add_check(kCheckWarning, !lt(g.H.Value, 0.3), place, text(flue_check_text::Height),
                          flue_check_message::HeightVerySmall, "", "", page_id::ChimneyGeometry, &g.HX, element, -1,
                          -1);
        }
        check_fittings(g.Wid, 114, place, element);
        if (!run4) {
            add_check(kCheckWarning, !lt(g.H.Value, 0.866 * g.L.Value), place, text(flue_check_text::Height),
                      flue_check_message::SectionStronglyInclined, "", "", page_id::ChimneyGeometry, &g.HX, element, -1,
                      -1);
            bool fittings = false;
            for (int w = 1; w <= 4; ++w)
                if (g.Wid[w].Anz.Code > 0) fittings = true;
            const bool vertical = f_RealEQ(g.H.Value, g.L.Value);
            if (!fittings)
                add_check(kCheckWarning, vertical, place, text(flue_check_text::Height),
                          flue_check_message::SectionInclinedButNoBendsGiven, "", "", page_id::ChimneyGeometry, &g.HX,
                          element, -1, -1);
            else
                add_check(kCheckWarning, !vertical, place, text(flue_check_text::Height),
                          flue_check_message::SectionVerticalButBendsGiven, "", "", page_id::ChimneyGeometry, &g.HX,
                          element, -1, -1);
        }
        if (!automat() && f_NegativePressureSystem())
            for (int w = 1; w <= 9; ++w)
                if (g.Wid[w].Anz.Code > 0)
                    add_check(kCheckWarning, !gt(g.Wid[w].Win.Value, 30), place, text(flue_check_text::Angle),
                              flue_check_message::BendAngleAbove30, "", "", page_id::ChimneyResistances, &g.Wid[w].Win,
                              element, -1, -1);
        for (int j = 1; j <= 3; ++j) {
            if (EDaten.xSZusSchichtVorh[j].Code != 2) continue;
            if (j == 1 && EDaten.SZusSchichtImFreienBekannt.Code != 2) continue;
            for (int w = 1; w <= 4; ++w) {
                TSchichtE& s = EDaten.SZusSchicht(j, w);
                if (s.Mat.Code < 0) continue;
                check_layer(s, 120, place, element);
            }
        }
    }
}

// The note of a building lower than the chimney: the height it must reach.
constexpr std::int32_t kBuildingBelowChimneyTop = 97311;

// The building must reach at least the top of the chimney, and a building
// much higher than the chimney hints at a mistyped height. A height of 0 is
// the value of a project whose building height was never given: nothing to
// compare.
void check_building_height(std::int32_t element)
{
    if (automat()) return;
    TZahl& b = EDaten.SBauhoehe;
    if (f_IsUndefined(b.Value) || !f_RealGT(b.Value, 0)) return;
    const double t = f_SchoTotalHeightExt(0);
    if (f_IsUndefined(t)) return;
    const TFindingText place([] { return f_CapFlueVertical(3) + " - " + text(flue_check_text::DivisionOfTheLength); });
    // The finding names the height to reach: the page's own "at least" is
    // out of sight once the check window lists it.
    std::string needed;
    if (lt(b.Value, t)) {
        TZahl top = b;
        top.Value = t;
        needed = f_MeldTextFilled(kBuildingBelowChimneyTop, {f_FmtValueRecUnit(top)});
    }
    add_check(kCheckError, !lt(b.Value, t), place, text(flue_check_text::BuildingHeight),
              flue_check_message::BuildingLowerThanChimney, "", needed, page_id::ChimneyCourse, &b, element, -1, -1);
    add_check(kCheckWarning, lt(b.Value, t + 6), place, text(flue_check_text::BuildingHeight),
              flue_check_message::BuildingMoreThan6MHigher, "", "", page_id::ChimneyCourse, &b, element, -1, -1);
}

void check_chimney_totals()
{
    const int top = f_SchoSectionCount();
    if (vx::flue_items::chimney(top)) {
        const double s = f_SchoListHeightSum();
        const int topSet = std::max(1, std::min(EDaten.E2B.SGeoEN, 33));
        TAKGeoE& g = EDaten.AKGeoE[top];
        const TFindingText place([topSet] { return f_SchSectionTitle(EDaten.E2B.SGeoES[topSet].Text, 0, ""); });
        if (s > 1e-9)
            add_check(kCheckWarning, !lt(s, 2), place, text(flue_check_text::Height),
                      flue_check_message::HeightVerySmall, "", "", page_id::ChimneyGeometry, &g.HX, top, -1, -1);
    }
    const std::int32_t element = std::max(0, top);
    check_building_height(element);
    const TFindingText mode([] { return f_ModeTextA(); });
    const bool shares = zone_shares_shown(CommonData0.AlterSObfLenAnt);
    const bool rows23 = EDaten.KonzepE.LageVerlauf.Code == 1 || EDaten.KonzepE.LageVerlauf.Code == 4;
    for (int j = 1; j <= (rows23 ? 3 : 1); ++j) {
        const TFindingText caption([&mode, shares, j] {
            return shares   ? text(flue_check_text::FractionBefore + j)
                   : j == 1 ? mode.text()
                            : text(flue_check_text::LengthBeforeParts + j);
        });
        add_check(kCheckError, !lt(EDaten.SLenFKW[j].Value, 0), "", caption, flue_check_message::ValueBelow, "0", "",
                  119, shares ? &EDaten.SAntFKW[j] : &EDaten.SLenFKW[j], element, 50 + j, -1);
    }
    if (JobEngineMode) {
        const double l = f_SchoFKWLengthsFromFractions();
        if (f_HueSApplies())
            add_check(kCheckError, !gt(EDaten.HueS.Value, l - EDaten.HueS.Value), "",
                      text(flue_check_text::LengthBeforeParts), flue_check_message::ValueAboveMaximumSetToMaximum,
                      f_RealToStr(l - EDaten.HueS.Value), "", page_id::ChimneyCourse, &EDaten.HueS, element, 50, -1);
        for (int j = 1; j <= (rows23 ? 3 : 1); ++j)
            add_check(kCheckError, !gt(EDaten.SLenFKW[j].Value, l), "",
                      j == 1 ? mode.text() : text(flue_check_text::LengthBeforeParts + j),
                      flue_check_message::ValueAbove, f_RealToStr(l), "", page_id::ChimneyCourse, &EDaten.SLenFKW[j],
                      element, 50 + j, -1);
    }
}

void check_outlet_fitting()
{
    if (automat()) return;
    TWidE& m = EDaten.KonzepE.MuendWid;
    add_check(kCheckError, !f_IsUndefined(m.Zeta.Value),
              TFindingText([] { return text(flue_check_text::OutletFitting) + " - " + text(flue_check_text::Outlet); }),
              text(flue_check_text::Outlet), flue_check_message::ResistanceCoefficientOutletMissing, "", "",
              page_id::ChimneyOutletAccessory, &m.Zeta, -1, -1, -1);
}

void check_gap_pressure_rule()
{
    if (automat()) return;
    const int first = EDaten.KonzepE.Verlaengerung.Code == 2 ? 0 : 1;
    for (int i = first; i <= std::min(EDaten.E2B.SManEN, 33); ++i) {
        const int a = i == 0 ? 33 : i;
        if (!f_AKManGapPressureRule(a)) continue;
        add_check(kCheckError, false, chimney_place(a), text(flue_check_text::AnnularGapPressureRule),
                  flue_check_message::PressureRuleAppliesToAnnularGap, "", "", page_id::ChimneyProduct,
                  &EDaten.AKManE[a].RiSpaMatE, a == 33 ? 33 : first_letter_digit(EDaten.E2B.SManES[a]), -1, -1);
        return;
    }
}

void check_extension()
{
    if (EDaten.KonzepE.Verlaengerung.Code != 2) return;
    TAKManE& p = EDaten.AKManE[33];
    const std::int32_t element = 33;
    add_value_check(kCheckError, !le(p.QS[1].QX.Value, vx::kCheckedSectionAbove), text(flue_check_text::ExtensionPiece),
                    text(flue_check_text::CrossSection), flue_check_message::CrossSectionMissing, p.QS[1].QX,
                    p.QS[1].QX.Value, page_id::ChimneyProduct, &p.QS[1].QX, element, -1, -1, vx::TRange::ChimneySection,
                    vx::kCheckedSectionAbove);
    if (!automat() && f_PositivePressureOperation())
        add_check(kCheckError, pressure_class_ok(p.NPH.Code), text(flue_check_text::ExtensionPiece),
                  text(flue_check_text::PressureClass), flue_check_message::PressureClassUnsuitable, "", "",
                  page_id::ChimneyProductData, &p.NPH, element, -1, -1);
}

void check_accessories_without_connecting_pieces()
{
    if (f_HasVerbst()) return;
    TKonzepE& k = EDaten.KonzepE;
    if (f_NLVActive() && k.NLV.EinbauOrt.Code % 10 == 1)
        add_check(kCheckError, false, text(flue_check_text::DraughtStabiliser), f_CapConnectorMissing(),
                  flue_check_message::StabiliserInConnectingPieceButNone, "", "", page_id::AccessoryStabiliser,
                  &k.NLV.EinbauOrt, -1, -1, -1);
    if (f_ASDVorh() && k.ASD[1].EinbauOrt.Code % 10 == 1)
        add_check(kCheckError, false, text(flue_check_text::Silencer), f_CapConnectorMissing(),
                  flue_check_message::SilencerInConnectingPieceButNone, "", "", page_id::AccessorySilencer,
                  &k.ASD[1].EinbauOrt, -1, -1, -1);
}

void check_extension_geometry()
{
    if (EDaten.KonzepE.Verlaengerung.Code != 2) return;
    TAKGeoE& g = EDaten.AKGeoE[33];
    const TFindingText place(text(flue_check_text::ExtensionPiece));
    const bool warning = !automat() && f_LimitsOff();
    if (warning)
        add_check(kCheckWarning, !le(g.H.Value, 0), place, text(flue_check_text::Height),
                  flue_check_message::HeightVerySmall, "", "", page_id::ChimneyGeometry, &g.HX, 33, -1, -1);
    else
        add_value_check(kCheckError, !le(g.H.Value, 0), place, text(flue_check_text::Height),
                        flue_check_message::HeightMissing, g.H, g.H.Value, page_id::ChimneyGeometry, &g.HX, 33, -1, -1,
                        vx::TRange::ChimneyHeight, 0);
    check_geometry_basics(g, 113, place, 33, -1, -1);
    add_check(kCheckWarning, !lt(g.H.Value, 0.866 * g.L.Value), place, text(flue_check_text::Height),
              flue_check_message::SectionStronglyInclined, "", "", page_id::ChimneyGeometry, &g.HX, 33, -1, -1);
    bool fittings = false;
    for (int w = 1; w <= 4; ++w)
        if (g.Wid[w].Anz.Code > 0) fittings = true;
    const bool vertical = f_RealEQ(g.H.Value, g.L.Value);
    if (!fittings)
        add_check(kCheckWarning, vertical, place, text(flue_check_text::Height),
                  flue_check_message::SectionInclinedButNoBendsGiven, "", "", page_id::ChimneyGeometry, &g.HX, 33, -1,
                  -1);
    else
        add_check(kCheckWarning, !vertical, place, text(flue_check_text::Height),
                  flue_check_message::SectionVerticalButBendsGiven, "", "", page_id::ChimneyGeometry, &g.HX, 33, -1,
                  -1);
}

// A duct's findings lead to the duct: its page shows the duct whose number
// is the element it is opened with (the network follows the rooms' own
// choice), so the duct number is both the element and the second value.
void check_duct(TLKanE& d, std::uint8_t page, const TFindingText& place, std::int32_t n)
{
    add_value_check(kCheckError, !le(d.QS.QX.Value, 0), place, text(flue_check_text::CrossSection),
                    flue_check_message::CrossSectionMissing, d.QS.QX, d.QS.QX.Value, page, &d.QS.QX, n, n, -1,
                    vx::TRange::AirDuctSection, 0);
    add_value_check(kCheckError, !le(d.L.Value, 0), place, text(flue_check_text::Length),
                    flue_check_message::LengthMissing, d.L, d.L.Value, page, &d.L, n, n, -1, vx::TRange::AirDuctLength,
                    0);
    add_check(kCheckError, !gt(std::fabs(d.H.Value), d.L.Value), place, text(flue_check_text::Height),
              flue_check_message::HeightAboveLength, "", "", page, &d.HX, n, n, -1);
    add_range_above_check(place, text(flue_check_text::CrossSection), d.QS.QX, page, &d.QS.QX, n, n, -1,
                          vx::TRange::AirDuctSection, 0);
    add_range_above_check(place, text(flue_check_text::CrossSection), d.QS.QY, page, &d.QS.QY, n, n, -1,
                          vx::TRange::AirDuctSection, 0);
    add_range_above_check(place, text(flue_check_text::Length), d.L, page, &d.L, n, n, -1, vx::TRange::AirDuctLength,
                          0);
    add_range_above_check(place, text(flue_check_text::Height), d.H, page, &d.HX, n, n, -1, vx::TRange::AirDuctHeight,
                          0, true);
}

void check_air_ducts()
{
    const int rooms = f_WARaumCount();
    for (int u = 1; u <= rooms; ++u) {
        TLvbE& lvb = EDaten.LvbE[u];
        if (f_IsAirViaLvbDucts()) {
            const int count = std::max(0, std::min(lvb.LKSubAbs[3].Code, 3));
            for (int n = 1; n <= count; ++n)
                check_duct(lvb.LKanE(3, n), page_id::VentilationOpenings,
                           TFindingText(text(flue_check_text::VentilationOpenings)), n);
        } else if (f_LvbPLBerActive(u)) {
            const std::int32_t kind = lvb.RaumE[1].RZulArtE.Code;
            if (kind % 10 == 3) {
                const int count = std::max(0, std::min(lvb.LKSubAbs[1].Code, 3));
                for (int n = 1; n <= count; ++n)
                    check_duct(lvb.LKanE(1, n), page_id::SupplyAir,
                               TFindingText(text(flue_check_text::CombustionAirDuct)), n);
            }
        }
    }
}

void open_sizing_page(std::uint8_t page, std::int32_t element)
{
    P_GotoPage(page, false, true, {}, 0, element, -1, -1);
}

} // namespace

namespace vx {

// The engine's derivation of the inputs, to which the window adds the
// customer edition's default lengths, entered as on the geometry pages, and
// the sizing page of a product that can be sized.
void derive_checked_inputs()
{
    derive_project_inputs(
        {.automat = automat(), .defaultLength = P_AKGeoDefaultLength, .sizingPage = open_sizing_page});
}

void check_flue_groups()
{
    check_rooms();
    check_sections_served();
    if (f_HasVerbst()) {
        check_connecting_products();
        check_connecting_geometry();
    }
    check_chimney_products();
    check_chimney_geometry();
    check_chimney_totals();
    check_outlet_fitting();
    check_gap_pressure_rule();
    check_extension();
    check_accessories_without_connecting_pieces();
    check_extension_geometry();
    check_air_ducts();
}

void check_solid_fuel_note()
{
    if (!f_AnyWerzSolidFuel() || !f_WetOperation(-1)) return;
    Arr<std::int32_t, 0, 33> list{};
    P_ListSManSets(list);
    for (int i = 0; i <= 33; ++i) {
        const int a = list[i];
        if (a < 1 || a > 33) continue;
        const std::int32_t c = EDaten.AKManE[a].Kategorie.Code % 10000;
        if (c == 60 || c == 88) {
            P_AddHinweis(flue_check_message::SolidFuelsWetOperationCheckChimney, {notice_list::General}, {}, false, 0);
            return;
        }
    }
}

} // namespace vx
