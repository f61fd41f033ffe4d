/*
 * Edits and paints a document of paragraphs, each a row of text spans and raw groups. An editing
 * command first calls remember() to store a copy of the document, then alters doc_, then calls
 * changed(), which restores the one-paragraph minimum, asks for a repaint and runs OnChange.
 * Commands on a range cut spans at the selection's ends with split_at, so that whole spans can be
 * formatted, moved or dropped. Selection positions index straight into doc_.Paragraphs, so
 * whatever replaces the document must reset or clamp them before they are used again.
 */
#include "platform/widgets/rich_edit.h"

#include "platform/widgets/application.h"

#include <algorithm>

namespace vx::widgets {
namespace {

// Each step is a full copy of the document, so this bounds the memory the history takes.
constexpr std::size_t kUndoDepth = 32;

// CR, LF and CR LF each end a line. A line end at the very end adds no empty line after it:
// "a\r\nb\n" gives "a" and "b", while "a\n\n" gives "a" and "". InsertText depends on this.
std::vector<std::string> split_lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') continue;
        lines.emplace_back(text, start, i - start);
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text, start, text.size() - start);
    return lines;
}

// Raw groups have to carry no Text for this to agree with the offsets split_at counts.
std::size_t text_length(const rt::Paragraph& p)
{
    std::size_t n = 0;
    for (const auto& s : p.Spans) n += s.Text.size();
    return n;
}

} // namespace

rt::ReadResult TRichEdit::LoadFromBytes(const std::string& bytes)
{
    rt::ReadResult result;
    if (rt::looks_like_rtf(bytes)) {
        result = rt::read_rtf(bytes, doc_);
    } else {
        doc_ = rt::document_from_lines(split_lines(bytes), DefaultFormat);
    }
    // Loading is not an edit: the history goes, so Undo cannot bring back the text of the document
    // loaded before.
    undo_.clear();
    has_lines_ = false;
    sel_start_ = sel_end_ = TRichPos{};
    changed();
    return result;
}

void TRichEdit::Clear()
{
    remember();
    doc_ = rt::Document{};
    // Reset before changed(), which sets it again only if the document has content; the next
    // AddLine then fills the lone empty paragraph instead of following it.
    has_lines_ = false;
    sel_start_ = sel_end_ = TRichPos{};
    changed();
}

void TRichEdit::ReplaceDocument(rt::Document document)
{
    remember();
    doc_ = std::move(document);
    // clamp_selection needs a paragraph to clamp to, so this cannot wait for changed().
    if (doc_.Paragraphs.empty()) doc_.Paragraphs.emplace_back();
    clamp_selection();
    changed();
}

void TRichEdit::AddLine(const std::string& cp1252)
{
    remember();
    auto& last = doc_.Paragraphs.back();
    rt::Paragraph p;
    // The new paragraph takes over the alignment, indents and tabs of the one before it; only the
    // characters use DefaultFormat.
    p.Format = last.Format;
    rt::append_text(p, DefaultFormat, rt::from_cp1252(cp1252));
    // An empty control's single paragraph takes the first line.
    if (!has_lines_) last = std::move(p);
    else doc_.Paragraphs.push_back(std::move(p));
    // Set here because changed() cannot tell an added empty line from an untouched control;
    // without it the line after an empty first line would overwrite it.
    has_lines_ = true;
    changed();
}

// Must run before doc_ is touched, since it stores the state to return to. Beyond kUndoDepth the
// oldest copy is dropped.
void TRichEdit::remember()
{
    undo_.push_back(doc_);
    if (undo_.size() > kUndoDepth) undo_.erase(undo_.begin());
}

void TRichEdit::changed()
{
    if (doc_.Paragraphs.empty()) doc_.Paragraphs.emplace_back();
    if (doc_.Paragraphs.size() > 1 || !doc_.Paragraphs.front().Spans.empty()) has_lines_ = true;
    Invalidate();
    // Comes last, so the handler finds the document and has_lines_ in their final state.
    if (OnChange) OnChange();
}

void TRichEdit::Undo()
{
    if (undo_.empty()) return;
    doc_ = std::move(undo_.back());
    undo_.pop_back();
    // The history holds no selection, so the present one is fitted to the restored text, which may
    // be shorter.
    clamp_selection();
    changed();
}

