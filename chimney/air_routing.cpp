/*
 * Carries a change of run, domestic use, air supply or air routing into the records that depend on
 * it, for the most part in EDaten. The longest chain starts in P_Run4Defaults, which calls
 * P_AirSupplyChanged; that fits the routing code to the supply and calls P_AirRoutingChanged,
 * which adapts strand kinds and letter sets, then the zone lengths, and last the gap flags and
 * product categories in P_SetAirGapFlags. The order matters, because products take their flags
 * from the first section of their letter set. The other functions choose list filters and captions
 * from the same state.
 */
#include "chimney/air_routing.h"

#include "calc/context/engine_context.h"
#include "calc/geometry/item_lengths.h"
#include "calc/products/product_cross_sections.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "chimney/air_gap_rules.h"
#include "chimney/chimney_state.h"
#include "chimney/draught_stabiliser.h"
#include "chimney/product_rules.h"
#include "chimney/product_upkeep.h"
#include "chimney/strand_letters.h"
#include "core/context/core_context.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <algorithm>

namespace {

bool one_of(std::int32_t x, std::initializer_list<std::int32_t> codes)
{
    return std::find(codes.begin(), codes.end(), x) != codes.end();
}

// Digit p (0 units .. 3 thousands) of a category code set to d.
void set_digit(std::int32_t& code, std::uint8_t p, std::uint8_t d) { P_SetDecimalDigit(code, p, d); }

void chimney_product_categories(std::int32_t category)
{
    const std::int32_t n = std::clamp(EDaten.E2B.SManEN, 0, 33);
    for (std::int32_t s = 1; s <= n; ++s) {
        EDaten.AKManE[s].Kategorie.Code = category;
        P_AKProductChanged(s);
    }
}

// Writes all 33 slots rather than just the sets in use, so slots beyond SManEN carry the same
// state.
void chimney_length_states(std::int32_t state)
{
    for (std::int32_t s = 1; s <= 33; ++s) EDaten.AKGeoE[s].L.State = state;
}

} // namespace

// ---- run -----------------------------------------------------------------

void P_RunChanged()
{
    TKonzepE& k = EDaten.KonzepE;
    TMuendung& m = k.MuendungE;
    P_AdaptChimneyCategoryToRun();
    f_SchoLengthSplit(-1);
    const std::int32_t l15 = m.L_GT_15.Code, hw10 = m.HW_GT_10.Code, bw30 = m.BW_GT_30.Code;
    // Both codes are needed: a change from 4 to 1 has to undo run 4, while a change from 1 to 2
    // takes the last branch and leaves fittings and outlet answers untouched.
    const bool leaving = vx::gEngineContext.editOldCode() == 4 && vx::gEngineContext.editNewCode() != 4;
    if (vx::gEngineContext.editNewCode() == 4) {
        InletReductionSwitch.Code = 1;
        if (f_VerbstOptional()) EDaten.VerbstVorhanden.Code = 1;
        P_Run4Defaults();
        CommonData0.StaubereichEingabe.Code = 1;
        m.L_GT_15.Code = 1;
        m.HW_GT_10.Code = 2;
        m.BW_GT_30.Code = 2;
    } else if (leaving) {
        EDaten.VerbstVorhanden.Code = 2;
        P_LeaveRun4();
        // Clears all nine fitting rows of each geometry set. Number and kind become -1, not 0,
        // while the numeric values become 0.
        for (std::int32_t s = 1; s <= 33; ++s)
            for (std::int32_t i = 1; i <= 9; ++i) {
                TWidE& w = EDaten.AKGeoE[s].Wid[i];
                w.Anz.Code = -1;
                w.AnzVorNLV.Code = 0;
                w.AnzNachNLV.Code = 0;
                w.Art.Code = -1;
                w.Win.Value = 0;
                w.Zeta.Value = 0;
                w.dL.Value = 0;
                w.Info.Text.clear();
            }
        CommonData0.StaubereichEingabe.Code = 1;
        m.L_GT_15.Code = 2;
        m.HW_GT_10.Code = 1;
        m.BW_GT_30.Code = 1;
    } else {
        EDaten.VerbstVorhanden.Code = 2;
    }
    // Compares with the codes saved before the branches, so a message is set just when an outlet
    // answer really changed. Entering run 4 with 1, 2 and 2 already in place stays silent.
    if (l15 != m.L_GT_15.Code || hw10 != m.HW_GT_10.Code || bw30 != m.BW_GT_30.Code)
        P_SetMeldById(1, "", leaving ? 20382 : 20380);
    vx::gCoreContext.invalidateResults();
    ConceptListsStale = 1;
}

