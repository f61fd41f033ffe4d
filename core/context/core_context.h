#pragma once
// What loading a project, the notices, the protocol and the texts need of
// the program around them: the refresh of the window after a load, the
// result flags the pages keep, the other file kinds the window and the job
// reader take, the run mode, the current items, the user and the program's
// title. Core and texts reach these routines of the upper subsystems through
// this one context, so that the engine (core, texts, calc and the domain
// subsystems) links and runs without the window.
//
// From the program's start on the context holds plain stand-ins: no window,
// no job file, no current item, user 0, the title of the standard edition;
// the core reset puts them back. The shell connects the program's own
// routines with the engine's context (vx::connect_engine_context,
// shell/run/engine_connection.h), at its start and after every reset of the
// whole state. A program that links the engine alone keeps the stand-ins.
//
// Each field is named after the routine or value it stands for.
#include <cstdint>
#include <string>

namespace vx {

struct TCoreContext {
    // ---- the window after a project was read ----
    void (*P_LoadEditionStartProject)();
    // The main window's caption shows the user's product line anew.
    void (*P_RefreshMainCaption)();
    void (*P_ResetPageVisits)();
    void (*P_ClearDataClip)();
    void (*P_InitPagesAndMenus)(bool full);
    // The start page of the project is shown.
    void (*gotoStartPage)();
    void (*P_UpdateHauptButtons)(int group);
    void (*P_SetClickModes)(std::int32_t click, std::int32_t listClick);

    // ---- results and input groups the pages keep ----
    void (*P_InvalidateResults)();
    void (*P_ClearResultFlags)(std::int32_t index);
    void (*P_ClearModuleResults)(bool withModuleState);
    void (*P_ResetIvs)();
    void (*P_ResetInputPart1)();
    void (*P_ResetInputPart2)();

    // ---- the other file kinds: job, address, note and editor panes ----
    // Reads the job file of the start switches (f_ReadJobFile of JobFile);
    // above 0 when it was read.
    std::int32_t (*readJobFile)();
    bool (*f_TellJobFindings)(bool show);
    std::int32_t (*f_ActiveAddressNo)();
    void (*P_SetActiveNoteText)(const std::string& text);
    bool (*f_LoadPaneText)(int index, const std::string& text);

    // ---- run mode, current items, user and title ----
    std::int32_t (*ParameterAutomat)();
    // A job computes for another program (JobEngineMode).
    bool (*JobEngineMode)();
    bool (*f_AutomatNachSetupStarten)();
    int (*CurrentWerz)();
    int (*CurrentAKItem)();
    int (*f_CurrentItemKind)();
    // The lists of the page show only their marked entries.
    bool (*f_ShowMarkedListEntries)();
    std::int32_t (*UserNo)();
    std::string (*f_ProgramTitle)(int sign);

    // ---- notices ----
    // A flagged notice lights the notice signal and the result page's info
    // button (HinweisSignal, NoticePending).
    void (*raiseNoticeSignal)();
};

extern TCoreContext gCoreContext;

// Puts the stand-ins back (see above); called by the core reset.
void reset_core_context();

} // namespace vx
