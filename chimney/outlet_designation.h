#pragma once
// The short designation of the outlet fitting (outlet kind, maker of the top
// chimney product, operating conditions), the switch for a reduction at the
// chimney inlet (the fitting of node 1) with the fields that depend on it, and
// the info callbacks of the two fan rows.
#include "chimney/chimney_service.h"

#include <cstdint>
#include <string>

// Letter of the outlet kind KonzepE.MuendHer; "A" for any kind not listed.
std::string f_OutletKindLetter(std::int32_t kind);
// Letter of the maker (code m) of chimney product 1.
std::string f_OutletMakerLetter(std::int32_t m);
// The outlet kind can be chosen for the maker code m.
bool f_OutletKindSelectable(std::int32_t m);
// Designation such as "V1NUDA": run, cross-sections, edition, pressure and
// moisture, then the letter unless it is blank.
void P_OutletDesignation(const std::string& letter, std::string& text);

// The fitting of node 1 follows the switch, then the dependent fields.
void P_InletReductionChanged();
// Change callback of the switch row.
void P_InletReductionRowChanged();
// Common sections, the connecting piece and the switch fixed or freed by the
// run and the number of heat generators.
void P_ApplyInletReduction();

void P_ShowVEVMakerInfo();
void P_ShowSKVMakerInfo();
void P_ShowVEVTypeHelp();
void P_ShowSKVTypeHelp();
