/*
 * Turns numbered catalogue entries into finished message texts and passes them to the user one at
 * a time through a single pending record. A lookup yields text and sound codes, with the reference
 * to another message, grammar placeholders and markup already worked in. Setting a message fills
 * its "%%" places and stores it in gTexts.MeldRec; showing it hands that record over and empties
 * it, so a message has to be set before it is shown. MeldAllowed switches setting and showing off,
 * while plain lookups go on working.
 */
#include "texts/messages/messages.h"
#include "core/context/core_context.h"

#include "texts/table/grammar.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "core/datafiles/data_files.h"
#include "core/text/text_helpers.h"

#include <algorithm>

using vx::gTexts;

namespace vx {

namespace {

// Message references nest: a chain that leads back to a message already
// being expanded is cut here and its reference stays as written.
constexpr int kMaxMeldDepth = 8;

void lookup(std::int64_t id, std::string& text, std::string& soundCodes, int depth, const TMeldWhere& where);

std::string meld_text_at(std::int64_t id, int depth, const TMeldWhere& where)
{
    std::string text, sound;
    lookup(id, text, sound, depth, where);
    return text;
}

// Accepts an optional sign followed by decimal digits and leaves id untouched on failure. The
// limit of 18 characters keeps the number below 10^18, so std::stoll cannot overflow and throw.
bool parse_id(const std::string& s, std::int64_t& id)
{
    if (s.empty() || s.size() > 18) return false;
    std::size_t i = 0;
    if (s[0] == '-' || s[0] == '+') i = 1;
    if (i >= s.size()) return false;
    for (std::size_t k = i; k < s.size(); ++k)
        if (s[k] < '0' || s[k] > '9') return false;
    id = std::stoll(s);
    return true;
}

// Both outputs are cleared first, so an unknown id gives two empty strings. The id is compared as
// decimal text: a number field "007" does not match id 7. If a number occurs twice, the first line
// wins.
void lookup(std::int64_t id, std::string& text, std::string& soundCodes, int depth, const TMeldWhere& where)
{
    text.clear();
    soundCodes.clear();
    const std::string key = std::to_string(id);
    if (gTexts.SyntheticMessages) {
        text = "M" + key + " %% %%";
        return;
    }
    const std::string* found = nullptr;
    for (const auto& line : gTexts.MldList) {
        // The number field, trimmed, compared in place: the catalogue holds
        // thousands of lines.
        if (vx::trim_blanks_view(std::string_view(line).substr(0, line.find(';'))) == key) {
            found = &line;
            break;
        }
    }
    if (!found) {
        // Only a loaded catalogue can miss a message.
        if (!gTexts.MldList.empty()) record_unworded('M', id, where);
        return;
    }
    // The line "12;00040;Text; more" gives the sound codes "00040" and the text "Text; more": a
    // ";" after the second one belongs to the text.
    auto s1 = found->find(';');
    if (s1 == std::string::npos) return;
    auto s2 = found->find(';', s1 + 1);
    soundCodes = found->substr(s1 + 1, s2 == std::string::npos ? std::string::npos : s2 - s1 - 1);
    text = s2 == std::string::npos ? std::string() : found->substr(s2 + 1);
    // The first reference is replaced by the text of a lookup of its own, one level deeper;
    // references inside that text are handled there. A reference that is empty or not a number
    // stays as written.
    if (find_nocase(text, "[M#") != std::string::npos) {
        auto at = text.find("[M#");
        if (at != std::string::npos) {
            auto close = text.find(']', at + 3);
            if (close != std::string::npos) {
                const std::string ref = text.substr(at + 3, close - at - 3);
                std::int64_t refId = 0;
                if (!ref.empty() && depth < kMaxMeldDepth && parse_id(ref, refId))
                    replace_first(text, "[M#" + ref + "]", meld_text_at(refId, depth + 1, where));
            }
        }
    }
    // P_ExpandTerms starts again with the masculine gender, so a pronoun here does not follow a
    // term that came in with the referenced message.
    P_ExpandTerms(text);
    P_NormalizeText(text, 1);
}

} // namespace

bool load_message_catalogue()
{
    return f_LoadMldFile(text_data_path("vbx_MLD"), gTexts.MldList, true);
}

// "a!<b>!c" gives "b". A missing closing mark counts as no marked part.
std::string marked_part(const std::string& text)
{
    auto b = text.find("!<");
    if (b == std::string::npos) return {};
    auto e = text.find(">!", b + 2);
    if (e == std::string::npos) return {};
    return text.substr(b + 2, e - b - 2);
}

} // namespace vx

