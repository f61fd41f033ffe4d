// A newcomer's first chimney in the started program's real windows, German
// and English, by mouse clicks and typed keys only: a new project from the
// start, a 24 kW gas condensing boiler from the generic catalogue, a
// connecting piece with two 90 degree bends typed in, a stainless-steel
// chimney of 8 m, the outlet above a pitched roof, the town picked from the
// place list after typing its first letters, the calculation (met), a
// smaller diameter (not met), the project saved, printed into a PDF file and
// opened again with every value kept. A page is reached only through what
// the user sees (a tool button or a row that opens it); a step the windows
// do not offer is a fault, a step that never becomes ready ends the run with
// its name. Every step is saved as a whole-screen picture under
// build/screens/ (runs "journey_de" and "journey_en").
#include "core/ids/action_codes.h"
#include "core/ids/page_ids.h"
#include "qt/qt_command.h"
#include "qt/qt_program_script.h"

#include "air/air_service.h"
#include "calc/record/calc_data.h"
#include "calc/run/evaluation.h"
#include "core/files/project_state.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "shell/project/current_items.h"
#include "texts/format/value_format.h"
#include "texts/lists/element_lists.h"
#include "ui/progress.h"
#include "pages/check_list.h"

#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>

#include <map>

using namespace vx::test::program_run;

// A namespace of its own: the Qt tests are compiled in batches.
namespace newcomer_journey {

// The keys still to be typed by keys_in_turn: the program is not idle for
// the journey before the last of them has gone in.
std::size_t keysLeft = 0;

// The fixture's views of the program, for the script's steps.
class XvfbJourney : public XvfbProgram {
public:
    static bool idle_now() { return idle() && keysLeft == 0; }
    static THauptButton* tool_button(int page) { return button_of_page(page); }
    static THauptButton* action_button(int action) { return button_of_action(action); }
    static QWidget* new_project(int page) { return new_project_button(page); }
    static QWidget* widget_of(const TMV& r) { return row_widget(r); }
    static TStep first_login() { return login_step(); }
    static TStep first_privacy_notice() { return privacy_notice_step(); }
    static THauptForm* main_window() { return main_form(); }
    static void check_page(std::vector<std::string>& faults, int page) { check_shown_page(faults, page); }
    std::string program_path() const { return prog + "vorbex"; }
    const std::string& home_folder() const { return home; }
};

// The row of the page shown whose info text is kept under the id (the
// `nth` of them, counted from 1).
TMV* shown_row(int page, std::int32_t id, int nth = 1)
{
    TvxForm* f = f_PageHostForm(page);
    for (int i = 1; f && f->Visible() && f->PageNo == page && i <= f->Rows.Used; ++i)
        if (f->Rows[i].RowVisible && f->Rows[i].InfoIds[1] == id && --nth == 0) return &f->Rows[i];
    return nullptr;
}

TMV* shown_row(int page, TValueRec rec)
{
    TvxForm* f = f_PageHostForm(page);
    for (int i = 1; f && f->Visible() && f->PageNo == page && i <= f->Rows.Used; ++i)
        if (f->Rows[i].RowVisible && f->Rows[i].ValueRec == rec) return &f->Rows[i];
    return nullptr;
}

bool on_page(int page)
{
    TvxForm* f = f_PageHostForm(page);
    return XvfbJourney::idle_now() && f && f->Visible() && f->PageNo == page;
}

bool notice_shown()
{
    return MeldForm && MeldForm->Visible() && view(MeldForm.get()) && view(MeldForm.get())->isVisible();
}

// A value as the user reads it back: number with unit, or code and text.
std::string value_text(TValueRec rec)
{
    if (TZahl* z = rec.zahl()) return f_FmtValueRecUnit(*z);
    if (TAuswahl* a = rec.auswahl()) return std::to_string(a->Code) + " " + a->Text;
    if (TAuswahlCode* c = rec.code()) return std::to_string(c->Code);
    if (std::string* t = rec.text()) return *t;
    return {};
}

// A double click as the window system gives it: press, release, double
// click, release at the middle of the widget.
void post_double_click(QWidget* w, std::optional<QPoint> at = std::nullopt)
{
    const QPointF p = at ? QPointF(*at) : QPointF(w->width() / 2.0, w->height() / 2.0);
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                           QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(w, new QMouseEvent(t, p, w->mapToGlobal(p), Qt::LeftButton,
                                                       t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                                                       Qt::NoModifier));
}

// Keys as a keyboard gives them: each goes to the widget that has the focus
// when it arrives (a list that the first letter opened takes the next),
// one after the other.
struct TKey {
    int Key;
    QString Text;
    Qt::KeyboardModifiers Mods = Qt::NoModifier;
};

void keys_in_turn(std::vector<TKey> keys, std::size_t at = 0)
{
    keysLeft = at < keys.size() ? keys.size() - at : 0;
    if (at >= keys.size()) return;
    const TKey k = keys[at];
    post_key(k.Key, k.Text, k.Mods);
    QMetaObject::invokeMethod(
        qApp, [keys = std::move(keys), at] { keys_in_turn(keys, at + 1); }, Qt::QueuedConnection);
}

// The text typed key by key between the keys before and after it.
void type_in_turn(const std::string& text, std::vector<TKey> after = {}, std::vector<TKey> before = {})
{
    std::vector<TKey> keys = std::move(before);
    for (char c : text) keys.push_back({key_of(c), QString(QChar(c))});
    keys.insert(keys.end(), after.begin(), after.end());
    keys_in_turn(std::move(keys));
}

// The journey as a script; what it meets that a user would see as wrong goes
// into Faults.
struct TJourney {
    int Language = 1;
    std::vector<std::string> Faults;
    std::vector<TStep> Steps;
    TMV* Row = nullptr;                       // the row being entered
    std::function<TMV*()> Find;               // how that row is found again
    std::map<std::string, TValueRec> Entered; // every value given, by name
    std::map<std::string, std::string> Before, After;
    std::int32_t Met = 0, NotMet = 0;
    std::string Notices;

