#pragma once
// The run of the flue system (KonzepE.LageVerlauf, run 4 the special run with
// its own defaults), domestic or industrial use, the combustion-air supply
// (Luftversorgung 1 from the room, 2 from outside) and the air routing
// (Luftfuehrung, whose tens digit is the supply): their change handlers, the
// annular-gap flags that the calculation reads (EDaten.xLRVorhB, RiSpaMatB
// per AK item), the split of the chimney length into its three zones and the
// filter codes of the concept page's lists.
#include <cstdint>
#include <string>

// Change callback of the run row (old and new run in EditOldCode/EditNewCode).
void P_RunChanged();
void P_Run4Defaults();
// Chimney products back to category 36001, chimney lengths derived again.
void P_LeaveRun4();
// Change callback of the domestic/industrial row.
void P_DomesticDefaults();
// Zone lengths SLenFKW from the shares SAntFKW; the warm zone takes the rest.
void P_SplitChimneyLength();
// Annular-gap flags and modes of every AK item and the categories of the
// products that must (not) have an annular gap, by the air routing.
void P_SetAirGapFlags();
// Strand kinds, common sections and flags adapted to a new air routing.
void P_AirRoutingChanged();
// Change callback of the air-supply row.
void P_AirSupplyChanged();
// Change callback of the extension-piece row.
void P_ExtensionChanged();
// Chimney set n (33, the extension piece) gets the piece's letter while the
// chimney has one, else empty letters.
void P_ExtensionLetters(int n);
// Brings the air-routing code into the codes the topology allows and gives
// the filter code of its list.
void P_CheckLuftfuehrungCode(std::int32_t& code, std::string& filter);
// Filter codes of the run list and the air-supply list.
void f_RunListFilter(std::string& filter);
void f_AirSupplyListFilter(std::string& filter);
// Character of the per-strand heat-generator list filter.
char f_StrandKindChar();
// Caption of the heat-generator row of strand n.
void f_StrandRowCaption(std::int32_t n, std::string& caption);
// Selection list of the per-strand rows.
std::int32_t f_StrandListId();
// Callback of the row of the single-inlet calculation switch.
void P_CalcModeChanged();
