#include "modules/masonry/masonry_checks.h"

#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "modules/masonry/masonry_state.h"
#include "texts/format/value_format.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

namespace {

bool valid_a(int a) { return a >= 1 && a <= 30; }
bool yes(std::int32_t code) { return code == 2; }


bool positive_in_limits(double min, double v, double max) { return f_RealGT(v, 0.0) && f_TrolInLimits(min, v, max); }

// The status text of a range check: below the minimum, above the maximum,
// or the third text for everything else.
std::string range_text(double min, double v, double max, int below, int above, int otherwise)
{
    if (f_RealLT(v, min)) return vx::text(below);
    if (f_RealGT(v, max)) return vx::text(above);
    return vx::text(otherwise);
}

const TGO& go(int a) { return EDaten.WerzE[a].GO; }

} // namespace

bool f_TrolInLimits(double min, double v, double max) { return f_RealLE(min, v) && f_RealLE(v, max); }

bool f_TrolFuelCheck1(int a)
{
    return valid_a(a) && f_TrolInLimits(GOErg[a].SpeicherdauerMin, go(a).Speicherdauer.Value, GOErg[a].SpeicherdauerMax);
}

bool f_TrolFuelCheck2(int a)
{
    return valid_a(a) &&
           f_TrolInLimits(GOErg[a].SpezWLMin, go(a).SpezifischeWaermeleistung.Value, GOErg[a].SpezWLMax);
}

bool f_TrolFuelCheck3(int a)
{
    return valid_a(a) && f_TrolInLimits(GOErg[a].HFTempMin, go(a).Heizflaechentemperatur.Value, GOErg[a].HFTempMax);
}

bool f_TrolXFRCheck(int a)
{
    return valid_a(a) && positive_in_limits(GOErg[a].xFRMin, go(a).xFR.Value, GOErg[a].xFRMax);
}

bool f_TrolYFRCheck(int a)
{
    return valid_a(a) && positive_in_limits(GOErg[a].yFRMin, go(a).yFR.Value, GOErg[a].yFRMax);
}

bool f_TrolFireCheck1(int a)
{
    return valid_a(a) && positive_in_limits(GOErg[a].AFRMin, go(a).AFR.Value, GOErg[a].AFRMax);
}

bool f_TrolFireCheck2(int a)
{
    return valid_a(a) && positive_in_limits(GOErg[a].zFRMin, go(a).zFR.Value, GOErg[a].zFRMax);
}

bool f_TrolFireCheck3(int a)
{
    if (!valid_a(a)) return false;
    if (!yes(go(a).Rost.Code)) return true;
    return positive_in_limits(GOErg[a].ARostMin, go(a).ARost.Value, GOErg[a].ARostMax);
}

bool f_TrolWallCheck(int a)
{
    return valid_a(a) && f_TrolInLimits(GOErg[a].WandDickeMin, go(a).WandDicke.Value, GOErg[a].WandDickeMax);
}

bool f_TrolPassCheck1(int a)
{
    return valid_a(a) && positive_in_limits(HGZErg[a].LMin, EDaten.HGZE[a].LGesamt.Value, HGZErg[a].LMax);
}

bool f_TrolPassCheck2(int a)
{
    return valid_a(a) && positive_in_limits(HGZErg[a].QSmMin, EDaten.HGZE[a].QSm.QA.Value, HGZErg[a].QSmMax);
}

bool f_TrolPassCheck3(int a)
{
    if (!valid_a(a)) return false;
    if (!yes(EDaten.HGZE[a].QAbnehmend.Code)) return true;
    return positive_in_limits(HGZErg[a].QS1Min, EDaten.HGZE[a].QS1.QA.Value, HGZErg[a].QS1Max);
}

bool f_TrolPassCheck4(int a)
{
    if (!valid_a(a)) return false;
    if (!yes(EDaten.HGZE[a].QAbnehmend.Code)) return true;
    return positive_in_limits(HGZErg[a].QS2Min, EDaten.HGZE[a].QS2.QA.Value, HGZErg[a].QS2Max);
}