    void fault(const std::string& f)
    {
        std::fprintf(stderr, "journey: %s\n", f.c_str());
        Faults.push_back(f);
    }

    void add(const std::string& name, std::function<bool()> ready, std::function<void()> act)
    {
        // A message that waits for an answer nobody expects ends the run.
        Steps.push_back({name,
                         [ready, name] {
                             if (meld_waiting()) {
                                 std::fprintf(stderr, "journey, step %s: unexpected message \"%s\"\n", name.c_str(),
                                              vx::cp1252_to_utf8(vx::gTexts.MeldRec.text).c_str());
                                 std::fflush(stderr);
                                 std::_Exit(5);
                             }
                             return ready();
                         },
                         std::move(act)});
    }

    // The page opened as a user finds it: its tool button, else a double
    // click on the row of the page shown that opens it.
    void open_page(const std::string& name, int page)
    {
        add(name, [] { return XvfbJourney::idle_now(); }, [this, page] {
            if (THauptButton* b = XvfbJourney::tool_button(page)) {
                post_click(view(b));
                return;
            }
            for (int k = fkDat0; k <= fkDat4; ++k) {
                TvxForm* f = FormTable[k];
                for (int i = 1; f && f->Visible() && i <= f->Rows.Used; ++i)
                    if (f->Rows[i].RowVisible && f->Rows[i].LinkedPage == page && XvfbJourney::widget_of(f->Rows[i])) {
                        post_double_click(XvfbJourney::widget_of(f->Rows[i]));
                        return;
                    }
            }
            fault("no way a user sees to page " + std::to_string(page));
        });
        add(name + "_shown", [page] { return on_page(page); }, {});
    }

    // The row clicked as a user enters it.
    void enter(const std::string& name, int page, std::function<TMV*()> find)
    {
        add(name, [page] { return on_page(page); }, [this, page, name, find] {
            Find = find;
            Row = find();
            if (!Row || !XvfbJourney::widget_of(*Row)) {
                fault(std::to_string(page) + ": no row for " + name);
                Row = nullptr;
                return;
            }
            Entered[name] = Row->ValueRec;
            post_click(XvfbJourney::widget_of(*Row));
        });
        add(name + "_entered", [this] { return XvfbJourney::idle_now() && (!Row || f_ActiveElement() == Row); }, {});
    }

    // Typed into the row entered (what stands there selected first, as
    // Ctrl+A does), taken with Return.
    void type(const std::string& name, int page, std::function<TMV*()> find, std::string text)
    {
        enter(name, page, std::move(find));
        add(name + "_typing", [this] { return XvfbJourney::idle_now() && (!Row || f_ActiveElement() == Row); },
            [this, text] {
                if (!Row) return;
                type_in_turn(text, {{Qt::Key_Return, "\r"}}, {{Qt::Key_A, "", Qt::ControlModifier}});
            });
    }

