#include "pages/network_check.h"

#include "air/air_service.h"
#include "calc/record/calc_data.h"
#include "core/ids/page_ids.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "pages/check_list.h"
#include "pages/input_check_terms.h"
#include "pages/result_invalidation.h"
#include "texts/captions/room_texts.h"
#include "texts/captions/section_titles.h"
#include "texts/format/value_format.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Texts of the findings, by the wording of their English entries.
namespace network_check_text {
constexpr int WindowOrDoorOutside = 76;     // Window or door to the outside
constexpr int InstallationRoom = 283;       // Installation room
constexpr int Length = 998;                 // Length
constexpr int CombustionAirNetwork = 1164;  // Combustion-air network
constexpr int RoomSequence = 1531;          // Room sequence
constexpr int RoomVolume = 2078;            // Room volume
constexpr int CrossSection = 2020;          // Cross-section
constexpr int HeatGenerators = 2641;        // Heat generators
constexpr int Resistances = 2650;           // Resistances
constexpr int Height = 2668;                // Height
constexpr int ResistanceCoefficient = 2695; // Resistance coefficient
constexpr int CombustionAirDuct = 2762;     // Combustion-air duct
constexpr int Roughness = 2028;             // Roughness
constexpr int VolumeFlow = 1537;            // Volume flow
constexpr int AirTightnessN50 = 1668;       // Air tightness of the building n50
constexpr int NegativePressure = 2470;      // Negative pressure in the installation room
} // namespace network_check_text

namespace network_check_list {
constexpr std::int32_t NetworkKinds = 11010; // the kinds of a combustion-air network
} // namespace network_check_list

// Messages of the findings, by the wording of their English text.
namespace network_check_message {
constexpr std::int32_t LengthMissing = 50810;     // The length is missing.
constexpr std::int32_t HeightMissing = 50812;     // The height is missing.
constexpr std::int32_t HeightAboveLength = 50814; // The height is above the length.
// The resistance coefficient of the fitting is missing.
constexpr std::int32_t ResistanceCoefficientFittingMissing = 50900;
// The order of the rooms is broken or a room is linked to an unused room.
constexpr std::int32_t RoomOrderBrokenOrLinkUnused = 60000;
constexpr std::int32_t NoFireplaceGivenInstallationRoom = 60010; // No fireplace is given in the installation room.
constexpr std::int32_t FireplacesNoCombustionAirLoad = 60012;    // The fireplaces have no combustion-air load.
constexpr std::int32_t RoomVolumeMissing = 60100;                // The room volume is missing.
constexpr std::int32_t LinkRoomMissing = 60104;                  // The link of the room is missing.
// The total load of the fireplaces of the room network is above %%.
constexpr std::int32_t NetworkFireplaceLoadAbove = 60110;
// Above %% the installation room needs windows, outside-air inlets or a supply-air opening.
constexpr std::int32_t InstallationRoomNeedsWindowsAbove = 60130;
constexpr std::int32_t SupplyAirNotGiven = 60132;             // The supply air is not given.
constexpr std::int32_t ExhaustAirNotGiven = 60134;            // The exhaust air is not given.
constexpr std::int32_t SumNominalHeatOutputsAbove = 60140;    // The sum of the nominal heat outputs is above %%.
constexpr std::int32_t SumNominalHeatOutputsNotAbove = 60150; // The sum of the nominal heat outputs is not above %%.
constexpr std::int32_t RoomVolumeMustBeAbove8M = 60160;       // The room volume must be above 8 m³.
} // namespace network_check_message

using vx::text;
using vx::check_terms::add_range_above_check;
using vx::check_terms::add_range_check;
using vx::check_terms::add_value_check;
// A value that is missing fails every test of a minimum.
bool at_most(double v, double bound) { return f_IsUndefined(v) || f_RealLE(v, bound); }
bool below(double v, double bound) { return f_IsUndefined(v) || f_RealLT(v, bound); }
std::string kilowatts(double v) { return f_FmtValueUnit(11, 1, v); }

