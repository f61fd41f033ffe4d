/*
 * Builds the outlet position page and the two outlet fitting pages, and registers these with the
 * damper, course and outer layer pages. The position page works on one shared outlet record: the
 * row helpers get pointers to its fields, and the f_Muend tests decide which rows are drawn. The
 * same rules can be worked through in two modes, by answering threshold questions or by entering
 * dimensions, and nearly every row carries the button that switches between them. A build runs top
 * down with one running y, and its order matters: the caption is read before P_SyncMuendung(), the
 * second group and the final verdict picture come after it.
 */
#include "chimney/pages/outlet_position_page.h"

#include "calc/outlet/outlet_zeta.h"
#include "chimney/pages/damper_pages.h"
#include "chimney/pages/outlet_fitting_block.h"
#include "chimney/outlet_fitting_update.h"
#include "chimney/outlet_position.h"
#include "chimney/pages/outlet_sketches.h"
#include "chimney/pages/page_services.h"
#include "chimney/product_rules.h"
#include "chimney/pages/surroundings_pages.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "platform/regional/regional.h"
#include "texts/captions/product_texts.h"
#include "texts/lists/picture_keys.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <cstdio>
#include <string>

namespace {

// The texts of the outlet position page, by their number in the text table.
namespace outlet_position_text {
constexpr int Distance = 99;                     // Distance
constexpr int DistanceFromRidge = 102;           // Distance from the ridge
constexpr int ConditionMet = 286;                // Condition met
constexpr int AngleInPlan = 512;                 // Angle in plan
constexpr int RoofPitch = 553;                   // Roof pitch
constexpr int DistanceToNeighbour = 763;         // Distance to the neighbouring building
// This text and AtLeast hold a %% placeholder, so they have to go through question(), which puts
// the limit in; shown directly they would show the raw marker.
constexpr int Above = 1127;                      // Above %%
constexpr int ElevationAngle = 1193;             // Elevation angle
constexpr int HeightAboveRidge = 1198;           // Height above the ridge
constexpr int RuleA = 1234;                      // Rule A://position on the roof
constexpr int RuleB = 1235;                      // Rule B://neighbouring buildings
constexpr int AtLeast = 1597;                    // At least %%
constexpr int DistanceFromRoof = 2569;           // Distance from the roof surface
// The two mode texts name the mode the button leads to, not the one in use; mode_button() picks
// the opposite of the current mode.
constexpr int SwitchToAnsweringQuestions = 594;  // Switch to answering questions
constexpr int AfterRuleB = 1233;                 // After rule A or B
constexpr int OutletFitting = 1656;              // Outlet fitting | Outlet fittings
constexpr int Sketch = 2253;                     // Sketch
constexpr int SwitchToEnteringValues = 2515;     // Switch to entering values
constexpr int WindPressureOutlet = 2657;         // Wind pressure at the outlet
constexpr int OutletRidgeArea = 2765;            // Outlet in the ridge area
} // namespace outlet_position_text

// The help topics (F1) of the rows.
namespace outlet_position_help {
// the questions (answer mode) and the values (input mode) of rules A and B
constexpr std::int32_t HeightQuestion = 4802;
constexpr std::int32_t DistanceQuestion = 4804;
constexpr std::int32_t Pitch40Question = 4806;
constexpr std::int32_t Pitch25Question = 4808;
constexpr std::int32_t FittingOrRidgeAreaQuestion = 4810;
constexpr std::int32_t RidgeDistanceQuestion = 4812;
constexpr std::int32_t WindPressure = 4816;
constexpr std::int32_t LengthQuestion = 4818;
constexpr std::int32_t ElevationQuestion = 4820;
constexpr std::int32_t AngleInPlanQuestion = 4822;
constexpr std::int32_t Height = 4830;
constexpr std::int32_t Distance = 4832;
constexpr std::int32_t Pitch = 4834;
constexpr std::int32_t RidgeDistance = 4838;
constexpr std::int32_t Length = 4840;
constexpr std::int32_t NeighbourDistance0 = 4842;
constexpr std::int32_t NeighbourDistance1 = 4844;
constexpr std::int32_t NeighbourDistance2 = 4846;
constexpr std::int32_t OutletFitting = 4388;
constexpr std::int32_t FittingOrRidgeArea = 4836;
} // namespace outlet_position_help

// The selection lists of the rows.
namespace outlet_position_list {
// list 1: the lines the row's list routine loads
constexpr std::int32_t Loaded = 1;
// Several list numbers equal a help topic number, but the two are separate arguments of a row. The
// distances list 4832, for example, serves both the distance from the roof and the distance from
// the ridge, whose help topics are 4832 and 4838.
constexpr std::int32_t WindPressures = 4816;
constexpr std::int32_t Heights = 4830;
constexpr std::int32_t Distances = 4832;
constexpr std::int32_t Pitches = 4834;
constexpr std::int32_t Lengths = 4840;
constexpr std::int32_t FittingOrRidgeArea = 4836;
} // namespace outlet_position_list

// Used for what stands to the right on a line already in use: the second pitch question and the
// angle labels.
constexpr std::int32_t kSecondColumn = 30;
constexpr int kSketchWidth = 284;
// Also the amount group_head() moves y down, so the rows below follow when the sketch height
// changes.
constexpr int kSketchHeight = 120;
// The state word of an answer the program has set itself.
constexpr std::int32_t kPositionSetByProgram = 129;

// Returns a reference into the project data, never a copy, because the rows are given the
// addresses of its fields and must write to the real record.
TMuendung& mue() { return EDaten.KonzepE.MuendungE; }
// Code 1 means questions; any other code means entering values.
bool answer_mode() { return CommonData0.StaubereichEingabe.Code == 1; }

// The mode button every row carries, or none.
struct PositionModeButton {
    // Left at its defaults, with empty texts and no callback, this stands for a row without a mode
    // button.
    std::string Glyph, Hint;
    TRowProc Action = NoCallback;
};

// Built once per page build and handed to all rows, so they offer the same switch. The caller
// passes false when the course code is 4, and the mode then stays as it was last set.
PositionModeButton mode_button(bool offered)
{
    if (!offered) return {};
    if (answer_mode()) return {"SB_F5Alter1", f_Text1(st[outlet_position_text::SwitchToEnteringValues]),
                               P_ToggleMuendEntryMode};
    return {"SB_F5Alter2", f_Text1(st[outlet_position_text::SwitchToAnsweringQuestions]), P_ToggleMuendEntryMode};
}

// The question beside a box: the text with its placeholder filled, first
// letter lower-case.
std::string question(int text, const std::string& literal)
{
    // With the text "At least %%" and the literal "40 cm" the result is "at least 40 cm". The
    // limit is display text only: changing it here does not change any check.
    std::string q = f_Text1(st[text]);
    vx::replace_first(q, "%%", literal);
    return f_LowerFirst(q);
}

// A fixed distance in metres with two decimals ("2.30 m"), its decimal
// separator the one every number of the window is written with.
std::string two_decimals_metres(double metres)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", metres);
    std::string r = buf;
    // The search is for a point, so this relies on snprintf running under a numeric locale that
    // writes one. With a comma as separator 2.3 becomes "2.30", then "2,30", then "2,30 m".
    vx::replace_first(r, ".", std::string(1, vx::decimal_separator()));
    return r + " m";
}

