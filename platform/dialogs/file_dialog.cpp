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
