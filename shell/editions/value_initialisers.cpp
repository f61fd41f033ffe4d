/*
 * Fills the program's value records with their defaults, writing kind letter, state word and value
 * together. Texts pass through f_Text2 first, and an empty text is stored as empty without that
 * call. Only P_InitAuswahl lets the record's earlier content matter, because f_AuswahlText
 * receives the record itself.
 */
#include "shell/editions/value_initialisers.h"

#include "texts/lists/selection_lists.h"
#include "texts/table/markup.h"

void P_InitZahl(TZahl& rec, std::uint8_t Quantity, std::uint8_t Unit, double Value, std::int32_t State)
{
    rec.Kind = 'R';
    rec.State = State;
    rec.Value = Value;
    rec.Quantity = Quantity;
    rec.Unit = Unit;
}

void P_InitAuswahl(TAuswahl& rec, std::initializer_list<std::int32_t> Lists, std::int32_t Code,
                   const std::string& Text, std::int32_t State)
{
    rec.Kind = 'A';
    // Must be set before the text is chosen, since f_AuswahlText is handed the record and not the
    // code.
    rec.Code = Code;
    // The size test comes first, so an empty list is never dereferenced. With lists {0} and no
    // text, the record gets an empty text.
    if (!Text.empty() || Lists.size() == 0 || *Lists.begin() == 0) {
        rec.Text = Text.empty() ? std::string{} : f_Text2(Text);
    } else {
        // Before the state word is replaced: a code of 0 and a text the user
        // fixed (state bits 1 and 8) keep their own text.
        rec.Text = f_AuswahlText(rec, TAwlIds(Lists));
    }
    rec.State = State;
}

void P_InitOrdner(TAuswahl& rec, std::int32_t Code, const std::string& Text, std::int32_t State)
{
    rec.Kind = 'D';
    rec.State = State;
    rec.Code = Code;
    rec.Text = Text.empty() ? std::string{} : f_Text2(Text);
}

void P_InitAuswahlCode(TAuswahlCode& rec, std::int32_t Code, std::int32_t State)
{
    rec.Kind = 'C';
    rec.State = State;
    rec.Code = Code;
}

void P_InitString(TString& rec, const std::string& Text, std::int32_t State)
{
    rec.Kind = 'S';
    rec.State = State;
    rec.Text = Text.empty() ? std::string{} : f_Text2(Text);
}

void P_InitE2BVar(TE2BVar& rec, const std::string& Text, std::int32_t Integer)
{
    rec.Kind = 'E';
    // This kind has no field of its own for the number, so Integer is kept in the state word.
    rec.State = Integer;
    rec.Text = Text.empty() ? std::string{} : f_Text2(Text);
}

void P_InitNotiz(TNotiz& rec, const std::string& Text, std::int32_t State)
{
    rec.Kind = 'M';
    rec.State = State;
    rec.Text = Text.empty() ? std::string{} : f_Text2(Text);
}
