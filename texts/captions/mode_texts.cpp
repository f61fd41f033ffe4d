/*
 * Picks the display texts for the calculation settings and results: norm, load case, case
 * variants, flue pressure regime and result kind. Little is computed here; conditions read from
 * the shared project state select a text number, a symbol number or a key. The pressure functions
 * share one test of the regime, so sign, captions and keys change together. The result kinds meet
 * in P_ResultKindTexts, which fills a caption and a message for a kind that is active, and
 * f_ResultKindText passes on the caption alone.
 */
#include "texts/captions/mode_texts.h"
#include "core/context/core_context.h"

#include "calc/calc_service.h"
#include "core/records/working_records.h"
#include "texts/format/value_format.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

namespace {

using vx::text1;
bool positive() { return f_PositivePressureOperation(); }

constexpr std::uint8_t kQuantityPressure = 14;

// The loads' names (text 185, 182) and the case of the lowest heat output.
constexpr int kTextNominalHeatOutput = 185;
constexpr int kTextLowestHeatOutput = 182;
constexpr int kCaseLowestHeatOutput = 2;

} // namespace

std::string f_LoadCaseName(int c)
{
    return text1(c == kCaseLowestHeatOutput ? kTextLowestHeatOutput : kTextNominalHeatOutput);
}

std::string f_ModeSelectionText()
{
    std::string t;
    // Array, index and list number belong together: index 2 is the industrial entry, index 1 the
    // other one, and each of the four entries has its own list. An industrial calculation outside
    // the EFB case, for example, reads NormMFB[2] with list 1322.
    if (f_IsEFBCalc()) {
        t = f_IsIndustrial() ? f_AuswahlText(CommonData2.NormEFB[2], {1321})
                             : f_AuswahlText(CommonData2.NormEFB[1], {1311});
    } else if (f_IsIndustrial()) {
        t = f_AuswahlText(CommonData2.NormMFB[2], {1322});
    } else {
        t = f_AuswahlText(CommonData2.NormMFB[1], {1312});
    }
    return t.empty() ? std::string("?") : t;
}

std::string f_NormNameEN15287() { return vx::gCoreContext.countryEdition() ? std::string("EN 15287") : f_Text(st[626]); }

std::string f_CaseModeText1(int variant)
{
    // The variant works like two bits. This text separates 0 and 1 from 2 and 3, while
    // f_CaseModeText2 separates 0 and 2 from 1 and 3. Variant 2 therefore gives text 1880 here and
    // 1882 there, each only if its own precondition holds.
    if (!f_AllSchoProductsShaftCat5() || CommonData3.BerAuchVorhS.Code != 2) return {};
    return variant == 0 || variant == 1 ? text1(1625) : text1(1880);
}

std::string f_CaseModeText2(int variant)
{
    if (!f_NLVActive()) return {};
    return variant == 0 || variant == 2 ? text1(1882) : text1(1629);
}

std::string f_CaseModeText(int variant)
{
    const std::string a = f_CaseModeText1(variant);
    const std::string b = f_CaseModeText2(variant);
    // Only the part that opens the text gets a capital, so the second part is capitalised only
    // when it stands alone. Text 33 remains for the case that neither part applies.
    if (!a.empty()) return f_JoinTexts({f_UpperFirst(a), ", ", b});
    if (!b.empty()) return f_UpperFirst(b);
    return text1(33);
}

std::string f_ModeTextA()
{
    switch (EDaten.KonzepE.LageVerlauf.Code) {
    case 1: return text1(1422);
    case 2: return text1(1423);
    case 3:
    case 4: return text1(1419);
    default: return {};
    }
}

// Code 1 alone selects the first text; 0, 2 and negative codes all read as the second.
std::string f_BoolCaption(int code) { return code == 1 ? text1(1774) : text1(2132); }

