#include "platform/richtext/rtf.h"

#include "core/base/code_pages.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace vx::rt {
namespace {

// Destinations the reader understands; everything else inside a known
// group is body text or formatting.
enum class Dest : std::uint8_t { Body, FontTable, ColorTable, Skip };

// Groups kept raw: those that belong to the text where they stand
// (pictures, objects, fields), and those that describe the document and
// stand before its text (style sheet, information, every "{\*...}" not
// named here). Inside the font and colour tables such groups are skipped.
constexpr std::array<std::string_view, 14> kInlineDestinations = {
    "pict", "object", "shp", "shpgrp", "shppict", "nonshppict", "field", "fldinst",
    "fldrslt", "pntext", "pn", "footnote", "annotation", "atnid"};
constexpr std::array<std::string_view, 22> kHeaderDestinations = {
    "stylesheet", "info", "listtable", "listoverridetable", "rsidtbl", "xmlnstbl", "filetbl", "revtbl",
    "latentstyles", "themedata", "colorschememapping", "datastore", "generator", "pgdsctbl", "header",
    "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf"};

enum class RawKind : std::uint8_t { None, Inline, Header };

template <std::size_t N> bool among(const std::array<std::string_view, N>& words, std::string_view w)
{
    return std::find(words.begin(), words.end(), w) != words.end();
}

constexpr std::array<std::string_view, 8> kFontFamilies = {"fnil", "froman", "fswiss", "fmodern",
                                                           "fscript", "fdecor", "ftech", "fbidi"};

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
// Gives -1 for anything but a hex digit, which control() takes as a broken escape.
int hex_value(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Word is a view into the input and lasts only as long as those bytes. Param stays 0 when no
// number was written, so words whose bare form is not the same as 0, such as "\b", have to look at
// HasParam.
struct ControlWord {
    std::string_view Word;
    bool HasParam = false;
    std::int32_t Param = 0;
};

struct Failure {
    ReadStatus Status;
};

// Serves a single reading: run() does not reset the position, the stack or the flags. The input is
// held as a view and the document by reference, so both must outlive the reader.
class Reader {
public:
    Reader(std::string_view in, Document& doc) : in_(in), doc_(doc) {}

    ReadResult run()
    {
        doc_ = Document{};
        // finish() decides by whether Paragraphs is empty, so the list has to start empty whatever
        // a new Document holds.
        doc_.Paragraphs.clear();
        // The opening "{" of the document is taken by the loop below.
        while (pos_ < in_.size() && !done_) {
            const char c = in_[pos_];
            if (c == '{') open_group();
            else if (c == '}') close_group();
            else if (c == '\\') control();
            else {
                ++pos_;
                if (c == '\r' || c == '\n') continue;
                if (skip_ > 0) {
                    --skip_;
                    continue;
                }
                // The fast path does not flush a pending surrogate, so it is taken only when there
                // is none; literal_char() handles the other cases.
                if (cur_.Destination == Dest::Body && high_surrogate_ == 0) {
                    plain_run();
                    continue;
                }
                literal_char(static_cast<unsigned char>(c));
            }
            if (failed_) break;
        }
        if (failed_) {
            doc_ = Document{};
            return ReadResult{status_, pos_};
        }
        // Input that ends with groups still open is accepted, and the paragraph under way is kept
        // with the format in force.
        if (!done_) finish(cur_);
        return ReadResult{ReadStatus::Ok, pos_};
    }

private:
    struct State {
        CharFormat Char;
        ParaFormat Para;
        std::int32_t Uc = 1;
        Dest Destination = Dest::Body;
    };

    void fail(ReadStatus status)
    {
        // The first status wins, so a later failure on the way out cannot hide the cause.
        if (!failed_) status_ = status;
        failed_ = true;
    }

    void open_group()
    {
        // The document's own group counts too: 64 open groups pass and the 65th is refused.
        if (depth() + 1 > kMaxGroupDepth) return fail(ReadStatus::TooDeep);
        // Fallback skipping does not reach across a brace, and a lone high surrogate has to become
        // text before whatever the group adds.
        skip_ = 0;
        flush_surrogate();
        // The outermost group is never tested for a raw kind, as it is the document itself.
        const RawKind kind = depth() > 0 ? raw_kind(pos_ + 1) : RawKind::None;
        if (kind != RawKind::None) {
            const std::size_t start = pos_;
            const std::size_t end = scan_group(start);
            if (failed_) return;
            if (cur_.Destination == Dest::Body) {
                std::string raw(in_.substr(start, end - start));
                // A header group goes to the header list only while nothing has been read into the
                // body. After that it becomes a raw span like an inline one, which keeps its place
                // among the text.
                if (kind == RawKind::Header && !content_) doc_.HeaderGroups.push_back(std::move(raw));
                else {
                    content_ = true;
                    Span span;
                    span.Raw = std::move(raw);
                    para_.Spans.push_back(std::move(span));
                }
            }
            pos_ = end;
            return;
        }
        ++pos_;
        // Only a copy is saved; cur_ stays as it is, so the group starts with the format around
        // it.
        stack_.push_back(cur_);
    }

    void close_group()
    {
        ++pos_;
        skip_ = 0;
        // Done before the state is restored, so that a replacement character gets the format of
        // the group that is closing.
        flush_surrogate();
        if (stack_.empty()) return fail(ReadStatus::Unbalanced);
        // Stores a font whose entry has no closing ";". After a ";" the entry is no longer open
        // and this does nothing.
        if (cur_.Destination == Dest::FontTable) end_font();
        if (stack_.size() == 1) {
            // The document's own group closes: what follows is not read.
            finish(cur_);
            done_ = true;
        }
        // This also ends a font or colour table, since the destination is part of the saved state.
        cur_ = stack_.back();
        stack_.pop_back();
    }

    int depth() const { return static_cast<int>(stack_.size()); }

    // What kind of raw group opens with the bytes at p (after its "{").
    RawKind raw_kind(std::size_t p) const
    {
        if (p >= in_.size() || in_[p] != '\\') return RawKind::None;
        ++p;
        const bool starred = p < in_.size() && in_[p] == '*';
        if (starred) {
            ++p;
            while (p < in_.size() && (in_[p] == ' ' || in_[p] == '\r' || in_[p] == '\n')) ++p;
            if (p < in_.size() && in_[p] == '\\') ++p;
        }
        // The scan stops after 33 letters, one above the limit. No listed word is that long, and
        // the overlong word is refused when it is read in full.
        std::size_t e = p;
        while (e < in_.size() && is_letter(in_[e]) && e - p <= kMaxControlWordLetters) ++e;
        const std::string_view word = in_.substr(p, e - p);
        // The inline names are tested before the star, so "{\*\shppict" stays in the text while a
        // starred group with an unlisted name counts as a header group.
        if (among(kInlineDestinations, word)) return RawKind::Inline;
        if (starred || among(kHeaderDestinations, word)) return RawKind::Header;
        return RawKind::None;
    }

    // The end (past the "}") of the group opening at start, honouring
    // escapes and "\bin"; checks the caps as the reader does.
    std::size_t scan_group(std::size_t start)
    {
        int inner = 0;
        std::size_t p = start;
        while (p < in_.size()) {
            const char c = in_[p];
            if (c == '{') {
                ++inner;
                // The nesting around the raw group counts as well: with 60 groups open, the raw
                // group may have four levels including its own.
                if (depth() + inner > kMaxGroupDepth) {
                    pos_ = p;
                    fail(ReadStatus::TooDeep);
                    return p;
                }
                ++p;
            } else if (c == '}') {
                --inner;
                ++p;
                if (inner == 0) return p;
            } else if (c == '\\') {
                // read_control_word() and skip_binary() work on pos_, so it is lent to them and
                // put back afterwards. On a failure it is left where the trouble lies, because
                // run() reports it as the offset.
                const std::size_t save = pos_;
                pos_ = p;
                ControlWord cw;
                if (read_control_word(cw)) {
                    if (failed_) return pos_;
                    // Binary data may contain brace and backslash bytes, which must not be counted
                    // as structure.
                    if (cw.Word == "bin") skip_binary(cw);
                    if (failed_) return pos_;
                } else {
                    // A control symbol: the backslash and one character.
                    pos_ = std::min(p + 2, in_.size());
                }
                p = pos_;
                pos_ = save;
            } else {
                ++p;
            }
        }
        pos_ = p;
        fail(ReadStatus::Unbalanced);
        return p;
    }

    // At a backslash: reads a control word into cw and returns true, or
    // returns false (position unchanged) when a control symbol follows.
    bool read_control_word(ControlWord& cw)
    {
        std::size_t p = pos_ + 1;
        if (p >= in_.size() || !is_letter(in_[p])) return false;
        const std::size_t start = p;
        while (p < in_.size() && is_letter(in_[p])) {
            ++p;
            // Returns true although it failed, so callers must test failed_ before they use cw.
            if (p - start > kMaxControlWordLetters) {
                pos_ = start;
                fail(ReadStatus::WordTooLong);
                return true;
            }
        }
        cw.Word = in_.substr(start, p - start);
        bool negative = false;
        // The minus belongs to the number only if a digit follows; otherwise the word ends before
        // it and the "-" is read as text.
        if (p + 1 < in_.size() && in_[p] == '-' && is_digit(in_[p + 1])) {
            negative = true;
            ++p;
        }
        if (p < in_.size() && is_digit(in_[p])) {
            cw.HasParam = true;
            std::int64_t v = 0;
            // Numbers out of range stick at the 32-bit limit: "\fs99999999999" gives 2147483647.
            // The negative cap is one larger, so that -v can reach the minimum. As v is capped
            // after each digit, the 64-bit product cannot overflow.
            const std::int64_t cap = negative ? -std::int64_t(std::numeric_limits<std::int32_t>::min())
                                              : std::int64_t(std::numeric_limits<std::int32_t>::max());
            while (p < in_.size() && is_digit(in_[p])) {
                v = std::min<std::int64_t>(v * 10 + (in_[p] - '0'), cap);
                ++p;
            }
            cw.Param = static_cast<std::int32_t>(negative ? -v : v);
        }
        // One space after a control word is its delimiter and is swallowed; a second one is text.
        if (p < in_.size() && in_[p] == ' ') ++p;
        pos_ = p;
        return true;
    }

    void skip_binary(const ControlWord& cw)
    {
        const std::int64_t n = cw.HasParam ? cw.Param : 0;
        // The sign is tested first, since a negative count would become a huge unsigned one.
        // Comparing with the bytes left avoids an addition that could wrap.
        if (n < 0 || static_cast<std::uint64_t>(n) > in_.size() - pos_) return fail(ReadStatus::BadBinary);
        pos_ += static_cast<std::size_t>(n);
    }

    void control()
    {
        ControlWord cw;
        if (read_control_word(cw)) {
            if (failed_) return;
            // Comes before the skip test, so the data is jumped over even where a fallback
            // character is expected.
            if (cw.Word == "bin") return skip_binary(cw);
            if (skip_ > 0) {
                --skip_;
                return;
            }
            return word(cw);
        }
        // Control symbols.
        const std::size_t p = pos_ + 1;
        if (p >= in_.size()) {
            pos_ = p;
            return;
        }
        const char s = in_[p];
        pos_ = p + 1;
        if (s == '\'') {
            int hi = pos_ < in_.size() ? hex_value(in_[pos_]) : -1;
            int lo = pos_ + 1 < in_.size() ? hex_value(in_[pos_ + 1]) : -1;
            // Only the backslash and the quote are consumed here; the bytes after them are then
            // read as ordinary text.
            if (hi < 0 || lo < 0) return;
            pos_ += 2;
            if (skip_ > 0) {
                --skip_;
                return;
            }
            // With code page 1252, "\'80" gives 8 * 16 + 0 = 128, the euro sign U+20AC. The false
            // says that an escaped ";" does not end a table entry.
            return text_char(code_page_to_unicode(code_page_, static_cast<unsigned char>(hi * 16 + lo)), false);
        }
        // A backslash before a line break works as "\par". For CR LF the LF is then dropped by
        // run().
        if (s == '\r' || s == '\n') {
            if (skip_ > 0) skip_ = 0;
            if (cur_.Destination == Dest::Body) end_paragraph();
            return;
        }
        if (s == '*') return;
        if (skip_ > 0) {
            --skip_;
            return;
        }
        switch (s) {
        case '\\': case '{': case '}': return text_char(static_cast<unsigned char>(s), false);
        case '~': return text_char(kNoBreakSpace, false);
        case '-': return text_char(kSoftHyphen, false);
        case '_': return text_char(kNoBreakHyphen, false);
        default: return;
        }
    }

    // A run of plain text bytes in the body (the byte before pos_ was the
    // first of them), taken in one go.
    void plain_run()
    {
        std::size_t e = pos_;
        while (e < in_.size()) {
            const char c = in_[e];
            if (c == '\\' || c == '{' || c == '}' || c == '\r' || c == '\n') break;
            ++e;
        }
        // Steps back to the byte that run() has already consumed.
        const std::size_t from = pos_ - 1;
        pos_ = e;
        // Text joins the last span if the format is the same, so neighbouring text spans differ in
        // format. A raw span is never extended.
        if (para_.Spans.empty() || para_.Spans.back().IsRaw() || !(para_.Spans.back().Format == cur_.Char)) {
            Span span;
            span.Format = cur_.Char;
            para_.Spans.push_back(std::move(span));
        }
        std::u32string& text = para_.Spans.back().Text;
        for (std::size_t i = from; i < e; ++i) {
            const char32_t u = code_page_to_unicode(code_page_, static_cast<unsigned char>(in_[i]));
            if (u >= 0x20 || u == kTab) text.push_back(u);
        }
        // Only a span added just now can be empty, when all its bytes were control characters. It
        // is removed, and content_ stays as it was.
        if (text.empty()) para_.Spans.pop_back();
        else content_ = true;
    }

    void literal_char(unsigned char c) { text_char(code_page_to_unicode(code_page_, c), c == ';'); }

    // One character of text in the current destination; a literal ";" ends
    // a table entry.
    void text_char(char32_t u, bool entryEnd)
    {
        flush_surrogate();
        switch (cur_.Destination) {
        case Dest::Body: return body_char(u);
        case Dest::FontTable:
            // The entry is over, so text up to the next "\f" is ignored.
            if (entryEnd) return end_font();
            if (font_open_ && u >= 0x20) font_.Name.push_back(u);
            return;
        case Dest::ColorTable:
            // Every literal ";" stores a colour, even without components:
            // "{\colortbl;\red255\green0\blue0;}" gives an automatic entry and then red. Other
            // text in the table is ignored.
            if (entryEnd) {
                doc_.Colors.push_back(color_);
                color_ = ColorEntry{true, 0, 0, 0};
            }
            return;
        case Dest::Skip: return;
        }
    }

    void body_char(char32_t u)
    {
        if (u < 0x20 && u != kTab && u != kLineBreak) return;
        content_ = true;
        if (!para_.Spans.empty() && !para_.Spans.back().IsRaw() && para_.Spans.back().Format == cur_.Char) {
            para_.Spans.back().Text.push_back(u);
            return;
        }
        Span span;
        span.Format = cur_.Char;
        span.Text.push_back(u);
        para_.Spans.push_back(std::move(span));
    }

    void unicode_char(std::int32_t n)
    {
        // Values above 32767 are commonly written as negative 16-bit numbers: -10179 + 65536 =
        // 55357, which is 0xD83D. Whatever is still outside the Unicode range becomes U+FFFD.
        std::int64_t u = n < 0 ? std::int64_t(n) + 65536 : n;
        if (u < 0 || u > 0x10FFFF) u = 0xFFFD;
        if (u >= 0xD800 && u <= 0xDBFF) {
            flush_surrogate();
            high_surrogate_ = static_cast<char32_t>(u);
            return;
        }
        if (u >= 0xDC00 && u <= 0xDFFF) {
            if (high_surrogate_ != 0) {
                // 0xD83D and 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The pending
                // half is cleared before text_char(), which would otherwise flush it as a lone
                // one.
                const char32_t c = 0x10000 + ((high_surrogate_ - 0xD800) << 10) + (static_cast<char32_t>(u) - 0xDC00);
                high_surrogate_ = 0;
                return text_char(c, false);
            }
            u = 0xFFFD;
        }
        text_char(static_cast<char32_t>(u), false);
    }

    // A high surrogate without its low half stands for a replacement
    // character.
    void flush_surrogate()
    {
        if (high_surrogate_ == 0) return;
        // Cleared before the call, because text_char() comes back here first and would otherwise
        // never end.
        high_surrogate_ = 0;
        text_char(0xFFFD, false);
    }

    void end_font()
    {
        if (!font_open_) return;
        doc_.Fonts.push_back(font_);
        font_open_ = false;
    }

    void end_paragraph()
    {
        content_ = true;
        // The format in force at the end counts for the whole paragraph, so a "\qc" in its middle
        // centres all of it.
        para_.Format = cur_.Para;
        doc_.Paragraphs.push_back(std::move(para_));
        para_ = Paragraph{};
    }

    // The document ends: a paragraph that has something or is the only one
    // is kept; the empty remainder after the last "\par" is not a paragraph.
    void finish(const State& state)
    {
        flush_surrogate();
        if (!para_.Spans.empty() || doc_.Paragraphs.empty()) {
            para_.Format = state.Para;
            doc_.Paragraphs.push_back(std::move(para_));
        }
    }

    void word(const ControlWord& cw)
    {
        const std::string_view w = cw.Word;
        const std::int32_t n = cw.Param;
        const bool on = !cw.HasParam || n != 0;
        if (w == "u") {
            if (cur_.Destination != Dest::Skip) unicode_char(cw.HasParam ? n : 0);
            skip_ = cur_.Uc;
            return;
        }
        if (w == "uc") {
            // The upper bound keeps a large number from swallowing the text that follows. The
            // setting ends with its group.
            cur_.Uc = std::clamp<std::int32_t>(cw.HasParam ? n : 1, 0, 16);
            return;
        }
        if (w == "ansicpg") {
            // Not part of the group state: the code page stays in force until the next "\ansicpg".
            code_page_ = code_page_known(n) ? n : 1252;
            return;
        }
        if (w == "fonttbl") {
            cur_.Destination = Dest::FontTable;
            return;
        }
        if (w == "colortbl") {
            cur_.Destination = Dest::ColorTable;
            color_ = ColorEntry{true, 0, 0, 0};
            return;
        }
        switch (cur_.Destination) {
        case Dest::FontTable: return font_word(cw);
        case Dest::ColorTable: return color_word(cw);
        case Dest::Skip: return;
        case Dest::Body: break;
        }
        flush_surrogate();
        if (w == "par") return end_paragraph();
        if (w == "tab") return body_char(kTab);
        if (w == "line") return body_char(kLineBreak);
        if (w == "pard") {
            cur_.Para = ParaFormat{};
            return;
        }
        if (w == "plain") {
            cur_.Char = CharFormat{};
            cur_.Char.Font = doc_.DefaultFont;
            return;
        }
        if (w == "deff") {
            doc_.DefaultFont = n;
            // Text read before any content takes the new default font; later it changes only what
            // "\plain" returns to.
            if (!content_) cur_.Char.Font = n;
            return;
        }
        // A bare toggle or any number but 0 switches on, so "\b" sets bold and "\b0" clears it. A
        // bare "\fs" means 24 half-points, which is 12 points.
        if (w == "b") cur_.Char.Bold = on;
        else if (w == "i") cur_.Char.Italic = on;
        else if (w == "ul") cur_.Char.Underline = on;
        else if (w == "ulnone") cur_.Char.Underline = false;
        else if (w == "fs") cur_.Char.Size = cw.HasParam ? n : 24;
        else if (w == "f") cur_.Char.Font = n;
        else if (w == "cf") cur_.Char.Color = n;
        else if (w == "ql") cur_.Para.Alignment = Align::Left;
        else if (w == "qc") cur_.Para.Alignment = Align::Centre;
        else if (w == "qr") cur_.Para.Alignment = Align::Right;
        else if (w == "qj") cur_.Para.Alignment = Align::Justify;
        else if (w == "li") cur_.Para.LeftIndent = n;
        else if (w == "ri") cur_.Para.RightIndent = n;
        else if (w == "fi") cur_.Para.FirstIndent = n;
        else if (w == "tx") cur_.Para.Tabs.push_back(n);
    }

    void font_word(const ControlWord& cw)
    {
        const std::string_view w = cw.Word;
        if (w == "f") {
            // A new "\f" also ends an entry that had no ";", so fonts listed without groups of
            // their own are kept apart.
            end_font();
            font_ = FontEntry{};
            font_.Number = cw.Param;
            font_open_ = true;
            return;
        }
        if (!font_open_) return;
        if (among(kFontFamilies, w)) font_.Family = w;
        else if (w == "fcharset") font_.Charset = std::clamp<std::int32_t>(cw.Param, 0, 255);
        else if (w == "fprq") font_.Pitch = std::clamp<std::int32_t>(cw.Param, 0, 255);
    }

    void color_word(const ControlWord& cw)
    {
        // Clamped before narrowing: 300 becomes 255 instead of wrapping to 44.
        const auto v = static_cast<std::uint8_t>(std::clamp<std::int32_t>(cw.Param, 0, 255));
        if (cw.Word == "red") color_.Red = v;
        else if (cw.Word == "green") color_.Green = v;
        else if (cw.Word == "blue") color_.Blue = v;
        else return;
        // One component is enough to make the colour explicit; those not named stay 0.
        color_.Automatic = false;
    }

    std::string_view in_;
    Document& doc_;
    std::size_t pos_ = 0;
    std::vector<State> stack_;
    State cur_;
    Paragraph para_;
    FontEntry font_;
    bool font_open_ = false;
    ColorEntry color_{true, 0, 0, 0};
    std::int32_t code_page_ = 1252;
    std::int32_t skip_ = 0;
    char32_t high_surrogate_ = 0;
    // Set by the first text, paragraph end or raw span; from then on header groups are kept in
    // place.
    bool content_ = false;
    bool done_ = false;
    bool failed_ = false;
    ReadStatus status_ = ReadStatus::Ok;
};

} // namespace

// substr() shortens itself to the input, so fewer than five bytes simply compare unequal.
bool looks_like_rtf(std::string_view bytes) { return bytes.substr(0, 5) == "{\\rtf"; }

std::string describe(const ReadResult& result)
{
    std::string what;
    // The limits are spelled out in these texts and have to be changed together with the constants
    // in the header.
    switch (result.Status) {
    case ReadStatus::Ok: return "read";
    case ReadStatus::NotRtf: what = "not rich text (no \"{\\rtf\" at the start)"; break;
    case ReadStatus::TooLarge: what = "more than 32 MB"; break;
    case ReadStatus::TooDeep: what = "groups nested deeper than 64"; break;
    case ReadStatus::WordTooLong: what = "a control word longer than 32 letters"; break;
    case ReadStatus::BadBinary: what = "binary data longer than the bytes left"; break;
    case ReadStatus::Unbalanced: what = "unbalanced braces"; break;
    }
    return "refused: " + what + " at byte " + std::to_string(result.Offset);
}

ReadResult read_rtf(std::string_view bytes, Document& document)
{
    if (bytes.size() > kMaxInputBytes) {
        document = Document{};
        return ReadResult{ReadStatus::TooLarge, 0};
    }
    // Also ensures that the first byte is "{", so the reader is inside a group before it meets any
    // text.
    if (!looks_like_rtf(bytes)) {
        document = Document{};
        return ReadResult{ReadStatus::NotRtf, 0};
    }
    Reader reader(bytes, document);
    return reader.run();
}

} // namespace vx::rt
