#include "heaters/pages/heater_detail_callbacks.h"

#include "chimney/chimney_service.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "exchange/exchange_service.h"
#include "heaters/pages/approval_rows.h"
#include "heaters/pages/heater_callbacks.h"
#include "heaters/pages/heater_pages_state.h"
#include "heaters/heater_takeover.h"
#include "heaters/required_cross_section.h"
#include "heaters/pages/page_helpers.h"
#include "shell/project/current_items.h"
#include "texts/captions/product_texts.h"
#include "texts/info/help_texts.h"
#include "texts/info/info_texts.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/page_switch.h"

#include <algorithm>

namespace {

using vx::heater_pages::rebuild;
using vx::heater_pages::werz;
using vx::heater_pages::without_first_field;

// The texts of the detail callbacks, by their number in the text table.
namespace detail_text {
constexpr int Information = 1253; // Information
} // namespace detail_text

// The help and information the buttons open.
namespace detail_help {
// the maker's information of a draught diverter and of a heat exchanger
constexpr std::int32_t DiverterMaker = 80;
constexpr std::int32_t ExchangerMaker = 84;
// the heat generator's type sheet (shown for row 87), the heat exchanger's
// and the draught diverter's
constexpr std::int32_t HeaterType = 620;
constexpr std::int32_t HeaterTypeRow = 87;
constexpr std::int32_t ExchangerType = 624;
constexpr std::int32_t DiverterType = 650;
// the row of the draught diverter's type help
constexpr std::int32_t DiverterTypeRow = 68;
// the information on the certified-device list
constexpr std::int32_t CertifiedDevices = 850;
} // namespace detail_help

// The messages the callbacks show.
namespace detail_message {
constexpr std::int64_t CertifiedDevices = 93100; // "The boiler information states how the heat generator may be ..."
} // namespace detail_message

// Maker row of a product of the heat generator: info texts of the chosen
// line, the delete entry clears maker and type, a new maker drops the type.
void product_maker_chosen(TAuswahl& maker, TAuswahl& type, TString& makerInfo, TString& makerExtra)
{
    makerInfo.Text.clear();
    makerExtra.Text.clear();
    if (maker.Code == -1) {
        maker.Code = 0;
        maker.Text.clear();
    }
    type.Code = 0;
    type.Text.clear();
    if (maker.Code > 0) {
        makerInfo.Text = without_first_field(ChosenRowInfo);
        std::string extra;
        f_ExpandTextRefs(ChosenRowExtraInfo, false, extra);
        makerExtra.Text = extra;
    }
    P_WerzResultsInvalid();
}

// Type row: returns whether a type is chosen afterwards.
bool product_type_chosen(TAuswahl& type, TString& typeInfo, TString& typeExtra)
{
    typeInfo.Text.clear();
    typeExtra.Text.clear();
    if (type.Code == -1) {
        type.Code = 0;
        type.Text.clear();
    }
    if (type.Code > 0) {
        typeInfo.Text = ChosenRowInfo;
        std::string extra;
        f_ExpandTextRefs(ChosenRowExtraInfo, false, extra);
        typeExtra.Text = extra;
    }
    P_WerzResultsInvalid();
    return type.Code > 0;
}

// A document is named when the name is longer than 5 characters and starts
// with ">" (a listed document not offered for download starts with "<").
bool doc_named(const TString& name) { return name.Text.size() > 5 && name.Text[0] == '>'; }

std::string werz_doc_hint(const TWerzE& w, const TString& name)
{
    return f_ApprovalKindText(name.Text) + " " +
           f_ApprovalText(UserCfg.Sprache.Code, w.Hersteller.Text, name.Text, false);
}

void open_doc(const TString& name)
{
    ApprovalButtonsBlink = false;
    rebuild();
    if (!doc_named(name)) return;
    if (!f_OpenWebDocument(vx::product_document::Approval, P_DocUrlZUL(name.Text, ".pdf"), true))
        f_OpenWebDocument(vx::product_document::Approval, P_DocUrlZUL(name.Text, ".PDF"), false);
}

void limit_sides(TQuerschnittE& limited, const TQuerschnittE& by)
{
    for (auto side : {&TQuerschnittE::QX, &TQuerschnittE::QY}) {
        TZahl& z = limited.*side;
        const double bound = (by.*side).Value;
        if (!f_IsUndefined(bound) && bound > 0 && !f_IsUndefined(z.Value) && z.Value > bound) z.Value = bound;
    }
}

} // namespace

