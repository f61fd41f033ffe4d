/*
 * Tells where the flue-gas silencers sit and keeps the data of silencer 1 consistent while its
 * maker, type or position is edited. The queries and the callbacks share the records in KonzepE,
 * with no state of their own here. The maker and type callbacks first clear what hung on the
 * former choice and then read the info texts of the chosen catalogue row from gEngineContext, so
 * they depend on that row being current when they run. The page rules work apart from the edits
 * and derive count, position and value marks anew from the presence and the topology.
 */
#include "chimney/silencers.h"

#include "calc/context/engine_context.h"
#include "calc/geometry/item_lengths.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/topology/installation_topology.h"
#include "core/context/core_context.h"
#include "core/records/working_records.h"
#include "texts/info/help_texts.h"
#include "texts/messages/messages.h"

#include <algorithm>

namespace {
// Silencers count from 1. The queries that take a silencer number answer false outside this range
// instead of indexing the array.
bool valid(std::int32_t i) { return i >= 1 && i <= 31; }

void clear_type(TAuswahl& typ)
{
    typ.Code = 0;
    typ.Text.clear();
}

// Title of a shown note: maker text, a blank, type text.
std::string note_title(const TASD& a) { return a.Hersteller.Text + " " + a.Typ.Text; }
} // namespace

bool f_ASDVorh() { return EDaten.KonzepE.ASDVorh.Code == 2; }

bool f_ASDChosen(std::int32_t i)
{
    if (!valid(i)) return false;
    const TASD& a = EDaten.KonzepE.ASD[i];
    return a.Hersteller.Code >= 1 && a.Typ.Code >= 1;
}

bool f_ASDExtensionPresent(std::int32_t i)
{
    return f_ASDVorh() && f_ASDChosen(1) && valid(i) && EDaten.KonzepE.ASD[i].ErweiterungVorh.Code == 2;
}

bool f_ASDInVerb(std::int32_t i)
{
    return f_ASDVorh() && valid(i) && EDaten.KonzepE.ASD[i].EinbauOrt.Code % 10 == 1;
}

bool f_ASDInScho(std::int32_t i)
{
    return f_ASDVorh() && valid(i) && EDaten.KonzepE.ASD[i].EinbauOrt.Code % 10 == 2;
}

std::int32_t f_ASDOfItem(std::int32_t a)
{
    if (!f_ASDVorh()) return -1;
    const auto& k = EDaten.KonzepE;
    // A count of -1, as stored while no silencer is present, becomes 0 and leaves the loop empty.
    const std::int32_t n = std::clamp(k.ASDAnzahl.Code, 0, 31);
    const std::int32_t kind = f_AKItemKind(a);
    std::int32_t found = -1;
    for (std::int32_t i = 1; i <= n; ++i) {
        // Connecting pieces start at item 34, so item 36 is compared as section 3. The search runs
        // on after a match, so the highest number wins; at the top chimney section each pass
        // matches and the result is n.
        if (kind == 1 && f_ASDInVerb(1) && a - 33 == k.ASD[i].EinbauAbsNr.Code) found = i;
        if (kind == 2 && f_ASDInScho(1) && a == f_TopSchoSection()) found = i;
    }
    return found;
}

std::int32_t f_ASDSectionInLetters(std::int32_t kind, const std::string& letters)
{
    // Letters compare exactly: "a" (element 36) is not "A" (element 10).
    if (kind == 2 && f_ASDInScho(1)) {
        const std::int32_t top = f_TopSchoSection();
        return vx::has_element(letters, top) ? top : -1;
    }
    if (kind == 1 && f_ASDInVerb(1)) {
        const std::int32_t nr = EDaten.KonzepE.ASD[1].EinbauAbsNr.Code;
        return nr >= 0 && vx::has_element(letters, nr) ? nr : -1;
    }
    return -1;
}

void f_CheckASDPosition()
{
    TKonzepE& k = EDaten.KonzepE;
    TASD& a = k.ASD[1];
    if (a.EinbauOrt.Code % 10 != 1) return;
    // A silencer in section 3 stays while three sections exist and is switched off when two are
    // left.
    if (f_VerbSectionCount(0) >= a.EinbauAbsNr.Code && f_HasVerbst()) return;
    k.ASDVorh.Code = 1;
    k.ASDAnzahl.Code = -1;
    a.EinbauOrt.Code = f_HasVerbst() ? 1 : 2;
    a.EinbauAbsNr.Code = f_TopSchoSection();
}

// ---- callbacks ------------------------------------------------------------------

void P_ASDChanged() { vx::gCoreContext.invalidateResults(); }

