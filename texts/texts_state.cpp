/*
 * Gives the rest of the program access to the shared state gTexts: global names bound to its
 * fields, the entry lookup, the reset and the audit of unworded lookups. A lookup hands on its
 * caller's place, which record_unworded stores as text while the audit records.
 */
#include "texts/texts_state.h"

#include "core/datafiles/data_files.h"
#include "core/records/working_records.h"

#include <algorithm>
#include <filesystem>

std::vector<std::string>& AwWorkList = vx::gTexts.AwWorkList;
bool& MeldAllowed = vx::gTexts.MeldAllowed;
std::string& InfoRtfHeader = vx::gTexts.InfoRtfHeader;
std::string& UpdateRtfHeader = vx::gTexts.UpdateRtfHeader;
std::string& InfoRtfTrailer = vx::gTexts.InfoRtfTrailer;

namespace vx {

const std::string& text_entry(int n, std::source_location where) { return gTexts.st[TstIndex(n, where)]; }

void reset_texts_state()
{
    TTextsState::TAudit audit = std::move(gTexts.Audit);
    // Assigns into the existing object, so the global references bound to its fields stay valid;
    // the audit is carried across.
    gTexts = TTextsState{};
    gTexts.Audit = std::move(audit);
}

// The loaders call this on clearing TstKeys, so that no index of the old keys outlives them.
void text_keys_changed() { gTexts.TstKeyIndex.reset(); }

int text_language() { return selected_language(); }
int text_dialect() { return UserCfg.Dialekt.Code; }

namespace {
// The caller's file relative to the source tree ("ui/page_table.cpp"),
// whether the compiler saw it relative to the build folder or absolute.
std::string caller_text(const std::source_location& where)
{
    std::string file = std::filesystem::path(where.file_name()).lexically_normal().generic_string();
    while (file.starts_with("../")) file.erase(0, 3);
    if (file.starts_with("/")) {
        static constexpr const char* kTops[] = {"/air/",     "/app/",     "/bench/",    "/calc/",  "/chimney/",
                                                "/core/",    "/exchange/", "/heaters/", "/modules/", "/pages/",
                                                "/platform/", "/print/",  "/printout/", "/shell/", "/tests/",
                                                "/texts/",   "/tools/",   "/ui/"};
        std::size_t cut = std::string::npos;
        // The earliest folder match wins, as npos exceeds any position found:
        // "/home/x/ui/page_table.cpp" is cut at 7 and leaves "ui/page_table.cpp".
        for (const char* top : kTops) cut = std::min(cut, file.find(top));
        if (cut != std::string::npos) file.erase(0, cut + 1);
    }
    return file + ":" + std::to_string(where.line());
}
} // namespace

void record_unworded(char kind, std::int64_t id, const std::source_location& where)
{
    if (!gTexts.Audit.Recording) return;
    const std::string line =
        (kind == 'S' ? "st[" + std::to_string(id) + "]" : "message " + std::to_string(id)) + " at " + caller_text(where);
    auto& lookups = gTexts.Audit.Lookups;
    // Repeated lookups from one place leave a single line, in order of first occurrence.
    if (std::find(lookups.begin(), lookups.end(), line) == lookups.end()) lookups.push_back(line);
}

} // namespace vx
