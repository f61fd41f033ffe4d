#pragma once
// Interim: the page table of the page framework, reduced to what the core and
// the engine read of it (the caption, the parent, the host form and the
// active element of a page), until the page framework provides the full
// record. The host form is a fact of the table, filled once at start-up, so
// no window needs to exist to ask it.
#include "core/base/arr.h"

#include <cstdint>
#include <string>

namespace vx {
enum class THostForm : std::uint8_t {
    None = 0, // entry not filled
    E2BForm,
    Dat0Form,
    Dat1Form,
    Dat2Form,
    Dat3Form,
    Dat4Form,
    Erg0Form,
    Erg1Form,
    WoFiForm,
};
} // namespace vx

struct TAblaRec {
    std::string Caption;
    std::uint8_t Parent = 0; // 0 ends a chain of parents
    vx::THostForm HostForm = vx::THostForm::None;
    bool HasActiveElement = false;     // the page has (or last had) an active element
    std::int32_t ActiveElementSet = 0; // the data-set number that element carries
    // Page geometry in pixels: the stacked page forms sit at Left/Top of the
    // form below them and take Width x Height.
    std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};

namespace vx {
struct TInterimPageTable {
    Arr<TAblaRec, 0, 179> Abla{};
};
inline TInterimPageTable gInterimPageTable;
inline void reset_interim_page_table() { gInterimPageTable = TInterimPageTable{}; }
} // namespace vx

inline Arr<TAblaRec, 0, 179>& Abla = vx::gInterimPageTable.Abla;
