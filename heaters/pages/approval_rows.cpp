#include "heaters/pages/approval_rows.h"

#include "calc/products/product_cross_sections.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "exchange/exchange_service.h"
#include "heaters/pages/page_helpers.h"
#include "pages/result_invalidation.h"
#include "shell/project/current_items.h"
#include "shell/shell_service.h"
#include "texts/captions/designations.h"
#include "texts/captions/product_texts.h"
#include "texts/lists/picture_keys.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/builders/row_factory.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"

#include <array>

namespace {

using vx::heater_pages::valid_item;

struct TDocSlot {
    TString TAKManE::*Name;
    TString TAKManE::*Caption;
    std::int32_t Kind; // document kind of the opener
    std::string (*Url)(const std::string& name, const std::string& extension);
    TRowProc Type1, Type2;
};

const std::array<TDocSlot, 5>& doc_slots()
{
    static const std::array<TDocSlot, 5> slots{{
        {&TAKManE::DownLE1, &TAKManE::BezLE1, 135, P_DocUrlLE, P_OnDocButtonLE1, P_OnDocRowLE1},
        {&TAKManE::DownLE2, &TAKManE::BezLE2, 135, P_DocUrlLE, P_OnDocButtonLE2, P_OnDocRowLE2},
        {&TAKManE::DownCE, &TAKManE::BezCE, 136, P_DocUrlCE, P_OnDocButtonCE, P_OnDocRowCE},
        {&TAKManE::DownZ1, &TAKManE::BezZ1, 137, P_DocUrlZUL, P_OnDocButtonZ1, P_OnDocRowZ1},
        {&TAKManE::DownZ2, &TAKManE::BezZ2, 137, P_DocUrlZUL, P_OnDocButtonZ2, P_OnDocRowZ2},
    }};
    return slots;
}

const TDocSlot& slot(TProductDoc d) { return doc_slots()[static_cast<std::size_t>(d)]; }

// The buttons call the same routines as the rows.
template <TProductDoc D>
void click_type1(TDatSB&)
{
    slot(D).Type1();
}
template <TProductDoc D>
void click_type2(TDatSB&)
{
    slot(D).Type2();
}
TButtonProc button_proc(TProductDoc d, int type)
{
    static constexpr TButtonProc type1[] = {click_type1<TProductDoc::LE1>, click_type1<TProductDoc::LE2>,
                                            click_type1<TProductDoc::CE>, click_type1<TProductDoc::Z1>,
                                            click_type1<TProductDoc::Z2>};
    static constexpr TButtonProc type2[] = {click_type2<TProductDoc::LE1>, click_type2<TProductDoc::LE2>,
                                            click_type2<TProductDoc::CE>, click_type2<TProductDoc::Z1>,
                                            click_type2<TProductDoc::Z2>};
    const auto i = static_cast<std::size_t>(d);
    return type == 1 ? type1[i] : type == 2 ? type2[i] : nullptr;
}

std::string doc_hint(int a, TProductDoc d)
{
    if (!valid_item(a)) return {};
    const TAKManE& p = EDaten.AKManE[a];
    const std::string& name = (p.*slot(d).Name).Text;
    return f_ApprovalKindText(name) + " " +
           f_ApprovalText(UserCfg.Sprache.Code, p.Hersteller.Text, name, false);
}

void open_type1(TProductDoc d)
{
    ApprovalButtonsBlink = false;
    P_RefreshPage(false, nullptr);
    f_OpenProductDocument(CurrentAKItem, d);
}

// Type-2 rows open only from a page that is on screen and finished.
void open_type2(TProductDoc d)
{
    P_RefreshPage(false, nullptr);
    const TvxForm* f = CurrentForm;
    if (f != nullptr && f->Visible() && !vx::gApprovalRows.Building) f_OpenProductDocument(CurrentAKItem, d);
}

} // namespace

bool f_DocAvailable(int a, TProductDoc d)
{
    if (a < 0) return true;
    if (!valid_item(a)) return false;
    const std::string& name = (EDaten.AKManE[a].*slot(d).Name).Text;
    return name.size() > 5 && name[0] == '>';
}

bool f_OpenProductDocument(int a, TProductDoc d)
{
    if (!valid_item(a)) return false;
    const TDocSlot& s = slot(d);
    const std::string& name = (EDaten.AKManE[a].*s.Name).Text;
    if (f_OpenWebDocument(s.Kind, s.Url(name, ".pdf"), true)) return true;
    return f_OpenWebDocument(s.Kind, s.Url(name, ".PDF"), false);
}

std::string P_AddDocButton(TvxForm* form, int a, TProductDoc d, int buttonType, std::int32_t& x, std::int32_t y)
{
    if (!f_DocAvailable(a, d)) return {};
    const std::string hint = doc_hint(a, d);
    P_SpeedButton(form, {.Top = y + 4, .Left = x, .Glyph = "SB_Zulassung", .Hint = hint,
                         .OnClick = button_proc(d, buttonType),
                         .Blink = static_cast<std::uint8_t>(ApprovalButtonsBlink ? 1 : 0)});
    x -= 27;
    return hint;
}