    // Pasted into the row entered from the clipboard (Ctrl+A, Ctrl+V),
    // taken with Return.
    void paste(const std::string& name, int page, std::function<TMV*()> find, std::string text)
    {
        enter(name, page, std::move(find));
        add(name + "_pasting", [this] { return XvfbJourney::idle_now() && (!Row || f_ActiveElement() == Row); },
            [this, text] {
                if (!Row) return;
                QGuiApplication::clipboard()->setText(QString::fromStdString(text));
                keys_in_turn({{Qt::Key_A, "", Qt::ControlModifier},
                              {Qt::Key_V, "", Qt::ControlModifier},
                              {Qt::Key_Return, "\r"}});
            });
    }

    // The row's list opened by its drop button (F2 where it shows none), the
    // line `wanted` picks reached with the arrow keys, taken with Return.
    void pick(const std::string& name, int page, std::function<TMV*()> find,
              std::function<bool(const TvxMultiEditItem&)> wanted)
    {
        enter(name, page, std::move(find));
        add(name + "_drop", [this] { return XvfbJourney::idle_now() && (!Row || f_ActiveElement() == Row); },
            [this] {
                if (!Row) return;
                if (QWidget* drop = view(Row->DropButton()); drop && drop->isVisible()) post_click(drop);
                else post_key(Qt::Key_F2);
            });
        add(name + "_list", [this] { return !Row || (Row->Dropped && Row->DropListBox()); },
            [this, name, wanted] { arrow_to(name, wanted); });
    }

    // Letters typed into a choice row; the list that opens follows them and
    // Return takes the line the user sees highlighted when it is the one
    // wanted (else the arrow keys reach it first).
    void type_and_pick(const std::string& name, int page, std::function<TMV*()> find, std::string text,
                       std::function<bool(const TvxMultiEditItem&)> wanted)
    {
        enter(name, page, std::move(find));
        add(name + "_typing", [this] { return XvfbJourney::idle_now() && (!Row || f_ActiveElement() == Row); },
            [this, text] {
                if (Row) type_in_turn(text);
            });
        // The list shows the line the letters point to; a click takes it.
        add(name + "_list", [this, wanted] {
            if (!Row) return true;
            const TvxMultiEditListBox* l = Row->DropListBox();
            const int at = l && Row->Dropped ? l->ItemIndex() : -1;
            return at >= 0 && at < Row->Items.Count() && wanted(Row->Items.f_Item(at));
        }, [this] {
            if (!Row) return;
            const TvxMultiEditListBox* l = Row->DropListBox();
            const int at = l->ItemIndex(), top = std::max(l->TopIndex(), 0);
            const TvxMultiEditItem& line = Row->Items.f_Item(at);
            post_double_click(view(l), QPoint(20, line.Top - Row->Items.f_Item(top).Top + line.Height / 2));
        });
    }

    void arrow_to(const std::string& name, const std::function<bool(const TvxMultiEditItem&)>& wanted)
    {
        if (!Row) return;
        const TvxMultiEditItemList& items = Row->Items;
        int to = -1;
        for (int i = 0; i < items.Count() && to < 0; ++i)
            if (wanted(items.f_Item(i))) to = i;
        if (to < 0) {
            std::string offered;
            for (int i = 0; i < items.Count(); ++i) offered += " | " + vx::cp1252_to_utf8(items.f_Item(i).Column[0]);
            fault(name + ": the list does not offer the line wanted:" + offered);
            post_key(Qt::Key_Escape);
            return;
        }
        const auto line = [&items](int i) {
            const double v = items.f_Item(i).Value;
            return !f_IsRowMinus2('A', v) && !f_IsRowMinus3('A', v);
        };
        const int at = Row->DropListBox()->ItemIndex();
        for (int i = at; i < to; ++i)
            if (line(i + 1)) post_key(Qt::Key_Down);
        for (int i = std::max(at, 0); i > to; --i)
            if (line(i - 1)) post_key(Qt::Key_Up);
        post_key(Qt::Key_Return, "\r");
    }