std::string caption(int text, const std::string& suffix) { return f_Text1(st[text]) + suffix; }

// One yes/no row. The callers fill it by position, so the order of the fields must not change
// without changing them too.
struct CheckRow {
    TAuswahlCode* Answer;
    std::string Caption, Question;
    std::int32_t Topic;
    std::string Layout;
    // A handler given here replaces P_InputChanged and is not called in addition to it; only the
    // fitting or ridge area question does so.
    TRowProc OnCommit = P_InputChanged;
};

void position_check_row(TvxForm& form, std::int32_t& y, std::int32_t column, const CheckRow& r, const PositionModeButton& m)
{
    P_RowCheck(&form, y, column,
               {.Layout = r.Layout, .Caption = r.Caption, .Value = r.Answer, .InfoIds = {r.Topic},
                .OnCommit = r.OnCommit},
               {.OnExtra = m.Action, .ExtraHint = m.Hint, .ExtraGlyph = m.Glyph, .Text = r.Question});
}

// One number row, also filled by position. Low and High become the limits of the entry, TypicalLow
// and TypicalHigh the range shown for it: the height above the ridge accepts -10 to 200 with a
// range of -1 to 10.
struct NumberRow {
    TZahl* Value;
    std::string Caption;
    double Low, High, TypicalLow, TypicalHigh;
    std::int32_t List, Topic;
    // Needed only with list 1, whose lines are loaded by this routine; the rows with a fixed list
    // number leave it unset.
    TRowProc OnList = NoCallback;
};

