#include "texts/table/text_table.h"

namespace vx {

// Until the data-file readers exist, a file reads as missing.
std::vector<std::string> read_scrambled_lines(const std::string&, bool& opened)
{
    opened = false;
    return {};
}

} // namespace vx
