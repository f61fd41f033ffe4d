#include "calc/topology/installation_topology.h"

#include "calc/predicates/heater_predicates.h"
#include "calc/topology/flue_paths.h"
#include "chimney/interim_accessories.h"
#include "core/records/working_records.h"
#include "shell/interim_edition.h"

#include <algorithm>

namespace {
const TKonzepE& K() { return EDaten.KonzepE; }

int strand_code(int s) { return (s >= 1 && s <= 30) ? K().AnzWiE[s].Code : 0; }
int strand_kind(int s) { return strand_code(s) / 100; }
int verb_sub_abs(int s) { return (s >= 1 && s <= 30) ? K().VerbSubAbs[s].Code : 0; }
} // namespace

bool f_IsSingleWerz() { return f_WerzCount() == 1; }
bool f_IsMultiWerz() { return !f_IsSingleWerz(); }
bool f_SingleWerzAsMFB() { return CommonData3.BerEfbAlsEfb.Code != 2; }
bool f_IsEFBCalc() { return f_IsSingleWerz() && !f_SingleWerzAsMFB(); }
bool f_IsMFBCalc() { return !f_IsEFBCalc(); }
bool f_IsLuftfuehrung21() { return K().Luftfuehrung.Code == 21; }
bool f_IsLuftfuehrung26() { return K().Luftfuehrung.Code == 26; }
bool f_IsLuftfuehrung22To25()
{
    const int c = K().Luftfuehrung.Code;
    return c >= 22 && c <= 25;
}
bool f_IsLuftversorgung2() { return K().Luftversorgung.Code == 2; }
bool f_IsDomestic() { return f_OemEdition() || K().HausIndustrie.Code == 1; }
bool f_IsIndustrial() { return !f_OemEdition() && K().HausIndustrie.Code == 2; }
bool f_IsSingleStrand() { return f_StrandCount() == 1; }

bool f_AllStrandsOneVerbSubAbs()
{
    for (int s = 1; s <= std::min(f_StrandCount(), 30); ++s)
        if (verb_sub_abs(s) != 1) return false;
    return true;
}

bool f_NoASDInVerb() { return !(f_ASDVorh() && f_ASDInVerb(1)); }

bool f_VerbstOptional() { return f_IsSingleWerz() || K().LageVerlauf.Code == 4; }
bool f_HasVerbst() { return !f_VerbstOptional() || EDaten.VerbstVorhanden.Code == 2; }
bool f_AKItemPresent(int a) { return f_HasVerbst() || f_AKItemKind(a) != 1; }

bool f_WerzIsConnected(int w)
{
    return w >= 1 && w <= 30 && EDaten.WerzIstAngeschlossen[w].Code == 2;
}
int f_ConnectedWerzCount()
{
    int n = 0;
    for (int w = 1; w <= std::min(f_WerzCount(), 30); ++w) n += f_WerzIsConnected(w) ? 1 : 0;
    return n;
}

bool f_CheckWerzKategorie71()
{
    const int S = f_StrandCount();
    const bool allowed = f_IsMultiWerz() && f_IsDomestic() && f_IsLuftfuehrung21() && f_NoASDInVerb() &&
                         f_WerzCount() == S && f_VerbSectionCount(0) == S && f_AllStrandsOneVerbSubAbs();
    if (!allowed) {
        for (int w = 1; w <= 30; ++w) {
            auto& we = EDaten.WerzE[w];
            if (we.Kategorie.Code == 71) P_EditionFuel(we.KategorieVorwahl, we.Brennstoff);
            if (we.KategorieVorwahl.Code == 71) {
                we.KategorieVorwahl.Code = 70;
                we.Kategorie.Code = 70;
            }
        }
    }
    return allowed;
}

bool f_NLVOnConnectedPath()
{
    if (K().NLVVorh.Code != 2) return false;
    if (K().NLV.EinbauOrt.Code % 10 != 1) return true;
    const int item = f_VerbToAKItem(K().NLV.EinbauAbsNr.Code);
    for (int w = 1; w <= std::min(f_WerzCount(), 30); ++w)
        if (f_WerzIsConnected(w) && vx::flue_path_has_entry(w, item, 'V')) return true;
    return false;
}

int f_StrandCount() { return K().xAnzE.Code; }

int f_StrandWerzCount(int s)
{
    if (s < 1 || s > f_StrandCount()) return 0;
    const int c = strand_code(s);
    return c <= 0 ? 0 : c % 100;
}

int f_WerzCount()
{
    int n = 0;
    for (int s = 1; s <= std::min(f_StrandCount(), 30); ++s) n += f_StrandWerzCount(s);
    return n;
}

int f_StrandCommonVerbCount(int s)
{
    if (s < 1) return -1;
    const int n = f_StrandWerzCount(s), d = verb_sub_abs(s);
    if (strand_kind(s) == 1) return n + d - 1;
    return (n + d - 2 < 0) ? n + d - 1 : n + d - 2;
}

int f_StrandVerbSectionCount(int s) { return f_StrandWerzCount(s) + f_StrandCommonVerbCount(s); }

int f_VerbSectionCount(int s)
{
    const int S = std::min(f_StrandCount(), 30);
    const int last = (s <= 0) ? S : std::min(s, S);
    int n = 0;
    for (int i = 1; i <= last; ++i) n += f_StrandVerbSectionCount(i);
    return n;
}

int f_SchoSectionCount() { return std::max(0, f_StrandCount() + K().SchoSubAbs.Code - 1); }

int f_WARaumCount()
{
    const int n = EDaten.E2B.WARaumEN;
    return n > 30 ? 1 : n;
}
int f_WARaumRevIndex(int r) { return f_WARaumCount() - r + 1; }

int f_VerbToAKItem(int v) { return v + 33; }
int f_AKItemToVerb(int a) { return a - 33; }
int f_SchoToAKItem(int c) { return c; }
int f_AKItemToScho(int c) { return c; }
int f_AKItemKind(int a)
{
    if (a < 0 || a > 95) return 0;
    return a <= 33 ? 2 : 1;
}
int f_AKItemKind2(int a) { return f_AKItemKind(a); }
