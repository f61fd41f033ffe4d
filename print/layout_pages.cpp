/*
 * Builds the settings pages 165 to 171, where the user sets the output target, printer, fonts,
 * margins, title page, logo, letterhead and address block of a printout. Each builder starts with
 * begin_page and places its rows from top to bottom with a running y that the row helpers move on.
 * The rows are given pointers to the fields of the record L() returns, so they work on the layout
 * itself. Button and commit callbacks change the same record or the shared size mode, and a new or
 * cleared file refreshes the page. P_RegisterLayoutPages ties the builders to their page ids.
 */
#include "print/layout_pages.h"

#include "core/environment/protocol.h"
#include "core/files/file_load_save.h"
#include "core/files/file_utils.h"
#include "core/files/project_state.h"
#include "core/ids/action_codes.h"
#include "core/ids/page_ids.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "core/units/units.h"
#include "core/values/value_ranges.h"
#include "pages/settings_pages.h"
#include "print/engine/printer_selection.h"
#include "print/print_page_frame.h"
#include "print/print_pages.h"
#include "print/print_pages_state.h"
#include "shell/window/actions.h"
#include "shell/shell_service.h"
#include "texts/format/value_format.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/editor/text_editor.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace vx::print_pages;

using vx::text1;

// The texts of the layout pages, by their number in the text table.
namespace layout_text {
// A bar in the notes marks an entry with several parts. Code that needs a single part goes through
// text1, while st[...] hands the whole entry to the row.
constexpr int Print = 663;                 // Print | Creating the printout
constexpr int Font = 2188;                 // Font
constexpr int FontStyle = 2192;            // Font style
constexpr int NotPresent = 1326;           // Not present
constexpr int Delete = 1507;               // Delete | Delete
constexpr int OutputTarget = 737;          // Output target
constexpr int Printer = 668;               // Printer
constexpr int Logo = 880;                  // Logo
constexpr int Letterhead = 871;            // Letterhead
constexpr int KeepSpaceFree = 1934;        // Keep the space free
constexpr int AddressBlock = 151;          // Address block
constexpr int FromTopEdge = 2558;          // From the top edge
constexpr int PageMargins = 680;           // Page margins
constexpr int TitlePage = 679;             // Title page
constexpr int LeftMargin = 1459;           // Left margin
constexpr int WithTitlePage = 2396;        // With title page
constexpr int FontSize = 2190;             // Font size
constexpr int MultipleOccupancy = 2612;    // Multiple occupancy
constexpr int TopMarginPage1 = 1838;       // Top margin on page 1
constexpr int TopMargin = 1837;            // Top margin
constexpr int BottomMargin = 2480;         // Bottom margin
constexpr int LineSpacing = 700;           // Line spacing
constexpr int TitlePageDesign = 589;       // Title page design
constexpr int Pictograms = 1927;           // Pictograms
constexpr int UsePictograms = 1923;        // Use pictograms
constexpr int PictogramsInTitles = 1926;   // Pictograms in titles
constexpr int PictogramsInResults = 1925;  // Pictograms in results
constexpr int OpenPicture = 881;           // Open picture
constexpr int Distance = 1942;             // Distance
constexpr int FromLeftEdge = 2556;         // From the left edge (the logo)
constexpr int FromRightEdge = 2559;        // From the right edge
constexpr int LeftRight = 2457;            // Left~Right
constexpr int LogoWidth = 511;             // Logo width
constexpr int Height = 1191;               // Height
constexpr int LogoInForeground = 1508;     // Logo in the foreground
constexpr int ChooseLetterhead = 872;      // Choose letterhead
constexpr int EditLetterhead = 873;        // Letterhead (the editor's button)
constexpr int FromLeftEdgeAddress = 2557;  // From the left edge (the address block)
constexpr int PhoneLine = 2369;            // Phone line
constexpr int AddressFont = 2189;          // Address font
constexpr int OwnFontOrAsText = 1215;      // own font | as the text
constexpr int MultipleOccupancyPrint = 289; // Multiple-occupancy printout
constexpr int PrintByZivRule = 1688;       // Print according to the ZIV rule
} // namespace layout_text

