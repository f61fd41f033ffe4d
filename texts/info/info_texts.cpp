/*
 * Builds help texts from numbered blocks of the info data files and expands references in other
 * program texts. compose_info_text picks the file by the first id, reads blocks through
 * f_InfoBlock, falls back to a generic block for the given element, inserts embedded blocks and
 * fills the range placeholders. f_ExpandTextRefs builds on it: message references come first, then
 * info references through P_ComposeInfoText. The data file has to be open before composing;
 * otherwise the result is a notice with the file's path.
 */
#include "texts/info/info_texts.h"
#include "core/context/core_context.h"
#include "texts/info/info_element.h"

#include "core/datafiles/data_files.h"
#include "core/environment/folders.h"
#include "core/numbers/number_text.h"
#include "core/text/text_case.h"
#include "core/text/text_helpers.h"
#include "core/units/units.h"
#include "platform/richtext/rtf.h"
#include "texts/messages/messages.h"
#include "texts/table/grammar.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <algorithm>
#include <cctype>

namespace {

// Embedded blocks and references are expanded at most this often per text:
// a block that embeds itself ends with its reference left in the text.
constexpr int kMaxExpansions = 64;
constexpr const char* kBlind = "+++BLIND+++";

// The position is found in an upper-cased copy but callers apply it to the original text, so
// upper-casing must keep the length.
std::size_t find_ci(const std::string& text, const std::string& what, std::size_t from = 0)
{
    const std::string up = vx::cp1252_upper(text), w = vx::cp1252_upper(what);
    return up.find(w, from);
}

// The number of the trailing digits of a reference; 0 without any.
std::int32_t trailing_number(const std::string& ref)
{
    std::size_t b = ref.size();
    while (b > 0 && std::isdigit(static_cast<unsigned char>(ref[b - 1]))) --b;
    const std::string digits = ref.substr(b);
    if (digits.empty()) return 0;
    // Nine digits, at most 999999999, fit std::int32_t; a longer number gives 0 and so names no
    // block.
    if (digits.size() > 9) return 0;
    return std::stoi(digits);
}

// The generic help of a window row whose page is known.
constexpr std::int32_t kWindowRowWithPage = 121;
// The generic help of a button row that opens no page (a switch).
constexpr std::int32_t kButtonRowWithoutPage = 122;

// Bit 1 of Options outranks the kind letter, and under it bit 2 is tested before 4 and 128:
// Options 7 gives 101, 5 gives 102, 1 gives 104. Without bit 1 the others are ignored and the kind
// decides.
std::int32_t generic_block(const vx::TInfoElement* e)
{
    if (e == nullptr) return 199;
    const std::int32_t o = e->Options;
    if (o & 1) {
        if (o & 2) return 101;
        if (o & 4) return 102;
        if (o & 128) return 103;
        return 104;
    }
    switch (e->Kind) {
    case 'R': return 111;
    case 'A': return 112;
    case 'D': return 113;
    case 'S': return 114;
    case 'C': return 115;
    // A window row that opens a page names that page: the value is entered
    // there, and F1 on the row is often all a user has to find it.
    case 'F': return e->LinkedPageCaption.empty() ? 116 : kWindowRowWithPage;
    case 'E': return 117;
    case 'B': return e->LinkedPageCaption.empty() ? kButtonRowWithoutPage : 118;
    case 'M': return 119;
    case 'L': return 120;
    default: return 199;
    }
}

// Works in place and follows nested references. A missing ']' ends the search, while a reference
// without a usable number, or to a missing block, is replaced by nothing.
void embed_blocks(int kind, std::string& block)
{
    std::size_t from = 0;
    for (int n = 0; n < kMaxExpansions; ++n) {
        const std::size_t at = block.find("[#", from);
        if (at == std::string::npos) return;
        const std::size_t close = block.find(']', at + 2);
        if (close == std::string::npos) return;
        const std::string ref = block.substr(at + 2, close - at - 2);
        if (ref.empty()) { // "[#]" names nothing: it stays
            from = close + 1;
            continue;
        }
        block.replace(at, close - at + 1, kBlind);
        const std::string trimmed = vx::trim_blanks(ref);
        // "adr" anywhere in the reference, in either case, selects the edition's text number;
        // otherwise the digits at the end count, so "text 42" gives 42.
        const std::int32_t no =
            find_ci(trimmed, "adr") != std::string::npos ? vx::gCoreContext.editionTextNo() : trailing_number(ref);
        std::string inserted;
        // In the OEM edition blocks 1 and 2 are held back: inserted stays empty and the reference
        // disappears.
        if (no > 0 && !(vx::gCoreContext.oemEdition() && (no == 1 || no == 2))) f_InfoBlock(kind, no, inserted);
        block.replace(block.find(kBlind), std::string(kBlind).size(), inserted);
        from = at; // the inserted block is searched again
    }
}

} // namespace

