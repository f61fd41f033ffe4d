#include "calc/context/engine_context.h"

#include "calc/inputs/input_derivation.h"
#include "core/notices/notices.h"

namespace vx {

namespace {

constexpr bool no() { return false; }
constexpr std::uint8_t zero8() { return 0; }

constexpr TEngineContext stand_ins()
{
    TEngineContext c{};
    c.f_ProgressStart = [](int, int, int, bool) { return true; };
    c.P_ProgressStep = [](int, bool) {};
    c.P_ProgressEnd = [](bool, bool) {};
    c.f_ProgressCancelled = no;
    c.clearPendingNotices = [] {};
    c.refreshPage = [] {};
    // The layout of the full-size window.
    c.f_LineHeight = [] { return 19; };
    c.f_ResultTabUnit = [] { return std::int32_t{10}; };

    c.f_E2BFormExists = no;
    c.f_E2BFormLastActiveSet = [](std::int32_t&) { return false; };
    c.f_E2BFormActiveSet = [](std::int32_t&) { return false; };
    c.f_E2BFormTickedLetters = [] { return std::string(); };
    c.f_PageOnE2BForm = [](int) { return false; };
    c.P_SnapDimensionToList = [](int, int, double) {};
    c.f_PageParent = [](int) { return std::uint8_t{0}; };
    c.f_CurrentPageNo = [] { return std::int32_t{0}; };
    c.f_CurrentHeaterPageWerz = [] { return 0; };

    c.f_Edition31 = no;
    c.f_Edition90 = no;
    c.f_Edition100 = no;
    c.f_Edition110 = no;
    c.f_Edition120 = no;
    c.f_Edition150 = no;
    c.f_Edition160 = no;
    c.f_EditionWosk = no;
    c.f_OemEdition = no;
    c.CountryEdition = zero8;
    c.P_EditionFuel = [](TAuswahl&, TAuswahl&) {};
    c.f_LanguageGerman = [] { return true; };

    c.TestFlags = [] { return std::int32_t{0}; };
    c.AirFlueAirSide = zero8;
    c.RecalcMainCase = zero8;
    c.SupplyAirCondition = zero8;
    c.AllCaseDetails = zero8;
    c.StartingUp = no;

    c.AutomatRunning = zero8;
    c.JobDraft2013 = no;
    c.P_ClearJobListTexts = [] {};

    // No finding, but the values the input implies are derived as the
    // pages' check derives them before it grades the input.
    c.f_CheckInput = [](bool full, bool clearNotices) {
        if (clearNotices) P_ClearAllHinweis();
        if (full) derive_project_inputs({.automat = gEngineContext.AutomatRunning() != 0});
        return std::int32_t{0};
    };
    c.f_CheckAfterCalculation = [](bool) { return std::int32_t{0}; };
    c.f_OverpressureCheckCase = no;

    c.P_AktiviereAktion = [](std::uint8_t, bool) {};
    c.P_RunListTarget = [] {};

    c.EditOldCode = [] { return std::int32_t{0}; };
    c.EditNewCode = [] { return std::int32_t{0}; };
    c.EditRowTag = [] { return std::int32_t{0}; };
    c.ChosenRowInfo = [] { return std::string(); };
    c.ChosenRowExtraInfo = [] { return std::string(); };
    c.f_CurrentLvb = [] { return 1; };
    c.f_CurrentRaum = [] { return 1; };
    c.P_ResetE2BPage = [] {};
    c.chooseChimneyType = [](int, std::int32_t, std::int32_t) {};

    c.f_DefaultKnoCode = [] { return std::int32_t{0}; };
    c.f_EditionMaker = [](const std::string&) { return std::int32_t{0}; };
    c.P_InitValueRecord = [](TQuerschnittE&, std::int32_t, std::int32_t, double) {};
    c.P_ClearIvsResults = [] {};
    return c;
}

} // namespace

// The stand-ins from the start of the program on, before any reset.
constinit TEngineContext gEngineContext = stand_ins();

void reset_engine_context() { gEngineContext = stand_ins(); }

} // namespace vx
