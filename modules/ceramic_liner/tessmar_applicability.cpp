/*
 * Decides whether the current project fits the ceramic-liner module and builds the result lines
 * for it. f_TessmarApplicable is the central question: it tests the user's option, then the
 * project data in EDaten, and keeps the last answer in TessmarObject so that a change is noticed
 * and pages and menus are rebuilt. The product test searches one long string of keys that is built
 * on first use. The result lines only format mass flows, limits and reserves found in
 * TessmarObject, so these must be filled in before P_TessmarResultLines runs.
 */
#include "modules/ceramic_liner/tessmar_applicability.h"

#include "calc/context/engine_context.h"
#include "core/context/core_context.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "modules/ceramic_liner/ceramic_liner_state.h"
#include "texts/format/value_format.h"
#include "texts/messages/messages.h"
#include "texts/texts_state.h"


namespace {

// Listed ceramic air-flue-gas products by maker code: the type numbers
// divided by ten, in the order of the expert opinion's list.
const std::string& build_article_list()
{
    struct Row {
        int Maker;
        const char* Types; // six digits each, separated by blanks
    };
    static constexpr const char* kMakers60_88_90 =
        "900862 900863 900871 900872 900881 900882 900861 900867 900868 900891 900892 900895 900896";
    static constexpr Row kRows[] = {
        {203, "901100 901101 901102 901103 901104 901200 901201 901202 901203"},
        {3, "901110 901120 901210 901220"},
        {103, "900811 900812 900815 900816"},
        {402, "901100 901200"},
        {401, "901100 901110 901200 901210"},
        {9, "901100 901110 901200 901210"},
        {94, "900850 900851"},
        {398, "902120 902140 902220 902240"},
        {112, "900811"},
        {8, "900010 900011"},
        {346, "902010 902020 902030 902040 902110 902120 902130 902140"},
        {60, kMakers60_88_90},
        {88, kMakers60_88_90},
        {90, kMakers60_88_90},
        {52, "900812 900861 900862"},
        {27, "901511 901512 901521"},
    };
    // Built once, on the first call, and kept for the rest of the run, so the reference handed to
    // callers stays valid.
    static const std::string list = [] {
        std::string s;
        for (const Row& r : kRows) {
            const std::string prefix = "/" + std::to_string(r.Maker) + ".";
            // Cuts the numbers out by position: six characters are copied, then blanks are
            // skipped, so an entry of another length would shift those after it. Maker 3 yields
            // /3.901110/3.901120/3.901210/3.901220.
            for (const char* t = r.Types; *t;) {
                s += prefix;
                s.append(t, 6);
                t += 6;
                while (*t == ' ') ++t;
            }
        }
        return s;
    }();
    return list;
}

} // namespace

const std::string& f_TessmarArticleList() { return build_article_list(); }

bool f_TessmarOffered() { return vx::gEngineContext.languageGerman(); }

// Drops the last digit of the type and keeps at most six of the digits left, counted from the
// right. Type 9012035 of maker 203 becomes the key /203.901203, which is listed; 19012035 leads to
// the same key.
bool f_TessmarArticleListed(std::int32_t maker, std::int32_t type)
{
    std::string t = std::to_string(type / 10);
    if (t.size() > 6) t = t.substr(t.size() - 6);
    const std::string key = "/" + std::to_string(maker) + "." + t;
    // A key counts only as a whole entry: "/203.9011" must not be found
    // inside "/203.901100".
    const std::string& list = f_TessmarArticleList();
    // A partial hit does not end the search, since the whole entry may stand further on.
    for (std::size_t at = list.find(key); at != std::string::npos; at = list.find(key, at + 1)) {
        const std::size_t end = at + key.size();
        if (end == list.size() || list[end] == '/') return true;
    }
    return false;
}

bool f_TessmarSelected() { return UserCfg.TessmarImmerAnwenden.Code == 2; }