// The help topics (F1) of the rows.
namespace layout_help {
// These numbers reach the rows through InfoIds. Rows may share a topic: MarginWindows serves both
// the page margins link and the title page link of page 165.
constexpr std::int32_t DeleteFile = 9158;
constexpr std::int32_t OutputTarget = 9012;
constexpr std::int32_t Printer = 9100;
constexpr std::int32_t PrintLogo = 9172;
constexpr std::int32_t LogoWindow = 9170;
constexpr std::int32_t PrintLetterhead = 9030;
constexpr std::int32_t LetterheadSpace = 9031;
constexpr std::int32_t LetterheadWindow = 9171;
constexpr std::int32_t PrintAddress = 9032;
constexpr std::int32_t AddressSpace = 9033;
constexpr std::int32_t AddressWindow = 9173;
constexpr std::int32_t MarginWindows = 9132;
constexpr std::int32_t Font = 9110;
constexpr std::int32_t FontStyle = 9112;
constexpr std::int32_t FontSize = 9120;
constexpr std::int32_t LineSpacing = 9130;
constexpr std::int32_t MultipleOccupancyWindow = 9180;
constexpr std::int32_t LeftMargin = 9140;
constexpr std::int32_t TopMarginPage1 = 9144;
constexpr std::int32_t TopMargin = 9142;
constexpr std::int32_t BottomMargin = 9143;
constexpr std::int32_t TitlePageDesign = 9160;
constexpr std::int32_t UsePictograms = 9168;
constexpr std::int32_t PictogramsInTitles = 9162;
constexpr std::int32_t PictogramsInResults = 9164;
constexpr std::int32_t OpenLogo = 9174;
constexpr std::int32_t LogoFromTop = 9176;
constexpr std::int32_t LogoFromSide = 9177;
constexpr std::int32_t LogoSide = 9184;
constexpr std::int32_t LogoWidth = 9179;
constexpr std::int32_t LogoHeight = 9178;
constexpr std::int32_t LogoInForeground = 9175;
constexpr std::int32_t ChooseLetterhead = 9135;
constexpr std::int32_t EditLetterhead = 9134;
constexpr std::int32_t LetterheadFromTop = 9150;
constexpr std::int32_t AddressFromTop = 9152;
constexpr std::int32_t AddressFromLeft = 9154;
constexpr std::int32_t PrintPhoneLine = 9440;
constexpr std::int32_t PhoneLineFromTop = 9452;
constexpr std::int32_t PhoneLineFromLeft = 9450;
constexpr std::int32_t AddressFontOwn = 9400;
constexpr std::int32_t AddressFont = 9410;
constexpr std::int32_t AddressFontStyle = 9412;
constexpr std::int32_t AddressFontSize = 9420;
constexpr std::int32_t AddressLineSpacing = 9430;
constexpr std::int32_t MultipleOccupancyPrint = 9182;
} // namespace layout_help

// The selection lists of the rows (their number is the list's number).
namespace layout_list {
// list 1: the lines the row's list routine loads (fonts, printers)
constexpr std::int32_t Loaded = 1;
// List numbers go into ListIds and are separate from the help topics, although several coincide.
// List 9150, for instance, serves the distance rows of the address block, whose topics are 9152
// and 9154, while topic 9150 belongs to the letterhead distance.
constexpr std::int32_t OutputTargets = 9012;
constexpr std::int32_t FontStyles = 9112;
constexpr std::int32_t FontSizes = 9120;
constexpr std::int32_t LineSpacings = 9130;
constexpr std::int32_t Margins = 9140;
constexpr std::int32_t Positions = 9150;
constexpr std::int32_t TitleDesigns = 9160;
constexpr std::int32_t LogoPositions = 9176;
constexpr std::int32_t PhoneLinePositions = 9450;
} // namespace layout_list

// The notices of a logo or letterhead page opened outside a layout.
namespace layout_message {
constexpr std::int64_t LogoOnLayoutPages = 40080;
constexpr std::int64_t LetterheadOnLayoutPages = 40082;
} // namespace layout_message
// The caption of the print switches: the first part of the print text
// whether on or off (its second part is the progress message of a print).
std::string print_caption() { return text1(layout_text::Print); }
// Layouts of old configurations carry no unit quantity: lengths are shown
// in millimetres, font sizes and leadings in points.
void give_units(TDrucker& l)
{
    // Only fields whose Quantity is still 0 are touched, so a unit that is already set survives
    // and repeated calls change nothing more. Value itself is not converted. A new length field of
    // the layout has to join this list to get its unit here.
    for (TZahl* z : {&l.LiRand, &l.ObRand1, &l.ObRand, &l.UnRand, &l.ObRandFirKo, &l.ObRandAdr, &l.LiRandAdr,
                     &l.LogoY, &l.LogoX, &l.LogoB, &l.LogoH, &l.AdrTelX, &l.AdrTelY})
        if (z->Quantity == 0) {
            z->Quantity = static_cast<std::uint8_t>(vx::Quantity::qLength);
            z->Unit = 3;
        }
    // Font sizes and leadings need their own loop because both the quantity and the unit number
    // differ from those of the lengths.
    for (TZahl* z : {&l.SchriftGrad, &l.Durchschuss, &l.AdrSchriftGrad, &l.AdrDurchschuss})
        if (z->Quantity == 0) {
            z->Quantity = static_cast<std::uint8_t>(vx::Quantity::qFontSize);
            z->Unit = 1;
        }
}

// The one place where this code fetches the layout record. It returns a reference, so callers
// change the layout itself and not a copy. Missing units are filled in on every call, before any
// row or preview text uses the numbers.
TDrucker& L()
{
    TDrucker& l = f_PrintLayout();
    give_units(l);
    P_NameUnchosenPrinterAndFont(l);
    return l;
}
// The bounds of the layout's number rows: positions and margins on the
// sheet, font sizes and leading (the body text narrows the last two).
const double kPositionMin = vx::range_min(vx::TRange::PrintPosition);
// These limits are worked out once at program start, so range_min and range_max must not depend on
// settings loaded later.
const double kPositionMax = vx::range_max(vx::TRange::PrintPosition);
const double kFontSizeMin = vx::range_min(vx::TRange::FontSize);
const double kFontSizeMax = vx::range_max(vx::TRange::FontSize);
const double kLeadingMin = vx::range_min(vx::TRange::PrintLeading);
const double kLeadingMax = vx::range_max(vx::TRange::PrintLeading);

