/*
 * Checks whether the combustion air of a network covers its need and sizes the ways of a
 * category-1 or -2 network. evaluate_group collects the loads of a group's ways in a TGroupWork
 * and writes them to its TRaumB; P_LvbBalance weights them over the rooms and leaves 1, -1 or 0 in
 * GroupResult. Row 1 is the minimum rule, row 2 the plain rule. Input lies in EDaten, results in
 * BDaten.LvbB, both shared, so P_LvbResultSums, P_LvbEvaluateGroups and P_LvbBalance must run in
 * that order.
 */
#include "air/network_evaluation.h"

#include "air/network_model.h"
#include "air/network_results.h"
#include "air/openings_ducts.h"
#include "air/room_graph.h"
#include "air/tilted_windows.h"
#include "calc/context/engine_context.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/record/calc_data.h"
#include "core/context/core_context.h"
#include "core/geometry/cross_section.h"
#include "core/notices/notices.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "texts/captions/room_texts.h"
#include "texts/format/value_format.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <algorithm>
#include <string>

namespace {

constexpr double kLoadThreshold = 50.0; // kW
// A supply of 49.96 against a demand of 50.00 still passes, since -0.04 is not below -0.05.
constexpr double kPassTolerance = -0.05; // kW a group may fall short

bool on(const TAuswahlCode& option) { return option.Code == 2; }
double defined_or_zero(double x) { return f_IsUndefined(x) ? 0.0 : x; }

// The working values of one group (room s of network a): its ways of
// supply and exhaust (the last digits of their list codes, -1 for none) and
// the loads of each way, supply (S) and exhaust (E), by the minimum (A) and
// the plain rule (B). Every array holds a place for each digit; a kind
// without a branch of its own stays 0.
struct TGroupWork {
    int A = 0, S = 0;
    TLvbE* N = nullptr;
    TRaumB* G = nullptr;
    int Category = 0;
    bool Cat2 = false;
    std::string Title;
    int Supply = -1, Exhaust = -1;
    Arr<double, 0, 9> SA{}, SB{}, EA{}, EB{};
};

// House types 71 and 72 are older codes of type 7; an n_50 never given is
// taken as 3.0 per hour.
void normalise_building(TLvbE& n)
{
    // This writes into the input record itself, so even a query of the air change can alter
    // EDaten; later calls then find the values already normalised.
    if (n.LvbVLHaustyp.Code == 71 || n.LvbVLHaustyp.Code == 72) n.LvbVLHaustyp.Code = 7;
    if (n.LvbVLHaustyp.Code == 8 && (n.LvbN50.Kind == '%' || f_IsUndefined(n.LvbN50.Value))) {
        n.LvbN50.Value = 3.0;
        n.LvbN50.Kind = '-';
        n.LvbN50.Unit = 1;
    }
}

double use_factor(const TLvbE& n) { return n.LvbVLNutz.Code == 100 ? 0.7 : 0.8; }

double table_air_change(int code)
{
    switch (code) {
    case 1: return 0.13;
    case 2: return 0.15;
    case 3: return 0.19;
    case 4: return 0.22;
    case 5: return 0.26;
    case 6: return 0.3;
    // Every code outside 1..6 ends here, which is why a network out of range is looked up with 7.
    default: return 0.4;
    }
}

// Effective area of opening j of room r (count included, grille removed).
void opening_areas(int a, int r, int j, double& gross, double& eff)
{
    TQuerschnittE& q = EDaten.LvbE[a].RaumE[r].RLOeffE[j].QS;
    // An undefined area becomes 0 here, so that the load rules below get a number in every case.
    gross = defined_or_zero(f_QArea(q, true, true));
    eff = defined_or_zero(f_EffFromGrossArea(q.Gitter.Code == 2, q.GitterAnteil.Value, gross));
}

void duct_areas(int a, int k, int direction, double& gross, double& eff)
{
    const vx::TLKanView d = vx::lvb_duct(a, k);
    // The area is asked for at the network's base pressure difference, so a change of that value
    // reaches the duct loads too.
    gross = defined_or_zero(f_LKanEquivArea(d, direction, f_LvbDPLBasis(a)));
    eff = defined_or_zero(f_LKanOeffEffArea(*d.inlet, *d.outlet, gross));
}

// L shared between two ways by their areas; 0 each when the areas sum to 0.
void share(double L, double x, double y, double& sx, double& sy)
{
    const double sum = x + y;
    if (!f_RealGT(sum, 0.0)) {
        sx = sy = 0.0;
        return;
    }
    // A load of 60 over areas of 0.02 and 0.01 is split into 40 and 20.
    sx = L * x / sum;
    sy = L * y / sum;
}

bool group_has_family4(int a, int s)
{
    // The group number g is looked up from the room and is not the room number s. GroupRooms(2, g)
    // is the same list that the balance uses for row 1.
    const int g = f_LvbGroupOfRoom(a, s);
    if (g < 1) return false;
    return f_RoomsApplianceCount(a, BDaten.LvbB[a].GroupRooms(2, g), "4") > 0;
}

// The group's room volume, building envelope and outside-air inlets, and
// the notice of a group whose load passes the threshold.
void room_supply(TGroupWork& w)
{
    TRaumB& G = *w.G;
    if (!w.Cat2) {
        // The volume counts one to one as load under the minimum rule, with or without windows.
        // Windows only switch the flags on and add the envelope's share to the plain rule.
        w.SA[1] = G.Volume * 1.0;
        if (G.HasWindows) {
            G.SupplyMinOn[1] = 1;
            G.SupplyPlainOn[1] = 1;
            w.SB[1] = vx::lvb_envelope_supply(w.A, G.Volume);
        }
    }
    // Inlets switch row 5 on in both rules but bring a load only to the plain rule: a flow of 80
    // gives 50.
    if (f_LvbRALDVorh(w.A)) {
        G.SupplyMinOn[5] = 1;
        G.SupplyPlainOn[5] = 1;
        w.SB[5] = G.ALDFlow * 0.625;
    }
    // A load above the threshold takes envelope and inlets out of the plain rule unless the option
    // lets them count. A notice is raised in both cases, and the volume under the minimum rule
    // stays.
    if (f_RealGT(G.LoadNonKKK, kLoadThreshold)) {
        const std::vector<std::string> args{w.Title, f_FmtValueUnit(11, 1, kLoadThreshold)};
        if (on(CommonData1.GutachterZuluftFensterAuchUeber35kW)) {
            P_AddLvbHinweis(w.A, 2, 91102, args, 91130);
        } else {
            w.SB[1] = 0.0;
            w.SB[5] = 0.0;
            P_AddLvbHinweis(w.A, 2, 91100, args, 91130);
        }
    }
}

// The group's ways of supply and exhaust: the last digits of the supply
// room's and the exhaust room's way codes, -1 for none.
void group_ways(TGroupWork& w, bool withSupply, bool withExhaust)
{
    const TLvbE& N = *w.N;
    TRaumB& G = *w.G;
    // The sign is tested first because the remainder keeps it: -12 % 10 is -2, while the code
    // after this expects -1 as the one mark for no way.
    auto way_digit = [](const TAuswahl& code) { return code.Code < 0 ? -1 : code.Code % 10; };
    if (withSupply && G.SupplyRoom >= 1 && G.SupplyRoom <= 9) w.Supply = way_digit(N.RaumE[G.SupplyRoom].RZulArtE);
    if (G.ExhaustRoom >= 1 && G.ExhaustRoom <= 9) w.Exhaust = way_digit(N.RaumE[G.ExhaustRoom].RAblArtE);
    // Leaving out the exhaust ways drops openings and ducts only; an exhaust fan stays and still
    // counts in WayCount.
    if (!withExhaust && (w.Exhaust == 2 || w.Exhaust == 3)) w.Exhaust = -1;
    const int wy = w.Supply, c = w.Exhaust;
    // The count is 0, 1 or 2, and family4_minimum_rule gives a way no load below 2.
    G.WayCount = (wy >= 2 && wy <= 4 ? 1 : 0) + (c == 2 || c == 3 || c == 4 || c == 6 ? 1 : 0);
}

// The supply way's loads: an opening, a duct (first duct of the network)
// or a supply fan.
void supply_way(TGroupWork& w)
{
    TRaumB& G = *w.G;
    const int wy = w.Supply, category = w.Category;
    // The bounds keep the digit inside the five supply rows, so -1 and 0 switch nothing on.
    if (wy > 0 && wy <= 5) {
        G.SupplyMinOn[wy] = 1;
        G.SupplyPlainOn[wy] = 1;
    }
    if (wy == 2) {
        opening_areas(w.A, G.SupplyRoom, 1, G.SupOpenArea, G.SupOpenEffArea);
        // Half the load of twice the area: under the minimum rule the exhaust way has to bring the
        // other half, and family4_minimum_rule doubles the weaker side again.
        w.SA[2] = f_OeffLoadForArea(category, true, 2.0 * G.SupOpenEffArea) * 0.5;
        // This value holds for a supply way standing alone; both_ways_plain replaces it when the
        // exhaust is an opening or a duct as well.
        w.SB[2] = f_OeffLoadForArea(category, false, G.SupOpenEffArea);
    } else if (wy == 3 && G.SupplyRoom == 1) {
        duct_areas(w.A, 1, 2, G.SupDuctArea, G.SupDuctEffArea);
        w.SA[3] = f_OeffLoadForArea(category, true, 2.0 * G.SupDuctEffArea) * 0.5;
        w.SB[3] = f_OeffLoadForArea(category, false, G.SupDuctEffArea);
    } else if (wy == 4 && G.SupplyRoom == 1) {
        // A fan is rated by its flow and not by an area, so both rules get the same load.
        w.SA[4] = w.SB[4] = w.N->LGeblE[1].Volstrom.Value * 0.625;
    }
}

// The exhaust way's loads: an opening, a duct (second duct of the
// network) or an exhaust fan.
void exhaust_way(TGroupWork& w)
{
    TRaumB& G = *w.G;
    const int c = w.Exhaust, category = w.Category;
    if (c > 0 && c <= 7) {
        G.DemandRow2On[c] = 1;
        G.DemandRow3On[c] = 1;
        // An exhaust opening or duct also opens the supply row of its digit, because
        // evaluate_group adds EB[2] and EB[3] to the plain supply.
        if (c == 2 || c == 3) G.SupplyPlainOn[c] = 1;
    }
    // Exhaust share with the minimum rule: a category-2 room takes half of
    // its own load once the way has the base area.
    auto exhaust_min = [&](double eff) {
        // From the base area on, a larger opening brings a category-2 room no more, since the
        // value depends on the room's load alone.
        if (w.Cat2) return f_RealGE(eff, 0.015) ? f_RaumVbrLoad(w.A, 1, "") * 0.5 : 0.0;
        return f_OeffLoadForArea(category, true, 2.0 * eff) * 0.5;
    };
    if (c == 2) {
        // Opening 1 of a room serves the supply and opening 2 the exhaust, so one room can hold
        // both.
        opening_areas(w.A, G.ExhaustRoom, 2, G.ExhOpenArea, G.ExhOpenEffArea);
        w.EA[2] = exhaust_min(G.ExhOpenEffArea);
        w.EB[2] = f_OeffLoadForArea(category, false, G.ExhOpenEffArea);
    } else if (c == 3 && G.ExhaustRoom == 1) {
        // Both directions are needed: the minimum rule reads direction 1 and the plain rule
        // direction 2.
        for (int d = 1; d <= 2; ++d) duct_areas(w.A, 2, d, G.ExhDuctArea[d], G.ExhDuctEffArea[d]);
        w.EA[3] = exhaust_min(G.ExhDuctEffArea[1]);
        w.EB[3] = f_OeffLoadForArea(category, false, G.ExhDuctEffArea[2]);
    } else if (c == 4 && G.ExhaustRoom == 1) {
        w.EA[4] = w.N->LGeblE[2].Volstrom.Value * 0.625;
        // The fan's flow becomes demand under the plain rule only with Verriegelt code 1. EA[4] is
        // set regardless, because the minimum rule compares it with the supply way.
        if (w.N->LGeblE[2].Verriegelt.Code == 1) w.EB[4] = w.EA[4];
    }
}

// Both ways by opening or duct: the plain rule takes the two areas
// together and shares the load between them by their areas.
void both_ways_plain(TGroupWork& w)
{
    const TRaumB& G = *w.G;
    const int wy = w.Supply, c = w.Exhaust, category = w.Category;
    // The single ways above pass false in this place, so the joint area can be rated by another
    // rule than each way alone. Pairs with a fan match no branch and keep their single values.
    const bool k = !f_LvbAllKKK(w.A);
    if (wy == 2 && c == 2) {
        // The joint load is booked as supply, and the exhaust value is set to 0 so that the same
        // area is not counted twice when the two are added.
        w.SB[2] = f_OeffLoadForArea(category, k, G.SupOpenEffArea + G.ExhOpenEffArea);
        w.EB[2] = 0.0;
    } else if (wy == 2 && c == 3) {
        const double L = f_OeffLoadForArea(category, k, G.SupOpenEffArea + G.ExhDuctEffArea[2]);
        // The exhaust duct's share goes to supply row 3, so the two rows together give L again.
        share(L, G.SupOpenEffArea, G.ExhDuctEffArea[2], w.SB[2], w.SB[3]);
        w.EB[3] = 0.0;
    } else if (wy == 3 && c == 2) {
        const double L = f_OeffLoadForArea(category, k, G.SupDuctEffArea + G.ExhOpenEffArea);
        share(L, G.SupDuctEffArea, G.ExhOpenEffArea, w.SB[3], w.SB[2]);
        w.EB[2] = 0.0;
    } else if (wy == 3 && c == 3) {
        w.SB[3] = f_OeffLoadForArea(category, k, G.SupDuctEffArea + G.ExhDuctEffArea[2]);
        w.EB[3] = 0.0;
    }
}

// The minimum-opening rule of the gas appliances of family 4 (and of a
// category-2 network): its notice, and either the way or the room with its
// inlets taken off, whichever supplies less.
void family4_minimum_rule(TGroupWork& w, const std::string& halfMinArea)
{
    auto& SA = w.SA;
    const TRaumB& G = *w.G;
    const int wy = w.Supply, c = w.Exhaust, a = w.A;
    // The digit serves as an index into SA below, so it is checked before any use there.
    const bool wayKnown = wy >= 2 && wy <= 4;
    int id = 0;
    std::string text;
    // A later choice replaces an earlier one, so at most one of these notices is raised. With both
    // ways too small, the one about the exhaust way wins.
    auto choose = [&](int n, const std::string& t) {
        id = n;
        text = t;
    };
    if (wy > 0 && G.WayCount < 2) {
        if (wy == 2) choose(91020, {});
        if (wy == 3) choose(91022, {});
        if (wy == 4) choose(91024, {});
    }
    if (c > 0 && G.WayCount < 2) {
        if (c == 2) choose(91030, {});
        if (c == 4) choose(91034, {});
    }
    // A way stands for one half of the pair, so a value of 25 just meets the minimum of 50.
    if (wy > 0 && f_RealLT(2.0 * SA[wy], 50.0)) {
        if (wy == 2) choose(91040, halfMinArea);
        if (wy == 3) choose(91042, {});
        if (wy == 4) choose(91044, {});
    }
    if (c > 0 && f_RealLT(2.0 * w.EA[c], 50.0)) {
        if (c == 2) choose(91050, halfMinArea);
        if (c == 4) choose(91054, {});
    }
    if (id != 0) P_AddLvbHinweis(a, 1, id, {w.Title, text}, 91200);

    // The pair is as strong as its weaker side: 30 and 26 give 52, while 30 and 20 give 40, which
    // the next step sets to 0.
    if (wayKnown && c >= 2 && c <= 4) SA[wy] = 2.0 * std::min(SA[wy], w.EA[c]);
    if (wayKnown) {
        if (f_RealLT(SA[wy], 50.0) || G.WayCount < 2) SA[wy] = 0.0;
        // Room and way are alternatives here and are not added. The notice must be decided before
        // the smaller one is cleared, because it is raised only when something above 0 is lost.
        const double room = SA[1] + SA[5];
        if (f_RealGT(room, SA[wy])) {
            if (!w.Cat2 && f_RealGT(SA[wy], 0.0)) P_AddLvbHinweis(a, 1, 91200, {w.Title}, 0);
            SA[wy] = 0.0;
        } else if (f_RealLT(room, SA[wy])) {
            if (!w.Cat2 && f_RealGT(room, 0.0)) P_AddLvbHinweis(a, 1, 91210, {w.Title}, 0);
            SA[1] = 0.0;
            SA[5] = 0.0;
        }
    }
}

// The plain rule's notices of a group with a supply way: ways that together
// stay under the minimum, and the choice between the ways and the room's
// envelope and inlets.
void plain_rule(TGroupWork& w, const std::string& minArea)
{
    TRaumB& G = *w.G;
    const int wy = w.Supply, c = w.Exhaust, a = w.A;
    const std::string& T = w.Title;
    std::string text;
    // The rows already hold the exhaust shares at this point, so this function must run after
    // evaluate_group has filled SupplyPlain.
    double P = G.SupplyPlain[2] + G.SupplyPlain[3] + G.SupplyPlain[4];
    if (f_RealLT(P, 50.0)) {
        // Where the minimum area is required, ways that bring less than 50 together lose their
        // whole load; elsewhere they keep it and only a notice is raised.
        if (f_LvbMinAreaRule(a)) {
            G.SupplyPlain[2] = G.SupplyPlain[3] = G.SupplyPlain[4] = 0.0;
            P = 0.0;
            const bool otherExhaust = c != 2 && c != 3;
            int id = 0;
            if (wy == 2 && c == 2) id = 91060, text = minArea;
            if (wy == 2 && otherExhaust) id = 91066, text = minArea;
            if (wy == 3 && c == 2) id = 91070;
            if (wy == 3 && otherExhaust) id = 91076;
            if (wy == 4 && c == 2) id = 91080;
            if (wy == 4 && otherExhaust) id = 91086;
            if (id != 0) P_AddLvbHinweis(a, 2, id, {T, text}, 91120);
        } else {
            text = minArea;
            const bool expert = on(CommonData1.GutachterModus) && !on(CommonData1.GutachterZuluftMindestQuerschnitte);
            P_AddLvbHinweis(a, 2, expert ? 91092 : 91090, {T, text}, 91120);
        }
    }
    if (!w.Cat2) {
        const double E = G.SupplyPlain[1] + G.SupplyPlain[5];
        int id = 0;
        // When windows may be added, both sources stay. Otherwise the larger one is kept: with E
        // at 12 and P at 60, rows 1 and 5 become 0 and the ways remain.
        if (f_WindowsAddable(a, w.S) && f_RealGT(E, 0.0) && f_RealGT(P, 0.0)) {
            id = on(CommonData1.GutachterZuluftFensterOeffnungenAddierbar) ? 91112 : 91110;
        } else if (f_RealGT(E, P)) {
            G.SupplyPlain[2] = G.SupplyPlain[3] = G.SupplyPlain[4] = 0.0;
            id = 91120;
        } else if (f_RealLT(E, P)) {
            G.SupplyPlain[1] = G.SupplyPlain[5] = 0.0;
            if (G.HasWindows) id = 91130;
        }
        if (id != 0) P_AddLvbHinweis(a, 2, id, {T, text}, 0);
    }
    // With code 2 exhaust_way has left the fan's flow out of the plain demand, and this notice
    // goes with that case.
    if (c == 4 && w.N->LGeblE[2].Verriegelt.Code == 2) P_AddLvbHinweis(a, 2, 91220, {T}, 0);
}

// The totals of the group's rows in place 0.
void sum_rows(TRaumB& G)
{
    G.SupplyMin[0] = G.SupplyPlain[0] = 0.0;
    G.DemandRow2[0] = G.DemandRow3[0] = 0.0;
    for (int i = 1; i <= 5; ++i) {
        G.SupplyMin[0] += G.SupplyMin[i];
        G.SupplyPlain[0] += G.SupplyPlain[i];
    }
    for (int i = 1; i <= 7; ++i) {
        G.DemandRow2[0] += G.DemandRow2[i];
        G.DemandRow3[0] += G.DemandRow3[i];
    }
}

void evaluate_group(int a, int s, bool withSupply, bool withExhaust)
{
    TGroupWork w;
    w.A = a;
    w.S = s;
    // N and G point into the shared records, so what the steps below write through them lasts
    // beyond this call.
    w.N = &EDaten.LvbE[a];
    w.G = &BDaten.LvbB[a].RaumB[s];
    TRaumB& G = *w.G;
    w.Category = w.N->LvbKategorie.Code;
    w.Cat2 = f_IsLvbKategorie2(a);

    // The tilted windows come first because they can set the cross-sections that opening_areas
    // reads afterwards.
    P_OeffFromKippFen(a, s, 1);
    P_OeffFromKippFen(a, s, 2);
    // The steps below only switch flags on, so flags of an earlier evaluation must be cleared
    // here.
    G.SupplyMinOn = {};
    G.SupplyPlainOn = {};
    G.DemandRow2On = {};
    G.DemandRow3On = {};
    w.Title = f_LvbTitle(a, s);

    // Each step needs the ones before it: group_ways finds the digits, the two way steps fill
    // areas and single loads, and both_ways_plain reads both areas and overwrites the single plain
    // loads.
    room_supply(w);
    group_ways(w, withSupply, withExhaust);
    supply_way(w);
    exhaust_way(w);
    both_ways_plain(w);

    // A flow of 160 becomes a demand of 100, and only the plain rule counts it.
    w.EB[7] = G.ExhaustFlow * 0.625;
    if (f_RealGT(w.EB[7], 0.0)) G.DemandRow3On[7] = 1;

    const double A0 = f_OeffMinArea(w.Category);
    // This must run before SA is copied to SupplyMin, because it changes SA. The notice about a
    // single opening names half of the minimum area.
    if (group_has_family4(a, s) || w.Cat2) family4_minimum_rule(w, f_FmtValueUnit(2, 2, A0 / 2.0));

    for (int i = 1; i <= 5; ++i) G.SupplyMin[i] = w.SA[i];
    // The minimum rule books no exhaust flow as demand; EA serves only to limit the pair of ways.
    for (int i = 1; i <= 7; ++i) G.DemandRow2[i] = 0.0;
    G.SupplyPlain[1] = w.SB[1];
    G.SupplyPlain[2] = w.SB[2] + w.EB[2];
    G.SupplyPlain[3] = w.SB[3] + w.EB[3];
    G.SupplyPlain[4] = w.SB[4];
    G.SupplyPlain[5] = w.SB[5];
    G.DemandRow3 = {};
    G.DemandRow3[4] = w.EB[4];
    G.DemandRow3[7] = w.EB[7];

    if (w.Supply > 0) plain_rule(w, f_FmtValueUnit(2, 2, A0));
    // The totals come last because plain_rule may still have cleared rows.
    sum_rows(G);
}

// ---- balance ------------------------------------------------------------------------------------

const std::string& group_rooms(const TLvbB& B, int i, int j) { return B.GroupRooms(i + 1, j); }
// The clamp keeps loops over the groups within the nine places whatever the record holds. Row i of
// the balance is stored under index i + 1.
int group_count(const TLvbB& B, int i) { return std::clamp(B.GroupCount[i + 1], 0, 9); }

// The field names run one ahead of the balance row: row 1 reads NeedRow2 and row 2 reads NeedRow3.
double room_need(const TRaumB& R, int i) { return i == 1 ? R.NeedRow2 : R.NeedRow3; }

std::vector<int> rooms_of(const std::string& s)
{
    std::vector<int> out;
    for (char ch : s) {
        const int r = f_DigitValue(ch);
        // Characters that do not stand for 1..9 are skipped, so the result can index RaumB
        // directly.
        if (r >= 1 && r <= 9) out.push_back(r);
    }
    return out;
}

// Weighted value of room l's item v over the rooms of its group: the share
// of each room's need that air from l reaches.
double weighted(int a, int i, int j, int l, double v, double c, const std::vector<int>& rooms)
{
    const TLvbB& B = BDaten.LvbB[a];
    double num = 0.0, den = 0.0;
    // An air change of 0.4 gives a quarter of the room's volume; 0.2 with a volume of 40 gives 5.
    const double x = c * B.RaumB[l].Volume / 0.4 / 4.0;
    for (int m : rooms) {
        // A group with its exhaust flag set counts every room in full and asks for no path.
        const double f = B.ExhaustFlag[j] ? 1.0 : f_PathFactor(a, i, l, x, m);
        const double Nm = room_need(B.RaumB[m], i);
        num += Nm * f * v;
        // Only rooms that the air reaches enter the divisor. Needs of 30 and 10 with factors 1 and
        // 0.5 turn a value of 20 into 700 / 40 = 17.5; with a second factor of 0 it stays 20.
        if (f_RealGT(f, 0.0)) den += Nm;
    }
    return f_RealGT(den, 0.0) ? num / den : 0.0;
}

void balance_row(int a, int i, double c)
{
    TLvbB& B = BDaten.LvbB[a];
    for (int j = 1; j <= 9; ++j) {
        // All nine places are cleared, beyond the groups in use too, because P_LvbBalance judges
        // all nine and would otherwise find the need of an earlier run.
        B.Need(i, j) = B.NeedCopy(i, j) = 0.0;
        B.Supply(i, j) = {};
        B.Demand(i, j) = {};
        B.DemandW(i, j) = {};
        B.SupplyCount(i, j) = {};
        B.DemandCount(i, j) = {};
    }
    for (int j = 1; j <= group_count(B, i); ++j) {
        const std::vector<int> rooms = rooms_of(group_rooms(B, i, j));
        for (int r : rooms) {
            const TRaumB& R = B.RaumB[r];
            B.Need(i, j) += room_need(R, i);
            B.NeedCopy(i, j) += i == 1 ? R.NeedRow2Copy : R.NeedRow3Copy;
        }
        // Unweighted demand.
        for (int r : rooms) {
            TRaumB& R = B.RaumB[r];
            auto& items = i == 1 ? R.DemandRow2 : R.DemandRow3;
            const auto& itemOn = i == 1 ? R.DemandRow2On : R.DemandRow3On;
            double sum = 0.0;
            for (int k = 1; k <= 7; ++k) {
                B.Demand(i, j)[k] += items[k];
                if (itemOn[k]) ++B.DemandCount(i, j)[k];
                sum += items[k];
            }
            // This replaces the total that sum_rows left, now with the room's need in it. It is
            // assigned and not added, so a second pass gives the same figure.
            items[0] = sum + room_need(R, i);
        }
        double demandSum = 0.0;
        for (int k = 1; k <= 7; ++k) demandSum += B.Demand(i, j)[k];
        B.Demand(i, j)[0] = demandSum + B.Need(i, j);

        // A group without need has nothing to weight by, so both weighting loops pass over its
        // items.
        const bool needed = f_RealGT(B.Need(i, j), 0.0);
        // Weighted supply.
        for (int r : rooms) {
            TRaumB& R = B.RaumB[r];
            const auto& items = i == 1 ? R.SupplyMin : R.SupplyPlain;
            const auto& itemOn = i == 1 ? R.SupplyMinOn : R.SupplyPlainOn;
            auto& out = i == 1 ? R.SupplyMinW : R.SupplyPlainW;
            out[0] = 0.0;
            for (int k = 1; k <= 5; ++k) {
                // The flag is asked only in row 2. In row 1 the volume of a room without windows
                // carries a load although its flag is off, and it must still count.
                if (!needed || (i == 2 && !itemOn[k])) continue;
                out[k] = weighted(a, i, j, r, items[k], c, rooms);
                B.Supply(i, j)[k] += out[k];
                if (itemOn[k]) ++B.SupplyCount(i, j)[k];
            }
            for (int k = 1; k <= 5; ++k) out[0] += out[k];
        }
        for (int k = 1; k <= 5; ++k) B.Supply(i, j)[0] += B.Supply(i, j)[k];

        // Weighted demand.
        for (int r : rooms) {
            TRaumB& R = B.RaumB[r];
            const auto& items = i == 1 ? R.DemandRow2 : R.DemandRow3;
            const auto& itemOn = i == 1 ? R.DemandRow2On : R.DemandRow3On;
            auto& out = i == 1 ? R.DemandRow2W : R.DemandRow3W;
            double sum = 0.0;
            for (int k = 1; k <= 7; ++k) {
                if (!needed || !itemOn[k]) continue;
                out[k] = weighted(a, i, j, r, items[k], c, rooms);
                B.DemandW(i, j)[k] += out[k];
                ++B.DemandCount(i, j)[k];
            }
            for (int k = 1; k <= 7; ++k) sum += out[k];
            out[0] = sum + room_need(R, i);
        }
        double sum = 0.0;
        for (int k = 1; k <= 7; ++k) sum += B.DemandW(i, j)[k];
        // The need enters in full and only the exhaust flows are weighted; this total is what the
        // supply is held against.
        B.DemandW(i, j)[0] = sum + B.Need(i, j);
    }
}

// A room in several appliance groups stays in the one with the largest
// margin; true when a room was removed from a group.
bool reassign_shared_rooms(int a)
{
    TLvbB& B = BDaten.LvbB[a];
    const int n = group_count(B, 2);
    bool removed = false;
    for (int r = 1; r <= 9; ++r) {
        const char ch = f_DigitChar(r);
        int best = 0, holders = 0;
        for (int g = 1; g <= n; ++g) {
            if (B.GroupRooms(3, g).find(ch) == std::string::npos) continue;
            ++holders;
            // The margins come from the balance just made, so balance_row must have run for row 2
            // before this.
            const double margin = B.Supply(2, g)[0] - B.DemandW(2, g)[0];
            // Only a strictly larger margin takes over, so on a tie the group with the lower
            // number keeps the room.
            if (best == 0 || f_RealGT(margin, B.Supply(2, best)[0] - B.DemandW(2, best)[0])) best = g;
        }
        // A room held by one group alone is never removed.
        if (holders < 2) continue;
        for (int g = 1; g <= n; ++g) {
            std::string& s = B.GroupRooms(3, g);
            const auto p = s.find(ch);
            if (g == best || p == std::string::npos) continue;
            s.erase(p, 1);
            removed = true;
        }
    }
    return removed;
}

} // namespace