// The supply comes first because P_AirSupplyChanged recomputes zone lengths and gap flags from the
// values then in place. The categories, shares and lengths of run 4 are written after it, so that
// they are the ones that remain.
void P_Run4Defaults()
{
    TKonzepE& k = EDaten.KonzepE;
    const std::int32_t werz = std::clamp(EDaten.E2B.WerzEN, 0, 30);
    for (std::int32_t w = 1; w <= werz; ++w) EDaten.WerzE[w].Kategorie.Code = 70;
    k.Luftversorgung.Code = 2;
    P_AirSupplyChanged();
    k.Luftfuehrung.Code = k.Luftversorgung.Code == 2 ? 21 : 11;
    chimney_product_categories(31001);
    EDaten.SAntFKW[1].Value = 0;
    EDaten.SAntFKW[2].Value = 0;
    EDaten.SAntFKW[3].Value = 1;
    EDaten.SLenFKW[1].Value = 0;
    EDaten.SLenFKW[2].Value = 0;
    // The third zone takes the whole chimney. The lengths are written directly and agree with the
    // shares 0, 0 and 1 set above.
    EDaten.SLenFKW[3].Value = f_SchoTotalLength(-1);
    chimney_length_states(0);
    k.Verlaengerung.Code = 1;
    k.MuendWid.Art.Code = 90;
    k.MuendWid.Zeta.Value = 0;
    k.DueseVorh.Code = 1;
    k.SKVVorh.Code = 1;
    k.ASDVorh.Code = 1;
    k.NLVVorh.Code = 1;
    k.VEVVorh.Code = 1;
    EDaten.SObfGanzFrei.Code = 1;
    for (std::int32_t i = 1; i <= 3; ++i) EDaten.xSZusSchichtVorh[i].Code = 1;
    EDaten.SHausKontakt.Code = 200;
}

// Reverses just the product categories and length states of P_Run4Defaults; supply, routing, zone
// shares and the other codes stay as run 4 set them.
void P_LeaveRun4()
{
    chimney_product_categories(36001);
    chimney_length_states(3);
}

void P_DomesticDefaults()
{
    TKonzepE& k = EDaten.KonzepE;
    if (f_IsDomestic()) {
        EDaten.UmgE.FlachDach.Code = 1;
        if (k.LageVerlauf.Code == 3) k.LageVerlauf.Code = 1;
    } else {
        EDaten.UmgE.FlachDach.Code = 2;
    }
    // Run 4 is given up whatever the use is, whereas run 3 is replaced for domestic use alone.
    // Without P_LeaveRun4 the products would keep category 31001 and the lengths state 0.
    if (k.LageVerlauf.Code == 4) {
        k.LageVerlauf.Code = 1;
        P_LeaveRun4();
    }
    vx::gCoreContext.invalidateResults();
    ConceptListsStale = 1;
}

// ---- zones ------------------------------------------------------------------

void P_SplitChimneyLength()
{
    auto& ant = EDaten.SAntFKW;
    auto& len = EDaten.SLenFKW;
    // A negative share or length clears both values of that zone before the rest is formed. Shares
    // of 0.2 and 0.3 on 10 m give a third share of 0.5 and lengths of 2, 3 and 5 m; whatever stood
    // in the third share is replaced.
    for (std::int32_t i = 1; i <= 3; ++i)
        if (f_RealLT(ant[i].Value, 0) || f_RealLT(len[i].Value, 0)) {
            ant[i].Value = 0;
            len[i].Value = 0;
        }
    ant[3].Value = 1 - ant[1].Value - ant[2].Value;
    const double L = f_SchoTotalLength(-1);
    for (std::int32_t i = 1; i <= 3; ++i) len[i].Value = L * ant[i].Value;
}

// ---- annular-gap flags ------------------------------------------------------------

