#include "platform/dialogs/file_dialog.h"

#include "platform/widgets/application.h"
#include "platform/widgets/backend.h"

namespace vx::dialogs {

bool execute(TFileDialog& dialog)
{
    widgets::TBackend* b = widgets::backend();
    return b && b->file_dialog(dialog);
}

} // namespace vx::dialogs

bool f_BrowseForFolder(const std::string& caption, const std::string& prompt, const std::string& root,
                       std::string& folder,
                       void (*position)(const TRect& rectangle, int& left, int& top))
{
    TFileDialog d;
    d.DialogKind = TFileDialog::Kind::Folder;
    d.Title = caption;
    d.Prompt = prompt;
    d.InitialDir = folder.empty() ? root : folder;
    d.Position = position;
    if (!vx::dialogs::execute(d) || d.FileName.empty()) return false;
    folder = d.FileName;
    return true;
}
