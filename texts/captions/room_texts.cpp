/*
 * Turns the networks in EDaten.LvbE and their rooms into labels, titles and table cells. Most
 * functions check the network and room numbers first and answer bad ones with "?" in titles and
 * "-" in cells. Titles then depend on the network's category code, and opening texts on the last
 * digit of the room's supply or exhaust kind. Flow and heat output cells add up the entries of a
 * room and share one rule for values that are not above zero. Nearly everything is computed afresh
 * from the project records, but P_FillLvbRoomLabels writes its labels back into them.
 */
#include "texts/captions/room_texts.h"

#include "air/air_service.h"
#include "calc/calc_service.h"
#include "core/geometry/cross_section.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "texts/captions/product_texts.h"
#include "texts/format/value_format.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

namespace {

using vx::text1;
// Network and room numbers count from 1, so 0 is refused just as 31 or 10 would be. These tests
// have to come before the record arrays are indexed.
bool valid_net(int a) { return a >= 1 && a <= 30; }
bool valid_room(int n) { return n >= 1 && n <= 9; }
bool valid(int a, int b) { return valid_net(a) && valid_room(b); }
std::string letter(int a) { return std::string(1, f_DigitChar(a)); }

constexpr std::uint8_t kQuantityVolumeFlow = 6;
constexpr std::uint8_t kQuantityPower = 11;
constexpr std::int32_t kNetworkKinds = 11010;
constexpr std::int32_t kSupplyKinds = 11110;
constexpr std::int32_t kExhaustKinds = 11140;

std::string network_kind_text(int a) { return f_AuswahlText(EDaten.LvbE[a].LvbKategorie, {kNetworkKinds}); }

// Duct k of 1..9: LKanE[(k - 1) div 3 + 1, (k - 1) mod 3 + 1].
const TLKanE* duct(int a, int k)
{
    // As f_OpeningText numbers them, k 1 to 3 are the supply ducts, 4 to 6 the exhaust ducts and 7
    // to 9 those of side 3. For k = 5 the result is LKanE(2, 2). Numbers out of range give a null
    // pointer, which the caller must test for or rule out beforehand.
    if (!valid_net(a) || k < 1 || k > 9) return nullptr;
    return &EDaten.LvbE[a].LKanE((k - 1) / 3 + 1, (k - 1) % 3 + 1);
}

// Every side other than 1 is taken as exhaust, so callers have to reject other side numbers
// themselves.
const TAuswahl& way_kind(int side, const TRaumE& r) { return side == 1 ? r.RZulArtE : r.RAblArtE; }

// A value shown in a table: with or without its unit, "-" when not above 0.
std::string shown_value(double v, std::uint8_t quantity, bool withUnit)
{
    // Written as a negated comparison so that a value that is not a number also shows the dash,
    // along with zero and negative values.
    if (!(v > 0)) return "-";
    return withUnit ? f_FmtValueUnit(quantity, 1, v) : f_FmtFloat(v);
}

double inlet_sum(const TRaumE& r)
{
    // Each of the two entries counts as number times volume flow: 2 inlets of 30 and 1 of 15 give
    // 75.
    double s = 0;
    for (int i = 1; i <= 2; ++i) s += r.RALD[i].Anzahl.Code * r.RALD[i].ALDVol.Value;
    return s;
}

// The network number is tested first, so the record is not read for a bad one.
bool has_inlets(int a) { return valid_net(a) && EDaten.LvbE[a].RALDVorhE.Code == 2; }

// The room name of kind-3 titles: its own text when its code is 0 or more.
bool own_name(const TRaumE& r, std::size_t minLength)
{
    // The minimum length differs by caller: f_LvbRoomLabel accepts a name of one character,
    // kind_title asks for at least two.
    return r.RBezE.Code >= 0 && r.RBezE.Text.size() >= minLength;
}

} // namespace

// Room 1 has a text of its own and the count starts behind it, so room 3 is shown as "2".
std::string f_RoomNumberText(int n) { return n == 1 ? text1(279) : std::to_string(n - 1); }