// Decides whether the rows that belong to a layout are built. A positive profile number is enough,
// and so is target code 400 without one. Rows that test f_PrintProfile() > 0 directly are
// stricter: with code 400 and profile 0 they are shown but disabled.
bool layout_page() { return f_PrintProfile() > 0 || UserCfg.xAktDrucker.Code == 400; }
// The arguments of one number row. Callers fill it by position, so the order of the fields must
// stay as it is. Value is a reference, so the row gets the address of the layout's own field and
// not that of a temporary.
struct TReal {
    std::string Layout;
    std::string Caption;
    TZahl& Value;
    double Low, High, Min, Max;
    std::int32_t Id, List;
    TRowProc OnCommit = NoCallback;
};

// Returns the row so that set_enabled can wrap the call. Low and High become the row's range, Min
// and Max its limits: the top margin on page 1 has the range 0.08 to 0.11, with kPositionMin and
// kPositionMax as limits.
TMV* real(TvxForm& form, std::int32_t& y, std::int32_t column, const TReal& r)
{
    return P_RowReal(&form, y, column,
                     {.Layout = r.Layout, .Caption = r.Caption, .Value = &r.Value, .InfoIds = {r.Id},
                      .OnCommit = r.OnCommit},
                     {.RangeLow = r.Low, .RangeHigh = r.High, .MinValue = r.Min, .MaxValue = r.Max,
                      .ListIds = {r.List}});
}

// P_FillFontList supplies the lines through OnList. The body font and the address font share this
// helper and differ only in the field and the help topic passed in.
TMV* font_select(TvxForm& form, std::int32_t& y, TAuswahl& font, std::int32_t id)
{
    return P_RowSelect(&form, y, kColumn,
                       {.Layout = "N.X1", .Caption = st[layout_text::Font], .Value = &font, .InfoIds = {id},
                        .OnList = P_FillFontList},
                       {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {layout_list::Loaded}});
}

// Needs no OnList routine, since the styles have a numbered list of their own.
TMV* style_select(TvxForm& form, std::int32_t& y, TAuswahl& style, std::int32_t id)
{
    return P_RowSelect(&form, y, kColumn,
                       {.Layout = "N.X1", .Caption = st[layout_text::FontStyle], .Value = &style, .InfoIds = {id}},
                       {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {layout_list::FontStyles}});
}

// Reduces a path to the bare name shown on the pages: "/pics/logo.bmp" gives "logo" if the file
// exists, and a backslash separates folders just as well. A blank path or a missing file gives the
// text for not present.
std::string display_name(const std::string& path)
{
    if (vx::trim_blanks(path).empty() || !f_FileExists(path)) return text1(layout_text::NotPresent);
    std::string name = path;
    const std::size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos) name = name.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    // A dot in first place counts as part of the name and not as the start of an extension, so
    // ".bmp" stays whole.
    if (dot != std::string::npos && dot > 0) {
        const std::string ext = name.substr(dot);
        name.erase(name.find(ext), ext.size());
    }
    return name;
}

// The picture's size in pixels; 0 x 0 when the file is missing or holds no
// picture this program reads.
void picture_size(const std::string& path, int& w, int& h)
{
    // Zeroed first so that both early returns leave 0 x 0, which callers recognise by testing h.
    w = h = 0;
    if (vx::trim_blanks(path).empty() || !f_FileExists(path)) return;
    const vx::widgets::TBitmap bitmap = f_PictureFile(path);
    if (bitmap.empty()) return;
    w = bitmap.Width;
    h = bitmap.Height;
}

// The file row of the logo and letterhead pages: choose, name, delete.
void file_rows(TvxForm& form, std::int32_t& y, int chooseText, std::int32_t chooseId, TRowProc choose,
               const std::string& name, TRowProc clear, bool clearEnabled)
{
    // The three controls share one row, but each helper takes its position by reference and so
    // gets a copy of its own. The label sits 8 and the delete button 4 below the top. At the end y
    // restarts from the saved top and moves on by two rows, whatever the helpers did to their
    // copies.
    const std::int32_t top = y;
    std::int32_t ry = top;
    P_RowButton(&form, ry, kColumn,
                {.Layout = "N.P26", .Caption = st[chooseText], .InfoIds = {chooseId}},
                {.Height = 27, .OnExecute = choose, .Glyph = "SB_Open"});
    std::int32_t ly = top + 8;
    P_LabelRight(&form, ly, kColumn + 3, name);
    ry = top + 4;
    // Disabled when there is nothing to delete. The logo page passes whether the picture could be
    // read, the letterhead page only whether the file exists.
    set_enabled(P_RowButton(&form, ry, kColumn + 18,
                            {.Layout = "0.P18", .Caption = st[layout_text::Delete], .InfoIds = {layout_help::DeleteFile}},
                            {.Height = 19, .OnExecute = clear, .Glyph = "Aw_Loe"}),
                clearEnabled);
    y = top;
    P_NextRow(y);
    P_NextRow(y);
    P_SeparatorRow(&form, y, kColumn);
}

// Takes the place of the page's rows; both callers return right after it.
void not_a_layout(TvxForm& form, std::int32_t& y, std::int64_t message)
{
    P_RowBlank(&form, y, kColumn, true);
    P_LabelRight(&form, y, kColumn, f_MeldText(message));
}

