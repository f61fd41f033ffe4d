#pragma once
// The concept of the flue system: page 35 (strands, heat generators per
// strand, use, run, air supply and routing, the rows that open the section,
// connecting-piece and accessory pages), page 38 (numbers of chimney and
// connecting-piece sections) and page 39 (connecting-piece options).
#include <cstdint>

class TvxForm;

// The most strands an installation holds, and the most heat generators one
// strand is offered.
inline constexpr std::int32_t kInstallationStrandLimit = 30;
inline constexpr std::int32_t kStrandWerzLimit = 10;

void PA_Concept(TvxForm& form);
void PA_ConceptSections(TvxForm& form);
void PA_FlueSections(TvxForm& form);
void PA_ConceptConnector(TvxForm& form);
void PA_ConnectorOptions(TvxForm& form);

// Strand kind of a strand with one heat generator (hundreds of AnzWiE).
std::int32_t f_StrandKindBase();
// The most heat generators strand s is offered on page 35 (1..10).
std::int32_t f_StrandWerzOffered(std::int32_t s);
// Change callback of the connecting-piece presence row.
void P_VerbstChanged();

// Registers the builders of pages 35, 38 and 39.
void P_RegisterConceptPages();
// Registers the concept, accessory and fan pages (35, 38 to 45).
void P_RegisterConceptAccessoryPages();
