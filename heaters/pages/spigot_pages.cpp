/*
 * Builds two input pages for one heat generator: PA_WerzAux for the cross-sections of its
 * connection and an optional second inlet, PA_WerzFittings for the transition fitting. Both obtain
 * the generator's index from f_WerzDetailPageStart and hand the row builders pointers into
 * EDaten.WerzE, so the rows refer to the project record itself and not to a copy. A running y
 * position passes from row to row, and a copy of it is used where a heading must share a line with
 * a row. Which rows appear depends on codes in the record at the time the page is built.
 */
#include "core/ids/page_ids.h"
#include "core/records/flue_items.h"
#include "heaters/pages/heater_detail_pages.h"

#include "calc/fittings/fitting_zeta.h"
#include "calc/heaters/heater_limits.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/geometry/cross_section.h"
#include "core/records/working_records.h"
#include "core/values/value_ranges.h"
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

// The texts of the spigot pages, by their number in the text table.
namespace spigot_text {
constexpr int Transition = 259;                   // Transition
constexpr int Automatic = 341;                    // Automatic
constexpr int HeightsAndLengths = 1424;           // Heights and lengths
constexpr int SecondInlet = 1517;                 // Second inlet
constexpr int InletResistanceCoefficient = 2433;  // Resistance coefficient of the inlet
constexpr int Angle = 2666;                       // Angle
constexpr int ResistanceCoefficient = 2695;       // Resistance coefficient
} // namespace spigot_text

// The help topics (F1) of the rows.
namespace spigot_help {
constexpr std::int32_t InletResistanceCoefficient = 6140;
constexpr std::int32_t AutomaticCrossSection = 6305;
constexpr std::int32_t AirConnectionPosition = 6810;
constexpr std::int32_t SecondInlet = 6820;
constexpr std::int32_t Transition = 6850;
constexpr std::int32_t TransitionAngle = 6852;
constexpr std::int32_t TransitionResistanceCoefficient = 6854;
} // namespace spigot_help

// The selection lists of the rows.
namespace spigot_list {
constexpr std::int32_t AirConnectionPositions = 6810;
constexpr std::int32_t Angles = 8622;
constexpr std::int32_t ResistanceCoefficients = 8624;
constexpr std::int32_t CatalogueSizes = 90001;
} // namespace spigot_list

// The messages the spigot pages show.
namespace spigot_message {
// "The resistance coefficient of the transition piece is found from its kind and angle."
constexpr std::int64_t TransitionZetaFromKindAndAngle = 40010;
} // namespace spigot_message
// Binds e.QSAuto to a check row. PA_WerzAux calls this twice for the same value with opposite
// conditions for editable, so exactly one of its two rows accepts input.
TMV* auto_row(TvxForm& form, std::int32_t& y, std::int32_t c, TWerzE& e, const std::string& caption, bool editable)
{
    TMV* row = P_RowCheck(&form, y, c,
                          {.Layout = "0.X2", .Caption = caption, .Value = &e.QSAuto,
                           .InfoIds = {spigot_help::AutomaticCrossSection},
                           .OnCommit = P_WerzResultsInvalid},
                          {.Text = st[spigot_text::Automatic]});
    // The row pointer can be null, so the flag is set only on a row that exists.
    if (row) row->Editable = editable ? 1 : 0;
    return row;
}

// Adds the input rows for one cross-section of generator w; section is 1 for the spigot and 2 for
// the second inlet. The four side limits are looked up from w alone, so both sections are given
// the same ones.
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
                 .ListIds = {spigot_list::CatalogueSizes}, .KindLetters = "W", .OnCommit = onCommit});
}

// The angle can be given for bends, the angled fittings 140..149 and the
// fittings of the user's own list.
bool angle_editable(std::int32_t kind) { return kind < 50 || (kind >= 140 && kind <= 149) || kind > 999999; }

} // namespace