void P_ASDMakerChanged()
{
    TASD& a = EDaten.KonzepE.ASD[1];
    a.HerstInfo.Text.clear();
    a.TypInfo.Text.clear();
    a.TypZusInfo.Text.clear();
    // Code -1 empties the maker and what was chosen under it. Code 0 resets the type and extension
    // codes but keeps their texts; a catalogue maker clears both.
    if (a.Hersteller.Code == -1) {
        clear_type(a.Hersteller);
        clear_type(a.Typ);
        for (std::int32_t x = 1; x <= 3; ++x) clear_type(a.Erweiterung[x].Typ);
    } else {
        const bool clearTexts = a.Hersteller.Code != 0;
        a.Typ.Code = 0;
        if (clearTexts) a.Typ.Text.clear();
        for (std::int32_t x = 1; x <= 3; ++x) {
            a.Erweiterung[x].Typ.Code = 0;
            if (clearTexts) a.Erweiterung[x].Typ.Text.clear();
        }
    }
    if (a.Hersteller.Code > 0) {
        a.HerstInfo.Text = vx::gEngineContext.chosenRowInfo();
        f_ExpandTextRefs(vx::gEngineContext.chosenRowExtraInfo(), false, a.HerstZusInfo.Text);
        P_MeldTextRefs(note_title(a), vx::gEngineContext.chosenRowExtraInfo());
    }
    vx::gCoreContext.invalidateResults();
}

void P_ASDTypeChanged()
{
    TASD& a = EDaten.KonzepE.ASD[1];
    a.TypInfo.Text.clear();
    a.TypZusInfo.Text.clear();
    if (a.Typ.Code == -1) clear_type(a.Typ);
    if (a.Typ.Code > 0) {
        a.TypInfo.Text = vx::gEngineContext.chosenRowInfo();
        f_ExpandTextRefs(vx::gEngineContext.chosenRowExtraInfo(), true, a.TypZusInfo.Text);
        P_MeldTextRefs(note_title(a), vx::gEngineContext.chosenRowExtraInfo());
    }
    // This runs for any type code, so no extension piece picked under the former type stays
    // behind.
    for (std::int32_t x = 1; x <= 3; ++x) clear_type(a.Erweiterung[x].Typ);
    vx::gCoreContext.invalidateResults();
}

void P_ASDPositionChanged()
{
    TASD& a = EDaten.KonzepE.ASD[1];
    if (vx::gEngineContext.editOldCode() != vx::gEngineContext.editNewCode() && a.Typ.Code > 0) {
        // Code -1 sends P_ASDTypeChanged down its clearing path, which empties the type, its info
        // texts and the extensions. A type held as text with code 0 survives the move.
        a.Typ.Code = -1;
        P_ASDTypeChanged();
    }
    vx::gCoreContext.invalidateResults();
}

void P_ASDToggleZetaDP()
{
    TAuswahl& alt = EDaten.KonzepE.ASD[1].AlterZetaDP;
    // Swaps 1 and 2, so the code must already be one of them.
    alt.Code = 3 - alt.Code;
    vx::gEngineContext.refreshPage();
}

void P_ASDMakerInfo()
{
    const TASD& a = EDaten.KonzepE.ASD[1];
    P_ShowInfoTemplate600('A', a.HerstInfo.Text, a.HerstZusInfo.Text);
}

void P_ASDTypeInfo() { P_ShowFieldHelp(642, EDaten.KonzepE.ASD[1].TypInfo.Text, "", 'A', -1, ""); }

// ---- page data rules ------------------------------------------------------------------

std::string vx::apply_silencer_page_rules()
{
    TKonzepE& k = EDaten.KonzepE;
    if (!f_ASDVorh()) {
        k.ASDAnzahl.Code = -1;
        return {};
    }
    k.ASDAnzahl.Code = 1;
    TASD& a = k.ASD[1];
    std::string filter;
    if (!f_HasVerbst() || f_AnyWerzC10BW()) {
        filter = "S";
        a.EinbauOrt.Code = 2;
    }
    if (a.Typ.Code <= 0) {
        a.Zeta.State = 0;
        a.dP.State = 0;
    }
    // The extension query also demands a chosen maker and type, so the values stay untouched while
    // silencer 1 has no catalogue type.
    if (f_ASDExtensionPresent(1))
        for (std::int32_t x = 1; x <= 3; ++x) {
            TASDErweiterung& ext = a.Erweiterung[x];
            // Clearing comes before the test for an empty text, so that an extension with code -1
            // loses its values in the same pass and not just their marks.
            if (ext.Typ.Code == -1) clear_type(ext.Typ);
            if (ext.Typ.Text.empty()) {
                ext.Zeta.Value = 0;
                ext.Zeta.State = 0;
                ext.dP.Value = 0;
                ext.dP.State = 0;
            } else if (ext.Typ.Code <= 0) {
                ext.Zeta.State = 0;
                ext.dP.State = 0;
            }
        }
    return filter;
}
