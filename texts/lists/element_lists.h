#pragma once
// The selection lists of an input element: the element's entries built from
// the working list with its code filter, value range and the user's options;
// the fields of a chosen row spread over the value records linked to the
// element; a typed number snapped to the nearest value the list offers; and
// the warning when an element's list comes out empty.
//
// TListElement is what these routines read and write of an input element:
// the input row fills it from its value record and its row definition.
#include "core/base/arr.h"
#include "core/values/value_records.h"
#include "texts/lists/selection_lists.h"

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

class TvxMultiEditItemList;

// A free position (consumes one field) and the clear marker (the record
// after it is cleared).
struct TListLinkFree {};
struct TListLinkClear {};
using TListLink = std::variant<TListLinkFree, TListLinkClear, TAuswahl*, TAuswahlCode*, TString*, TNotiz*, TZahl*>;

struct TListElement {
    char Kind = 'A';
    TAuswahl* Selection = nullptr; // the bound selection value
    // The list ids; the first is the main list, -1 there: no list.
    Arr<std::int32_t, 1, 31> ListIds{};
    std::string CodeFilter;
    double Minimum = -999999, Maximum = 999999;
    // The element's own list routine: fills AwWorkList instead of the lists.
    std::function<void(TListElement&)> ListRoutine;
    std::vector<TListLink> Links; // up to 101
    TvxMultiEditItemList* Items = nullptr;
    std::int32_t SortColumn = 0;   // pending column sort 1..4, 0 none
    std::string SuffixText;        // pending suffix of the shown text
    std::string LabelText;
    std::string Text;              // the shown text
    std::string ChosenRow;         // the line of the row chosen last
    std::string ChosenRemark;      // the remark of the list entry chosen last
};

bool f_ValueInFieldRange(const TListElement& e, double x);
bool f_IsRowMinus2(char kind, double x);
bool f_IsRowMinus3(char kind, double x);
void P_DropTrailingSpecialItems(char kind, TvxMultiEditItemList& items);
void P_FillInputElementItems(TListElement& e);
void P_RefreshInputElementList(TListElement& e);
void P_OpenOrShowSelection(TListElement& e, bool open);
// Spreads the fields of the chosen row over the linked records; false (and
// nothing changed) for a negative row index.
bool f_ApplyListRowToElement(TListElement& e, int rowIndex);
double f_SnapToListValue(TListElement& e, double x);
void P_ShowListReference(const TListElement& e);

namespace vx {
// The list ids of an element as the working-list routines take them.
TAwlIds element_list_ids(const TListElement& e);
} // namespace vx