void number_row(TvxForm& form, std::int32_t& y, std::int32_t column, const NumberRow& r, const PositionModeButton& m)
{
    P_RowReal(&form, y, column,
              {.Layout = "N.R.E", .Caption = r.Caption, .Value = r.Value, .InfoIds = {r.Topic},
               .OnCommit = P_InputChanged, .OnList = r.OnList},
              {.RangeLow = r.TypicalLow, .RangeHigh = r.TypicalHigh, .MinValue = r.Low, .MaxValue = r.High,
               .ListIds = {r.List}, .OnExtra = m.Action, .ExtraHint = m.Hint, .ExtraGlyph = m.Glyph});
}

// The two headings of a group beside its sketch, the sketch panel, and the
// row below it.
void group_head(TvxForm& form, std::int32_t& y, std::int32_t column, int heading,
                void (*paint)(vx::widgets::TCanvas&))
{
    // The headings run on a copy of y, so the sketch starts level with the first heading. With y
    // at 100 the sketch takes 100 to 220, and the rows go on half a row below 220.
    std::int32_t hy = y;
    P_HeadingLeft(&form, hy, column, st[outlet_position_text::OutletFitting]);
    P_HeadingLeft(&form, hy, column, st[heading]);
    // Columns are turned into pixels at 12 per column, so column 16 puts the sketch at x = 192.
    std::int32_t x = column * 12;
    P_AddPaintPanel(&form, x, y, kSketchWidth, kSketchHeight, paint, st[outlet_position_text::Sketch],
                    vx::widgets::clWhite);
    y += kSketchHeight;
    P_HalfRow(y);
}

// Draws the questions of rule A in their order. Each has its own test, so a row can appear or
// vanish from one build to the next; a question that is not drawn keeps its stored answer, as
// nothing is reset here.
void first_group_answers(TvxForm& form, std::int32_t& y, std::int32_t column, const PositionModeButton& m)
{
    TMuendung& u = mue();
    if (f_MuendRuleBase())
        position_check_row(form, y, column, {&u.H_GE_40, caption(outlet_position_text::HeightAboveRidge, " (h)"),
                                             question(outlet_position_text::AtLeast, "40 cm"),
                                                     outlet_position_help::HeightQuestion, "N.X1"}, m);
    if (f_MuendHeightOK())
        position_check_row(form, y, column, {&u.D_GE_230, caption(outlet_position_text::DistanceFromRoof, " (d)"),
                                                     question(outlet_position_text::AtLeast, two_decimals_metres(2.3)), outlet_position_help::DistanceQuestion, "N.X1"}, m);
    // Kept before the first pitch row moves y on, so that the second pitch question can be put on
    // the same line.
    const std::int32_t pitchY = y;
    // The degree sign is the single byte B0. A hex escape takes in every hex digit that follows
    // it, so a text continuing after it with such a character would have to be split into two
    // literals.
    if (f_MuendDistanceOK())
        position_check_row(form, y, column, {&u.W_GT_40, caption(outlet_position_text::RoofPitch, ""),
                                             question(outlet_position_text::Above, "40\xB0"),
                                                     outlet_position_help::Pitch40Question, "N.10"}, m);
    if (f_MuendPitchRule40()) {
        // Beside the first pitch question, on its line.
        std::int32_t py = pitchY;
        // Works on the copy py, so y stays where the first pitch question left it and the next row
        // is not pushed down twice.
        position_check_row(form, py, kSecondColumn, {&u.W_GT_25, caption(outlet_position_text::RoofPitch, ""),
                                                     question(outlet_position_text::Above, "25\xB0"),
                                                               outlet_position_help::Pitch25Question, "0.X1"},
                  m);
    }
    if (f_MuendPitchRule25())
        position_check_row(form, y, column,
                  {&u.M_First_VBR,
                   f_Text1(st[outlet_position_text::OutletFitting]) + " / " +
                       f_Text1(st[outlet_position_text::OutletRidgeArea]),
                   f_LowerFirst(f_Text1(st[outlet_position_text::ConditionMet])),
                   outlet_position_help::FittingOrRidgeAreaQuestion, "N.X1", P_AskAirSupplyForVbr},
                  m);
    if (f_MuendRuleVbr())
        position_check_row(form, y, column, {&u.S_GT_100, caption(outlet_position_text::DistanceFromRidge, " (s)"),
                                             question(outlet_position_text::Above, "1 m"),
                                                     outlet_position_help::RidgeDistanceQuestion, "N.X1"}, m);
}