std::string f_RoomLabel(int, int n) { return valid_room(n) ? f_RoomNumberText(n) : std::string("?"); }

std::string f_LvbRoomLabel(int a, int n)
{
    if (!valid(a, n)) return "?";
    const TRaumE& r = EDaten.LvbE[a].RaumE[n];
    // Empty means a valid room without an own name, while "?" is kept for bad numbers.
    return own_name(r, 1) ? r.RBezE.Text : std::string();
}

void P_FillLvbRoomLabels(int a)
{
    if (!valid_net(a)) return;
    for (int i = 1; i <= 9; ++i) {
        TAuswahl& to = EDaten.LvbE[a].RaumE[i].RVerbZuE;
        // The code of RVerbZuE is itself a room number in the same network, and its text is a copy
        // of that room's label. The copy has to be refreshed after a room is renamed; a code
        // outside 1 to 9 gets "?".
        to.Text = f_LvbRoomLabel(a, to.Code);
    }
}

std::string f_RoomListText(const std::string& rooms)
{
    std::string r;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        // Each character stands for one room. "134" becomes text 279, then ", 2", then the joining
        // word of text 2465 and "3".
        const std::string n = f_RoomNumberText(f_DigitValue(rooms[i]));
        if (i == 0)
            r = n;
        else if (i + 1 < rooms.size())
            r += ", " + n;
        else
            r += " " + f_LowerFirst(text1(2465)) + " " + n;
    }
    return r;
}

std::string f_WindowKindText(int kind, int variant)
{
    if (kind == 1 && (variant == 1 || variant == 2)) return text1(2762);
    if (kind == 2 && variant == 1) return text1(76);
    if (kind == 2 && variant == 2) return text1(80);
    if (kind == 3 && (variant == 1 || variant == 2)) return text1(613);
    return "-";
}

std::string f_WindowCaption(int a, int variant) { return a == 2 && variant == 2 ? text1(1218) : text1(1216); }

std::string f_LvbTitle(int a, int n)
{
    if (!valid(a, n)) return "?";
    switch (EDaten.LvbE[a].LvbKategorie.Code) {
    case 1: return text1(283);
    case 2: return text1(1164);
    case 3:
        return f_JoinPlain({text1(2074), " ", f_RoomNumberText(n), " ",
                            f_EncloseText(EDaten.LvbE[a].RaumE[n].RBezE.Text, "(", ")")},
                           false);
    default: return {};
    }
}

namespace {
// Kind-3 title without an own name: the room text and a digit character.
std::string kind_title(int a, int n, const std::string& number, int part)
{
    // Categories 1 and 2 have fixed titles and ignore the number; only category 3 looks at the
    // room's name and falls back on the number.
    switch (EDaten.LvbE[a].LvbKategorie.Code) {
    case 1: return f_TextPart(st[283], part, true);
    case 2: return f_TextPart(st[1164], part, true);
    case 3: {
        const TRaumE& r = EDaten.LvbE[a].RaumE[n];
        if (own_name(r, 2)) return f_TextPart(r.RBezE.Text, part, true);
        // The entry is joined as stored and the part is picked last, so the same entry serves both
        // the short title (part 1) and the long one (part 2).
        return f_TextPart(f_JoinTexts({st[2074], " ", number}), part, true);
    }
    default: return {};
    }
}
} // namespace

std::string f_LvbTitleShort(int a, int n)
{
    if (!valid(a, n)) return "?";
    // A negative name code has no digit character: "?" stands for it.
    const std::int32_t code = EDaten.LvbE[a].RaumE[n].RBezE.Code;
    return kind_title(a, n, code < 0 ? std::string("?") : std::string(1, f_DigitChar(code)), 1);
}

std::string f_LvbTitleLong(int a, int n)
{
    if (!valid(a, n)) return "?";
    // The long title numbers by the room's position, room 4 reading "3", whereas the short title
    // takes its digit from the name code.
    return kind_title(a, n, n == 1 ? st[279] : std::string(1, f_DigitChar(n - 1)), 2);
}

