#pragma once
// The rich-text panes of the text editor and the plain view of a
// multi-line edit control. A pane is the window layer's rich-edit control
// (its document is the platform's rich-text model) with the editor's
// formatting commands; a pane that is never put on a window serves
// unattended runs, the print buffer and tests alike.
#include "platform/widgets/rich_edit.h"

#include <cstdint>
#include <string>
#include <vector>

// A multi-line edit control as seen through its lines: the content as plain
// CP1252 text lines without formatting.
class TMultiLineEdit {
public:
    virtual ~TMultiLineEdit() = default;
    virtual std::vector<std::string> PlainLines() const = 0;
};

// How TEditor::P_StepIndent moves an indent: the first line's or the left
// indent of the following lines, to the next tab stop or back to the
// previous one.
enum class TIndentStep : std::uint8_t { FirstBack, FirstForward, LeftBack, LeftForward };

// One rich-text pane. Its bytes are rich text (RTF) when they open with
// "{\rtf", plain CP1252 lines otherwise; saving gives rich text.
class TEditor : public vx::widgets::TRichEdit, public TMultiLineEdit {
public:
    explicit TEditor(vx::widgets::TControl* parent = nullptr);

    // Loads the bytes; a rich text that the reader refuses leaves the pane
    // empty and is reported through LastRead.
    void LoadFromBytes(const std::string& bytes);
    std::string SaveToBytes() const { return TRichEdit::SaveToBytes(); }
    std::vector<std::string> PlainLines() const override { return Lines(); }

    std::uint8_t FontCharset = 0; // character set of the pane's font
    std::uint8_t Modified = 0;    // text changed since last loaded or saved
    vx::rt::ReadResult LastRead;

    // Paragraph left, no indents, tab stops every 10 mm; the default font
    // Arial 9 pt, no style, automatic colour, in the language's charset.
    void P_ResetFormat();
    // 20 tab stops every stepMm millimetres on the selected paragraphs.
    void P_SetTabs(double stepMm);
    // Moves an indent to the neighbouring tab stop (see TIndentStep); a
    // paragraph without stops only gets the 10 mm stops.
    void P_StepIndent(TIndentStep mode);
    // Paragraph alignment of the selected paragraphs.
    void P_SetAlignment(vx::rt::Align alignment);
};

namespace vx {
// Tab stop i (0-based) of a stepMm grid in points: (72 i + 72) step / 25.4,
// rounded.
std::int32_t tab_stop_points(int i, double stepMm);

// A pane that is not on a window.
class MemoryEditor : public TEditor {
public:
    MemoryEditor() = default;
};
} // namespace vx