bool f_TrolWall1Check(int a)
{
    return valid_a(a) &&
           positive_in_limits(HGZErg[a].Wanddicke1Min, EDaten.HGZE[a].Wanddicke1.Value, HGZErg[a].Wanddicke1Max);
}

bool f_TrolWall2Check(int a)
{
    return valid_a(a) &&
           positive_in_limits(HGZErg[a].Wanddicke2Min, EDaten.HGZE[a].Wanddicke2.Value, HGZErg[a].Wanddicke2Max);
}

void P_TrolFuelText1(int a, std::string& text) { text = vx::text(f_TrolFuelCheck1(a) ? 1064 : 1063); }
void P_TrolFuelText2(int a, std::string& text) { text = vx::text(f_TrolFuelCheck2(a) ? 1066 : 1065); }
void P_TrolFuelText3(int a, std::string& text) { text = vx::text(f_TrolFuelCheck3(a) ? 1068 : 1067); }

void P_TrolXFRText(int a, std::string& text)
{
    text = valid_a(a) ? range_text(GOErg[a].xFRMin, go(a).xFR.Value, GOErg[a].xFRMax, 1046, 1045, 1044) : "";
}

void P_TrolYFRText(int a, std::string& text)
{
    text = valid_a(a) ? range_text(GOErg[a].yFRMin, go(a).yFR.Value, GOErg[a].yFRMax, 1052, 1051, 1050) : "";
}

void P_TrolAFRText(int a, std::string& text)
{
    text = valid_a(a) ? range_text(GOErg[a].AFRMin, go(a).AFR.Value, GOErg[a].AFRMax, 1042, 1041, 1040) : "";
}

void P_TrolZFRText(int a, std::string& text)
{
    text = valid_a(a) ? range_text(GOErg[a].zFRMin, go(a).zFR.Value, GOErg[a].zFRMax, 1049, 1048, 1047) : "";
}

void P_TrolARostText(int a, std::string& text)
{
    text.clear();
    if (!valid_a(a) || !yes(go(a).Rost.Code)) return;
    text = range_text(GOErg[a].ARostMin, go(a).ARost.Value, GOErg[a].ARostMax, 1055, 1054, 1053);
}

void P_TrolLText(int a, std::string& text)
{
    text = valid_a(a) ? range_text(HGZErg[a].LMin, EDaten.HGZE[a].LGesamt.Value, HGZErg[a].LMax, 1058, 1057, 1056)
                      : "";
}

void P_TrolQSmText(int a, std::string& text)
{
    text = valid_a(a)
               ? range_text(HGZErg[a].QSmMin, EDaten.HGZE[a].QSm.QA.Value, HGZErg[a].QSmMax, 1031, 1030, 1029)
               : "";
}

void P_TrolQS1Text(int a, std::string& text)
{
    text.clear();
    if (!valid_a(a) || !yes(EDaten.HGZE[a].QAbnehmend.Code)) return;
    text = range_text(HGZErg[a].QS1Min, EDaten.HGZE[a].QS1.QA.Value, HGZErg[a].QS1Max, 1034, 1033, 1032);
}

void P_TrolQS2Text(int a, std::string& text)
{
    text.clear();
    if (!valid_a(a) || !yes(EDaten.HGZE[a].QAbnehmend.Code)) return;
    text = range_text(HGZErg[a].QS2Min, EDaten.HGZE[a].QS2.QA.Value, HGZErg[a].QS2Max, 1037, 1036, 1035);
}

bool f_TrolFireOk(int a) { return f_TrolFireCheck1(a) && f_TrolFireCheck2(a) && f_TrolFireCheck3(a); }

void P_TrolFireOkText(int a, std::string& text) { text = vx::text(f_TrolFireOk(a) ? 1026 : 1025); }

