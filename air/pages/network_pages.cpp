// The list of installation rooms (page 49), the basic data of a network
// (page 50) and the section count of a duct (page 142), and the
// registration of every network page beyond the room pages.
#include "air/pages/network_pages.h"

#include "air/air_side_services.h"
#include "air/network_model.h"
#include "air/network_queries.h"
#include "air/openings_ducts.h"
#include "air/pages/room_page_services.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/topology/installation_topology.h"
#include "core/ids/page_ids.h"
#include "ui/editor/pane_helpers.h"
#include "core/records/working_records.h"
#include "texts/captions/product_texts.h"
#include "texts/captions/room_texts.h"
#include "texts/lists/picture_keys.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/row_factory.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <algorithm>

using vx::kRoomRowColumn;

namespace {

void basics_ways(TvxForm& form, int a, std::int32_t& y)
{
    TLvbE& l = EDaten.LvbE[a];
    TRaumE& r1 = l.RaumE[1];
    if (l.LvbKategorie.Code == 2) {
        if (r1.RZulArtE.Code == -1) {
            l.MitPLBer.Code = 1;
            r1.RZulArtE.Code = 2;
        }
        if (r1.RAblArtE.Code == -1) r1.RAblArtE.Code = 2;
    } else {
        P_RowCheck(&form, y, kRoomRowColumn,
                   {.Layout = "N.X1", .Caption = f_Text(st[833]), .Value = &r1.xRFenVorhE, .InfoIds = {11100},
                    .OnCommit = P_LvbInputChangedAll});
        P_QuarterRow(y);
        if (f_LvbRALDVorh(a)) {
            // Before the text of the inlets' row, never on it.
            std::int32_t x = f_PictureBeforeText(form, vx::column_pixels(kRoomRowColumn), f_Text(st[166]), 48, 10);
            P_AddPicture(&form, x, y - 2, 48, 36, "ALD", f_Text(st[168]), true, vx::gForms.Colours.Page);
        }
        P_SpeedButton(&form, {.Top = y - 4, .Left = form.TargetInnerWidth - 27, .Glyph = "SB_Info",
                              .Hint = f_InfoHintText(f_Text2(st[166])), .OnClick = P_ShowRoomInfo, .Tag = 11219});
        P_RowCheck(&form, y, kRoomRowColumn,
                   {.Layout = "N.X2", .Caption = f_Text(st[166]), .Value = &l.RALDVorhE, .InfoIds = {11439},
                    .OnCommit = P_LvbInputChangedCb},
                   {.Text = f_Text(st[2565])});
        P_HalfRow(y);
    }
    P_RowSelect(&form, y, kRoomRowColumn,
                {.Layout = "N.X1", .Caption = f_Text(st[2751]), .Value = &r1.RZulArtE, .InfoIds = {11110},
                 .OnCommit = P_LvbInputChangedCb},
                {.LowestCode = -1, .HighestCode = 99, .ListIds = {11110}, .ListFilter = "1"});
    P_QuarterRow(y);
    P_RowSelect(&form, y, kRoomRowColumn,
                {.Layout = "N.X1", .Caption = f_Text(st[72]), .Value = &r1.RAblArtE, .InfoIds = {11140},
                 .OnCommit = P_LvbResultsChanged},
                {.LowestCode = -1, .HighestCode = 99, .ListIds = {11140}, .ListFilter = "A"});
    P_SeparatorRow(&form, y, 1);
}

void basics_pressure(TvxForm& form, int a, std::int32_t& y)
{
    TLvbE& l = EDaten.LvbE[a];
    if (f_IsRoomAirIndependent()) {
        P_HalfRow(y);
        const std::string text =
            f_WARaumWerzCount(a) < 2 ? f_MeldText(40310) : f_MeldText(40312) + " " + f_MeldText(40314);
        // A sentence: it reads from the value column on, not as a caption.
        P_LabelRight(&form, y, kRoomRowColumn, text);
    }
    if (f_IsAirViaLvbDucts())
        P_RowWindow(&form, y, kRoomRowColumn,
                    {.Layout = "N.X1", .Caption = f_Text(st[613]), .InfoIds = {11146}},
                    {.LinkedPage = page_id::VentilationOpenings, .WindowText = f_OpeningText(3, a, 1, true, 1)});
    if (f_LvbRoom1HasAirWay(a)) {
        (void)f_LvbDPLBasis(a);
        P_RowCheck(&form, y, kRoomRowColumn,
                   {.Layout = "N.C", .Caption = f_Text(f_DataModeCaption()), .Value = &l.MitPLBer,
                    .InfoIds = {11120}, .OnCommit = P_LvbResultsChanged});
        P_HalfRow(y);
        if (f_LvbPLBerActive(a)) {
            l.dPLBasis.State = 3;
            (void)f_LvbDPLBasis(a);
            P_LabelLeft(&form, y, kRoomRowColumn, st[595]);
            TMV* way = P_RowWindow(&form, y, kRoomRowColumn,
                                   {.Layout = "N.X", .Caption = f_OpeningKindText(1, a, 1), .InfoIds = {11122}},
                                   {.LinkedPage = page_id::SupplyAir, .WindowText = f_OpeningText(1, a, 1, true, 1)});
            if (way) way->Editable = l.RaumE[1].RZulArtE.Code > -1 ? 1 : 0;
        }
    }
    if (f_LvbUsesDPLBasis(a)) {
        (void)f_LvbDPLBasis(a);
        P_RowReal(&form, y, kRoomRowColumn,
                  {.Layout = "N.R.E", .Caption = f_Text(st[2470]), .Value = &l.dPLBasis, .InfoIds = {11180},
                   .OnCommit = P_LvbResultsChanged},
                  {.RangeLow = 0, .RangeHigh = 4, .MinValue = 0, .MaxValue = 100, .ListIds = {11180}});
        P_NextRow(y);
    } else {
        l.dPLBasis.State = 3;
        (void)f_LvbDPLBasis(a);
    }
}

void basics_use(TvxForm& form, int a, std::int32_t& y)
{
    TLvbE& l = EDaten.LvbE[a];
    P_SeparatorRow(&form, y, 1);
    std::int32_t ly = y;
    P_HeadingLeft(&form, ly, kRoomRowColumn, f_Text(st[1827]));
    P_RowCheck(&form, y, kRoomRowColumn,
               {.Layout = "0.X1", .Caption = f_Text(st[1827]) + " - " + f_Text(st[595]), .Value = &l.NutzEinhAngegeben,
                .InfoIds = {11022}, .OnCommit = P_LvbResultsChanged},
               {.Text = f_Text(st[595])});
    if (l.NutzEinhAngegeben.Code != 2) return;
    P_HalfRow(y);
    P_LabelLeft(&form, y, kRoomRowColumn, f_MeldText(40320));
    P_HalfRow(y);
    P_RowSelect(&form, y, kRoomRowColumn,
                {.Layout = "N.X1", .Caption = f_Text(st[1827]), .Value = &l.Nutzungseinheit, .InfoIds = {11020}},
                {.LowestCode = -1, .HighestCode = 9999, .ListIds = {11020}});
    P_RowString(&form, y, kRoomRowColumn,
                {.Layout = "N.X1", .Caption = f_Text(st[1826]), .Value = &l.Nutzer, .InfoIds = {11030}});
    const std::int32_t alter = CommonData0.AlterRaumBez.Code;
    P_RowSelect(&form, y, kRoomRowColumn,
                {.Layout = "N.X1", .Caption = f_Text(st[2036]), .Value = &l.RaumE[1].RBezE, .InfoIds = {11041},
                 .OnCommit = P_LvbRoomNameChanged},
                {.LowestCode = -1, .HighestCode = 9999, .ListIds = {11040 + alter}, .OnExtra = P_ToggleAlterRaumBez,
                 .ExtraHint = f_Text(st[2037]), .ExtraGlyph = f_AlterPicName(alter, 0, 1), .ListFilter = "A"});
}

} // namespace