double vx::lvb_air_change(int a)
{
    if (!valid_network(a)) return table_air_change(7);
    TLvbE& n = EDaten.LvbE[a];
    normalise_building(n);
    // An n_50 of 3.0 with a factor of 0.8 gives 0.4457, rounded to 0.45.
    if (n.LvbVLHaustyp.Code == 8) return f_RoundDecimals(2, n.LvbN50.Value * use_factor(n) * 0.1857);
    return table_air_change(n.LvbVLHaustyp.Code);
}

double vx::lvb_envelope_supply(int a, double V)
{
    if (!valid_network(a)) return V * table_air_change(7) / 1.6;
    TLvbE& n = EDaten.LvbE[a];
    normalise_building(n);
    // Rounding happens once, on the final figure, and not on the air change. A volume of 80 with
    // n_50 3.0 and factor 0.8 gives 22.28, where the rounded 0.45 would lead to 22.5.
    if (n.LvbVLHaustyp.Code == 8) return f_RoundDecimals(2, V * n.LvbN50.Value * use_factor(n) * 0.1857 / 1.6);
    return V * table_air_change(n.LvbVLHaustyp.Code) / 1.6;
}

void P_LvbEvaluateGroups(int a, bool withSupply, bool withExhaust)
{
    if (!valid_network(a)) return;
    // Rooms without a list of group rooms are passed over and keep the values they have.
    for (int s = 1; s <= f_LvbRoomCount(a); ++s)
        if (!BDaten.LvbB[a].RaumB[s].GroupRooms.empty()) evaluate_group(a, s, withSupply, withExhaust);
}

