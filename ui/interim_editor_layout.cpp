/*
 * Splits the stored content into lines, where CR, LF and the pair CR LF each count as one break.
 */
#include "ui/interim_editor_layout.h"

namespace vx {
std::vector<std::string> MemoryEditor::PlainLines() const
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < content_.size(); ++i) {
        const char c = content_[i];
        if (c != '\r' && c != '\n') continue;
        lines.emplace_back(content_, start, i - start);
        if (c == '\r' && i + 1 < content_.size() && content_[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Text after the last break is a line too; "a\r\n" gives one line, without an empty second.
    if (start < content_.size()) lines.emplace_back(content_, start, content_.size() - start);
    return lines;
}
} // namespace vx