    // The value the last row took, checked once the page is idle again.
    void expect(const std::string& name, int page, std::function<bool()> holds, std::function<std::string()> shows)
    {
        add(name + "_taken", [page] { return on_page(page); }, [this, name, holds, shows] {
            if (!holds()) fault(name + " not taken: " + shows());
        });
    }

    // "Check and calculate" pressed; notices confirmed with Return; the
    // verdict read on the result page.
    void compute(const std::string& name, std::int32_t& verdict)
    {
        add(name, [] { return XvfbJourney::idle_now() && XvfbJourney::action_button(action_code::Calculate); },
            [] { post_click(view(XvfbJourney::action_button(action_code::Calculate))); });
        for (int n = 1; n <= 3; ++n)
            Steps.push_back({name + "_notice" + std::to_string(n),
                             [] { return on_page(page_id::Results) || meld_waiting(); },
                             [this] {
                                 if (!notice_shown()) return;
                                 Notices += vx::cp1252_to_utf8(MeldForm->TextLabel.Caption()) + "\n";
                                 post_key(Qt::Key_Return, "\r");
                             }});
        add(name + "_results", [] { return on_page(page_id::Results) && !notice_shown(); }, [this, &verdict] {
            XvfbJourney::check_page(Faults, page_id::Results);
            verdict = ResultsValid ? vx::run_verdict() : 0;
        });
    }

