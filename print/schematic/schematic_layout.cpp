/*
 * Computes the schematic drawing of the flue system as a list of rectangles with page, hint and
 * highlight. Builder first fixes the vertical positions in rows, then the horizontal ones in
 * columns, and only then places elements, because place needs the finished drawing size to turn
 * upward coordinates into screen coordinates. Strand heights, room bands and chimney section
 * lengths are shared through the layout being built, so a change to one of them moves connectors,
 * junctions and ducts as well. The flags for reduction and connecting pieces, and the position
 * code, decide which elements are placed.
 */
#include "print/schematic/schematic_layout.h"

#include "calc/fittings/fitting_zeta.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/topology/installation_topology.h"
#include "core/ids/page_ids.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "shell/project/current_items.h"
#include "print/schematic/schematic_hints.h"

#include <algorithm>
#include <climits>

namespace vx::schematic {

// The pitch is the distance between strands of different rooms and also the height of a room with
// one strand. The base is the height of a strand above its room's floor. Three strands in separate
// rooms lie at 78, 183 and 288, and the bands 0 to 105, 105 to 210 and 210 to 315 meet without a
// gap.
int f_RoomPitch(int strands) { return strands <= 1 ? 160 : strands == 2 ? 130 : 105; }
int f_RoomBase(int strands) { return strands <= 1 ? 86 : strands == 2 ? 80 : 78; }

namespace {

// Vertical connectors start 18 above the room floor, which is half this height.
constexpr int kWerzHeight = 36;
constexpr int kJunctionHeight = 20;

// The table is indexed by TGrafKind, so its order must follow the enum. Wall flues and chimney
// sections share S, and the room and its two strips share R, so they are highlighted together.
char letter_of_kind(int kind)
{
    static constexpr char kLetters[kGrafKinds + 1] = {0,   'H', 'S', 'X', 'U', 'M', 'F', 'S', 'K',
                                                      'V', 'V', 'K', 'V', 'W', 'R', 'R', 'R', 'Z'};
    return kind >= 1 && kind <= kGrafKinds ? kLetters[kind] : 0;
}

// The rows, columns and placements of one layout.
class Builder {
public:
    explicit Builder(int view) { L.View = view; }

    // Call it once per Builder, since the layout is moved out at the end. The pitch and base must
    // be set before rows, and both drawing sizes before place_all.
    TGrafLayout run()
    {
        const TKonzepE& k = EDaten.KonzepE;
        lage_ = k.LageVerlauf.Code;
        luft_ = k.Luftfuehrung.Code;
        // StrandY has 30 slots and SectionLen 31, one more than the strands, so this limit keeps
        // the indexing by strand within both.
        n_ = std::clamp(f_StrandCount(), 0, 30);
        reduction_ = f_Kno1IsReduction();
        verbst_ = f_HasVerbst();
        L.Mirrored = UserCfg.GrafikSpiegeln.Code == 2;
        L.RoomPitch = f_RoomPitch(n_);
        L.RoomBase = f_RoomBase(n_);
        rows();
        columns();
        L.DrawingWidth = L.BuildingRight + 1;
        // Leaves room above the chimney top for the outlet. With an extension the outlet starts at
        // TopY + 51 and is 24 high, so it ends at TopY + 75.
        L.DrawingHeight = L.TopY + 79;
        place_all();
        return std::move(L);
    }

private:
    TGrafLayout L;
    int lage_ = 0, luft_ = 0, n_ = 0;
    bool reduction_ = false, verbst_ = false;

    std::int32_t verb_sub_abs(int s) const
    {
        // The result is at least 1, so callers can divide by it.
        return s >= 1 && s <= 30 ? std::clamp(EDaten.KonzepE.VerbSubAbs[s].Code, 1, 30) : 1;
    }

