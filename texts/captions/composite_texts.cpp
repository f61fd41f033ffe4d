/*
 * Composes the caption and status lines of the user interface from numbered table texts, the user
 * settings and the current project. Longer enumerations are first gathered as a
 * semicolon-separated list, which split_list takes apart again and f_TextsFittingWidth shortens to
 * the room available. The functions read global state such as UserCfg, EDaten and vx::gCoreContext
 * on each call and cache nothing, so a caption has to be requested again after a change. Where
 * nothing applies, they return an empty string or a default text, depending on the caller's needs.
 */
#include "texts/captions/composite_texts.h"
#include "core/context/core_context.h"

#include "calc/calc_service.h"
#include "chimney/chimney_service.h"
#include "core/base/version.h"
#include "core/files/project_state.h"
#include "core/records/working_records.h"
#include "texts/captions/designations.h"
#include "texts/lists/picture_keys.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"

#include <vector>

namespace {

using vx::text1;

// Splits at semicolons. "a;b;" gives two entries because a trailing separator adds none, while
// "a;;b" keeps the empty one in the middle; an empty list gives no entries. There is no escape, so
// an entry cannot itself contain a semicolon.
std::vector<std::string> split_list(const std::string& list)
{
    std::vector<std::string> r;
    std::size_t from = 0;
    while (from <= list.size()) {
        const std::size_t semi = list.find(';', from);
        if (semi == std::string::npos) {
            if (from < list.size()) r.push_back(list.substr(from));
            break;
        }
        r.push_back(list.substr(from, semi - from));
        from = semi + 1;
    }
    return r;
}

bool yes(const TAuswahlCode& c) { return c.Code == 2; }

} // namespace

namespace vx {
// Passing an empty function brings back the fixed estimate in measure_text.
void set_text_measure(std::function<int(const std::string&)> measure) { gTexts.TextMeasure = std::move(measure); }
int measure_text(const std::string& text)
{
    if (gTexts.TextMeasure) return gTexts.TextMeasure(text);
    // Without an installed measure, 7 units are assumed per byte of the string.
    return 7 * static_cast<int>(text.size());
}
} // namespace vx

// Joins the first n usable texts. Entries whose text has at most one character are skipped and do
// not count. With n = 2 and four usable entries the result is the first two followed by "...";
// with none it is defaultText.
std::string f_FirstTextsOfList(const std::string& list, int n, const std::string& defaultText)
{
    std::string joined;
    int counted = 0;
    for (const std::string& entry : split_list(list)) {
        const std::string t = f_Text1(entry);
        if (t.size() <= 1) continue;
        // Counting goes on past n so that the end can tell whether something was left out.
        ++counted;
        if (counted <= n) joined = f_JoinPlain({joined, ", ", t}, false);
    }
    if (joined.empty()) return defaultText;
    return counted > n ? joined + "..." : joined;
}

// Adds texts while the joined line stays below w * 12 units. With w = 10 the limit is 120, so
// under the fixed estimate 17 bytes (119) fit and 18 (126) do not. The dots are added afterwards
// and are not measured.
std::string f_TextsFittingWidth(const std::string& list, int w, const std::string& defaultText)
{
    std::string result;
    bool cut = false;
    for (const std::string& entry : split_list(list)) {
        const std::string t = f_Text1(entry);
        // An empty text ends the line here, without dots, whereas f_FirstTextsOfList skips it and
        // carries on.
        if (t.empty()) break;
        const std::string candidate = f_JoinPlain({result, ", ", t}, false);
        if (vx::measure_text(candidate) < w * 12) {
            result = candidate;
        } else {
            cut = true;
            break;
        }
    }
    // If even the first text is too wide, the default takes its place and still gets the dots.
    if (result.empty()) result = defaultText;
    return cut ? result + "..." : result;
}

std::string f_StartFormLine1() { return std::string(vx::kVersionString) + "." + std::to_string(VX_VERSION_BUILD); }
std::string f_StartFormLine2() { return vx::gCoreContext.programTitle(0); }

