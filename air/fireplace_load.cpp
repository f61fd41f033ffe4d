/*
 * Turns what was entered for an additional fireplace into its load, with one entry point for each
 * of three kinds of fireplace. All three work in place on the record they are given. Unknown input
 * travels on as Undefiniert instead of 0. P_ZusFeuOtherLoad picks one quantity as the source and
 * derives the others through the file-local helpers, which hand the load back by reference so that
 * FQN is written once, at the end.
 */
#include "air/fireplace_load.h"

#include "air/network_model.h"
#include "calc/heaters/heater_defaults.h"
#include "calc/physics/fuel_data.h"
#include "calc/predicates/heater_predicates.h"
#include "core/codes/codes.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "modules/modules_service.h"
#include "texts/captions/composite_texts.h"
#include "texts/captions/heater_texts.h"
#include "texts/captions/section_titles.h"
#include "texts/format/value_format.h"
#include "texts/lists/picture_keys.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

namespace {

bool positive(double x) { return !f_IsUndefined(x) && f_RealGT(x, 0.0); }

// The product's figures are taken over: output, heat input, throughput,
// air flow and load. A product efficiency of 0 leaves the heat input, and
// what follows from it, undefined.
void take_product_values(TZusFeuE& z, double hv, double& load)
{
    const int c = z.Kategorie.Code;
    // QN must be set first, because the load and the heat input below are worked out from it.
    z.QN.Value = z.OQN.Value;
    load = f_VbrEquivLoad(c, z.Brennstoff.Code, z.QN.Value, z.ETA.Value);
    z.QFMax.Value = f_IsUndefined(z.QN.Value) ? Undefiniert : f_QuotientRound2(z.ETA.Value, z.QN.Value);
    z.Brennstoffdurchsatz.Value = f_IsUndefined(z.QFMax.Value) ? Undefiniert : f_QuotientRound2(hv, z.QFMax.Value);
    z.ZVVbrLuft.Value = f_VbrAirFromFuelMass(z.Brennstoffdurchsatz.Value);
}

void from_fuel_rate(TZusFeuE& z, double& load)
{
    // The order is a chain: air flow from the throughput, load from the air flow, output from the
    // load.
    z.ZVVbrLuft.Value = f_VbrAirFlowFromLoad8(z.Brennstoffdurchsatz.Value);
    load = f_VbrLoadFromAirFlow(z.ZVVbrLuft.Value);
    z.QN.Value = f_VbrKindFactorInverse(z.Kategorie.Code, load);
}

void from_air_flow(TZusFeuE& z, double& load)
{
    z.Brennstoffdurchsatz.Value = f_VbrLoadFromAirFlow8(z.ZVVbrLuft.Value);
    load = f_VbrLoadFromAirFlow(z.ZVVbrLuft.Value);
    z.QN.Value = f_VbrKindFactorInverse(z.Kategorie.Code, load);
}

void from_output(TZusFeuE& z, double& load)
{
    // The chain runs the other way here: the load comes first, then the air flow, then the
    // throughput.
    load = f_VbrKindFactor(z.Kategorie.Code, z.QN.Value);
    z.ZVVbrLuft.Value = f_VbrAirFlowFromLoad(load);
    z.Brennstoffdurchsatz.Value = f_VbrLoadFromAirFlow8(z.ZVVbrLuft.Value);
}

} // namespace

vx::TZusFeuFigures P_ZusFeuOpenFireplaceLoad(int n, TZusFeuE& z)
{
    vx::TZusFeuFigures f;
    z.QN.Value = 0;
    // An OKSeiten code above 1 forces OKOeForm to 4 before the area is taken, and the change stays
    // in the record.
    if (z.OKSeiten.Code > 1) z.OKOeForm.Code = 4;
    f.OpeningArea = f_CrossSectionFromOutline(z.OKSeiten.Code, z.OKBoForm.Code, z.OKOeForm.Code, z.OKBoA.Value,
                                              z.OKBoB.Value, z.OKOeH.Value);
    z.OKOeAF.Value = f.OpeningArea;
    z.FQN.Value = f_VbrKindFactor(80, f_LvbFireplaceAirRate(n, f.OpeningArea));
    return f;
}

