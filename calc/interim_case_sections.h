#pragma once
// Interim: the recalculation of the case sections that the project
// migration asks of the calculation engine, until the engine provides it.

// Rebuilds paths, items and sections of case a; true when an item entry of a
// flue-gas section differs from that of a neighbour. Interim: answers the
// switch below.
bool f_RecalcCaseSections(int a);

namespace vx {
struct TInterimCaseSections {
    bool RecalcCaseSectionsAnswer = true;
};
inline TInterimCaseSections gInterimCaseSections;
inline void reset_interim_case_sections() { gInterimCaseSections = TInterimCaseSections{}; }
} // namespace vx
