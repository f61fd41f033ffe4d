#pragma once
// The catalogue filter of a heat-generator category: from a list of maker
// numbers and a category (or a group of categories) the group codes that
// select the catalogue types of those makers in those categories
// (200000 + 100 x maker + category), and the category letters the maker
// list is filtered by.
#include "core/base/arr.h"

#include <cstdint>
#include <string>

// At most this many maker numbers of the list are used.
inline constexpr int kMaxFilterMakers = 81;

// numberList: maker numbers separated by ","; parts that are no whole number
// above 0 are dropped. category 99 takes every category, 30, 40 and 50 the
// group of ten from there, 10 and 20 the category and the one six above;
// these give the letters with a "+" in front. Any other category gives its
// letter alone. The codes fill codes[1..] in order (category by category,
// makers in list order); the rest stay 0, and codes beyond the 31 slots are
// not kept.
void P_KategorieFilterCodes(const std::string& numberList, std::int32_t category, std::string& letters,
                            Arr<std::int32_t, 1, 31>& codes);

// True when the category `member` is among the categories whose types the
// preselection `group` lists (the group of ten of 30, 40 or 50, the pair of
// 10 or 20, every category under 99, or the category itself).
bool f_CategoryInGroup(std::int32_t group, std::int32_t member);
