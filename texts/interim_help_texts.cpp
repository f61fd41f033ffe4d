/*
 * Records help requests in gInterimHelp instead of opening a window. Closing only clears Visible,
 * so the last id and title remain readable.
 */
#include "texts/interim_help_texts.h"

void P_ShowInfoText(std::int32_t id, const std::string& title, std::int32_t fromButton)
{
    vx::gInterimHelp.InfoId = id;
    vx::gInterimHelp.Title = title;
    vx::gInterimHelp.FromButton = fromButton;
    vx::gInterimHelp.Visible = true;
}

void P_CloseHelpWindow() { vx::gInterimHelp.Visible = false; }

void P_ShowContextHelp(bool, bool)
{
    ++vx::gInterimHelp.ContextHelps;
    vx::gInterimHelp.Visible = true;
}
