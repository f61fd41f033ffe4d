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
// The caption of the print switches: the first part of the print text
// whether on or off (its second part is the progress message of a print).
std::string print_caption() { return text1(663); }
// Layouts of old configurations carry no unit quantity: lengths are shown
// in millimetres, font sizes and leadings in points.
void give_units(TDrucker& l)
{
    for (TZahl* z : {&l.LiRand, &l.ObRand1, &l.ObRand, &l.UnRand, &l.ObRandFirKo, &l.ObRandAdr, &l.LiRandAdr,
                     &l.LogoY, &l.LogoX, &l.LogoB, &l.LogoH, &l.AdrTelX, &l.AdrTelY})
        if (z->Quantity == 0) {
            z->Quantity = static_cast<std::uint8_t>(vx::Quantity::qLength);
            z->Unit = 3;
        }
    for (TZahl* z : {&l.SchriftGrad, &l.Durchschuss, &l.AdrSchriftGrad, &l.AdrDurchschuss})
        if (z->Quantity == 0) {
            z->Quantity = static_cast<std::uint8_t>(vx::Quantity::qFontSize);
            z->Unit = 1;
        }
}

TDrucker& L()
{
    TDrucker& l = f_PrintLayout();
    give_units(l);
    P_NameUnchosenPrinterAndFont(l);
    return l;
}
bool layout_page() { return f_PrintProfile() > 0 || UserCfg.xAktDrucker.Code == 400; }
struct TReal {
    std::string Layout;
    std::string Caption;
    TZahl& Value;
    double Low, High, Min, Max;
    std::int32_t Id, List;
    TRowProc OnCommit = NoCallback;
};

TMV* real(TvxForm& form, std::int32_t& y, std::int32_t column, const TReal& r)
{
    return P_RowReal(&form, y, column,
                     {.Layout = r.Layout, .Caption = r.Caption, .Value = &r.Value, .InfoIds = {r.Id},
                      .OnCommit = r.OnCommit},
                     {.RangeLow = r.Low, .RangeHigh = r.High, .MinValue = r.Min, .MaxValue = r.Max,
                      .ListIds = {r.List}});
}

TMV* font_select(TvxForm& form, std::int32_t& y, TAuswahl& font, std::int32_t id)
{
    return P_RowSelect(&form, y, kColumn,
                       {.Layout = "N.X1", .Caption = st[2188], .Value = &font, .InfoIds = {id},
                        .OnList = P_FillFontList},
                       {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {1}});
}

TMV* style_select(TvxForm& form, std::int32_t& y, TAuswahl& style, std::int32_t id)
{
    return P_RowSelect(&form, y, kColumn,
                       {.Layout = "N.X1", .Caption = st[2192], .Value = &style, .InfoIds = {id}},
                       {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {9112}});
}

std::string display_name(const std::string& path)
{
    if (vx::trim_blanks(path).empty() || !f_FileExists(path)) return text1(1326);
    std::string name = path;
    const std::size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos) name = name.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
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
    const std::int32_t top = y;
    std::int32_t ry = top;
    P_RowButton(&form, ry, kColumn,
                {.Layout = "N.P26", .Caption = st[chooseText], .InfoIds = {chooseId}},
                {.Height = 27, .OnExecute = choose, .Glyph = "SB_Open"});
    std::int32_t ly = top + 8;
    P_LabelRight(&form, ly, kColumn + 3, name);
    ry = top + 4;
    set_enabled(P_RowButton(&form, ry, kColumn + 18,
                            {.Layout = "0.P18", .Caption = st[1507], .InfoIds = {9158}},
                            {.Height = 19, .OnExecute = clear, .Glyph = "Aw_Loe"}),
                clearEnabled);
    y = top;
    P_NextRow(y);
    P_NextRow(y);
    P_SeparatorRow(&form, y, kColumn);
}

void not_a_layout(TvxForm& form, std::int32_t& y, std::int64_t message)
{
    P_RowBlank(&form, y, kColumn, true);
    P_LabelRight(&form, y, kColumn, f_MeldText(message));
}