void P_MeldLookup(std::int64_t id, std::string& text, std::string& soundCodes, TMeldWhere where)
{
    vx::lookup(id, text, soundCodes, 0, where);
}

std::string f_MeldText(std::int64_t id, TMeldWhere where)
{
    std::string text, sound;
    P_MeldLookup(id, text, sound, where);
    return text;
}

// "A %% B %%" with the single value "x" becomes "A x B": places without a value are erased and the
// blank they leave at the end is trimmed.
std::string f_MeldTextFilled(std::int64_t id, const std::vector<std::string>& values)
{
    std::string text = f_MeldText(id);
    std::size_t from = 0;
    for (const std::string& v : values) {
        const std::size_t at = text.find("%%", from);
        if (at == std::string::npos) break;
        text.replace(at, 2, v);
        // Searching resumes behind the inserted value, so a "%%" inside a value is neither filled
        // by the next value nor erased below.
        from = at + v.size();
    }
    for (std::size_t at; (at = text.find("%%", from)) != std::string::npos;) text.erase(at, 2);
    return vx::trim_blanks(text);
}

void P_SetMeld(std::int32_t kind, const std::string& title, const std::string& text, const TMeldArgs& args,
               const std::string& soundCodes)
{
    if (!gTexts.MeldAllowed) return;
    // The markup is the text's own: the values go in as they are (a folder
    // named "vorbex" stays the folder the user has).
    std::string t = text;
    P_NormalizeText(t, 1);
    std::size_t from = 0;
    for (const auto& a : args) {
        // Values beyond the last "%%" are ignored. Places without a value stay as "%%" here,
        // unlike in f_MeldTextFilled.
        auto pos = t.find("%%", from);
        if (pos == std::string::npos) break;
        t.replace(pos, 2, a);
        from = pos + a.size();
    }
    auto& m = gTexts.MeldRec;
    // A message that is still pending keeps its kind and title. The new text is added on a line of
    // its own if append was set, and is dropped otherwise.
    if (!m.pending) {
        m.kind = kind;
        m.title = f_Text2(title);
        m.text = t;
        m.textExpanded = true;
    } else if (m.append) {
        m.text += "\r\n" + t;
    }
    m.soundCodes = soundCodes;
    m.pending = true;
    // An append request counts for one message and has to be set again for the next.
    m.append = false;
    m.modal = false;
}

void P_SetMeldById(std::int32_t kind, const std::string& title, std::int64_t id, const TMeldArgs& args,
                   TMeldWhere where)
{
    if (!gTexts.MeldAllowed) return;
    std::string text, sound;
    P_MeldLookup(id, text, sound, where);
    P_SetMeld(kind, title, text, args, sound);
}

namespace {
// Shows the pending message; the answer, and whether the user went back.
bool show_pending(bool modal, int buttons, bool& back)
{
    back = false;
    auto& m = gTexts.MeldRec;
    // With nothing to show the answer is false, which the callers pass on as No or Cancel.
    if (!gTexts.MeldAllowed || !m.pending) return false;
    m.modal = modal;
    bool answer;
    if (gTexts.MeldDisplay) {
        answer = gTexts.MeldDisplay(m, buttons);
        // Taken before the record is reset below, and combined with the answer so that a Yes is
        // not reported as Back.
        back = m.back && !answer;
    } else {
        gTexts.MeldLog.push_back(TMeldShown{m.kind, m.title, m.text, m.soundCodes, modal, buttons});
        answer = modal && buttons > 0 && gTexts.MeldAnswer;
    }
    m = TMeldRec{};
    return answer;
}
} // namespace

