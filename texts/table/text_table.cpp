#include "texts/table/text_table.h"

#include "texts/table/markup.h"
#include "texts/texts_service.h"
#include "core/text/text_helpers.h"
#include "platform/regional/regional.h"

#include <algorithm>
#include <fstream>

using vx::gTexts;

namespace vx {

namespace {

// The fields of an entry line (one that begins with ";"), as views into it;
// none for any other line. The text table holds thousands of lines of two
// dozen languages each, of which a load takes three or four fields.
void entry_field_views(std::string_view line, std::vector<std::string_view>& fields)
{
    fields.clear();
    if (!line.empty() && line[0] == ';') split_views(line, ';', fields);
}

// Field n (1-based) of an entry; a field the line does not have reads empty.
std::string_view field(const std::vector<std::string_view>& f, int n)
{
    return n >= 1 && static_cast<std::size_t>(n) <= f.size() ? f[static_cast<std::size_t>(n - 1)] : std::string_view{};
}

// The entries that the shipped catalogues name by reference ("$S<n>"):
// maker, product-family and type names worded in German and English.
constexpr int kCatalogueNameEntries[] = {167,  1870, 2700, 2706, 2707, 2709, 2710, 2711, 2712, 2731, 2733,
                                         2735, 2737, 2738, 2739, 2740, 2742, 2743, 2744, 2748, 2749, 2750,
                                         2753, 2759, 2761, 2764, 2774, 2784, 2787, 2788};

// A name as a catalogue reference expands it: the singular, first letter
// upper-case.
std::string catalogue_form(const std::string& text)
{
    std::string t = text;
    P_NormalizeText(t, 1);
    return f_UpperFirst(f_TextPart(t, 1, true));
}

} // namespace

std::vector<std::string> split_entry_fields(const std::string& line)
{
    std::vector<std::string_view> views;
    entry_field_views(line, views);
    return std::vector<std::string>(views.begin(), views.end());
}

std::string trim_text(const std::string& s) { return trim_blanks(s); }

void load_regional_words(const std::vector<std::string>& lines)
{
    for (auto& p : gTexts.RegionalWords) p = TRegionalWord{};
    gTexts.RegionalWordCount = 0;
    std::vector<std::string_view> f;
    for (const auto& line : lines) {
        if (gTexts.RegionalWordCount >= 100) break;
        entry_field_views(line, f);
        if (f.empty()) continue;
        ++gTexts.RegionalWordCount;
        auto& pair = gTexts.RegionalWords[gTexts.RegionalWordCount];
        pair.Key = field(f, 2);
        if (vx::text_dialect() > 0) pair.Word = field(f, vx::text_dialect() + 2);
    }
}

bool load_language_lines(const std::vector<std::string>& lines)
{
    gTexts.TstKeys.clear();
    vx::text_keys_changed();
    gTexts.st.Unworded.reset();
    gTexts.CatalogueNames.clear();
    int n = 0;
    std::vector<std::string_view> f;
    for (const auto& line : lines) {
        entry_field_views(line, f);
        if (f.empty()) continue;
        const std::string key = trim_blanks(field(f, 2));
        gTexts.TstKeys.push_back(cp_upper(key));
        // A text that only repeats its key is a line kept for its position:
        // it reads as empty, never as the key.
        auto worded = [&key](std::string t) { return !key.empty() && t == key ? std::string() : t; };
        const std::string german = worded(trim_blanks(field(f, 3)));
        const std::string english = worded(trim_blanks(field(f, 4)));
        std::string text = vx::text_language() == 1 ? german : worded(trim_blanks(field(f, vx::text_language() + 2)));
        if (text.empty() || text == "#NV" || text == "0" || text == "X") text = english;
        if (text.empty() || text == "#NV" || text == "0") text = german;
        gTexts.st[n] = text;
        P_NormalizeText(gTexts.st[n], 1);
        gTexts.st.Unworded[static_cast<std::size_t>(n)] = german.empty();
        if (std::find(std::begin(kCatalogueNameEntries), std::end(kCatalogueNameEntries), n) !=
                std::end(kCatalogueNameEntries) &&
            !german.empty() && !english.empty())
            gTexts.CatalogueNames.push_back({n, catalogue_form(german), catalogue_form(english)});
        if (n == kTstLast) break;
        ++n;
    }
    return cp_upper(gTexts.st[kTstLast]) == "ZZZ";
}

void rebuild_aw_rows()
{
    gTexts.AwRowNone = "-1;;00;Aw_Loe;;;" + f_Text1(gTexts.st[1507]);
    gTexts.AwRowOther = "0;;00;Aw_And;;;" + f_Text1(gTexts.st[901]);
    gTexts.AwRowDash = "-2;;00;;;-";
}

} // namespace vx

bool f_ReadTextkonstanten()
{
    bool opened = false;
    vx::load_regional_words(vx::read_scrambled_lines(vx::text_data_path("vbx_DLK"), opened));
    auto lines = vx::read_scrambled_lines(vx::text_data_path("vbx_LNG"), opened);
    bool result;
    if (opened) {
        result = vx::load_language_lines(lines);
    } else {
        gTexts.TstKeys.clear();
        vx::text_keys_changed();
        result = vx::cp_upper(gTexts.st[vx::kTstLast]) == "ZZZ";
    }
    vx::rebuild_aw_rows();
    // Without a regional choice numbers are written as the language writes them.
    vx::set_language_decimal_separator(vx::text_language());
    if (result) {
        gTexts.TableLanguage = vx::text_language();
        gTexts.TableDialect = vx::text_dialect();
    }
    return result;
}

std::string f_TextYes() { return f_Text1(st[1281]); }
std::string f_TextNo() { return f_Text1(st[1746]); }
std::string f_TextAttachment() { return f_Text1(st[1321]); }
std::string f_TextNotStated() { return f_Text1(st[1324]); }
std::string f_TextFixed929() { return f_Text1(st[929]); }
std::string f_TextFixed919() { return f_Text1(st[919]); }
std::string f_TextFixed2560() { return f_Text1(st[2560]); }
std::string f_TextTo() { return f_LowerFirst(f_Text1(st[476])); }
std::string f_TextFixedLower1670() { return f_LowerFirst(f_Text1(st[1670])); }

std::string f_CatalogueNameInLanguage(const std::string& stored)
{
    // The longest wording that matches wins ("X, insulated" before "X").
    const vx::TTextsState::TCatalogueName* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& name : gTexts.CatalogueNames)
        for (const std::string* form : {&name.German, &name.English}) {
            const std::size_t n = form->size();
            if (n == 0 || n <= bestLength || stored.compare(0, n, *form) != 0) continue;
            if (stored.size() > n && stored[n] != ' ') continue;
            best = &name;
            bestLength = n;
        }
    if (!best) return stored;
    return vx::catalogue_form(gTexts.st[best->Entry]) + stored.substr(bestLength);
}