int f_PressureSign() { return positive() ? -1 : 1; }
void P_PressureCaption1(std::string& text) { P_FormulaSymbol(positive() ? 16260 : 16190, 1, text); }
void P_PressureCaption2(std::string& text) { P_FormulaSymbol(positive() ? 16270 : 16240, 1, text); }
void P_PressureCaption3(std::string& text) { P_FormulaSymbol(positive() ? 16280 : 16220, 1, text); }
std::string f_PressureText1(int part) { return f_TextPart(positive() ? st[2426] : st[2472], part, true); }
std::string f_PressureKey1()
{
    return positive() ? "$UeberdruckAnAbgaseinfuehrungAbk" : "$UnterdruckAnAbgaseinfuehrungAbk";
}
std::string f_PressureText2(int part) { return f_TextPart(positive() ? st[1825] : st[1800], part, true); }
std::string f_PressureKey2() { return positive() ? "$NutzbarerUeberdruck" : "$NotwendigerUnterdruck"; }

// Kind 15 carries on the grades of kinds 1 to 4 as "(e)". Other kinds return from the switch, so
// the pointer is set whenever the text is put together.
std::string f_ResultGradeText(int kind)
{
    const char* grade = nullptr;
    switch (kind) {
    case 1: grade = "(a)"; break;
    case 2: grade = "(b)"; break;
    case 3: grade = "(c)"; break;
    case 4: grade = "(d)"; break;
    case 15: grade = "(e)"; break;
    default: return {};
    }
    return text1(660) + " " + grade;
}

namespace {

// The plural part, or the singular where the text has no plural part.
std::string plural_or_singular(int n)
{
    const std::string& t = st[n];
    // A bar alone is not enough: if f_Text2 yields nothing, the first part is used, so the caption
    // does not turn out empty for want of a plural.
    return t.find('|') != std::string::npos && !f_Text2(t).empty() ? f_Text2(t) : f_Text1(t);
}

// The message with its two "%%" filled by the expert opinion's maximum
// operating pressure and the text of its choice.
std::string pressure_message(std::int64_t id)
{
    std::string m = f_MeldText(id);
    std::string choice;
    P_GutachterMaxPressureText(choice);
    // The order of the two calls decides which value lands where: each replaces the first "%%"
    // still present, so the pressure takes the first place and the choice text the second.
    vx::replace_first(m, "%%", f_FmtValueUnit(kQuantityPressure, 1, f_GutachterMaxPressure()));
    vx::replace_first(m, "%%", choice);
    return m;
}

} // namespace

void P_ResultKindTexts(int kind, std::string& caption, std::string& text2, std::string& text3,
                       std::string& message)
{
    // Clearing comes before the test, so a kind that is out of range or inactive hands back empty
    // strings and not what the caller's variables held before.
    caption.clear();
    text2.clear();
    text3.clear();
    message.clear();
    if (kind < 0 || kind > 15 || !f_ResultTypeActive(kind)) return;
    switch (kind) {
    case 0: caption = text1(989); break;
    case 1: caption = f_ResultGradeText(1); message = "[M#40602]"; break;
    case 2: caption = f_ResultGradeText(2); message = "[M#40604]"; break;
    case 3: caption = f_ResultGradeText(3); message = "[M#40606]"; break;
    case 4: caption = f_ResultGradeText(4); message = "[M#40608]"; break;
    case 5: caption = text1(2373); break;
    case 6: caption = text1(2474); break;
    case 7: caption = text1(40); break;
    case 8: caption = text1(2167); break;
    case 9: caption = text1(110); break;
    case 10:
        // For kind 10 this test changes both caption and message; for kind 11 it changes the
        // message only.
        if (f_AllWerzC10BW()) {
            caption = plural_or_singular(188);
            message = "[M#40671]";
        } else {
            caption = text1(2120);
            message = "[M#40670]";
        }
        break;
    case 11:
        caption = plural_or_singular(189);
        message = f_AllWerzC10BW() ? "[M#40675]" : "[M#40674]";
        break;
    // Kinds 12 and 13 return a finished message with its values filled in, while the other
    // messages set here are "[M#...]" keys. Whoever uses the result has to cope with both forms.
    case 12: caption = text1(432); message = pressure_message(40680); break;
    case 13: caption = text1(431); message = pressure_message(40682); break;
    case 15: caption = f_ResultGradeText(15); message = "[M#40609]"; break;
    default: break;
    }
}

std::string f_ResultKindText(int kind)
{
    std::string caption, a, b, m;
    P_ResultKindTexts(kind, caption, a, b, m);
    return caption;
}
