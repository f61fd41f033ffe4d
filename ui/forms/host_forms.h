#pragma once
// The eight host forms on which the pages of the page table are shown (the
// element-assignment form, five input page forms, two result forms) and the
// splash window of the start-up. The host forms are thin: each constructor
// sizes its pools, enters the form in FormTable with its kind and the kinds
// it is stacked on, and sets colours and window style; placement is the
// base's.
#include "platform/widgets/controls.h"
#include "ui/forms/form_base.h"

#include <cstdint>
#include <string>
#include <vector>

// One choice element of the element-assignment form: a tick box standing
// for one element letter.
struct TE2BChoice {
    bool Ticked = false;
    bool Enabled = true;
    std::string Letter; // the element letter it stands for
    std::int32_t DataSet = 0;
};

// The element-assignment form: besides its page it keeps its choice
// elements and its last active element, which the engine's letter sets ask
// through ui/ui_service.h.
class TE2BForm : public TvxForm {
public:
    TE2BForm();
    std::vector<TE2BChoice> Choices;
    bool HasLastActive = false;     // it has a last active element
    std::int32_t LastActiveSet = 0; // the data-set number of that element
};
// The first input page form; its drag-and-drop between component pictures
// belongs to the graphics window and comes with it.
class TDat0Form : public TvxForm {
public:
    TDat0Form();
};
class TDat1Form : public TvxForm {
public:
    TDat1Form();
    void DoClose(bool& allow) override // always may close
    {
        allow = true;
        TvxForm::DoClose(allow);
    }
};
class TDat2Form : public TvxForm {
public:
    TDat2Form();
};
class TDat3Form : public TvxForm {
public:
    TDat3Form();
};
class TDat4Form : public TvxForm {
public:
    TDat4Form();
};
class TErg0Form : public TvxForm {
public:
    TErg0Form();
};
class TErg1Form : public TvxForm {
public:
    TErg1Form();
};
// The variant form (kind 17): created with the others at start-up, it
// carries no page of its own; the variant page lives on the first result
// form.
class TSimultanForm : public TvxForm {
public:
    TSimultanForm();
    void Ausrichten() override { TvxForm::Ausrichten(); }
};

// The splash window: start picture, three text lines, a percentage and a
// bar of 23 steps. A plain form, not a TvxForm.
class TStartForm : public vx::widgets::TForm {
public:
    // pictureHeight and labelTop come from the edition (its start picture).
    TStartForm(const std::string& title, int pictureHeight, int labelTop);
    vx::widgets::TImage Picture;
    vx::widgets::TLabel Line1, Line2, Line3, Percent;
    vx::widgets::TProgressBar Bar;
};

// Creates the host forms in their order (the splash advances one step for
// each).
void P_CreateHostForms();
// Shows the splash window (its bar appears with the first step), with the
// edition's start picture when pictureFile is a BMP file that exists.
void P_ShowSplash(const std::string& title, int pictureHeight, int labelTop, const std::string& pictureFile = {});
// count steps of the splash bar, each shown with its percentage; nothing
// without the user interface or once the bar is full.
void P_SplashStep(int count);