// ---- page 49 -------------------------------------------------------------------------------

void PA_LvbAssignment(TvxForm& form)
{
    std::int32_t band = 3;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    P_HeadingWithRule(&form, y, f_Text(st[2641]), f_Text(st[1827]));
    const std::int32_t rooms = std::min<std::int32_t>(f_WARaumCount(), 30);
    for (int i = 1; i <= rooms; ++i) {
        P_SetMuendungFirstVbr(1);
        const std::int32_t top = y;
        std::string summary;
        P_LvbSummary(i, summary);
        std::int32_t ly = top;
        P_LabelRightTag(&form, ly, 14, summary, i);
        TMV* row = P_RowTextWin(&form, y, 3,
                                {.Layout = "3.8", .Caption = f_Text(st[1801]), .Value = &EDaten.E2B.WARaumES[i],
                                 .InfoIds = {2830}, .OnCommit = P_WARaumLettersChanged, .LinkId = i},
                                {.LinkedPage = page_id::AirNetwork});
        // The row's button opens the basics of this installation room.
        if (row) row->PageArg1 = i;
        // Each block takes at least four rows, however short its summary.
        y = std::max({y, ly, top + 4 * f_LineHeight()});
    }
}

// ---- page 50 -------------------------------------------------------------------------------

void PA_LvbNetwork(TvxForm& form)
{
    const int a = f_CurrentLvb();
    vx::gNetworkPages.BasicsLvb = a;
    TLvbE& l = EDaten.LvbE[a];
    TRaumE& r1 = l.RaumE[1];
    std::int32_t band = kRoomRowColumn;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    PageCaptionOverride = f_LetterTitleB(a);
    if (r1.RZulArtE.Code == -1 && r1.RAblArtE.Code != -1) {
        r1.RAblArtE.Code = -1;
        r1.RAblArtE.Text.clear();
        P_SetMeldById(1, f_Text(st[72]), 22060);
    }
    P_SetMuendungFirstVbr(1);
    P_RowSelect(&form, y, kRoomRowColumn,
                {.Layout = f_DefaultLayoutCode(), .Caption = f_Text(st[1300]), .Value = &l.LvbKategorie,
                 .InfoIds = {11010}, .OnCommit = P_LvbResultsChanged},
                {.LowestCode = 1, .HighestCode = 3, .ListIds = {11010}});
    P_SeparatorRow(&form, y, 1);
    P_HalfRow(y);
    basics_ways(form, a, y);
    basics_pressure(form, a, y);
    y = std::max(y, f_FreeHeight(form, y, 9));
    if (l.LvbKategorie.Code != 2) basics_use(form, a, y);
}

