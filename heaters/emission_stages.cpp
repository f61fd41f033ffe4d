/*
 * Rates a heat generator against the stage limits of the 1. BImSchV, working on the records in
 * EDaten.WerzE. The category proposes an appliance type, and that type selects a row of kLimits.
 * f_BImSchVLimit reads the limit of a stage from the row, and f_WerzBImSchVStage compares the
 * entered values with it from the strictest stage down. The stage text is built from that result.
 * The type must therefore be set before a stage can be found.
 */
#include "heaters/emission_stages.h"

#include "calc/predicates/heater_predicates.h"
#include "core/context/core_context.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "texts/messages/messages.h"

#include <initializer_list>

namespace {


// Date, value and state bit must all be there; a number without its date does not count as
// measured.
bool has_emission(const TString& date, const TZahl& value)
{
    return !date.Text.empty() && f_RealGT(value.Value, 0.0) && f_HasBits(value.State, 1);
}

bool type_in(int t, std::initializer_list<int> set)
{
    if (t < 0 || t > 255) return false;
    for (int m : set) if (m == t) return true;
    return false;
}

// One row serves up to two appliance types. The co and dust texts are split by f_PickStageValue,
// so each needs three parts in stage order.
struct LimitRow {
    int types[2];   // padded with 0
    const char* co; // g/m3, stages 0/1/2
    const char* dust;
    double eta;     // minimum efficiency
};

// 1. BImSchV Anlage 4: single room heaters for solid fuel.
constexpr LimitRow kLimits[] = {
    {{11, 91}, "4.0/2.0/1.25", "0.15/0.075/0.04", 0.73}, {{12, 0}, "4.0/2.5/1.25", "0.15/0.075/0.04", 0.70},
    {{20, 30}, "4.0/2.0/1.25", "0.15/0.075/0.04", 0.75}, {{41, 0}, "4.0/2.0/1.25", "0.15/0.075/0.04", 0.80},
    {{42, 0}, "4.0/2.5/1.25", "0.15/0.075/0.04", 0.80},  {{51, 92}, "4.0/3.0/1.50", "0.15/0.075/0.04", 0.70},
    {{52, 0}, "4.0/3.5/1.50", "0.15/0.075/0.04", 0.75},  {{61, 0}, "4.0/0.4/0.25", "0.15/0.050/0.03", 0.85},
    {{62, 0}, "4.0/0.4/0.25", "0.15/0.030/0.02", 0.90},
};

} // namespace

bool f_WerzBurnsSolidFuel(int w) { return f_WerzSolidFuel(w); }

bool f_WerzHasEmissionA(int w)
{
    return vx::valid_heater_number(w) && has_emission(EDaten.WerzE[w].BIVCODatum, EDaten.WerzE[w].BIVCO);
}
bool f_WerzHasEmissionB(int w)
{
    return vx::valid_heater_number(w) && has_emission(EDaten.WerzE[w].BIVStaubDatum, EDaten.WerzE[w].BIVStaub);
}
bool f_WerzHasEmissionC(int w)
{
    return vx::valid_heater_number(w) && has_emission(EDaten.WerzE[w].BIVEtaDatum, EDaten.WerzE[w].BIVEta);
}

int f_BImSchVTypeOfWerz(int w)
{
    if (!vx::valid_heater_number(w)) return -1;
    const int c = EDaten.WerzE[w].Kategorie.Code;
    const int t = EDaten.WerzE[w].BIVFeuKat.Code;
    // Gives -1 when the present type is in the set, so a fitting choice is kept. Category 51 with
    // type 12 gives -1, with type 41 it gives 51.
    auto keep_or = [t](std::initializer_list<int> set, int proposal) { return type_in(t, set) ? -1 : proposal; };
    switch (c) {
    case 50: return keep_or({11, 12, 20, 30, 41, 42, 51, 52, 61, 62, 91, 92}, 11);
    case 51: return keep_or({11, 12, 20, 51, 52, 91, 92}, 51);
    case 52: return keep_or({11, 12, 20, 91}, 11);
    case 53: return keep_or({20, 41, 42, 91}, 41);
    case 54: return keep_or({30}, 30);
    case 57:
    case 58:
    case 59: return keep_or({61, 62}, 61);
    case 91: return keep_or({20, 41, 42, 91}, 20);
    default: return -1;
    }
}

void P_SetBImSchVTypeOfWerz(int w)
{
    const int t = f_BImSchVTypeOfWerz(w);
    // A result of -1 must not be written, since it also stands for a type that already fits.
    if (t >= 0) EDaten.WerzE[w].BIVFeuKat.Code = t;
}

