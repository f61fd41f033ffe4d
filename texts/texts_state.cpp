#include "texts/texts_state.h"

namespace vx {
void reset_texts_state() { gTexts = TTextsState{}; }
} // namespace vx
