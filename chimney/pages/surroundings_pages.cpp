#include "chimney/pages/surroundings_pages.h"
#include "core/values/value_ranges.h"

#include "calc/geometry/item_lengths.h"
#include "calc/predicates/norm_options.h"
#include "calc/topology/letter_sets.h"
#include "calc/walls/wall_resistance.h"
#include "chimney/pages/page_services.h"
#include "chimney/product_rules.h"
#include "core/ids/page_ids.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "heaters/pages/flue_product_rows.h"
#include "shell/project/current_items.h"
#include "shell/shell_service.h"
#include "texts/captions/product_texts.h"
#include "texts/captions/section_titles.h"
#include "texts/format/value_format.h"
#include "texts/lists/picture_keys.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/form_base.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::int32_t kSetByProgram = 129;
constexpr std::int32_t kHighestSurroundingsCode = 2147483647;

// A length with the unit the chimney's lengths show.
std::string length_text(double m)
{
    TZahl z = EDaten.SBauhoehe;
    z.Value = m;
    return f_FmtValueRecUnit(z);
}

// "up to <length>": the label beside each zone row.
std::string zone_label(double length, bool every)
{
    std::string t = f_Text1(st[2562]);
    if (every) vx::replace_all(t, "%%", length_text(length));
    else vx::replace_first(t, "%%", length_text(length));
    return f_LowerFirst(t);
}

struct ModeButton {
    std::string Glyph, Hint;
    TRowProc Action = NoCallback;
};

ModeButton zone_mode_button(const TAuswahl& mode, TRowProc toggle)
{
    if (mode.Code == 1) return {"SB_F5Alter1", st[2459], toggle};
    if (mode.Code == 2) return {"SB_F5Alter2", st[2459], toggle};
    return {};
}

// A zone row's bound: what the zones above leave, never below 0 (zone 1 may
// already exceed a chimney that has since been shortened).
double left_over(double total, double used) { return std::max(0.0, total - used); }

void zone_row(TvxForm& form, std::int32_t& y, std::int32_t column, TZahl& value, const std::string& caption,
              std::int32_t topic, std::int32_t list, double high, const ModeButton& m)
{
    P_RowReal(&form, y, column,
              {.Layout = "N.R.E", .Caption = caption, .Value = &value, .InfoIds = {topic}, .OnCommit = P_InputChanged},
              {.RangeLow = 0, .RangeHigh = high, .MinValue = 0, .MaxValue = high, .ListIds = {list},
               .OnExtra = m.Action, .ExtraHint = m.Hint, .ExtraGlyph = m.Glyph});
}

// A free surface puts the whole length into the outside zone.
void wholly_in_the_open(Arr<TZahl, 1, 3>& len, Arr<TZahl, 1, 3>& share, double total)
{
    for (int k = 1; k <= 3; ++k) {
        len[k].Value = k == 1 ? total : 0;
        share[k].Value = k == 1 ? 1 : 0;
    }
}

double value_or_zero(const TZahl& z) { return f_IsUndefined(z.Value) ? 0.0 : z.Value; }

// The three zone rows of a length split: lengths (with the zone label below
// each) or fractions; `rows` limits them to the first.
void zone_rows(TvxForm& form, std::int32_t& y, std::int32_t column, bool lengths, Arr<TZahl, 1, 3>& len,
               Arr<TZahl, 1, 3>& share, double total, int rows, const std::string& label, bool labelFractions,
               int firstLengthText, int firstShareText, const ModeButton& m)
{
    const std::int32_t labelColumn = column + 8;
    static constexpr int kLengthTexts[] = {0, 1420, 1421};
    static constexpr int kShareTexts[] = {0, 231, 232};
    for (int k = 1; k <= rows; ++k) {
        double used = 0;
        for (int j = 1; j < k; ++j) used += value_or_zero(lengths ? len[j] : share[j]);
        if (lengths) {
            const int text = k == 1 ? firstLengthText : kLengthTexts[k - 1];
            zone_row(form, y, column, len[k], st[text], 8810 + k, 8700, left_over(total, used), m);
        } else {
            const int text = k == 1 ? firstShareText : kShareTexts[k - 1];
            zone_row(form, y, column, share[k], st[text], 8820 + k, 8710, left_over(1.0, used), m);
        }
        if (lengths || labelFractions) P_LabelRight(&form, y, labelColumn, label);
    }
}

