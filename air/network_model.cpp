/*
 * Counts the appliances of a combustion-air network and sums their loads in kW, from single
 * appliance to room to whole network. Room 1 gets the heat generators that lvb_werz_sets resolves
 * from the installation room's letters, and every existing room adds its two slots of further
 * appliances. Filters and category codes decide which appliances take part and which formula gives
 * their load. Everything works on the global EDaten. The open-fireplace area functions write each
 * recomputed area back there, and the load functions read that stored area, so after a change of
 * outline the areas have to be computed before the loads.
 */
#include "air/network_model.h"

#include "calc/heaters/heater_defaults.h"
#include "calc/physics/fuel_data.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/system_predicates.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <algorithm>

namespace {

double round2(double x) { return f_RoundDecimals(2, x); }

// Indexes without a range test, so a must have been checked before the call, as the functions here
// do.
const TLvbE& lvb(int a) { return EDaten.LvbE[a]; }

// Room heaters: their air need is proven with the room, not with the
// installation's boiler loads.
bool is_kkk(int c) { return c == 32 || c == 33 || c == 34 || c == 52 || c == 53 || c == 54 || c == 80 || c == 91; }
// Category 80 counts as a room heater in is_kkk but is let through here, so f_RaumNonKKKLoad still
// adds the air of open fireplaces.
bool is_kkk_without_fireplace(int c) { return is_kkk(c) && c != 80; }
bool is_solid_boiler(int c) { return c == 50 || c == 51 || (c >= 55 && c <= 59); }

// Open fireplaces draw air through their whole opening: the flow per m2 of
// opening depends on the number of appliances that share the network.
double fireplace_load(int a, double area)
{
    // The count covers the whole network unfiltered, so adding a second appliance of whatever kind
    // raises the load of a fireplace already there: 0.5 m2 gives 0.5 x 360 x 0.625 = 112.5 kW
    // alone and 168.75 kW in company.
    return f_VbrCountFactor(f_LvbApplianceCount(a, ""), area) * 0.625;
}

double werz_load(int a, int w)
{
    const TWerzE& we = EDaten.WerzE[w];
    const int c = we.Kategorie.Code;
    // Tested before f_WerzSizedByQN, so an open fireplace counts by its area whatever that
    // predicate says.
    if (c / 10 == 8) return fireplace_load(a, we.OKOeAF.Value);
    if (!f_WerzSizedByQN(w)) return 0.0;
    if (c >= 50 && c <= 54) {
        // With a Typ of 1 or more the load follows from fuel and efficiency; otherwise only the
        // flat factor of the category is applied to the output.
        if (we.Typ.Code >= 1) return f_VbrEquivLoad(c, we.Brennstoff.Code, we.QN[2].Value, we.Eta[2].Value);
        return f_VbrKindFactor(c, we.QN[2].Value);
    }
    // Here the stored fuel throughput sets the load, not the output: 2.5 gives 20.0 kW.
    if (c == 91) return f_RoundDecimals(1, 8.0 * we.GO.Brennstoffdurchsatz.Value);
    return we.QN[2].Value;
}

double quotient_round2(double a, double b)
{
    // A zero divisor gives Undefiniert instead of a division by zero, and an undefined operand is
    // passed on, so nested quotients stay undefined.
    if (f_IsUndefined(a) || f_IsUndefined(b) || f_RealEQ(b, 0.0)) return Undefiniert;
    return round2(a / b);
}

} // namespace

// ---- helpers ---------------------------------------------------------------------------

bool vx::lvb_in_range(int a) { return a >= 1 && a <= 30 && a <= f_WARaumCount(); }

bool vx::lvb_room_exists(int a, int b)
{
    // The network category is not tested here; loops limit the rooms through f_LvbRoomCount.
    return a >= 1 && a <= 30 && b >= 1 && b <= 9 && EDaten.LvbE[a].RaumE[b].RBezE.Code >= 0;
}

