#pragma once
// The masonry-heater block of the heat-generator data page: window rows that
// summarise the masonry-heater data (fuel and design, fire chamber, passes,
// flue-gas values, fuel throughput) and open their pages; with module A of
// the masonry-heater calculation the check pictures and the verdict.
#include <cstdint>
#include <string>

class TvxForm;
struct TZahl;

// Places the block at the label column from y on, advancing y.
void P_WerzGrundofenBlock(TvxForm* form, std::int32_t& y, std::int32_t column);
// The info button of the verdict: the verdict with the failing values.
void P_ShowTrolVerdict();
// The y that lies the given number of rows above the bottom of the form's
// page.
std::int32_t f_WerzRowsAboveBottom(const TvxForm& form, double rows);
// A number as plain text with its unit; a record without a unit quantity
// takes the given one (records of old projects carry none).
std::string f_WerzValueText(const TZahl& z, std::uint8_t quantity);
// The same for a value the user or the catalogue gave; nothing for none. A
// heat generator without data holds 0 for its values and 273 K (0 degC) for
// its flue-gas temperature; neither is a value to show.
std::string f_WerzValueTextIfGiven(const TZahl& z, std::uint8_t quantity);
