#pragma once
// Info texts: numbered rich-text blocks of the two info files (kind 2 holds
// the version notes 500..589), composed into one text with a generic block
// for the active element where the first block is missing, embedded blocks
// ("[#n]", "[#adr]") and the range placeholders of the element; and the
// reference expander ("[M#id]" messages, "[H#id]" info texts) every text of
// the program may pass through.
#include "texts/texts_state.h"
#include "texts/texts_service.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vx {
struct TInfoElement;
}

using TInfoIds = std::vector<std::int32_t>;


// 2 for ids 500..589, otherwise 1.
int f_InfoFileKind(std::int32_t id);
// The block, trailing "{" removed, terms expanded and normalised; false when
// the file has no such block.
bool f_InfoBlock(int kind, std::int32_t id, std::string& out);
// The composed text of the ids for the active element of the current page.
void P_ComposeInfoText(const TInfoIds& ids, std::string& out);
// The text with its message and info references expanded, enclosing double
// quotes dropped; with paragraphs every CR LF becomes "\par ".
void f_ExpandTextRefs(const std::string& text, bool paragraphs, std::string& out);

namespace vx {
// The composition for an explicit element (null: none).
std::string compose_info_text(const TInfoIds& ids, const TInfoElement* element);
// Replaces the first occurrence of what (ASCII case ignored) by by; false
// when there is none.
bool replace_first_ci(std::string& text, const std::string& what, const std::string& by);
// A plain value in the form it takes inside rich text.
std::string rtf_value(const std::string& plain);
} // namespace vx