bool f_WindowsAddable(int a, int r)
{
    // This option decides before the range check, so with it on the answer is true for any
    // numbers.
    if (on(CommonData1.GutachterZuluftFensterOeffnungenAddierbar)) return true;
    if (!valid_network(a) || r < 1 || r > 9) return false;
    // Room 1 has to pass two checks, the other rooms only the one on their additional fireplaces.
    const bool allKKK = r == 1 ? f_WARaumAllKKK(a) && f_RaumZusFeuAllKKK(a, 1) : f_RaumZusFeuAllKKK(a, r);
    return allKKK && on(CommonData3.FensterZuluftAddierbarFuerKKK) && !f_IsLvbKategorie3(a);
}

bool f_LvbMinAreaRule(int a)
{
    // The rule is lifted here only when GutachterModus is on and the second option is off, and
    // that goes before the test of the appliances.
    if (on(CommonData1.GutachterModus) && !on(CommonData1.GutachterZuluftMindestQuerschnitte)) return false;
    return on(CommonData3.MindestQuerschnitteSZ2FuerKKK) || !f_LvbAllKKK(a);
}

void P_LvbBalance(int a, bool inner)
{
    if (!valid_network(a)) return;
    TLvbB& B = BDaten.LvbB[a];
    const TGeblE& fan = EDaten.LvbE[a].LGeblE[2];
    for (int j = 1; j <= 9; ++j) {
        // The flags must stand before balance_row runs, because weighted reads them. One room with
        // place 7 switched on is enough, unless the fan has Verriegelt code 2.
        B.ExhaustFlag[j] = 0;
        if (j > group_count(B, 2)) continue;
        for (int r : rooms_of(B.GroupRooms(3, j)))
            if (B.RaumB[r].DemandRow3On[7] && fan.Verriegelt.Code != 2) B.ExhaustFlag[j] = 1;
    }
    const double c = vx::lvb_air_change(a);
    balance_row(a, 1, c);
    balance_row(a, 2, c);
    // The inner call repeats only the flags and the two rows after rooms have changed groups. It
    // returns before the reassignment, so the recursion goes one level deep, and the outer call
    // judges the new figures.
    if (inner) return;
    if (reassign_shared_rooms(a)) P_LvbBalance(a, true);

    for (int i = 1; i <= 2; ++i) {
        B.RowResult[i] = 0;
        for (int j = 1; j <= 9; ++j) {
            B.GroupResult(i, j) = 0;
            // A group without need keeps 0, which means neither passed nor failed.
            if (!f_RealGT(B.Need(i, j), 0.0)) continue;
            B.GroupResult(i, j) = f_RealGE(B.Supply(i, j)[0] - B.DemandW(i, j)[0], kPassTolerance) ? 1 : -1;
        }
        // One failed group fails the whole row; the row gets 1 only when some group passed and
        // none failed.
        for (int j = 1; j <= 9; ++j)
            if (B.GroupResult(i, j) < 0) B.RowResult[i] = -1;
        if (B.RowResult[i] == 0)
            for (int j = 1; j <= 9; ++j)
                if (B.GroupResult(i, j) > 0) B.RowResult[i] = 1;
    }
    B.VolumeCodeAll = 0;
    for (int j = 1; j <= 9; ++j) {
        B.VolumeCode[j] = 0;
        if (j > group_count(B, 1)) continue;
        // A room with volume supply sets bit 1 and a room without it bit 2, so a code of 3 means
        // that the group holds both kinds.
        for (int r : rooms_of(B.GroupRooms(2, j)))
            B.VolumeCode[j] |= f_RealGT(B.RaumB[r].SupplyMin[1], 0.0) ? 1 : 2;
        B.VolumeCodeAll |= B.VolumeCode[j];
    }
}