std::string f_LvbOverviewTitle(int a)
{
    if (!valid_net(a)) return "?";
    const std::string kind = network_kind_text(a);
    // With fewer than two rooms by this count the network letter is dropped, and the kind then
    // stands without brackets.
    if (f_WARaumCount() < 2) return f_Text2(f_JoinTexts({st[2492], " ", kind}));
    return f_Text2(f_JoinTexts({st[2492], " ", st[1827], " ", letter(a), " ", f_EncloseText(kind, "(", ")")}));
}

// The number is not checked here, unlike in f_LetterTitleB; no record is read, so it only has to
// suit f_DigitChar.
std::string f_LetterTitleA(int a) { return f_Text1(f_JoinTexts({st[929], " ", st[1827], " ", letter(a)})); }

std::string f_LetterTitleB(int a)
{
    if (!valid_net(a)) return "?";
    return f_Text2(f_JoinTexts({st[1827], " ", letter(a), " - ", network_kind_text(a)}));
}

std::string f_LvbReplaceText(const std::string& text, int a)
{
    std::string t = text;
    // Only networks of category 2 swap the wording, and only its first occurrence; a text without
    // it comes back unchanged.
    if (valid_net(a) && EDaten.LvbE[a].LvbKategorie.Code == 2) vx::replace_first(t, st[2203], st[2214]);
    return t;
}

std::string f_LvbItemTitle(const std::string& prefix, int a, int b, int c)
{
    std::string p = prefix;
    if (f_WARaumCount() > 1) p = f_JoinTexts({p, " ", st[1827], " ", letter(a)});
    std::string t;
    // A value of b other than 0, 1 or 2 leaves the title empty. Only 1 and 2 can have room groups,
    // so only they may get the group title appended.
    if (b == 0) t = f_JoinTexts({p, " - ", st[2439]});
    if (b == 1) t = f_JoinTexts({p, " - ", f_LvbReplaceText(st[2203], a)});
    if (b == 2) t = f_JoinTexts({p, " - ", st[2209]});
    if (b == 1 || b == 2) {
        const std::string g = f_LvbRoomGroupTitle(a, b, c);
        if (!g.empty()) t = f_JoinTexts({t, " ", f_LowerFirst(st[929]), " ", g});
    }
    return f_Text2(t);
}

std::string f_LvbRoomGroupTitle(int a, int b, int c)
{
    // Group kind b: 1 the supply groups (row 2 of the result record), 2 the
    // appliance groups (row 3); a group's flag is its result.
    if (!valid(a, c) || b < 1 || b > 2) return {};
    if (f_LvbGroupResult(a, b, c) == 0) return {};
    int flagged = 0;
    for (int i = 1; i <= 9; ++i)
        if (f_LvbGroupResult(a, b, i) != 0) ++flagged;
    // The rooms are named only to tell groups apart, so a single flagged group gets no title and
    // f_LvbItemTitle then adds nothing.
    if (flagged <= 1) return {};
    const std::string& s = f_LvbGroupRooms(a, b + 1, c);
    if (s.empty()) return text1(2074);
    // The length of the room string selects singular or plural: "3" gives text 2074 with "2" and
    // the room's name in brackets, "13" gives text 2071 with both rooms and no names.
    std::string t = (s.size() == 1 ? text1(2074) : text1(2071)) + " " + f_RoomListText(s);
    if (s.size() == 1) {
        const int room = f_DigitValue(s[0]);
        // The digit comes out of a string, so it is checked before it serves as a room number.
        if (valid_room(room)) t += " " + f_EncloseText(f_LvbResultRoomName(a, room), "(", ")");
    }
    return t;
}

std::string f_OpeningKindText(int side, int a, int b)
{
    if (!valid(a, b) || (side != 1 && side != 2)) return "-";
    const TAuswahl& k = way_kind(side, EDaten.LvbE[a].RaumE[b]);
    if (k.Code < 0) return "-";
    return f_Text1(f_AuswahlText(k, {side == 1 ? kSupplyKinds : kExhaustKinds}));
}

