#pragma once
// Upkeep of the element-assignment letter sets when the concept changes the
// number of strands, the heat generators or the kind of a strand, or the
// number of common sections. Every element (heat generator, connecting-piece
// section, chimney section, node) is named by the letter of its running
// number (calc/topology/installation_topology.h); a change of the topology
// renumbers the elements behind the changed place, so the letters in every
// set are shifted with them and the data sets stay with their elements. New
// elements join the data set of a neighbour or get one of their own.
//
// Letters are compared exactly: "A" (element 10) and "a" (element 36) are
// different elements.
#include "calc/topology/letter_sets.h"

#include <cstdint>
#include <string>

// Removes letter L from sets 1..count and moves every letter after L in the
// alphabet one place back. The count stays; empty sets go with the next
// normalisation.
void P_RemoveLetterFromSets(char L, std::int32_t count, vx::TE2BSets sets);
// Removes each letter, from the last character of the text to the first.
void P_RemoveLettersFromSets(const std::string& letters, std::int32_t count, vx::TE2BSets sets);
// Mode 0: letters from L on move one place up; L joins the set that held L
// before, or a new set of its own with the flag or when no set held it.
// Mode 1: nothing moves; L joins the set of the letter before it, else a new
// set. Any other mode does nothing.
void P_InsertLetterIntoSets(char L, std::int32_t& count, vx::TE2BSets sets, bool flag, std::int32_t mode);
// Inserts each letter, first to last.
void P_InsertLettersIntoSets(const std::string& letters, std::int32_t& count, vx::TE2BSets sets, bool flag,
                             std::int32_t mode);

// 100 (strand kind 1) when the air routing is 24, else 200.
std::int32_t f_DefaultStrandKind();
// With exactly one heat generator no flue-gas damper is present.
void P_NoDampersForSingleWerz();
// Node fittings that do not suit their node back to the default node code.
void P_DefaultNodeFittings();

// Strands a + 1 .. b added or b + 1 .. a removed; KonzepE.xAnzE holds b.
void P_ChangeStrandCount(std::int32_t a, std::int32_t b);
// Strand s changed from code old to code new (kind x 100 + heat generators);
// KonzepE.AnzWiE[s] holds the new code. More heat generators than the
// installation room allows are refused: the code returns to old and message
// 20170 is prepared.
void P_ChangeStrandWerzCount(std::int32_t s, std::int32_t oldCode, std::int32_t newCode);
// Letters of the common sections a + 1 .. b of kind 'S' (chimney) or 'V'
// (connecting pieces); a = b = -1 takes the codes of the last edit.
void P_AddSubSectionLetters(char kind, std::int32_t a, std::int32_t b);

// Change callbacks of the concept page's rows.
void P_StrandCountChanged();
void P_StrandWerzCountChanged();
void P_VerbSubSectionsChanged();
void P_SchoSubSectionsChanged();

namespace vx {
// What every structural change of the concept is followed by: zone shares
// and annular-gap flags, the stale lists, the fan options, the stabiliser and
// silencer positions, the results, the compute buttons and the dampers.
void concept_structure_follow_up();
} // namespace vx