std::vector<int> vx::lvb_werz_sets(int a)
{
    std::vector<int> sets;
    if (!lvb_in_range(a) || lvb(a).MitBezugsWerz.Code != 2) return sets;
    std::string letters;
    P_WARaumWerzLetters(a, letters);
    for (char ch : letters) {
        const int w = f_WerzSetOfLetter(f_DigitValue(ch));
        // Letters that lead to no data set within 1..30 are dropped, so callers may index WerzE
        // with each result unchecked.
        if (w >= 1 && w <= 30) sets.push_back(w);
    }
    return sets;
}

// ---- categories and switches ------------------------------------------------------------

bool f_IsLvbKategorie1(int a) { return a >= 1 && a <= 30 && lvb(a).LvbKategorie.Code == 1; }
bool f_IsLvbKategorie2(int a) { return a >= 1 && a <= 30 && lvb(a).LvbKategorie.Code == 2; }
bool f_IsLvbKategorie3(int a) { return a >= 1 && a <= 30 && lvb(a).LvbKategorie.Code == 3; }
// An a outside 1..30 also gives 1, so loops over the rooms still run once and rely on the range
// tests of the functions they call.
int f_LvbRoomCount(int a) { return f_IsLvbKategorie3(a) ? 9 : 1; }

bool f_LvbNachweisRequested(int a, bool warn)
{
    if (vx::lvb_in_range(a) && lvb(a).Vbrluftnachweis.Code == 2) return true;
    if (warn) P_SetMeldById(1, f_Text(st[2492]), 22020);
    return false;
}

bool f_LvbNutzEinhGiven(int a)
{
    // A category 2 network answers false even when its switch is set to 2.
    return a >= 1 && a <= 30 && !f_IsLvbKategorie2(a) && lvb(a).NutzEinhAngegeben.Code == 2;
}

bool f_LvbLoadAbove100kW(int a, double x)
{
    // The filter has no 8, so open fireplaces stay out of the replacement load. Category 3
    // networks answer false however large the load is.
    if (f_IsUndefined(x) || f_RealLE(x, 0.0)) x = f_LvbVbrLoad(a, "12354679");
    return f_RealGT(x, 100.0) && (f_IsLvbKategorie1(a) || f_IsLvbKategorie2(a));
}

void P_SetMuendungFirstVbr(int mode)
{
    if (mode == 1 && !f_AnyLvbEntryAssigned()) EDaten.KonzepE.MuendungE.M_First_VBR.Code = 1;
}

// ---- filters and counts -------------------------------------------------------------------

bool f_VbrFilterPasses(const std::string& filter, int category)
{
    if (filter.empty()) return true;
    // The whole text is searched, not its single digits: category 100 gives "10" and fails
    // "12354679" although a 1 is in it.
    return filter.find(std::to_string(category / 10)) != std::string::npos;
}

int f_WARaumApplianceCount(int a, const std::string& filter)
{
    int n = 0;
    for (int w : vx::lvb_werz_sets(a))
        if (f_VbrFilterPasses(filter, EDaten.WerzE[w].Kategorie.Code)) ++n;
    return n;
}

int f_RaumZusFeuCount(int a, int b, const std::string& filter)
{
    if (!vx::lvb_in_range(a) || !vx::lvb_room_exists(a, b)) return 0;
    int n = 0;
    for (int j = 1; j <= 2; ++j) {
        const int c = lvb(a).RaumE[b].RZusFeuE[j].Kategorie.Code;
        // A negative code marks an empty slot. It must be tested apart from the filter, because an
        // empty filter would pass it.
        if (c >= 0 && f_VbrFilterPasses(filter, c)) ++n;
    }
    return n;
}

int f_RaumApplianceCount(int a, int b, const std::string& filter)
{
    // The installation room's generators are added for room 1 only; otherwise the sum over nine
    // rooms would count them nine times.
    return (b == 1 ? f_WARaumApplianceCount(a, filter) : 0) + f_RaumZusFeuCount(a, b, filter);
}