    // The storage index of the room whose letters hold heat generator w; 0
    // when no room does.
    static int room_of_werz(std::int32_t w)
    {
        const std::int32_t r = f_WARaumOfLetter(w);
        // The same call converts in both directions: here from room number to storage index, in
        // room_letters back again.
        return r > 0 ? f_WARaumRevIndex(r) : 0;
    }
    // The heat-generator letters of the room at storage index l, strand by
    // strand.
    static std::string room_letters(int l)
    {
        std::string out;
        if (l >= 1) P_WARaumWerzLetters(f_WARaumRevIndex(l), out);
        return out;
    }
    std::int32_t werz(int s, int k) const
    {
        const int count = f_StrandWerzCount(s);
        // Clamping lets a caller pass 99 for the last heat generator of the strand. The inner max
        // keeps the clamp bounds in order when the strand has none.
        return f_WerzNumber(s, std::clamp(k, 1, std::max(1, count)));
    }
    int room_lo_of_strand(int s) const
    {
        const int l = room_of_werz(werz(s, 1));
        return l >= 1 && l <= 30 ? L.RoomLo[l] : 0;
    }

    void rows()
    {
        const int n = n_;
        if (n >= 1) L.StrandY[1] = L.RoomBase;
        if (n <= 1) {
            L.RoomLo[1] = 0;
            L.RoomHi[1] = L.RoomPitch;
            L.TopY = 368;
        } else {
            for (int s = 2; s <= n; ++s) {
                const int a = room_of_werz(werz(s, 1)), b = room_of_werz(werz(s - 1, 1));
                // Strands sharing a room are only 40 apart. The test for a > 0 keeps two heat
                // generators without a room, both 0, from counting as neighbours. With three
                // strands, the first two in one room, the heights are 78, 118 and 223.
                L.StrandY[s] = L.StrandY[s - 1] + (a > 0 && a == b ? 40 : L.RoomPitch);
            }
            const int rooms = f_WARaumCount();
            for (int l = 1; l <= rooms; ++l) {
                int lo = INT_MAX, hi = 0;
                for (char c : EDaten.E2B.WARaumES[l].Text) {
                    const std::int32_t w = f_DigitValue(c);
                    const std::int32_t s = f_StrandOfWerz(w);
                    if (s < 1 || s > n) continue;
                    lo = std::min(lo, L.StrandY[s]);
                    hi = std::max(hi, L.StrandY[s]);
                }
                // No strand was found for this room, so its bounds stay at zero.
                if (lo == INT_MAX) continue;
                L.RoomLo[l] = lo - L.RoomBase;
                // The band reaches one pitch above the floor of the lowest strand, plus the
                // distance to the highest one. For strands at 78 and 118 it runs from 0 to 145,
                // where the next room at 223 begins.
                L.RoomHi[l] = L.RoomPitch + hi - L.RoomBase;
            }
            L.TopY = std::max(368, L.StrandY[n] + 80);
        }
        L.ExtensionY = L.TopY + 16;
        L.OutletY = L.TopY + 16 + (EDaten.KonzepE.Verlaengerung.Code == 2 ? 35 : 0);
        const int last = std::max(n, 1);
        // The first length is the foot below the first strand; entry s + 1 is the section above
        // the junction of strand s. For strands at 78, 183 and 288 and a top at 368 the lengths
        // are 78, 85, 85 and 60, which with three junctions of 20 add up to 368.
        L.SectionLen[1] = L.StrandY[1];
        for (int s = 1; s < n; ++s) L.SectionLen[s + 1] = L.StrandY[s + 1] - L.StrandY[s] - kJunctionHeight;
        L.SectionLen[last + 1] = L.TopY - L.StrandY[last] - kJunctionHeight;
        // Each connecting piece beyond the first under a reduction raises the chimney top by 80.
        // This comes after the section lengths, which are measured to the unraised top.
        L.Lift = reduction_ ? (verb_sub_abs(1) - 1) * 80 : 0;
        L.TopY += L.Lift;
        L.ExtensionY += L.Lift;
        L.OutletY += L.Lift;
        const int c = EDaten.KonzepE.SchoSubAbs.Code;
        if (c > 1) {
            // The topmost section is split into c equal parts. The extra pixel makes up for
            // integer division: 262 in 3 parts gives 88 each, 264 together, so no gap appears.
            const int part = L.SectionLen[last + 1] / c + 1;
            for (int i = 1; i <= c && last + i <= 31; ++i) L.SectionLen[last + i] = part;
        }
    }