namespace {

bool applicable_now()
{
    if (vx::gEngineContext.startingUp() || !f_TessmarOffered()) return false;
    const TKonzepE& k = EDaten.KonzepE;
    for (std::int32_t a = 1; a <= f_SchoSectionCount(); ++a) {
        const std::int32_t s = f_SManSetOfLetter(a);
        // Must come before the access to AKManE: a set number outside 0..95 refuses the project
        // instead of being used as an index.
        if (s < 0 || s > 95) return false;
        const TAKManE& p = EDaten.AKManE[s];
        if (!f_TessmarArticleListed(p.Hersteller.Code, p.Typ.Code)) return false;
        if (p.Kategorie.Code != 36001 && p.Kategorie.Code != 36002) return false;
    }
    const std::int32_t strands = k.xAnzE.Code;
    // Tested before the loop, which uses the strand number as an index into AnzWiE.
    if (strands > 3) return false;
    // Only the last two digits of the code count here: 101 leaves 1 and passes, 102 leaves 2 and
    // refuses the project.
    for (std::int32_t b = 1; b <= strands; ++b)
        if (k.AnzWiE[b].Code % 100 > 1) return false;
    if (k.Luftversorgung.Code != 2 || k.Luftfuehrung.Code != 21) return false;
    for (std::int32_t i = 1; i <= f_WerzCount(); ++i) {
        const std::int32_t w = f_WerzSetOfLetter(i);
        if (w < 1 || w > 30) return false;
        const TWerzE& h = EDaten.WerzE[w];
        if (h.Brennstoff.Code != 80 && h.Brennstoff.Code != 85) return false;
        if (h.MitGeblaese.Code == 2) return false;
        if (f_RealLT(h.PW[2].Value, 0)) return false;
    }
    return k.HausIndustrie.Code == 1 && k.LageVerlauf.Code == 1;
}

} // namespace

bool f_TessmarApplicable()
{
    if (!f_TessmarSelected()) return false;
    // Compared with the stored answer so that the rebuild runs on a change only. The message is
    // set just for the change from false to true.
    const bool result = applicable_now();
    if (result != TessmarObject.Applicable) {
        // Stored first: rebuilding the page table asks this predicate again.
        TessmarObject.Applicable = result;
        vx::gCoreContext.initPagesAndMenus(false);
        if (result) P_SetMeldById(0, st[502], 92240);
    }
    return result;
}

bool f_TessmarToCalculate() { return f_TessmarApplicable() && (TessmarState < 2 || f_TessmarSelected()); }

std::string f_TessmarGradeMark(double x) { return f_RealLT(x, 0) ? "#-1" : "#+1"; }

// Starts the list afresh. After the label both N rows have the same columns: lower limit, actual
// flow, upper limit, reserve and mark. The nominal row has no lower limit and the minimum-load row
// no upper one, hence the "-" in different places.
void P_TessmarResultLines()
{
    const TTessmar& t = TessmarObject;
    TessmarResultList.clear();
    TessmarResultList.push_back("KL1;" + st[50] + " (g/s)" + ";;" + st[1606] + ";" + st[1756] + ";" + st[1576] + ";" +
                                st[624]);
    TessmarResultList.push_back("N;" + st[658] + ";;" + "-" + ";" + f_FmtFloat(t.MassFlowNom) + ";" +
                                f_FmtFloat(t.MassFlowMaxLimit) + ";" + f_FmtFloat(t.ReserveNom) + ";" +
                                f_TessmarGradeMark(t.ReserveNom));
    TessmarResultList.push_back("Y;10");
    TessmarResultList.push_back("N;" + st[2373] + ";;" + f_FmtFloat(t.MassFlowMinLimit) + ";" +
                                f_FmtFloat(t.MassFlowMinLoad) + ";" + "-" + ";" + f_FmtFloat(t.ReserveMin) + ";" +
                                f_TessmarGradeMark(t.ReserveMin));
    P_TessmarVerdictLines();
}

// Appends to the list without clearing it, so it belongs after the value rows. One failed check,
// NomOK or MinOK, is enough for the negative text.
void P_TessmarVerdictLines()
{
    const TTessmar& t = TessmarObject;
    TessmarResultList.push_back("L1");
    if (t.NomOK && t.MinOK)
        TessmarResultList.push_back("T;;#+1;" + f_MeldText(92120));
    else
        TessmarResultList.push_back("T;;#-1;" + f_MeldText(92122));
}
