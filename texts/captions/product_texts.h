#pragma once
// Texts of flue products: the cross-section description, the connection kind
// of a connecting piece and the pipe-in-shaft rule of the designations.
//
// Products are AKManE[0..95]; cross-sections QS[1..2]. An index outside its
// bounds gives an empty text (or false), never a bounds error: the numbers
// come from letter sets and project files.
#include "core/base/arr.h"
#include "core/records/cross_section_records.h"
#include "texts/texts_service.h"

#include <cstdint>
#include <string>
#include <vector>

// The shape (list 200, with the number of flues), the dimensions or the
// area with the side ratio, the corner radius and a grille note.
std::string f_CrossSectionText(const TQuerschnittE& q, bool withShape, bool withArea);
// The name of a cross-section shape code (list 200; the code may carry the
// number of flues, as a product's form code does): "Rund", "Rechteckig";
// empty for a code the list does not name.
std::string f_ShapeText(std::int32_t formCode);
// The corner radius of a square or rectangular section in cm with its unit,
// after the caption st[704] (kind 1) or st[703] (kind 2); empty without one.
std::string f_CornerRadiusText(const TQuerschnittE& q, int kind, bool fillDefault);
// Connection kind of product a: b = 1 the flue-gas pipe kind, b = 2 the
// shaft kind; with the note flag the inner-side note of a connecting piece.
std::string f_VerKindText(int a, int b, bool withNote);
// A pipe in a shaft whose classification belongs to the inner pipe: the
// installation standards need the shaft's fire resistance for its distance.
bool f_IsSpecialProductCase(int a, int b);

// ---- cross-sections and dimension captions -------------------------------------
// kind 1 connecting piece, 2 chimney section; letter number n.
std::string f_ProductSectionTextByOrder(int kind, int b, int n);
std::string f_SectionShapeCaption(std::int32_t sectionCode);
// Caption of dimension field dim (1, 2) of a cross-section; input kind 1
// dimensions, 2 area.
std::string f_DimensionCaption(std::int32_t shape, std::int32_t flues, std::int32_t inputKind, int part, int dim);
std::string f_DimensionCaptionRec(const TQuerschnittE& q, int dim, int part);
// The caption of a side row of the layer pages: the dimension caption.
std::string f_LayerTitleRec(const TQuerschnittE& q, int dim, int part);
std::string f_SectionFlowText(int a, int b, bool withJacket);

// ---- layers, fittings and junctions --------------------------------------------------
std::string f_LayerMaterialText(int a, int b, int c);
std::string f_InnerLayerMaterialText(int ignored, int a, int b);
// The wall row of part p of product a names the inner layer's material.
std::string f_NodeTextShort(int kind, int a, int p);
std::string f_PartDescription(const TWidE& w, std::int32_t listId, bool withCount);
std::string f_WidthText(const TWidE& w, std::int32_t listId);
std::string f_NodeDescription(int n);
// Fittings first..last of w[1..m] (first -1: 1, last -1: m), at most two
// shown and "..." for more; the not-stated text when none.
std::string f_PartList(const Arr<TWidE, 1, 9>& w, int m, std::int32_t listId, bool withCount, int last, int first);
std::string f_PartListExt(const Arr<TWidE, 1, 9>& w, int m, std::int32_t listId, bool withCount, int last,
                          int first, const Arr<TWidE, 1, 9>& w2, int m2, std::int32_t listId2, int last2,
                          int first2);

// ---- products ---------------------------------------------------------------------------
std::string f_ProductLine(int a, bool bold);
std::string f_VerKindTextShort(int a);
// The short kind as the label beside a height or length: in brackets, unless
// the kind brackets a part of its own ("outer shell (inner shell)"), which
// stands as it is; empty for a product without a kind.
std::string f_VerKindLabel(int a);
std::string f_ProductClassCaption();
std::string f_ProductTypeText(const TAuswahl& type, const std::vector<std::int32_t>& ids);
std::string f_ProductTypeText8012(const TAuswahl& type);
std::string f_ProductTypeTextByEdition(const TAuswahl& type);
std::string f_ProductTypeCaption1(int ignored);
std::string f_ProductTypeCaption2(int ignored);
std::string f_DataModeCaption();
std::string f_SystemTypeText();
std::string f_OutletSelectionText();
std::string f_OutletSelectionLine();
// The designations of item a for all norms that apply, one per line.
std::string f_DesignationAllNorms(int a);

// ---- approvals ------------------------------------------------------------------------
std::string f_ApprovalNumberForm(const std::string& number);
std::string f_ApprovalKindText(const std::string& number);
std::string f_TextBeforeBracket(const std::string& t, const std::string& b, const std::string& c);