// A unit label at c + 7 on the row of its value.
void unit_label(TvxForm& form, std::int32_t rowY, int text, bool visible = true)
{
    // Callers pass the y they saved before building the value row. By now their own y has moved
    // past that row, and the text would land too low.
    std::int32_t ly = rowY;
    P_LabelRight(&form, ly, kColumn + 7, f_LowerFirst(text1(text)), visible);
}

} // namespace

// A logo file that holds no picture this program reads is as good as none.
std::string f_LogoDisplayName()
{
    // Judged by the height of the picture as read, so this text and the rows of the logo page
    // agree on whether there is a logo.
    int w = 0, h = 0;
    picture_size(L().LogoPfad.Text, w, h);
    return h > 0 ? display_name(L().LogoPfad.Text) : text1(layout_text::NotPresent);
}
// Unlike the logo, the letterhead is judged by the existence of its file alone; the content is not
// looked at here.
std::string f_LetterheadDisplayName() { return display_name(L().FirKoPfad.Text); }

// Makes the logo's width and height follow the proportions of the picture, with LogoSizeMode
// telling which side leads. For a picture of 400 x 100 pixels in mode 1, a width of 0.08 gives a
// height of 100 * 0.08 / 400 = 0.02. In any other mode a height of 0.02 gives a width of 0.08.
void P_LogoKeepAspect(int widthPx, int heightPx)
{
    // Each size is the divisor in one of the branches, and picture_size reports a missing picture
    // as 0 x 0. The stored sizes are left alone then.
    if (heightPx <= 0 || widthPx <= 0) return;
    TDrucker& l = L();
    if (LogoSizeMode == 1)
        l.LogoH.Value = f_RoundDecimals(4, heightPx * l.LogoB.Value / widthPx);
    else
        l.LogoB.Value = f_RoundDecimals(4, widthPx * l.LogoH.Value / heightPx);
}

void P_ChooseLogoFile()
{
    // The choice comes back through the shared ChosenFileName. Clearing it first keeps the name of
    // an earlier choice from being taken for a new one: if the action sets no name, it stays empty
    // and the layout keeps its old path.
    ChosenFileName.clear();
    P_AktiviereAktion(action_code::ChooseLogo);
    if (ChosenFileName.empty()) return;
    L().LogoPfad.Text = ChosenFileName;
    // Needed because the rows of the logo page depend on the file: the distance and size rows
    // exist only for a readable picture.
    P_RefreshPage(false, nullptr);
}

void P_ChooseLetterheadFile()
{
    // ChosenFileName is shared with the logo choice, so without this line a logo picked earlier
    // could end up as the letterhead.
    ChosenFileName.clear();
    P_AktiviereAktion(action_code::ChooseLetterheadFile);
    if (ChosenFileName.empty()) return;
    L().FirKoPfad.Text = ChosenFileName;
    P_RefreshPage(false, nullptr);
}

// Empties the path in the layout; the picture file on disk is not removed here. The distance and
// size keep their values and apply again to the next logo, although one of the two sizes is then
// adapted to its proportions.
void P_ClearLogoFile()
{
    L().LogoPfad.Text.clear();
    P_RefreshPage(false, nullptr);
}

// Here too only the path is dropped. The edit button remains on the page afterwards, because it is
// built ahead of the test for an existing file.
void P_ClearLetterheadFile()
{
    L().FirKoPfad.Text.clear();
    P_RefreshPage(false, nullptr);
}

// Brings up the letterhead pane, then tries to load the file the layout names, and failing that
// falls back on what the pane already holds.
void P_EditLetterhead()
{
    P_AktiviereAktion(action_code::LetterheadPane);
    const std::string& path = L().FirKoPfad.Text;
    // A successful load ends the work. A missing file and a failed load both go on to the check
    // below.
    if (f_FileExists(path) && f_LoadFile(path, 'L', false)) return;
    bool hasText = false;
    // The pane may be absent, in which case hasText stays false. A single line with text is enough
    // to skip the open action, so a letterhead already in the pane stays there.
    if (TEditor* pane = f_PaneOfIndex(2))
        for (const std::string& line : pane->PlainLines()) hasText = hasText || f_HasText(line);
    if (!hasText) P_AktiviereAktion(action_code::OpenLetterhead);
}

// Only records that the width leads. The height follows when the logo page is next built and
// P_LogoKeepAspect runs.
void P_OnLogoWidthChanged() { LogoSizeMode = 1; }
// The counterpart: the height leads, and the next build derives the width from it.
void P_OnLogoHeightChanged() { LogoSizeMode = 2; }

// ---- page 165 --------------------------------------------------------------------------------