void P_SetAirGapFlags()
{
    TEDaten& e = EDaten;
    const std::int32_t lf = e.KonzepE.Luftfuehrung.Code;
    // 1. Connecting pieces carry the air in their gap with these routings.
    for (std::int32_t v = 1; v <= 62; ++v) {
        // Items 1 to 33 belong to the chimney and 34 to 95 to connecting pieces, hence the offset.
        const std::int32_t a = v + 33;
        if (one_of(lf, {12, 21, 22, 24, 26})) {
            e.xLRVorhB[a] = 1;
            e.RiSpaMatB[a] = 530;
            // Routing 24 overrides the 530 just written. The test for a common piece comes second,
            // so 520 wins where both tests hold.
            if (lf == 24) {
                if (f_VerbOnAnyStrand(v)) e.RiSpaMatB[a] = 500;
                if (f_IsCommonVerb(v)) e.RiSpaMatB[a] = 520;
            }
        } else {
            e.xLRVorhB[a] = 0;
            e.RiSpaMatB[a] = 500;
        }
    }
    // 2. Connecting-piece products get or lose the annular gap.
    const std::int32_t vman = std::clamp(e.E2B.VManEN, 0, 62);
    // The first piece of a set decides for the whole product. It is returned without the offset,
    // so 33 is added for the flags, and a set whose first piece is out of range is skipped.
    for (std::int32_t j = 1; j <= vman; ++j) {
        const std::int32_t first = f_VManSetFirstItem(j + 33);
        if (first < 1 || first > 62) continue;
        TAuswahl& cat = e.AKManE[j + 33].Kategorie;
        std::int32_t code = cat.Code;
        const std::int32_t mask = f_KategorieDigitMask(code);
        if (e.xLRVorhB[first + 33] == 1 && lf != 23) {
            // Adding a gap to a code 30001 with mask 1 gives 31001. Masks 1001 and 1100 already
            // have one and pass unchanged; other patterns are rebuilt with the last four digits
            // 1001.
            if (mask == 1 || mask == 1000) set_digit(code, 3, 1);
            else if (mask != 1001 && mask != 1100) {
                set_digit(code, 3, 1);
                set_digit(code, 2, 0);
                set_digit(code, 1, 0);
                set_digit(code, 0, 1);
            }
        } else if (mask == 1001) {
            set_digit(code, 3, 0);
        } else if (mask == 1100) {
            // Taking the gap away from a code 36100 with mask 1100 clears thousands and hundreds
            // and sets the units, which gives 30001.
            set_digit(code, 3, 0);
            set_digit(code, 2, 0);
            set_digit(code, 0, 1);
        } else if (mask != 1 && mask != 1000) {
            set_digit(code, 3, 0);
            set_digit(code, 2, 0);
            set_digit(code, 1, 0);
            set_digit(code, 0, 1);
        }
        if (code != cat.Code) {
            cat.Code = code;
            P_AKProductChanged(j + 33);
        }
    }
    // 3. Chimney items; the extension piece never carries air.
    for (std::int32_t l = 1; l <= 33; ++l) {
        if (l == 33) {
            e.xLRVorhB[l] = 0;
            e.RiSpaMatB[l] = -1;
        } else if (lf == 21) {
            e.xLRVorhB[l] = 1;
            e.RiSpaMatB[l] = 530;
        } else if (lf == 26) {
            e.xLRVorhB[l] = 1;
            e.RiSpaMatB[l] = l == 1 ? 530 : 520;
        } else if (e.xLRVorhB[l] == 1 && e.RiSpaMatB[l] == 530) {
            // Under the remaining routings a section keeps its own flag, but counter-current air
            // is turned into co-current, since 530 is given to chimney sections by routings 21 and
            // 26 above.
            e.RiSpaMatB[l] = 520;
        }
    }
    // Has to run before the products are visited, as it splits sets of mixed mode and so changes
    // which section comes first. Under routing 26 a set 123 has the modes 530, 520 and 520, so
    // section 1 is parted from 2 and 3.
    P_SetChimneyAirGapMat();
    // 4. Chimney products get the annular gap their first section needs.
    const std::int32_t sman = std::clamp(e.E2B.SManEN, 0, 33);
    for (std::int32_t l = 1; l <= sman; ++l) {
        const std::int32_t first = f_SManSetFirstItem(l);
        if (first < 1 || first > 33) continue;
        TAuswahl& cat = e.AKManE[l].Kategorie;
        if (e.xLRVorhB[first] == 1) {
            std::int32_t code = cat.Code;
            const std::int32_t mask = f_KategorieDigitMask(code);
            if (mask == 1) {
                // A code 30001 becomes 31001 in run 4 and 36001 otherwise, the same categories
                // that P_Run4Defaults and P_LeaveRun4 assign.
                set_digit(code, 3, e.KonzepE.LageVerlauf.Code == 4 ? 1 : 6);
            } else if (mask == 1000) {
                // 36000 and 38000 become 36100 and 38100, the two codes f_IsConcentricProduct
                // accepts. Another code with mask 1000, such as 31000, gets its units digit
                // instead and becomes 31001.
                if (code == 36000 || code == 38000) set_digit(code, 2, 1);
                else set_digit(code, 0, 1);
            } else if (mask != 1001 && mask != 1100) {
                set_digit(code, 0, 1);
                set_digit(code, 1, 0);
                set_digit(code, 2, 0);
            }
            if (code != cat.Code) {
                cat.Code = code;
                P_AKProductChanged(l);
            }
        }
        // The integer division picks modes 500 to 599, so a filled gap, an unset 0 or the -1 of
        // the extension piece is not copied here.
        if (e.RiSpaMatB[first] / 100 == 5) e.AKManE[l].RiSpaMatE.Code = e.RiSpaMatB[first];
    }
}

