#pragma once
// The callbacks that the rows and buttons of the heat-generator data page
// bind: each runs after its row was committed, keeps the dependent fields of
// the current heat generator (CurrentWerz) consistent and marks the results
// invalid.
#include "calc/predicates/heater_predicates.h"
#include "heaters/heaters_service.h"

#include <string>

class TValueRec;
struct TRowSelectArgs;

// The module results and the result flags of all heat generators are void.
void P_WerzResultsInvalid();
// The types are in the lists of their makers; an appliance the lists do not
// know is the generic maker's own-appliance line (message 96328).
inline constexpr std::int64_t kMeldChooseMakerFirst = 96328;

// A catalogue type chosen: the selection row has written its line into the
// buffer copy; the data are completed and taken over. Values the user had
// typed that the catalogue replaces are named in a message; the own-appliance
// line keeps every typed value and a type name typed before it.
void P_WerzTypeChosen();
// Its two steps: the heat generator takes the line over (the current one),
// and then the installation follows the appliance chosen for heat generator
// n (its connecting pieces and air inlet, the products' requirements, the
// room's air network, the defaults). A job takes the first step where it
// names the type and the second once the installation it describes is whole.
void P_WerzTypeTakenOver();
void P_WerzTypeFollowed(int n);
void P_WerzFuelChosen();
// Opens the heat-generator list page (67), the catalogue filter page (62)
// and the steam page (64).
void P_OpenWerzCatalogue();
void P_OpenWerzPage62();
void P_OpenWerzPage64();

// Specified by output (xDispQN) resp. by input (xDispQF): 1 and 2 swap.
void P_ToggleDispQN();
void P_ToggleDispQF();
// The project-wide choices between two entered quantities: 1 and 2 swap
// and the page is rebuilt.
void P_ToggleAlterCo2O2();
void P_ToggleAlterQFEta();
void P_ToggleAltermV();
void P_ToggleAltermLV();
// The nominal output changed.
void P_WerzQNChanged();
// A value the product requirements follow from changed.
void P_WerzRequirementChanged();
// A row that changes what the page shows: invalidate and rebuild.
void P_WerzRefresh();
// The draught PW, the fan pressure PWG or the resistance HGV was typed:
// the third follows by the two-of-three rule at every load.
void P_WerzPWGChanged();
void P_WerzHGVChanged();
// The draught magnitude PWX or its sign PWXFak changed: PW follows.
void P_WerzPWSignChanged();
// The same, with the operating-mode hint.
void P_WerzPWSignChangedHint();
// The sign switch: PWXFak negated, PW follows, the page is rebuilt.
void P_NegatePWXFak();
// The info button of the draught row: the maker's note on the draught.
void P_ShowWerzDraughtNote();
// Fills the working list of a list row from the heat-generator catalogue.
void P_FillProductWorkingList();
// Loads the user's favourite heat generators into the choice list; the
// first variant warns when the list is (nearly) empty.
void P_ReloadWerzFavourites();
void P_LoadWerzFavouritesQuiet();
// The list part of a heat generator's maker row: the maker catalogue or the
// user's favourites (by the setting), with the button to the catalogue
// beside it; the makers carry the category letters and the chosen maker's
// name goes to `name`.
TRowSelectArgs f_WerzMakerList(const std::string& letters, TValueRec name);

// "C" (installation-room dependent) or "W", "D" for room-air independent
// operation, "2" or "1" by the air supply.
void f_WerzListFilterLetters(std::string& out);
// "L" when only deliverable products are listed.
void f_WerzDeliverableLetter(std::string& out);
