#pragma once
// Calculation sections and section chains.
//
// Every item in use (chimney sections, the extension piece, connecting
// pieces and, for air supplies through the room's air network, air ducts) is
// divided into calculation sections numbered in one running count: chimney
// items first, then connecting pieces in section order, then the air ducts
// network by network (AKItemSections, SectionCount, LvbSectionBase). Each
// heat generator gets the chain of sections its flue gas passes and the one
// its combustion air passes (WerzSectionChains), and the link record of
// every section (item, neighbours, links, air routing) is written into all
// 124 cases, so the iteration reads neighbours without searching.
//
// Calling order before a run: the reset of the calculation record,
// P_BuildPaths, P_BuildCalcSections, P_BuildSectionChains.
#include <cstdint>

void P_BuildCalcSections();
// Fills the AKItemSections entry of item a (kind "S", "V" or "L") and
// advances the running section counter.
void P_SetItemSections(std::int32_t a, std::int32_t& counter, char kind);
// Clears WerzSectionChains, then links the flue and the air sections.
void P_BuildSectionChains();
// The section before s on a flue chain whose predecessor there is not a
// (the other branch joining at a junction); the last heat generator with
// such a slot decides; 0 when none.
std::int32_t f_PrevSectionInChain(std::int32_t a, std::int32_t s);
// Section s lies on the flue chain of heat generator w (the air chain for
// kind "L").
bool f_SectionInChain(std::int32_t w, std::int32_t s, char kind);

namespace vx {
// Where build_topology puts the section links: into the record's cases at
// once, or (within a compute-all run, for the input check before the run
// clears the record) into the tables first, the cases getting them from the
// run's next build_topology or from write_deferred_links when the run ends.
enum class TLinksInto { Record, TablesFirst };
// P_BuildPaths, P_BuildCalcSections and P_BuildSectionChains for the current
// project. Within a compute-all run, which holds the project's shape fixed,
// the first call builds them and every later one reuses them, writing the
// links back into the record when it was cleared in between.
void build_topology(TLinksInto links = TLinksInto::Record);
// The links held back by a TablesFirst build and not yet written: into the
// record's cases now. Called when a compute-all run ends.
void write_deferred_links();
// Piece count of an item length x (m): 1 for x <= 0 or undefined, else
// trunc((x - 1e-9) / 1e10) + 1. The divisor is far beyond any real length,
// so every real item is one section (two around a draught stabiliser).
std::int32_t section_piece_count(double x);
} // namespace vx