std::string f_UserProductLine()
{
    std::string line = "   " + vx::gCoreContext.programTitle(0);
    const bool editionHidesUser = vx::gCoreContext.edition_in({90, 160, 100, 31, 110, 150, 120});
    if (!vx::gCoreContext.userName().empty() && !editionHidesUser) line += " [" + vx::gCoreContext.userName() + "]";
    const std::string& project = ProjectFileName.Text;
    // The project name is left out while it is empty or equals text 1761.
    if (!project.empty() && project != f_Text2(st[1761])) line += " [" + project + "]";
    return line;
}

std::string f_AdrItemCaption(int item, int part)
{
    // Items 1 to 20 map to texts 115 to 134; other numbers give an empty caption.
    if (item < 1 || item > 20) return {};
    return f_TextPart(st[114 + item], part, true);
}

std::string f_AdrTitleCaption() { return vx::gCoreContext.userAdminFile() ? st[1966] : st[1965]; }

std::string f_AddressLine()
{
    // Without a user administration file the line is just the storage place from the user
    // settings. Otherwise it is language and folder, plus text 1616 for a shared list.
    if (!vx::gCoreContext.userAdminFile()) return f_AuswahlText(UserCfg.AdrSaveOrt, {1431});
    std::vector<std::string> parts{f_AuswahlText(vx::gCoreContext.userAdminLanguage(), {1110}),
                                   f_AuswahlText(vx::gCoreContext.userAdminAddressFolder(), {1431})};
    if (vx::gCoreContext.userAdminSharedList()) parts.push_back(st[1616]);
    std::string line;
    for (const std::string& p : parts) {
        if (!line.empty()) line += ", ";
        line += p;
    }
    return line;
}

std::string f_AdrKindCaption(int part)
{
    switch (CommonData0.BetreiberBez.Code) {
    case 1: return f_TextPart(st[425], part, true);
    case 2: return f_TextPart(st[359], part, true);
    case 3: return f_TextPart(st[2303], part, true);
    case 4: return f_TextPart(st[1967], part, true);
    case 5: return f_TextPart(st[1458], part, true);
    // Other codes use the same text as code 1, but whole: part is ignored here.
    default: return text1(425);
    }
}

std::string f_RotatePicName(int code)
{
    // Codes outside 1 to 6 select the picture ending in 0, so a valid name pattern always results.
    return "SB_F6Dreh" + std::to_string(code >= 1 && code <= 6 ? code : 0);
}

std::string f_CountsLine()
{
    const TKonzepE& k = EDaten.KonzepE;
    std::string connectors;
    if (f_HasVerbst()) connectors = f_Text1(f_CapConnector()) + ": " + std::to_string(k.VerbSubAbs[1].Code);
    const std::string flue = f_Text1(f_CapFlueVertical(2)) + ": " + std::to_string(k.SchoSubAbs.Code);
    return f_JoinPlain({connectors, ", ", flue}, false);
}

std::string f_WithWithoutConnector()
{
    // Tested first, so a reduction takes precedence over the connector wording. The second text is
    // lowercased at its start because it continues the first.
    if (f_Kno1IsReduction2()) return text1(33) + " " + f_LowerFirst(text1(1844));
    return f_Text1(f_HasVerbst() ? f_CapWithConnector() : f_CapWithoutConnector());
}

std::string f_SilencerCaption(int n)
{
    // The empty result lets the silencer drop out of the feature list.
    if (EDaten.KonzepE.ASDVorh.Code != 2) return {};
    return f_ASDInScho(n) ? text1(1658) : text1(55);
}

void P_ProjectFeatureList(std::string& text)
{
    const TKonzepE& k = EDaten.KonzepE;
    text = f_JoinPlain({yes(k.Verlaengerung) ? text1(2525) : "", ", ", f_SKVActive() ? text1(1396) : "", ", ",
                        f_VEVActive() ? text1(720) : "", ", ", f_SilencerCaption(1), ", ",
                        f_NLVActive() ? text1(1744) : "", ", ", yes(k.DueseVorh) ? text1(692) : ""},
                       false);
    // Reached only if f_JoinPlain returns nothing for parts that are all empty; separators left
    // behind would defeat this test.
    if (text.empty()) {
        text = f_TextNotStated();
        return;
    }
    // The overview field holds 50 characters: long captions give way to
    // their short forms, one pair at a time.
    constexpr int kPairs[][2] = {{2525, 2526}, {1396, 1397}, {55, 56}, {1658, 1659}, {1744, 1745}};
    for (const auto& pair : kPairs) {
        // Checked before each pair, so shortening stops as soon as the line fits. Nothing is cut
        // off: a text still over 50 after the last pair stays that long.
        if (text.size() <= 50) break;
        vx::replace_all(text, text1(pair[0]), text1(pair[1]));
    }
}

