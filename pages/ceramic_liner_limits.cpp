#include "pages/ceramic_liner_limits.h"

#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/system_predicates.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "chimney/chimney_service.h"
#include "core/ids/page_ids.h"
#include "core/ids/list_numbers.h"
#include "core/notices/notices.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "exchange/exchange_service.h"
#include "modules/modules_service.h"
#include "calc/outlet/outlet_zeta.h"
#include "pages/check_list.h"
#include "texts/texts_state.h"

#include <algorithm>
#include <string>

namespace {

// Texts of the findings, by the wording of their English entries.
namespace liner_text {
constexpr int Silencer = 55;           // Silencer
constexpr int OutletNozzle = 692;      // Outlet nozzle
constexpr int ChimneyStandsFree = 944; // Chimney stands fully free
constexpr int SiteAltitude = 981;      // Altitude of the site
constexpr int FlueGasFan = 1396;       // Flue-gas fan
constexpr int PartlyOutdoors = 1419;   // Partly outdoors
constexpr int PartlyUnheated = 1420;   // Partly in the unheated zone
constexpr int Outlet = 1660;           // Outlet
constexpr int OpenFireplace = 1870;    // Open fireplace
constexpr int Chimney = 2181;          // Chimney
constexpr int ConnectingPiece = 2511;  // Connecting piece
constexpr int ExtensionPiece = 2525;   // Extension piece
constexpr int HeatGenerator = 2644;    // Heat generator
} // namespace liner_text

// Messages of the findings, by the wording of their English text.
namespace liner_message {
constexpr std::int32_t AltitudeLiesOutsideExpertOpinion = 60240; // The altitude lies outside the expert opinion (%%).
constexpr std::int32_t AllHeatGeneratorsMustBeSame = 60242;      // All heat generators must be the same.
// The CO2 content lies outside the expert opinion (%%).
constexpr std::int32_t Co2ContentOutsideExpertOpinion = 60244;
// The flue-gas temperature lies outside the expert opinion (%%).
constexpr std::int32_t FlueGasTemperatureLiesOutsideExpert = 60246;
// The draught requirement lies outside the expert opinion (%%).
constexpr std::int32_t DraughtRequirementLiesOutsideExpertOpinion = 60248;
constexpr std::int32_t AllConnectingPiecesMustBeEqual = 60250; // All connecting pieces must be equal.
// The length of the connecting piece lies outside the expert opinion (%%).
constexpr std::int32_t LengthConnectingPieceLiesOutsideExpert = 60252;
// The height of the connecting piece is above its length.
constexpr std::int32_t HeightConnectingPieceAboveLength = 60254;
// The resistances of the connecting piece lie outside the expert opinion (%%).
constexpr std::int32_t ResistancesConnectingPieceLieOutsideExpert = 60256;
constexpr std::int32_t AllChimneySectionsMustBeEqual = 60258; // All chimney sections must be equal.
constexpr std::int32_t TopSectionMustBeVertical = 60260;      // The top section must be vertical.
// The height of the top section lies outside the expert opinion (%%).
constexpr std::int32_t HeightTopSectionLiesOutsideExpert = 60262;
constexpr std::int32_t LowerSectionsMustBeVertical = 60264; // The lower sections must be vertical.
// The height of a lower section lies outside the expert opinion (%%).
constexpr std::int32_t HeightLowerSectionLiesOutsideExpert = 60266;
constexpr std::int32_t ExpertOpinionProvidesNoExtension = 60268; // The expert opinion provides for no extension.
// The expert opinion provides for no outlet with resistance.
constexpr std::int32_t ExpertOpinionProvidesNoOutletResistance = 60270;
constexpr std::int32_t ResistanceAirInletTooHigh = 60272;     // The resistance of the air inlet is too high.
constexpr std::int32_t ExpertOpinionProvidesNoNozzle = 60274; // The expert opinion provides for no nozzle.
// The expert opinion provides for no chimney-top fan.
constexpr std::int32_t ExpertOpinionProvidesNoChimneyTopFan = 60276;
constexpr std::int32_t ExpertOpinionProvidesNoSilencer = 60278; // The expert opinion provides for no silencer.
// The expert opinion provides for no draught stabiliser.
constexpr std::int32_t ExpertOpinionProvidesNoDraughtStabiliser = 60280;
// The expert opinion provides for no wind pressure at the outlet.
constexpr std::int32_t ExpertOpinionProvidesNoWindPressure = 60282;
// The expert opinion provides for no fully free-standing chimney.
constexpr std::int32_t ExpertOpinionProvidesNoFreeStanding = 60284;
// The length outdoors lies outside the expert opinion (%%).
constexpr std::int32_t LengthOutdoorsLiesOutsideExpertOpinion = 60286;
// The length in unheated rooms lies outside the expert opinion (%%).
constexpr std::int32_t LengthUnheatedRoomsLiesOutsideExpert = 60288;
// The part outdoors lies outside the expert opinion (%%).
constexpr std::int32_t PartOutdoorsLiesOutsideExpertOpinion = 60290;
// The part in unheated rooms lies outside the expert opinion (%%).
constexpr std::int32_t PartUnheatedRoomsLiesOutsideExpert = 60292;
// No approval for room-sealed operation is known for the appliance %%.
constexpr std::int32_t NoApprovalRoomSealedOperationKnown = 60296;
// The approval of the appliance for room-sealed operation must be checked.
constexpr std::int32_t RoomSealedApprovalToCheck = 92242;
// The approvals of the appliances for room-sealed operation must be checked.
constexpr std::int32_t RoomSealedApprovalsToCheck = 92243;
} // namespace liner_message

const std::string& text(int n) { return st[n]; }

bool in_range(double v, double low, double high) { return f_RealGE(v, low) && f_RealLE(v, high); }

bool same_number(const TZahl& a, const TZahl& b) { return f_RealEQ(a.Value, b.Value); }

bool same_section(const TQuerschnittE& a, const TQuerschnittE& b)
{
    return a.QForm.Code == b.QForm.Code && same_number(a.QX, b.QX) && same_number(a.QY, b.QY);
}

// Every finding of the limits check: an error, no elements, no engine key,
// the place left to the page's caption.
template <typename R>
void breach(std::int32_t message, std::uint8_t page, const R* record, const std::string& caption,
            const std::string& range)
{
    P_AddCheck(kCheckError, false, "", caption, message, range, "", page, record, -1, -1, -1);
}

// Geometry data set of item a; nullptr when the item has none.
const TAKGeoE* geometry(int a)
{
    const std::int32_t g = f_AKGeoIndexOfItem(a);
    return vx::flue_items::in_table(g) ? &EDaten.AKGeoE[g] : nullptr;
}

int connecting_items_last()
{
    int last = 33;
    for (int a = 34; a <= 95; ++a)
        if (f_AKItemPresent(a)) last = a;
    return last;
}

} // namespace

