#pragma once
// The masonry-heater part of the printout: for a masonry heater its fuel,
// fire chamber and grate, heating-gas passes and heat storage, every entered
// value beside the limits the masonry-heater module derived for it, and the
// verdict. The row family is shared with the outlet-distance part.
#include "core/values/value_records.h"

#include <cstdint>
#include <string>
#include <vector>

void P_SetTrolTabStops();
void P_PrintTrolBlockHeader(int& y, bool blankLinesFirst);
void P_PrintTrolSection(int& y, std::int32_t w);
void P_PrintTrolFuel(int& y, std::int32_t w);
void P_PrintTrolFire(int& y, std::int32_t w);
void P_PrintTrolPasses(int& y, std::int32_t w);
void P_PrintTrolVerdict(int& y, std::int32_t w);

// Rows of the family print nothing unless show is set. With report output
// and the reference flag the label carries "<<<Ref2>>>" and every value
// column is cut or padded to 80 screen pixels.
void P_PrintTrolValueRow(int& y, const std::string& label, const TZahl& value, bool show,
                         const std::string& suffix, bool ref);
void P_PrintTrolMinRow(int& y, const std::string& label, const TZahl& value, double minimum, bool show, bool ref);
void P_PrintTrolRangeRow(int& y, const std::string& label, const TZahl& value, double minimum, double maximum,
                         bool within, bool show, bool ref);
void P_PrintTrolNumberRow(int& y, const std::string& label, std::uint8_t quantity, double x, std::uint8_t unit,
                          bool show, bool ref);
void P_PrintTrolSelectionRow(int& y, const std::string& label, const TAuswahl& value, const std::string& suffix,
                             const std::vector<std::int32_t>& listIds, bool show, bool ref);
