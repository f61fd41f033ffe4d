#pragma once
// What a run needs of the program around the engine: the progress window and
// its message pump, the edition's facts, the run options of the start
// switches, the automation mode, the input checks, the element-assignment
// form and the few commands the result page starts. The engine reaches all
// of it through this one context and never includes a header of the window,
// the shell, the pages, the exchange or the printout.
//
// From the program's start on the context holds plain stand-ins: no window,
// the standard edition, no start switches, no automation job, no portal
// index, input that passes every check (whose values are derived as the
// pages' check derives them, vx::derive_project_inputs); the calc reset puts
// them back. The shell's reset then
// connects the program's own routines (vx::connect_engine_context,
// shell/run/engine_connection.h), so every reset of the whole program state
// leaves the program connected; a program that computes before any reset
// connects it itself. A program that links the engine alone keeps the
// stand-ins or sets fields of its own.
//
// Each field is named after the routine or value it stands for, without its
// P_ or f_ and with a small first letter (P_InvalidateResults stands behind
// invalidateResults), so that a name means one thing: the routine where it
// is defined, the field where it is called through the context.
#include "core/values/value_records.h"

#include <cstdint>
#include <string>

struct TQuerschnittE;

namespace vx {

struct TEngineContext {
    // ---- progress window and message pump ----
    // Starts a progress run; false (and the calculation does not start)
    // while another run is active.
    bool (*progressStart)(int kind, int maximum, int number, bool show);
    // One step of the bar (with flag); the message loop runs once.
    void (*progressStep)(int n, bool flag);
    void (*progressEnd)(bool showClosing, bool close);
    bool (*progressCancelled)();
    // Drops the notices waiting for the next page and for the end of the run
    // (NoticePending, NoticePending2).
    void (*clearPendingNotices)();
    // Shows the current page afresh without committing its values.
    void (*refreshPage)();
    // Line height and column unit of the result tables' layout.
    int (*lineHeight)();
    std::int32_t (*resultTabUnit)();

    // ---- the element-assignment form and the page in work ----
    bool (*e2BFormExists)();
    bool (*e2BFormLastActiveSet)(std::int32_t& set);
    bool (*e2BFormActiveSet)(std::int32_t& set);
    std::string (*e2BFormTickedLetters)();
    bool (*pageOnE2BForm)(int page);
    // A changed product snaps a dimension to the list of its input row on
    // the page shown.
    void (*snapDimensionToList)(int item, int section, double x);
    std::uint8_t (*pageParent)(int page);
    std::int32_t (*currentPageNo)();
    int (*currentHeaterPageWerz)();

    // ---- edition and language ----
    bool (*edition31)();
    bool (*edition90)();
    bool (*edition100)();
    bool (*edition110)();
    bool (*edition120)();
    bool (*edition150)();
    bool (*edition160)();
    bool (*editionWosk)();
    bool (*oemEdition)();
    std::uint8_t (*countryEdition)();
    void (*editionFuel)(TAuswahl& kategorie, TAuswahl& brennstoff);
    bool (*languageGerman)();

    // ---- run options of the start switches ----
    std::int32_t (*testFlags)();
    std::uint8_t (*airFlueAirSide)();
    std::uint8_t (*recalcMainCase)();
    std::uint8_t (*supplyAirCondition)();
    std::uint8_t (*allCaseDetails)();
    // The start-up sequence runs (StartingUp).
    bool (*startingUp)();

    // ---- automation ----
    std::uint8_t (*automatRunning)();
    bool (*jobDraft2013)();
    void (*clearJobListTexts)();

    // ---- input checks and the results of the pages ----
    std::int32_t (*checkInput)(bool full, bool clearNotices);
    std::int32_t (*checkAfterCalculation)(bool full);
    bool (*overpressureCheckCase)();

    // ---- commands of the result page ----
    void (*aktiviereAktion)(std::uint8_t code, bool commit);
    void (*runListTarget)();

    // ---- the input row in work, for the rules its change runs ----
    // The old and new code of the changed row and the row's tag.
    std::int32_t (*editOldCode)();
    std::int32_t (*editNewCode)();
    std::int32_t (*editRowTag)();
    // The info and extra info of the list entry chosen on the row.
    std::string (*chosenRowInfo)();
    std::string (*chosenRowExtraInfo)();
    // The current combustion-air network and room of the pages shown.
    int (*currentLvb)();
    int (*currentRaum)();
    // The element-assignment page is built afresh.
    void (*resetE2BPage)();
    // The type value chosen on the chimney product page for element e, as a
    // user would, which takes the product of set a over.
    void (*chooseChimneyType)(int a, std::int32_t e, std::int32_t value);

    // ---- the project's defaults and the edition's makers ----
    std::int32_t (*defaultKnoCode)();
    std::int32_t (*editionMaker)(const std::string& letter);
    void (*initValueRecord)(TQuerschnittE& QS, std::int32_t AlterXY, std::int32_t QForm, double d);
    // The results of the free-standing flue are cleared after an input.
    void (*clearIvsResults)();

    // ---- the online product portal ----
    // Whether the portal index of the run is loaded; the product's key
    // (base 1000 for flue products, 2000 for heat generators, the maker's
    // number and the product's portal folder), the general entry and the
    // picture address of a key. The take-over of a catalogue product fills
    // its portal texts from them.
    bool (*portalIndexLoaded)();
    std::string (*portalKey)(std::int32_t base, std::int32_t number, const std::string& name);
    std::string (*portalGeneralEntry)(const std::string& key);
    std::string (*portalPictureUrl)(const std::string& key);
};

extern TEngineContext gEngineContext;

// Puts the stand-ins back (see above); called by the calc reset.
void reset_engine_context();

} // namespace vx
