// The started program on an X server, reached through the main window as a
// user reaches it: the example's chimney product, stored with the German
// names of the generic catalogue, reads in English in the English window; from a new project the site
// page takes a town the place list does not hold (typed while the list that
// opened beside the field has the keys) only with a question for its height,
// and the keys then reach the height row,
// and a listed town typed by its name is taken from the list and shows its
// name; the chimney product and geometry pages show no band under their
// fields.
#include "core/ids/page_ids.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "texts/format/value_format.h"
#include "texts/languages/languages.h"
#include "texts/texts_state.h"
#include "ui/forms/widgets/page_widgets.h"

#include "qt/qt_program_script.h"

#include <QCloseEvent>

#include <algorithm>

namespace {

using namespace vx::test::program_run;

// "page p: the band runs under field n" for each field of the page's form
// that its left band covers.
void band_faults(std::vector<std::string>& faults, int page)
{
    const TvxForm* f = f_PageHostForm(page);
    if (!f || f->ColShapes.Used < 1) return;
    const TColShape& band = f->ColShapes[1];
    if (!band.Visible() || band.Width() <= 0) return;
    for (int i = 1; i <= f->Rows.Used; ++i) {
        const TMV& r = f->Rows[i];
        if (r.Shown && r.Width > 0 && r.Left < band.Left() + band.Width() && r.Left + r.Width > band.Left())
            faults.push_back("page " + std::to_string(page) + ": the band runs under field " + std::to_string(i));
    }
}

// A German word is told by its umlauts or sharp s.
bool german(const std::string& t)
{
    for (unsigned char c : t)
        if (c == 0xE4 || c == 0xF6 || c == 0xFC || c == 0xC4 || c == 0xD6 || c == 0xDC || c == 0xDF) return true;
    return false;
}

TEST_F(XvfbProgram, SiteTownsAreTypedAndPickedAndNamesFollowTheLanguage)
{
    std::vector<std::string> faults;
    std::vector<std::string> englishNames;
    bool namesStored = false;
    const auto menu = [&faults](int k, int j, int i) -> std::function<void()> {
        return [&faults, k, j, i] {
            QAction* a = menu_action(k, j, i);
            if (!a) {
                faults.push_back("no menu entry " + std::to_string(k) + "." + std::to_string(j) + "." + std::to_string(i));
                return;
            }
            a->trigger();
        };
    };
    // Clicks the place row, as a user enters it.
    const auto click_place = [&faults] {
        TMV* place = visible_row_of(page_id::Site, &CommonData0.GeoOrt);
        QWidget* w = place ? row_widget(*place) : nullptr;
        if (!w) {
            faults.push_back("31: no place row to click");
            return;
        }
        // Xvfb has no window manager to give the page's window the keys
        // back after the message window: the click's window is activated
        // as a desktop would.
        w->window()->activateWindow();
        post_click(w);
    };
    const auto place_active = [] {
        TMV* place = visible_row_of(page_id::Site, &CommonData0.GeoOrt);
        return idle() && place && place->Active;
    };
    // The list that opened beside the place field has the keys.
    const auto place_list_has_the_keys = [] {
        TMV* place = visible_row_of(page_id::Site, &CommonData0.GeoOrt);
        return idle() && place && place->Dropped && place->DropForm() &&
               QApplication::activeWindow() == view(place->DropForm());
    };
    std::vector<TStep> steps = {
        login_step(),
        privacy_notice_step(),
        // The example's chimney product as a project stores it after a
        // choice from the generic catalogue in the German window.
        {"menu_page_103", [] { return idle() && menu_action(3, 10, 1); }, menu(3, 10, 1)},
        {"page_103", page_shown(103),
         [&] {
             TvxForm* f = f_PageHostForm(103);
             for (int a = 0; a <= 95; ++a)
                 for (int i = 1; f && i <= f->Rows.Used; ++i) {
                     const TMV& r = f->Rows[i];
                     if (r.ValueRec == TValueRec(&EDaten.AKManE[a].Hersteller)) EDaten.AKManE[a].Hersteller = {'A', 0, 5, "Allgemein"};
                     if (r.ValueRec == TValueRec(&EDaten.AKManE[a].Typ)) EDaten.AKManE[a].Typ = {'A', 0, 1, "Edelstahl einwandig"};
                 }
             namesStored = true;
             P_RefreshPage(false, nullptr);
         }},
        {"page_103_german", [&] { return namesStored && page_shown(103)(); },
         [] {
             UserCfg.Sprache.Code = 2;
             P_LoadLanguage(false);
         }},
        // The same page in the English window.
        {"menu_page_103_english", [] { return idle() && UserCfg.Sprache.Code == 2 && menu_action(3, 10, 1); },
         menu(3, 10, 1)},
        {"page_103_english", page_shown(103),
         [&] {
             band_faults(faults, 103);
             TvxForm* f = f_PageHostForm(103);
             for (int i = 1; f && i <= f->Rows.Used; ++i) {
                 const TMV& r = f->Rows[i];
                 if (!r.RowVisible || !r.Shown) continue;
                 if (r.ValueRec.auswahl()) englishNames.push_back(r.Text);
                 if (r.ValueRec.auswahl() && german(r.Text))
                     faults.push_back("103: German name in the English window: " + vx::cp1252_to_utf8(r.Text));
             }
             UserCfg.Sprache.Code = 1;
             P_LoadLanguage(false);
         }},
        // A new project; its site page from the project menu.
        {"menu_page_23", [] { return idle() && UserCfg.Sprache.Code == 1 && menu_action(3, 1, 0); }, menu(3, 1, 0)},
        {"page_23", page_shown(23),
         [&] {
             TvxForm* f = f_PageHostForm(page_id::NewProject);
             for (int i = 1; i <= f->Rows.Used; ++i)
                 if (f->Rows[i].LinkId == 2110 && f->Rows[i].OptionButton()) {
                     post_click(view(f->Rows[i].OptionButton()));
                     return;
                 }
             faults.push_back("23: no new-project button");
         }},
        {"new_project", [] { return idle() && f_CurrentPageNo() != page_id::NewProject && menu_action(3, 5, 1); },
         menu(3, 5, 1)},
        {"page_31", page_shown(31), [&] { click_place(); }},
        // The first letter opens the place list beside the field; the
        // window system gives the keys to the list's window, and the rest
        // of the name and Return go there, as they do from a keyboard.
        {"place_entered", place_active, [] { post_text("W"); }},
        {"place_list_has_the_keys",
         place_list_has_the_keys,
         [&] {
             post_text("interberg am See");
             TMV* place = visible_row_of(page_id::Site, &CommonData0.GeoOrt);
             QCoreApplication::processEvents();
             if (place && place->DropListBox() && place->DropListBox()->ItemIndex() >= 0)
                 faults.push_back("a town stays highlighted for a name the list does not hold: " +
                                  vx::cp1252_to_utf8(place->Items.f_Item(place->DropListBox()->ItemIndex()).Column[0]));
             post_key(Qt::Key_Return, "\r");
         }},
        // The question stands in the message window beside the page, and the
        // height row shows that its value is missing.
        {"unlisted_town_asked",
         [] { return idle() && MeldForm && MeldForm->Visible() && view(MeldForm.get())->isVisible(); },
         [&] {
             if (CommonData0.GeoOrt.Text != "Winterberg am See" || CommonData0.GeoOrt.Code != 0)
                 faults.push_back("the typed town is not kept: " + vx::cp1252_to_utf8(CommonData0.GeoOrt.Text));
             if (!f_IsUndefined(CommonData0.HGeo.Value)) faults.push_back("the height of no town is kept");
             post_key(Qt::Key_Return, "\r");
         }},
        // Once the question is read the keys reach the height row it
        // leads to, without a click.
        {"question_read", [] { return idle() && !(MeldForm && MeldForm->Visible()); },
         [&] {
             const TMV* active = f_ActiveElement();
             if (!active || active->ValueRec != TValueRec(&CommonData0.HGeo))
                 faults.push_back("the height row is not active after the question");
             post_text("700");
             post_key(Qt::Key_Return, "\r");
         }},
        {"height_typed", [] { return idle() && !f_IsUndefined(CommonData0.HGeo.Value); },
         [&] {
             if (!f_RealEQ(CommonData0.HGeo.Value, 700))
                 faults.push_back("the typed height reads " + f_FmtValueRecUnit(CommonData0.HGeo));
             click_place();
         }},
        // The field now holds the typed name, selected: the name of a listed
        // town typed over it takes that town from the list.
        {"place_entered_again", place_active,
         [] {
             post_text("Leipzig");
             post_key(Qt::Key_Return, "\r");
         }},
        {"leipzig_picked", [] { return idle() && CommonData0.GeoOrt.Code != 0; },
         [&] {
             if (CommonData0.GeoOrt.Text != "D-04109 Leipzig")
                 faults.push_back("the picked town reads " + vx::cp1252_to_utf8(CommonData0.GeoOrt.Text));
             TMV* place = visible_row_of(page_id::Site, &CommonData0.GeoOrt);
             if (!place || place->Text != "D-04109 Leipzig") faults.push_back("the place field does not name the town");
             if (CommonData0.HGeo.Value < 100 || CommonData0.HGeo.Value > 130) faults.push_back("Leipzig's height not taken");
             click_place();
         }},
        // Another town the list does not hold: the first digit of the
        // height typed while the question still stands closes it and
        // reaches the height row; the rest follows there.
        {"place_entered_third", place_active, [] { post_text("W"); }},
        {"place_list_has_the_keys_again",
         place_list_has_the_keys,
         [] {
             post_text("interberg");
             post_key(Qt::Key_Return, "\r");
         }},
        {"unlisted_town_asked_again",
         [] { return idle() && MeldForm && MeldForm->Visible() && view(MeldForm.get())->isVisible(); },
         [] { post_text("6"); }},
        {"height_typed_over_the_question", [] { return idle() && !(MeldForm && MeldForm->Visible()); },
         [&] {
             const TMV* active = f_ActiveElement();
             if (!active || active->ValueRec != TValueRec(&CommonData0.HGeo) || active->Text != "6")
                 faults.push_back("the digit typed while the question stood did not reach the height row: " +
                                  (active ? active->Text : std::string("no active row")));
             post_text("50");
             post_key(Qt::Key_Return, "\r");
         }},
        {"second_height_taken", [] { return idle() && !f_IsUndefined(CommonData0.HGeo.Value); },
         [&] {
             if (!f_RealEQ(CommonData0.HGeo.Value, 650))
                 faults.push_back("the height typed over the question reads " + f_FmtValueRecUnit(CommonData0.HGeo));
             menu(3, 10, 2)();
         }},
        {"page_113", page_shown(113),
         [&] {
             band_faults(faults, 113);
             QCoreApplication::postEvent(view(main_form()), new QCloseEvent);
         }},
    };
    append_end_refusing_save(steps);
    EXPECT_EQ(run_program("site_place", std::move(steps)), 0);
    for (const char* name : {"Generic", "Single-wall stainless steel"})
        EXPECT_NE(std::find(englishNames.begin(), englishNames.end(), name), englishNames.end())
            << name << ": the stored German catalogue name reads in English";
    EXPECT_EQ(faults, std::vector<std::string>{});
}

} // namespace
