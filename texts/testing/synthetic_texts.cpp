/*
 * Fills the text table with predictable wording and has messages recorded, so results do not
 * depend on the language file.
 */
#include "texts/testing/synthetic_texts.h"

#include "texts/table/text_table.h"
#include "texts/texts_state.h"

namespace vx {

void install_synthetic_texts()
{
    gTexts.TstKeys.clear();
    text_keys_changed();
    gTexts.st.Unworded.reset();
    for (int n = 0; n <= kTstLast; ++n) {
        gTexts.st[n] = "T" + std::to_string(n);
        gTexts.TstKeys.push_back("K" + std::to_string(n));
    }
    gTexts.MldList.clear();
    gTexts.SyntheticMessages = true;
    gTexts.MeldAllowed = true;
    gTexts.MeldDisplay = nullptr;
    gTexts.MeldLog.clear();
    // Must follow the loop, because the rows copy entries 901 and 1507.
    rebuild_aw_rows();
}

} // namespace vx
