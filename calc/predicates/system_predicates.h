#pragma once
// Small questions about the installation that many parts of the engine ask:
// positive-pressure and wet operation, the loads of a heat generator,
// negative-pressure classes of the products, fitting classes.
//
// Two of them decide a stored value while it is on automatic: the operating
// mode KonzepE.Betriebsweise (1 negative, 2 positive pressure) and the wet
// operation KonzepE.BetriebsweiseW (1 dry, 2 wet). While bit 0 of the state
// word is set (the program chose the value), every call recomputes the code
// and writes it into the project; a value typed by the user is only read.
// Codes of 10 and above carry an automatic marker: the mode is code mod 10.
#include "calc/calc_service.h"
#include "core/records/cross_section_records.h"

// Heat generators (w = data set 1..30, l = load index 1 minimal, 2 nominal).
bool f_HeaterIsOrdinary(int w);
bool f_HeaterCatalogueHasMinLoad(int w);
int f_FirstLoadIndex(int w);
int f_HeaterLoadIndex(int w, int l);
bool f_HeaterKategorie100Fuel101(int w);
bool f_HeaterPositivePressure(int w);
bool f_FirstHeaterPositivePressure();
bool f_AnyHeaterPositivePressure();

// Flue system.
bool f_NoNegClassConnector();
bool f_NoNegClassChimney();
bool f_PositivePressurePossible();
bool f_AllProductsMoistureResistant(int c);
void P_BetriebsweiseFixAuto();
bool f_LageVerlaufIs4();
bool f_AnyLvbEntryAssigned();

// Fittings.
bool f_AnyFittingEntered(const Arr<TWidE, 1, 9>& list);
int f_FittingCodeClass(int code);
