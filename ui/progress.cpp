#include "ui/progress.h"

#include "shell/interim_startup.h"
#include "texts/messages/messages.h"

namespace vx {
void cancel_progress()
{
    if (!gProgress.Active) return;
    gProgress.Active = false;
    gProgress.Cancelled = true;
    gProgress.Shown = false;
}
} // namespace vx

using vx::gProgress;

bool f_ProgressStart(int kind, int maximum, int number, bool show)
{
    if (gProgress.Active) return false;
    auto pending = std::move(gProgress.PendingInput);
    const int runs = gProgress.Runs;
    gProgress = vx::TProgressState{};
    gProgress.PendingInput = std::move(pending);
    gProgress.Runs = runs + 1;
    gProgress.Active = true;
    gProgress.Kind = kind;
    gProgress.Number = number;
    gProgress.Maximum = maximum < 0 ? 0 : maximum;
    gProgress.Shown = show && UiVisible;
    return true;
}

bool f_ProgressBusy() { return gProgress.Active; }
bool f_ProgressActive() { return gProgress.Active; }
int f_ProgressKind() { return gProgress.Active ? gProgress.Kind : 0; }

void P_ProgressStep(int n, bool visible)
{
    if (gProgress.Active && visible) {
        gProgress.Position += n;
        if (gProgress.Position > gProgress.Maximum) gProgress.Position = gProgress.Maximum;
    }
    // The window's input (its cancel button) is processed at every step.
    if (gProgress.Active && gProgress.PendingInput) gProgress.PendingInput();
}

void P_ProgressText(std::int64_t messageId)
{
    if (gProgress.Active) gProgress.TextId = messageId;
}

void P_ProgressEnd(bool showMessage, bool close)
{
    if (!gProgress.Active) return;
    if (close) gProgress.Shown = false;
    if (showMessage && gProgress.Maximum > 0 && !gProgress.Message.empty())
        P_SetMeldById(0, "", 20, {gProgress.Message});
    gProgress.Active = false;
}
