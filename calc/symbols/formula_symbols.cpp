#include "calc/symbols/formula_symbols.h"

#include "calc/context/engine_context.h"
#include "calc/predicates/norm_options.h"
#include "core/records/working_records.h"
#include "texts/texts_state.h"
#include "texts/table/markup.h"

#include <algorithm>
#include <iterator>

namespace {

// One symbol: its literal and, when stCaption is set, the singular of that
// text of the text table appended to it (or, with stFirst, put before it).
struct TSymbolEntry {
    int id;
    const char* literal;
    int stCaption;
    bool stFirst;
};

// Sorted by id.
constexpr TSymbolEntry kSymbols[] = {
    {1010, "a[@T+]0[@T-]|", 1910, false},
    {1020, "a[@T+]1[@T-]|", 1910, false},
    {1030, "a[@T+]2[@T-]|", 1910, false},
    {1040, "a[@T+]3[@T-]|", 1910, false},
    {1050, "a[@T+]4[@T-]|", 1910, false},
    {1060, "A[@T+]i[@T-]", 0, false},
    {1070, "A[@T+]i,Folg[@T-]", 0, false},
    {1080, "K", 0, false},
    {1090, "alfa[@T+]a[@T-]", 0, false},
    {1100, "alfa[@T+]ao[@T-]", 0, false},
    {1110, "alfa[@T+]i[@T-]", 0, false},
    {2100, "beta", 0, false},
    {3020, "CO[@T+]2W,tat[@T-]|Tats\xE4" "chlicher CO2-Gehalt", 0, false},
    {3030, "c[@T+]p[@T-]", 0, false},
    {3120, "CO[@T+]2[@T-]|Nenn-CO2-Gehalt", 0, false},
    {4010, "D[@T+]hao[@T-]", 0, false},
    {4020, "D[@T+]hi[@T-]", 0, false},
    {8010, "H", 0, false},
    {8020, "H/D[@T+]h[@T-]", 0, false},
    {8030, "H[@T+]2[@T-]O", 0, false},
    {8040, "H[@T+]geo[@T-]", 0, false},
    {8050, "P[@T+]HG[@T-]", 0, false},
    {11010, "k", 0, false},
    {11020, "k[@T+]o[@T-]", 0, false},
    {12010, "L", 0, false},
    {13010, "m|", 49, false},
    {13015, "mB|", 2496, false},
    {13016, "  |", 1515, false},
    {13020, "m[@T+]NL[@T-]", 0, false},
    {13030, "m[@T+]vor NL[@T-]", 0, false},
    {13040, "m[@T+]W[@T-]|Nenn-Abgasmassenstrom", 0, false},
    {13050, "m[@T+]W,tat[@T-]~m[@T+]Wc[@T-]|Tats\xE4" "chlicher Abgasmassenstrom", 0, false},
    {13060, "m[@T+]W,tat[@T-] - m[@T+]W[@T-]~m[@T+]Wc[@T-] - m[@T+]W[@T-]|Differenz", 0, false},
    {14010, "Nu", 0, false},
    {16010, "P[@T+]23[@T-]", 0, false},
    {16015, "P[@T+]L[@T-]~P[@T+]B[@T-]|", 1798, false},
    {16020, "P[@T+]E[@T-]", 0, false},
    {16021, "P[@T+]E[@T-]1", 0, false},
    {16022, "P[@T+]E[@T-]2", 0, false},
    {16023, "S[@T+]E[@T-] x P[@T+]E[@T-]", 0, false},
    {16024, "S[@T+]E[@T-]1 x P[@T+]E[@T-]1", 0, false},
    {16025, "S[@T+]E[@T-]2 x P[@T+]E[@T-]2", 0, false},
    {16026, "S[@T+]E[@T-] x P[@T+]EX[@T-]", 0, false},
    {16027, "S[@T+]E[@T-] x P[@T+]EHose[@T-]", 0, false},
    {16028, "P[@T+]RSS[@T-]", 0, false},
    {16029, "P[@T+]ASD[@T-]", 0, false},
    {16030, "P[@T+]F[@T-]", 0, false},
    {16040, "P[@T+]G[@T-]", 0, false},
    {16041, "P[@T+]G[@T-]1", 0, false},
    {16042, "P[@T+]G[@T-]2", 0, false},
    {16043, "S[@T+]EG[@T-]1 x P[@T+]G[@T-]1", 0, false},
    {16044, "S[@T+]EG[@T-] x P[@T+]G[@T-]", 0, false},
    {16045, "S[@T+]EG[@T-]2 x P[@T+]G[@T-]2", 0, false},
    {16050, "P[@T+]G,W[@T-]", 0, false},
    {16060, "P[@T+]H[@T-]", 0, false},
    {16080, "P[@T+]E,W[@T-]", 0, false},
    {16090, "p[@T+]L[@T-]", 0, false},
    {16100, "P[@T+]LU[@T-]", 0, false},
    {16110, "P[@T+]LNL[@T-]", 0, false},
    {16120, "P[@T+]L,tat[@T-]~P[@T+]Bc[@T-]|Tats\xE4" "chlicher notwendiger F\xF6rderdruck f\xFCr die Zuluft", 0, false},
    {16122, "P[@T+]max[@T-]~P[@T+]excess[@T-]|Maximal zul\xE4ssiger \xDC" "berdruck", 0, false},
    {16124, "P[@T+]max[@T-]-P[@T+]Z\xDC[@T-]~P[@T+]exc[@T-]-P[@T+]ZO[@T-]", 0, false},
    {16130, "P[@T+]NL[@T-]", 0, false},
    {16140, "P[@T+]R[@T-]", 0, false},
    {16150, "Pr", 0, false},
    {16160, "psi", 0, false},
    {16169, "P[@T+]W,c[@T-]", 0, false},
    {16170, "P[@T+]W[@T-]", 0, false},
    {16171, "P[@T+]Z,W[@T-]", 0, false},
    {16172, "P[@T+]W\xDC[@T-]~P[@T+]WO[@T-]", 0, false},
    {16173, "P[@T+]zW\xDC[@T-]~P[@T+]zWO[@T-]", 0, false},
    {16180, "P[@T+]W,tat[@T-]~P[@T+]Wc[@T-]", 0, false},
    {16190, "P[@T+]Z[@T-]|Tats\xE4" "chlicher Unterdruck", 0, false},
    {16200, "P[@T+]Z[@T-]-P[@T+]B[@T-]", 0, false},
    {16210, "P[@T+]Z[@T-]-P[@T+]LU[@T-]", 0, false},
    {16211, "P[@T+]Z[@T-]-P[@T+]LA[@T-]", 0, false},
    {16220, "P[@T+]Z[@T-]-P[@T+]Ze[@T-]|Erforderlicher Unterdruck", 0, false},
    {16230, "P[@T+]Z[@T-]-P[@T+]Zmin[@T-]", 0, false},
    {16240, "P[@T+]Ze[@T-]", 0, false},
    {16250, "P[@T+]Zmin[@T-]|Minimaler Unterdruck", 0, false},
    {16260, "P[@T+]Z\xDC[@T-]~P[@T+]ZO[@T-]|", 2424, false},
    {16270, "P[@T+]Z\xDC" "e[@T-]~P[@T+]ZOe[@T-]", 0, false},
    {16280, "P[@T+]Z\xDC" "e[@T-]-P[@T+]Z\xDC[@T-]~P[@T+]ZOe[@T-]-P[@T+]ZO[@T-]", 0, false},
    {17010, "Q[@T+]L[@T-]|\xC4quivalente Nennw\xE4rmeleistung (Bedarf)", 0, false},
    {17015, "q[@T+]Bed[@T-]|\xC4quivalente Verbrennungsluftvolumenstrom (Bedarf)", 0, false},
    {17020, "Q[@T+]Lanr[@T-]|\xC4quivalente anrechenbare Nennw\xE4rmeleistung (Verf\xFCgbar)", 0, false},
    {17025, "q[@T+]VLanr[@T-]|\xC4quivalente anrechenbare Verbrennungsluftvolumenstrom (Verf\xFCgbar)", 0, false},
    {17030, "m[@T+]W,tat[@T-] / m[@T+]W[@T-]~m[@T+]Wc[@T-] / m[@T+]W[@T-]", 0, false},
    {18010, "r", 0, false},
    {18020, "Re", 0, false},
    {18030, "R", 0, false},
    {18040, "rho[@T+]1[@T-]", 0, false},
    {18050, "rho[@T+]2[@T-]", 0, false},
    {18060, "rho[@T+]L[@T-]", 0, false},
    {18070, "rho[@T+]m[@T-]", 0, false},
    {18080, "R[@T+]L[@T-]", 0, false},
    {19010, "S|", 2167, false},
    {19020, "S[@T+]E[@T-]", 0, false},
    {19022, "S[@T+]H[@T-]", 0, false},
    {19030, "S[@T+]E23[@T-]", 0, false},
    {19040, "S[@T+]EG,W[@T-]", 0, false},
    {19050, "S[@T+]max[@T-]|", 1571, false},
    {19060, "S[@T+]max[@T-]-S|Differenz", 0, false},
    {19070, " P[@T+]F[@T-]", 2336, true},
    {20010, "t[@T+]1[@T-]", 0, false},
    {20020, "t[@T+]2[@T-]", 0, false},
    {20030, "t[@T+]g[@T-]|", 1124, false},
    {20040, "t[@T+]io[@T-]|", 1836, false},
    {20042, "t[@T+]iob[@T-]|Obere Innenwandtemperatur bei Beharrung", 0, false},
    {20044, "t[@T+]iob[@T-]-t[@T+]g[@T-]|Differenz", 0, false},
    {20050, "t[@T+]ir[@T-]|Innenwandtemperatur vor dem letzten Abschnitts", 0, false},
    {20052, "t[@T+]irb[@T-]|Innenwandtemperatur vor dem letzten Abschnitt bei Beharrung", 0, false},
    {20054, "t[@T+]irb[@T-]-t[@T+]g[@T-]|Differenz", 0, false},
    {20070, "t[@T+]L[@T-]", 0, false},
    {20080, "t[@T+]m[@T-]", 0, false},
    {20090, "t[@T+]o[@T-]|Obere Abgastemperatur", 0, false},
    {20100, "t[@T+]ob[@T-]|Obere Abgastemperatur bei Beharrung", 0, false},
    {20110, "t[@T+]ob[@T-]-30\xB0" "C|Differenz", 0, false},
    {20120, "t[@T+]p[@T-]|", 2355, false},
    {20130, "t[@T+]uD[@T-]", 0, false},
    {20140, "t[@T+]uF[@T-]~t[@T+]uo[@T-]", 0, false},
    {20150, "t[@T+]uK[@T-]~t[@T+]uu[@T-]", 0, false},
    {20160, "t[@T+]uo[@T-]", 0, false},
    {20170, "t[@T+]uT[@T-]", 0, false},
    {20180, "t[@T+]uW[@T-]~t[@T+]uh[@T-]", 0, false},
    {20190, "t[@T+]W[@T-]|Nenn-Abgastemperatur", 0, false},
    {20200, "t[@T+]W,tat[@T-]~t[@T+]Wc[@T-]|TatsaechlicheAbgastemperatur", 0, false},
    {21010, "U[@T+]i[@T-]", 0, false},
    {22010, "V[@T+]m[@T-]", 0, false},
    {23010, "w[@T+]1[@T-]", 0, false},
    {23020, "w[@T+]2[@T-]", 0, false},
    {23030, "1/Lambda", 0, false},
    {23040, "1/Lambda[@T+]o[@T-]", 0, false},
    {23050, "w[@T+]m[@T-]|", 1639, false},
    {23060, "w[@T+]m[@T-]-w[@T+]min[@T-]|Differenz", 0, false},
    {23070, "w[@T+]min[@T-]|", 1603, false},
    {23110, "w[@T+]Ab[@T-]|", 110, false},
    {23120, "w[@T+]AbMin[@T-]|", 1606, false},
    {23130, "w[@T+]Ab[@T-]-w[@T+]AbMin[@T-]|Differenz", 0, false},
    {25010, "y", 0, false},
    {26010, "zeta[@T+]23[@T-]", 0, false},
    {26020, "zeta[@T+]ij[@T-]", 0, false},
    {26030, "zeta[@T+]X[@T-]", 0, false},
    {26040, "zeta[@T+]1[@T-]", 0, false},
    {26050, "zeta[@T+]2[@T-]", 0, false},
    {116220, "PZ-PZe", 0, false},
    {120060, "tiob-tg", 0, false},
};
static_assert(std::is_sorted(std::begin(kSymbols), std::end(kSymbols),
                             [](const TSymbolEntry& x, const TSymbolEntry& y) { return x.id < y.id; }),
              "the symbol table is searched by id");

std::string trim_blanks(const std::string& s)
{
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::string entry_text(int id)
{
    const auto it = std::lower_bound(std::begin(kSymbols), std::end(kSymbols), id,
                                     [](const TSymbolEntry& e, int key) { return e.id < key; });
    if (it == std::end(kSymbols) || it->id != id) return {};
    if (it->stCaption == 0) return it->literal;
    const std::string caption = f_Text1(st[it->stCaption]);
    return it->stFirst ? caption + it->literal : it->literal + caption;
}

} // namespace

void P_FormulaSymbol(int id, int part, std::string& text)
{
    if (!vx::gEngineContext.f_LanguageGerman()) part = 1;
    text = trim_blanks(entry_text(id));
    if (text.empty()) return;
    std::string caption;
    if (text.find('|') != std::string::npos) {
        caption = f_Text2(text);
        text = f_Text1(text);
    }
    if (const auto tilde = text.find('~'); tilde != std::string::npos)
        text = f_NormSeries2() ? text.substr(tilde + 1) : text.substr(0, tilde);
    if (caption.empty()) return;
    if (part == 0)
        text += "|" + caption;
    else if (part == 2)
        text = caption;
}