    std::map<std::string, std::string> snapshot() const
    {
        std::map<std::string, std::string> out;
        for (const auto& [name, rec] : Entered) out[name] = vx::cp1252_to_utf8(value_text(rec));
        return out;
    }
};

bool value_is(const TvxMultiEditItem& item, double v) { return f_RealEQ(item.Value, v); }

// The run in the language (1 German, 2 English).
void run_journey(XvfbJourney& self, int language)
{
    const std::string home = self.home_folder();
    TJourney j;
    j.Language = language;
    const std::string run = language == 1 ? "journey_de" : "journey_en";
    j.Steps.push_back(XvfbJourney::first_login());
    j.Steps.push_back(XvfbJourney::first_privacy_notice());
    if (language == 2) {
        // The language page from the settings menu, English picked there.
        j.add("settings_menu", [] { return XvfbJourney::idle_now() && menu_action(1, 1, 1); },
              [] { QMetaObject::invokeMethod(menu_action(1, 1, 1), "trigger", Qt::QueuedConnection); });
        j.pick("language", page_id::LanguageSettings, [] { return shown_row(page_id::LanguageSettings, 1110); },
               [](const TvxMultiEditItem& i) { return value_is(i, 2); });
        j.add("english", [] { return XvfbJourney::idle_now() && UserCfg.Sprache.Code == 2; }, {});
        j.open_page("new_project_page", page_id::NewProject);
    }
    // "Neues Projekt" / "New project" on the page shown.
    j.add("new_project", [] { return on_page(page_id::Start) || on_page(page_id::NewProject); }, [&j] {
        if (QWidget* b = XvfbJourney::new_project(CurrentForm->PageNo)) post_click(b);
        else j.fault("no new-project button");
    });
    j.add("new_project_started", [] { return XvfbJourney::idle_now() && XvfbJourney::tool_button(page_id::Heater); },
          [&j] {
              if (ProjectModified) j.fault("a new project starts modified");
          });

    // The heat generator: category, the generic catalogue's maker and its
    // 24 kW gas condensing boiler.
    j.open_page("heater", page_id::Heater);
    const auto heater_row = [](std::int32_t id) { return [id] { return shown_row(page_id::Heater, id); }; };
    j.pick("heater_category", page_id::Heater, heater_row(6010), [](const TvxMultiEditItem& i) { return value_is(i, 70); });
    j.pick("heater_maker", page_id::Heater, heater_row(6020), [](const TvxMultiEditItem& i) { return value_is(i, 5); });
    j.pick("heater_type", page_id::Heater, heater_row(6030), [](const TvxMultiEditItem& i) { return value_is(i, 2); });
    j.expect("heater_type", page_id::Heater, [] { return f_RealEQ(EDaten.WerzE[1].QN[2].Value, 24.0); },
             [] { return f_FmtValueRecUnit(EDaten.WerzE[1].QN[2]); });

    // The connecting piece: its diameter, its length and two bends.
    j.open_page("connector", page_id::ConnectorProduct);
    j.type("connector_diameter", page_id::ConnectorProduct, [] { return shown_row(page_id::ConnectorProduct, 8210); },
           "80");
    j.open_page("connector_geometry", page_id::ConnectorGeometry);
    j.type("connector_length", page_id::ConnectorGeometry, [] { return shown_row(page_id::ConnectorGeometry, 8705); },
           "2");
    j.open_page("connector_fittings", page_id::ConnectorResistances);
    const auto bend = [](auto field) {
        return [field] { return shown_row(page_id::ConnectorResistances, field(EDaten.AKGeoE[CurrentAKItem].Wid[1])); };
    };
    j.pick("bend_count", page_id::ConnectorResistances, bend([](TWidE& w) { return TValueRec(&w.Anz); }),
           [](const TvxMultiEditItem& i) { return value_is(i, 2); });
    j.pick("bend_kind", page_id::ConnectorResistances, bend([](TWidE& w) { return TValueRec(&w.Art); }),
           [](const TvxMultiEditItem& i) { return value_is(i, 2); });
    j.type("bend_angle", page_id::ConnectorResistances, bend([](TWidE& w) { return TValueRec(&w.Win); }), "90");
    j.expect("bend_angle", page_id::ConnectorResistances,
             [] {
                 const TWidE& w = EDaten.AKGeoE[CurrentAKItem].Wid[1];
                 return w.Anz.Code == 2 && w.Art.Code == 2 && f_RealEQ(w.Win.Value, 90) && !f_IsUndefined(w.Zeta.Value);
             },
             [] {
                 const TWidE& w = EDaten.AKGeoE[CurrentAKItem].Wid[1];
                 return std::to_string(w.Anz.Code) + " x kind " + std::to_string(w.Art.Code) + ", " +
                        f_FmtValueRecUnit(w.Win) + ", zeta " + f_FmtValueRecUnit(w.Zeta);
             });

    // The chimney: the generic single-wall stainless steel, its diameter and
    // its height.
    j.open_page("chimney", page_id::ChimneyProduct);
    const auto chimney_row = [](std::int32_t id, int nth = 1) {
        return [id, nth] { return shown_row(page_id::ChimneyProduct, id, nth); };
    };
    j.pick("chimney_maker", page_id::ChimneyProduct, chimney_row(8020),
           [](const TvxMultiEditItem& i) { return value_is(i, 5); });
    j.pick("chimney_type", page_id::ChimneyProduct, chimney_row(8050),
           [](const TvxMultiEditItem& i) { return value_is(i, 1); });
    j.type("chimney_diameter", page_id::ChimneyProduct, chimney_row(8210), "130");
    // The shaft around the pipe, wide enough for the ring gap that brings
    // the combustion air.
    j.type("shaft_side", page_id::ChimneyProduct, chimney_row(8210, 2), "200");
    j.open_page("chimney_geometry", page_id::ChimneyGeometry);
    j.paste("chimney_height", page_id::ChimneyGeometry, [] { return shown_row(page_id::ChimneyGeometry, 8700); }, "8");
    j.expect("chimney_height", page_id::ChimneyGeometry, [] {
        const TMV* r = shown_row(page_id::ChimneyGeometry, 8700);
        return r && r->ValueRec.zahl() && f_RealEQ(r->ValueRec.zahl()->Value, 8);
    }, [] {
        const TMV* r = shown_row(page_id::ChimneyGeometry, 8700);
        return r && r->ValueRec.zahl() ? f_FmtValueRecUnit(*r->ValueRec.zahl()) : std::string("no row");
    });

    // The outlet above the ridge of a pitched roof: the page's first
    // question ("at least 40 cm above the ridge?"). A new project answers
    // it yes, and its box shows the tick before its row is entered. One
    // click on the box of the row not yet entered enters the row and
    // answers no; one more click answers yes again. Each click is one
    // answer, and the box shows the project's answer after each.
    j.open_page("outlet", page_id::ChimneyFittings);
    const auto ridge_box = [] {
        TMV* r = shown_row(page_id::ChimneyFittings, &EDaten.KonzepE.MuendungE.H_GE_40);
        return r && r->CheckBox() && view(r->CheckBox()) ? r : nullptr;
    };
    // On the box itself, at the left of its text.
    const auto click_box = [](TMV& r) {
        QWidget* box = view(r.CheckBox());
        post_click(box, QPoint(std::min(8, box->width() / 2), box->height() / 2));
    };
    const auto answer_shown = [&j, ridge_box](const std::string& when, std::int32_t code) {
        const std::int32_t now = EDaten.KonzepE.MuendungE.H_GE_40.Code;
        if (now != code) j.fault("outlet_above_ridge " + when + ": answer " + std::to_string(now));
        TMV* r = ridge_box();
        if (r && r->CheckBox()->Checked() != (now == 2))
            j.fault("outlet_above_ridge " + when + ": the box does not show answer " + std::to_string(now));
    };
    j.add("outlet_above_ridge_shown", [] { return on_page(page_id::ChimneyFittings); }, [&j, ridge_box, click_box, answer_shown] {
        TMV* r = ridge_box();
        if (!r) {
            j.fault("117: no question on the height above the ridge");
            return;
        }
        answer_shown("before the click", 2);
        if (r->Active) j.fault("outlet_above_ridge: the row is entered before the click");
        j.Entered["outlet_above_ridge"] = r->ValueRec;
        click_box(*r);
    });
    j.add("outlet_above_ridge_no", [] { return on_page(page_id::ChimneyFittings); }, [ridge_box, click_box, answer_shown] {
        answer_shown("after one click", 1);
        if (TMV* r = ridge_box()) click_box(*r);
    });
    j.add("outlet_above_ridge_yes", [] { return on_page(page_id::ChimneyFittings); },
          [answer_shown] { answer_shown("after the second click", 2); });

    // The town: its first letters typed, Leipzig picked from the list.
    j.open_page("site", page_id::Site);
    j.type_and_pick("town", page_id::Site, [] { return shown_row(page_id::Site, &CommonData0.GeoOrt); }, "Leipz",
                    [](const TvxMultiEditItem& i) { return i.Column[0].find("Leipzig") != std::string::npos ||
                                                           i.Column[1].find("Leipzig") != std::string::npos; });
    j.expect("town", page_id::Site, [] { return f_RealEQ(CommonData0.HGeo.Value, 116); },
             [] { return CommonData0.GeoOrt.Text + ", " + f_FmtValueRecUnit(CommonData0.HGeo); });

    // The first calculation: the boiler pushes its flue gas under positive
    // pressure, and choosing it gave its installation room the supply-air
    // opening that the check asks for there, so nothing is refused and the
    // conditions are met.
    j.compute("compute", j.Met);
    j.add("room_supply_air", [] { return on_page(page_id::Results); }, [&j] {
        if (!f_RaumHasZulDevice(1, 1))
            j.fault("the boiler's room has no supply-air opening: code " +
                    std::to_string(EDaten.LvbE[1].RaumE[1].RZulArtE.Code));
        for (const std::string& l : CheckList)
            if (f_StrToIntDef(f_SemiField(l, 1), 0) / 100000 == 3) j.fault("the check refuses: " + l);
    });

    // A diameter too small for the boiler: the conditions are not met.
    j.open_page("chimney_again", page_id::ChimneyProduct);
    j.type("smaller_diameter", page_id::ChimneyProduct, chimney_row(8210), "50");
    j.compute("compute_again", j.NotMet);

    // Saved through the file dialog.
    const auto file_dialog = [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; };
    std::string savedAs;
    j.add("save", [] { return XvfbJourney::idle_now() && XvfbJourney::action_button(action_code::SaveProject); }, [&j] {
        j.Before = j.snapshot();
        post_click(view(XvfbJourney::action_button(action_code::SaveProject)));
    });
    j.add("save_dialog", file_dialog, [] {
        post_text("journey");
        post_key(Qt::Key_Return, "\r");
    });
    j.add("saved", [] { return XvfbJourney::idle_now() && !ProjectFileName.Text.empty(); },
          [&savedAs] { savedAs = ProjectFileName.Text; });

    // Printed into a PDF file from the print page.
    j.open_page("print", page_id::Print);
    j.pick("pdf_printer", page_id::Print, [] { return shown_row(page_id::Print, 9100); },
           [](const TvxMultiEditItem& i) { return i.Column[0].find("PDF") != std::string::npos; });
    j.add("print_button", [] { return on_page(page_id::Print); }, [&j] {
        TMV* print = shown_row(page_id::Print, 9060);
        if (print && print->OptionButton()) post_click(view(print->OptionButton()));
        else j.fault("162: no print button");
    });
    // The print dialog shows the PDF printer with its file, named there.
    const std::string pdf = home + "/journey.pdf";
    j.add("print_dialog", [] { return qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()) != nullptr; },
          [&j, &pdf] {
              auto* file = QApplication::activeModalWidget()->findChild<QLineEdit*>("filename");
              if (!file || !file->isEnabled()) j.fault("print dialog: no file for the PDF printer");
              else file->setText(QString::fromStdString(pdf));
              post_key(Qt::Key_Return, "\r");
          });
    j.add("printed", [&pdf] {
        return XvfbJourney::idle_now() && !f_ProgressActive() && fs::exists(pdf) && fs::file_size(pdf) > 0;
    }, {});

