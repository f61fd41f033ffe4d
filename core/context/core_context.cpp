#include "core/context/core_context.h"

namespace vx {

namespace {

constexpr void nothing() {}

constexpr TCoreContext stand_ins()
{
    TCoreContext c{};
    c.P_LoadEditionStartProject = nothing;
    c.P_RefreshMainCaption = nothing;
    c.P_ResetPageVisits = nothing;
    c.P_ClearDataClip = nothing;
    c.P_InitPagesAndMenus = [](bool) {};
    c.gotoStartPage = nothing;
    c.P_UpdateHauptButtons = [](int) {};
    c.P_SetClickModes = [](std::int32_t, std::int32_t) {};

    c.P_InvalidateResults = nothing;
    c.P_ClearResultFlags = [](std::int32_t) {};
    c.P_ClearModuleResults = [](bool) {};
    c.P_ResetIvs = nothing;
    c.P_ResetInputPart1 = nothing;
    c.P_ResetInputPart2 = nothing;

    c.readJobFile = [] { return std::int32_t{0}; };
    c.f_TellJobFindings = [](bool) { return false; };
    c.f_ActiveAddressNo = [] { return std::int32_t{-1}; };
    c.P_SetActiveNoteText = [](const std::string&) {};
    c.f_LoadPaneText = [](int, const std::string&) { return false; };

    c.ParameterAutomat = [] { return std::int32_t{0}; };
    c.JobEngineMode = [] { return false; };
    c.f_AutomatNachSetupStarten = [] { return false; };
    // No current item: the templates of one item have no place.
    c.CurrentWerz = [] { return 0; };
    c.CurrentAKItem = [] { return -1; };
    c.f_CurrentItemKind = [] { return 0; };
    c.f_ShowMarkedListEntries = [] { return false; };
    c.UserNo = [] { return std::int32_t{0}; };
    // The standard edition's title.
    c.f_ProgramTitle = [](int sign) { return std::string(sign != 0 ? "tolm-vorbex \xAE" : "tolm-vorbex"); };

    c.raiseNoticeSignal = nothing;
    return c;
}

} // namespace

// The stand-ins from the start of the program on, before any reset.
constinit TCoreContext gCoreContext = stand_ins();

void reset_core_context() { gCoreContext = stand_ins(); }

} // namespace vx