// ---- air routing and supply ----------------------------------------------------------

void P_AirRoutingChanged()
{
    TKonzepE& k = EDaten.KonzepE;
    const std::int32_t lf = k.Luftfuehrung.Code;
    for (std::int32_t s = 1; s <= f_StrandCount(); ++s) {
        const std::int32_t c = k.AnzWiE[s].Code;
        const std::int32_t n = c % 100, kind = c / 100;
        std::int32_t b = c;
        // The code is the kind times 100 plus a number. Routing 23 turns 101 into 201 and 203 into
        // 103, routing 24 turns 201 into 101, and the other routings turn 101 into 201 but leave
        // 103 alone.
        if (lf == 23) {
            if (c == 101) b = 201;
            else if (kind == 2 && n >= 2) b = 100 + n;
        } else if (lf == 24) {
            if (kind == 2) b = 100 + n;
        } else if (c == 101) {
            b = 201;
        }
        if (b != c) {
            k.AnzWiE[s].Code = b;
            P_ChangeStrandWerzCount(s, c, b);
        }
    }
    if (k.Luftfuehrung.Code == 26) {
        TE2B& e = EDaten.E2B;
        if (k.SchoSubAbs.Code == 1) {
            k.SchoSubAbs.Code = 2;
            P_InsertLetterIntoSets('2', e.SManEN, vx::e2b_sets(e.SManES), false, 1);
            P_InsertLetterIntoSets('2', e.SGeoEN, vx::e2b_sets(e.SGeoES), false, 0);
        }
        // Section 1 takes the counter-current air: a product of its own.
        P_InsertLetterIntoSets('1', e.SManEN, vx::e2b_sets(e.SManES), true, 0);
        P_NormalizeAllE2BLists();
    }
    P_VerbSubSectionsChanged();
    P_SplitChimneyLength();
    P_SetAirGapFlags();
    vx::gCoreContext.invalidateResults();
    ConceptListsStale = 1;
}

void P_AirSupplyChanged()
{
    TKonzepE& k = EDaten.KonzepE;
    // The tens digit of the routing must equal the supply. Routing 22 with supply 1 does not
    // match, so it falls back to 11; a matching routing is kept.
    if (k.Luftfuehrung.Code / 10 != k.Luftversorgung.Code) k.Luftfuehrung.Code = k.Luftversorgung.Code * 10 + 1;
    f_CheckNLVPosition();
    P_AirRoutingChanged();
    const std::int32_t werz = std::clamp(EDaten.E2B.WerzEN, 0, 30);
    for (std::int32_t w = 1; w <= werz; ++w) P_AdaptVerbToWLA(w, false);
}

