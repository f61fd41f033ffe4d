#include "chimney/outlet_designation.h"

#include "calc/context/engine_context.h"
#include "calc/fittings/fitting_zeta.h"
#include "calc/outlet/outlet_zeta.h"
#include "calc/predicates/system_predicates.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "chimney/chimney_state.h"
#include "chimney/draught_stabiliser.h"
#include "chimney/silencers.h"
#include "chimney/strand_letters.h"
#include "core/context/core_context.h"
#include "core/records/working_records.h"
#include "texts/info/help_texts.h"

namespace {

bool any_of_codes(std::int32_t m, std::initializer_list<std::int32_t> codes)
{
    for (std::int32_t c : codes)
        if (c == m) return true;
    return false;
}

TAuswahl* node1_fitting()
{
    const std::int32_t set = f_KnoSetOfLetter(1);
    return set >= 1 && set <= 60 ? &EDaten.KnoE[set].Wid.Art : nullptr;
}

void fix(TAuswahl& a, std::int32_t code)
{
    a.Code = code;
    a.State = 129;
}

void fix(TAuswahlCode& a, std::int32_t code)
{
    a.Code = code;
    a.State = 129;
}

void fan_maker_info(const TSKV& fan, char kind) { P_ShowInfoTemplate600(kind, fan.HerstInfo.Text, fan.HerstZusInfo.Text); }

void fan_type_help(const TSKV& fan, std::int32_t infoId)
{
    P_ShowFieldHelp(infoId, fan.TypInfo.Text, fan.HerstInfo.Text, ' ', -1, fan.Typ.Text);
}

} // namespace

std::string f_OutletKindLetter(std::int32_t kind)
{
    static constexpr const char* letters[] = {"B", "C", "Y", "E", "F", "G", "P", "I",
                                              "J", "K", "L", "M", "Z", "T", "O"};
    return kind >= 2 && kind <= 16 ? letters[kind - 2] : "A";
}

std::string f_OutletMakerLetter(std::int32_t m)
{
    if (vx::gEngineContext.edition90() || m == 47) return "3";
    if (vx::gEngineContext.edition100() || m == 36) return "4";
    if (vx::gEngineContext.edition110() || m == 67 || m == 315) return "5";
    if (vx::gEngineContext.edition120()) return "A";
    if (m == 63) return "C";
    if (m == 297) return "F";
    if (m == 379) return "J";
    return "A";
}

bool f_OutletKindSelectable(std::int32_t m)
{
    if (vx::gEngineContext.edition90() || vx::gEngineContext.edition100() || vx::gEngineContext.edition110()) return false;
    return !any_of_codes(m, {36, 47, 63, 67, 297, 315, 379});
}

void P_OutletDesignation(const std::string& letter, std::string& text)
{
    text = f_TopSchoIsRiSpaCounterFlow() ? "2" : "1";
    text += vx::gEngineContext.editionWosk() ? "R" : "N";
    text += f_PositivePressureOperation(-1) || f_WetOperation(-1) ? "\xDCW" : "UD";
    text = (EDaten.KonzepE.LageVerlauf.Code == 4 ? "H" : "V") + text;
    // A letter of blanks only stays away.
    if (letter.find_first_not_of(' ') != std::string::npos) text += letter;
}

void P_ToggleAccessorySwitch()
{
    const bool reduction = f_Kno1IsReduction();
    if (InletReductionSwitch.Code != 2 && reduction) InletReductionSwitch.Code = 2;
    else if (InletReductionSwitch.Code == 2 && !reduction) InletReductionSwitch.Code = 1;
    P_ApplyInletReduction();
}

void P_InletReductionChanged()
{
    const bool reduction = f_Kno1IsReduction();
    TAuswahl* art = node1_fitting();
    if (art) {
        if (InletReductionSwitch.Code == 2 && !reduction) art->Code = 56;
        else if (InletReductionSwitch.Code != 2 && reduction) art->Code = vx::gEngineContext.defaultKnoCode();
    }
    P_ApplyInletReduction();
}

void P_InletReductionRowChanged()
{
    P_InletReductionChanged();
    vx::gCoreContext.updateHauptButtons(3);
    vx::gCoreContext.invalidateResults();
}

void P_ApplyInletReduction()
{
    TKonzepE& k = EDaten.KonzepE;
    TAuswahlCode& verbst = EDaten.VerbstVorhanden;
    const std::int32_t strands = f_StrandCount();
    if (k.LageVerlauf.Code == 4) {
        fix(InletReductionSwitch, 1);
        fix(k.SchoSubAbs, 1);
        P_AddSubSectionLetters('S', -1, -1);
        for (std::int32_t s = strands; s >= 1; --s) fix(k.VerbSubAbs[s], 1);
        P_AddSubSectionLetters('V', -1, -1);
        if (f_VerbstOptional()) fix(verbst, 1);
    } else {
        k.SchoSubAbs.State = 0;
        for (std::int32_t s = 1; s <= strands; ++s) k.VerbSubAbs[s].State = 0;
        // The reduction belongs to the inlet of a single heat generator.
        if (f_WerzCount() != 1) fix(InletReductionSwitch, 1);
        else InletReductionSwitch.State = 0;
        if (InletReductionSwitch.Code == 2) fix(verbst, 2);
        else if (f_VerbstOptional()) verbst.State = 0;
        else fix(verbst, 2);
    }
    f_CheckNLVPosition();
    f_CheckASDPosition();
}

void P_ShowVEVMakerInfo() { fan_maker_info(EDaten.KonzepE.VEV, 'V'); }
void P_ShowSKVMakerInfo() { fan_maker_info(EDaten.KonzepE.SKV, 'S'); }
void P_ShowVEVTypeHelp() { fan_type_help(EDaten.KonzepE.VEV, 649); }
void P_ShowSKVTypeHelp() { fan_type_help(EDaten.KonzepE.SKV, 648); }
