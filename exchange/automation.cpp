#include "exchange/automation.h"

#include "texts/messages/messages.h"

// The automation values the lower subsystems read through
// exchange/exchange_service.h.
std::uint8_t& AutomatRunning = vx::gAutomation.AutomatRunning;
bool& JobEngineMode = vx::gAutomation.JobEngineMode;
bool& JobDraft2013 = vx::gAutomation.JobDraft2013;
bool& ParsingJob = vx::gAutomation.ParsingJob;


bool f_TellJobFindings(bool show)
{
    const auto& a = vx::gAutomation;
    if (!a.JobRefusedFiles.empty() && !a.JobRefusals.empty()) {
        std::string text = a.JobRefusals.front();
        if (!text.empty() && text[0] == '!') text.erase(0, 1);
        if (show) P_SetMeld(mkError, a.JobRefusedFiles.front(), text, {}, "");
        return true;
    }
    if (a.JobNotices.empty()) return false;
    std::string text;
    for (const std::string& n : a.JobNotices) text += (text.empty() ? "" : "\r\n") + n;
    if (show) P_SetMeld(mkWarning, "", text, {}, "");
    return true;
}