void P_ExtensionChanged()
{
    f_SchoLengthSplit(-1);
    vx::gCoreContext.invalidateResults();
    ConceptListsStale = 1;
}

// Set n holds the single letter of item n in both the product and the geometry list. Numbers
// outside 1 to 33 change nothing.
void P_ExtensionLetters(int n)
{
    if (n < 1 || n > 33) return;
    TE2BVar& man = EDaten.E2B.SManES[n];
    TE2BVar& geo = EDaten.E2B.SGeoES[n];
    if (EDaten.KonzepE.Verlaengerung.Code == 2) {
        man.Text = std::string(1, f_DigitChar(n));
        geo.Text = man.Text;
    } else {
        man.Text.clear();
        geo.Text.clear();
        man.State = 0;
        geo.State = 0;
    }
    ConceptListsStale = 1;
}

// ---- list filters ---------------------------------------------------------------------

void P_CheckLuftfuehrungCode(std::int32_t& code, std::string& filter)
{
    const TKonzepE& k = EDaten.KonzepE;
    std::string allowed;
    const std::int32_t strands = f_StrandCount();
    if (k.Luftversorgung.Code == 1) {
        allowed = "11;12;";
        filter = "1E";
    } else if (strands != 1) {
        allowed = "21;22";
        filter = f_CheckWerzKategorie71() ? "2C" : "2M";
    } else if (f_StrandWerzCount(1) <= 1) {
        allowed = "21;22;23;24;25;26;";
        filter = "2E";
    } else {
        allowed = "21;22;23;24;26;";
        filter = f_IsStrandKind1(1) ? "2ES" : "2EK";
    }
    // Without a connecting piece the codes 22 and 24, or 12 with room air, are refused by cutting
    // the list to one entry, which makes the test below reset the code to 21 or 11.
    if (!f_HasVerbst()) {
        filter += "V";
        if (k.Luftversorgung.Code == 2) {
            if (code == 22 || code == 24) allowed = "21";
        } else if (code == 12) {
            allowed = "11";
        }
        EDaten.KonzepE.AnzWiE[1].Code = 201;
    }
    // Whole entries only: code 2 is not found in "21".
    if ((";" + allowed + ";").find(";" + std::to_string(code) + ";") == std::string::npos) {
        // The first two characters are the default, so each list must begin with a two-digit code.
        // P_SetAirGapFlags reads the routing from KonzepE, so the new value reaches the flags when
        // code refers to that field.
        code = std::stoi(allowed.substr(0, 2));
        P_SplitChimneyLength();
        P_SetAirGapFlags();
    }
    // Added after a possible V, so the letters have a fixed order, as in 2EVD.
    if (k.LageVerlauf.Code == 4) filter += "D";
}

void f_RunListFilter(std::string& filter)
{
    if (f_WerzCount() == 1) {
        filter = "E";
    } else {
        filter = "M";
        // One strand with several heat generators is enough for K; M remains when no strand has
        // more than one. Domestic use then gives KH or MH.
        for (std::int32_t s = 1; s <= f_StrandCount(); ++s)
            if (f_StrandWerzCount(s) > 1) filter = "K";
    }
    filter += f_IsDomestic() ? "H" : "I";
}

void f_AirSupplyListFilter(std::string& filter)
{
    filter = EDaten.KonzepE.LageVerlauf.Code == 4 ? "1D" : "1";
}

char f_StrandKindChar()
{
    switch (EDaten.KonzepE.Luftfuehrung.Code) {
    // These are single Latin-1 bytes. In UTF-8 each letter takes two bytes and would not fit the
    // returned char.
    case 24: return '\xC4'; // "Ä"
    case 23: return '\xD6'; // "Ö"
    default: return '\xDC'; // "Ü"
    }
}

void f_StrandRowCaption(std::int32_t n, std::string& caption)
{
    caption = st[1948];
    const std::string letter(1, f_DigitChar(n));
    // Strand 12 shows its number in brackets before the letter; strands up to 9 show the letter
    // alone.
    vx::replace_first(caption, "%%", n > 9 ? "(" + std::to_string(n) + ") " + letter : letter);
}

std::int32_t f_StrandListId() { return vx::gEngineContext.edition90() ? 34020 : 4020; }

void P_CalcModeChanged() { vx::gCoreContext.invalidateResults(); }
