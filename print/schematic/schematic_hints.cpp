#include "print/schematic/schematic_hints.h"

#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "shell/interim_current_items.h"
#include "texts/captions/heater_texts.h"
#include "texts/captions/product_texts.h"
#include "texts/captions/room_texts.h"
#include "texts/lists/picture_keys.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"

namespace vx::schematic {

namespace {

bool hints_on() { return UserCfg.GrafikHints.Code == 2; }

// The title with the element's letter when more than one element of the kind
// exists.
std::string titled(const std::string& title, std::int32_t elem, std::int32_t count)
{
    return count > 1 ? title + " " + std::string(1, vx::element_letter(elem)) : title;
}

std::string item(int label, const std::string& value)
{
    if (value.empty()) return {};
    return f_Text2(st[label]) + ": " + value;
}

std::string joined(const std::string& a, const std::string& b)
{
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + " " + b;
}

// Category and maker/type of a product record.
template <typename Product>
std::vector<std::string> product_items(const Product& p)
{
    return {item(1300, p.Kategorie.Text), item(2420, joined(p.Hersteller.Text, p.Typ.Text))};
}

} // namespace

std::string f_HintLines(const std::vector<std::string>& items)
{
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += "\r\n";
        if (!items[i].empty()) out += "   " + items[i];
    }
    return out;
}

std::string f_BuildingHint()
{
    if (!hints_on()) return {};
    const std::string height =
        CommonData0.HGeo.Value == CommonData0.HGeo.Value ? f_RealToStr(CommonData0.HGeo.Value) + " m" : std::string();
    return f_HintLines({f_Text2(st[2441]), " ", item(981, height)});
}

std::string f_RoomHint(int room)
{
    if (!hints_on()) return {};
    return f_HintLines({f_LetterTitleB(f_WARaumRevIndex(room)), " "});
}

std::string f_WerzHint(std::int32_t w)
{
    if (!hints_on()) return {};
    std::vector<std::string> items{titled(f_Text2(st[2644]), w, f_WerzCount()), " "};
    const std::int32_t set = f_WerzSetOfLetter(w);
    if (set >= 1 && set <= 30) {
        const TWerzE& e = EDaten.WerzE[set];
        items.push_back(item(1300, e.KategorieVorwahl.Text));
        items.push_back(item(2420, joined(e.Hersteller.Text, e.Typ.Text)));
    }
    items.push_back(item(1748, f_WerzSizeTextByOrder(w)));
    return f_HintLines(items);
}

std::string f_ChimneyHint(std::int32_t c)
{
    if (!hints_on()) return {};
    std::vector<std::string> items{c == 33 ? f_Text2(st[2525]) : titled(f_CapFlueVertical(3), c, f_SchoSectionCount()),
                                   " "};
    const std::int32_t set = f_SManSetOfLetter(c);
    if (set >= 0 && set <= 33)
        for (std::string& s : product_items(EDaten.AKManE[set])) items.push_back(std::move(s));
    return f_HintLines(items);
}

std::string f_VerbHint(std::int32_t v)
{
    if (!hints_on()) return {};
    std::vector<std::string> items{titled(f_CapConnector(), v, f_VerbSectionCount(-1)), " "};
    const std::int32_t ak = f_VManSetOfLetter(v);
    if (ak >= 34 && ak <= 95)
        for (std::string& s : product_items(EDaten.AKManE[ak])) items.push_back(std::move(s));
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
    return f_HintLines({f_Text2(st[1656]), " ", item(1660, EDaten.KonzepE.MuendWid.Art.Text)});
}

std::string f_FanHint()
{
    if (!hints_on()) return {};
    const TSKV& f = EDaten.KonzepE.SKV;
    return f_HintLines({f_Text2(st[1396]), " ", item(2420, joined(f.Hersteller.Text, f.Typ.Text))});
}

std::string f_AirDuctHint()
{
    if (!hints_on()) return {};
    return f_HintLines({f_Text2(st[613]), " ", " "});
}

bool f_GrafElementEdited(char letter, int kind, std::int32_t elem)
{
    const std::int32_t page = f_CurrentPageNo();
    switch (letter) {
    case 'W': return page == 61 && f_WerzSetOfLetter(elem) == CurrentWerz;
    case 'S':
        if (kind == 2) return false;
        return (page == 103 && f_SManSetOfLetter(elem) == CurrentAKItem) ||
               (page == 113 && f_SGeoSetOfLetter(elem) == CurrentAKItem);
    case 'U': return (page == 103 || page == 113) && CurrentAKItem == 33;
    case 'V':
        return (page == 87 && f_VManSetOfLetter(elem) == CurrentAKItem) ||
               (page == 95 && f_VGeoSetOfLetter(elem) == CurrentAKItem);
    case 'K': return page == 101 && f_KnoSetOfLetter(elem) == CurrentKnoSet;
    default: return false;
    }
}

} // namespace vx::schematic
