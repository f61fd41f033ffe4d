#pragma once
// Interim: the help-window fillers and the reference expansion that the
// accessory callbacks call, until the help window provides them under these
// names. The fillers record what they were asked to show.
#include <cstdint>
#include <string>
#include <vector>

// Manufacturer sheet (template 600) of a catalogue page.
void P_ShowInfoTemplate600(char kind, const std::string& makerLine, const std::string& remark);
// Field help of a catalogue field; the last three arguments are not used.
void P_ShowFieldHelp(std::int32_t fieldId, const std::string& helpText, const std::string& makerLine, char kind,
                     std::int32_t row, const std::string& text);
// The text with its message references "[M#id]" replaced by the messages and
// enclosing double quotes removed; with the flag CR LF becomes "\par ".
void f_ExpandTextRefs(const std::string& text, bool paragraphs, std::string& out);

namespace vx {
struct TInterimHelpCall {
    std::string What; // "600" or "field"
    std::int32_t Id = 0;
    std::string Text1, Text2;
};
struct TInterimHelpWindow {
    std::vector<TInterimHelpCall> Calls;
};
inline TInterimHelpWindow gInterimHelpWindow;
inline void reset_interim_help_window() { gInterimHelpWindow = TInterimHelpWindow{}; }
} // namespace vx
