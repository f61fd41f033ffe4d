#pragma once
// Test aid: installations for the connecting-piece geometry pages and the
// stabiliser and silencer pages, shown on a recording backend with every
// page of the program registered.
//
//   vx::test::AccessoryProject p;            // one heat generator, one connecting piece
//   p.build({.Heaters = 3, .Stabiliser = true});
//   TvxForm& f = vx::test::open_page(95);
//
// Heat generator w has a connecting piece of its own (its letter is w); the
// several-heater installations join them in one strand. The geometry set n
// of the connecting pieces is AKGeoE[n + 33]; every set gets a rise of 1 m
// and a length of 2 m unless the edit says otherwise.
#include "core/records/working_records.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "support/heater_page_forms.h"
#include "support/project_builder.h"
#include "support/registered_pages.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/value_commit.h"
#include "ui/page_switch.h"

#include <functional>
#include <string>

namespace vx::test {

struct AccessoryProjectArgs {
    int Heaters = 1;         // heat generators, each with a connecting piece
    int ChimneySections = 1; // SchoSubAbs
    bool Stabiliser = false; // a stabiliser in connecting piece 1
    bool Silencer = false;   // a silencer in connecting piece 1
    int Extensions = 0;      // extension pieces of the silencer (0..3)
    std::function<void()> Edit{};
};

class AccessoryProject {
public:
    AccessoryProject() = default;
    ~AccessoryProject()
    {
        vx::reset_forms_state();
        vx::widgets::reset_application_state();
    }
    AccessoryProject(const AccessoryProject&) = delete;
    AccessoryProject& operator=(const AccessoryProject&) = delete;

    void build(const AccessoryProjectArgs& a)
    {
        vx::reset_forms_state();
        ProjectBuilder b;
        b.strand(a.Heaters, 1, a.Heaters > 1 ? 1 : 0).chimney(a.ChimneySections);
        for (int w = 1; w <= a.Heaters; ++w) b.heater(w, 20, 453, 5);
        b.finish();
        for (int n = 1; n <= EDaten.E2B.VGeoEN; ++n) {
            TAKGeoE& g = EDaten.AKGeoE[n + 33];
            g.H = num(1.0);
            g.HX = num(1.0);
            g.HXFak = sel(1);
            g.L = num(2.0);
        }
        TKonzepE& k = EDaten.KonzepE;
        if (a.Stabiliser) {
            k.NLVVorh = yes();
            k.NLV.EinbauOrt = sel(1);
            k.NLV.EinbauAbsNr = sel(1);
            k.NLV.Hersteller = sel(5, "Maker");
            k.NLV.Typ = sel(2, "Stabiliser DN 150");
            k.NLV.a1 = num(0);
            k.NLV.a2 = num(4000);
            k.NLV.PNLmin = num(10);
            k.NLV.PNLmax = num(40);
            // The air it lets in at the temperature a new project presets.
            EDaten.NL.T = kelvin(288);
        }
        if (a.Silencer) {
            k.ASDVorh = yes();
            k.ASDAnzahl = sel(1);
            TASD& s = k.ASD[1];
            s.EinbauOrt = sel(1);
            s.EinbauAbsNr = sel(1);
            s.Hersteller = sel(5, "Maker");
            s.Typ = sel(4, "Silencer DN 150");
            s.AlterZetaDP = sel(1);
            s.Zeta = num(0.4);
            s.dP = num(5);
            s.ErweiterungVorh = code(a.Extensions > 0 ? 2 : 1);
            for (int x = 1; x <= a.Extensions && x <= 3; ++x) {
                s.Erweiterung[x].Typ = sel(10 + x, "Extension");
                s.Erweiterung[x].Zeta = num(0.2);
                s.Erweiterung[x].dP = num(2);
            }
        }
        if (a.Edit) a.Edit();
        recording_host_forms(backend_);
        register_program_pages();
        P_FillPageTable(true);
        UiVisible = true;
        SelectedElement = -1;
        CurrentAKItem = 34;
    }

private:
    vx::widgets::TRecordingBackend backend_;
};

// The captions of the form's shown labels, one a line.
inline std::string shown_labels(TvxForm& f)
{
    std::string all;
    for (int i = 1; i <= f.Labels.Used; ++i)
        if (f.Labels[i].Visible()) all += f.Labels[i].Caption() + "\n";
    return all;
}

// Types text into the row and commits it as the user does.
inline void type_into(TvxForm& f, TMV* r, const std::string& text)
{
    if (r == nullptr) return;
    P_ActivateElement(&f, r);
    r->P_SetText(text);
    P_CommitActiveElement(true);
}

// Opens the page with an element chosen, as the graphics and the
// assignment pages do.
inline TvxForm& open_for(int page, int element)
{
    P_GotoPage(static_cast<std::uint8_t>(page), false, true, {}, 0, element);
    return *f_PageHostForm(page);
}

} // namespace vx::test