namespace vx {

bool replace_first_ci(std::string& text, const std::string& what, const std::string& by)
{
    const std::size_t p = find_ci(text, what);
    if (p == std::string::npos) return false;
    text.replace(p, what.size(), by);
    return true;
}

std::string rtf_value(const std::string& plain) { return vx::rt::rtf_escape(plain); }

std::string compose_info_text(const TInfoIds& ids, const TInfoElement* e)
{
    // The first id selects the file for the whole list, so ids of both files cannot be mixed in
    // one call.
    const int kind = f_InfoFileKind(ids.empty() ? 0 : ids.front());
    const TDateiRec& file = DataFiles[kind];
    if (!file.Offen) {
        std::string second = f_Text2(st[572]);
        const std::string name = file.DateiName.empty() ? std::string(kind == 1 ? "vbx_INF" : "vbx_XUPDX")
                                                        : file.DateiName;
        replace_first_ci(second, "%%", f_ProgramPath(name));
        return f_JoinTexts({f_Text2(st[1386]), "\r\n", second});
    }
    std::string result;
    // The first id of 0 or less ends the list: {12, 0, 30} reads block 12 only.
    for (std::size_t i = 0; i < ids.size() && ids[i] > 0; ++i) {
        std::string block;
        f_InfoBlock(kind, ids[i], block);
        // Only the first block has a generic substitute; a later missing one adds nothing. The
        // element's texts are escaped because braces or backslashes in them would be read as
        // rich-text markup.
        if (i == 0 && block.empty()) {
            f_InfoBlock(kind, generic_block(e), block);
            if (!block.empty()) {
                vx::replace_all(block, "%%1", e ? rtf_value(e->PageCaption) : "");
                vx::replace_all(block, "%%2", e ? rtf_value(e->EditText) : "");
                vx::replace_all(block, "%%3", e ? rtf_value(e->ValueText) : "");
                vx::replace_all(block, "%%4", e ? rtf_value(e->LinkedPageCaption) : "");
            }
        }
        embed_blocks(kind, block);
        result += block;
    }
    if (e != nullptr) {
        if (e->Kind == 'R') {
            const std::string unit = rtf_value(f_UnitName(e->Quantity, e->UnitIndex));
            replace_first_ci(result, "%%R1", rtf_value(e->ValueText) + " " + unit);
            replace_first_ci(result, "%%R2", f_RealToStr(e->Low) + " " + unit);
            replace_first_ci(result, "%%R3", f_RealToStr(e->High) + " " + unit);
            std::string r4;
            // Both bits of a mask must be set: Options 3 gives message 21001, 5 gives 21002, and 7
            // takes the first branch. With neither, r4 stays empty and the placeholder is removed.
            if ((e->Options & 3) == 3) r4 = f_MeldText(21001);
            else if ((e->Options & 5) == 5) r4 = f_MeldText(21002);
            replace_first_ci(result, "%%R4", r4);
        } else {
            replace_first_ci(result, "%%R4", "");
        }
    }
    P_NormalizeText(result, 1);
    return result;
}

} // namespace vx

// Both ends belong to kind 2: 500 and 589 give 2, 499 and 590 give 1.
int f_InfoFileKind(std::int32_t id) { return id >= 500 && id <= 589 ? 2 : 1; }

std::string f_InfoHeader(int kind)
{
    std::string block;
    f_ReadDataFileRecord(kind, 0, block);
    return block;
}

std::string f_InfoTrailer() { return "}}"; }

// A false result comes with an empty out, so callers may test the text instead of the result, as
// compose_info_text does. Since out is cleared first, it must not be a text still needed.
bool f_InfoBlock(int kind, std::int32_t id, std::string& out)
{
    out.clear();
    if (!f_ReadDataFileRecord(kind, id, out)) {
        out.clear();
        return false;
    }
    while (!out.empty() && out.back() == '{') out.pop_back();
    P_ExpandTerms(out);
    P_NormalizeText(out, 1);
    return true;
}

void P_ComposeInfoText(const TInfoIds& ids, std::string& out)
{
    // The snapshot lives only in this call; without an active element a null pointer selects the
    // composition without element values.
    vx::TInfoElement element;
    const bool active = vx::gCoreContext.activeInfoElement(element);
    out = vx::compose_info_text(ids, active ? &element : nullptr);
}

// Works on a trimmed copy, so out may be the same string as text. Messages are expanded before
// info texts, so an "[H#id]" brought in by a message is still resolved.
void f_ExpandTextRefs(const std::string& text, bool paragraphs, std::string& out)
{
    std::string r = vx::trim_blanks(text);
    std::size_t from = 0;
    for (int n = 0; n < kMaxExpansions; ++n) {
        const std::size_t at = find_ci(r, "[M#", from);
        if (at == std::string::npos) break;
        const std::size_t close = r.find(']', at + 3);
        if (close == std::string::npos) break;
        const std::string ref = vx::trim_blanks(r.substr(at + 3, close - at - 3));
        // Twelve digits at most keep std::stoll within its range.
        const bool number = !ref.empty() && ref.size() <= 12 &&
                            std::all_of(ref.begin(), ref.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!number) { // names no message: it stays
            from = close + 1;
            continue;
        }
        r.replace(at, close - at + 1, f_MeldText(std::stoll(ref)));
        // The inserted message is searched again; a message naming itself stops at kMaxExpansions.
        from = at;
    }
    from = 0;
    for (int n = 0; n < kMaxExpansions; ++n) {
        const std::size_t at = r.find("[H#", from);
        if (at == std::string::npos) break;
        const std::size_t close = r.find(']', at + 3);
        if (close == std::string::npos) break;
        std::string digits;
        for (std::size_t i = at + 3; i < close; ++i)
            if (std::isdigit(static_cast<unsigned char>(r[i]))) digits += r[i];
        // No digits or more than nine lead to id 0, which ends the id list at once and adds no
        // block.
        if (digits.size() > 9) digits.clear();
        std::string info;
        P_ComposeInfoText({digits.empty() ? 0 : std::stoi(digits)}, info);
        r.replace(at, close - at + 1, info);
        from = at + info.size(); // an inserted info text keeps its own references
    }
    // Done after both passes, so line breaks and outer quotes that came with inserted texts are
    // treated as well.
    if (paragraphs) vx::replace_all(r, "\r\n", "\\par ");
    if (!r.empty() && r.front() == '"') r.erase(0, 1);
    if (!r.empty() && r.back() == '"') r.pop_back();
    out = r;
}