// The sections of one air duct: supply (k 1, page 131, fittings on page 52)
// or exhaust (k 2, page 138, fittings on page 55; its height must not be
// negative).
void check_ducts(std::int32_t n, int k)
{
    TLvbE& N = EDaten.LvbE[n];
    const std::uint8_t page = k == 1 ? page_id::NetworkSupplyAir : page_id::NetworkExhaustAir;
    const std::uint8_t fittingPage = k == 1 ? page_id::SupplyAirResistances : page_id::ExhaustAirResistances;
    const std::string place =
        text(k == 1 ? network_check_text::CombustionAirDuct : network_check_text::WindowOrDoorOutside);
    const std::string fittingPlace = f_JoinTexts({place, " ", text(network_check_text::Resistances)});
    const int count = std::clamp(N.LKSubAbs[k].Code, 0, 3);
    for (int s = 1; s <= count; ++s) {
        TLKanE& d = N.LKanE(k, s);
        if (k == 2)
            add_value_check(kCheckError, !below(d.H.Value, 0), place, text(network_check_text::Height),
                            network_check_message::HeightMissing, d.H, d.H.Value, page, &d.H, n, s, -1,
                            vx::TRange::AirDuctHeight, vx::kRefusedOnlyBelowRange);
        add_value_check(kCheckError, !at_most(d.L.Value, 0), place, text(network_check_text::Length),
                        network_check_message::LengthMissing, d.L, d.L.Value, page, &d.L, n, s, -1,
                        vx::TRange::AirDuctLength, 0);
        add_range_above_check(place, text(network_check_text::CrossSection), d.QS.QX, page, &d.QS.QX, n, s, -1,
                              vx::TRange::AirDuctSection, 0);
        add_range_above_check(place, text(network_check_text::CrossSection), d.QS.QY, page, &d.QS.QY, n, s, -1,
                              vx::TRange::AirDuctSection, 0);
        add_range_above_check(place, text(network_check_text::Length), d.L, page, &d.L, n, s, -1,
                              vx::TRange::AirDuctLength, 0);
        add_range_above_check(place, text(network_check_text::Height), d.H, page, &d.H, n, s, -1,
                              vx::TRange::AirDuctHeight, vx::kRefusedOnlyBelowRange, k == 1);
        add_range_check(place, text(network_check_text::Roughness), d.IWRauh, page, &d.IWRauh, n, s, -1,
                        vx::TRange::AirDuctRoughness);
        P_AddCheck(kCheckError, f_IsUndefined(d.H.Value) || !f_RealGT(std::fabs(d.H.Value), d.L.Value), place,
                   text(network_check_text::Height), network_check_message::HeightAboveLength, "", "", page, &d.H, n, s,
                   -1);
        for (int w = 1; w <= 4; ++w) {
            if (d.Wid[w].Anz.Code <= 0) continue;
            add_value_check(kCheckError, !at_most(d.Wid[w].Zeta.Value, 0), fittingPlace,
                            text(network_check_text::ResistanceCoefficient),
                            network_check_message::ResistanceCoefficientFittingMissing, d.Wid[w].Zeta,
                            d.Wid[w].Zeta.Value, fittingPage, &d.Wid[w].Zeta, n, s, -1, vx::TRange::FittingZeta, 0);
        }
    }
}