void PA_Drucken_DruckerEinrichten(TvxForm& form)
{
    // Target and printer come first. Then follow either links to the layout's subpages, with
    // previews of their settings, or the font rows themselves when no layout is active.
    vx::print_pages::begin_page(form);
    // No rows are placed when this edition test fails; the other builders start with the same
    // guard.
    if (!f_NotEdition90or100()) return;
    P_Log("PA_Drucken_DruckerEinrichten Start");
    const std::string filter = f_PrintTargetFilter();
    const std::int32_t layout = f_PrintProfile();
    TDrucker& l = L();
    const std::int32_t c = kColumn;
    std::int32_t y = 12;
    // The target is stored in UserCfg and not in the layout. Its code is one of the two things
    // layout_page() looks at, so a change here can alter which rows follow.
    P_RowSelect(&form, y, c,
                {.Layout = "N.X1", .Caption = st[layout_text::OutputTarget], .Value = &UserCfg.xAktDrucker,
                 .InfoIds = {layout_help::OutputTarget},
                 .OnCommit = P_OnTargetCommitted},
                {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {layout_list::OutputTargets},
                 .ListFilter = filter});
    // The printer is a field of the layout and can be changed only with a positive profile number.
    // P_F2DruckerTyp supplies the lines of its list.
    set_enabled(P_RowSelect(&form, y, c,
                            {.Layout = "N.X1", .Caption = st[layout_text::Printer], .Value = &l.Typ,
                             .InfoIds = {layout_help::Printer},
                             .OnCommit = P_OnPrinterCommitted, .OnList = P_F2DruckerTyp},
                            {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {layout_list::Loaded}}),
                layout > 0);
    const bool onLayout = layout_page();
    if (onLayout) {
        P_SeparatorRow(&form, y, c);
        if (l.DruFirKo.Code == 1 && l.DruSpaceAdr.Code == 2) l.DruSpaceFirKo.Code = 2;
        // Where this is false, the print switches stay but the links to the logo and letterhead
        // pages are left out. The address block link further down does not depend on it.
        const bool windows = f_NotEdition90_100_160();
        P_RowCheck(&form, y, c,
                   {.Layout = "N.X1", .Caption = st[layout_text::Logo], .Value = &l.DruLogo,
                    .InfoIds = {layout_help::PrintLogo}},
                   {.Text = print_caption()});
        if (windows)
            P_RowWindow(&form, y, c,
                        {.Layout = "0.X1", .Caption = st[layout_text::Logo], .InfoIds = {layout_help::LogoWindow}},
                        {.LinkedPage = page_id::PrintLogo, .WindowText = f_LogoDisplayName()});
        P_HalfRow(y);
        // Two checks share this row: the left one moves y, the right one, at column c + 8, moves
        // the copy rowY. Taking the larger value afterwards puts the next row below both. The
        // address block repeats the pattern.
        std::int32_t rowY = y;
        P_RowCheck(&form, y, c,
                   {.Layout = "N.4", .Caption = st[layout_text::Letterhead], .Value = &l.DruFirKo,
                    .InfoIds = {layout_help::PrintLetterhead}},
                   {.Text = print_caption()});
        set_enabled(P_RowCheck(&form, rowY, c + 8,
                               {.Layout = "0.X", .Caption = st[layout_text::KeepSpaceFree], .Value = &l.DruSpaceFirKo,
                                .InfoIds = {layout_help::LetterheadSpace}},
                               {.Text = st[layout_text::KeepSpaceFree]}),
                    l.DruFirKo.Code == 1);
        y = std::max(y, rowY);
        if (windows)
            P_RowWindow(&form, y, c,
                        {.Layout = "0.X1", .Caption = st[layout_text::Letterhead], .InfoIds = {layout_help::LetterheadWindow}},
                        {.LinkedPage = page_id::PrintLetterheadText, .WindowText = f_LetterheadDisplayName()});
        P_HalfRow(y);
        rowY = y;
        P_RowCheck(&form, y, c,
                   {.Layout = "N.4", .Caption = st[layout_text::AddressBlock], .Value = &l.DruAdr,
                    .InfoIds = {layout_help::PrintAddress}},
                   {.Text = print_caption()});
        set_enabled(P_RowCheck(&form, rowY, c + 8,
                               {.Layout = "0.X", .Caption = st[layout_text::KeepSpaceFree], .Value = &l.DruSpaceAdr,
                                .InfoIds = {layout_help::AddressSpace}},
                               {.Text = st[layout_text::KeepSpaceFree]}),
                    l.DruAdr.Code == 1);
        y = std::max(y, rowY);
        // The link text previews the page behind it, here the distance from the top edge with its
        // unit. It is put together while the page is built, so a changed value shows up with the
        // next build.
        P_RowWindow(&form, y, c,
                    {.Layout = "0.X1", .Caption = st[layout_text::AddressBlock], .InfoIds = {layout_help::AddressWindow}},
                    {.LinkedPage = page_id::PrintAddressBlock,
                     .WindowText = f_FmtValueRecUnit(l.ObRandAdr) + " " + f_LowerFirst(text1(layout_text::FromTopEdge))});
    }
    P_SeparatorRow(&form, y, c);
    if (onLayout) {
        P_RowWindow(&form, y, c,
                    {.Layout = "N.X1", .Caption = st[layout_text::PageMargins], .InfoIds = {layout_help::MarginWindows}},
                    {.LinkedPage = page_id::PrintMargins,
                     .WindowText = f_JoinTexts({l.Schrift.Text, " ", f_FmtValueRecUnit(l.SchriftGrad), ", ",
                                                text1(layout_text::LeftMargin), " ", f_FmtValueRecUnit(l.LiRand)})});
        P_RowWindow(&form, y, c,
                    {.Layout = "N.X1", .Caption = st[layout_text::TitlePage], .InfoIds = {layout_help::MarginWindows}},
                    {.LinkedPage = page_id::PrintTitlePage,
                     .WindowText = text1(layout_text::WithTitlePage) + " " +
                                   f_LowerFirst(f_AuswahlText(l.TitelDesign, {layout_list::TitleDesigns}))});
    } else {
        // Without a layout there is no link to the margins page, so font, style and size are
        // edited right here. The size takes the general limits, not the body text limits of page
        // 166.
        font_select(form, y, l.Schrift, layout_help::Font);
        style_select(form, y, l.SchriftStil, layout_help::FontStyle);
        real(form, y, c, {"N.R.E", st[layout_text::FontSize], l.SchriftGrad, 0, 24, kFontSizeMin, kFontSizeMax, layout_help::FontSize,
                          layout_list::FontSizes});
        P_SeparatorRow(&form, y, c);
    }
    // Does not depend on the layout: the link appears for every target unless fixed_part_edition()
    // holds.
    if (!fixed_part_edition()) {
        P_HalfRow(y);
        P_RowWindow(&form, y, c,
                    {.Layout = "N.X1", .Caption = st[layout_text::MultipleOccupancy], .InfoIds = {layout_help::MultipleOccupancyWindow}},
                    {.LinkedPage = page_id::PrintMultipleOccupancy, .WindowText = "..."});
    }
    P_Log("PA_Drucken_DruckerEinrichten Stop");
}

