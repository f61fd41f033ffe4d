#pragma once
// Element-assignment letter sets: which elements share one data set. Set i
// of a list in EDaten.E2B holds the letters (digit alphabet) of the elements
// that use data set i. This file holds the lookups the engine needs so far.
#include "core/base/arr.h"

#include <string>

// Set number in WerzES holding heat generator w, -1 when none.
int f_WerzSetOfLetter(int w);
// AK index (set + 33) of the connecting-piece product set holding section v, -1 when none.
int f_VManSetOfLetter(int v);
// AK index (= set) of the chimney product set holding section c; 33 for c = 33; -1 when none.
int f_SManSetOfLetter(int c);
// The letters of a product set given by its AK index.
void P_VManSetLetters(int akIndex, std::string& letters);
void P_SManSetLetters(int akIndex, std::string& letters);
// Every slot -1, then list[i] = i for the existing sections (list[33] = 33
// for the chimney when an extension piece exists).
void P_ListVerbSections(Arr<int, 0, 62>& list);
void P_ListSchoSections(Arr<int, 0, 33>& list);
