#pragma once
// Interim: formula symbols with their subscript markup, until the formula
// symbol table exists. Tests set the symbol texts by id.
#include <map>
#include <string>

namespace vx {
struct TInterimFormulaSymbols {
    std::map<int, std::string> Symbols; // id -> text of part 1
};
inline TInterimFormulaSymbols gInterimFormulaSymbols;
inline void reset_interim_formula_symbols() { gInterimFormulaSymbols = TInterimFormulaSymbols{}; }
} // namespace vx

void P_FormulaSymbol(int id, int part, std::string& text);
