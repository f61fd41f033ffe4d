/*
 * Decides whether a stabiliser can be fitted, corrects its stored position and maps that position
 * to sections, flue items, lengths and list filter codes. The functions share the place code and
 * section number in EDaten.KonzepE.NLV; here only f_CheckNLVPosition writes them, so position
 * queries see a correction only after it has run. The set pressure also draws on the computed
 * cases in BDaten.
 */
#include "chimney/draught_stabiliser.h"

#include "calc/fittings/fitting_zeta.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/system_predicates.h"
#include "calc/record/calc_data.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/numbers/number_text.h"
#include "core/numbers/undefined.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"

bool f_NLVPossible()
{
    if (EDaten.KonzepE.Luftversorgung.Code == 2) return false;
    if (f_PositivePressureOperation(-1)) return false;
    return f_WARaumCount() <= 1;
}

void f_CheckNLVPosition()
{
    TNLV& nlv = EDaten.KonzepE.NLV;
    const std::int32_t place = nlv.EinbauOrt.Code;
    const std::int32_t nr = nlv.EinbauAbsNr.Code;
    bool bad = false;
    if (!f_NLVPossible()) bad = true;
    else if (place % 10 == 2 && f_SchoSectionCount() < nr) bad = true;
    else if (place % 10 == 1 && f_VerbSectionCount(0) < nr) bad = true;
    if (place % 10 == 1 && !f_HasVerbst()) bad = true;
    if (place / 10 == 1 && f_Kno1IsReduction()) bad = true;
    // Compares the whole code, not its last digit: place 12 stays allowed with several strands,
    // while place 2 does not.
    if (place == 2 && (f_StrandCount() > 1 || EDaten.KonzepE.LageVerlauf.Code == 3)) bad = true;
    if (!bad) return;
    EDaten.KonzepE.NLVVorh.Code = 1;
    nlv.EinbauOrt.Code = f_HasVerbst() ? 1 : 2;
    nlv.EinbauAbsNr.Code = 1;
}

std::int32_t f_NLVSectionInLetters(std::int32_t kind, const std::string& letters)
{
    const TNLV& nlv = EDaten.KonzepE.NLV;
    if (!f_NLVActive() || nlv.EinbauOrt.Code % 10 != kind) return -1;
    const std::int32_t nr = nlv.EinbauAbsNr.Code;
    // Letters compare exactly: "a" (element 36) is not "A" (element 10).
    if (nr == 0) return vx::has_letter(letters, '1') ? 0 : -1;
    if (nr > 0 && vx::has_element(letters, nr)) return nr;
    return -1;
}

bool f_NLVInItem(std::int32_t a)
{
    if (!f_NLVActive()) return false;
    const auto& nlv = EDaten.KonzepE.NLV;
    // Place 12 always means item 0, whatever the section number says, so it is settled before the
    // kind and number are compared.
    if (nlv.EinbauOrt.Code == 12) return a == 0;
    const std::int32_t kind = f_AKItemKind(a);
    if (kind == 0 || nlv.EinbauOrt.Code % 10 != kind) return false;
    // Connecting piece n is item n + 33, chimney section n is item n.
    const std::int32_t offset = kind == 1 ? 33 : 0;
    // For example, section 3 matches item 36 as a connecting piece (36 - 33) and item 3 on the
    // chimney side.
    const std::int32_t nr = nlv.EinbauAbsNr.Code;
    if (nr == 0) return a == 0;
    return nr > 0 && nr == a - offset;
}

std::int32_t f_NLVItem()
{
    if (!f_NLVActive()) return -1;
    for (std::int32_t a = 0; a <= 95; ++a)
        if (f_NLVInItem(a)) return a;
    return -1;
}

double f_NLVItemLength()
{
    const TNLV& nlv = EDaten.KonzepE.NLV;
    const std::int32_t nr = nlv.EinbauAbsNr.Code;
    if (nlv.EinbauOrt.Code % 10 == 1) {
        const std::int32_t set = f_VGeoSetOfLetter(nr);
        return f_HasVerbst() && vx::flue_items::connector(set) ? EDaten.AKGeoE[set].L.Value : 0;
    }
    const std::int32_t set = f_SGeoSetOfLetter(nr);
    return set > -1 && set <= 33 ? EDaten.AKGeoE[set].L.Value : 0;
}

void P_NLVPositionFilter(std::string& filter)
{
    const std::int32_t strands = f_StrandCount();
    if (EDaten.KonzepE.LageVerlauf.Code == 3) filter = "V";
    else if (!f_HasVerbst()) filter = "S";
    else filter.clear();
    // The junction where the last strand joins decides between a plain and a
    // junction fitting.
    const std::int32_t set = f_KnoSetOfLetter(strands);
    // A set outside 1..60 gives -1, which is below 30 and so counts as a plain fitting; with
    // several strands the filter then gets "E".
    const std::int32_t art = set >= 1 && set <= 60 ? EDaten.KnoE[set].Wid.Art.Code : -1;
    if (strands == 1) {
        if (!(!f_Kno1IsReduction() && f_HasVerbst() && art >= 30)) filter += "O";
    } else if (strands > 1 && f_HasVerbst()) {
        filter += art >= 30 ? "U" : "E";
    }
}

double f_NLVSetPressure(bool useCalculated)
{
    const auto& nlv = EDaten.KonzepE.NLV;
    double p = nlv.PNL.Value;
    if ((nlv.PNL.State & 1) != 0 && useCalculated) {
        // The search for the maximum starts at 0, so without a case that has secondary air the
        // result is 0 before the limits apply.
        p = 0;
        const TBDaten& b = BDaten;
        for (int c = 0; c <= 123; ++c) {
            const TBer& ber = b.Ber[c];
            if (!f_RealGT(ber.NL.mNLIter, 0.0)) continue;
            // Testing p as well makes an undefined result stick: one undefined case with secondary
            // air cannot be replaced by a later defined one.
            if (f_IsUndefined(ber.NL.P_NL) || f_IsUndefined(p))
                p = Undefiniert;
            else if (ber.NL.P_NL > p)
                p = ber.NL.P_NL;
        }
    }
    if (f_RealLT(p, nlv.PNLmin.Value)) return nlv.PNLmin.Value;
    if (f_RealGT(p, nlv.PNLmax.Value)) return nlv.PNLmax.Value;
    return p;
}

double f_NLVCurve(double x)
{
    const TNLV& nlv = EDaten.KonzepE.NLV;
    // The characteristic is given for air of 1.2 kg/m3.
    const double m = x * 1.2 / 3600.0;
    // A coefficient not given adds nothing.
    const double a1 = f_IsUndefined(nlv.a1.Value) ? 0.0 : nlv.a1.Value;
    const double a2 = f_IsUndefined(nlv.a2.Value) ? 0.0 : nlv.a2.Value;
    // At x = 1500 m3/h, m is 1500 x 1.2 / 3600 = 0.5 kg/s and the result is 0.5 a1 + 0.25 a2.
    return a1 * m + a2 * m * m;
}