    // A new project, then the saved file opened again.
    j.open_page("new_project_again", page_id::NewProject);
    j.add("new_project_again_button", [] { return on_page(page_id::NewProject); }, [&j] {
        if (QWidget* b = XvfbJourney::new_project(page_id::NewProject)) post_click(b);
        else j.fault("23: no new-project button");
    });
    // The printout may have marked the project changed: its offer to save
    // is refused (Tab to "No", Return).
    j.Steps.push_back({"save_offered", [] { return meld_waiting() || (XvfbJourney::idle_now() && ProjectFileName.Text.empty()); },
                       [] {
                           if (!meld_waiting()) return;
                           post_key(Qt::Key_Tab, "\t");
                           post_key(Qt::Key_Return, "\r");
                       }});
    j.add("open", [] { return XvfbJourney::idle_now() && ProjectFileName.Text.empty() && XvfbJourney::action_button(action_code::OpenProject); },
          [] { post_click(view(XvfbJourney::action_button(action_code::OpenProject))); });
    j.Steps.push_back({"save_offered_for_open", [&] { return meld_waiting() || file_dialog(); }, [] {
                           if (!meld_waiting()) return;
                           post_key(Qt::Key_Tab, "\t");
                           post_key(Qt::Key_Return, "\r");
                       }});
    j.add("open_dialog", file_dialog, [] {
        post_text("journey.vbq");
        post_key(Qt::Key_Return, "\r");
    });
    j.add("reopened", [&savedAs] { return XvfbJourney::idle_now() && !savedAs.empty() && ProjectFileName.Text == savedAs; },
          [&j] {
              // The values given before the save (the print page's printer
              // is a setting of the user, not of the project).
              for (const auto& [name, value] : j.snapshot())
                  if (j.Before.count(name)) j.After[name] = value;
              QCoreApplication::postEvent(view(XvfbJourney::main_window()), new QCloseEvent);
          });
    append_end_refusing_save(j.Steps);

