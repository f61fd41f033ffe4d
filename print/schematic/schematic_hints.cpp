/*
 * Builds the multi-line hint for each kind of element in the schematic drawing and tells whether
 * the page in the input window belongs to a given element. Each hint function returns an empty
 * string when hints are off; otherwise it gathers a title, a blank item and label-value items, and
 * f_HintLines joins them. Running numbers are first turned into set indices, and an index outside
 * its table drops the items that need it. f_GrafElementEdited works apart from the hints: it
 * compares the form's page and the current selection with the element.
 */
#include "print/schematic/schematic_hints.h"

#include "air/network_model.h"
#include "air/network_queries.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/ids/page_ids.h"
#include "core/numbers/number_text.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "shell/project/current_items.h"
#include "texts/captions/heater_texts.h"
#include "texts/captions/product_texts.h"
#include "texts/captions/room_texts.h"
#include "texts/format/value_format.h"
#include "texts/lists/picture_keys.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"

namespace vx::schematic {

namespace {

bool hints_on() { return UserCfg.GrafikHints.Code == 2; }

// The title with the element's letter when more than one element of the kind
// exists.
std::string titled(const std::string& title, std::int32_t elem, std::int32_t count)
{
    // The letter comes from the running number, not from the set index, so callers pass the number
    // as the drawing uses it.
    return count > 1 ? title + " " + std::string(1, vx::element_letter(elem)) : title;
}

// A label (the plural form of its text) and its value.
std::string item(const std::string& label, const std::string& value) { return f_Text2(label) + ": " + value; }
std::string item(int label, const std::string& value) { return item(st[label], value); }

std::string maker_type(const TAuswahl& maker, const TAuswahl& type) { return maker.Text + " " + type.Text; }

// Category, maker and type, flue cross-section and height of a flue-system
// item; kind 1 a connecting-piece section, 2 a chimney section.
std::vector<std::string> product_items(int kind, std::int32_t elem, std::int32_t man, std::int32_t geo,
                                       std::int32_t categoryList)
{
    // Yields one to four items: category and maker need a valid man index, the height a valid geo
    // index, while the cross-section is added in either case. It is looked up by elem, not by man
    // or geo.
    std::vector<std::string> items;
    if (vx::flue_items::in_table(man)) {
        const TAKManE& p = EDaten.AKManE[man];
        items.push_back(item(1300, f_AuswahlText(p.Kategorie, {categoryList})));
        items.push_back(item(2420, maker_type(p.Hersteller, p.Typ)));
    }
    items.push_back(item(2020, f_ProductSectionTextByOrder(kind, 1, elem)));
    if (vx::flue_items::in_table(geo)) items.push_back(item(2668, f_FmtValueRecUnit(EDaten.AKGeoE[geo].H)));
    return items;
}

// Outside-air inlets of the network's installation room: count times flow
// summed over both inlet kinds.
std::string inlet_text(int a)
{
    // Two different texts cover the empty cases: this one when the network has no inlets at all,
    // the one below when inlets exist but their flows add up to zero.
    if (!f_LvbHasALD(a)) return f_Text1(st[1778]);
    const TRaumE& room = EDaten.LvbE[a].RaumE[1];
    double sum = 0;
    for (int j = 1; j <= 2; ++j) {
        const double flow = room.RALD[j].ALDVol.Value;
        // The self-comparison is false only for NaN, so an inlet kind without a flow value is
        // skipped instead of turning the whole sum into NaN. With 2 inlets of 30 and a second kind
        // at NaN the result is 60.
        if (flow == flow) sum += room.RALD[j].Anzahl.Code * flow;
    }
    if (sum == 0) return f_Text1(st[2565]);
    return f_RealToStr(sum) + " m\xB3/h";
}

} // namespace

std::string f_HintLines(const std::vector<std::string>& items)
{
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The separator is written even for an empty item, so an empty string keeps its line. A
        // single blank counts as non-empty and becomes a line of four blanks.
        if (i > 0) out += "\r\n";
        if (!items[i].empty()) out += "   " + items[i];
    }
    return out;
}

std::string f_BuildingHint()
{
    if (!hints_on()) return {};
    return f_HintLines({f_Text2(st[2441]), " ", item(981, f_FmtValueRecUnit(CommonData0.HGeo))});
}

std::string f_RoomHint(int room)
{
    if (!hints_on()) return {};
    // Turns the storage index into the network index by which LvbE is read below.
    const int a = f_WARaumRevIndex(room);
    std::vector<std::string> items{f_LetterTitleB(a), " "};
    if (a >= 1 && a <= 30 && !f_IsLvbKategorie2(a)) {
        const TRaumE& r = EDaten.LvbE[a].RaumE[1];
        items.push_back(item(833, f_YesNoText(f_RaumHasFenster(a, 1) ? 2 : 1)));
        items.push_back(item(166, inlet_text(a)));
        items.push_back(item(2751, f_AuswahlText(r.RZulArtE, {11110})));
        items.push_back(item(72, f_AuswahlText(r.RAblArtE, {11140})));
    } else {
        // Four empty items stand in for the four values above, so the hint keeps its six lines
        // when the room has no usable network.
        items.insert(items.end(), 4, std::string());
    }
    return f_HintLines(items);
}