std::string f_AccessoryCaptionA() { return EDaten.KonzepE.ASDVorh.Code == 2 ? text1(597) : text1(1778); }
std::string f_AccessoryCaptionB() { return f_NLVActive() ? text1(597) : text1(1778); }
std::string f_AccessoryCaptionC() { return EDaten.KonzepE.DueseVorh.Code == 2 ? text1(597) : text1(1778); }

std::string f_HintTextA()
{
    if (!f_SKVActive()) return {};
    const TSKV& f = EDaten.KonzepE.SKV;
    if (f_SingleLineInstallation()) return f_Text(st[1396]) + ": " + f_CatalogueNameInLanguage(f.Typ.Text);
    return f_JoinPlain({f_CatalogueNameInLanguage(f.Hersteller.Text), ", ", f_CatalogueNameInLanguage(f.Typ.Text)}, false);
}

std::string f_HintTextB()
{
    if (!f_VEVActive() || !f_SingleLineInstallation()) return {};
    return f_Text(st[720]) + ": " + f_CatalogueNameInLanguage(EDaten.KonzepE.VEV.Typ.Text);
}

// Text A wins unless it is blank after trimming, then text B, which exists only for a single-line
// installation, and finally text 1778.
std::string f_HintText()
{
    std::string t = f_HintTextA();
    if (!vx::trim_text(t).empty()) return t;
    t = f_HintTextB();
    if (!t.empty()) return t;
    return text1(1778);
}

std::string f_HintTextList()
{
    const std::string first = vx::gCoreContext.edition90() ? std::string() : f_Text(st[1396]);
    const std::string second = f_SingleLineInstallation() ? f_Text(st[720]) : std::string();
    return f_JoinPlain({first, "~", second}, false);
}

std::string f_PrintContentsList(int width)
{
    const TUserCfg& u = UserCfg;
    std::vector<std::string> parts;
    if (yes(u.DruBem)) parts.push_back(text1(379));
    // Either hint setting adds the same entry, so it appears once even when both are on.
    if (yes(u.DruHinweisFeu) || yes(u.DruHinweisEis)) parts.push_back(text1(1184));
    // Printer code 300 suppresses the graphics entry even if it is selected.
    if (yes(u.DruGrafik) && u.xAktDrucker.Code != 300) parts.push_back(text1(1117));
    if (yes(u.DruBV)) parts.push_back(f_AdrKindCaption(1));
    if (yes(u.DruBSM)) parts.push_back(text1(519));
    if (yes(u.DruFirma)) parts.push_back(text1(290));
    std::string list;
    // The semicolon is the separator f_TextsFittingWidth splits at, so the order of the checks
    // above decides which entries survive a narrow width.
    for (const std::string& p : parts) list += p + ";";
    return f_TextsFittingWidth(list, width, f_TextNotStated());
}

namespace {
// Lists the selected attachments from index from to index to, both included, by file name without
// extension. If none is selected, the general attachment text is shown.
std::string attachment_list(int from, int to, int width)
{
    std::string list, name;
    for (int i = from; i <= to; ++i)
        if (yes(UserCfg.DruAnhang[i])) list += f_FileNameNoExt(UserCfg.AnhangPfad[i].Text, name) + ";";
    return f_TextsFittingWidth(list, width, f_TextAttachment());
}
} // namespace

// Attachment 0 has a line of its own; 1 to 9 share the second one.
std::string f_PrintFileList1(int width) { return attachment_list(0, 0, width); }
std::string f_PrintFileList2(int width) { return attachment_list(1, 9, width); }