// ---- page 142 ------------------------------------------------------------------------------

void PA_LKanSectionCount(TvxForm& form)
{
    const int n = f_CurrentLvb();
    std::int32_t band = kRoomRowColumn;
    P_PageGeometry(form, -1, -1, -1, 10, band, true);
    std::int32_t y = 12;
    const std::int32_t top = y;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    struct TMode {
        std::int32_t Caption, Info, Note;
    };
    static constexpr TMode kModes[] = {{2762, 4930, 42201}, {76, 4940, 42202}, {613, 4950, 42204}};
    std::string note;
    const std::int32_t k = LKanEditMode;
    if (k >= 1 && k <= 3) {
        const TMode& m = kModes[k - 1];
        PageCaptionOverride = k == 1 ? f_Text2(st[2762]) + " " + f_Text2(st[93])
                                     : f_Text(st[m.Caption]) + " " + f_Text(st[93]);
        P_RowSelect(&form, y, kRoomRowColumn,
                    {.Layout = "N.X1", .Caption = st[m.Caption], .Value = &EDaten.LvbE[n].LKSubAbs[k],
                     .InfoIds = {m.Info}, .OnCommit = P_LvbInputChanged},
                    {.LowestCode = 1, .HighestCode = 3, .ListIds = {104}});
        note = f_MeldText(m.Note);
    }
    y = std::max(y, top + 3 * f_LineHeight());
    P_SeparatorRow(&form, y, 1);
    P_LabelLeftRight(&form, y, kRoomRowColumn, "[@F+]" + f_Text1(st[1185]), note);
}

void PA_LvbPage142(TvxForm& form) { PA_LKanSectionCount(form); }

void P_RegisterAirNetworkPages()
{
    P_RegisterPageBuilder(page_id::InstallationRoomAssignment, PA_LvbAssignment);
    P_RegisterPageBuilder(page_id::AirNetwork, PA_LvbNetwork);
    P_RegisterPageBuilder(page_id::SupplyAir, PA_LvbPage51);
    P_RegisterPageBuilder(page_id::SupplyAirResistances, PA_LvbPage52);
    P_RegisterPageBuilder(page_id::AirDuctOpening, PA_LvbPage53);
    P_RegisterPageBuilder(page_id::ExhaustAir, PA_LvbPage54);
    P_RegisterPageBuilder(page_id::ExhaustAirResistances, PA_LvbPage55);
    P_RegisterPageBuilder(page_id::OutsideOpening, PA_LvbPage56);
    P_RegisterPageBuilder(page_id::VentilationOpenings, PA_LvbPage57);
    P_RegisterPageBuilder(page_id::VentilationOpeningResistances, PA_LvbPage58);
    P_RegisterPageBuilder(page_id::VentilationOpening, PA_LvbPage59);
    P_RegisterPageBuilder(page_id::NetworkSupplyAir, PA_LvbPage131);
    P_RegisterPageBuilder(page_id::NetworkAirConnections, PA_LvbPage132);
    P_RegisterPageBuilder(page_id::NetworkAirConnection, PA_LvbPage133);
    P_RegisterPageBuilder(page_id::NetworkAirConnectionEntry, PA_LvbPage132);
    P_RegisterPageBuilder(page_id::NetworkAirConnectionDetail, PA_LvbPage135);
    P_RegisterPageBuilder(page_id::NetworkSupplyAirResistances, PA_LvbPage136);
    P_RegisterPageBuilder(page_id::NetworkAirDuctOpening, PA_LvbPage137);
    P_RegisterPageBuilder(page_id::NetworkExhaustAir, PA_LvbPage138);
    P_RegisterPageBuilder(page_id::NetworkExhaustAirResistances, PA_LvbPage139);
    P_RegisterPageBuilder(page_id::NetworkOutsideOpening, PA_LvbPage140);
    P_RegisterPageBuilder(page_id::NetworkAirDemand, PA_LvbPage141);
    P_RegisterPageBuilder(page_id::NetworkSections, PA_LvbPage142);
    P_RegisterPageBuilder(page_id::NetworkResults, PA_LvbResults);
    P_RegisterPageBuilder(page_id::NetworkResultDetails, PA_LvbResultDetails);
}
