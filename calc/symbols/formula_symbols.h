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

