#pragma once
// The page table: one entry per page 0..179 saying which host form shows the
// page, which builder fills it, which page it hangs under, its caption,
// whether the edition and configuration offer it and which workflow it
// starts; at run time an entry also carries the page's geometry, its active,
// first and last input rows, its visit count, the height of its content and
// the pictures the graphics window shows for it.
//
// The static part comes from one constant table (kPageTable); the builders
// are registered by page number by the subsystems that own them.
#include "core/base/arr.h"
#include "ui/ui_service.h"

#include <cstdint>
#include <string>

class TvxForm;
class TMV;

namespace vx {
enum class THostForm : std::uint8_t {
    None = 0, // entry not filled
    E2BForm,
    Dat0Form,
    Dat1Form,
    Dat2Form,
    Dat3Form,
    Dat4Form,
    Erg0Form,
    Erg1Form,
    WoFiForm,
};

// A page builder: receives the host form and places the page's elements.
using TPageBuilder = void (*)(TvxForm& form);

// One row of the constant page table. A caption recipe is a comma-separated
// list of parts joined with f_JoinTexts (texts at even positions, separators
// at odd ones): "Tn" the singular part of text n, 'x' a literal, "Cs", "Cp",
// "Vc", "Hl", "Wk" the composite captions, "ADR" the address-page title,
// "Pn" the plural part of text n, "Wn" the whole text n.
struct TPageRow {
    std::uint8_t Page;
    const char* Caption;
    const char* CaptionElse; // caption when the shape test CaptionShape fails
    char CaptionShape;       // 'A'..'D' or 0: the caption does not depend on the shape
    std::uint8_t Parent;     // with ParentShape: the parent when the test fails (0 when it holds)
    char ParentShape;
    THostForm HostForm;
    const char* BuilderName;
    std::uint8_t WorkflowKind;
    const char* Letters; // nullptr: the default letters stay
    bool Attached;
    bool StepPage;
    std::uint8_t Feature; // 0: always available; else the edition feature that offers the page
};

// The rows of the table in page order; pages without a row are never filled.
extern const TPageRow kPageTable[];
extern const int kPageTableRows;
// The row of a page; nullptr for a page the table leaves out.
const TPageRow* f_PageTableRow(int page);

inline constexpr const char* kDefaultFlagLetters = "EsvWkr";
} // namespace vx

// One picture slot of a page.
struct TAblaGrafImage {
    std::string Name; // empty: nothing shown
    std::int32_t Width = 8;
    std::int32_t Height = 8;
    bool Mirrored = false;
};

struct TAblaRec {
    std::string Caption;
    std::uint8_t Parent = 0; // 0 ends a chain of parents
    bool Attached = false;
    vx::THostForm HostForm = vx::THostForm::None;
    vx::TPageBuilder Builder = nullptr;
    bool Available = false;
    TMV* ActiveElement = nullptr;
    TMV* FirstElement = nullptr;
    TMV* LastElement = nullptr;
    // Page geometry in pixels: the stacked page forms sit at Left/Top of the
    // form below them and take Width x Height; -1 = never laid out.
    std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
    std::int32_t Visits = 0;
    std::uint8_t WorkflowKind = 0;
    bool StepPage = false;
    std::int32_t ContentHeight = 0;
    std::string FlagLetters;
    std::int32_t NavTop = 0, NavLeft = 0;
    Arr<TAblaGrafImage, 1, 3> Pictures{};
    std::string PictureText;
    // What the engine's letter-set routines read of the active element: it
    // exists, and the data-set number it edits.
    bool HasActiveElement = false;
    std::int32_t ActiveElementSet = 0;
};

namespace vx {
struct TPageTableState {
    Arr<TAblaRec, 0, 179> Abla{};
    Arr<TPageBuilder, 0, 179> Builders{}; // registered by the owning subsystems
};
inline TPageTableState gPageTable;
inline void reset_page_table() { gPageTable = TPageTableState{}; }
} // namespace vx

inline Arr<TAblaRec, 0, 179>& Abla = vx::gPageTable.Abla;

// Registers the builder of a page (the next fill binds it); nullptr removes it.
void P_RegisterPageBuilder(std::uint8_t page, vx::TPageBuilder builder);
// Full: resets the run-time fields of every entry and fills every static
// field; otherwise refreshes captions, the letters the table gives,
// availability and the parents that depend on the project's shape.
void P_FillPageTable(bool full);
// The singular part of text n with its placeholders expanded.
std::string f_PageCaption(int n);
// The first-level page paired with an element-assignment page; 0 for others.
std::uint8_t f_PairedPage(std::uint8_t page);
// The page can be opened: it is in range, available and has a builder.
bool f_PageCanOpen(int page);