    int werz_base_x() const { return (reduction_ ? 3 : 91) + (lage_ % 10 == 3 ? 40 : 0); }

    int werz_x(int s, int k) const
    {
        const std::int32_t w = werz(s, k);
        const std::string letters = room_letters(room_of_werz(w));
        // The column base follows the strand of the room's first letter, so heat generators of one
        // room line up even when they belong to different strands.
        const int c = letters.empty() ? s : f_StrandOfWerz(f_DigitValue(letters[0]));
        int base;
        if (reduction_)
            base = 23;
        else if (verbst_ || lage_ == 4)
            base = werz_base_x() + (verb_sub_abs(c) == 1 ? 20 : 42 * verb_sub_abs(c));
        else
            base = 20;
        const int p = vx::letter_position(letters, vx::element_letter(w));
        // Neighbours in a room are 70 apart. With position code 1 and a single connecting piece
        // the first stands at 91 + 20 = 111 and the second at 181.
        return p < 2 ? base : base + 70 * (p - 1);
    }
    int werz_y(int s, int k) const
    {
        const int l = room_of_werz(werz(s, k));
        return l >= 1 ? L.RoomLo[l] : 0;
    }

    void columns()
    {
        // The chimney spans x 10 to 70. The building starts at its left edge by default, inside
        // its width at 62, or clear of it at 102.
        L.BuildingLeft = lage_ % 10 == 2 ? 62 : lage_ % 10 == 3 ? 102 : 10;
        int best = 0, m = 0;
        for (int l = 1; l <= f_WARaumCount(); ++l) {
            const int count = f_WARaumLetterCount(f_WARaumRevIndex(l));
            // The strict comparison keeps the first room when several hold the same number of heat
            // generators.
            if (count > m) {
                m = count;
                best = l;
            }
        }
        int c = 1;
        for (int s = 1; s <= n_; ++s)
            if (best > 0 && room_of_werz(werz(s, 1)) == best) {
                c = s;
                break;
            }
        // Reserves 70 for each heat generator of the fullest room, but at least 240. The 40 beyond
        // it hold the room strips at the right wall.
        L.RoomsRight = std::max(240, werz_x(c, 1) + 70 * m);
        L.BuildingRight = L.RoomsRight + 40;
    }

    int common_verb_x(int s, int j) const
    {
        const int v = verb_sub_abs(s);
        j = std::clamp(j, 1, std::max(1, f_StrandLastCommonVerb(s)));
        // The first v pieces share the stretch from the chimney's edge at 70 to the first heat
        // generator's vertical connector. With v = 2 and werz_x = 175 each is 58 wide, so they
        // start at 70 and 128 and end at 186, one pixel past the connector's left edge at 185.
        if (j <= v) return 70 + (j - 1) * ((werz_x(s, 1) - 60) / v + 1);
        // Later pieces run between neighbouring vertical connectors, which cover x + 10 to x + 30
        // of their heat generator.
        return werz_x(s, j - v) + 30;
    }
    int common_verb_w(int s, int j) const
    {
        const int v = verb_sub_abs(s);
        j = std::clamp(j, 1, std::max(1, f_StrandLastCommonVerb(s)));
        if (j <= v) return (werz_x(s, 1) - 60) / v + 1;
        return werz_x(s, j - v + 1) - common_verb_x(s, j) + 10;
    }