// QSAuto code 2 stands for the automatic choice and leaves only the heading and the two check
// rows. With another code, the spigot rows, the link to the inlet resistance and, depending on the
// category, the second inlet come in between.
void PA_WerzAux(TvxForm& form)
{
    constexpr std::int32_t c = 16;
    std::int32_t y = 0;
    // The title names the kind of the heat generator the page shows.
    P_TakeSelectedWerz();
    const int w = f_WerzDetailPageStart(form, c, f_WerzCaptionByKind2(f_CurrentWerzNo()), true, y);
    TWerzE& e = EDaten.WerzE[w];
    vx::THeaterPagesState& s = vx::gHeaterPages;
    // Records the sides and shape of section 1 before any row is added, so these fields hold the
    // values from before an edit made on this build of the page.
    s.SpigotSeenX = e.QS[1].QX.Value;
    s.SpigotSeenY = e.QS[1].QY.Value;
    s.SpigotSeenShape = e.QS[1].QForm.Code;
    const std::string kind = f_Text1(f_WerzCaptionByKind2(w));
    // The heading moves its own copy of the position, so the first check row stays on the
    // heading's line. That row therefore gets an empty caption.
    std::int32_t headY = y;
    P_HeadingLeft(&form, headY, c, kind);
    auto_row(form, y, c, e, "", e.QSAuto.Code == 2);
    if (e.QSAuto.Code != 2) {
        P_HalfRow(y);
        section_rows(form, y, c, w, 1, P_WerzSpigotChanged);
        // The text of this link row comes from e.UeWid.Art, the same field that PA_WerzFittings
        // lets the user choose, so it names the transition currently stored.
        P_RowWindow(&form, y, c,
                    {.Layout = "N.X1", .Caption = st[spigot_text::InletResistanceCoefficient],
                     .InfoIds = {spigot_help::InletResistanceCoefficient}},
                    {.LinkedPage = page_id::HeaterInletResistance,
                     .WindowText = f_AuswahlText(e.UeWid.Art, {kFittingList})});
        // Category 100 gets no rows for a second inlet. WLAVorh and section 2 keep their stored
        // values in that case, as nothing here clears them.
        if (e.Kategorie.Code != 100) {
            P_SeparatorRow(&form, y, c);
            P_RowCheck(&form, y, c,
                       {.Layout = "N.X1", .Caption = "[@F+]" + f_Text1(st[spigot_text::SecondInlet]),
                        .Value = &e.WLAVorh,
                        .InfoIds = {spigot_help::SecondInlet}, .OnCommit = P_WerzSpigotChanged});
            P_HalfRow(y);
            // Code 2 means the box above is ticked. Only then do the position and the
            // cross-section of the second inlet appear.
            if (e.WLAVorh.Code == 2) {
                P_RowSelect(&form, y, c,
                            {.Layout = "N.X1", .Caption = st[spigot_text::HeightsAndLengths], .Value = &e.WLALage,
                             .InfoIds = {spigot_help::AirConnectionPosition},
                             .OnCommit = P_WerzSpigotChangedKeep},
                            {.LowestCode = 1, .HighestCode = kHighestCode,
                             .ListIds = {spigot_list::AirConnectionPositions}});
                // Section 2 has a commit handler of its own, different from the one of section 1
                // above.
                section_rows(form, y, c, w, 2, P_WerzSpigot1Limited);
            }
        }
    }
    // Moves the last rows down towards the foot of the form. When the rows above already reach
    // further, y keeps its value, so the closing rows cannot run into them.
    y = std::max(y, f_WerzRowsAboveBottom(form, 3));
    P_SeparatorRow(&form, y, c);
    // Second row for the same value, with the reverse condition. With QSAuto code 1 this row is
    // editable and the upper one locked; with code 2 it is the other way round.
    auto_row(form, y, c, e, kind, e.QSAuto.Code != 2);
}