// The counterpart of first_group_answers() for entered values, using the same tests, so a row
// added to one mode usually needs its match in the other. It fills the number fields and leaves
// the answer codes alone.
void first_group_dimensions(TvxForm& form, std::int32_t& y, std::int32_t column, const PositionModeButton& m)
{
    TMuendung& u = mue();
    // Negative heights are accepted because the outlet may lie below the ridge.
    if (f_MuendRuleBase())
        number_row(form, y, column,
                   {&u.mueH, caption(outlet_position_text::HeightAboveRidge, " (h)"), -10, 200, -1, 10,
                    outlet_position_list::Heights, outlet_position_help::Height},
                   m);
    if (f_MuendHeightOK())
        number_row(form, y, column,
                   {&u.mueD, caption(outlet_position_text::DistanceFromRoof, " (d)"), 0, 100, 0.5, 5,
                    outlet_position_list::Distances, outlet_position_help::Distance},
                   m);
    // Both pitch questions read the one pitch.
    if (f_MuendDistanceOK() || f_MuendPitchRule40())
        number_row(form, y, column, {&u.mueW, caption(outlet_position_text::RoofPitch, ""), 0, 90, 0, 60,
                                     outlet_position_list::Pitches, outlet_position_help::Pitch}, m);
    // The one step of this group that is a choice and not a number: codes 1 and 2 go to a field of
    // their own, and the commit handler differs from the one of the question row.
    if (f_MuendPitchRule25())
        P_RowSelect(&form, y, column,
                    {.Layout = "N.X1",
                     .Caption = f_Text1(st[outlet_position_text::OutletFitting]) + " / " + f_Text1(st[outlet_position_text::OutletRidgeArea]), .Value = &u.mueVbr,
                     .InfoIds = {outlet_position_help::FittingOrRidgeArea}, .OnCommit = P_AskAirSupplyForVbr2},
                    {.LowestCode = 1, .HighestCode = 2, .ListIds = {outlet_position_list::FittingOrRidgeArea},
                     .OnExtra = m.Action,
                     .ExtraHint = m.Hint,
                     .ExtraGlyph = m.Glyph});
    if (f_MuendRuleVbr())
        number_row(form, y, column,
                   {&u.mueDFi, caption(outlet_position_text::DistanceFromRidge, " (s)"), 0, 100, 0, 5,
                    outlet_position_list::Distances, outlet_position_help::RidgeDistance},
                   m);
}

// Returns the line the angle labels begin on.
std::int32_t second_group(TvxForm& form, std::int32_t& y, std::int32_t column, const PositionModeButton& m)
{
    TMuendung& u = mue();
    // In answer mode the angle labels start level with the first question, so this line is taken
    // before any row is drawn.
    std::int32_t anglesY = y;
    if (answer_mode()) {
        position_check_row(form, y, column, {&u.L_GT_15, caption(outlet_position_text::Distance, " (L)"),
                                             question(outlet_position_text::Above, "15 m"),
                                                     outlet_position_help::LengthQuestion, "N.X1"}, m);
        // The two angle questions are asked only while the length rule holds; the build uses the
        // same test again before it draws the angle labels.
        if (f_MuendLengthRule()) {
            position_check_row(form, y, column, {&u.HW_GT_10, caption(outlet_position_text::ElevationAngle, " (beta)"),
                                                         question(outlet_position_text::Above, "10\xB0"), outlet_position_help::ElevationQuestion, "N.X1"},
                      m);
            position_check_row(form, y, column, {&u.BW_GT_30, caption(outlet_position_text::AngleInPlan, " (alfa)"),
                                                         question(outlet_position_text::Above, "30\xB0"), outlet_position_help::AngleInPlanQuestion, "N.10"},
                      m);
        }
        return anglesY;
    }
    number_row(form, y, column, {&u.mueL, caption(outlet_position_text::Distance, " L"), 0, 10000, 0, 100,
                                 outlet_position_list::Lengths, outlet_position_help::Length}, m);
    // With entered values the labels start one row lower, beside the neighbour distances and not
    // beside L.
    anglesY = y;
    if (f_MuendLengthRule()) {
        // L is the lower limit of all three distances: with L = 12 each accepts 12 to 10000, with
        // a range of 12 to 100. The value is copied at build time, so a changed L reaches these
        // limits only when the page is built again.
        const double L = u.mueL.Value;
        number_row(form, y, column,
                   {&u.mueS0, caption(outlet_position_text::DistanceToNeighbour, " s0"), L, 10000, L, 100,
                    outlet_position_list::Loaded, outlet_position_help::NeighbourDistance0, P_FillS0List},
                   m);
        // s1 and s2 share one list routine, while s0 has its own; all three pass list 1, the list
        // that is filled on demand.
        number_row(form, y, column,
                   {&u.mueS1, caption(outlet_position_text::DistanceToNeighbour, " s1"), L, 10000, L, 100,
                    outlet_position_list::Loaded, outlet_position_help::NeighbourDistance1, P_FillS12List},
                   m);
        number_row(form, y, column,
                   {&u.mueS2, caption(outlet_position_text::DistanceToNeighbour, " s2"), L, 10000, L, 100,
                    outlet_position_list::Loaded, outlet_position_help::NeighbourDistance2, P_FillS12List},
                   m);
    }
    return anglesY;
}

