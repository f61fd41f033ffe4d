#include "core/ids/page_ids.h"
#include "core/records/flue_items.h"
#include "heaters/pages/heater_detail_pages.h"

#include "calc/fittings/fitting_zeta.h"
#include "calc/heaters/heater_limits.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/geometry/cross_section.h"
#include "core/records/working_records.h"
#include "heaters/pages/flue_product_rows.h"
#include "heaters/pages/heater_callbacks.h"
#include "heaters/pages/heater_detail_callbacks.h"
#include "heaters/pages/heater_overview_pages.h"
#include "heaters/pages/heater_pages_state.h"
#include "heaters/pages/masonry_block.h"
#include "heaters/pages/page_helpers.h"
#include "shell/project/current_items.h"
#include "shell/shell_service.h"
#include "texts/captions/heater_texts.h"
#include "texts/lists/picture_keys.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/form_base.h"

#include <algorithm>

namespace {

using vx::heater_pages::kHighestCode;

// The fitting list of the transition fitting.
constexpr std::int32_t kFittingList = 8634;

TMV* auto_row(TvxForm& form, std::int32_t& y, std::int32_t c, TWerzE& e, const std::string& caption, bool editable)
{
    TMV* row = P_RowCheck(&form, y, c,
                          {.Layout = "0.X2", .Caption = caption, .Value = &e.QSAuto, .InfoIds = {6305},
                           .OnCommit = P_WerzResultsInvalid},
                          {.Text = st[341]});
    if (row) row->Editable = editable ? 1 : 0;
    return row;
}

void section_rows(TvxForm& form, std::int32_t& y, std::int32_t c, int w, int section, TRowProc onCommit)
{
    TWerzE& e = EDaten.WerzE[w];
    // Sections of older projects carry no unit quantity: the sides are lengths.
    for (TZahl* z : {&e.QS[section].QX, &e.QS[section].QY})
        if (z->Quantity == 0) z->Quantity = 1;
    P_AddQSRows(&form, y,
                {.Section = section, .Column = c, .Record = &e.QS[section],
                 .Sides = {f_HeaterAuxPlausMin(w, 2), f_HeaterAuxPlausMax(w, 2), f_HeaterAuxAdmMin(w, 2),
                           f_HeaterAuxAdmMax(w, 2)},
                 .ListIds = {90001}, .KindLetters = "W", .OnCommit = onCommit});
}

// The angle can be given for bends, the angled fittings 140..149 and the
// fittings of the user's own list.
bool angle_editable(std::int32_t kind) { return kind < 50 || (kind >= 140 && kind <= 149) || kind > 999999; }

} // namespace

void PA_WerzAux(TvxForm& form)
{
    constexpr std::int32_t c = 16;
    std::int32_t y = 0;
    // The title names the kind of the heat generator the page shows.
    P_TakeSelectedWerz();
    const int w = f_WerzDetailPageStart(form, c, f_WerzCaptionByKind2(f_CurrentWerzNo()), true, y);
    TWerzE& e = EDaten.WerzE[w];
    vx::THeaterPagesState& s = vx::gHeaterPages;
    s.SpigotSeenX = e.QS[1].QX.Value;
    s.SpigotSeenY = e.QS[1].QY.Value;
    s.SpigotSeenShape = e.QS[1].QForm.Code;
    const std::string kind = f_Text1(f_WerzCaptionByKind2(w));
    std::int32_t headY = y;
    P_HeadingLeft(&form, headY, c, kind);
    auto_row(form, y, c, e, "", e.QSAuto.Code == 2);
    if (e.QSAuto.Code != 2) {
        P_HalfRow(y);
        section_rows(form, y, c, w, 1, P_WerzSpigotChanged);
        P_RowWindow(&form, y, c,
                    {.Layout = "N.X1", .Caption = st[2433], .InfoIds = {6140}},
                    {.LinkedPage = page_id::HeaterInletResistance,
                     .WindowText = f_AuswahlText(e.UeWid.Art, {kFittingList})});
        if (e.Kategorie.Code != 100) {
            P_SeparatorRow(&form, y, c);
            P_RowCheck(&form, y, c,
                       {.Layout = "N.X1", .Caption = "[@F+]" + f_Text1(st[1517]), .Value = &e.WLAVorh,
                        .InfoIds = {6820}, .OnCommit = P_WerzSpigotChanged});
            P_HalfRow(y);
            if (e.WLAVorh.Code == 2) {
                P_RowSelect(&form, y, c,
                            {.Layout = "N.X1", .Caption = st[1424], .Value = &e.WLALage, .InfoIds = {6810},
                             .OnCommit = P_WerzSpigotChangedKeep},
                            {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {6810}});
                section_rows(form, y, c, w, 2, P_WerzSpigot1Limited);
            }
        }
    }
    y = std::max(y, f_WerzRowsAboveBottom(form, 3));
    P_SeparatorRow(&form, y, c);
    auto_row(form, y, c, e, kind, e.QSAuto.Code != 2);
}

void PA_WerzFittings(TvxForm& form)
{
    constexpr std::int32_t c = 16;
    std::int32_t y = 0;
    const int w = f_WerzDetailPageStart(form, c, "", false, y);
    TWerzE& e = EDaten.WerzE[w];
    TWidE& fit = e.UeWid;
    P_SpeedButton(&form, {.Top = y - 4, .Left = 10, .Glyph = f_FittingPicName(fit.Art.Code, fit.Win.Value),
                          .Hint = f_AuswahlText(fit.Art, {kFittingList})});
    fit.Anz.Code = 1;
    P_RowSelect(&form, y, c,
                {.Layout = "N.X1", .Caption = st[259], .Value = &fit.Art, .InfoIds = {6850},
                 .OnCommit = P_WerzResultsInvalid},
                {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {kFittingList}, .FillRecs = {&fit.Win}});
    P_SeparatorRow(&form, y, c);
    if (fit.Win.Quantity == 0) fit.Win.Quantity = 17;
    TMV* angle = P_RowReal(&form, y, c,
                           {.Layout = "N.R.E", .Caption = st[2666], .Value = &fit.Win, .InfoIds = {6852},
                            .OnCommit = P_WerzResultsInvalid},
                           {.RangeLow = 0, .RangeHigh = 90, .MinValue = 0, .MaxValue = 90, .ListIds = {8622}});
    if (angle) angle->Editable = angle_editable(fit.Art.Code) ? 1 : 0;
    if ((TestFlags & 1) != 0 && f_WerzCount() == 1) {
        if ((fit.Zeta.State & 1) != 0) {
            const int pipe = f_VManSetOfLetter(1);
            double pipeArea = 0;
            if (vx::flue_items::in_table(pipe)) pipeArea = f_QArea(EDaten.AKManE[pipe].QS[1], true, true);
            TQuerschnittE& spigot = EDaten.WTE[w].Vorh.Code == 2 ? EDaten.WTE[w].QS[1] : e.QS[1];
            fit.Zeta.Value = f_ZetaFitting(0, fit.Art.Code, 2, 90, pipeArea, f_QArea(spigot, true, true), fit.Win.Value);
        }
        P_RowReal(&form, y, c,
                  {.Layout = "N.R.E", .Caption = st[2695], .Value = &fit.Zeta, .InfoIds = {6854},
                   .OnCommit = P_WerzResultsInvalid},
                  {.RangeLow = 0, .RangeHigh = 100, .MinValue = -100, .MaxValue = 100, .ListIds = {8624}});
    }
    P_NextRow(y);
    P_LabelRight(&form, y, c, f_MeldText(40010));
}