// ---- page 166 --------------------------------------------------------------------------------

void PA_PrintMarginsFonts(TvxForm& form)
{
    vx::print_pages::begin_page(form);
    if (!f_NotEdition90or100()) return;
    TDrucker& l = L();
    std::int32_t y = 12;
    // The margins are built only for a layout, while the font rows below them are built in either
    // case.
    if (layout_page()) {
        real(form, y, kColumn, {"N.R.E", st[layout_text::LeftMargin], l.LiRand, 0, 0.05, kPositionMin, kPositionMax, layout_help::LeftMargin,
                                layout_list::Margins});
        // The first page has a top margin of its own, with a range of 0.08 to 0.11 against 0 to
        // 0.05 for the general one.
        real(form, y, kColumn, {"N.R.E", st[layout_text::TopMarginPage1], l.ObRand1, 0.08, 0.11, kPositionMin, kPositionMax,
                                layout_help::TopMarginPage1, layout_list::Margins});
        real(form, y, kColumn, {"N.R.E", st[layout_text::TopMargin], l.ObRand, 0, 0.05, kPositionMin, kPositionMax, layout_help::TopMargin,
                                layout_list::Margins});
        real(form, y, kColumn, {"N.R.E", st[layout_text::BottomMargin], l.UnRand, 0, 0.05, kPositionMin, kPositionMax, layout_help::BottomMargin,
                                layout_list::Margins});
        P_SeparatorRow(&form, y, kColumn);
    }
    font_select(form, y, l.Schrift, layout_help::Font);
    style_select(form, y, l.SchriftStil, layout_help::FontStyle);
    // The body text has its own size limits and a range of 8 to 12. The address font on page 170
    // has the range 0 to 24 and the general limits.
    real(form, y, kColumn, {"N.R.E", st[layout_text::FontSize], l.SchriftGrad, 8, 12, vx::kPrintFontSizeMin, vx::kPrintFontSizeMax, layout_help::FontSize,
                            layout_list::FontSizes});
    // Without a positive profile number the line spacing is still shown but cannot be changed.
    set_enabled(real(form, y, kColumn, {"N.R.E", st[layout_text::LineSpacing], l.Durchschuss, 0, 2, kLeadingMin, vx::kPrintLeadingMax,
                                        layout_help::LineSpacing, layout_list::LineSpacings}),
                f_PrintProfile() > 0);
}

// ---- page 167 --------------------------------------------------------------------------------

void PA_PrintTitlesPictos(TvxForm& form)
{
    vx::print_pages::begin_page(form);
    // Unlike the logo and letterhead pages, this one shows no notice outside a layout and simply
    // stays without rows.
    if (!f_NotEdition90or100() || !layout_page()) return;
    TDrucker& l = L();
    std::int32_t y = 12;
    P_HeadingLeft(&form, y, kColumn, text1(layout_text::WithTitlePage));
    P_RowSelect(&form, y, kColumn,
                {.Layout = "N.X1", .Caption = st[layout_text::TitlePageDesign], .Value = &l.TitelDesign,
                 .InfoIds = {layout_help::TitlePageDesign}},
                {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {layout_list::TitleDesigns}});
    P_SeparatorRow(&form, y, kColumn);
    P_HeadingLeft(&form, y, kColumn, text1(layout_text::Pictograms));
    P_RowCheck(&form, y, kColumn, {.Layout = "0.X1", .Caption = st[layout_text::UsePictograms], .Value = &l.PictoGenerell,
                                   .InfoIds = {layout_help::UsePictograms}});
    P_HalfRow(y);
    P_QuarterRow(y);
    // The general switch governs the two rows below. While it is off they are not built, but their
    // stored values stay as they are.
    if (!on(l.PictoGenerell)) return;
    P_RowCheck(&form, y, kColumn, {.Layout = "N.X1", .Caption = st[layout_text::PictogramsInTitles], .Value = &l.PictoInTitel,
                                   .InfoIds = {layout_help::PictogramsInTitles}});
    P_RowCheck(&form, y, kColumn,
               {.Layout = "N.X1", .Caption = st[layout_text::PictogramsInResults], .Value = &l.PictoInErgebnis,
                .InfoIds = {layout_help::PictogramsInResults}});
}

// ---- page 168 --------------------------------------------------------------------------------

