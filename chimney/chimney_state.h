#pragma once
// State of the chimney subsystem that lives beyond one call: the flag that the
// concept page must rebuild its lists, the inlet-reduction switch of the
// concept page and the installation's limit of connecting-piece sections that
// the strand upkeep makes room for.
#include "core/values/value_records.h"

#include <cstdint>

namespace vx {
struct TChimneyState {
    // Set after every structural change of the concept; the concept page
    // clears it after rebuilding its lists.
    std::uint8_t ConceptListsStale = 0;
    // Reduction at the chimney inlet (fitting of node 1): 1 none, 2 reduction;
    // state 129 while the program fixes it.
    TAuswahlCode InletReductionSwitch = [] {
        TAuswahlCode c;
        c.Code = 1;
        return c;
    }();
    // Setting of the installation: connecting-piece sections per strand
    // (1..10); 10 allows the most sections.
    std::int32_t VerbSectionLimit = 10;
    // The calculation case whose operating point the fan diagram being
    // drawn shows; -1 none. Read by the diagram's curve callbacks.
    std::int32_t FanDiagramCase = -1;
    // The pen style of the outlet sketches (TSketchStyle): the canvas has
    // no dotted pen, so the sketches draw dotted lines themselves.
    std::uint8_t SketchPenStyle = 0;
};
inline TChimneyState gChimney;
inline void reset_chimney_state() { gChimney = TChimneyState{}; }
} // namespace vx

inline std::uint8_t& ConceptListsStale = vx::gChimney.ConceptListsStale;
inline TAuswahlCode& InletReductionSwitch = vx::gChimney.InletReductionSwitch;
inline std::int32_t& FanDiagramCase = vx::gChimney.FanDiagramCase;
// The names the concept pages and their callbacks use for the same state.
inline std::uint8_t& LettersChanged = vx::gChimney.ConceptListsStale;
inline TAuswahlCode& Kno1ReductionSwitch = vx::gChimney.InletReductionSwitch;
