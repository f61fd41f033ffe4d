#pragma once
// Formula symbols: the physical quantities named as the standards write them
// (P_W, t_W, zeta ...), by a numeric id. Callers keep the id, not the text,
// so the symbol follows the language and the norm series in force.
//
// The text is the symbol with its subscript between the print tags "[@T+]"
// and "[@T-]"; part 0 gives symbol and caption joined by "|", part 1 the
// symbol alone, part 2 the caption (the symbol when there is none).
// Captions are German only: any other language gets the symbol for every
// part. Where a symbol has two forms ("~"), the second is that of norm
// series 2. An unknown id gives an empty text.
#include "calc/calc_service.h"

#include <string>

#include <cstddef>
#include <vector>

namespace vx {
// The entries of the symbol table.
inline constexpr std::size_t kFormulaSymbolCount = 147;

// P_FormulaSymbol written after the end of out, without a text of its own.
void append_formula_symbol(int id, int part, std::string& out);

// A symbol as it was last formed for one part, with what it was formed
// from: the caption's entry of the text table and, for a symbol of two
// forms, the norm series. A symbol whose caption names a term of the
// grammar is formed anew on every call.
struct TFormulaSymbolMemo {
    bool Formed = false;
    bool TwoForms = false;
    bool Series2 = false;
    std::string Caption;
    std::string Text;
};
struct TFormulaSymbolsState {
    // Three per entry of the symbol table, in its order: parts 0, 1, 2.
    std::vector<TFormulaSymbolMemo> Memo = std::vector<TFormulaSymbolMemo>(3 * kFormulaSymbolCount);
};
inline TFormulaSymbolsState gFormulaSymbols;
inline void reset_formula_symbols_state() { gFormulaSymbols = TFormulaSymbolsState{}; }
} // namespace vx