void TRichEdit::clamp_selection()
{
    auto clamp = [this](TRichPos& p) {
        // A paragraph past the end moves to the end of the last one: SIZE_MAX is cut down to that
        // paragraph's length by the next line. With three paragraphs, {7, 0} becomes the end of
        // paragraph 2.
        if (p.Paragraph >= doc_.Paragraphs.size()) p = {doc_.Paragraphs.size() - 1, SIZE_MAX};
        p.Offset = std::min(p.Offset, text_length(doc_.Paragraphs[p.Paragraph]));
    };
    clamp(sel_start_);
    clamp(sel_end_);
    // Callers may pass the ends in either order; the loops over the selection need start before
    // end.
    if (sel_end_ < sel_start_) std::swap(sel_start_, sel_end_);
}

void TRichEdit::Select(TRichPos start, TRichPos end)
{
    sel_start_ = start;
    sel_end_ = end;
    clamp_selection();
    Invalidate();
    if (OnSelectionChange) OnSelectionChange();
}

std::string TRichEdit::SelectedText() const
{
    std::string out;
    for (std::size_t i = sel_start_.Paragraph; i <= sel_end_.Paragraph; ++i) {
        const std::u32string t = rt::paragraph_text(doc_.Paragraphs[i]);
        const std::size_t from = i == sel_start_.Paragraph ? sel_start_.Offset : 0;
        const std::size_t to = i == sel_end_.Paragraph ? sel_end_.Offset : t.size();
        // Written for each paragraph after the first, so empty paragraphs inside the selection
        // keep their line.
        if (i > sel_start_.Paragraph) out += "\r\n";
        if (to > from) out += rt::to_cp1252(std::u32string_view(t).substr(from, to - from));
    }
    return out;
}

const rt::ParaFormat& TRichEdit::Paragraph() const { return doc_.Paragraphs[sel_start_.Paragraph].Format; }

void TRichEdit::SetParagraph(const std::function<void(rt::ParaFormat&)>& change)
{
    remember();
    // The end paragraph is included even if the selection stops at its offset 0.
    for (std::size_t i = sel_start_.Paragraph; i <= sel_end_.Paragraph; ++i) change(doc_.Paragraphs[i].Format);
    changed();
}

// Raw groups add nothing to pos, so a split at an offset where one stands falls before it.
// Splitting "abcdef" at 2 leaves "ab" and "cdef" and returns 1; an offset at or past the end of
// the text, with no raw group standing there, returns the number of spans. The insertion can move
// the spans, so references to them held by a caller do not survive the call.
std::size_t TRichEdit::split_at(rt::Paragraph& paragraph, std::size_t offset)
{
    std::size_t pos = 0;
    for (std::size_t i = 0; i < paragraph.Spans.size(); ++i) {
        auto& s = paragraph.Spans[i];
        if (s.IsRaw()) {
            if (pos == offset) return i;
            continue;
        }
        if (offset == pos) return i;
        if (offset < pos + s.Text.size()) {
            rt::Span tail = s;
            tail.Text = s.Text.substr(offset - pos);
            s.Text.resize(offset - pos);
            paragraph.Spans.insert(paragraph.Spans.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(tail));
            return i + 1;
        }
        pos += s.Text.size();
    }
    return paragraph.Spans.size();
}

rt::CharFormat TRichEdit::SelectionFormat() const
{
    const auto& p = doc_.Paragraphs[sel_start_.Paragraph];
    std::size_t pos = 0;
    const rt::CharFormat* last = nullptr;
    for (const auto& s : p.Spans) {
        if (s.IsRaw()) continue;
        last = &s.Format;
        // The strict comparison gives a position between two spans the format of the right one. At
        // the end of the paragraph the last text span decides, and DefaultFormat if there is none.
        if (sel_start_.Offset < pos + s.Text.size()) return s.Format;
        pos += s.Text.size();
    }
    return last ? *last : DefaultFormat;
}

