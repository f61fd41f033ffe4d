#pragma once
// Interim: what the context menu asks of the input row that owns a control
// (its kind, state word, lock, unit switch, extra command, the "none" and
// "other" offers, the project address it edits, the value record it is
// bound to) and the keyboard commands it runs on the row, until the input
// row provides them under the same names. A row is entered for its input
// element; the F-key commands are recorded.
#include "platform/widgets/controls.h"
#include "ui/forms/input_element.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct TInterimRow {
    TvxMultiEdit* Element = nullptr;
    char Kind = ' ';
    std::int32_t StateWord = 0; // bit 0: the value was set by the program
    bool ReadOnly = false;
    double Value = 0.0;
    bool UnitSwitchable = false;
    std::string Caption; // the lock-state text of the menu's F4 item
    std::string ExtraHint;
    std::function<void()> OnExtra;
    bool OffersNone = false, OffersOther = false;
    std::int32_t Code = 0; // code of the bound selection value
    int AddressNameNo = -1; // project address whose name items hold the row
    int AddressNo = -1;     // project address one of whose items the row is
    const void* Bound = nullptr; // the value record the row edits
    bool ListOfProductSearch = false; // bound to the result list of the product search
};

namespace vx {
struct TInterimRowQueries {
    std::map<const TvxMultiEdit*, std::unique_ptr<TInterimRow>> Rows;
    std::vector<std::string> Keys; // "<key>" per navigation key run
};
inline TInterimRowQueries gInterimRowQueries;
inline void reset_interim_row_queries() { gInterimRowQueries = TInterimRowQueries{}; }
} // namespace vx

// Enters (or finds) the row of an element.
TInterimRow& P_EnterRow(TvxMultiEdit& element);
// The input element a part of it belongs to; null for other controls.
TvxMultiEdit* f_ElementOfPart(const vx::widgets::TControl* component);
// The row that owns the control, null when none.
TInterimRow* f_OwningInterimRow(const vx::widgets::TControl* component);
// Read-only, or a progress run is active.
bool f_RowLocked(const TInterimRow& row);
bool f_UnitSwitchable(const TInterimRow& row);
int f_ActiveAddressNameNo(const TInterimRow* row);
int f_ActiveAddressNo(const TInterimRow* row);
// The keyboard handling of a key on the row (F1..F4).
bool f_NavigateKey(TInterimRow& row, int key);