void P_LvbEvaluate(int a)
{
    if (!valid_network(a)) return;
    // Old notices go first, since the steps below add their own.
    P_ClearLvbHinweis(a, 1);
    P_ClearLvbHinweis(a, 2);
    P_LvbSetBezugsWerz(a);
    // The sums must precede the group evaluation, which reads volumes, flows and the supply and
    // exhaust rooms from the result record.
    P_LvbResultSums(a);
    P_LvbGroupHints(a);
    P_LvbEvaluateGroups(a, true, true);
    P_LvbBalance(a, false);

    const TLvbB& B = BDaten.LvbB[a];
    if (f_LvbLoadAbove100kW(a, B.LoadNoOpenFire)) {
        if (f_IsLvbKategorie1(a)) P_AddLvbHinweis(a, 2, 91310, {f_Text(st[283])}, 0);
        if (f_IsLvbKategorie2(a)) P_AddLvbHinweis(a, 2, 91312, {f_Text(st[1164])}, 0);
    }
    if (!f_IsLvbKategorie3(a)) return;
    if (f_LvbOldOpenDoorCount(a) > 0) P_AddLvbHinweis(a, 2, 91314, {f_Text(st[1164])}, 0);
    for (int j = 1; j <= 9; ++j) {
        const std::string& rooms = B.GroupRooms(3, j);
        // The flag belongs to the groups of row 2, whose rooms are kept in GroupRooms(3, j).
        if (!B.ExhaustFlag[j] || rooms.empty()) continue;
        const std::string lead = f_Text(st[rooms.size() == 1 ? 2074 : 2071]);
        P_AddLvbHinweis(a, 2, 91318, {f_JoinTexts({lead, " ", f_RoomListText(rooms)})}, 0);
    }
}

