// Every change handler of the concept and accessory rows leaves the results
// invalid, whatever else it does.
#include "chimney/pages/accessory_rows.h"
#include "chimney/air_routing.h"
#include "chimney/outlet_designation.h"
#include "chimney/silencers.h"
#include "chimney/strand_letters.h"

#include "calc/record/calc_data.h"
#include "support/project_builder.h"
#include "ui/forms/widgets/input_row_state.h"

#include <gtest/gtest.h>

using namespace vx::test;

// Runs a table of callbacks one after another, each against a freshly built project, and checks
// after each call that ResultsValid has dropped to 0. The callbacks take no arguments, so the
// globals that describe an edit (old code, new code, row tag) must be filled before the call.
TEST(ChangeHandlers, EveryHandlerInvalidatesTheResults)
{
    // The name is carried along only for the failure message, since a function pointer would not
    // tell which handler failed.
    struct Handler {
        const char* name;
        void (*run)();
    };
    const Handler handlers[] = {
        {"P_StrandCountChanged", P_StrandCountChanged},
        {"P_StrandWerzCountChanged", P_StrandWerzCountChanged},
        {"P_VerbSubSectionsChanged", P_VerbSubSectionsChanged},
        {"P_SchoSubSectionsChanged", P_SchoSubSectionsChanged},
        {"P_RunChanged", P_RunChanged},
        {"P_DomesticDefaults", P_DomesticDefaults},
        {"P_AirRoutingChanged", P_AirRoutingChanged},
        {"P_AirSupplyChanged", P_AirSupplyChanged},
        {"P_ExtensionChanged", P_ExtensionChanged},
        {"P_CalcModeChanged", P_CalcModeChanged},
        {"P_InletReductionRowChanged", P_InletReductionRowChanged},
        {"P_AccessoryRowChanged", P_AccessoryRowChanged},
        {"P_FanChoiceStates", P_FanChoiceStates},
        {"P_SKVMakerChosen", P_SKVMakerChosen},
        {"P_VEVMakerChosen", P_VEVMakerChosen},
        {"P_SKVTypeChosen", P_SKVTypeChosen},
        {"P_VEVTypeChosen", P_VEVTypeChosen},
        {"P_OutletFittingChosen", P_OutletFittingChosen},
        {"P_ResetOutletFitting", P_ResetOutletFitting},
        {"P_ASDChanged", P_ASDChanged},
        {"P_ASDMakerChanged", P_ASDMakerChanged},
        {"P_ASDTypeChanged", P_ASDTypeChanged},
        {"P_ASDPositionChanged", P_ASDPositionChanged},
    };
    for (const Handler& h : handlers) {
        // Built inside the loop because handlers may change the project; each one starts again
        // from one strand with two heat generators.
        ProjectBuilder b;
        b.strand(2).finish();
        // An edit that changes nothing structural: the same old and new code.
        EditOldCode = EditNewCode = EDaten.KonzepE.AnzWiE[1].Code;
        EditRowTag = 1;
        EDaten.KonzepE.xAnzE.Code = 1;
        // Set right before the call, so a 0 afterwards can only come from the handler itself.
        ResultsValid = 1;
        h.run();
        EXPECT_EQ(ResultsValid, 0) << h.name;
    }
}