// The format must hold exactly one floating-point conversion, since one double is passed. "beta =
// %.0f" with 12.4 gives "beta = 12"; a text longer than 47 characters is cut off.
std::string angle_label(const char* format, double degrees)
{
    char text[48];
    std::snprintf(text, sizeof text, format, degrees);
    return text;
}

} // namespace

// Does more than draw: it writes answer codes and states, the page caption and the wind pressure
// into shared data. Calling it again therefore also refreshes these values.
void P_BuildOutletPositionPage(TvxForm& form)
{
    std::int32_t column = 16;
    P_PageGeometry(form, -1, -1, -1, 21, column, true);
    std::int32_t y = 12;
    TMuendung& u = mue();

    // False for course code 4. This one flag decides about the forced answers, the mode button and
    // whether the group of rule A is drawn at all.
    const bool byRun = EDaten.KonzepE.LageVerlauf.Code != 4;
    if (!byRun) {
        // Without a roof of its own only the neighbouring building counts;
        // its angles are taken as exceeded.
        u.L_GT_15.Code = 1;
        u.HW_GT_10.Code = 2;
        u.BW_GT_30.Code = 2;
        // The forced codes replace whatever was answered before, on every build; the state word
        // tells them apart from the user's own answers.
        u.L_GT_15.State = u.HW_GT_10.State = u.BW_GT_30.State = kPositionSetByProgram;
    } else {
        // Only the mark is cleared here. The codes stay, so answers forced earlier under course
        // code 4 are still in the record at this point.
        u.L_GT_15.State = u.HW_GT_10.State = u.BW_GT_30.State = 0;
    }
    const PositionModeButton m = mode_button(byRun);

    // The caption reads the verdicts of the answers as they stand before
    // this build brings them in line with the dimensions.
    std::string caption = f_Text1(f_CapFlueVertical(3)) + " - " + f_Text1(st[outlet_position_text::OutletFitting]);
    // The local string hides the helper function caption() for the rest of this function, so the
    // rows below build their captions with f_Text1() directly.
    if (f_MuendungRuleA() || f_MuendungRuleB()) caption += " (" + f_LowerFirst(f_Text1(st[outlet_position_text::AfterRuleB])) + ")";
    PageCaptionOverride = caption;

    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    P_UpdateMuendWid();
    // The row leads to the page ChimneyOutletAccessory, which is registered below with
    // PA_SchoPage118, where the fitting itself is edited.
    P_RowWindow(&form, y, column,
                {.Layout = "N.X2", .Caption = st[outlet_position_text::OutletFitting],
                 .InfoIds = {outlet_position_help::OutletFitting}},
                {.OnExtra = m.Action, .ExtraHint = m.Hint, .ExtraGlyph = m.Glyph,
                 .LinkedPage = page_id::ChimneyOutletAccessory,
                 .WindowText = f_OutletSelectionLine()});
    P_SeparatorRow(&form, y, column);
    // Where the rules do not apply the page ends after the fitting row. The sync and the wind
    // pressure assignment further down are then skipped as well, so the record keeps its former
    // values for them.
    if (!f_MuendungRegionRules()) return;

    if (byRun) {
        group_head(form, y, column, outlet_position_text::RuleA, P_PaintMuendSketch1);
        if (answer_mode()) first_group_answers(form, y, column, m);
        else first_group_dimensions(form, y, column, m);
        P_HalfRow(y);
        P_SeparatorRow(&form, y, column);
    }

    // Stands outside the branch above because the group of rule B is drawn for every course code.
    // Moving it up past the caption would change which verdicts the caption reads; moving it down
    // would let the second group test answers not yet brought in line.
    P_SyncMuendung();
    group_head(form, y, column, outlet_position_text::RuleB, P_PaintMuendSketch2);
    std::int32_t anglesY = second_group(form, y, column, m);
    if (f_MuendLengthRule()) {
        // Both labels pass the same anglesY, which carries the line from the first to the second;
        // y is left alone, as the labels share lines with rows already drawn.
        P_LabelRight(&form, anglesY, kSecondColumn, angle_label("beta = %.0f\xB0", MuendBeta));
        P_LabelRight(&form, anglesY, kSecondColumn, angle_label("alfa  = %.0f\xB0", MuendAlfa));
    }

    P_SeparatorRow(&form, y, column);
    // Set before the row is built, so the field shows the result of f_MuendungPL() for the current
    // state on each build.
    u.PL.Value = f_MuendungPL();
    // Remembers the line of the wind pressure row, because number_row() moves y past it before the
    // picture is placed.
    const std::int32_t plY = y;
    number_row(form, y, column, {&u.PL, f_Text1(st[outlet_position_text::WindPressureOutlet]), 0, 100, 0, 40,
                                 outlet_position_list::WindPressures, outlet_position_help::WindPressure}, m);
    // The verdicts are asked a second time, now after the sync, so the picture can differ from the
    // caption of the same build.
    if (f_MuendungRuleA() || f_MuendungRuleB()) {
        std::int32_t x = -10;
        // Drawn 4 above the line of the row: with the row at 300 the 19 high picture covers 296 to
        // 315.
        P_AddPicture(&form, x, plY - 4, 19, 19, "Achtung2", st[outlet_position_text::AfterRuleB], false,
                     vx::widgets::clWhite);
    }
}

