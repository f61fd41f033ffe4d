#pragma once
// THilfeForm, the help window: a white header band with the title line, the
// topic or product picture and the portal document buttons, a bevel, and
// the read-only text pane with a coloured margin strip; in the field-help
// view a mail button and up to eight link buttons stand above the text.
// Topic pictures come from the help picture store "vbx_FLG.idx" /
// "vbx_FLG.jps" of the program folder.
#include "platform/widgets/controls.h"
#include "ui/editor/editor_pane.h"
#include "ui/forms/form_base.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>
#include <memory>
#include <string>

class THilfeImage : public vx::widgets::TImage {
public:
    using TImage::TImage;
    std::string Documents; // ";"-separated documents of a portal product
    std::string Link;      // the address a click opens
    std::string Spare;
    void Click() override;
};

class TURLSpeedButton : public vx::widgets::TSpeedButton {
public:
    TURLSpeedButton(vx::widgets::TControl* parent, std::uint8_t kind) : TSpeedButton(parent), ButtonKind(kind) {}
    std::uint8_t ButtonKind; // 1 link button, 2 document button
    std::string GlyphName, Label, URL;
    void Click() override;
    void Paint(vx::widgets::TCanvas& canvas) override;
};

class THilfeForm : public TvxForm {
public:
    THilfeForm();
    vx::widgets::TPanel HeaderPanel{this};
    THilfeImage HelpImage{&HeaderPanel};
    vx::widgets::TShape HiddenBevel{this};
    vx::widgets::TShape HeaderBevel{this};
    vx::widgets::TLabel TitleLabel{&HeaderPanel};
    vx::widgets::TLabel MarginStrip{this};
    TEditor HelpText{this};
    vx::widgets::TSpeedButton SaveButton{this};
    vx::widgets::TSpeedButton MailButton{this};
    vx::widgets::TSpeedButton IdButton{&HeaderPanel};
    std::string MailAddress;
    std::array<std::unique_ptr<TURLSpeedButton>, 8> LinkButtons;
    std::array<std::unique_ptr<TURLSpeedButton>, 10> DocButtons;
    std::uint8_t View = 0;
    std::uint8_t PlacementMode = 1;

    TURLSpeedButton& Link(int i) { return *LinkButtons[static_cast<std::size_t>(i - 1)]; }
    TURLSpeedButton& Doc(int j) { return *DocButtons[static_cast<std::size_t>(j - 1)]; }

    void P_SetLinks(const std::string& list);
    void P_LoadPicture(const std::string& name);
    void P_PortalDocuments(char kind, std::int32_t index, bool pictureOnly, const std::string& name,
                           const std::string& unused = "");
    void P_PortalPicture(const std::string& address);
    void P_Arrange();
    // The window's keys: Escape closes it.
    bool f_HelpKey(int key, std::uint8_t shift);

    void KeyDown(int& key, std::uint8_t shift) override;
    void DoClose(bool& allow) override;
    void Resize() override;
    // The inherited placement, kept below the main window's menus and tool
    // rows (the large portal view would reach over them).
    void Ausrichten() override;
    int help_placement_mode() const override { return PlacementMode; }
    int help_view() const override { return View; }

    static int header_height(int view);
};

// The two-letter kind code at the end of a document's name ("x!PA!",
// "x_PA"), empty without; the kind's text, or the name itself.
std::string f_DocKindCode(const std::string& fileName);
std::string f_DocKindText(const std::string& fileName);

namespace vx {
struct TDocButton {
    std::string GlyphName, Label, URL;
};
// The document buttons of a portal product's ";"-separated document list
// (its first ten parts, empty ones skipped), each part's address made by
// address: documents first, then pictures, each group by its label without
// regard to case.
std::vector<TDocButton> portal_doc_buttons(const std::string& documents,
                                           const std::function<std::string(const std::string&)>& address);
// The picture of the name in the help picture store of the folder; false
// (and picture empty) when the store, the name or a sound picture is
// missing. Only the index line's slice of the data file is decoded.
bool load_help_picture(const std::string& folder, const std::string& name, vx::widgets::TBitmap& picture);

struct THelpWindowState {
    std::unique_ptr<THilfeForm> Form;
    std::array<std::string, 31> WerzMakerPicKeys{}; // 1..30
};
extern THelpWindowState gHelpWindow;
void reset_help_window_state();
} // namespace vx

// Creates the help window (with the user interface only).
THilfeForm* P_CreateHilfeForm();
