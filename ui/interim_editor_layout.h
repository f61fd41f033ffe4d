#pragma once
// Interim: the least of the page framework that the editor and layout helpers
// use, until the forms module lands here: the edit-control interfaces, the
// page form's inner height, the layout row height and the screen size.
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

// The page form as the layout helpers see it.
struct TvxForm {
    int InnerHeight = 0; // px, laid-out height less the window frame
};

namespace vx {
// The layout measures taken at start-up.
struct TInterimEditorLayout {
    int LayoutHeight = 768;  // px; below 601 the small layout applies
    int ScreenWidth = 1280;  // px, measured at start-up
    int ScreenHeight = 1024; // px
};
inline TInterimEditorLayout gInterimEditorLayout;
inline void reset_interim_editor_layout() { gInterimEditorLayout = TInterimEditorLayout{}; }
} // namespace vx

// Height of the layout (px) that chooses the small layout below 601.
inline int& LayoutHeight = vx::gInterimEditorLayout.LayoutHeight;
// Height of one layout row: 18 px on the small layout, else 19.
inline int f_LineHeight()
{
    return LayoutHeight < 601 ? 18 : 19;
}

// Screen size in px, measured at start-up.
inline int& ScreenWidth = vx::gInterimEditorLayout.ScreenWidth;
inline int& ScreenHeight = vx::gInterimEditorLayout.ScreenHeight;

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};