    void place(int kind, std::int32_t elem, int x, int y, int w, int h, int page, const std::string& hint,
               bool shown = true)
    {
        // Callers rely on this to drop elements whose computed size is zero or negative, so a call
        // does not guarantee a new entry in Items.
        if (!shown || w <= 0 || h <= 0) return;
        TGrafPlacement p;
        p.Kind = static_cast<std::uint8_t>(kind);
        p.ElemNo = elem;
        p.Letter = letter_of_kind(kind);
        p.X = x;
        p.Y = y;
        p.W = w;
        p.H = h;
        // Flips the y axis: in a drawing 447 high, a head at 368 with height 20 runs from 58 to 78
        // on the screen.
        const int top = L.DrawingHeight - 1 - (y + h);
        // Mirroring affects only the screen rectangle; X and Y keep the unmirrored values. In a
        // drawing 281 wide the chimney at 10 with width 60 moves to 221 and ends at the right
        // edge.
        const int left = L.Mirrored ? L.DrawingWidth - x + 9 - w + 1 : x;
        p.Screen = {left, top, left + w, top + h};
        // Page 0 removes the click target but keeps the element in the drawing.
        if (verbst_ && f_AllWerzC10BW() && (page == page_id::ConnectorProduct || page == page_id::ConnectorGeometry))
            page = 0;
        if (!verbst_ &&
            (page == page_id::ConnectorProduct || page == page_id::ConnectorGeometry || page == page_id::Junction))
            page = 0;
        p.ActionPage = static_cast<std::uint8_t>(page);
        p.ActiveElem = elem;
        // The prefix is added even when the hint is empty, so Hint itself is not an empty string.
        p.Hint = "#G0" + hint;
        // Reads Letter and ElemNo, so both must be filled in before this.
        p.Highlight = highlighted(p);
        L.Items.push_back(std::move(p));
    }

    bool highlighted(const TGrafPlacement& p) const;

    // Whether the strands meet the chimney at junctions of their own: the
    // chimney has a foot and joints, and the connecting pieces run along
    // the strands.
    bool joints() const { return verbst_ && !reduction_; }

    void place_all()
    {
        // The building goes in first because its rectangle covers most of the others; painting
        // Items in order leaves it behind them.
        place_building_and_heaters();
        if (lage_ == 4) {
            place_wall_flues();
            return;
        }
        place_chimney();
        place_connectors();
        place_air_ducts();
    }

    void place_building_and_heaters()
    {
        const int n = n_;
        const int width = L.BuildingRight - L.BuildingLeft + 1;
        place(gkBuilding, 0, L.BuildingLeft, 0, width, L.TopY + 79, 31, f_BuildingHint());
        const int rooms = f_WARaumCount();
        for (int l = 1; l <= rooms; ++l)
            place(gkRoom, l, L.BuildingLeft, L.RoomLo[l], width, L.RoomHi[l] - L.RoomLo[l], 50, f_RoomHint(l));
        for (int s = 1; s <= n; ++s)
            for (int k = 1; k <= f_StrandWerzCount(s); ++k) {
                const int y = werz_y(s, k);
                // On the ground floor the picture is lowered by one pixel, so that its lower edge
                // falls on the bottom of the drawing.
                place(gkWerz, f_WerzNumber(s, k), werz_x(s, k), y == 0 ? -1 : y, 40, kWerzHeight, 61,
                      f_WerzHint(f_WerzNumber(s, k)));
            }
        for (int l = 1; l <= rooms; ++l) {
            // The lower strip takes three quarters of the band less 6, the upper one the rest,
            // ending 6 below the ceiling. A band of 160 gives 0 to 115 and 113 to 154; the added 3
            // makes them overlap instead of leaving a rounding gap.
            const int inner = L.RoomHi[l] - L.RoomLo[l] - 6;
            place(gkRoomStripLow, l, L.RoomsRight, L.RoomLo[l], 40, inner * 3 / 4, 50, f_RoomHint(l));
            const int h = inner / 4 + 3;
            place(gkRoomStripHigh, l, L.RoomsRight, L.RoomHi[l] - 6 - h, 40, h, 50, f_RoomHint(l));
        }
    }

