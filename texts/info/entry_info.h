#pragma once
// The explanation of the entry an open selection list highlights: the
// product sheet of the field where one exists, the none and the other
// entry, a generic template; and the sections of a project-search hit.
#include "texts/info/info_texts.h"

namespace vx {
// For the element the help window follows (the active one), with the topic
// numbers ids; both normalised.
std::string info_text_with_values(const TInfoIds& ids, const TInfoElement& element);
std::string category_text_list(const TInfoElement& element);
} // namespace vx
