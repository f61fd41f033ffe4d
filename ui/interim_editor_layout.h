#pragma once
// Interim: the edit-control interfaces of the text editor that the editor
// helpers use, until the rich-text panes land here; the page form, the
// layout row height and the screen size are the form framework's.
#include <cstdint>
#include <string>
#include <vector>

// A multi-line edit control as seen through its lines: the content as plain
// text lines without formatting.
class TMultiLineEdit {
public:
    virtual ~TMultiLineEdit() = default;
    virtual std::vector<std::string> PlainLines() const = 0;
};

// One rich-text pane of the text editor. Its lines object reads and writes
// the content through bytes in memory: rich text (RTF) when the bytes open
// with "{\rtf", plain text otherwise; saving gives rich text with its frame.
// The window layer implements it on its rich-edit control.
class TEditor : public TMultiLineEdit {
public:
    virtual void LoadFromBytes(const std::string& bytes) = 0;
    virtual std::string SaveToBytes() const = 0;
    virtual void Clear() = 0;
    std::uint8_t FontCharset = 0; // character set of the pane's font
    std::uint8_t Modified = 0;    // text changed since last loaded or saved
};

namespace vx {
// A pane without a window: keeps the bytes as loaded and gives their lines as
// the plain text (rich text is not rendered). Serves unattended runs and tests.
class MemoryEditor : public TEditor {
public:
    void LoadFromBytes(const std::string& bytes) override { content_ = bytes; }
    std::string SaveToBytes() const override { return content_; }
    void Clear() override { content_.clear(); }
    std::vector<std::string> PlainLines() const override;

private:
    std::string content_;
};
} // namespace vx

// The page form, the layout metrics and the rectangle come from the form
// framework.
#include "platform/widgets/graphics.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/screen_metrics.h"