vx::TZusFeuFigures P_ZusFeuMasonryLoad(TZusFeuE& z)
{
    vx::TZusFeuFigures f;
    const int fuel = z.Brennstoff.Code;
    // A construction without a known surface factor gives no output to size
    // by: the proposed surface and everything after it stay unknown rather
    // than 0, so that no proof passes on a demand nobody stated.
    const double factor = f_TrolFactorByType(z.Bauart.Code, z.AbstandZuVerkleidung.Value);
    const bool known = positive(factor);
    // With a factor of 1.5 and a QN of 6 the proposed surface is 4.0.
    f.ProposedArea = known && !f_IsUndefined(z.QN.Value) ? f_RoundDecimals(2, z.QN.Value / factor) : Undefiniert;
    // The output p comes from the entered AktiveOberflaeche, not from the proposal. The proposal
    // only decides whether p is undefined, 0 or calculated.
    double p = Undefiniert;
    if (known && !f_IsUndefined(f.ProposedArea))
        p = positive(f.ProposedArea) ? f_ZusFeuRounded(1, z.AktiveOberflaeche.Value * factor) : 0.0;
    f.BurnDuration = f_TrolFuelFactor(fuel);
    const double eta = f_ZusFeuRounded(3, f_DefaultEfficiencyByOutput(91, fuel, p));
    const double value = f_TrolFuelValue(fuel);
    double m = f_IsUndefined(p) ? Undefiniert : 0.0;
    if (!f_IsUndefined(p) && !f_IsUndefined(eta) && !f_RealEQ(eta, 0.0) && !f_IsUndefined(value) &&
        !f_RealEQ(value, 0.0))
        m = f_TrolRatio(p, f_TrolRateByType(z.Bauart.Code), value, eta);
    // A burn duration not above 0 gives no throughput: no division by zero
    // and no silent 0 load.
    const double t = z.Abbranddauer.Value;
    z.Brennstoffdurchsatz.Value =
        f_IsUndefined(m) || !positive(t) ? Undefiniert : f_RoundDecimals(2, m / t);
    const double b = z.Brennstoffdurchsatz.Value;
    if (f_IsUndefined(b)) {
        z.FQN.Value = Undefiniert;
        z.ZVVbrLuft.Value = Undefiniert;
    } else if (!f_RealEQ(b, 0.0)) {
        // A throughput of 2 gives a load of 16.0 and an air flow of 25.0.
        z.FQN.Value = f_RoundDecimals(1, 8.0 * b);
        z.ZVVbrLuft.Value = f_RoundDecimals(1, 12.5 * b);
    } else {
        z.FQN.Value = 0;
    }
    return f;
}

void P_ZusFeuOtherLoad(TZusFeuE& z)
{
    const int c = z.Kategorie.Code;
    // Outside 50..54 the output is the load, and throughput and air flow stay untouched.
    if (!f_ZusFeuSolidFuelKind(c)) {
        z.FQN.Value = z.QN.Value;
        return;
    }
    const int q = z.QNBez.Code;
    const int fuel = z.Brennstoff.Code;
    const double hv = f_FuelHeatingValue(fuel);
    double load = z.FQN.Value;
    // With Typ set and a known heating value, the quantity chosen by QNBez is held against the
    // product's figure. State 3 takes the product's figures over; a value that differs from the
    // product's drives the other quantities; a value equal to it derives nothing.
    if (z.Typ.Code >= 1 && positive(hv)) {
        if (q == 2) {
            if (z.Brennstoffdurchsatz.State == 3)
                take_product_values(z, hv, load);
            else if (!f_RealEQ(z.Brennstoffdurchsatz.Value, f_VbrFuelMassFlow(fuel, z.OQN.Value, z.ETA.Value)))
                from_fuel_rate(z, load);
        } else if (q == 4) {
            if (z.ZVVbrLuft.State == 3)
                take_product_values(z, hv, load);
            else if (!f_RealEQ(z.ZVVbrLuft.Value, f_VbrAirFromFuel(fuel, z.OQN.Value, z.ETA.Value)))
                from_air_flow(z, load);
        } else {
            if (z.QN.State == 3)
                take_product_values(z, hv, load);
            else if (!f_RealEQ(z.QN.Value, z.OQN.Value))
                from_output(z, load);
        }
    } else if (q == 2) {
        from_fuel_rate(z, load);
    } else if (q == 4) {
        from_air_flow(z, load);
    } else {
        from_output(z, load);
    }
    // The load started as the old FQN, so a branch that derives nothing writes the same value
    // back.
    z.FQN.Value = load;
}

bool f_ZusFeuSolidFuelKind(int category) { return category >= 50 && category <= 54; }

double f_ZusFeuRounded(int decimals, double x) { return f_IsUndefined(x) ? Undefiniert : f_RoundDecimals(decimals, x); }
