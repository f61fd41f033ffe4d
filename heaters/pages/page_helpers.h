#pragma once
// The small helpers the heat-generator and connecting-piece pages share,
// defined once here where each page file kept a copy of its own.

#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "shell/shell_service.h"
#include "texts/lists/picture_keys.h"
#include "ui/builders/page_builders.h"
#include "ui/ui_service.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace vx::heater_pages {

// The highest code a catalogue list row of these pages offers: any (the
// lists hold the makers' and types' numbers, which have no upper bound).
inline constexpr std::int32_t kHighestCode = 2147483647;

// Records of old projects carry no unit quantity: the rows take the one of
// their value.
inline void unit_of(TZahl& z, std::uint8_t quantity)
{
    if (z.Quantity == 0) z.Quantity = quantity;
}

// The heading of a load column, 4 px up, over a separator line.
inline void load_heading(TvxForm& form, std::int32_t& y, std::int32_t column, const std::string& heading)
{
    std::int32_t labelY = y - 4;
    P_LabelRight(&form, labelY, column, heading);
    P_SeparatorRow(&form, y, column);
}

inline bool one_of(std::int32_t c, std::initializer_list<std::int32_t> set)
{
    return std::find(set.begin(), set.end(), c) != set.end();
}

// The text after the first ";"-separated field.
inline std::string without_first_field(const std::string& s)
{
    const std::size_t p = s.find(';');
    return p == std::string::npos ? std::string() : s.substr(p + 1);
}

// The heat generator of the page shown.
inline TWerzE& werz() { return EDaten.WerzE[f_CurrentWerzNo()]; }

// Rebuilds the page shown, unless a commit is about to rebuild it anyway.
inline void rebuild() { P_RefreshPage(false, TValueRec{}); }

// A flue item with a place in the tables.
inline bool valid_item(int a) { return vx::flue_items::in_table(a); }

// The row that stands for the connecting piece's rows while there is none.
inline void no_connector_rows(TvxForm& form, std::int32_t& y, std::int32_t x)
{
    P_NextRow(y);
    P_LabelRight(&form, y, x, f_CapConnectorMissing());
    P_SeparatorRow(&form, y, x);
}

} // namespace vx::heater_pages