std::string f_OpeningText(int side, int a, int b, bool withShape, int c)
{
    if (!valid(a, b) || c < 1 || c > 3) return "-";
    if (side == 3) {
        // Side 3 has no kind in the room record, so it is handled before way_kind is asked; c = 1
        // to 3 leads to ducts 7 to 9.
        const TLKanE* d = duct(a, 6 + c);
        return d ? f_Text1(f_CrossSectionText(d->QS, withShape, false)) : std::string("-");
    }
    if (side != 1 && side != 2) return "-";
    TRaumE& r = EDaten.LvbE[a].RaumE[b];
    // The last digit alone decides the source: 2 an own opening, 3 a duct, 4 a fan. Kinds 13 and
    // 23 thus both show the duct.
    switch (way_kind(side, r).Code % 10) {
    case 2:
        // Called for its effect on the records, so it has to stay ahead of the line that reads the
        // opening's cross-section.
        P_OeffFromKippFen(a, b, side);
        return f_Text1(f_CrossSectionText(r.RLOeffE[side].QS, withShape, false));
    // The pointer cannot be null here: the network is valid, side is 1 or 2 and c is 1 to 3, so
    // the duct number lies between 1 and 6.
    case 3: return f_Text1(f_CrossSectionText(duct(a, (side - 1) * 3 + c)->QS, withShape, false));
    case 4: return f_Text1(f_FmtValueRecUnit(EDaten.LvbE[a].LGeblE[side].Volstrom));
    default: return "-";
    }
}

std::string f_OpeningLine(int side, int a, int b, int c)
{
    if (!valid(a, b) || (side != 1 && side != 2)) return "-";
    const std::int32_t code = way_kind(side, EDaten.LvbE[a].RaumE[b]).Code;
    // Only an own opening, a duct or a fan has something to show.
    if (code < 0 || code % 10 < 2 || code % 10 > 4) return "-";
    return f_Text1(f_OpeningKindText(side, a, b) + " " + f_OpeningText(side, a, b, true, c));
}

// The meaning of the result depends on the kind: an area for an own opening or a duct, a volume
// flow for a fan. A caller must know the kind before it compares or adds such values.
double f_OpeningValue(int side, int a, int b, int c)
{
    if (!valid(a, b) || (side != 1 && side != 2) || c < 1 || c > 3) return 0;
    const TRaumE& r = EDaten.LvbE[a].RaumE[b];
    switch (way_kind(side, r).Code % 10) {
    case 2: {
        // The area is worked out on a copy, so the stored cross-section stays as it is.
        TQuerschnittE q = r.RLOeffE[side].QS;
        return f_QArea(q, true, true);
    }
    case 3: {
        TQuerschnittE q = duct(a, (side - 1) * 3 + c)->QS;
        return f_QArea(q, true, true);
    }
    case 4: return EDaten.LvbE[a].LGeblE[side].Volstrom.Value;
    default: return 0;
    }
}

std::string f_RoomOpeningsText(int side, int a, int b)
{
    if (!valid(a, b) || (side != 1 && side != 2)) return "-";
    const TLvbE& n = EDaten.LvbE[a];
    const TRaumE& r = n.RaumE[b];
    const std::int32_t code = way_kind(side, r).Code;
    switch (code % 10) {
    case 2: return text1(1846) + (r.RLOeffE[side].QS.Gitter.Code == 2 ? " #" : "");
    case 3: {
        // A grille at either of the side's two duct openings is enough for the " #" mark.
        const bool grille = n.LKanOeffE(side, 1).QS.Gitter.Code == 2 || n.LKanOeffE(side, 2).QS.Gitter.Code == 2;
        // The tens digit matters on the exhaust side only: exhaust kind 23 takes text 2149, while
        // exhaust kind 13 and the supply ducts take 1296.
        const int text = side == 2 && code / 10 % 10 == 2 ? 2149 : 1296;
        return text1(text) + (grille ? " #" : "");
    }
    case 4: return text1(968);
    default: return "-";
    }
}

std::string f_RoomAirInletFlowText(int a, int b, bool withUnit)
{
    if (!valid(a, b)) return "-";
    return f_Text1(shown_value(inlet_sum(EDaten.LvbE[a].RaumE[b]), kQuantityVolumeFlow, withUnit));
}

