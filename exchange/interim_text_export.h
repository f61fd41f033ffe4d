#pragma once
// Interim: the text export and the partner interface's exchange project
// file as the program end uses them, until they land here under the same
// names. No export is ever wanted; the exports asked for are recorded.
#include <cstdint>
#include <string>
#include <vector>

namespace vx {
struct TInterimTextExport {
    bool Wanted = false;
    std::vector<std::int32_t> Exports; // the grades asked for, in order
    std::string ExchangeProjectFile;
};
inline TInterimTextExport gInterimTextExport;
inline void reset_interim_text_export() { gInterimTextExport = TInterimTextExport{}; }
} // namespace vx

inline std::string& ExchangeProjectFile = vx::gInterimTextExport.ExchangeProjectFile;
inline bool f_TextExportWanted() { return vx::gInterimTextExport.Wanted; }
inline bool P_Export(std::int32_t grade)
{
    vx::gInterimTextExport.Exports.push_back(grade);
    return true;
}
