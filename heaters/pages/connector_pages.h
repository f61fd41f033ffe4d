#pragma once
// The connecting-piece product pages: the list of product sets (page 86),
// the product of one set (87) with category, maker and type from the
// catalogue, the favourites or by free text, and its sub-pages: favourite
// makers (88), filter (89), classification (90), the walls of the two
// cross-sections (91, 92) and the approval stamps (93). Every page works on
// the product set that holds SelectedElement; its AK item (set + 33)
// becomes CurrentAKItem. The small callbacks the connecting-piece pages
// share live here too.
#include "core/values/value_records.h"
#include "core/values/value_rec.h"
#include "heaters/heaters_service.h"
#include "heaters/value_takeover.h"

#include <cstdint>
#include <string>
#include <vector>

class TvxForm;

namespace vx {
struct TConnectorPagesState {
    // Takes the catalogue columns that no field of a product keeps, so that
    // the columns after them still reach their fields.
    TString FreeColumn{};
};
inline TConnectorPagesState gConnectorPages;
inline void reset_connector_pages_state() { gConnectorPages = TConnectorPagesState{}; }
} // namespace vx

// Page builders (the names of the page table).
void PA_VerbProductAssignment(TvxForm& form); // 86
void PA_VerbProduct(TvxForm& form);           // 87
void PA_VerbUserList(TvxForm& form);          // 88
void PA_VerbProductFilter(TvxForm& form);     // 89
void PA_VerbProductData(TvxForm& form);       // 90
void PA_VerbProduct91(TvxForm& form);         // 91
void PA_VerbProduct92(TvxForm& form);         // 92
void PA_VerbStamps(TvxForm& form);            // 93
void P_RegisterConnectorPages();
// The texts that name the two overviews of the connecting pieces.
inline constexpr std::int32_t kProductsText = 355, kGeometriesText = 983;
// The head both connecting-piece set overviews (86, 94) share: page geometry,
// navigation place, caption (naming the view by viewText) and heading; the
// line below it.
std::int32_t P_ConnectorOverviewHead(TvxForm& form, std::int32_t viewText);

void P_ConnectorProductPage(TvxForm& form, std::int32_t x, int mode);
void P_ConnectorProductBlock(TvxForm& form, std::int32_t& y, std::int32_t x, int mode, int section, int a);
void P_ConnectorWallPage(TvxForm& form, int a, int section);

// The field pointers a chosen catalogue line fills, as value records, in
// column order: the row's links end at the first empty record, so a column
// left free inside the table goes to a scratch record.
std::vector<TValueRec> f_AKFillRecords(const AKFieldTable& fields);

// The AK item of the product set that holds SelectedElement (34 when no set
// holds it).
int f_ConnectorItemOfSelection();

// Shared row and button callbacks of the connecting-piece pages; all act on
// CurrentAKItem.
void P_ClearModuleResults1();
void P_OnKategorieChanged();
void P_OnHerstellerChanged();
void P_OnTypChosen();
void P_OnInnerSectionChanged();
void P_OnOuterSectionChanged();
void P_AKGeoHXChanged();
inline void P_OnHXChanged() { P_AKGeoHXChanged(); }
void P_OnFittingCountChanged();
void P_FlipHXDirection();
void P_ToggleAlterSystemKlass1();
void P_ToggleObfLenAnt();
void P_GotoFavouritesPage();
void P_GotoFilterPage();
void P_ShowMakerInfo();
void P_ShowTypeInfo();
std::string P_CurrentItemAirCode();
std::string P_TypeFilterCode();
std::string P_MakerFilterCode();
void P_FillMakerList();
// Loads "User_VER.csv" into the choice list; with hint set, a list of no
// more than the fixed rows prepares message 20160. A missing file changes
// nothing.
void P_LoadFavourites(bool hint, bool withNone, bool withOther);
void P_LoadFavouritesWithHint();
void P_LoadFavouritesQuiet();
void P_CopyToFavourites();
// The element codes of the classification page for a designation norm code.
std::string f_ClassificationElements(int norm);
// The designation norm code of the classification page for item a.
int f_ClassificationNorm(int a);
