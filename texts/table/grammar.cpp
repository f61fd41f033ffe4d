#include "texts/table/grammar.h"

void P_ExpandTerms(std::string&) {}
