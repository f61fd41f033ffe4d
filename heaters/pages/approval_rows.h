#pragma once
// The approval rows and document buttons of a flue product, and the body of
// its designation page. A product names up to five documents in the maker's
// download area: two performance declarations (LE1, LE2), the CE document
// and two approvals (Z1, Z2). A document is available when its name is
// longer than 5 characters and begins with ">"; "<" marks one that is
// listed but not offered for download.
#include <cstdint>
#include <string>

class TvxForm;

namespace vx {
struct TApprovalRowsState {
    // One-shot blink marks of the document and portal buttons, set by a
    // type choice and cleared by the next build of the product block.
    bool ApprovalButtonsBlink = false;
    bool PortalInfoBlink = false;
    // A page of these rows is being built: type-2 row callbacks then only
    // refresh and never open a document.
    bool Building = false;
    // The marks as the last build of a product block found them: a second
    // build asked for by the after-build check shows them once more.
    bool SavedApprovalBlink = false;
    bool SavedPortalBlink = false;
};
inline TApprovalRowsState gApprovalRows;
inline void reset_approval_rows_state() { gApprovalRows = TApprovalRowsState{}; }

// The kinds of document the document opener (f_OpenWebDocument) opens for a
// product: a performance declaration, a CE document, an approval.
namespace product_document {
inline constexpr std::int32_t Performance = 135;
inline constexpr std::int32_t Ce = 136;
inline constexpr std::int32_t Approval = 137;
} // namespace product_document
} // namespace vx

inline bool& ApprovalButtonsBlink = vx::gApprovalRows.ApprovalButtonsBlink;
inline bool& PortalInfoBlink = vx::gApprovalRows.PortalInfoBlink;

// The documents of a product in their fixed order.
enum class TProductDoc : std::uint8_t { LE1 = 0, LE2, CE, Z1, Z2 };

// Document d of item a can be downloaded; every document of an item below 0.
bool f_DocAvailable(int a, TProductDoc d);
// One document button at (x, y + 4) when the document is available; x moves
// 27 pixels left. Button type 1 stops the blinking and opens the document,
// type 2 refreshes the page first, any other type has no action. Returns the
// button's hint (kind of approval and approval text), empty for no button.
std::string P_AddDocButton(TvxForm* form, int a, TProductDoc d, int buttonType, std::int32_t& x, std::int32_t y);
// LE1, LE2 and CE, then the approvals while fewer than three were placed;
// returns the number placed.
int f_AddApprovalButtons(TvxForm* form, int a, std::int32_t& x, std::int32_t y);
// One text row per named document, with a type-2 button where the document
// can be downloaded.
void P_AddApprovalRows(TvxForm* form, int a, std::int32_t x, std::int32_t& y);
// Opens document d of the current item: name + ".pdf", then name + ".PDF".
bool f_OpenProductDocument(int a, TProductDoc d);

// Button and row callbacks of the five documents of CurrentAKItem.
void P_OnDocButtonLE1();
void P_OnDocButtonLE2();
void P_OnDocButtonCE();
void P_OnDocButtonZ1();
void P_OnDocButtonZ2();
void P_OnDocRowLE1();
void P_OnDocRowLE2();
void P_OnDocRowCE();
void P_OnDocRowZ1();
void P_OnDocRowZ2();

// Marks the calculation and module results invalid.
void P_OnRowInvalidate();

// The designation page body: kind 1 connecting pieces, 2 chimney products.
void P_AddStampRows(TvxForm& form, int kind, int item);
