#include "texts/texts_state.h"

#include "core/datafiles/data_files.h"
#include "core/records/working_records.h"

namespace vx {
void reset_texts_state() { gTexts = TTextsState{}; }
int text_language() { return selected_language(); }
int text_dialect() { return UserCfg.Dialekt.Code; }
} // namespace vx
