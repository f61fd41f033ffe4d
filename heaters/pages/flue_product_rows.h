#pragma once
// The row blocks of the flue-product pages, placed by the connecting-piece,
// chimney, spigot and combustion-air pages alike: the rows of one
// cross-section, the wall layers of a product part, the fitting rows of a
// geometry set, the notices of a silencer or draught stabiliser in the
// page's sections and the product filter. Every block takes the page form
// and the running row position y (advanced past its rows) and places its
// rows through the row builders; a row whose input does not apply is placed
// greyed (read-only) rather than left out, so that the rows stay aligned.
#include "ui/forms/widgets/input_row.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TvxForm;
struct TQuerschnittE;

namespace vx {
struct TFlueRowsState {
    // The row callback of the last cross-section block: the shape row runs
    // it after splitting the chosen shape into shape and flue count.
    TRowProc QSChained = nullptr;
};
inline TFlueRowsState gFlueRows;
inline void reset_flue_rows_state() { gFlueRows = TFlueRowsState{}; }
} // namespace vx

// ---- cross-section rows -----------------------------------------------------------

struct TQSRowsArgs {
    int Item = -1;                 // AK item of the section; -1 for none (heat generator, duct, opening)
    int Section = 1;               // QS[1..2] of the item
    std::int32_t Column = 0;
    TQuerschnittE* Record = nullptr;
    std::array<double, 4> Sides{}; // m   usual low, usual high, minimum, maximum of the side rows
    std::array<double, 4> Ratios{};// -   the same for the side ratio
    std::vector<std::int32_t> ListIds{0};
    std::string KindLetters{};     // filter letters of the shape list
    std::vector<TValueRec> Governed{nullptr}; // fields the first side row also fills
    bool Spare = false;
    std::int32_t RowMode = -1;     // label column; negative for the standard block, 10 two sides on one line
    TRowProc OnCommit = NoCallback;
    bool MultiFlue = false;
    bool Toggle = false;           // offer the button that switches between sides and area input
};
// The shape, the sides or area and ratio, and (for a product) the summary
// window row of one cross-section.
void P_AddQSRows(TvxForm* form, std::int32_t& y, const TQSRowsArgs& a);
// A section of no product given by area (m2 limits) and side ratio.
void P_AddQSRowsByArea(TvxForm* form, std::int32_t& y, std::int32_t column, TQuerschnittE* record,
                       const std::array<double, 4>& areas, const std::array<double, 4>& ratios, TRowProc onCommit,
                       bool multiFlue, bool toggle);
// Older names of the block.
inline void P_AddSectionRows(TvxForm* form, std::int32_t& y, const TQSRowsArgs& a) { P_AddQSRows(form, y, a); }

// a is a connecting-piece or chimney item.
bool f_IsAKItem(int a);
// The summary of the window row (nominal width, dimensions, order number),
// each part only while the joined text stays below 35 characters; "+++"
// when empty.
std::string f_QSSummaryText(int item, int section);
// Row callbacks of the shape row and of the alternative button.
void P_OnQSShapeChosen();
void P_OnQSAlterToggle();

// The section details page: corner radius, area, perimeter and hydraulic
// diameter, nominal width and order number of the current item's section.
void P_QSDetailsPage(TvxForm& form, int section, bool keepRadius);
void PA_ProductSectionInner(TvxForm& form); // page 176: the flue section
void PA_ProductSectionOuter(TvxForm& form); // page 177: the outer section

// ---- wall layers ------------------------------------------------------------------

// Part f (1 or 2) of item a is the wall part whose data the product rows
// edit: never in the editions 10 and 11 or for a < 0.
bool f_IsActiveWallPart(int a, int f);
bool f_IsActiveWallPart2(int a, int f);
// The wall rows of part `part` of AKManE[item]: six layers (wall kind 1) in
// the columns x, x + 14, x + 24, or the whole shell (wall kind 2) at
// shellColumn. kindPrefix starts the filter letters of the material lists.
void P_AddWallLayerRows(TvxForm* form, std::int32_t& y, std::int32_t x, std::int32_t shellColumn, int item,
                        int part, const std::string& kindPrefix, TRowProc onCommit, bool bandFlag);
// The chimney's additional outdoor layers of zone 1..3.
void P_AddSZusSchichtRows(TvxForm* form, std::int32_t& y, std::int32_t x, int zone, TRowProc onCommit,
                          bool bandFlag);
// Thickness range of a shell by its resistance code (m).
void P_ShellCodeThicknessRange(std::int32_t code, double& lo, double& hi);

// ---- fitting rows -------------------------------------------------------------------

// Rows first..last (within 1..9) of the fittings of a geometry set. Kind
// letter "S" chimney, "V" connecting piece (AKGeoE[set]), "z", "a", "d" the
// ducts LvbE[set].LKanE[1..3, duct].
void P_AddWidRows(TvxForm* form, std::int32_t& y, const std::string& kind, int set, int duct,
                  const std::string& caption, int first, int last, TRowProc onCommit, bool bandFlag,
                  bool lengthFlag);
// The help topic of the fitting-kind row of row r; 0 outside 1..9.
std::int32_t f_WidRowTopicId(int r);
// The selection list of the fitting kinds of row r (the plural list is the
// id + 1); 0 outside 1..9.
std::int32_t f_WidRowCaptionId(int r);

// ---- silencer and draught-stabiliser notices --------------------------------------

// kind 1 connecting pieces, otherwise the chimney; letters are the section
// letters of the page's geometry set.
void P_AddNLVASDRow(TvxForm* form, std::int32_t& y, std::int32_t x, const std::string& letters, int kind);

// ---- product filter -------------------------------------------------------------------

// The body of a product filter page of list kind 0 (heat generators), 1 or 2.
void P_AddProductFilterRows(TvxForm& form, int listKind);
// The filter of that kind narrows the lists.
bool f_ProductFilterOn(int listKind);