// A unit label at c + 7 on the row of its value.
void unit_label(TvxForm& form, std::int32_t rowY, int text, bool visible = true)
{
    std::int32_t ly = rowY;
    P_LabelRight(&form, ly, kColumn + 7, f_LowerFirst(text1(text)), visible);
}

} // namespace

// A logo file that holds no picture this program reads is as good as none.
std::string f_LogoDisplayName()
{
    int w = 0, h = 0;
    picture_size(L().LogoPfad.Text, w, h);
    return h > 0 ? display_name(L().LogoPfad.Text) : text1(1326);
}
std::string f_LetterheadDisplayName() { return display_name(L().FirKoPfad.Text); }

void P_LogoKeepAspect(int widthPx, int heightPx)
{
    if (heightPx <= 0 || widthPx <= 0) return;
    TDrucker& l = L();
    if (LogoSizeMode == 1)
        l.LogoH.Value = f_RoundDecimals(4, heightPx * l.LogoB.Value / widthPx);
    else
        l.LogoB.Value = f_RoundDecimals(4, widthPx * l.LogoH.Value / heightPx);
}

void P_ChooseLogoFile()
{
    ChosenFileName.clear();
    P_AktiviereAktion(action_code::ChooseLogo);
    if (ChosenFileName.empty()) return;
    L().LogoPfad.Text = ChosenFileName;
    P_RefreshPage(false, nullptr);
}

void P_ChooseLetterheadFile()
{
    ChosenFileName.clear();
    P_AktiviereAktion(action_code::ChooseLetterheadFile);
    if (ChosenFileName.empty()) return;
    L().FirKoPfad.Text = ChosenFileName;
    P_RefreshPage(false, nullptr);
}

void P_ClearLogoFile()
{
    L().LogoPfad.Text.clear();
    P_RefreshPage(false, nullptr);
}

void P_ClearLetterheadFile()
{
    L().FirKoPfad.Text.clear();
    P_RefreshPage(false, nullptr);
}

void P_EditLetterhead()
{
    P_AktiviereAktion(action_code::LetterheadPane);
    const std::string& path = L().FirKoPfad.Text;
    if (f_FileExists(path) && f_LoadFile(path, 'L', false)) return;
    bool hasText = false;
    if (TEditor* pane = f_PaneOfIndex(2))
        for (const std::string& line : pane->PlainLines()) hasText = hasText || f_HasText(line);
    if (!hasText) P_AktiviereAktion(action_code::OpenLetterhead);
}

void P_OnLogoWidthChanged() { LogoSizeMode = 1; }
void P_OnLogoHeightChanged() { LogoSizeMode = 2; }

// ---- page 165 --------------------------------------------------------------------------------