    // Flues through the outer wall (position 4): each strand's flue leaves
    // the building beside its room; there is no chimney to draw.
    void place_wall_flues()
    {
        for (int s = 1; s <= n_; ++s) {
            const int lo = room_lo_of_strand(s);
            // The flue starts 16 above the room floor and ends 14 above the strand: for a floor at
            // 0 and a strand at 86 it runs from 16 to 100.
            place(gkWallFlue, s, L.BuildingLeft, lo + 16, werz_x(s, 1) + 191, L.StrandY[s] - (lo + 18) + 16, 103,
                  f_ChimneyHint(s));
        }
    }

    void place_chimney()
    {
        const int n = n_;
        // Fan and outlet share kind and rectangle and differ only in page and hint.
        if (f_SKVActive())
            place(gkOutlet, 0, 10, L.OutletY, 60, 24, 43, f_FanHint());
        else
            place(gkOutlet, 0, 10, L.OutletY, 60, 24, 41, f_OutletHint());
        place(gkExtension, 33, 10, L.ExtensionY, 60, 35, 103, f_ChimneyHint(33),
              EDaten.KonzepE.Verlaengerung.Code == 2);
        place(gkHead, 0, 10, L.TopY, 60, 20, 41, f_OutletHint());
        const int sections = std::min(f_SchoSectionCount(), 30);
        const int last = std::max(n, 1);
        for (int k = 1; k <= sections; ++k) {
            // Up to the last strand a section starts on top of its junction. The sections after
            // that are the equal parts of the split top section, stacked by their common length.
            int y = k <= last ? L.StrandY[k] + kJunctionHeight
                              : L.StrandY[last] + kJunctionHeight + (k - last) * L.SectionLen[k + 1];
            int h = L.SectionLen[k + 1];
            // The first section has no junction below it in these two cases. Under a reduction it
            // begins at Lift + 120, where the vertical connectors end, and its upper end rises by
            // Lift; without connecting pieces it reaches down to the ground. The height must be
            // changed before y is overwritten.
            if (k == 1 && reduction_) {
                h += y - 120;
                y = L.Lift + 120;
            } else if (k == 1 && !verbst_) {
                h += y;
                y = 0;
            }
            place(gkSection, k, 10, y, 60, h, 103, f_ChimneyHint(k));
        }
        if (joints())
            for (int s = 1; s <= n; ++s)
                place(gkChimneyJunction, f_StrandBaseNode(s), 10, L.StrandY[s], 60, kJunctionHeight, 101,
                      f_NodeHint(f_StrandBaseNode(s)));
        if (joints()) place(gkFoot, 0, 10, 0, 60, L.SectionLen[1], 103, std::string());
    }

    void place_connectors()
    {
        const int n = n_;
        if (reduction_ && n >= 1) {
            const int parts = verb_sub_abs(1);
            const int y0 = room_lo_of_strand(1) + 18;
            // Divides the height from the middle of the heat generator to Lift + 120 among the
            // pieces. With 2 parts, Lift 80 and y0 18 each is 92 high; the extra pixel avoids a
            // gap.
            const int hp = (L.Lift - y0 + 120) / parts + 1;
            for (int k = 1; k <= parts; ++k) {
                const std::int32_t v = f_CommonVerbNumber(1, k);
                place(gkVerbVertical, v, werz_x(1, 1) + 10, y0 + (k - 1) * hp, 20, hp, 87, f_VerbHint(v));
                // Only the topmost piece may carry the fan. This reaches the right entry only
                // while hp is positive, since place would otherwise append nothing.
                L.Items.back().FanAllowed = k == parts;
            }
        } else if (verbst_) {
            for (int s = 1; s <= n; ++s) {
                const int y0 = room_lo_of_strand(s) + 18;
                for (int k = 1; k <= f_StrandWerzCount(s); ++k) {
                    const std::int32_t v = f_WerzOwnVerbNumber(s, k);
                    // Each heat generator's own piece rises to its strand, so a second strand in
                    // the same room gets longer ones: 100 instead of 60 for strands at 118 and 78.
                    place(gkVerbVertical, v, werz_x(s, k) + 10, y0, 20, L.StrandY[s] - y0, 87, f_VerbHint(v));
                }
            }
        }
        if (joints()) place_strand_connectors();
    }