int f_RoomsApplianceCount(int a, const std::string& rooms, const std::string& filter)
{
    int n = 0;
    // Digits are not checked for repeats: "11" counts room 1 twice.
    for (char ch : rooms) n += f_RaumApplianceCount(a, f_DigitValue(ch), filter);
    return n;
}

int f_LvbApplianceCount(int a, const std::string& filter)
{
    int n = 0;
    for (int b = 1; b <= f_LvbRoomCount(a); ++b) n += f_RaumApplianceCount(a, b, filter);
    return n;
}

// ---- loads ----------------------------------------------------------------------------------

double f_WARaumVbrLoad(int a, const std::string& filter)
{
    double sum = 0.0;
    for (int w : vx::lvb_werz_sets(a))
        if (f_VbrFilterPasses(filter, EDaten.WerzE[w].Kategorie.Code)) sum += werz_load(a, w);
    return sum;
}

double f_RaumZusFeuVbrLoad(int a, int b, const std::string& filter)
{
    if (!vx::lvb_in_range(a) || !vx::lvb_room_exists(a, b)) return 0.0;
    double sum = 0.0;
    for (int j = 1; j <= 2; ++j) {
        const TZusFeuE& f = lvb(a).RaumE[b].RZusFeuE[j];
        const int c = f.Kategorie.Code;
        if (c < 0 || !f_VbrFilterPasses(filter, c)) continue;
        // FQN is used as stored and not derived here; only fireplaces are calculated, from their
        // stored opening area.
        sum += c / 10 == 8 ? fireplace_load(a, f.OKOeAF.Value) : f.FQN.Value;
    }
    return sum;
}

double f_RaumVbrLoad(int a, int b, const std::string& filter)
{
    return (b == 1 ? f_WARaumVbrLoad(a, filter) : 0.0) + f_RaumZusFeuVbrLoad(a, b, filter);
}

double f_LvbVbrLoad(int a, const std::string& filter)
{
    double sum = 0.0;
    for (int b = 1; b <= f_LvbRoomCount(a); ++b) sum += f_RaumVbrLoad(a, b, filter);
    return sum;
}

// Adds nominal outputs (QN) rather than the air loads that f_RaumVbrLoad uses, so the two differ
// by more than the room heaters left out. Open fireplaces have no output to add and enter with
// their air load.
double f_RaumNonKKKLoad(int a, int b)
{
    double sum = 0.0;
    if (b == 1)
        for (int w : vx::lvb_werz_sets(a)) {
            const TWerzE& we = EDaten.WerzE[w];
            const int c = we.Kategorie.Code;
            if (!f_WerzSizedByQN(w) || c < 0 || is_kkk_without_fireplace(c)) continue;
            sum += c / 10 == 8 ? fireplace_load(a, we.OKOeAF.Value) : we.QN[2].Value;
        }
    if (!vx::lvb_in_range(a) || !vx::lvb_room_exists(a, b)) return sum;
    for (int j = 1; j <= 2; ++j) {
        const TZusFeuE& f = lvb(a).RaumE[b].RZusFeuE[j];
        const int c = f.Kategorie.Code;
        if (c < 0 || is_kkk_without_fireplace(c)) continue;
        sum += c / 10 == 8 ? fireplace_load(a, f.OKOeAF.Value) : f.QN.Value;
    }
    return sum;
}

double f_LvbSolidBoilerOutput(int a)
{
    double sum = 0.0;
    for (int w : vx::lvb_werz_sets(a))
        if (f_WerzSizedByQN(w) && is_solid_boiler(EDaten.WerzE[w].Kategorie.Code)) sum += EDaten.WerzE[w].QN[2].Value;
    if (!vx::lvb_in_range(a)) return sum;
    for (int b = 1; b <= f_LvbRoomCount(a); ++b) {
        if (!vx::lvb_room_exists(a, b)) continue;
        for (int j = 1; j <= 2; ++j) {
            const TZusFeuE& f = lvb(a).RaumE[b].RZusFeuE[j];
            // An empty slot needs no test of its own, since a negative code is no solid-fuel
            // boiler.
            if (is_solid_boiler(f.Kategorie.Code)) sum += f.QN.Value;
        }
    }
    return sum;
}

