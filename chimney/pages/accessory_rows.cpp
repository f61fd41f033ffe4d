/*
 * Keeps the fan and outlet-fitting fields of EDaten.KonzepE consistent after a choice in a row.
 * The handlers read the code already stored in the record and the ChosenRow globals describing the
 * picked list line, so they must run after both are set and before another choice replaces them.
 */
#include "chimney/pages/accessory_rows.h"

#include "core/records/working_records.h"
#include "pages/result_invalidation.h"
#include "texts/info/info_texts.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "ui/forms/widgets/input_row_state.h"

namespace {

// The selection lists of the accessory rows.
namespace accessory_rows_list {
// the kinds of outlet fitting
constexpr std::int32_t OutletFittings = 4380;
} // namespace accessory_rows_list

// Kind and State stay as they are; only the choice itself is emptied.
void clear_choice(TAuswahl& a)
{
    a.Code = 0;
    a.Text.clear();
}

void maker_chosen(TSKV& fan)
{
    fan.HerstInfo.Text.clear();
    fan.TypInfo.Text.clear();
    fan.TypZusInfo.Text.clear();
    // Code -1 cancels the choice and becomes 0 here, so the check for a code above 0 further down
    // leaves HerstInfo empty. Code 7 instead drops the old type and takes over ChosenRowInfo.
    if (fan.Hersteller.Code == -1) {
        clear_choice(fan.Hersteller);
        clear_choice(fan.Typ);
    } else {
        // A new maker needs its type chosen again.
        fan.Typ.Code = 0;
        // With maker code 0 the type loses its code but keeps its text.
        if (fan.Hersteller.Code != 0) fan.Typ.Text.clear();
    }
    if (fan.Hersteller.Code > 0) fan.HerstInfo.Text = ChosenRowInfo;
    P_AccessoryRowChanged();
}

void type_chosen(TSKV& fan)
{
    // Done for every code, so a Drehzahl set for the former type is not carried over.
    fan.Drehzahl = fan.Drehzahl0;
    fan.TypInfo.Text.clear();
    fan.TypZusInfo.Text.clear();
    if (fan.Typ.Code == -1) clear_choice(fan.Typ);
    if (fan.Typ.Code > 0) {
        fan.TypInfo.Text = ChosenRowInfo;
        f_ExpandTextRefs(ChosenRowExtraInfo, true, fan.TypZusInfo.Text);
        P_MeldTextRefs(fan.Hersteller.Text + " " + fan.Typ.Text, ChosenRowExtraInfo);
    }
    P_AccessoryRowChanged();
}

TAuswahl selection(std::int32_t code, std::string text)
{
    // Filled by position, so this depends on the order of the fields in TAuswahl.
    return TAuswahl{'A', 0, code, std::move(text)};
}

TZahl number(std::uint8_t quantity, std::uint8_t unit, std::int32_t state)
{
    TZahl z;
    z.Kind = 'R';
    z.State = state;
    z.Value = 0.0;
    z.Quantity = quantity;
    z.Unit = unit;
    return z;
}

// Counts have no list of their own: their text is the number.
std::string count_text(std::int32_t code) { return code < 0 ? std::string() : std::to_string(code); }

} // namespace

void P_AccessoryRowChanged() { P_InvalidateResults(); }

void P_FanChoiceStates()
{
    TKonzepE& k = EDaten.KonzepE;
    // SKV is tested first and wins if both codes are 2. Only the states change; the other fan's
    // code is kept.
    if (k.SKVVorh.Code == 2) {
        k.SKVVorh.State = 2;
        k.VEVVorh.State = 129;
    } else if (k.VEVVorh.Code == 2) {
        k.SKVVorh.State = 129;
        k.VEVVorh.State = 2;
    } else {
        k.SKVVorh.State = 2;
        k.VEVVorh.State = 2;
    }
    P_AccessoryRowChanged();
}

void P_SKVMakerChosen() { maker_chosen(EDaten.KonzepE.SKV); }
void P_VEVMakerChosen() { maker_chosen(EDaten.KonzepE.VEV); }
void P_SKVTypeChosen() { type_chosen(EDaten.KonzepE.SKV); }
void P_VEVTypeChosen() { type_chosen(EDaten.KonzepE.VEV); }

void P_OutletFittingChosen()
{
    EDaten.KonzepE.MuendWid.Info.Text = ChosenRowExtraInfo;
    std::string title;
    // Columns {"A", "B"} give "A B"; an empty first column adds no leading space.
    for (const std::string& c : ChosenRowColumns) title += (title.empty() ? "" : " ") + c;
    P_MeldTextRefs(title, ChosenRowExtraInfo);
    P_AccessoryRowChanged();
}

void P_ResetOutletFitting()
{
    TWidE& w = EDaten.KonzepE.MuendWid;
    w.Anz = selection(1, count_text(1));
    // A count of -1 gets an empty text, while 1 gets "1".
    w.AnzVorNLV = selection(-1, count_text(-1));
    w.AnzNachNLV = selection(1, count_text(1));
    w.Art = selection(90, {});
    // Needs the code 90 set just before, because the lookup takes the record itself.
    w.Art.Text = f_AuswahlText(w.Art, {accessory_rows_list::OutletFittings});
    w.Win = number(17, 1, 0);
    w.Zeta = number(0, 1, 3);
    w.dL = number(1, 1, 0);
    w.Info.Kind = 'S';
    w.Info.State = 0;
    w.Info.Text = f_TextPart("", 2, true);
    P_AccessoryRowChanged();
}
