/*
 * Moves catalogue values from buffer records into their working counterparts, steered by the mark
 * bits in each record's state word. The per-type functions supply only the assignments, while one
 * shared template decides whether they run and consumes the buffer mark. A caller that holds just
 * a variant reference goes through the kind-letter dispatch, which finds the buffer by byte
 * distance. Spreading a catalogue line works from the other end, handing a field table and its
 * text to the list-row code.
 */
#include "heaters/value_takeover.h"

#include "calc/context/engine_context.h"
#include "core/numbers/numeric.h"
#include "texts/lists/element_lists.h"

#include <type_traits>

TValueRef f_ValueRefShifted(const TValueRef& ref, std::ptrdiff_t distance)
{
    return std::visit(
        [distance](auto v) -> TValueRef {
            using V = decltype(v);
            // An empty slot has no address to shift, so it is passed through; the cast keeps the
            // same alternative for every other slot.
            if constexpr (std::is_same_v<V, std::monostate>) return std::monostate{};
            else return static_cast<V>(f_PtrOffset(v, distance));
        },
        ref);
}

void P_ClearListMarks(std::int32_t& state)
{
    P_ClearBits(state, 4 | 8 | 16);
    // Runs after the list marks are gone: 23 (1+2+4+16) becomes 3, while 13 (1+4+8) becomes 0.
    if (!f_HasBits(state, 2)) P_ClearBits(state, 1);
}

namespace {

// The shared rule; `copy` moves the value, `refreshCopy` the value on a refresh.
template <class R, class Copy, class RefreshCopy>
void adopt(R& W, R& B, bool refresh, bool copyState, Copy copy, RefreshCopy refreshCopy)
{
    if (refresh) {
        if (f_HasBits(W.State, 1 | 4)) refreshCopy();
        return;
    }
    // Tested before mark 1, so a buffer carrying both 512 and 1 keeps the working value. With
    // neither mark, the working record is left untouched.
    if (f_HasBits(B.State, 512)) {
        P_ClearListMarks(W.State);
    } else if (f_HasBits(B.State, 1)) {
        copy();
        // Without copyState the working record takes the new value but keeps its earlier marks.
        if (copyState) W.State = B.State;
    }
    B.State = 0; // the buffer mark is consumed
}

} // namespace

void P_AdoptAuswahl(TAuswahl& W, TAuswahl& B, bool refresh, bool copyState)
{
    adopt(
        W, B, refresh, copyState,
        [&] {
            W.Code = B.Code;
            W.Text = B.Text;
        },
        [&] {
            W.Code = B.Code;
            if (f_HasBits(W.State, 8)) W.Text = B.Text;
        });
}

void P_AdoptZahl(TZahl& W, TZahl& B, bool refresh, bool copyState)
{
    auto copy = [&] { W.Value = B.Value; };
    adopt(W, B, refresh, copyState, copy, copy);
}

void P_AdoptString(TString& W, TString& B, bool refresh, bool copyState)
{
    auto copy = [&] { W.Text = B.Text; };
    adopt(W, B, refresh, copyState, copy, copy);
}

void P_AdoptCode(TAuswahlCode& W, TAuswahlCode& B, bool refresh, bool copyState)
{
    auto copy = [&] { W.Code = B.Code; };
    adopt(W, B, refresh, copyState, copy, copy);
}

void P_AdoptByKind(const TValueRef& work, std::ptrdiff_t distance, bool refresh, bool copyState)
{
    const TValueRef buffer = f_ValueRefShifted(work, distance);
    std::visit(
        [&](auto w) {
            using V = decltype(w);
            if constexpr (!std::is_same_v<V, std::monostate>) {
                // The shift preserves the alternative, so this get cannot throw for a mismatched
                // type.
                auto* b = std::get<V>(buffer);
                // The kind letter of the record decides, as in the stored form.
                switch (w->Kind) {
                case 'A':
                case 'D':
                    // The letter is known only at run time, but this body is instantiated for each
                    // record type; the compile-time test drops calls that would not compile. A
                    // letter that does not fit the record's type therefore does nothing.
                    if constexpr (std::is_same_v<V, TAuswahl*>) P_AdoptAuswahl(*w, *b, refresh, copyState);
                    break;
                case 'C':
                    if constexpr (std::is_same_v<V, TAuswahlCode*>) P_AdoptCode(*w, *b, refresh, copyState);
                    break;
                case 'R':
                    if constexpr (std::is_same_v<V, TZahl*>) P_AdoptZahl(*w, *b, refresh, copyState);
                    break;
                case 'S':
                    if constexpr (std::is_same_v<V, TString*>) P_AdoptString(*w, *b, refresh, copyState);
                    break;
                default: break;
                }
            }
        },
        work);
}

void P_SpreadCatalogueLine(const AKFieldTable& table, const std::string& fields, bool productList)
{
    // Any list id of the product lists' range (100001..299999) marks the
    // fields as from a product list.
    constexpr std::int32_t kAProductList = 100001;
    TListElement e;
    e.ListIds[1] = productList ? kAProductList : 0;
    for (int i = 0; i <= 80; ++i) {
        std::visit(
            [&](auto r) {
                // The placeholder keeps link i aligned with table slot i; skipping empty slots
                // would shift the later links.
                if constexpr (std::is_same_v<decltype(r), std::monostate>) e.Links.emplace_back(TListLinkFree{});
                else e.Links.emplace_back(r);
            },
            table[i]);
    }
    e.ChosenRow = fields;
    f_ApplyListRowToElement(e, 0);
}

namespace vx {

void take_portal_texts(std::int32_t base, std::int32_t maker, const TString& folder, TString& key, TString& entry,
                       TString& picture)
{
    const TEngineContext& c = gEngineContext;
    if (maker < 0 || !c.portalIndexLoaded()) return;
    key.Text = c.portalKey(base, maker, folder.Text);
    // The key must be stored first, because both lookups read it.
    entry.Text = c.portalGeneralEntry(key.Text);
    picture.Text = c.portalPictureUrl(key.Text);
}

} // namespace vx