double f_RaumOpenFireplaceArea(int a, int b)
{
    if (!vx::lvb_in_range(a) || !vx::lvb_room_exists(a, b)) return 0.0;
    auto fireplace = [](int c) { return f_VbrFilterPasses("8", c) && c / 10 == 8; };
    double sum = 0.0;
    if (b == 1)
        for (int w : vx::lvb_werz_sets(a)) {
            TWerzE& we = EDaten.WerzE[w];
            if (!fireplace(we.Kategorie.Code)) continue;
            // The result replaces the stored area, which fireplace_load reads later; without this
            // step a changed outline would leave the load at its old value.
            we.OKOeAF.Value = f_CrossSectionFromOutline(we.OKSeiten.Code, we.OKBoForm.Code, we.OKOeForm.Code,
                                                        we.OKBoA.Value, we.OKBoB.Value, we.OKOeH.Value);
            sum += we.OKOeAF.Value;
        }
    for (int j = 1; j <= 2; ++j) {
        TZusFeuE& f = EDaten.LvbE[a].RaumE[b].RZusFeuE[j];
        if (!fireplace(f.Kategorie.Code)) continue;
        f.OKOeAF.Value = f_CrossSectionFromOutline(f.OKSeiten.Code, f.OKBoForm.Code, f.OKOeForm.Code, f.OKBoA.Value,
                                                   f.OKBoB.Value, f.OKOeH.Value);
        sum += f.OKOeAF.Value;
    }
    return sum;
}

double f_LvbOpenFireplaceArea(int a)
{
    double sum = 0.0;
    // Besides summing, this pass refreshes the stored area of the fireplaces in all rooms of the
    // network.
    for (int b = 1; b <= f_LvbRoomCount(a); ++b) sum += f_RaumOpenFireplaceArea(a, b);
    return sum;
}

// Only a count of exactly 1 takes the lower rate; 0 is treated like several. For 0.4 m2 that is
// 144 against 216 m3/h.
double f_VbrCountFactor(int n, double x) { return n == 1 ? x * 360.0 : x * 540.0; }

double f_LvbFireplaceAirRate(int a, double x) { return fireplace_load(a, x); }

// ---- conversions -------------------------------------------------------------------------------

double f_VbrLoadFromAirFlow(double x) { return round2(x / 1.6); }
// Each direction rounds, so a round trip can shift the last decimal: 1.03 m3/h becomes 0.64 kW and
// returns as 1.02 m3/h.
double f_VbrAirFlowFromLoad(double x) { return round2(x * 1.6); }
double f_VbrLoadFromAirFlow8(double x) { return round2(x / 8.0 / 1.6); }
double f_VbrAirFlowFromLoad8(double x) { return round2(x * 8.0 * 1.6); }
double f_VbrAirFromFuelMass(double x) { return round2(x * 12.5); }

double f_VbrFuelMassFlow(int fuel, double QN, double Eta)
{
    // The heat input is rounded before the second division: 16 kW at Eta 0.8 gives 20 kW, and with
    // a heating value of 4.2 this makes 4.76 kg/h. Eta is a fraction, not a percentage.
    return quotient_round2(quotient_round2(QN, Eta), f_FuelHeatingValue(fuel));
}

// Continues with the rounded mass flow, so 4.76 kg/h gives 59.5 m3/h.
double f_VbrAirFromFuel(int fuel, double QN, double Eta) { return f_VbrAirFromFuelMass(f_VbrFuelMassFlow(fuel, QN, Eta)); }