bool f_WerzEqualsFirst(int v)
{
    if (v == 1) return true;
    const TWerzE& a = EDaten.WerzE[1];
    const TWerzE& b = EDaten.WerzE[v];
    if (a.Kategorie.Code != b.Kategorie.Code || a.Hersteller.Code != b.Hersteller.Code ||
        a.Typ.Code != b.Typ.Code || a.Brennstoff.Code != b.Brennstoff.Code ||
        a.QNminAngegeben.Code != b.QNminAngegeben.Code)
        return false;
    for (int l = 2; l >= (a.QNminAngegeben.Code == 2 ? 1 : 2); --l)
        if (!same_number(a.QN[l], b.QN[l]) || !same_number(a.QF[l], b.QF[l]) || !same_number(a.Co2W[l], b.Co2W[l]) ||
            !same_number(a.mW[l], b.mW[l]) || !same_number(a.PW[l], b.PW[l]) || !same_number(a.HGV[l], b.HGV[l]))
            return false;
    if (!same_section(a.QS[1], b.QS[1]) || a.WLAVorh.Code != b.WLAVorh.Code) return false;
    if (a.WLAVorh.Code == 2 && !same_section(a.QS[2], b.QS[2])) return false;
    return a.MitGeblaese.Code == b.MitGeblaese.Code && a.PWGeregelt.Code == b.PWGeregelt.Code &&
           a.WLALage.Code == b.WLALage.Code;
}