bool f_ShowMeld(bool modal, int buttons)
{
    bool back = false;
    return show_pending(modal, buttons, back);
}

TMeldChoice f_MeldYesNoBack(std::int32_t kind, const std::string& title, std::int64_t id, const TMeldArgs& args,
                            TMeldWhere where)
{
    P_SetMeldById(kind, title, id, args, where);
    bool back = false;
    // Yes is decided first; the back flag then splits the negative answer into Back and No.
    if (show_pending(true, 3, back)) return TMeldChoice::Yes;
    return back ? TMeldChoice::Back : TMeldChoice::No;
}

bool f_MeldTextOK(std::int32_t kind, const std::string& title, const std::string& text,
                  const std::string& soundCodes, const TMeldArgs& args)
{
    P_SetMeld(kind, title, text, args, soundCodes);
    return f_ShowMeld(true, 1);
}

bool f_MeldOK(std::int32_t kind, const std::string& title, std::int64_t id, const TMeldArgs& args,
              TMeldWhere where)
{
    P_SetMeldById(kind, title, id, args, where);
    return f_ShowMeld(true, 1);
}

bool f_MeldOKCancel(std::int32_t kind, const std::string& title, std::int64_t id, const TMeldArgs& args,
                    TMeldWhere where)
{
    P_SetMeldById(kind, title, id, args, where);
    return f_ShowMeld(true, 2);
}

void P_MeldTextRefs(const std::string& title, const std::string& text)
{
    std::string t = vx::trim_text(text);
    // Messages that refer to each other in a circle would keep bringing in new references, so the
    // replacing stops after 64 rounds.
    for (int guard = 0; guard < 64 && vx::find_nocase(t, "[M#") != std::string::npos; ++guard) {
        auto at = t.find("[M#");
        if (at == std::string::npos) break;
        auto close = t.find(']', at + 3);
        if (close == std::string::npos) break;
        const std::string ref = t.substr(at + 3, close - at - 3);
        std::int64_t id = 0;
        if (ref.empty() || !vx::parse_id(ref, id)) break;
        vx::replace_first(t, "[M#" + ref + "]", f_MeldText(id));
    }
    if (!t.empty() && t.front() == '"') t.erase(0, 1);
    if (!t.empty() && t.back() == '"') t.pop_back();
    // Text outside the marks is not shown, and a text without marks shows no message.
    const std::string shown = vx::marked_part(t);
    if (shown.empty()) return;
    f_MeldTextOK(mkInformation, title, shown, "", {""});
}

void P_SetInputStateMeld(std::int32_t f)
{
    if ((f & 1) == 0) return;
    std::int64_t id = 21000;
    // The highest reason bit wins: flags 1 + 2 + 4 give 21002, flags 1 + 128 + 256 give 21008, and
    // bit 1 alone gives the general text 21000.
    if (f & 256)
        id = 21008;
    else if (f & 128)
        id = 21007;
    else if (f & 4)
        id = 21002;
    else if (f & 2)
        id = 21001;
    P_SetMeldById(mkWarning, f_Text(st[725]), id, {});
}

void P_SetDeferredMeld(const std::string& title, const std::string& text)
{
    P_SetMeld(mkInformation, title, text, {""}, "00040");
    gTexts.MeldDeferred = true;
}

bool f_ShowDeferredMeld()
{
    // Outside the debug mode a deferred message is dropped unseen: it holds
    // diagnostics for the developer.
    if (gTexts.MeldDeferred) {
        // Dropping replaces the whole record: a message left pending would keep the next P_SetMeld
        // from storing its own.
        if ((vx::gCoreContext.testFlags() & 1) != 0)
            f_ShowMeld(true, 1);
        else
            gTexts.MeldRec = TMeldRec{};
    }
    gTexts.MeldDeferred = false;
    return true;
}
