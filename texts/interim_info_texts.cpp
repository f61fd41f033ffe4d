#include "texts/interim_info_texts.h"

#include "core/datafiles/data_files.h"
#include "core/text/interim_text_helpers.h"

namespace {
std::string join_pairs(const std::vector<std::string>& items, bool keepEmpty)
{
    std::string r, sep;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i % 2 == 1) {
            sep = items[i];
            continue;
        }
        if (!items[i].empty() || keepEmpty) {
            if (!r.empty()) r += sep;
            r += items[i];
        }
    }
    if (items.size() % 2 == 0 && !items.empty() && !r.empty()) r += items.back();
    return r;
}
} // namespace

std::string f_JoinTexts(const std::vector<std::string>& items)
{
    return join_pairs(items, false);
}

std::string f_JoinTextsKeepEmpty(const std::vector<std::string>& items)
{
    return join_pairs(items, true);
}

void P_ExpandKeyRefs(std::string& /*text*/, int /*part*/, bool /*expand*/) {}

std::string f_MeldText(std::int64_t id)
{
    for (const auto& line : MldList) {
        std::string rest = line;
        const std::string f = f_CutToken(rest, ";");
        if (f == std::to_string(id)) {
            f_CutToken(rest, ";");
            return rest;
        }
    }
    return {};
}

std::string f_InfoHeader(int kind)
{
    std::string block;
    f_ReadDataFileRecord(kind, 0, block);
    return block;
}

std::string f_InfoTrailer()
{
    return "}}";
}

std::uint8_t f_LanguageCharset()
{
    return 0;
}
