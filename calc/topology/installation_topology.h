#pragma once
// Installation topology: counts and modes derived from the concept record.
// The numbering of heat generators, connecting-piece sections and chimney
// sections is part of the project file format (the element letters stored in
// the letter sets), so it must not change.
//
// The queries keep no state; each reads the working project EDaten anew.
// This file holds the queries the engine's predicates need so far.
#include <cstdint>

// Mode predicates.
bool f_IsSingleWerz();
bool f_IsMultiWerz();
bool f_SingleWerzAsMFB();
bool f_IsEFBCalc();
bool f_IsMFBCalc();
bool f_IsLuftfuehrung21();
bool f_IsLuftfuehrung26();
bool f_IsLuftfuehrung22To25();
bool f_IsLuftversorgung2();
bool f_IsDomestic();
bool f_IsIndustrial();
bool f_IsSingleStrand();
bool f_AllStrandsOneVerbSubAbs();
bool f_NoASDInVerb();
bool f_VerbstOptional();
bool f_HasVerbst();
bool f_AKItemPresent(int a);
bool f_WerzIsConnected(int w);
int f_ConnectedWerzCount();
// Whether heat-generator category 71 is allowed; when it is not, resets
// every heat generator that carries it (writes the project).
bool f_CheckWerzKategorie71();
bool f_NLVOnConnectedPath();

// Counts.
int f_StrandCount();
int f_StrandWerzCount(int s);
int f_WerzCount();
int f_StrandCommonVerbCount(int s);
int f_StrandVerbSectionCount(int s);
int f_VerbSectionCount(int s); // s <= 0: all strands
int f_SchoSectionCount();
int f_WARaumCount();
int f_WARaumRevIndex(int r);

// Item conversions.
int f_VerbToAKItem(int v);
int f_AKItemToVerb(int a);
int f_SchoToAKItem(int c);
int f_AKItemToScho(int c);
// 0 outside 0..95; 2 chimney side 0..33; 1 connecting piece 34..95.
int f_AKItemKind(int a);
int f_AKItemKind2(int a);
