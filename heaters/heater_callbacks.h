#pragma once
// The callbacks that the rows and buttons of the heat-generator data page
// bind: each runs after its row was committed, keeps the dependent fields of
// the current heat generator (CurrentWerz) consistent and marks the results
// invalid.
#include <string>

// The module results and the result flags of all heat generators are void.
void P_WerzResultsInvalid();
// The category chosen (KategorieVorwahl) becomes the heat generator's
// category; a new category resets type, fuel (when it does not suit),
// fan and emission data and rebuilds the workflow.
void P_WerzCategoryChosen();
// A maker chosen; the delete entry (-1) clears maker and type.
void P_WerzMakerChosen();
// A catalogue type chosen: the selection row has written its line into the
// buffer copy; the data are completed and taken over.
void P_WerzTypeChosen();
void P_WerzFuelChosen();
// Opens the heat-generator catalogue page.
void P_OpenWerzCatalogue();
// Loads the user's favourite heat generators into the choice list; the
// first variant warns when the list is (nearly) empty.
void P_ReloadWerzFavourites();
void P_LoadWerzFavouritesQuiet();

// "C" (installation-room dependent) or "W", "D" for room-air independent
// operation, "2" or "1" by the air supply.
void f_WerzListFilterLetters(std::string& out);
// "L" when only deliverable products are listed.
void f_WerzDeliverableLetter(std::string& out);
// The fuel-kind letters of the category by its tens digit.
void f_WerzFuelKindLetters(std::string& out);