void PA_SchoPage117(TvxForm& form) { P_BuildOutletPositionPage(form); }

namespace {

// Pages 118 and 121 differ only in their parent page.
void outlet_fitting_page(TvxForm& form)
{
    // Shared body of both fitting pages. It sets only the frame, caption and navigation place; the
    // rows come from P_MuendWidBlock(), so a change there shows on both pages.
    std::int32_t band = 16;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    // The text entry holds two forms; this page takes its caption through f_Text2(), the position
    // page through f_Text1().
    PageCaptionOverride = f_Text2(st[outlet_position_text::OutletFitting]);
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    P_MuendWidBlock(form, y);
}

} // namespace

void PA_SchoPage118(TvxForm& form) { outlet_fitting_page(form); }
void PA_SchoPage121(TvxForm& form) { outlet_fitting_page(form); }

// Ties page ids to builders; the damper, lengths and outer layer builders are defined elsewhere
// and only registered here. It has to run before one of these pages is looked up in the page
// table.
void P_RegisterOutletPositionPages()
{
    P_RegisterPageBuilder(page_id::DamperAssignment, PA_DamperAssignment);
    P_RegisterPageBuilder(page_id::Damper, PA_Damper);
    // Despite its name this id opens the outlet position page with rules A and B, not a fitting
    // page.
    P_RegisterPageBuilder(page_id::ChimneyFittings, PA_SchoPage117);
    P_RegisterPageBuilder(page_id::ChimneyOutletAccessory, PA_SchoPage118);
    P_RegisterPageBuilder(page_id::ChimneyCourse, PA_SchoLengths);
    P_RegisterPageBuilder(page_id::ChimneyOuterLayers, PA_SchoOuterLayers);
    // Has its own entry point although the content equals that of PA_SchoPage118, so the two pages
    // stay separate entries in the page table.
    P_RegisterPageBuilder(page_id::ChimneyOutletFitting, PA_SchoPage121);
}
