/*
 * Looks symbol texts up by id alone; an unknown id empties the text.
 */
#include "calc/interim_formula_symbols.h"

void P_FormulaSymbol(int id, int, std::string& text)
{
    const auto it = vx::gInterimFormulaSymbols.Symbols.find(id);
    text = it == vx::gInterimFormulaSymbols.Symbols.end() ? std::string{} : it->second;
}