void TRichEdit::SetSelectionFormat(const std::function<void(rt::CharFormat&)>& change)
{
    if (!HasSelection()) {
        // Only the format for coming text changes, so there is no undo step and no OnChange.
        change(DefaultFormat);
        return;
    }
    remember();
    for (std::size_t i = sel_start_.Paragraph; i <= sel_end_.Paragraph; ++i) {
        auto& p = doc_.Paragraphs[i];
        const std::size_t from = i == sel_start_.Paragraph ? sel_start_.Offset : 0;
        const std::size_t to = i == sel_end_.Paragraph ? sel_end_.Offset : text_length(p);
        if (to <= from) continue;
        const std::size_t first = split_at(p, from);
        // Since to lies after from, this second split leaves first valid. For 2 to 4 in "abcdef"
        // the splits return 1 and 2, and span 1, "cd", is changed.
        const std::size_t end = split_at(p, to);
        for (std::size_t k = first; k < end; ++k)
            if (!p.Spans[k].IsRaw()) change(p.Spans[k].Format);
        // Neighbours of equal format become one span again.
        std::vector<rt::Span> merged;
        for (auto& s : p.Spans) {
            // A raw group keeps the texts on its two sides apart, as joining them would move it.
            // Joining leaves the character count alone, so the selection stays right.
            if (!merged.empty() && !s.IsRaw() && !merged.back().IsRaw() && merged.back().Format == s.Format)
                merged.back().Text += s.Text;
            else if (s.IsRaw() || !s.Text.empty())
                merged.push_back(std::move(s));
        }
        p.Spans = std::move(merged);
    }
    changed();
}

void TRichEdit::erase_selection()
{
    if (!HasSelection()) return;
    auto& first = doc_.Paragraphs[sel_start_.Paragraph];
    auto& lastp = doc_.Paragraphs[sel_end_.Paragraph];
    // Keep the tail of the last paragraph.
    rt::Paragraph tail;
    {
        // Works on a copy because first and lastp may be the same paragraph, and cutting it at the
        // start would lose the tail.
        rt::Paragraph copy = lastp;
        const std::size_t k = split_at(copy, sel_end_.Offset);
        tail.Spans.assign(copy.Spans.begin() + static_cast<std::ptrdiff_t>(k), copy.Spans.end());
    }
    const std::size_t k = split_at(first, sel_start_.Offset);
    first.Spans.resize(k);
    for (auto& s : tail.Spans) first.Spans.push_back(std::move(s));
    // Removes the paragraphs after the first up to and including the last: a selection from
    // paragraph 1 to 3 erases 2 and 3. Within one paragraph the range is empty. The joined
    // paragraph keeps the format of the first.
    doc_.Paragraphs.erase(doc_.Paragraphs.begin() + static_cast<std::ptrdiff_t>(sel_start_.Paragraph) + 1,
                          doc_.Paragraphs.begin() + static_cast<std::ptrdiff_t>(sel_end_.Paragraph) + 1);
    sel_end_ = sel_start_;
}

void TRichEdit::InsertText(const std::string& cp1252)
{
    remember();
    // Read before the erase, while the selected text is still there to take the format from.
    const rt::CharFormat format = HasSelection() ? SelectionFormat() : DefaultFormat;
    erase_selection();
    // split_lines drops a final line end, so one more is added: "a\n" becomes "a" and "", and the
    // caret ends in a new paragraph.
    const auto lines = split_lines(cp1252 + (cp1252.ends_with('\n') ? "\n" : ""));
    auto& p = doc_.Paragraphs[sel_start_.Paragraph];
    const std::size_t k = split_at(p, sel_start_.Offset);
    rt::Paragraph tail;
    tail.Format = p.Format;
    tail.Spans.assign(p.Spans.begin() + static_cast<std::ptrdiff_t>(k), p.Spans.end());
    p.Spans.resize(k);
    std::size_t at = sel_start_.Paragraph;
    std::size_t offset = sel_start_.Offset;
    // Inserting "x\r\ny" at offset 1 of "ab" makes "ax" and "yb" with the caret at paragraph 1,
    // offset 1: what stood behind the caret goes to the last new paragraph. Empty text still makes
    // one round, which adds nothing.
    for (std::size_t i = 0; i < std::max<std::size_t>(lines.size(), 1); ++i) {
        if (i > 0) {
            rt::Paragraph next;
            next.Format = doc_.Paragraphs[at].Format;
            doc_.Paragraphs.insert(doc_.Paragraphs.begin() + static_cast<std::ptrdiff_t>(at) + 1, std::move(next));
            ++at;
            offset = 0;
        }
        if (i < lines.size()) {
            const std::u32string t = rt::from_cp1252(lines[i]);
            rt::append_text(doc_.Paragraphs[at], format, t);
            offset += t.size();
        }
    }
    for (auto& s : tail.Spans) {
        if (s.IsRaw()) doc_.Paragraphs[at].Spans.push_back(std::move(s));
        else rt::append_text(doc_.Paragraphs[at], s.Format, s.Text);
    }
    sel_start_ = sel_end_ = TRichPos{at, offset};
    changed();
}

