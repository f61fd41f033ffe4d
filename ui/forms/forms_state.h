#pragma once
// State of the form framework: the screen metrics, the colour scheme, the
// bitmap library, the hover button, the form table and the host forms. One
// instance; reset_forms_state() is one assignment, which also destroys the
// forms it owns.
#include "core/base/arr.h"
#include "ui/forms/colours.h"
#include "ui/forms/screen_metrics.h"
#include "ui/ui_service.h"

#include <cstdint>
#include <memory>

class TvxForm;
class TvxBitmapList;
class TvxSpeedButton;
class TE2BForm;
class TSimultanForm;
class TDat0Form;
class TDat1Form;
class TDat2Form;
class TDat3Form;
class TDat4Form;
class TErg0Form;
class TErg1Form;
class TStartForm;

namespace vx {
struct TFormsState {
    TFormsState();
    ~TFormsState();
    TFormsState(TFormsState&&) noexcept;
    TFormsState& operator=(TFormsState&&) noexcept;

    TScreenMetrics Metrics{};
    std::int32_t ScreenHeightParam = 0; // the start parameter "/S", 0 when absent
    TColourScheme Colours{};

    // Run state the forms ask.
    bool HasUserInterface = true; // false in the run modes without windows
    bool FormsCreating = false;   // the start-up creates the forms
    bool ProgramEnding = false;
    bool StartingUp = false;          // the start-up sequence runs (the splash is shown)
    bool ParentRebuild = false;       // a parent page is rebuilt beneath the page being switched to
    bool ClosingWithoutReturn = false; // forms close without returning to parent pages
    bool HelpLinkPageShown = false;   // a page opened from a help link is being shown
    bool MessageShownModally = false;
    bool LoginDialogUp = false;       // the login dialog is shown (page forms wait to be shown)
    std::uint32_t WindowsVersionCode = 0; // no Windows version: no frame allowances
    // The main window's lower border the windows below it were placed by
    // (-1 before the first placement).
    std::int32_t MainBorderPlacedBy = -1;

    Arr<TvxForm*, 1, 17> FormTable{};
    TvxForm* CurrentForm = nullptr;
    TvxForm* LastActiveForm = nullptr;
    TvxSpeedButton* HoverButton = nullptr;

    std::unique_ptr<TvxBitmapList> BitmapList;
    // The print-resolution pictures, read with the first printed picture.
    std::unique_ptr<TvxBitmapList> PrintBitmapList;
    bool PrintBitmapListRead = false;
    std::unique_ptr<TStartForm> StartForm;
    // The host forms, in creation order.
    std::unique_ptr<TE2BForm> E2BHostForm;
    std::unique_ptr<TDat0Form> Dat0Form;
    std::unique_ptr<TDat1Form> Dat1Form;
    std::unique_ptr<TDat2Form> Dat2Form;
    std::unique_ptr<TDat3Form> Dat3Form;
    std::unique_ptr<TDat4Form> Dat4Form;
    std::unique_ptr<TErg0Form> Erg0Form;
    std::unique_ptr<TErg1Form> Erg1Form;
    std::unique_ptr<TSimultanForm> SimultanForm;
};
extern TFormsState gForms;
// keepPictures: the picture library stays for windows of other subsystems
// that still hold its pictures; release_ui_pictures() frees it afterwards.
void reset_forms_state(bool keepPictures = false);
} // namespace vx

inline std::int32_t& LayoutWidth = vx::gForms.Metrics.LayoutWidth;
inline std::int32_t& LayoutHeight = vx::gForms.Metrics.LayoutHeight;
inline Arr<TvxForm*, 1, 17>& FormTable = vx::gForms.FormTable;
inline TvxForm*& CurrentForm = vx::gForms.CurrentForm;
inline bool& LoginDialogUp = vx::gForms.LoginDialogUp;
inline TvxForm*& LastActiveForm = vx::gForms.LastActiveForm;
inline TvxSpeedButton*& HoverButton = vx::gForms.HoverButton;
inline std::unique_ptr<TvxBitmapList>& BitmapList = vx::gForms.BitmapList;