// The value shown is the inlet volume flow from the function above; no area is computed.
std::string f_RoomAreaText(int a, int b, bool withUnit) { return f_RoomAirInletFlowText(a, b, withUnit); }

std::string f_RoomFlowText(int a, int b, bool withUnit)
{
    if (!valid(a, b)) return "-";
    const TRaumE& r = EDaten.LvbE[a].RaumE[b];
    double s = 0;
    bool any = false;
    for (int i = 1; i <= 2; ++i) {
        // Entries with a negative category do not count. If both are skipped, the dash is returned
        // before the window flow comes into play.
        if (r.RZusAblE[i].Kategorie.Code < 0) continue;
        any = true;
        s += r.RZusAblE[i].Anzahl.Code * r.RZusAblE[i].Volstrom.Value;
    }
    if (!any) return "-";
    // Tilted windows take part of what the exhaust devices draw; what they
    // exceed is no exhaust flow.
    s -= f_RaumKippFenAirFlow(a, b);
    // Devices drawing 100 against a window flow of 130 would leave -30; this is held at 0 and
    // appears as a dash.
    if (s < 0) s = 0;
    return f_Text1(shown_value(s, kQuantityVolumeFlow, withUnit));
}

std::string f_LvbSumText(int a, int b)
{
    if (!has_inlets(a) || !valid_room(b)) return "-";
    // Rounding comes before the comparison, so a sum that rounds to zero shows the dash and not a
    // zero.
    const double s = f_RoundDecimals(1, inlet_sum(EDaten.LvbE[a].RaumE[b]));
    return s > 0 ? f_FmtFloat(s) : std::string("-");
}

std::string f_LvbOpeningCaption(int a) { return has_inlets(a) ? text1(2565) : text1(1778); }

std::string f_LvbOpeningList(int a, int b)
{
    if (!has_inlets(a) || !valid_room(b)) return text1(1778);
    const TRaumE& r = EDaten.LvbE[a].RaumE[b];
    double s = 0;
    bool counted = false;
    for (int i = 1; i <= 2; ++i) {
        // An entry needs both a volume and a number above 0 to count. If neither entry does, the
        // line ends in a plain "0" without a unit.
        if (r.RALD[i].ALDVol.Value > 0 && r.RALD[i].Anzahl.Code > 0) {
            s += r.RALD[i].Anzahl.Code * r.RALD[i].ALDVol.Value;
            counted = true;
        }
    }
    return text1(992) + ": " + (counted ? f_FmtValueUnit(kQuantityVolumeFlow, 1, s) : std::string("0"));
}

std::string f_RoomHeatOutputText(int a, int b, bool withUnit)
{
    if (!valid(a, b)) return "-";
    const TLvbE& n = EDaten.LvbE[a];
    double s = 0;
    // Only room 1 can include the heat generators, and only when the network's flag has code 2.
    // The other rooms show just their additional fireplaces.
    if (b == 1 && n.MitBezugsWerz.Code == 2) {
        // The installation rooms' letter sets are stored in reverse order.
        const std::int32_t set = f_WARaumRevIndex(a);
        // A set number out of range yields an empty string, so the loop adds nothing.
        const std::string letters = set >= 1 && set <= 30 ? EDaten.E2B.WARaumES[set].Text : std::string();
        for (char ch : letters) {
            // Each character goes through two steps, first to a letter number and then to the
            // index in WerzE; results outside 1 to 30 are passed over.
            const std::int32_t w = f_WerzSetOfLetter(f_DigitValue(ch));
            if (w < 1 || w > 30) continue;
            const TWerzE& e = EDaten.WerzE[w];
            // Heat generators that are neither of category 80 nor sized by QN add nothing to the
            // sum.
            if (e.Kategorie.Code == 80 || f_WerzSizedByQN(w)) s += e.QN[2].Value;
        }
    }
    for (int i = 1; i <= 2; ++i)
        if (n.RaumE[b].RZusFeuE[i].Kategorie.Code >= 0) s += n.RaumE[b].RZusFeuE[i].QN.Value;
    return shown_value(s, kQuantityPower, withUnit);
}
