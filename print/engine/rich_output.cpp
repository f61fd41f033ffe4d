#include "print/engine/rich_output.h"

#include "shell/interim_main_window.h"
#include "ui/interim_page_services.h"

namespace vx::print {

void rich_output_clear()
{
    PrintBuffer.Lines.clear();
    PrintBuffer.Tabs.clear();
}

void rich_output_default_font(const widgets::TFont& font) { PrintBuffer.DefaultFont = font; }

void rich_output_append(const std::string& plain, const std::vector<int>& tabsPoints)
{
    PrintBuffer.Lines.push_back(plain);
    PrintBuffer.Tabs.push_back(tabsPoints);
}

std::vector<std::string> rich_output_lines() { return PrintBuffer.Lines; }

namespace {
std::string joined(std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += (i ? "\r\n" : "") + PrintBuffer.Lines[i];
    return text;
}
} // namespace

std::string rich_output_clipboard_text()
{
    std::size_t n = PrintBuffer.Lines.size();
    while (n > 0 && PrintBuffer.Lines[n - 1].empty()) --n;
    return joined(n);
}

void rich_output_to_screen_pane()
{
    gInterimPageServices.EditorScreenText->LoadFromBytes(joined(PrintBuffer.Lines.size()));
}

} // namespace vx::print
