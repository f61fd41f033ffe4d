#pragma once
// The load cases of a calculation: which exist, which load each computes and
// which heat generators fire in it.
//
// Single-inlet calculation (one heat generator, DIN EN 13384-1): cases 0..15,
// a bit set: 1 minimal load (else nominal), 2 secondary air through the
// draught stabiliser, 4 existing-shaft variant, 8 temperature variant 1. The
// result type of a case is case div 2.
// Multi-inlet calculation (DIN EN 13384-2): case 4k + t. k = 0: case 0 all
// heat generators at minimal load in temperature variant 1, case 1 all at
// nominal load, case 2 all at minimal load, case 3 never computed. k >= 1
// (heat generator k): t = 0 only k at nominal load, t = 1 only k at minimal
// load, t = 2 all but k at nominal load, t = 3 all, k at minimal load.
//
// Heat generators are given by their letter number (1..30). Load index 1 is
// the minimal load, 2 the nominal load. None of these writes anything except
// where a predicate they ask recomputes an automatic operating mode.
#include "calc/calc_service.h"

// System type 1..6 of the installation.
int f_SystemType();
int f_CaseLoadIndex(int c, int w);
bool f_WerzActiveInCase(int c, int w);
int f_CaseVorhSIndex(int c);
int f_CaseNLMode(int c);
bool f_CaseMBVariant(int c);
int f_CaseIsMBVariant(int c);
bool f_CaseWithNL(int c);
bool f_CaseVorhSVariant(int c);
bool f_CalcMinLoadCases();
int f_FirstActiveResultType();
bool f_CaseAllZero(int c);
int f_NLCaseMode();
int f_CaseFromTypeLoad(int resultType, int load);
int f_ResultTypeOfCase(int c);
// Within a compute-all run each case's answer is kept for the run
// (TRunCaches::ActiveCasesKept, calc/record/run_caches.h).
bool f_CaseActive(int c);
// Number of active cases among 1..123.
int f_ActiveCaseCount();