void extension_section(TvxForm& form, std::int32_t& y, std::int32_t column)
{
    EDaten.HueS.Value = 0;
    const double h = f_ExtLengthSplit();
    P_HeadingLeft(&form, y, column, st[2525]);
    const std::string label = zone_label(h, false);
    P_HalfRow(y);
    const ModeButton m = zone_mode_button(CommonData0.AlterSVObfLenAnt, P_ToggleAlterSVObfLenAnt);
    TAKGeoE& g = EDaten.AKGeoE[std::clamp<std::int32_t>(f_SGeoSetOfLetter(33), 0, 95)];
    g.LenFKW[3].State = kSetByProgram;
    g.AntFKW[3].State = kSetByProgram;
    P_RowCheck(&form, y, column,
               {.Layout = "N.C", .Caption = st[944], .Value = &EDaten.SVObfGanzFrei, .InfoIds = {8830},
                .OnCommit = P_InputChanged});
    P_HalfRow(y);
    if (EDaten.SVObfGanzFrei.Code == 2) {
        wholly_in_the_open(g.LenFKW, g.AntFKW, h);
    } else {
        zone_rows(form, y, column, CommonData0.AlterSVObfLenAnt.Code == 1, g.LenFKW, g.AntFKW, h, 3, label, false,
                  1419, 230, m);
    }
    P_SeparatorRow(&form, y, column);
}

std::string zone_note(double H)
{
    if (EDaten.KonzepE.LageVerlauf.Code == 4) return {};
    const std::int32_t id = EDaten.KonzepE.Verlaengerung.Code == 2 ? 41055 : f_HueSApplies() ? 41051 : 41052;
    std::string note = f_MeldText(id);
    vx::replace_first(note, "%%", length_text(H));
    return note;
}

void chimney_zones(TvxForm& form, std::int32_t& y, std::int32_t column)
{
    for (int k = 1; k <= 3; ++k) {
        if (f_IsUndefined(EDaten.SLenFKW[k].Value)) EDaten.SLenFKW[k].Value = 0;
        if (f_IsUndefined(EDaten.SAntFKW[k].Value)) EDaten.SAntFKW[k].Value = 0;
    }
    const double H = f_SchoLengthSplit(-1);
    const bool extension = EDaten.KonzepE.Verlaengerung.Code == 2;
    if (extension) {
        std::int32_t hy = y;
        P_HeadingLeft(&form, hy, column, f_CapFlueVertical(3));
    }
    const std::string label = zone_label(H, true);
    const std::string note = zone_note(H);
    if (!note.empty()) P_LabelRight(&form, y, column, note, true, 45);
    P_HalfRow(y);
    const ModeButton m = zone_mode_button(CommonData0.AlterSObfLenAnt, P_ToggleAlterSObfLenAnt);
    EDaten.SLenFKW[3].State = kSetByProgram;
    EDaten.SAntFKW[3].State = kSetByProgram;
    const int run = EDaten.KonzepE.LageVerlauf.Code;
    if (run != 4) {
        P_RowCheck(&form, y, column,
                   {.Layout = "N.C", .Caption = st[944], .Value = &EDaten.SObfGanzFrei, .InfoIds = {8810},
                    .OnCommit = P_InputChanged});
        P_HalfRow(y);
    }
    if (EDaten.SObfGanzFrei.Code == 2) {
        wholly_in_the_open(EDaten.SLenFKW, EDaten.SAntFKW, H);
        return;
    }
    const int rows = run == 1 || run == 4 ? 3 : 1;
    zone_rows(form, y, column, CommonData0.AlterSObfLenAnt.Code == 1, EDaten.SLenFKW, EDaten.SAntFKW, H, rows, label,
              true, 1419, 230, m);
    if (run == 4) return;
    P_HalfRow(y);
    std::string letter;
    f_LageVerlaufLetter(letter);
    P_RowSelect(&form, y, column,
                {.Layout = "N.X1", .Caption = st[967], .Value = &EDaten.SHausKontakt, .InfoIds = {8825},
                 .OnCommit = P_InputChanged},
                {.LowestCode = 0, .HighestCode = kHighestSurroundingsCode, .ListIds = {8825}, .ListFilter = letter});
}

} // namespace