void PA_PrintLogo(TvxForm& form)
{
    vx::print_pages::begin_page(form);
    if (!f_NotEdition90or100()) return;
    std::int32_t y = 12;
    if (!layout_page()) {
        not_a_layout(form, y, layout_message::LogoOnLayoutPages);
        return;
    }
    TDrucker& l = L();
    const std::string name = f_LogoDisplayName();
    // The pixel size serves twice: the height tells whether there is a logo at all, and both
    // numbers feed the proportions further down.
    int w = 0, h = 0;
    picture_size(l.LogoPfad.Text, w, h);
    // Built ahead of the test for a picture, so that a logo can be chosen while there is none.
    file_rows(form, y, layout_text::OpenPicture, layout_help::OpenLogo, P_ChooseLogoFile, name, P_ClearLogoFile, h > 0);
    // A file that holds no readable picture counts as missing.
    if (h <= 0) return;
    P_LabelLeft(&form, y, kColumn, f_BoldStartText(text1(layout_text::Distance)));
    real(form, y, kColumn, {"N.R.E", f_LowerFirst(text1(layout_text::FromTopEdge)), l.LogoY, 0, 0.1, kPositionMin, kPositionMax, layout_help::LogoFromTop,
                            layout_list::LogoPositions});
    // Saved before the distance row moves y, so that the left or right choice lands on the same
    // row.
    std::int32_t rowY = y;
    // One stored distance serves both sides. LogoLiReRand tells which edge LogoX is counted from,
    // code 1 for the left and anything else for the right, and the caption follows it.
    real(form, y, kColumn,
         {"N.R.E", f_LowerFirst(text1(l.LogoLiReRand.Code == 1 ? layout_text::FromLeftEdge : layout_text::FromRightEdge)),
          l.LogoX, 0, 0.2, kPositionMin, kPositionMax, layout_help::LogoFromSide, layout_list::LogoPositions});
    P_RowAlternative(&form, rowY, kColumn + 11,
                     {.Value = &l.LogoLiReRand, .InfoIds = {layout_help::LogoSide}},
                     {.Alternative1 = 1, .Alternative2 = 2, .Text = st[layout_text::LeftRight]});
    y = std::max(y, rowY);
    P_QuarterRow(y);
    // Has to run before the two size rows are built so that they show matching values. It writes
    // to the layout, so merely opening the page can change the side that does not lead.
    P_LogoKeepAspect(w, h);
    real(form, y, kColumn, {"N.R.E", st[layout_text::LogoWidth], l.LogoB, 0, 0.05, kPositionMin, kPositionMax, layout_help::LogoWidth,
                            layout_list::LogoPositions, P_OnLogoWidthChanged});
    real(form, y, kColumn, {"N.R.E", st[layout_text::Height], l.LogoH, 0, 0.05, kPositionMin, kPositionMax, layout_help::LogoHeight,
                            layout_list::LogoPositions, P_OnLogoHeightChanged});
    P_SeparatorRow(&form, y, kColumn);
    P_RowCheck(&form, y, kColumn,
               {.Layout = "0.X", .Caption = st[layout_text::LogoInForeground], .Value = &l.LogoImVordergrund,
                .InfoIds = {layout_help::LogoInForeground}},
               {.Text = st[layout_text::LogoInForeground]});
}

// ---- page 169 --------------------------------------------------------------------------------

void PA_PrintFirKo(TvxForm& form)
{
    vx::print_pages::begin_page(form);
    if (!f_NotEdition90or100()) return;
    std::int32_t y = 12;
    if (!layout_page()) {
        not_a_layout(form, y, layout_message::LetterheadOnLayoutPages);
        return;
    }
    TDrucker& l = L();
    const std::string name = f_LetterheadDisplayName();
    const bool exists = !vx::trim_blanks(l.FirKoPfad.Text).empty() && f_FileExists(l.FirKoPfad.Text);
    file_rows(form, y, layout_text::ChooseLetterhead, layout_help::ChooseLetterhead, P_ChooseLetterheadFile, name, P_ClearLetterheadFile, exists);
    // Placed ahead of the return below because editing works without a file too: P_EditLetterhead
    // then relies on the text in the pane or starts the open action.
    P_RowButton(&form, y, kColumn,
                {.Layout = "N.P26", .Caption = st[layout_text::EditLetterhead], .InfoIds = {layout_help::EditLetterhead}},
                {.Height = 27, .OnExecute = P_EditLetterhead, .Glyph = "SB_FirKo"});
    P_NextRow(y);
    if (!exists) return;
    P_LabelLeft(&form, y, kColumn, f_BoldStartText(text1(layout_text::Distance)));
    real(form, y, kColumn, {"N.R.E", f_LowerFirst(text1(layout_text::FromTopEdge)), l.ObRandFirKo, 0, 0.05, kPositionMin, kPositionMax,
                            layout_help::LetterheadFromTop, layout_list::Margins});
}

// ---- page 170 --------------------------------------------------------------------------------

