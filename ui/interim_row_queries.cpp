/*
 * Keeps one record per input element, created when P_EnterRow first sees it, and finds it again
 * from the element's part controls. Lookups never create a record, so a part has no row until its
 * element was entered. The lock, unit and address queries read that record.
 */
#include "ui/interim_row_queries.h"

#include "ui/progress.h"

using vx::gInterimRowQueries;

TInterimRow& P_EnterRow(TvxMultiEdit& element)
{
    auto& slot = gInterimRowQueries.Rows[&element];
    // A new key starts with a null pointer; the heap record keeps its address as the map grows,
    // until a reset.
    if (!slot) {
        slot = std::make_unique<TInterimRow>();
        slot->Element = &element;
    }
    return *slot;
}

TvxMultiEdit* f_ElementOfPart(const vx::widgets::TControl* c)
{
    if (c == nullptr) return nullptr;
    if (auto* p = dynamic_cast<const TvxMultiEditText*>(c)) return &p->E;
    if (auto* p = dynamic_cast<const TvxMultiEditEdit*>(c)) return &p->E;
    if (auto* p = dynamic_cast<const TvxMultiEditMemo*>(c)) return &p->E;
    if (auto* p = dynamic_cast<const TvxMultiEditDropButton*>(c)) return &p->E;
    if (auto* p = dynamic_cast<const TvxMultiEditWinButton*>(c)) return &p->E;
    if (auto* p = dynamic_cast<const TvxMultiEditButtonPanel*>(c)) return &p->E;
    if (auto* p = dynamic_cast<const TvxMultiEditCheckBox*>(c)) return &p->E;
    if (auto* p = dynamic_cast<const TvxMultiEditListBox*>(c)) return &p->E;
    return nullptr;
}

TInterimRow* f_OwningInterimRow(const vx::widgets::TControl* component)
{
    const TvxMultiEdit* e = f_ElementOfPart(component);
    if (e == nullptr) return nullptr;
    // Unlike operator[], find leaves no empty entry behind for an element without a row.
    auto it = gInterimRowQueries.Rows.find(e);
    return it == gInterimRowQueries.Rows.end() ? nullptr : it->second.get();
}

bool f_RowLocked(const TInterimRow& row) { return row.ReadOnly || f_ProgressActive(); }
bool f_UnitSwitchable(const TInterimRow& row) { return row.UnitSwitchable; }
int f_ActiveAddressNameNo(const TInterimRow* row) { return row ? row->AddressNameNo : -1; }
int f_ActiveAddressNo(const TInterimRow* row) { return row ? row->AddressNo : -1; }

bool f_NavigateKey(TInterimRow&, int key)
{
    // Key 112 is stored as the text "112"; the row stays untouched.
    gInterimRowQueries.Keys.push_back(std::to_string(key));
    return true;
}