bool f_TrolPassesOk(int a)
{
    if (!f_TrolPassCheck1(a) || !f_TrolPassCheck2(a)) return false;
    if (yes(EDaten.HGZE[a].QAbnehmend.Code)) return f_TrolPassCheck3(a) && f_TrolPassCheck4(a);
    return true;
}

void P_TrolPassesOkText(int a, std::string& text) { text = vx::text(f_TrolPassesOk(a) ? 1062 : 1061); }

bool f_TrolAllOk(int a) { return f_TrolFireOk(a) && f_TrolPassesOk(a); }

bool f_TrolFuelStateOpen(int a)
{
    if (!valid_a(a) || !f_TrolGOAActive()) return false;
    const TGO& g = go(a);
    for (const TZahl* z : {&g.Speicherdauer, &g.SpezifischeWaermeleistung, &g.Heizflaechentemperatur})
        if (!f_HasBits(z->State, 1)) return true;
    return false;
}

void P_TrolVerdictText(int a, int group, bool details, std::string& text, bool noClosing)
{
    text.clear();
    if (!valid_a(a)) return;
    if (f_TrolAllOk(a)) {
        text = vx::text(1083) + " " + vx::text(1108);
        return;
    }
    // Joining skips an empty text, so a separator only follows a part.
    auto append = [&text](const std::string& separator, const std::string& part) {
        text = f_JoinTexts({text, separator, part});
    };
    // The status text of a failed check, after a blank.
    auto detail = [&](bool passed, void (*status)(int, std::string&)) {
        if (passed) return;
        std::string s;
        status(a, s);
        append(" ", s);
    };
    bool failed = false;
    if (group == 0 || group == 1) {
        const bool ok = f_TrolFireOk(a);
        if (group == 1 && ok) append("////", vx::text(1027));
        if (!ok) {
            append("////", vx::text(1028));
            failed = true;
            if (details) {
                detail(f_TrolFireCheck1(a), P_TrolAFRText);
                detail(f_TrolFireCheck2(a), P_TrolZFRText);
                detail(f_TrolFireCheck3(a), P_TrolARostText);
            }
        }
        if (!text.empty()) append(" ", vx::text(1107));
    }
    if (group == 0 || group == 2) {
        const bool ok = f_TrolPassesOk(a);
        if (group == 2 && ok) append("////", vx::text(1059));
        if (!ok) {
            failed = true;
            append("////", vx::text(1060));
            if (details) {
                detail(f_TrolPassCheck1(a), P_TrolLText);
                detail(f_TrolPassCheck2(a), P_TrolQSmText);
                if (yes(EDaten.HGZE[a].QAbnehmend.Code)) {
                    detail(f_TrolPassCheck3(a), P_TrolQS1Text);
                    detail(f_TrolPassCheck4(a), P_TrolQS2Text);
                }
            }
        }
        if (!text.empty()) append(" ", vx::text(1109));
    }
    if (failed && group != 0 && !noClosing) append("////", vx::text(1097));
}

void P_TrolPassTitle(int a, std::string& text)
{
    text.clear();
    if (!valid_a(a)) return;
    const THGZE& h = EDaten.HGZE[a];
    text = f_FmtValueRecUnit(h.AbstandZuVerkleidung);
    if (f_RealGT(h.AbstandZuVerkleidung.Value, 0.0))
        text += " " + f_EncloseText(st[yes(h.AbstandOffen.Code) ? 1101 : 1086], "(", ")");
}

namespace {
void count_word(int n, int single, int plural, std::string& text) { text = vx::text(n < 2 ? single : plural); }
} // namespace

void P_TrolCountWord1(int n, std::string& text) { count_word(n, 1078, 1079, text); }
void P_TrolCountWord2(int n, std::string& text) { count_word(n, 1076, 1077, text); }
void P_TrolCountWord3(int n, std::string& text) { count_word(n, 1102, 1104, text); }
void P_TrolCountWord4(int n, std::string& text) { count_word(n, 1105, 1106, text); }