void TRichEdit::CopyToClipboard()
{
    if (HasSelection() && backend()) backend()->set_clipboard(SelectedText());
}

void TRichEdit::CutToClipboard()
{
    if (!HasSelection()) return;
    // Has to come before the erase, which removes the text it copies.
    CopyToClipboard();
    remember();
    erase_selection();
    changed();
}

void TRichEdit::PasteFromClipboard()
{
    if (!backend()) return;
    const std::string text = backend()->clipboard();
    // With an empty clipboard the selection stays; InsertText would erase it.
    if (!text.empty()) InsertText(text);
}

void TRichEdit::Paint(TCanvas& canvas)
{
    canvas.BrushColor = Color();
    canvas.FillRect({0, 0, Width(), Height()});
    // Twips to pixels at 96 dpi: 1440 twips an inch.
    auto px = [](std::int32_t twips) { return static_cast<int>(static_cast<std::int64_t>(twips) * 96 / 1440); };
    int y = 1;
    for (const auto& p : doc_.Paragraphs) {
        int lineHeight = canvas.TextHeight("H");
        int x = 2 + px(p.Format.LeftIndent + p.Format.FirstIndent);
        for (const auto& s : p.Spans) {
            if (s.IsRaw()) continue;
            TFont f = Font();
            if (s.Format.Font >= 0)
                for (const auto& fe : doc_.Fonts)
                    if (fe.Number == s.Format.Font && !fe.Name.empty()) f.Name = rt::to_cp1252(fe.Name);
            // The size is in half points: 24 gives 12. The clamp keeps a zero or huge size
            // drawable.
            f.Size = std::clamp(s.Format.Size / 2, 1, 200);
            f.Style = static_cast<std::uint8_t>((s.Format.Bold ? 1 : 0) | (s.Format.Italic ? 2 : 0) |
                                                (s.Format.Underline ? 4 : 0));
            // Colour 0, an index outside the table or an automatic entry leaves the control's own
            // font colour.
            if (s.Format.Color > 0 && static_cast<std::size_t>(s.Format.Color) < doc_.Colors.size()) {
                const auto& c = doc_.Colors[static_cast<std::size_t>(s.Format.Color)];
                if (!c.Automatic) f.Color = rgb(c.Red, c.Green, c.Blue);
            }
            canvas.Font = f;
            lineHeight = std::max(lineHeight, canvas.TextHeight("H"));
            std::u32string piece;
            // Draws the characters gathered so far and moves x behind them; it must run before a
            // tab or line break changes x or y, and at the end of a span, before the font changes.
            auto flush = [&] {
                if (piece.empty()) return;
                const std::string t = rt::to_cp1252(piece);
                canvas.TextOut(x, y, t);
                x += canvas.TextWidth(t);
                piece.clear();
            };
            for (char32_t c : s.Text) {
                if (c == rt::kTab) {
                    flush();
                    int next = x + 1;
                    bool found = false;
                    // Takes the first stop right of x, which relies on the stops being in
                    // ascending order.
                    for (auto t : p.Format.Tabs)
                        if (2 + px(t) > x) {
                            next = 2 + px(t);
                            found = true;
                            break;
                        }
                    // Default stops lie every 48 pixels from the left margin of 2: from x = 60 the
                    // next is 98.
                    if (!found) next = ((x - 2) / 48 + 1) * 48 + 2;
                    x = next;
                } else if (c == rt::kLineBreak) {
                    flush();
                    y += lineHeight;
                    // The first-line indent is left out, since this is no longer the paragraph's
                    // first line.
                    x = 2 + px(p.Format.LeftIndent);
                } else {
                    piece.push_back(c);
                }
            }
            flush();
        }
        y += lineHeight;
        if (y > Height()) break;
    }
    TControl::Paint(canvas);
}

} // namespace vx::widgets
