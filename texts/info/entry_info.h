#pragma once
// The explanation of the entry an open selection list highlights: the
// product sheet of the field where one exists, the none and the other
// entry, a generic template; and the sections of a project-search hit.
#include "texts/info/info_texts.h"

// Leaves out untouched without the user interface.
void f_InfoTextWithValues(const TInfoIds& ids, std::string& out);
void f_CategoryTextList(std::string& out);

namespace vx {
// The same for an explicit element.
std::string info_text_with_values(const TInfoIds& ids, const TInfoElement& element);
std::string category_text_list(const TInfoElement& element);
} // namespace vx
