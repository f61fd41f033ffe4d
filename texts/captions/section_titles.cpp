#include "texts/captions/section_titles.h"

#include "calc/calc_service.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "texts/captions/heater_texts.h"
#include "texts/captions/product_texts.h"
#include "texts/lists/picture_keys.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"

namespace {

using vx::text1;
std::string part_of(const std::string& text, int part) { return f_TextPart(text, part, true); }
std::string letter(int n) { return std::string(1, vx::element_letter(n)); }

// f_JoinTexts({title, " - ", tail}): a title without a tail (the common
// case) is joined alone, which gives the same text without the list.
std::string with_tail(const std::string& title, const std::string& tail)
{
    if (!tail.empty()) return f_JoinTexts({title, " - ", tail});
    std::string joined = f_Text1(title);
    if (title.find('|') == std::string::npos) return joined;
    joined += '|';
    joined += f_Text2(title);
    return joined;
}

// f_JoinTexts({caption, " ", codes}); texts of one part each (the common
// case) are joined without the list.
std::string joined_with_codes(const std::string& caption, const std::string& codes)
{
    if (caption.find('|') != std::string::npos || codes.find('|') != std::string::npos)
        return f_JoinTexts({caption, " ", codes});
    std::string joined = f_Text1(caption);
    const std::string c = f_Text1(codes);
    if (!c.empty()) {
        if (!joined.empty()) joined += ' ';
        joined += c;
    }
    return joined;
}

// item_title when the installation has one item of the kind.
std::string single_title(const std::string& single, int part, const std::string& suffix)
{
    return with_tail(part_of(single, part), part_of(suffix, part));
}

// One item of the kind in the installation: its caption without letters.
std::string item_title(bool onlyOne, const std::string& single, const std::string& one,
                       const std::string& several, const std::string& letters, int part,
                       const std::string& suffix)
{
    if (onlyOne) return single_title(single, part, suffix);
    return f_SectionTitle(one, several, letters, part, suffix);
}

bool one_heater() { return f_WerzCount() == 1; }

// item_title when it has several: the caption of one section or of several,
// whichever the letters ask for, is formed alone.
std::string several_title(std::string (*one)(), std::string (*several)(), const std::string& letters, int part,
                          const std::string& suffix)
{
    const std::string caption = letters.size() > 1 ? several() : one();
    return f_SectionTitle(caption, caption, letters, part, suffix);
}

} // namespace

std::string f_SectionTitle(const std::string& one, const std::string& several, const std::string& letters,
                           int part, const std::string& suffix)
{
    std::string title;
    if (letters.empty())
        title = part_of(one, part);
    else
        title = joined_with_codes(part_of(letters.size() == 1 ? one : several, part), f_CompressCodeRuns(letters));
    return with_tail(title, part_of(suffix, part));
}

std::string f_WerzSectionTitle(const std::string& letters, int part, const std::string& suffix)
{
    return item_title(one_heater(), st[2644], st[2644], st[2641], letters, part, suffix);
}

std::string f_WTSectionTitle(const std::string& letters, int part, const std::string& suffix)
{
    return item_title(one_heater(), st[2585], st[2585], st[2584], letters, part, suffix);
}

std::string f_WAKSectionTitle(const std::string& letters, int part, const std::string& suffix)
{
    return item_title(one_heater(), st[44], st[44], st[43], letters, part, suffix);
}

std::string f_ARSectionTitle(const std::string& letters, int part, const std::string& suffix)
{
    return item_title(one_heater(), st[283], st[281], st[280], letters, part, suffix);
}

std::string f_VerSectionTitle(const std::string& letters, int part, const std::string& suffix)
{
    // Only the caption the title shows is formed.
    if (f_VerbSectionCount(0) == 1) return single_title(f_CapConnector(), part, suffix);
    return several_title(f_CapConnectorSection, f_CapConnectorSections, letters, part, suffix);
}

std::string f_SchSectionTitle(const std::string& letters, int part, const std::string& suffix)
{
    // The two forms of the flue caption are long and short, not singular and
    // plural: a single section is always named by the long form.
    if (f_SchoSectionCount() == 1) return single_title(f_Text1(f_CapFlueVertical(3)), part, suffix);
    return several_title(f_CapFlueSection, f_CapFlueSections, letters, part, suffix);
}