void P_WTEMakerChosen()
{
    TWT& t = EDaten.WTE[f_CurrentWerzNo()];
    product_maker_chosen(t.Hersteller, t.Typ, t.HerstInfo, t.HerstZusInfo);
}

void P_WTETypeChosen()
{
    TWT& t = EDaten.WTE[f_CurrentWerzNo()];
    if (product_type_chosen(t.Typ, t.TypInfo, t.TypZusInfo)) return;
    // Without a type the exchanger's product values are no longer the
    // catalogue's: they start again from the defaults.
    const TWT fresh{};
    t.AlterZetaDP = fresh.AlterZetaDP;
    t.Zeta = fresh.Zeta;
    t.AlterDPWS = fresh.AlterDPWS;
    t.QX_Werz = fresh.QX_Werz;
    for (int l = 1; l <= 2; ++l) {
        t.QNGrenz[l] = fresh.QNGrenz[l];
        t.T1Grenz[l] = fresh.T1Grenz[l];
        t.T2Grenz[l] = fresh.T2Grenz[l];
        t.xEta[l] = fresh.xEta[l];
        t.dP[l] = fresh.dP[l];
    }
}

void P_RSSMakerChosen()
{
    TRSS& r = EDaten.RSSE[f_CurrentWerzNo()];
    product_maker_chosen(r.Hersteller, r.Typ, r.HerstInfo, r.HerstZusInfo);
}

void P_RSSTypeChosen()
{
    TRSS& r = EDaten.RSSE[f_CurrentWerzNo()];
    product_type_chosen(r.Typ, r.TypInfo, r.TypZusInfo);
}

void P_WerzSpigotLimit2()
{
    const int n = f_CurrentWerzNo();
    TWerzE& w = EDaten.WerzE[n];
    if (w.WLALage.Code != 2) {
        limit_sides(w.QS[2], w.QS[1]);
        vx::THeaterPagesState& s = vx::gHeaterPages;
        const bool changed = !f_RealEQ(s.SpigotSeenX, w.QS[1].QX.Value) ||
                             !f_RealEQ(s.SpigotSeenY, w.QS[1].QY.Value) || s.SpigotSeenShape != w.QS[1].QForm.Code;
        if (changed) P_ClearAKProductDims();
        s.SpigotSeenX = w.QS[1].QX.Value;
        s.SpigotSeenY = w.QS[1].QY.Value;
        s.SpigotSeenShape = w.QS[1].QForm.Code;
    }
    P_WerzResultsInvalid();
}

void P_WerzSpigotChanged()
{
    P_WerzSpigotLimit2();
    P_AdaptVerbToWLA(f_CurrentWerzNo(), true);
    P_ConnectorsFollowAirInlet(f_CurrentWerzNo());
}

void P_WerzSpigotChangedKeep()
{
    P_WerzSpigotLimit2();
    P_AdaptVerbToWLA(f_CurrentWerzNo(), false);
    P_ConnectorsFollowAirInlet(f_CurrentWerzNo());
}

void P_WerzSpigot1Limited()
{
    TWerzE& w = werz();
    if (w.WLALage.Code != 2) limit_sides(w.QS[1], w.QS[2]);
    // The concentric connecting piece sits on this air connection.
    P_ConnectorsFollowAirInlet(f_CurrentWerzNo());
    P_WerzResultsInvalid();
}

void P_WerzPWAutoSwitch()
{
    TWerzE& w = werz();
    const bool automatic = vx::gHeaterPages.DraughtSignChoice.Code == 2;
    for (int l = 1; l <= 2; ++l) {
        if (automatic)
            w.PW[l].State |= 1;
        else
            w.PW[l].State &= ~1;
    }
    P_WerzResultsInvalid();
}