void PA_WerzFittings(TvxForm& form)
{
    constexpr std::int32_t c = 16;
    std::int32_t y = 0;
    const int w = f_WerzDetailPageStart(form, c, "", false, y);
    TWerzE& e = EDaten.WerzE[w];
    TWidE& fit = e.UeWid;
    // Picture and hint are taken from the stored kind and angle, so they show the state at the
    // time of building.
    P_SpeedButton(&form, {.Top = y - 4, .Left = 10, .Glyph = f_FittingPicName(fit.Art.Code, fit.Win.Value),
                          .Hint = f_AuswahlText(fit.Art, {kFittingList})});
    // The count is set to one on every build, whatever the record held before.
    fit.Anz.Code = 1;
    P_RowSelect(&form, y, c,
                {.Layout = "N.X1", .Caption = st[spigot_text::Transition], .Value = &fit.Art,
                 .InfoIds = {spigot_help::Transition},
                 .OnCommit = P_WerzResultsInvalid},
                {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {kFittingList}, .FillRecs = {&fit.Win}});
    P_SeparatorRow(&form, y, c);
    // Only a missing quantity is filled in, and this happens before the row receives the value.
    if (fit.Win.Quantity == 0) fit.Win.Quantity = 17;
    TMV* angle = P_RowReal(&form, y, c,
                           {.Layout = "N.R.E", .Caption = st[spigot_text::Angle], .Value = &fit.Win,
                            .InfoIds = {spigot_help::TransitionAngle},
                            .OnCommit = P_WerzResultsInvalid},
                           {.RangeLow = 0, .RangeHigh = vx::kTransitionAngleMax, .MinValue = 0,
                            .MaxValue = vx::kTransitionAngleMax,
                            .ListIds = {spigot_list::Angles}});
    // For other kinds the angle stays visible but locked. Kind 145 is editable, for example, while
    // kinds 50 and 139 are not.
    if (angle) angle->Editable = angle_editable(fit.Art.Code) ? 1 : 0;
    // The coefficient row needs both the lowest bit of TestFlags and an installation with exactly
    // one heat generator.
    if ((TestFlags & 1) != 0 && f_WerzCount() == 1) {
        // The lowest bit of State decides where the number comes from: when set, the coefficient
        // is computed afresh on each build and overwrites the stored value; when clear, the stored
        // value is shown unchanged.
        if ((fit.Zeta.State & 1) != 0) {
            const int pipe = f_VManSetOfLetter(1);
            double pipeArea = 0;
            // The check guards the array access. With a pipe number outside the table the area
            // stays 0 and goes into the calculation as such.
            if (vx::flue_items::in_table(pipe)) pipeArea = f_QArea(EDaten.AKManE[pipe].QS[1], true, true);
            // With Vorh code 2, section 1 of the WTE entry of the same index replaces the
            // generator's own spigot section.
            TQuerschnittE& spigot = EDaten.WTE[w].Vorh.Code == 2 ? EDaten.WTE[w].QS[1] : e.QS[1];
            fit.Zeta.Value = f_ZetaFitting(0, fit.Art.Code, 2, 90, pipeArea, f_QArea(spigot, true, true), fit.Win.Value);
        }
        P_RowReal(&form, y, c,
                  {.Layout = "N.R.E", .Caption = st[spigot_text::ResistanceCoefficient], .Value = &fit.Zeta,
                   .InfoIds = {spigot_help::TransitionResistanceCoefficient},
                   .OnCommit = P_WerzResultsInvalid},
                  {.RangeLow = 0, .RangeHigh = vx::kTransitionZetaMagnitude, .MinValue = -vx::kTransitionZetaMagnitude,
                   .MaxValue = vx::kTransitionZetaMagnitude,
                   .ListIds = {spigot_list::ResistanceCoefficients}});
    }
    P_NextRow(y);
    P_LabelRight(&form, y, c, f_MeldText(spigot_message::TransitionZetaFromKindAndAngle));
}
