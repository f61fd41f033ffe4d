#pragma once
// Interim: the page table of the page framework, reduced to what the core
// reads of it (the caption of a page), until the page framework provides the
// full record.
#include "core/base/arr.h"

#include <string>

struct TAblaRec {
    std::string Caption;
};

namespace vx {
struct TInterimPageTable {
    Arr<TAblaRec, 0, 179> Abla{};
};
inline TInterimPageTable gInterimPageTable;
inline void reset_interim_page_table() { gInterimPageTable = TInterimPageTable{}; }
} // namespace vx

inline Arr<TAblaRec, 0, 179>& Abla = vx::gInterimPageTable.Abla;