void P_WTECopyCrossSection()
{
    const int n = f_CurrentWerzNo();
    const TQuerschnittE& spigot = EDaten.WerzE[n].QS[1];
    TQuerschnittE& q = EDaten.WTE[n].QS[1];
    q.QForm = spigot.QForm;
    q.QFormX = spigot.QFormX;
    q.QX.Value = spigot.QX.Value;
    q.QY.Value = spigot.QY.Value;
    q.QX.State &= ~1;
    q.QY.State &= ~1;
    P_WerzResultsInvalid();
    rebuild();
}

void P_ToggleRSSAlterZetaDP()
{
    TAuswahl& a = EDaten.RSSE[f_CurrentWerzNo()].AlterZetaDP;
    a.Code = a.Code == 1 ? 2 : 1;
    rebuild();
}

void P_ShowHKIHelp()
{
    P_ShowInfoText(detail_help::CertifiedDevices, f_Text1(st[detail_text::Information]),
                   f_MeldText(detail_message::CertifiedDevices));
}

// The maker's sheet (address, mail, links and picture of its catalogue line)
// and the type's sheet of the catalogue line of the type row.
void P_ShowWerzMakerInfo()
{
    const TWerzE& w = werz();
    P_ShowInfoTemplate600('W', w.HerstInfo.Text, w.HerstZusInfo.Text);
}

void P_ShowWerzTypeInfo()
{
    const TWerzE& w = werz();
    P_ShowFieldHelp(detail_help::HeaterType, w.TypInfo.Text, w.HerstInfo.Text, 'W', detail_help::HeaterTypeRow,
                    w.Typ.Text);
}

void P_ShowWerzHKIInfo()
{
    const TWerzE& w = werz();
    if (!w.HKIHer.Text.empty()) f_OpenCertifiedDeviceList(w.HKIHer.Text);
}

void P_ShowWTEInfo()
{
    const TWT& t = EDaten.WTE[f_CurrentWerzNo()];
    P_ShowInfoText(detail_help::ExchangerMaker, t.Hersteller.Text, t.HerstInfo.Text);
}

void P_ShowWTETypeHelp()
{
    const TWT& t = EDaten.WTE[f_CurrentWerzNo()];
    P_ShowFieldHelp(detail_help::ExchangerType, t.TypZusInfo.Text, t.Hersteller.Text, 'T', 0, t.Typ.Text);
}

void P_ShowRSSInfo()
{
    const TRSS& r = EDaten.RSSE[f_CurrentWerzNo()];
    P_ShowInfoText(detail_help::DiverterMaker, r.Hersteller.Text, r.HerstInfo.Text);
}

void P_ShowRSSTypeHelp()
{
    const TRSS& r = EDaten.RSSE[f_CurrentWerzNo()];
    P_ShowFieldHelp(detail_help::DiverterType, r.TypZusInfo.Text, r.Hersteller.Text, 'R', detail_help::DiverterTypeRow,
                    r.Typ.Text);
}

void P_OpenWerzApprovalDoc1() { open_doc(werz().DownHE1); }
void P_OpenWerzApprovalDoc2() { open_doc(werz().DownHE2); }

int f_WerzApprovalButtons(TvxForm* form, int w, std::int32_t x, std::int32_t y)
{
    const TWerzE& e = EDaten.WerzE[std::clamp(w, 1, 30)];
    int placed = 0;
    const struct {
        const TString& Name;
        TButtonProc Open;
    } docs[] = {{e.DownHE1, [](TDatSB&) { P_OpenWerzApprovalDoc1(); }},
                {e.DownHE2, [](TDatSB&) { P_OpenWerzApprovalDoc2(); }}};
    for (const auto& d : docs) {
        if (!doc_named(d.Name)) continue;
        P_SpeedButton(form, {.Top = y, .Left = x, .Glyph = "SB_Zulassung", .Hint = werz_doc_hint(e, d.Name),
                             .OnClick = d.Open, .Width = 25, .Height = 25});
        x -= 27;
        ++placed;
    }
    return placed;
}