// clang-format off
void P_OnDocButtonLE1() { open_type1(TProductDoc::LE1); }
void P_OnDocButtonLE2() { open_type1(TProductDoc::LE2); }
void P_OnDocButtonCE() { open_type1(TProductDoc::CE); }
void P_OnDocButtonZ1() { open_type1(TProductDoc::Z1); }
void P_OnDocButtonZ2() { open_type1(TProductDoc::Z2); }
void P_OnDocRowLE1() { open_type2(TProductDoc::LE1); }
void P_OnDocRowLE2() { open_type2(TProductDoc::LE2); }
void P_OnDocRowCE() { open_type2(TProductDoc::CE); }
void P_OnDocRowZ1() { open_type2(TProductDoc::Z1); }
void P_OnDocRowZ2() { open_type2(TProductDoc::Z2); }
// clang-format on

int f_AddApprovalButtons(TvxForm* form, int a, std::int32_t& x, std::int32_t y)
{
    int n = 0;
    for (TProductDoc d : {TProductDoc::LE1, TProductDoc::LE2, TProductDoc::CE})
        if (!P_AddDocButton(form, a, d, 1, x, y).empty()) ++n;
    if (n < 3 && !P_AddDocButton(form, a, TProductDoc::Z1, 1, x, y).empty()) ++n;
    if (n < 3 && !P_AddDocButton(form, a, TProductDoc::Z2, 1, x, y).empty()) ++n;
    return n;
}

void P_AddApprovalRows(TvxForm* form, int a, std::int32_t x, std::int32_t& y)
{
    if (!valid_item(a)) return;
    f_UpdateApprovalTexts(a);
    TAKManE& p = EDaten.AKManE[a];
    std::string caption = st[2537];
    for (int i = 0; i < 5; ++i) {
        const auto d = static_cast<TProductDoc>(i);
        const TDocSlot& s = slot(d);
        TString& text = p.*s.Caption;
        const bool stateMarked = d == TProductDoc::LE2 || (text.State & 1) != 0;
        if (f_DocAvailable(a, d) && stateMarked) {
            std::int32_t bx = form != nullptr ? form->TargetInnerWidth + 8 - 27 : 0;
            const std::string hint = P_AddDocButton(form, a, d, 2, bx, y - 8 - 4);
            P_RowString(form, y, x,
                        {.Layout = "N.X1", .Caption = caption, .Value = &text, .InfoIds = {8198}},
                        {.OnExtra = s.Type2, .ExtraHint = hint, .ExtraGlyph = "SB_Zulassung"});
            P_QuarterRow(y);
        } else if (!(p.*s.Name).Text.empty()) {
            P_RowString(form, y, x,
                        {.Layout = d == TProductDoc::LE1 ? "0.X1" : "N.X1", .Caption = caption, .Value = &text,
                         .InfoIds = {8198}});
        } else {
            continue;
        }
        caption = f_LowerFirst(st[2465]);
    }
}

void P_OnRowInvalidate() { P_InvalidateResults(); }

void P_AddStampRows(TvxForm& form, int kind, int item)
{
    vx::gApprovalRows.Building = true;
    std::int32_t band = 13; // label column 16
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    const std::int32_t x = 16;
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    PageCaptionOverride = f_Text1(f_CapFlueVertical(2));
    if (valid_item(item) && f_HasDesignation(item)) {
        const std::string typeCaption = f_ProductTypeCaption1(kind);
        std::int32_t px = f_PictureBeforeText(form, vx::column_pixels(x), typeCaption, 23, vx::column_pixels(10));
        P_AddPicture(&form, px, y - 4, 23, 23, "Stempel", typeCaption, true, vx::widgets::clNone);
        P_LabelLeftRight(&form, y, x, typeCaption, f_DesignationAllNorms(item));
        P_SeparatorRow(&form, y, x);
        P_HalfRow(y);
        const std::int32_t n1 = DesignationNotes(item, 1), n2 = DesignationNotes(item, 2);
        if (n1 > 0) {
            P_LabelLeftRight(&form, y, x, f_Text1(st[1363]) + " - " + f_Text1(st[827]), f_MeldText(n1));
            if (n2 > 0) P_LabelRight(&form, y, x, f_MeldText(n2));
            if ((n1 == 30210 || n1 == 30216 || n1 == 30218) &&
                f_IsSpecialProductCase(item, f_AKManFlueSection(item))) {
                P_RowSelect(&form, y, x,
                            {.Layout = "N.X1", .Caption = st[854], .Value = &EDaten.AKManE[item].XXL, .InfoIds = {8178},
                             .OnCommit = P_OnRowInvalidate},
                            {.LowestCode = -1, .HighestCode = 2147483647, .ListIds = {8178}});
            }
        }
        y = std::max(y, 10 * f_LineHeight());
        P_SeparatorRow(&form, y, x);
        P_QuarterRow(y);
    }
    const int k = kind == 2 ? 2 : 1;
    TAuswahlCode& groups = CommonData3.WdwGruppenWert[k];
    std::int32_t px = f_PictureBeforeText(form, vx::column_pixels(x), st[2574], 23, vx::column_pixels(10));
    P_AddPicture(&form, px, y, 23, 23, groups.Code == 2 ? "WdwGruppe" : "WdwExakt",
                 f_Text1(st[1137]) + ": " + f_YesNoText(groups.Code), true, vx::widgets::clNone);
    P_RowCheck(&form, y, x,
               {.Layout = "N.X2", .Caption = st[2574], .Value = &groups, .InfoIds = {1512},
                .OnCommit = P_OnRowInvalidate},
               {.Text = st[1137]});
    P_NextRow(y);
    if (f_LanguageGerman()) {
        const bool on = groups.Code == 2;
        P_LabelRight(&form, y, x, f_MeldText(k == 1 ? (on ? 40530 : 40531) : (on ? 40520 : 40521)));
    }
    vx::gApprovalRows.Building = false;
}
