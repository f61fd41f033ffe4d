/*
 * Builds the default set of function pointers through which the engine reaches the rest of the
 * program, and puts it in the one shared context. The constant expression behind it is evaluated
 * at compile time, so calls through gEngineContext work even from initialisers that run before
 * main. A reset replaces the whole table at once, so routines connected earlier are lost and have
 * to be connected again afterwards.
 */
#include "calc/context/engine_context.h"

#include "calc/inputs/input_derivation.h"
#include "core/notices/notices.h"

namespace vx {

namespace {

constexpr bool no() { return false; }
constexpr std::uint8_t zero8() { return 0; }

constexpr TEngineContext stand_ins()
{
    // Value initialisation leaves null pointers here, so a field added to TEngineContext also
    // needs an assignment below; calling it unset would be a call through null.
    TEngineContext c{};
    // Has to answer true, because false tells the caller that another run is active and the
    // calculation does not start.
    c.progressStart = [](int, int, int, bool) { return true; };
    c.progressStep = [](int, bool) {};
    c.progressEnd = [](bool, bool) {};
    c.progressCancelled = no;
    c.clearPendingNotices = [] {};
    c.refreshPage = [] {};
    // The layout of the full-size window.
    c.lineHeight = [] { return 19; };
    c.resultTabUnit = [] { return std::int32_t{10}; };

    c.e2BFormExists = no;
    c.e2BFormLastActiveSet = [](std::int32_t&) { return false; };
    // Returns false without touching the reference, so a caller must test the result before it
    // uses the set number.
    c.e2BFormActiveSet = [](std::int32_t&) { return false; };
    c.e2BFormTickedLetters = [] { return std::string(); };
    c.pageOnE2BForm = [](int) { return false; };
    c.snapDimensionToList = [](int, int, double) {};
    c.pageParent = [](int) { return std::uint8_t{0}; };
    c.currentPageNo = [] { return std::int32_t{0}; };
    c.currentHeaterPageWerz = [] { return 0; };

    c.edition31 = no;
    c.edition90 = no;
    c.edition100 = no;
    c.edition110 = no;
    c.edition120 = no;
    c.edition150 = no;
    c.edition160 = no;
    c.editionWosk = no;
    c.oemEdition = no;
    c.countryEdition = zero8;
    c.editionFuel = [](TAuswahl&, TAuswahl&) {};
    c.languageGerman = [] { return true; };

    c.testFlags = [] { return std::int32_t{0}; };
    c.airFlueAirSide = zero8;
    c.recalcMainCase = zero8;
    c.supplyAirCondition = zero8;
    c.allCaseDetails = zero8;
    c.startingUp = no;

    c.automatRunning = zero8;
    c.jobDraft2013 = no;
    c.clearJobListTexts = [] {};

    // No finding, but the values the input implies are derived as the
    // pages' check derives them before it grades the input.
    c.checkInput = [](bool full, bool clearNotices) {
        // Notices go first, so that those raised while the inputs are derived below survive.
        if (clearNotices) P_ClearAllHinweis();
        // Asks the live context at call time, not the table under construction, so an
        // automatRunning connected later is respected even while this checkInput stays in place.
        if (full) derive_project_inputs({.automat = gEngineContext.automatRunning() != 0});
        return std::int32_t{0};
    };
    c.checkAfterCalculation = [](bool) { return std::int32_t{0}; };
    c.overpressureCheckCase = no;

    c.aktiviereAktion = [](std::uint8_t, bool) {};
    c.runListTarget = [] {};

    c.editOldCode = [] { return std::int32_t{0}; };
    c.editNewCode = [] { return std::int32_t{0}; };
    c.editRowTag = [] { return std::int32_t{0}; };
    c.chosenRowInfo = [] { return std::string(); };
    c.chosenRowExtraInfo = [] { return std::string(); };
    c.currentLvb = [] { return 1; };
    c.currentRaum = [] { return 1; };
    c.resetE2BPage = [] {};
    c.chooseChimneyType = [](int, std::int32_t, std::int32_t) {};

    c.defaultKnoCode = [] { return std::int32_t{0}; };
    c.editionMaker = [](const std::string&) { return std::int32_t{0}; };
    c.initValueRecord = [](TQuerschnittE&, std::int32_t, std::int32_t, double) {};
    c.clearIvsResults = [] {};
    c.portalIndexLoaded = no;
    c.portalKey = [](std::int32_t, std::int32_t, const std::string&) { return std::string(); };
    c.portalGeneralEntry = [](const std::string&) { return std::string(); };
    c.portalPictureUrl = [](const std::string&) { return std::string(); };
    return c;
}

} // namespace

// The stand-ins from the start of the program on, before any reset.
constinit TEngineContext gEngineContext = stand_ins();

void reset_engine_context() { gEngineContext = stand_ins(); }

} // namespace vx
