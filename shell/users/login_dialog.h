#pragma once
// The login dialog: asks for a user name and a password before the start
// page opens, where the installation requires a login. It offers the names
// of the user list, checks name and password (f_CheckLogin), selects the
// user, reads his configuration and switches the language when needed. Its
// texts are built in, German when the login language is "DE", else English.
// A plain window of the window layer (not a page form), 503 x 335.
#include "platform/widgets/controls.h"
#include "platform/widgets/input_controls.h"

#include <memory>
#include <string>
#include <vector>

class TLoginPWForm;

// The password box: shows every character as "*" and never hands its text
// to the clipboard.
class TLoginPasswordEdit : public vx::widgets::TEdit {
public:
    TLoginPasswordEdit(vx::widgets::TControl* parent, TLoginPWForm& form) : TEdit(parent), Form(form) {}
    TLoginPWForm& Form;
    void Paint(vx::widgets::TCanvas& canvas) override;
    void KeyDown(int& key, std::uint8_t shift) override;
    void KeyPress(char& ch) override;
    void MouseDown(vx::widgets::TMouseButton button, std::uint8_t shift, int x, int y) override;
};

// The text part of the user box: a name may be typed or chosen from the list.
class TLoginNameEdit : public vx::widgets::TEdit {
public:
    TLoginNameEdit(vx::widgets::TControl* parent, TLoginPWForm& form) : TEdit(parent), Form(form) {}
    TLoginPWForm& Form;
    void KeyDown(int& key, std::uint8_t shift) override;
    void KeyPress(char& ch) override;
    void MouseDown(vx::widgets::TMouseButton button, std::uint8_t shift, int x, int y) override;
};

// Multi-line static text: lines at a line feed.
class TLoginStaticText : public vx::widgets::TLabel {
public:
    using TLabel::TLabel;
    void Paint(vx::widgets::TCanvas& canvas) override;
};

class TLoginPWForm : public vx::widgets::TForm {
public:
    TLoginPWForm();
    ~TLoginPWForm() override;

    vx::widgets::TPanel PnTop{this};
    vx::widgets::TLabel Image1{&PnTop}; // the program title in place of the form's picture
    TLoginStaticText StIntro{this};
    vx::widgets::TLabel LbUser{this};
    TLoginNameEdit CbUser{this, *this};
    vx::widgets::TSpeedButton CbUserDrop{this}; // opens the list of the user box
    vx::widgets::TListBox CbUserList{this};     // the list of the user box
    vx::widgets::TLabel LbPW{this};
    TLoginPasswordEdit EdPW{this, *this};
    vx::widgets::TSpeedButton BtOk{this};
    vx::widgets::TSpeedButton BtCancel{this};
    TLoginStaticText StStatus{this};

    // The names the user box offers; DropDownCount lines are shown at once.
    std::vector<std::string> Items;
    int DropDownCount = 8;
    std::string StatusNameMissing, StatusNameWrong, StatusPasswordWrong, StatusBothWrong;
    bool Cancelled = false;
    bool Shown = false; // set by the start-up while the dialog may be open
    // 0 none (the dialog stays open), 1 OK, 2 Cancel.
    int ModalResult = 0;

    void Activate() override; // FormActivate
    void DoClose(bool& allow) override;
    void BtOkClick();
    void BtCancelClick();
    void CbUserChange();
    void EdPWChange();
    // Opens or closes the list of the user box; choosing a line takes it.
    void ToggleUserList();
    void ChooseUser(int index);
};

namespace vx {
struct TLoginState {
    std::unique_ptr<TLoginPWForm> LoginPWForm;
    // The names offered, in the order first met; grows at each activation.
    std::vector<std::string> LoginNames;
};
extern TLoginState gLogin;
void reset_login_state();
// Position of the name in LoginNames (first occurrence, no letter case), -1 when absent.
int login_name_position(const std::string& name);
} // namespace vx

inline std::vector<std::string>& LoginNames = vx::gLogin.LoginNames;

// Creates the dialog with the other forms.
void P_CreateLoginForm();
// Shows the dialog until a user is logged in or it was cancelled; false when
// cancelled. The start-up calls it where a login is required.
bool f_ShowLoginDialog();