std::string f_WerzHint(std::int32_t w)
{
    if (!hints_on()) return {};
    std::vector<std::string> items{titled(f_Text2(st[2644]), w, f_WerzCount()), " "};
    const std::int32_t set = f_WerzSetOfLetter(w);
    // Without a valid set the hint stops after the title and the blank line.
    if (set >= 1 && set <= 30) {
        const TWerzE& e = EDaten.WerzE[set];
        items.push_back(item(1300, f_AuswahlText(e.KategorieVorwahl, {f_AwlIdWerzCategory()})));
        items.push_back(item(2420, maker_type(e.Hersteller, e.Typ)));
        // An open fireplace is sized by its opening, every other heat
        // generator by its output.
        if (f_WerzIsOpenFireplace(set))
            items.push_back(f_Text(st[1890]) + ": " + f_WerzConnectionTextByOrder(w));
        else
            items.push_back(item(1748, f_WerzSizeTextByOrder(w)));
        items.push_back(item(63, f_WerzValuePairB(set)));
        // This caption is joined by hand because item would pass it through f_Text2.
        items.push_back(f_SignCaptionOfWerz(set, 2) + ": " + f_WerzValuePairC(set));
        items.push_back(item(f_WerzCaptionByKind2(set), f_WerzOutletText(set)));
    }
    return f_HintLines(items);
}

std::string f_ChimneyHint(std::int32_t c)
{
    if (!hints_on()) return {};
    // Number 33 is the extension piece; it has its own title and gets no letter, whatever the
    // section count.
    std::vector<std::string> items{c == 33 ? f_Text2(st[2525]) : titled(f_CapFlueVertical(3), c, f_SchoSectionCount()),
                                   " "};
    // The returned vector lives until the loop ends, so its strings can be moved out instead of
    // copied.
    for (std::string& s : product_items(2, c, f_SManSetOfLetter(c), f_SGeoSetOfLetter(c), f_AwlId8014()))
        items.push_back(std::move(s));
    return f_HintLines(items);
}

std::string f_VerbHint(std::int32_t v)
{
    if (!hints_on()) return {};
    std::vector<std::string> items{titled(f_CapConnector(), v, f_VerbSectionCount(-1)), " "};
    // The geometry index is kept because it serves twice: for the height inside product_items and
    // for the length added after it.
    const std::int32_t geo = f_VGeoSetOfLetter(v);
    for (std::string& s : product_items(1, v, f_VManSetOfLetter(v), geo, 8012)) items.push_back(std::move(s));
    if (vx::flue_items::in_table(geo)) items.push_back(item(998, f_FmtValueRecUnit(EDaten.AKGeoE[geo].L)));
    return f_HintLines(items);
}

std::string f_NodeHint(std::int32_t node)
{
    if (!hints_on()) return {};
    return f_HintLines({titled(f_Text2(st[736]), node, f_NodeCount()), " ", f_NodeDescription(node)});
}

std::string f_OutletHint()
{
    if (!hints_on()) return {};
    return f_HintLines({f_Text2(st[1656]), " ", item(1660, f_AuswahlText(EDaten.KonzepE.MuendWid.Art, {4380}))});
}

std::string f_FanHint()
{
    if (!hints_on()) return {};
    const TSKV& f = EDaten.KonzepE.SKV;
    return f_HintLines({f_Text2(st[1396]), " ", item(2420, maker_type(f.Hersteller, f.Typ))});
}

std::string f_AirDuctHint()
{
    if (!hints_on()) return {};
    return f_HintLines({f_Text2(st[613]), " ", " "});
}

bool f_GrafElementEdited(char letter, std::int32_t elem)
{
    // Only the page shown in the first-level input window marks its element.
    const TDat0Form* form = vx::gForms.Dat0Form.get();
    // Page 0 counts as no page, so a visible form without a page marks nothing.
    if (form == nullptr || !form->Visible() || form->PageNo == 0) return false;
    const std::int32_t page = form->PageNo;
    // The letters are those letter_of_kind assigns in the layout. Kinds that share a letter are
    // marked alike, and a letter without a case here, such as H or Z, is not marked.
    switch (letter) {
    case 'W': return page == page_id::Heater && f_WerzSetOfLetter(elem) == CurrentWerz;
    case 'R': return page == page_id::AirNetwork && f_WARaumRevIndex(elem) == f_CurrentLvb();
    case 'S':
        // Product and geometry pages select different sets, so the same section letter is resolved
        // through a different lookup for each page. CurrentAKItem is also used by the connector
        // pages, which is why the page has to be tested along with it.
        return (page == page_id::ChimneyProduct && f_SManSetOfLetter(elem) == CurrentAKItem) ||
               (page == page_id::ChimneyGeometry && f_SGeoSetOfLetter(elem) == CurrentAKItem);
    // The extension piece is recognised by the selected item 33 alone; elem plays no part.
    case 'U': return (page == page_id::ChimneyProduct || page == page_id::ChimneyGeometry) && CurrentAKItem == 33;
    case 'V':
        return (page == page_id::ConnectorProduct && f_VManSetOfLetter(elem) == CurrentAKItem) ||
               (page == page_id::ConnectorGeometry && f_VGeoSetOfLetter(elem) == CurrentAKItem);
    case 'K': return page == page_id::Junction && f_KnoSetOfLetter(elem) == CurrentKnoSet;
    default: return false;
    }
}

} // namespace vx::schematic