// What a network's pages take typed beside its rooms' sizes and ducts: the
// building's air tightness, the negative pressure the installation room may
// take, the fans of its ways, and per room its outside-air inlets, further
// fireplaces and exhaust-air appliances. A file may hold any number there;
// one outside its range is an error naming it. A value the network does not
// use (an inlet of no count, a fan on a way without one) is not computed and
// not checked.
void check_network_values(std::int32_t n, const std::string& P, int rooms)
{
    TLvbE& N = EDaten.LvbE[n];
    constexpr int kHouseTypeOwnN50 = 8; // the house type whose air tightness is typed
    if (N.LvbVLHaustyp.Code == kHouseTypeOwnN50)
        add_range_check(P, text(network_check_text::AirTightnessN50), N.LvbN50, page_id::CombustionAirOverview,
                        &N.LvbN50, n, -1, -1, vx::TRange::AirTightnessN50);
    if (f_LvbUsesDPLBasis(n))
        add_range_check(P, f_Text(text(network_check_text::NegativePressure)), N.dPLBasis, page_id::AirNetwork,
                        &N.dPLBasis, n, -1, -1, vx::TRange::BasePressureDifference);
    constexpr int kWayByFan = 4; // the last digit of a supply or exhaust way's kind
    const TRaumE& room1 = N.RaumE[1];
    for (int a = 1; a <= 2; ++a) {
        if ((a == 1 ? room1.RZulArtE : room1.RAblArtE).Code % 10 != kWayByFan) continue;
        const TZahl& flow = N.LGeblE[a].Volstrom;
        add_range_check(P, text(network_check_text::VolumeFlow), flow,
                        a == 1 ? page_id::NetworkSupplyAir : page_id::NetworkExhaustAir, &flow, n, -1, -1,
                        vx::TRange::AirFanVolumeFlow);
    }
    constexpr int kOpenFireplace = 80, kMasonryHeater = 91;
    constexpr int kByFuelThroughput = 2, kByCombustionAir = 4; // what a further fireplace is given by
    for (int j = 1; j <= rooms; ++j) {
        TRaumE& r = N.RaumE[j];
        if (r.RBezE.Code < 0) continue;
        const std::string room = f_LvbRoomLabel(n, j);
        for (int i = 1; i <= 2; ++i) {
            if (r.RALD[i].Anzahl.Code > 0)
                add_range_check(room, text(network_check_text::VolumeFlow), r.RALD[i].ALDVol,
                                page_id::NetworkAirConnections, &r.RALD[i].ALDVol, n, -1, j,
                                vx::TRange::InletVolumeFlow);
            if (r.RZusAblE[i].Kategorie.Code >= 0)
                add_range_check(room, text(network_check_text::VolumeFlow), r.RZusAblE[i].Volstrom,
                                page_id::NetworkAirDemand, &r.RZusAblE[i].Volstrom, n, -1, j,
                                vx::TRange::ExhaustVolumeFlow);
            TZusFeuE& f = r.RZusFeuE[i];
            const int kind = f.Kategorie.Code;
            if (kind < 0 || kind == kOpenFireplace) continue;
            const int by = kind == kMasonryHeater ? 0 : f.QNBez.Code;
            const TZahl& given = by == kByFuelThroughput ? f.Brennstoffdurchsatz
                                 : by == kByCombustionAir ? f.ZVVbrLuft
                                                          : f.QN;
            const vx::TRange range = by == kByFuelThroughput ? vx::TRange::RoomFireplaceFuelRate
                                     : by == kByCombustionAir ? vx::TRange::CombustionAirVolume
                                                              : vx::TRange::RoomFireplaceOutput;
            add_range_check(room, f_ItemKindCaption(by), given, page_id::NetworkHeaters, &given, n, -1,
                            j, range);
        }
    }
}

} // namespace