void PA_SchoLengths(TvxForm& form)
{
    std::int32_t column = 16;
    P_PageGeometry(form, -1, -1, -1, 21, column, true);
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    const TAuswahl& run = EDaten.KonzepE.LageVerlauf;
    PageCaptionOverride = f_Text1(f_CapFlueVertical(3)) + " - " + f_Text1(st[2527]) + " (" +
                          f_AuswahlText(run, {4050}) + ")";

    P_SyncBuildingHeight(false);
    const double L = f_SchoTotalLengthExt(0);
    const std::int32_t heightY = y;
    P_RowReal(&form, y, column,
              {.Layout = "N.R.E", .Caption = f_Text1(st[357]) + " (B)", .Value = &EDaten.SBauhoehe, .InfoIds = {8724},
               .OnCommit = P_InputChanged},
              {.RangeLow = L, .RangeHigh = 100, .MinValue = 0, .MaxValue = 1000, .ListIds = {8700}});
    std::string least = f_Text1(st[1597]);
    vx::replace_first(least, "%%", length_text(L));
    std::int32_t ly = heightY;
    P_LabelRight(&form, ly, column + 8, "(" + f_LowerFirst(least) + ")");
    P_SeparatorRow(&form, y, column);

    if (EDaten.KonzepE.Verlaengerung.Code == 2) {
        extension_section(form, y, column);
    } else if (f_HueSApplies()) {
        P_RowReal(&form, y, column,
                  {.Layout = "N.R.E", .Caption = f_ProductClassCaption(), .Value = &EDaten.HueS, .InfoIds = {8780},
                   .OnCommit = P_InputChanged},
                  {.RangeLow = 0, .RangeHigh = 1, .MinValue = 0,
                   .MaxValue = vx::value_range(vx::TRange::HeightAboveShaft).Max, .ListIds = {8700}});
        P_SeparatorRow(&form, y, column);
    }

    chimney_zones(form, y, column);

    if (run.Code != 4) {
        P_HalfRow(y);
        P_RowWindow(&form, y, column,
                    {.Layout = "N.X1", .Caption = st[2780], .InfoIds = {8900}},
                    {.LinkedPage = page_id::ChimneyOuterLayers, .WindowText = f_ItemKindsList()});
    }
}

namespace {

// The notes on a cladding whose layers are not known, by norm series.
const char* const kUnknownCladdingNote2 =
    "In diesem Fall wird angenommen, dass die Verkleidung im Freien eine Luftschicht von mindestens 1 cm und "
    "maximal 5 cm ausbildet, so dass nach EN 13384-1 Abschnitt 5.8.3.3 mit dem \xE4u\xDF"
    "eren W\xE4rme\xFC"
    "bergangskoeffizienten 8 W/m\xB2K zu rechnen ist.";
const char* const kUnknownCladdingNote1 =
    "In diesem Fall wird angenommen, dass die Verkleidung im Freien eine Luftschicht von mindestens 1 cm und "
    "h\xF6"
    "chstens 5 cm aufweist, so dass nach DIN 4705-1 Abschnitt 8.2.2 mit dem \xE4u\xDF"
    "eren W\xE4rme\xFC"
    "bergangskoeffizienten 8 W/m\xB2K gerechnet werden darf.";

} // namespace

void PA_SchoOuterLayers(TvxForm& form)
{
    CurrentAKItem = f_FindLetterSet(SelectedElement, vx::e2b_sets(EDaten.E2B.SGeoES), 33);
    std::int32_t column = 16;
    P_PageGeometry(form, -1, -1, -1, 20, column, true);
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    const bool zone2 = f_SZusZoneUsed(2);
    f_SZusZoneUsed(3);
    bool zone1Layers = false;
    for (int z = 1; z <= 2; ++z) {
        const bool used = z == 1 || zone2;
        const bool last = z == 2 || !zone2;
        if (z == 2 && !zone1Layers) P_SeparatorRow(&form, y, column);
        TAuswahlCode& present = EDaten.xSZusSchichtVorh[z];
        if (used) {
            P_RowCheck(&form, y, column,
                       {.Layout = "N.X1", .Caption = f_ItemKindText3(z), .Value = &present, .InfoIds = {8910 + z},
                        .OnCommit = P_InputChanged},
                       {.Text = st[2778]});
            if (z == 1 && present.Code == 2) {
                P_RowCheck(&form, y, column,
                           {.Layout = "0.X1", .Caption = st[596], .Value = &EDaten.SZusSchichtImFreienBekannt,
                            .InfoIds = {8918}, .OnCommit = P_InputChanged},
                           {.Text = st[596]});
                if (EDaten.SZusSchichtImFreienBekannt.Code == 2)
                    P_RowCheck(&form, y, column,
                               {.Layout = "0.X1", .Caption = st[596], .Value = &EDaten.SZusSchichtImFreienWDW01,
                                .InfoIds = {8919}, .OnCommit = P_InputChanged},
                               {.Text = st[1395]});
            }
        }
        P_HalfRow(y);
        if (!used || present.Code != 2) continue;
        const bool known = EDaten.SZusSchichtImFreienBekannt.Code == 2;
        const bool resistance = EDaten.SZusSchichtImFreienWDW01.Code == 2;
        if (z == 2 || (known && !resistance)) {
            P_SZusSchichtLambdas(z);
            P_AddSZusSchichtRows(&form, y, 5, z, P_InputChanged, last);
            if (z == 1) zone1Layers = true;
        } else if (!known && f_LanguageGerman()) {
            P_LabelRight(&form, y, column, f_NormSeries2() ? kUnknownCladdingNote2 : kUnknownCladdingNote1);
            y -= f_LineHeight() / 2;
        }
    }
}
