#pragma once
// A rich-text edit control: the document (platform/richtext) is the model,
// a selection of characters in it, an undo history, and the editing
// commands the panes offer. Positions count the characters of a paragraph's
// text; raw groups (pictures) take no position and stay where they stand.
// A backend that edits the text natively hands each user edit back through
// ReplaceDocument and reads the document again when DirtyLook is set.
#include "platform/richtext/rich_document.h"
#include "platform/richtext/rtf.h"
#include "platform/widgets/controls.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace vx::widgets {

struct TRichPos {
    std::size_t Paragraph = 0;
    std::size_t Offset = 0;
    auto operator<=>(const TRichPos&) const = default;
};

class TRichEdit : public TControl {
public:
    explicit TRichEdit(TControl* parent = nullptr) : TControl(TControlKind::RichEdit, parent) {}

    const rt::Document& Document() const { return doc_; }
    // Rich text when the bytes open with "{\rtf", CP1252 lines otherwise.
    // A refused rich text leaves the control empty; the result says why.
    rt::ReadResult LoadFromBytes(const std::string& bytes);
    std::string SaveToBytes() const { return rt::write_rtf(doc_); }
    void Clear();
    std::vector<std::string> Lines() const { return rt::plain_lines(doc_); }
    // Replaces the whole document (an edit: it can be undone).
    void ReplaceDocument(rt::Document document);
    // Adds lines as paragraphs at the end in the current character format.
    void AddLine(const std::string& cp1252);

    bool ReadOnly = false; // the user cannot change the text

    // The character format new text gets (the pane's default font).
    rt::CharFormat DefaultFormat;

    // Selection: from SelStart to SelEnd (equal: the caret).
    TRichPos SelStart() const { return sel_start_; }
    TRichPos SelEnd() const { return sel_end_; }
    void Select(TRichPos start, TRichPos end);
    bool HasSelection() const { return sel_start_ != sel_end_; }
    std::string SelectedText() const; // CP1252, paragraphs separated by CR LF

    // Paragraph format of the caret's paragraph; setting applies it to every
    // paragraph of the selection.
    const rt::ParaFormat& Paragraph() const;
    void SetParagraph(const std::function<void(rt::ParaFormat&)>& change);
    // Character format at the selection start; setting applies it to the
    // selected characters, or makes it the format of new text at the caret.
    rt::CharFormat SelectionFormat() const;
    void SetSelectionFormat(const std::function<void(rt::CharFormat&)>& change);

    // Clipboard work through the backend's clipboard (plain text).
    void CutToClipboard();
    void CopyToClipboard();
    void PasteFromClipboard();
    // Replaces the selection by the text (CP1252; CR LF starts a paragraph).
    void InsertText(const std::string& cp1252);

    bool CanUndo() const { return !undo_.empty(); }
    void Undo();
    void ClearUndo() { undo_.clear(); }

    // Called after every change of the text or its formats.
    std::function<void()> OnChange;
    std::function<void()> OnSelectionChange;

    void Paint(TCanvas& canvas) override;

private:
    void remember();
    void changed();
    void clamp_selection();
    // Splits spans so that one starts at the position; returns its index.
    std::size_t split_at(rt::Paragraph& paragraph, std::size_t offset);
    void erase_selection();

    rt::Document doc_;
    TRichPos sel_start_, sel_end_;
    std::vector<rt::Document> undo_;
    bool has_lines_ = false; // AddLine has something to follow
};

} // namespace vx::widgets