double f_VbrEquivLoad(int category, int fuel, double QN, double Eta)
{
    const bool byFuel = (category >= 50 && category <= 59) || category == 80 || category == 91;
    const double H = f_FuelHeatingValue(fuel);
    // Heat input over heating value is the fuel mass flow (kg/h); 12.5 m3 of
    // air burn one kg; 1.6 m3/h count as one kW.
    if (byFuel && f_RealGT(H, 0.0)) return round2(quotient_round2(QN, Eta) * 12.5 / H / 1.6);
    return round2(QN);
}

double f_VbrKindFactor(int category, double x)
{
    if (f_IsUndefined(x) || !f_RealGT(x, 0.0)) return 0.0;
    // The factors come to 2.4, 9.6 and 2.5, so an output of 10 kW counts as 24, 96 or 25 kW;
    // categories not listed keep their output.
    switch (category) {
    case 50: case 51: case 52: case 54: return round2(x * 0.3 * 8.0);
    case 53: case 91: return round2(x * 1.2 * 8.0);
    case 55: case 56: case 57: case 58: case 59: return round2(x / 0.8 / 4.0 * 8.0);
    default: return round2(x);
    }
}

double f_VbrKindFactorInverse(int category, double x)
{
    // The case groups and factors must stay in step with f_VbrKindFactor, or a load no longer
    // leads back to its output: 25 kW in category 55 gives 25 x 0.8 x 4 / 8 = 10 kW.
    switch (category) {
    case 50: case 51: case 52: case 54: return round2(x / 0.3 / 8.0);
    case 53: case 91: return round2(x / 1.2 / 8.0);
    case 55: case 56: case 57: case 58: case 59: return round2(x * 0.8 * 4.0 / 8.0);
    default: return round2(x);
    }
}

// ---- further predicates -------------------------------------------------------------------------

bool f_LvbHasZulAbl2(int a)
{
    if (a < 1 || a > 30) return false;
    for (int b = 1; b <= f_LvbRoomCount(a); ++b) {
        if (!vx::lvb_room_exists(a, b)) continue;
        const TRaumE& r = lvb(a).RaumE[b];
        // Only the last digit of the code matters, so 2, 12 and 22 all match; an unchosen -1
        // leaves -1 and does not.
        if (r.RZulArtE.Code % 10 == 2 || r.RAblArtE.Code % 10 == 2) return true;
    }
    return false;
}

bool f_LvbHasZusAbl(int a)
{
    if (!vx::lvb_in_range(a)) return false;
    for (int b = 1; b <= f_LvbRoomCount(a); ++b) {
        if (!vx::lvb_room_exists(a, b)) continue;
        for (int j = 1; j <= 2; ++j)
            if (lvb(a).RaumE[b].RZusAblE[j].Kategorie.Code >= 0) return true;
    }
    return false;
}

bool f_WARaumAllKKK(int a)
{
    // With no generators linked there is nothing to contradict the answer, so it is true; unchosen
    // categories are passed over below for the same reason.
    if (a < 1 || a > 30 || lvb(a).MitBezugsWerz.Code != 2) return true;
    for (int w : vx::lvb_werz_sets(a)) {
        const int c = EDaten.WerzE[w].Kategorie.Code;
        if (c >= 0 && !is_kkk(c)) return false;
    }
    return true;
}

bool f_RaumZusFeuAllKKK(int a, int b)
{
    if (!vx::lvb_room_exists(a, b)) return true;
    for (int j = 1; j <= 2; ++j) {
        const int c = lvb(a).RaumE[b].RZusFeuE[j].Kategorie.Code;
        if (c >= 0 && !is_kkk(c)) return false;
    }
    return true;
}

// Also true for a network without appliances, and for one with only category 80 fireplaces, as
// is_kkk includes them. A caller that needs a room heater to be present must count the appliances
// as well.
bool f_LvbAllKKK(int a)
{
    if (!f_WARaumAllKKK(a)) return false;
    for (int b = 1; b <= f_LvbRoomCount(a); ++b)
        if (!f_RaumZusFeuAllKKK(a, b)) return false;
    return true;
}