    vx::reset_all_state();
    keysLeft = 0;
    TScript script(run, std::move(j.Steps));
    std::string a0 = self.program_path();
    char* argv[] = {a0.data(), nullptr};
    EXPECT_EQ(vx::program_main(1, argv), 0);
    EXPECT_TRUE(script.Finished()) << run << ": the program ended before its script";
    for (const std::string& f : j.Faults) std::fprintf(stderr, "%s: %s\n", run.c_str(), f.c_str());
    EXPECT_EQ(j.Faults, std::vector<std::string>{});
    EXPECT_GT(j.Met, 0) << "24 kW through 130 mm and 8 m meet the conditions; notices:\n" << j.Notices;
    EXPECT_LT(j.NotMet, 0) << "50 mm do not; notices:\n" << j.Notices;
    EXPECT_EQ(j.After, j.Before) << "every value comes back from the file";
    EXPECT_FALSE(j.Before.empty());
    const std::string text = vx::test::command_output("pdftotext -layout '" + pdf + "' -");
    for (const char* wanted : {"journey", "04109"})
        EXPECT_NE(text.find(wanted), std::string::npos) << wanted << " not in the printout:\n" << text.substr(0, 3000);
}

} // namespace newcomer_journey

using newcomer_journey::XvfbJourney;

TEST_F(XvfbJourney, ANewcomerDesignsAChimneyInGerman) { newcomer_journey::run_journey(*this, 1); }
TEST_F(XvfbJourney, ANewcomerDesignsAChimneyInEnglish) { newcomer_journey::run_journey(*this, 2); }
