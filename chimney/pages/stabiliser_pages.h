#pragma once
// The draught-stabiliser pages: presence, position and product (page 47),
// the characteristic with its diagram (48), and the pages that split the
// height, length and fittings of the section holding the stabiliser into
// the parts before and after it, for a connecting piece (97) and for the
// chimney (115). Every row ends with the results invalidated.
#include <cstdint>

class TvxForm;
struct TDiagRec;

// Page builders (the names of the page table).
void PA_NlvDevice(TvxForm& form);      // 47
void PA_NlvCurve(TvxForm& form);       // 48
void PA_NlvInConnector(TvxForm& form); // 97
void PA_NlvInChimney(TvxForm& form);   // 115
void P_RegisterStabiliserPages();

// Maker, type, group and set pressure, shared by the stabiliser page and
// the section pages.
void P_NLVProductRows(TvxForm& form, std::int32_t& y, std::int32_t column);
// The characteristic of the stabiliser over 0..600 m3/h.
void P_NLVDiagram(TDiagRec& rec);
// The section page of kind (1 connecting piece, 2 chimney) for the section
// that f_NLVSectionInLetters gave (negative: the set holds no stabiliser).
void P_NLVSectionRows(TvxForm& form, int kind, std::int32_t section);

// The geometry item of the chimney set that holds SelectedElement; the
// current item when it is a chimney item and no set holds the element, else
// the first set.
int f_ChimneyGeoItemOfSelection();

// Row and button callbacks.
void P_NLVChanged();
void P_NLVMakerChanged();
void P_NLVTypeChanged();
void P_NLVPositionChanged();
void P_NLVEditedHV();
void P_NLVEditedHN();
void P_NLVEditedLV();
void P_NLVEditedLN();
void P_NLVEditedWV();
void P_NLVEditedWN();
void P_NLVGotoSection();
void P_GotoNLVPage();
void P_NLVInfoVerb();
void P_NLVInfoScho();
void P_NLVMakerInfo();
void P_NLVTypeInfo();