std::string f_KnoSectionTitle(const std::string& letters, int part, const std::string& suffix)
{
    return item_title(f_NodeCount() == 1, st[736], st[736], st[735], letters, part, suffix);
}

std::string f_WerzTitle(int i, const std::string& suffix, bool withCategory)
{
    std::string letters;
    P_WerzSetLetters(i, letters);
    std::string category;
    if (withCategory && i >= 1 && i <= 30)
        category = f_AuswahlText(EDaten.WerzE[i].Kategorie, {f_AwlIdWerzCategory()});
    return f_JoinTexts({f_WerzSectionTitle(letters, 2, ""), " - ", category, " - ", f_Text2(suffix)});
}

std::string f_VerTitle(int a, int b, const std::string& suffix, const std::string& letters)
{
    std::string kind;
    if (vx::flue_items::in_table(a) && f_AKManTwoSections(a) && (b == 1 || b == 2)) kind = f_VerKindText(a, b, false);
    return f_JoinTexts({f_VerSectionTitle(letters, 2, ""), " - ", kind, " - ", f_Text2(suffix)});
}

std::string f_SectionLetterTitle(int n)
{
    // Inside the row's words the kind is a common noun: lower case in
    // English ("Section 1 (heat generator)"), as German nouns stay capital.
    std::string kind = f_Text1(f_WerzCaptionByKind2(f_WerzSetOfLetter(n)));
    if (vx::text_language() != 1) kind = f_LowerFirst(kind);
    return text1(2645) + " " + letter(n) + " " + f_EncloseText(kind, "(", ")");
}

std::string f_SectionRangeTitle(int w, int b)
{
    // The run of heat generator w's flue gas up to the junction b where it
    // meets the others. The row is named after its heat generator, as the
    // other tables name their rows: called a section, its number read as the
    // number of a connecting-piece or chimney section, which it is not
    // ("Section 6" for heat generator 6, whose own piece is section 9). The
    // junction is named as the printed junction block names it, after a
    // comma, so that the row's name stays on one line in the label column of
    // the tables (about 50 mm; "(to junction 8)" took two). Inside the row's
    // words the noun is lower case in English ("Heat generator 2, junction
    // 3"); German keeps its capital noun.
    std::string junction = text1(736);
    if (vx::text_language() != 1) junction = f_LowerFirst(junction);
    return text1(2644) + " " + letter(w) + ", " + junction + " " + letter(b);
}

std::string f_ItemLetterCaption(int kind, int n)
{
    int count = 0;
    if (kind == 1)
        count = f_VerbSectionCount(0);
    else if (kind == 2)
        count = f_SchoSectionCount();
    return count > 1 ? text1(94) + " " + letter(n) : std::string();
}

std::string f_CaptionSection(const std::string& caption, const std::string& label)
{
    constexpr std::int64_t kMsgSectionWord = 95616;
    return f_JoinTexts({caption, " ", f_MeldText(kMsgSectionWord), " ", label});
}

std::string f_ConnectorOrFlueCaption(int kind)
{
    if (kind == 1) return f_Text1(f_CapConnector());
    if (kind == 2) return f_Text1(f_CapFlueVertical(3));
    return {};
}

std::string f_ProductKindCaption() { return f_IsIndustrial() ? text1(1249) : text1(1152); }

std::string f_ItemKindCaption(int kind)
{
    if (kind == 2) return f_Text(st[516]);
    if (kind == 4) return f_Text(st[1515]);
    return f_Text(st[1748]);
}

std::string f_ItemKindText3(int kind)
{
    if (kind == 1) return text1(1220);
    if (kind == 2) return text1(1223);
    return text1(1238);
}

std::string f_ItemKindsList()
{
    const std::string a = f_SZusZoneHasLayers(1) ? text1(1220) : std::string();
    const std::string b = f_SZusZoneHasLayers(2) ? text1(1223) : std::string();
    const std::string r = f_JoinTexts({a, " / ", b});
    return r.empty() ? f_TextNotStated() : r;
}