    // The pieces along each strand to its junction with the chimney.
    void place_strand_connectors()
    {
        const int n = n_;
        for (int s = 1; s <= n; ++s)
            for (int j = 1; j <= f_StrandCommonVerbCount(s); ++j) {
                const std::int32_t v = f_CommonVerbNumber(s, j);
                place(gkVerbHorizontal, v, common_verb_x(s, j), L.StrandY[s], common_verb_w(s, j), 20, 87,
                      f_VerbHint(v));
            }
        for (int s = 1; s <= n; ++s)
            if (f_IsStrandKind2(s)) {
                const std::int32_t v = f_WerzOwnVerbNumber(s, 99);
                // The number 99 is clamped to the strand's last piece by common_verb_x and
                // common_verb_w.
                place(gkVerbHorizontal, v, common_verb_x(s, 99), L.StrandY[s], common_verb_w(s, 99), 20, 87,
                      f_VerbHint(v));
            }
        for (int s = 1; s <= n; ++s)
            for (int j = 1; j <= f_StrandJunctionCount(s); ++j) {
                const std::int32_t node = f_NodeNumber(s, j);
                place(gkJunction, node, werz_x(s, j) + 10, L.StrandY[s], 20, 20, 101, f_NodeHint(node));
            }
        if (luft_ != 24)
            for (int s = 1; s <= n; ++s)
                if (f_IsStrandKind2(s) || f_StrandHasOneWerz(s)) {
                    const int j = f_StrandHasOneWerz(s) ? 1 : 99;
                    const std::int32_t v = f_WerzOwnVerbNumber(s, j);
                    // The bend fills the corner above the vertical piece, at the only heat
                    // generator of the strand or, through 99, at the last one.
                    place(gkBend, v, werz_x(s, j) + 10, L.StrandY[s], 20, 20, 87, f_VerbHint(v));
                }
    }

    void place_air_ducts()
    {
        if (luft_ < 22 || luft_ > 25) return;
        for (int s = 1; s <= n_; ++s) {
            // The duct lies at the room floor for code 25, without connecting pieces or under a
            // reduction, otherwise level with the strand.
            const int y = luft_ == 25 || !verbst_ || reduction_ ? room_lo_of_strand(s) : L.StrandY[s];
            if (luft_ == 22) {
                const int x = L.BuildingLeft;
                if (reduction_)
                    place(gkAirDuct, s, x, 94, 42 - x, 20, 57, f_AirDuctHint());
                else
                    place(gkAirDuct, s, x, y, 41 - x, 20, 57, f_AirDuctHint());
            } else {
                // Starts 30 right of the last heat generator's left edge and runs to the right
                // wall: with one at 111 and the wall at 280 it begins at 141 and is 140 wide.
                const int x = werz_x(s, f_StrandWerzCount(s)) + 30;
                place(gkAirDuct, s, x, y, L.BuildingRight - x + 1, 20, 57, f_AirDuctHint());
            }
        }
    }
};

bool Builder::highlighted(const TGrafPlacement& p) const
{
    // Printed views are not highlighted, whatever the user setting says.
    if (CommonData0.DispGrafikMarker.Code != 2 || L.View != 0) return false;
    return f_GrafElementEdited(p.Letter, std::abs(p.ElemNo));
}

} // namespace

TGrafLayout f_GrafLayout(int view) { return Builder(view).run(); }

} // namespace vx::schematic
