#pragma once
// What a run needs of the program around the engine: the progress window and
// its message pump, the edition's facts, the run options of the start
// switches, the automation mode, the input checks, the element-assignment
// form and the few commands the result page starts. The engine reaches all
// of it through this one context and never includes a header of the window,
// the shell, the pages, the exchange or the printout.
//
// From the program's start on the context holds plain stand-ins: no window,
// the standard edition, no start switches, no automation job, input that
// passes every check (whose values are derived as the pages' check derives
// them, vx::derive_project_inputs); the calc reset puts them back. The shell's reset then
// connects the program's own routines (vx::connect_engine_context,
// shell/run/engine_connection.h), so every reset of the whole program state
// leaves the program connected; a program that computes before any reset
// connects it itself. A program that links the engine alone keeps the
// stand-ins or sets fields of its own.
//
// Each field is named after the routine or value it stands for.
#include "core/values/value_records.h"

#include <cstdint>
#include <string>

struct TQuerschnittE;

namespace vx {

struct TEngineContext {
    // ---- progress window and message pump ----
    // Starts a progress run; false (and the calculation does not start)
    // while another run is active.
    bool (*f_ProgressStart)(int kind, int maximum, int number, bool show);
    // One step of the bar (with flag); the message loop runs once.
    void (*P_ProgressStep)(int n, bool flag);
    void (*P_ProgressEnd)(bool showClosing, bool close);
    bool (*f_ProgressCancelled)();
    // Drops the notices waiting for the next page and for the end of the run
    // (NoticePending, NoticePending2).
    void (*clearPendingNotices)();
    // Shows the current page afresh without committing its values.
    void (*refreshPage)();
    // Line height and column unit of the result tables' layout.
    int (*f_LineHeight)();
    std::int32_t (*f_ResultTabUnit)();

    // ---- the element-assignment form and the page in work ----
    bool (*f_E2BFormExists)();
    bool (*f_E2BFormLastActiveSet)(std::int32_t& set);
    bool (*f_E2BFormActiveSet)(std::int32_t& set);
    std::string (*f_E2BFormTickedLetters)();
    bool (*f_PageOnE2BForm)(int page);
    // A changed product snaps a dimension to the list of its input row on
    // the page shown.
    void (*P_SnapDimensionToList)(int item, int section, double x);
    std::uint8_t (*f_PageParent)(int page);
    std::int32_t (*f_CurrentPageNo)();
    int (*f_CurrentHeaterPageWerz)();

    // ---- edition and language ----
    bool (*f_Edition31)();
    bool (*f_Edition90)();
    bool (*f_Edition100)();
    bool (*f_Edition110)();
    bool (*f_Edition120)();
    bool (*f_Edition150)();
    bool (*f_Edition160)();
    bool (*f_EditionWosk)();
    bool (*f_OemEdition)();
    std::uint8_t (*CountryEdition)();
    void (*P_EditionFuel)(TAuswahl& kategorie, TAuswahl& brennstoff);
    bool (*f_LanguageGerman)();

    // ---- run options of the start switches ----
    std::int32_t (*TestFlags)();
    std::uint8_t (*AirFlueAirSide)();
    std::uint8_t (*RecalcMainCase)();
    std::uint8_t (*SupplyAirCondition)();
    std::uint8_t (*AllCaseDetails)();
    // The start-up sequence runs (StartingUp).
    bool (*StartingUp)();

    // ---- automation ----
    std::uint8_t (*AutomatRunning)();
    bool (*JobDraft2013)();
    void (*P_ClearJobListTexts)();

    // ---- input checks and the results of the pages ----
    std::int32_t (*f_CheckInput)(bool full, bool clearNotices);
    std::int32_t (*f_CheckAfterCalculation)(bool full);
    bool (*f_OverpressureCheckCase)();

    // ---- commands of the result page ----
    void (*P_AktiviereAktion)(std::uint8_t code, bool commit);
    void (*P_RunListTarget)();

    // ---- the input row in work, for the rules its change runs ----
    // The old and new code of the changed row and the row's tag.
    std::int32_t (*EditOldCode)();
    std::int32_t (*EditNewCode)();
    std::int32_t (*EditRowTag)();
    // The info and extra info of the list entry chosen on the row.
    std::string (*ChosenRowInfo)();
    std::string (*ChosenRowExtraInfo)();
    // The current combustion-air network and room of the pages shown.
    int (*f_CurrentLvb)();
    int (*f_CurrentRaum)();
    // The element-assignment page is built afresh.
    void (*P_ResetE2BPage)();
    // The type value chosen on the chimney product page for element e, as a
    // user would, which takes the product of set a over.
    void (*chooseChimneyType)(int a, std::int32_t e, std::int32_t value);

    // ---- the project's defaults and the edition's makers ----
    std::int32_t (*f_DefaultKnoCode)();
    std::int32_t (*f_EditionMaker)(const std::string& letter);
    void (*P_InitValueRecord)(TQuerschnittE& QS, std::int32_t AlterXY, std::int32_t QForm, double d);
    // The results of the free-standing flue are cleared after an input.
    void (*P_ClearIvsResults)();
};

extern TEngineContext gEngineContext;

// Puts the stand-ins back (see above); called by the calc reset.
void reset_engine_context();

} // namespace vx
