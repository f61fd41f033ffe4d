#pragma once
// TGrafForm, the graphics window beside the input pages: the schematic
// drawing of the installation and the pictures of the page on screen. It
// holds the panels and the pool of component pictures that the drawing
// fills and places, the text pane, the project tree, the drop notice, and
// the toggle buttons of the main window that mirror its display settings.
// Its views are made by the window system only when it is first shown.
#include "core/base/arr.h"
#include "shell/graphics/graf_image.h"
#include "ui/forms/form_base.h"
#include "ui/popups/popups.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>


namespace vx::widgets {
class TRichEdit;
}

// The pictures of one kind: Used of Items are placed by the current
// drawing; Items never grow beyond what the window made.
struct TGrafImagePool {
    std::int32_t Used = 0;
    std::vector<std::unique_ptr<TGrafImage>> Items;
    // The next picture of the pool, or null when all are used.
    TGrafImage* take();
    // Hides every picture and sets the use count to 0.
    void clear();
    std::int32_t Size() const { return static_cast<std::int32_t>(Items.size()); }
};

class TGrafForm : public TvxForm {
public:
    TGrafForm();
    ~TGrafForm() override;

    // The picture panel (parent of every picture), the landscape panel and
    // the ground strip (16 high, its own colour).
    std::unique_ptr<TGrafPanel> DrawPanel, LandscapePanel, GroundStrip;
    // The picture pool by kind 1..17, made in the order of kPoolOrder.
    Arr<TGrafImagePool, 1, 17> Pools{};
    // The read-only text pane over the client area (hidden).
    std::unique_ptr<vx::widgets::TRichEdit> TextPane;
    // The project tree over the client area (none in the engine mode).
    TGrafTreeView* GrafTreeView = nullptr;
    // The drop notice at the top right with its upper (bold) and lower line.
    std::unique_ptr<vx::widgets::TPanel> NoticePanel;
    std::unique_ptr<vx::widgets::TLabel> NoticeTop, NoticeBottom;

    void ShowForm();
    void Resize() override;
    // Shows the drop notice with its two lines at the top right.
    void P_ShowNotice(const std::string& first, const std::string& second);
    void P_HideNotice();
};

// Kind and count of the pool in the order the window makes them.
struct TGrafPoolEntry {
    std::uint8_t Kind;
    std::int32_t Count;
    std::int32_t Width, Height; // 0: the drawing sizes it
};
extern const std::array<TGrafPoolEntry, 17> kGrafPoolOrder;

namespace vx {
struct TGrafFormState {
    TGrafFormState();
    ~TGrafFormState();
    TGrafFormState(TGrafFormState&&) noexcept;
    TGrafFormState& operator=(TGrafFormState&&) noexcept;
    std::unique_ptr<TGrafForm> GrafForm;
};
extern TGrafFormState gGrafForm;
void reset_graf_form_state();
} // namespace vx

// The window (null until the start-up made it).
TGrafForm* f_GrafForm();
// Makes the window with its timer.
TGrafForm& P_CreateGrafForm();
// The main window's buttons of the display settings follow them: down at
// value 2 (mirrored drawing, hints, markers, numbers, project tree).
void P_SyncGrafButtons();
// Makes a picture of the kind on the parent and adds it to the window's
// pool (transparent, not aligned, hidden, dragged by hand, with the
// pictures' context menu).
TGrafImage* P_CreateGrafImage(TGrafForm& form, std::uint8_t kind, vx::widgets::TControl& parent);
// Sizes the picture to width + 1 by height + 1 filled with grey 160.
void P_SizeGrafImage(TGrafImage& image, int width, int height);