bool f_BImSchVStageAndTypeSet()
{
    if (!vx::valid_heater_number(vx::gCoreContext.currentWerz())) return false;
    const TWerzE& e = EDaten.WerzE[vx::gCoreContext.currentWerz()];
    // A stage code of -1 gives 0 and counts as not set, while code 0 gives 1, so stage 0 counts as
    // chosen.
    return e.BIVStufe.Code % 10 + 1 > 0 && e.BIVFeuKat.Code > 0;
}

// Although the state bits stay, f_WerzHasEmissionA, B and C turn false, because the dates are
// empty and the values 0. Appliance type and chosen stage are not touched.
void P_ClearWerzEmissions(int w)
{
    if (!vx::valid_heater_number(w)) return;
    TWerzE& e = EDaten.WerzE[w];
    for (TZahl* z : {&e.BIVStaub, &e.BIVCO, &e.BIVNOx, &e.BIVCnHm, &e.BIVEta}) z->Value = 0.0;
    for (TString* s : {&e.BIVStaubDatum, &e.BIVCODatum, &e.BIVNOxDatum, &e.BIVCnHmDatum, &e.BIVEtaDatum})
        s->Text.clear();
    e.BIVQuelle.Code = -1;
    e.BIVBem.Text.clear();
}

double f_PickStageValue(int stage, const std::string& text)
{
    std::string source = text;
    std::string token;
    // Cuts stage + 1 parts off the copy and keeps the last: stage 1 of "4.0/2.5/1.25" gives 2.5.
    for (int i = 0; i <= stage; ++i) token = f_CutToken(source, "/");
    return f_StrToReal(token);
}

double f_BImSchVLimit(int stage, int type, char letter)
{
    for (const LimitRow& row : kLimits) {
        // Type 0 is skipped because it would match the padding of the single-type rows.
        if (type == 0 || (row.types[0] != type && row.types[1] != type)) continue;
        switch (letter) {
        case 'C': return f_PickStageValue(stage, row.co);
        case 'S': return f_PickStageValue(stage, row.dust);
        case 'W': return row.eta;
        default: return -1.0;
        }
    }
    return -1.0;
}

// Tests the entered values only; the stage stored in BIVStufe and the measurement dates play no
// part. Type 12 with CO 2.0, dust 0.06 and efficiency 0.75 fails stage 2 on CO (limit 1.25) but
// meets stage 1 (2.5, 0.075 and 0.70), so the result is 1.
int f_WerzBImSchVStage(int w)
{
    if (!vx::valid_heater_number(w)) return -1;
    const TWerzE& e = EDaten.WerzE[w];
    const int t = e.BIVFeuKat.Code;
    for (int s = 2; s >= 0; --s) {
        const double co = e.BIVCO.Value, dust = e.BIVStaub.Value, eta = e.BIVEta.Value;
        // For a type without a row the limit is -1, which no CO value above 0 can meet, so such a
        // type never reaches a stage.
        bool ok = f_RealGT(co, 0.0) && f_RealLE(co, f_BImSchVLimit(s, t, 'C'));
        ok = ok && f_RealGT(dust, 0.0) && f_RealLE(dust, f_BImSchVLimit(s, t, 'S'));
        ok = ok && f_RealGT(eta, 0.0) && f_RealGE(eta, f_BImSchVLimit(s, t, 'W'));
        if (ok) return s;
    }
    return -1;
}

void P_WerzBImSchVStageText(int w, std::string& text)
{
    text.clear();
    const int s = f_WerzBImSchVStage(w);
    if (s < 0) return;
    // The stage names are three consecutive messages, 43110 for stage 0 to 43112 for stage 2; the
    // name replaces the first "%%1" of sentence 43100.
    const std::string stage = f_MeldText(43110 + s);
    text = f_MeldText(43100);
    const auto p = text.find("%%1");
    if (p != std::string::npos) text.replace(p, 3, stage);
}

// Uses the category, not the appliance type already set. Categories other than 50 to 54 and 57 to
// 59 leave the text empty.
void P_BImSchVTypeFilter(std::string& text)
{
    text.clear();
    if (!vx::valid_heater_number(vx::gCoreContext.currentWerz())) return;
    switch (EDaten.WerzE[vx::gCoreContext.currentWerz()].Kategorie.Code) {
    case 50: text = "F"; break;
    case 51: text = "H"; break;
    case 52: text = "K"; break;
    case 53: text = "C"; break;
    case 54: text = "E"; break;
    case 57:
    case 58:
    case 59: text = "P"; break;
    default: break;
    }
}