void P_LvbPrepare(int a)
{
    if (!valid_network(a)) return;
    TLvbE& N = EDaten.LvbE[a];
    for (int r = 1; r <= 9; ++r)
        for (int j = 1; j <= 2; ++j) {
            N.RaumE[r].RLOeffBerE[j].OeffBerAuswahl.Code = -1;
            P_OeffFromKippFen(a, r, j);
        }
    // The sizing below changes room 1 only, so a category-3 network ends here, with its openings
    // already updated from the tilted windows.
    if (!f_IsLvbKategorie1(a) && !f_IsLvbKategorie2(a)) return;
    const int category = N.LvbKategorie.Code;
    TRaumE& room1 = N.RaumE[1];
    if (room1.RZulArtE.Code == 3)
        for (int j = 1; j <= 2; ++j) N.LKanOeffE(1, j).OeffIdentKan.Code = 2;
    if (room1.RAblArtE.Code == 3)
        for (int j = 1; j <= 2; ++j) N.LKanOeffE(2, j).OeffIdentKan.Code = 2;

    TLvbB& B = BDaten.LvbB[a];
    P_LvbResultSums(a);
    // The first trial leaves out the supply way and any exhaust opening or duct, to show what the
    // room achieves without them.
    P_LvbEvaluateGroups(a, false, false);
    P_LvbBalance(a, false);
    const int R2 = B.GroupResult(1, 1), R3 = B.GroupResult(2, 1);
    // X tells that the group has a need in that row, P that it passed.
    const bool X2 = R2 != 0, X3 = R3 != 0, P2 = R2 > 0, P3 = R3 > 0;
    // The second trial adds the supply way alone; P3s tells whether that is enough for the plain
    // rule.
    P_LvbEvaluateGroups(a, true, false);
    P_LvbBalance(a, false);
    const bool P3s = B.GroupResult(2, 1) > 0;

    // Z decides on the supply way and A on the exhaust way: 1 asks for a way, -1 removes it and 0
    // leaves it as it is.
    int Z = 0, A = 0;
    if (f_IsLvbKategorie2(a)) {
        Z = A = 1;
    } else {
        if (X3 && !P3) Z = 1;
        if (X2) {
            if (!P2) {
                // If the minimum rule fails without ways, both are needed. If it passes and the
                // plain rule fails, Z is already 1, and the exhaust way goes when the supply way
                // alone suffices.
                Z = A = 1;
            } else if (P3s) {
                A = -1;
                if (P3) Z = -1;
            }
        }
    }
    auto decide = [](int d, TAuswahl& way, TOeffE& opening) {
        if (d == -1) way.Code = -1;
        // Only a missing way becomes an opening with a new value record; a way of another kind
        // that was already chosen is kept.
        if (d == 1 && way.Code == -1) {
            way.Code = 2;
            vx::gEngineContext.initValueRecord(opening.QS, 2, 3, 0);
        }
    };
    decide(Z, room1.RZulArtE, room1.RLOeffE[1]);
    decide(A, room1.RAblArtE, room1.RLOeffE[2]);

    if (X2) {
        // Each of the two ways bears half of the minimum area, and a fan gets the flow that
        // belongs to it. Openings and ducts are sized further down.
        const double m = f_OeffAreaForLoadMin(category, B.RaumB[1].NeedRow2) * 0.5;
        if (room1.RZulArtE.Code % 10 == 4) P_SetFanFlowForArea(a, 1, 1, m);
        if (room1.RAblArtE.Code % 10 == 4) P_SetFanFlowForArea(a, 2, 1, m);
    }
    // Way codes and fan flows may just have changed, and the deficit below must rest on fresh need
    // and demand.
    P_LvbEvaluateGroups(a, true, true);
    P_LvbBalance(a, false);

    double deficit = B.Need(2, 1) + B.Demand(2, 1)[7] + B.Demand(2, 1)[6];
    if (N.LGeblE[2].Verriegelt.Code == 1) deficit += B.Demand(2, 1)[4];
    // Envelope and inlets reduce the deficit only if they suffice alone or may be added. A need of
    // 60 with an exhaust demand of 10 and inlets of 15 leaves 55.
    if (P3 || f_WindowsAddable(a, 1)) deficit -= B.Supply(2, 1)[1] + B.Supply(2, 1)[5];
    if (f_RealGT(deficit, 0.0)) {
        const double required = f_OeffAreaForLoad(category, f_LvbMinAreaRule(a), deficit);
        const bool same = f_RaumWaysSameKind(a, 1) == 2;
        // Two ways of the same kind take half of the required area each. Otherwise the supply way
        // takes all of it, and the exhaust way keeps its size.
        const double part = same ? required / 2.0 : required;
        switch (room1.RZulArtE.Code % 10) {
        case 2: P_SetOpeningArea(a, 1, 1, part); break;
        case 3: P_LKanSize(a, 1, 2, part); break;
        case 4: P_SetFanFlowForArea(a, 1, 2, part); break;
        default: break;
        }
        if (same) {
            if (room1.RAblArtE.Code % 10 == 2) P_SetOpeningArea(a, 1, 2, part);
            if (room1.RAblArtE.Code % 10 == 3) P_LKanSize(a, 2, 2, part);
        }
    }
    // The sizes have changed again, so a last pass brings the stored results in line with them.
    P_LvbEvaluateGroups(a, true, true);
    P_LvbBalance(a, false);
    if (a >= 1 && a <= 30) vx::gCoreContext.clearResultFlags(a);
}
