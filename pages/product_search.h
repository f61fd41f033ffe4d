#pragma once
// The product search over the catalogue search lists of the program folder:
// heat generators from "vbx_WSRC.txt", flue-system products from
// "vbx_SSRC.txt", one product per line. A search reads the whole file, keeps
// the lines that pass every filter the user configuration sets and writes
// the result lines into the working list (AwWorkList), which the result row
// of the search page shows. The same files give the random portal examples
// of the topic guide.
//
// Heat-generator line: maker + 2000; category; type number; designation;
// -; fuel; output kW; -; flue-gas temperature degC; -; outlet diameter mm;
// year; markers ("/BIV/", "/POR/", "/RLU/", "/ZUL/"); then the scrambled
// tail, kept as read, whose 9th field (unscrambled) is the draught in Pa.
// Flue-product line: maker + 1000; category number; kept; designation parts
// 1..3; temperature class ("T400"); pressure, condensate, corrosion and
// soot-fire class letters; approval; kept; kept; second approval; 16..21
// unused; markers ("/POR/", "/ZUL/").
#include "core/values/value_records.h"
#include "pages/pages_service.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vx {
// The heat-generator search stops at this many hits.
inline constexpr int kHeaterSearchCap = 5000;

struct TProductSearchState {
    // The maker lists copied on first use (lists 200000 and 100000), each
    // as "number;...;name;..." lines.
    std::vector<std::string> HeaterMakers, FlueMakers;
    bool HeaterMakersRead = false, FlueMakersRead = false;
    // Picks one of n kept portal lines (0..n-1); empty: a generator seeded
    // at each pick. Tests put a fixed one in.
    std::function<std::uint32_t(std::uint32_t n)> PortalPick;
    // The chosen products of the result rows: category, maker and type.
    TAuswahl WerzChosenKategorie, WerzChosenHersteller, WerzChosenTyp;
    TAuswahl SchoChosenKategorie, SchoChosenHersteller, SchoChosenTyp;
};
extern TProductSearchState gProductSearch;
void reset_product_search_state();

// r(x): rounded half away from zero, so that a mirrored (negative) draught
// window keeps the width of the positive one.
std::int32_t search_round(double x);
// A number field of a search line; -1 when it is no number.
double search_number(const std::string& field);
// The same; false when the field is no number.
bool search_number_read(const std::string& field, double& value);
// The ";"-fields of a search line, the first `count` of them; the last one
// holds the rest of the line unsplit.
std::vector<std::string> search_fields(const std::string& line, std::size_t count);
} // namespace vx

// Fill the working list from the search lists with the settings of the user
// configuration (the list fillers of the search pages).
void P_SearchHeaters();
void P_SearchFlueProducts();
// The maker's name from the maker lists; a negative number re-reads the list.
void P_HeaterMakerName(std::int32_t number, std::string& name);
void P_FlueMakerName(std::int32_t number, std::string& name);