bool f_AKManEqual(int a, int b)
{
    if (a == b) return true;
    const TAKManE& p = EDaten.AKManE[a];
    const TAKManE& q = EDaten.AKManE[b];
    return p.Kategorie.Code == q.Kategorie.Code && p.Hersteller.Code == q.Hersteller.Code &&
           p.Typ.Code == q.Typ.Code && same_section(p.QS[1], q.QS[1]) && same_section(p.QS[2], q.QS[2]);
}

bool f_OverpressureCheckCase()
{
    if (AutomatRunning) return false;
    if (!f_PositivePressureOperation()) return false;
    if (f_AnyHeaterPositivePressure()) return false;
    if (f_VEVChosen()) return false;
    return true;
}

namespace {

// The limits 2 to 6: the heat generators are equal, their flue-gas values
// lie in the ranges of the liner, and a room-sealed appliance is approved
// as one.
void check_heat_generators(int heaters, bool single)
{
    // 2 equal heat generators
    for (int v = 2; v <= heaters; ++v)
        if (!f_WerzEqualsFirst(v)) {
            breach(liner_message::AllHeatGeneratorsMustBeSame, page_id::Heater, &EDaten.WerzE[1].KategorieVorwahl,
                   text(liner_text::OpenFireplace), "");
            break;
        }
    // 3-5 flue-gas values at both loads, first failing set
    auto first_failing = [&](auto test, std::int32_t message, auto field, const std::string& range) {
        for (int v = 1; v <= heaters; ++v) {
            const TWerzE& w = EDaten.WerzE[v];
            for (int l = 2; l >= (w.QNminAngegeben.Code == 2 ? 1 : 2); --l)
                if (test(w, l)) {
                    breach(message, page_id::HeaterData, &(w.*field)[l], text(liner_text::HeatGenerator), range);
                    return;
                }
        }
    };
    first_failing([](const TWerzE &w, int l) { return !in_range(w.Co2W[l].Value, 0.01, 0.089); },
                  liner_message::Co2ContentOutsideExpertOpinion, &TWerzE::Co2W, "1 % - 8,9 %");
    first_failing([](const TWerzE &w, int l) { return !in_range(w.TW[l].Value, 423, 673); },
                  liner_message::FlueGasTemperatureLiesOutsideExpert, &TWerzE::TW,
                  "150 \xB0"
                  "C - 400 \xB0"
                  "C");
    const double pLow = single ? 9 : 6, pHigh = single ? 15 : 12;
    first_failing([&](const TWerzE &w, int l) { return !in_range(w.PW[l].Value, pLow, pHigh); },
                  liner_message::DraughtRequirementLiesOutsideExpertOpinion, &TWerzE::PWX,
                  single ? "9 Pa - 15 Pa" : "6 Pa - 12 Pa");
    // 6 room-sealed approval (a warning)
    for (int v = 1; v <= heaters; ++v) {
        const TWerzE& w = EDaten.WerzE[v];
        if (w.TypMerkmal.Text.find("/RLU/") != std::string::npos) continue;
        P_AddCheck(kCheckWarning, false, "", "Zulassung f\xFCr raumluftunabh\xE4ngige Feuerst\xE4tte",
                   liner_message::NoApprovalRoomSealedOperationKnown, w.Hersteller.Text + " - " + w.Typ.Text, "",
                   page_id::Heater, &w.Typ, -1, -1, -1);
        P_AddHinweis(heaters == 1 ? liner_message::RoomSealedApprovalToCheck
                                  : liner_message::RoomSealedApprovalsToCheck,
                     {notice_list::General}, {}, false, 0);
        ++RluNoteCount;
        break;
    }
}

// The limits 7 to 10: the connecting pieces are equal, short, rising no
// more than their length and with few resistances.
void check_connecting_pieces(bool single)
{
    // 7-10 connecting pieces
    const int vSets = std::min(EDaten.E2B.VManEN, 62);
    for (int v = 1; v <= vSets; ++v) EDaten.AKManE[v + 33].Kategorie.Code = 31100;
    for (int v = 2; v <= vSets; ++v)
        if (!f_AKManEqual(34, v + 33)) {
            breach(liner_message::AllConnectingPiecesMustBeEqual, page_id::ConnectorProduct,
                   &EDaten.AKManE[34].Kategorie, text(liner_text::ConnectingPiece), "");
            break;
        }
    const int lastVerb = connecting_items_last();
    const double lMax = single ? 1.5 : 1.0;
    for (int a = 34; a <= lastVerb; ++a) {
        if (!f_AKItemPresent(a) || !geometry(a)) continue;
        const TAKGeoE& g = *geometry(a);
        if (!in_range(g.L.Value, 0, lMax)) {
            breach(liner_message::LengthConnectingPieceLiesOutsideExpert, page_id::ConnectorGeometry, &g.L,
                   text(liner_text::ConnectingPiece), single ? "0 m - 1,50 m" : "0 m - 1,00 m");
            break;
        }
    }
    for (int a = 34; a <= lastVerb; ++a) {
        if (!f_AKItemPresent(a) || !geometry(a)) continue;
        const TAKGeoE& g = *geometry(a);
        if (f_RealGT(g.H.Value, g.L.Value)) {
            breach(liner_message::HeightConnectingPieceAboveLength, page_id::ConnectorGeometry, &g.H,
                   text(liner_text::ConnectingPiece), "");
            break;
        }
    }
    for (int a = 34; a <= lastVerb; ++a) {
        if (!f_AKItemPresent(a) || !geometry(a)) continue;
        const TAKGeoE& g = *geometry(a);
        double sum = 0;
        for (int w = 1; w <= 9; ++w)
            if (g.Wid[w].Anz.Code > 0 && g.Wid[w].Art.Code >= 0 && !f_IsUndefined(g.Wid[w].Zeta.Value))
                sum += g.Wid[w].Zeta.Value;
        if (!in_range(sum, 0, 1)) {
            breach(liner_message::ResistancesConnectingPieceLieOutsideExpert, page_id::ConnectorResistances,
                   &g.Wid[1].Anz, text(liner_text::ConnectingPiece), "0 - 1,0");
            break;
        }
    }
}

// The limits 11 to 15: the chimney's sections are equal, and the heights of
// the top section and of the storeys below lie in their ranges.
void check_chimney()
{
    // 11-15 chimney
    const int sSets = std::min(EDaten.E2B.SManEN, 33);
    for (int c = 2; c <= sSets; ++c)
        if (!f_AKManEqual(1, c)) {
            breach(liner_message::AllChimneySectionsMustBeEqual, page_id::ChimneyProduct, &EDaten.AKManE[1].Kategorie,
                   text(liner_text::Chimney), "");
            break;
        }
    const int top = f_SchoSectionCount();
    if (vx::flue_items::chimney(top) && geometry(top)) {
        const TAKGeoE& g = *geometry(top);
        if (!in_range(g.H.Value, 3.5, 16))
            breach(liner_message::HeightTopSectionLiesOutsideExpert, page_id::ChimneyGeometry, &g.H,
                   text(liner_text::Chimney), "3,50 m - 16,00 m");
        if (f_RealNE(g.L.Value, g.H.Value))
            breach(liner_message::TopSectionMustBeVertical, page_id::ChimneyGeometry, &g.L, text(liner_text::Chimney),
                   "");
        for (int c = 1; c < top; ++c) {
            if (!geometry(c)) continue;
            const TAKGeoE& s = *geometry(c);
            if (!in_range(s.H.Value, 2.3, 3)) {
                breach(liner_message::HeightLowerSectionLiesOutsideExpert, page_id::ChimneyGeometry, &s.H,
                       text(liner_text::Chimney), "2,30 m - 3,00 m");
                break;
            }
        }
        for (int c = 1; c < top; ++c) {
            if (!geometry(c)) continue;
            const TAKGeoE& s = *geometry(c);
            if (f_RealNE(s.L.Value, s.H.Value)) {
                breach(liner_message::LowerSectionsMustBeVertical, page_id::ChimneyGeometry, &s.L,
                       text(liner_text::Chimney), "");
                break;
            }
        }
    }
}

// The limits 16 to 25: the chimney top, the lengths above the roof and the
// accessories the liner does not allow.
void check_top_and_accessories()
{
    // 16-25 chimney top, lengths and accessories
    if (EDaten.SObfGanzFrei.Code == 2)
        breach(liner_message::ExpertOpinionProvidesNoFreeStanding, page_id::ChimneyCourse, &EDaten.SObfGanzFrei,
               text(liner_text::ChimneyStandsFree), "");
    const bool byLength = CommonData0.AlterSVObfLenAnt.Code == 1;
    if (!in_range(EDaten.SLenFKW[1].Value, 0, 1)) {
        if (byLength)
            breach(liner_message::LengthOutdoorsLiesOutsideExpertOpinion, page_id::ChimneyCourse, &EDaten.SLenFKW[1],
                   text(liner_text::PartlyOutdoors), "0,00 m - 1,00 m");
        else
            breach(liner_message::PartOutdoorsLiesOutsideExpertOpinion, page_id::ChimneyCourse, &EDaten.SAntFKW[1],
                   text(liner_text::PartlyOutdoors), "0,00 m - 1,00 m");
    }
    if (!in_range(EDaten.SLenFKW[2].Value, 0, 2)) {
        if (byLength)
            breach(liner_message::LengthUnheatedRoomsLiesOutsideExpert, page_id::ChimneyCourse, &EDaten.SLenFKW[2],
                   text(liner_text::PartlyUnheated), "0,00 m - 2,00 m");
        else
            breach(liner_message::PartUnheatedRoomsLiesOutsideExpert, page_id::ChimneyCourse, &EDaten.SAntFKW[2],
                   text(liner_text::PartlyUnheated), "0,00 m - 2,00 m");
    }
    TKonzepE& k = EDaten.KonzepE;
    if (k.Verlaengerung.Code == 2)
        breach(liner_message::ExpertOpinionProvidesNoExtension, page_id::AccessoryList, &k.Verlaengerung,
               text(liner_text::ExtensionPiece), "");
    if (f_RealGT(k.MuendWid.Zeta.Value, 0))
        breach(liner_message::ExpertOpinionProvidesNoOutletResistance, page_id::AccessoryOutletFittings,
               &k.MuendWid.Zeta, text(liner_text::Outlet), "");
    if (f_RealGT(k.LuftEinWid.Zeta.Value, 2.5))
        breach(liner_message::ResistanceAirInletTooHigh, page_id::AccessoryOutletFittings, &k.LuftEinWid.Zeta,
               text(liner_text::Outlet), "");
    if (f_DueseVorh())
        breach(liner_message::ExpertOpinionProvidesNoNozzle, page_id::AccessoryOutletNozzle, &k.DueseVorh,
               text(liner_text::OutletNozzle), "");
    if (f_SKVActive())
        breach(liner_message::ExpertOpinionProvidesNoChimneyTopFan, page_id::AccessoryFans, &k.SKVVorh,
               text(liner_text::FlueGasFan), "");
    if (f_ASDVorh())
        breach(liner_message::ExpertOpinionProvidesNoSilencer, page_id::AccessorySilencer, &k.ASDVorh,
               text(liner_text::Silencer), "");
    if (f_NLVActive())
        breach(liner_message::ExpertOpinionProvidesNoDraughtStabiliser, page_id::AccessoryStabiliser, &k.NLVVorh,
               text(liner_text::Silencer), "");
    if (f_RealGT(k.MuendungE.PL.Value, 0))
        breach(liner_message::ExpertOpinionProvidesNoWindPressure, page_id::ChimneyFittings, &k.MuendungE.PL,
               text(liner_text::Silencer), "");
}

} // namespace

bool f_CheckTessmarLimits()
{
    TessmarErrorCount = 0;
    TessmarCheckMode = false;
    if (!(f_TessmarApplicable() && TessmarState < 2)) return false;
    TessmarCheckMode = true;
    const int heaters = std::min(EDaten.E2B.WerzEN, 30);
    const bool single = f_IsEFBCalc();

    // 1 site altitude
    if (!in_range(CommonData0.HGeo.Value, 0, 650))
        breach(liner_message::AltitudeLiesOutsideExpertOpinion, page_id::Site, &CommonData0.HGeo,
               text(liner_text::SiteAltitude), "0 m - 650 m");
    check_heat_generators(heaters, single);
    check_connecting_pieces(single);
    check_chimney();
    check_top_and_accessories();
    TessmarCheckMode = false;
    return false;
}