std::int32_t f_CheckLvb(std::int32_t n)
{
    if (n < 1 || n > 30) return 0;
    if (WerzResultFlags[n] != 0) return 0;
    TLvbE& N = EDaten.LvbE[n];
    const std::string P = f_AuswahlText(N.LvbKategorie, {network_check_list::NetworkKinds});
    ErrorCount = 0;
    WarningCount = 0;
    CheckList.clear();
    P_LvbResultSums(n);
    const TLvbB& B = BDaten.LvbB[n];
    const bool cat1 = f_IsLvbKategorie1(n), cat2 = f_IsLvbKategorie2(n), cat3 = f_IsLvbKategorie3(n);
    TRaumE& room1 = N.RaumE[1];

    P_AddCheck(kCheckError, f_LvbCheckRoomOrder(n) <= 4, text(network_check_text::RoomSequence),
               text(network_check_text::RoomSequence), network_check_message::RoomOrderBrokenOrLinkUnused, "", "",
               page_id::CombustionAirOverview, &room1.RBezE, n, -1, 1);
    P_AddCheck(kCheckError, cat2 || !f_RealGT(B.SolidBoilerOutput, 50.0), text(network_check_text::InstallationRoom),
               text(network_check_text::InstallationRoom), network_check_message::SumNominalHeatOutputsAbove,
               kilowatts(50), "", page_id::CombustionAirOverview, &N.LvbKategorie, n, -1, 1);
    const bool noLoad = !f_RealGT(B.LoadNoOpenFire, 0.0) && !f_RealGT(B.Load1235679, 0.0);
    P_AddCheck(kCheckError, !(B.ApplianceCount > 0 && noLoad), P, text(network_check_text::HeatGenerators),
               network_check_message::FireplacesNoCombustionAirLoad, "", "", page_id::NetworkHeaters,
               &room1.RZusFeuE[1].Kategorie, n, -1, 1);
    P_AddCheck(kCheckWarning, B.ApplianceCount > 0, P, text(network_check_text::HeatGenerators),
               network_check_message::NoFireplaceGivenInstallationRoom, "", "", page_id::NetworkHeaters,
               &room1.RZusFeuE[1].Kategorie, n, -1, 1);

    for (int j = 1; j <= (cat3 ? 9 : 1); ++j) {
        TRaumE& r = N.RaumE[j];
        if (r.RBezE.Code < 0) continue;
        const std::string caption = f_LvbRoomLabel(n, j);
        // The range finding names the value with its room: "(Room volume, boiler room)".
        add_range_above_check(P, f_JoinTexts({text(network_check_text::RoomVolume), ", ", caption}), r.RVolE,
                              page_id::CombustionAirOverview, &r.RVolE, n, -1, j, vx::TRange::RoomVolume, 0);
        if (j > 1) {
            add_value_check(kCheckWarning, !at_most(r.RVolE.Value, 0), P, caption,
                            network_check_message::RoomVolumeMissing, r.RVolE, r.RVolE.Value,
                            page_id::CombustionAirOverview, &r.RVolE, n, -1, j, vx::TRange::RoomVolume, 0);
            P_AddCheck(kCheckWarning, r.RVerbArtE.Code >= 0, P, caption, network_check_message::LinkRoomMissing, "", "",
                       page_id::CombustionAirOverview, &r.RVerbArtE, n, -1, j);
        } else if (cat2) {
            P_AddCheck(kCheckError, !at_most(r.RVolE.Value, 8), P, caption,
                       network_check_message::RoomVolumeMustBeAbove8M, "", "", page_id::CombustionAirOverview, &r.RVolE,
                       n, -1, j);
        } else {
            add_value_check(kCheckError, !at_most(r.RVolE.Value, 0), P, caption,
                            network_check_message::RoomVolumeMissing, r.RVolE, r.RVolE.Value,
                            page_id::CombustionAirOverview, &r.RVolE, n, -1, j, vx::TRange::RoomVolume, 0);
        }
    }

    P_AddCheck(kCheckWarning, !(cat2 && !f_RealGT(B.SolidBoilerOutput, 50.0)), P,
               text(network_check_text::CombustionAirNetwork), network_check_message::SumNominalHeatOutputsNotAbove,
               kilowatts(50), "", page_id::CombustionAirOverview, &N.LvbKategorie, n, -1, -1);
    P_AddCheck(kCheckError, !(cat3 && f_RealGT(B.Load1234679, 100.0)), P, P,
               network_check_message::NetworkFireplaceLoadAbove, kilowatts(100), "", page_id::CombustionAirOverview,
               &N.LvbKategorie, n, -1, -1);
    const bool unsupplied = !f_RaumHasFenster(n, 1) && !f_LvbHasALD(n) && room1.RZulArtE.Code == -1;
    P_AddCheck(kCheckError, !(cat1 && f_RealGT(B.Load1234679, 100.0) && unsupplied), P, f_LvbTitle(n, 1),
               network_check_message::InstallationRoomNeedsWindowsAbove, kilowatts(100), "",
               page_id::CombustionAirOverview, &room1.xRFenVorhE, n, -1, -1);
    P_AddCheck(kCheckError, !(cat2 && room1.RZulArtE.Code == -1), P, text(network_check_text::CombustionAirNetwork),
               network_check_message::SupplyAirNotGiven, "", "", page_id::NetworkSupplyAir, &room1.RZulArtE, n, -1, -1);
    P_AddCheck(kCheckError, !(cat2 && room1.RAblArtE.Code == -1), P, text(network_check_text::CombustionAirNetwork),
               network_check_message::ExhaustAirNotGiven, "", "", page_id::NetworkExhaustAir, &room1.RAblArtE, n, -1,
               -1);

    if (room1.RZulArtE.Code % 10 == 3) check_ducts(n, 1);
    if (room1.RAblArtE.Code % 10 == 3) check_ducts(n, 2);
    check_network_values(n, P, cat3 ? 9 : 1);
    return ErrorCount;
}
