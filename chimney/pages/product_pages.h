#pragma once
// The chimney product and geometry pages: the product sets (page 102) and
// the product of one set (103) with its sub-pages user list (104), list
// filter (105), classification (106), the walls of the two parts (108, 109)
// and the approval stamps (110); the geometry sets (112), the height and
// length of one set (113) and its fittings (114). Every page works on the
// set that holds SelectedElement; its AK item becomes CurrentAKItem and the
// callbacks work on it.
#include <cstdint>
#include <string>

class TvxForm;

// Page builders (the names of the page table).
void PA_SchoProductAssignment(TvxForm& form); // 102
void PA_SchoProduct(TvxForm& form);           // 103
void PA_SchoUserList(TvxForm& form);          // 104
void PA_SchoProductFilter(TvxForm& form);     // 105
void PA_SchoProductData(TvxForm& form);       // 106
void PA_SchoProduct108(TvxForm& form);        // 108
void PA_SchoProduct109(TvxForm& form);        // 109
void PA_SchoStamps(TvxForm& form);            // 110
void PA_SchoGeoAssignment(TvxForm& form);     // 112
void PA_SchoGeometry(TvxForm& form);          // 113
void PA_SchoResistances(TvxForm& form);       // 114
void P_RegisterChimneyProductPages();

// The chimney product set (1..32) that holds SelectedElement, 1 when none
// does; the same for the geometry sets.
int f_SchoManItemOfSelection();
int f_SchoGeoItemOfSelection();

// The page bodies behind the builders.
void P_ChimneyProductRows(TvxForm& form, int s);
void P_ChimneyPartRows(TvxForm& form, std::int32_t& y, int s, int part);
void P_ChimneyWallRows(TvxForm& form, int s, int part);
// The picture of page 113 chosen by the letters of geometry set a.
std::string f_SchoGeoPictureName(int a);
// The row elements of page 106 for a designation norm (-1 half row, 0 none).
std::string f_SchoClassificationElements(int norm);

// Row and button callbacks; all act on CurrentAKItem and end with
// P_InputChanged.
void P_ChimneyCategoryChanged();
void P_ChimneyProductCleared();
void P_ChimneyProductTakenOver();
void P_ChimneySectionChanged();
void P_ChimneySetsChanged();
void P_ChimneyGeoSetsChanged();
void P_ChimneyWidthsChanged();
// Height and length edits of page 113: the signed height from its
// magnitude and sign, the length kept at least the height, the building
// height following the chimney.
void P_SchoHXChanged();
void P_SchoLChanged();
void P_OpenUserSchListPage();
void P_OpenSchListPage105();
void P_CopySchToUserList();

// The info buttons of the chimney product rows. The connecting-piece pages
// have buttons of the same names with other help pages, hence the namespace.
namespace vx::sch {
void P_ShowMakerInfo();
void P_ShowTypeInfo();
} // namespace vx::sch