void PA_PrintAddressPosition(TvxForm& form)
{
    vx::print_pages::begin_page(form);
    if (!f_NotEdition90or100()) return;
    // There is no test for a layout here, so the address and phone line rows are built for every
    // target once the edition test is passed.
    TDrucker& l = L();
    std::int32_t y = 12;
    P_LabelLeft(&form, y, kColumn, f_BoldStartText(text1(layout_text::AddressBlock)));
    P_QuarterRow(y);
    // The start of the row is kept because real moves y on, and unit_label needs it to write the
    // edge beside the value. The same steps repeat for each distance on this page.
    std::int32_t rowY = y;
    real(form, y, kColumn, {"N.R.E", st[layout_text::Distance], l.ObRandAdr, 0.03, 0.06, kPositionMin, kPositionMax, layout_help::AddressFromTop,
                            layout_list::Positions});
    unit_label(form, rowY, layout_text::FromTopEdge);
    rowY = y;
    real(form, y, kColumn, {"N.R.E", st[layout_text::Distance], l.LiRandAdr, 0, 0.15, kPositionMin, kPositionMax, layout_help::AddressFromLeft,
                            layout_list::Positions});
    unit_label(form, rowY, layout_text::FromLeftEdgeAddress);
    P_SeparatorRow(&form, y, kColumn);

    P_LabelLeft(&form, y, kColumn, f_BoldStartText(text1(layout_text::PhoneLine)));
    P_QuarterRow(y);
    P_RowCheck(&form, y, kColumn, {.Layout = "N.C", .Caption = st[layout_text::Print], .Value = &l.AdrTelDrucken,
                                   .InfoIds = {layout_help::PrintPhoneLine}});
    P_QuarterRow(y);
    // Read once while the page is built. The two phone line distances are placed either way, but
    // they are enabled, and their edge labels visible, only while the phone line is printed.
    const bool telephone = on(l.AdrTelDrucken);
    rowY = y;
    set_enabled(real(form, y, kColumn, {"N.R.E", st[layout_text::Distance], l.AdrTelY, 0.03, 0.1, kPositionMin, kPositionMax,
                                        layout_help::PhoneLineFromTop, layout_list::Positions}), telephone);
    unit_label(form, rowY, layout_text::FromTopEdge, telephone);
    rowY = y;
    set_enabled(real(form, y, kColumn, {"0.R.E", "", l.AdrTelX, 0.05, 0.12, kPositionMin, kPositionMax, layout_help::PhoneLineFromLeft,
                                        layout_list::PhoneLinePositions}), telephone);
    unit_label(form, rowY, layout_text::FromLeftEdgeAddress, telephone);
    P_SeparatorRow(&form, y, kColumn);

    P_RowCheck(&form, y, kColumn,
               {.Layout = "N.X1", .Caption = f_BoldText(text1(layout_text::AddressFont)), .Value = &l.AdrSchriftIdSchrift,
                .InfoIds = {layout_help::AddressFontOwn}},
               {.Text = st[layout_text::OwnFontOrAsText]});
    // With code 2 the address has no font of its own to set, so the remaining rows are left out.
    if (l.AdrSchriftIdSchrift.Code == 2) return;
    P_QuarterRow(y);
    // A font named "?" counts as not chosen and starts out as the body font. The test keeps a font
    // chosen earlier from being overwritten each time the page is built. Style, size and leading
    // are not taken over.
    if (l.AdrSchrift.Text == "?") l.AdrSchrift = l.Schrift;
    font_select(form, y, l.AdrSchrift, layout_help::AddressFont);
    style_select(form, y, l.AdrSchriftStil, layout_help::AddressFontStyle);
    real(form, y, kColumn, {"N.R.E", st[layout_text::FontSize], l.AdrSchriftGrad, 0, 24, kFontSizeMin, kFontSizeMax,
                            layout_help::AddressFontSize, layout_list::FontSizes});
    // The address leading has a range of 0 to 10 and the general limits, where the body text has 0
    // to 2 and an upper limit of its own.
    set_enabled(real(form, y, kColumn, {"N.R.E", st[layout_text::LineSpacing], l.AdrDurchschuss, 0, 10, kLeadingMin, kLeadingMax,
                                        layout_help::AddressLineSpacing, layout_list::LineSpacings}),
                f_PrintProfile() > 0);
}

// ---- page 171 --------------------------------------------------------------------------------

void PA_PrintMfzOption(TvxForm& form)
{
    vx::print_pages::begin_page(form);
    if (!f_NotEdition90or100()) return;
    std::int32_t y = 12;
    // Not tied to layout_page(), in keeping with the link on page 165, which is also offered
    // outside a layout.
    P_RowCheck(&form, y, kColumn,
               {.Layout = "N.X1", .Caption = st[layout_text::MultipleOccupancyPrint], .Value = &L().DruMFZnachZIV,
                .InfoIds = {layout_help::MultipleOccupancyPrint}},
               {.Text = st[layout_text::PrintByZivRule]});
}

// The links on page 165 name their targets by these same ids through LinkedPage, so a new subpage
// needs both a link there and an entry here.
void P_RegisterLayoutPages()
{
    P_RegisterPageBuilder(page_id::PrinterSetup, PA_Drucken_DruckerEinrichten);
    P_RegisterPageBuilder(page_id::PrintMargins, PA_PrintMarginsFonts);
    P_RegisterPageBuilder(page_id::PrintTitlePage, PA_PrintTitlesPictos);
    P_RegisterPageBuilder(page_id::PrintLogo, PA_PrintLogo);
    P_RegisterPageBuilder(page_id::PrintLetterheadText, PA_PrintFirKo);
    P_RegisterPageBuilder(page_id::PrintAddressBlock, PA_PrintAddressPosition);
    P_RegisterPageBuilder(page_id::PrintMultipleOccupancy, PA_PrintMfzOption);
}