void PA_Drucken_DruckerEinrichten(TvxForm& form)
{
    vx::print_pages::begin_page(form);
    if (!f_NotEdition90or100()) return;
    P_Log("PA_Drucken_DruckerEinrichten Start");
    const std::string filter = f_PrintTargetFilter();
    const std::int32_t layout = f_PrintProfile();
    TDrucker& l = L();
    const std::int32_t c = kColumn;
    std::int32_t y = 12;
    P_RowSelect(&form, y, c,
                {.Layout = "N.X1", .Caption = st[737], .Value = &UserCfg.xAktDrucker, .InfoIds = {9012},
                 .OnCommit = P_OnTargetCommitted},
                {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {9012}, .ListFilter = filter});
    set_enabled(P_RowSelect(&form, y, c,
                            {.Layout = "N.X1", .Caption = st[668], .Value = &l.Typ, .InfoIds = {9100},
                             .OnCommit = P_OnPrinterCommitted, .OnList = P_F2DruckerTyp},
                            {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {1}}),
                layout > 0);
    const bool onLayout = layout_page();
    if (onLayout) {
        P_SeparatorRow(&form, y, c);
        if (l.DruFirKo.Code == 1 && l.DruSpaceAdr.Code == 2) l.DruSpaceFirKo.Code = 2;
        const bool windows = f_NotEdition90_100_160();
        P_RowCheck(&form, y, c,
                   {.Layout = "N.X1", .Caption = st[880], .Value = &l.DruLogo, .InfoIds = {9172}},
                   {.Text = print_caption()});
        if (windows)
            P_RowWindow(&form, y, c,
                        {.Layout = "0.X1", .Caption = st[880], .InfoIds = {9170}},
                        {.LinkedPage = page_id::PrintLogo, .WindowText = f_LogoDisplayName()});
        P_HalfRow(y);
        std::int32_t rowY = y;
        P_RowCheck(&form, y, c,
                   {.Layout = "N.4", .Caption = st[871], .Value = &l.DruFirKo, .InfoIds = {9030}},
                   {.Text = print_caption()});
        set_enabled(P_RowCheck(&form, rowY, c + 8,
                               {.Layout = "0.X", .Caption = st[1934], .Value = &l.DruSpaceFirKo, .InfoIds = {9031}},
                               {.Text = st[1934]}),
                    l.DruFirKo.Code == 1);
        y = std::max(y, rowY);
        if (windows)
            P_RowWindow(&form, y, c,
                        {.Layout = "0.X1", .Caption = st[871], .InfoIds = {9171}},
                        {.LinkedPage = page_id::PrintLetterheadText, .WindowText = f_LetterheadDisplayName()});
        P_HalfRow(y);
        rowY = y;
        P_RowCheck(&form, y, c,
                   {.Layout = "N.4", .Caption = st[151], .Value = &l.DruAdr, .InfoIds = {9032}},
                   {.Text = print_caption()});
        set_enabled(P_RowCheck(&form, rowY, c + 8,
                               {.Layout = "0.X", .Caption = st[1934], .Value = &l.DruSpaceAdr, .InfoIds = {9033}},
                               {.Text = st[1934]}),
                    l.DruAdr.Code == 1);
        y = std::max(y, rowY);
        P_RowWindow(&form, y, c,
                    {.Layout = "0.X1", .Caption = st[151], .InfoIds = {9173}},
                    {.LinkedPage = page_id::PrintAddressBlock,
                     .WindowText = f_FmtValueRecUnit(l.ObRandAdr) + " " + f_LowerFirst(text1(2558))});
    }
    P_SeparatorRow(&form, y, c);
    if (onLayout) {
        P_RowWindow(&form, y, c,
                    {.Layout = "N.X1", .Caption = st[680], .InfoIds = {9132}},
                    {.LinkedPage = page_id::PrintMargins,
                     .WindowText = f_JoinTexts({l.Schrift.Text, " ", f_FmtValueRecUnit(l.SchriftGrad), ", ",
                                                text1(1459), " ", f_FmtValueRecUnit(l.LiRand)})});
        P_RowWindow(&form, y, c,
                    {.Layout = "N.X1", .Caption = st[679], .InfoIds = {9132}},
                    {.LinkedPage = page_id::PrintTitlePage,
                     .WindowText = text1(2396) + " " + f_LowerFirst(f_AuswahlText(l.TitelDesign, {9160}))});
    } else {
        font_select(form, y, l.Schrift, 9110);
        style_select(form, y, l.SchriftStil, 9112);
        real(form, y, c, {"N.R.E", st[2190], l.SchriftGrad, 0, 24, 0, 48, 9120, 9120});
        P_SeparatorRow(&form, y, c);
    }
    if (!fixed_part_edition()) {
        P_HalfRow(y);
        P_RowWindow(&form, y, c,
                    {.Layout = "N.X1", .Caption = st[2612], .InfoIds = {9180}},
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
    if (layout_page()) {
        real(form, y, kColumn, {"N.R.E", st[1459], l.LiRand, 0, 0.05, 0, 1, 9140, 9140});
        real(form, y, kColumn, {"N.R.E", st[1838], l.ObRand1, 0.08, 0.11, 0, 1, 9144, 9140});
        real(form, y, kColumn, {"N.R.E", st[1837], l.ObRand, 0, 0.05, 0, 1, 9142, 9140});
        real(form, y, kColumn, {"N.R.E", st[2480], l.UnRand, 0, 0.05, 0, 1, 9143, 9140});
        P_SeparatorRow(&form, y, kColumn);
    }
    font_select(form, y, l.Schrift, 9110);
    style_select(form, y, l.SchriftStil, 9112);
    real(form, y, kColumn, {"N.R.E", st[2190], l.SchriftGrad, 8, 12, 6, 14, 9120, 9120});
    set_enabled(real(form, y, kColumn, {"N.R.E", st[700], l.Durchschuss, 0, 2, 0, 8, 9130, 9130}),
                f_PrintProfile() > 0);
}

// ---- page 167 --------------------------------------------------------------------------------

void PA_PrintTitlesPictos(TvxForm& form)
{
    vx::print_pages::begin_page(form);
    if (!f_NotEdition90or100() || !layout_page()) return;
    TDrucker& l = L();
    std::int32_t y = 12;
    P_HeadingLeft(&form, y, kColumn, text1(2396));
    P_RowSelect(&form, y, kColumn,
                {.Layout = "N.X1", .Caption = st[589], .Value = &l.TitelDesign, .InfoIds = {9160}},
                {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {9160}});
    P_SeparatorRow(&form, y, kColumn);
    P_HeadingLeft(&form, y, kColumn, text1(1927));
    P_RowCheck(&form, y, kColumn, {.Layout = "0.X1", .Caption = st[1923], .Value = &l.PictoGenerell, .InfoIds = {9168}});
    P_HalfRow(y);
    P_QuarterRow(y);
    if (!on(l.PictoGenerell)) return;
    P_RowCheck(&form, y, kColumn, {.Layout = "N.X1", .Caption = st[1926], .Value = &l.PictoInTitel, .InfoIds = {9162}});
    P_RowCheck(&form, y, kColumn,
               {.Layout = "N.X1", .Caption = st[1925], .Value = &l.PictoInErgebnis, .InfoIds = {9164}});
}

// ---- page 168 --------------------------------------------------------------------------------

void PA_PrintLogo(TvxForm& form)
{
    vx::print_pages::begin_page(form);
    if (!f_NotEdition90or100()) return;
    std::int32_t y = 12;
    if (!layout_page()) {
        not_a_layout(form, y, 40080);
        return;
    }
    TDrucker& l = L();
    const std::string name = f_LogoDisplayName();
    int w = 0, h = 0;
    picture_size(l.LogoPfad.Text, w, h);
    file_rows(form, y, 881, 9174, P_ChooseLogoFile, name, P_ClearLogoFile, h > 0);
    // A file that holds no readable picture counts as missing.
    if (h <= 0) return;
    P_LabelLeft(&form, y, kColumn, f_BoldStartText(text1(1942)));
    real(form, y, kColumn, {"N.R.E", f_LowerFirst(text1(2558)), l.LogoY, 0, 0.1, 0, 1, 9176, 9176});
    std::int32_t rowY = y;
    real(form, y, kColumn,
         {"N.R.E", f_LowerFirst(text1(l.LogoLiReRand.Code == 1 ? 2556 : 2559)), l.LogoX, 0, 0.2, 0, 1, 9177, 9176});
    P_RowAlternative(&form, rowY, kColumn + 11,
                     {.Value = &l.LogoLiReRand, .InfoIds = {9184}},
                     {.Alternative1 = 1, .Alternative2 = 2, .Text = st[2457]});
    y = std::max(y, rowY);
    P_QuarterRow(y);
    P_LogoKeepAspect(w, h);
    real(form, y, kColumn, {"N.R.E", st[511], l.LogoB, 0, 0.05, 0, 1, 9179, 9176, P_OnLogoWidthChanged});
    real(form, y, kColumn, {"N.R.E", st[1191], l.LogoH, 0, 0.05, 0, 1, 9178, 9176, P_OnLogoHeightChanged});
    P_SeparatorRow(&form, y, kColumn);
    P_RowCheck(&form, y, kColumn,
               {.Layout = "0.X", .Caption = st[1508], .Value = &l.LogoImVordergrund, .InfoIds = {9175}},
               {.Text = st[1508]});
}

// ---- page 169 --------------------------------------------------------------------------------

void PA_PrintFirKo(TvxForm& form)
{
    vx::print_pages::begin_page(form);
    if (!f_NotEdition90or100()) return;
    std::int32_t y = 12;
    if (!layout_page()) {
        not_a_layout(form, y, 40082);
        return;
    }
    TDrucker& l = L();
    const std::string name = f_LetterheadDisplayName();
    const bool exists = !vx::trim_blanks(l.FirKoPfad.Text).empty() && f_FileExists(l.FirKoPfad.Text);
    file_rows(form, y, 872, 9135, P_ChooseLetterheadFile, name, P_ClearLetterheadFile, exists);
    P_RowButton(&form, y, kColumn,
                {.Layout = "N.P26", .Caption = st[873], .InfoIds = {9134}},
                {.Height = 27, .OnExecute = P_EditLetterhead, .Glyph = "SB_FirKo"});
    P_NextRow(y);
    if (!exists) return;
    P_LabelLeft(&form, y, kColumn, f_BoldStartText(text1(1942)));
    real(form, y, kColumn, {"N.R.E", f_LowerFirst(text1(2558)), l.ObRandFirKo, 0, 0.05, 0, 1, 9150, 9140});
}

// ---- page 170 --------------------------------------------------------------------------------

void PA_PrintAddressPosition(TvxForm& form)
{
    vx::print_pages::begin_page(form);
    if (!f_NotEdition90or100()) return;
    TDrucker& l = L();
    std::int32_t y = 12;
    P_LabelLeft(&form, y, kColumn, f_BoldStartText(text1(151)));
    P_QuarterRow(y);
    std::int32_t rowY = y;
    real(form, y, kColumn, {"N.R.E", st[1942], l.ObRandAdr, 0.03, 0.06, 0, 1, 9152, 9150});
    unit_label(form, rowY, 2558);
    rowY = y;
    real(form, y, kColumn, {"N.R.E", st[1942], l.LiRandAdr, 0, 0.15, 0, 1, 9154, 9150});
    unit_label(form, rowY, 2557);
    P_SeparatorRow(&form, y, kColumn);

    P_LabelLeft(&form, y, kColumn, f_BoldStartText(text1(2369)));
    P_QuarterRow(y);
    P_RowCheck(&form, y, kColumn, {.Layout = "N.C", .Caption = st[663], .Value = &l.AdrTelDrucken, .InfoIds = {9440}});
    P_QuarterRow(y);
    const bool telephone = on(l.AdrTelDrucken);
    rowY = y;
    set_enabled(real(form, y, kColumn, {"N.R.E", st[1942], l.AdrTelY, 0.03, 0.1, 0, 1, 9452, 9150}), telephone);
    unit_label(form, rowY, 2558, telephone);
    rowY = y;
    set_enabled(real(form, y, kColumn, {"0.R.E", "", l.AdrTelX, 0.05, 0.12, 0, 1, 9450, 9450}), telephone);
    unit_label(form, rowY, 2557, telephone);
    P_SeparatorRow(&form, y, kColumn);

    P_RowCheck(&form, y, kColumn,
               {.Layout = "N.X1", .Caption = f_BoldText(text1(2189)), .Value = &l.AdrSchriftIdSchrift,
                .InfoIds = {9400}},
               {.Text = st[1215]});
    if (l.AdrSchriftIdSchrift.Code == 2) return;
    P_QuarterRow(y);
    if (l.AdrSchrift.Text == "?") l.AdrSchrift = l.Schrift;
    font_select(form, y, l.AdrSchrift, 9410);
    style_select(form, y, l.AdrSchriftStil, 9412);
    real(form, y, kColumn, {"N.R.E", st[2190], l.AdrSchriftGrad, 0, 24, 0, 48, 9420, 9120});
    set_enabled(real(form, y, kColumn, {"N.R.E", st[700], l.AdrDurchschuss, 0, 10, 0, 100, 9430, 9130}),
                f_PrintProfile() > 0);
}

// ---- page 171 --------------------------------------------------------------------------------

void PA_PrintMfzOption(TvxForm& form)
{
    vx::print_pages::begin_page(form);
    if (!f_NotEdition90or100()) return;
    std::int32_t y = 12;
    P_RowCheck(&form, y, kColumn,
               {.Layout = "N.X1", .Caption = st[289], .Value = &L().DruMFZnachZIV, .InfoIds = {9182}},
               {.Text = st[1688]});
}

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
