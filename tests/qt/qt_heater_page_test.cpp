// The heat-generator data page on real Qt widgets: the category is chosen
// with the keyboard (F2 opens the list, the arrow keys and Enter choose)
// and lands in the project. Under xvfb-run the page is saved as
// xvfb_heater_page.png.
#include "core/environment/environment_state.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "heaters/pages/heater_callbacks.h"
#include "heaters/pages/heater_page.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "shell/project/current_items.h"
#include "shell/start/startup.h"
#include "support/project_builder.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/texts_state.h"
#include "texts/table/text_table.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "qt/qt_host_forms.h"
#include "qt/qt_click.h"
#include "qt/qt_exposed.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cctype>
#include <set>

#include <gtest/gtest.h>

using namespace vx::widgets;
using vx::qt::TQtBackend;
using vx::test::sel;

namespace {

class QtHeaterPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(1).werz(1, [](TWerzE& w) {
            w.KategorieVorwahl = w.Kategorie = sel(10);
            w.Brennstoff = sel(20);
        });
        b.finish();
        ProgramFolder = std::string(VX_PROG_DIR_BUILT) + "/";
        ASSERT_TRUE(vx::load_selection_lists());
        UserCfg.Farbsatz.Code = 1;
        UserCfg.BSchriftgrad.Value = 9;
        vx::test::make_host_forms_on(backend);
        P_RegisterHeaterPages();
        P_FillPageTable(true);
        UiVisible = true;
        CurrentWerz = 1;
    }
    void TearDown() override
    {
        vx::reset_forms_state();
        reset_application_state();
        QCoreApplication::processEvents();
    }
    static TMV* row_of(TAuswahl& value)
    {
        TvxForm& f = *FormTable[fkDat0];
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].ValueRec == TValueRec(&value)) return &f.Rows[i];
        return nullptr;
    }
    static TMV* category_row() { return row_of(EDaten.WerzE[1].KategorieVorwahl); }
    // Opens the drop-down of a row with F2; the row stays open.
    static void open_list(TMV& row)
    {
        row.P_EnterRow();
        process_messages();
        key(key_widget(row), Qt::Key_F2);
        ASSERT_TRUE(row.Dropped);
    }
    // A gas condensing boiler, as the example house has one, with the German
    // texts of the program behind its lists.
    static void gas_condensing_boiler()
    {
        UserCfg.Sprache.Code = 1;
        ASSERT_TRUE(f_ReadTextkonstanten());
        ASSERT_TRUE(vx::load_selection_lists());
        TWerzE& w = EDaten.WerzE[1];
        w.KategorieVorwahl = w.Kategorie = sel(70);
        w.Brennstoff = sel(20);
    }
    static void key(QWidget* w, int qtKey)
    {
        ASSERT_NE(w, nullptr);
        vx::test::press_key(w, qtKey);
    }
    static QWidget* key_widget(TMV& row) { return vx::test::row_key_widget(row); }
    TQtBackend backend;
};

TEST_F(QtHeaterPage, ACategoryChosenByKeysLandsInTheProject)
{
    P_GotoPage(page_id::Heater);
    process_messages();
    TMV* row = category_row();
    ASSERT_NE(row, nullptr);
    row->P_EnterRow();
    process_messages();
    ASSERT_EQ(f_ActiveElement(), row);
    key(key_widget(*row), Qt::Key_F2);
    ASSERT_TRUE(row->Dropped) << "F2 opens the category list";
    ASSERT_NE(row->DropListBox(), nullptr);
    QWidget* list = TQtBackend::view_of(*row->DropListBox());
    key(list, Qt::Key_Down);
    key(list, Qt::Key_Return);
    TWerzE& w = EDaten.WerzE[1];
    EXPECT_FALSE(row->Dropped);
    EXPECT_NE(w.KategorieVorwahl.Code, 10) << "another category was chosen";
    EXPECT_EQ(w.Kategorie.Code, w.KategorieVorwahl.Code) << "the choice is the heat generator's category";
}

TEST_F(QtHeaterPage, AGasCondensingBoilerIsOfferedGasFuelsOnly)
{
    gas_condensing_boiler();
    P_GotoPage(page_id::Heater);
    process_messages();
    TMV* fuel = row_of(EDaten.WerzE[1].Brennstoff);
    ASSERT_NE(fuel, nullptr);
    open_list(*fuel);
    std::set<int> offered;
    for (int i = 0; i < fuel->Items.Count(); ++i)
        if (fuel->Items.f_Item(i).Value > 0) offered.insert(static_cast<int>(fuel->Items.f_Item(i).Value));
    // Natural gases, biomethane, town gases and liquefied gas; no oil, no solid fuel.
    EXPECT_EQ(offered, (std::set<int>{20, 21, 25, 30, 31, 40}));

    TMV* category = category_row();
    ASSERT_NE(category, nullptr);
    open_list(*category);
    const int at = category->Items.f_IndexOfValue(true, 70);
    ASSERT_GE(at, 0);
    EXPECT_NE(category->Items.f_Item(at).Column[0].find("Gas"), std::string::npos)
        << category->Items.f_Item(at).Column[0];
}

// On the heat-output page of a boiler with a minimal load: the minimal-load
// output is typed into its own column and the composition switched from CO2
// to O2 with the row's switch key (F5), both on the real widgets.
TEST_F(QtHeaterPage, MinimalLoadTypedAndCompositionSwitchedByKeys)
{
    TWerzE& w = EDaten.WerzE[1];
    w.QNminAngegeben.Code = 2;
    w.QN[2] = vx::test::num(20.0, 11);
    w.QN[1] = vx::test::num(8.0, 11);
    CommonData1.AlterCo2O2 = sel(1);
    CommonData1.DispQNZulassen.Code = 2;
    w.xDispQN.Code = 2;
    // As the user goes: the data page first, then its heat-output window.
    P_GotoPage(page_id::Heater);
    process_messages();
    P_GotoPage(page_id::HeaterData, false, true);
    process_messages();
    TvxForm& f = *f_PageHostForm(page_id::HeaterData);
    auto row_on_page = [&f](TValueRec rec) -> TMV* {
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].RowVisible && f.Rows[i].ValueRec == rec) return &f.Rows[i];
        return nullptr;
    };
    TMV* qn = row_on_page(&w.QN[1]);
    ASSERT_NE(qn, nullptr);
    EXPECT_EQ(qn->LayoutCode, "0.R.E");
    qn->P_EnterRow();
    process_messages();
    ASSERT_NE(qn->EditPart(), nullptr);
    QWidget* edit = TQtBackend::view_of(*qn->EditPart());
    ASSERT_NE(edit, nullptr);
    qn->EditPart()->SelStart = 0;
    qn->EditPart()->SelLength = static_cast<int>(qn->EditPart()->Text().size());
    for (char c : std::string("12")) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(c)));
        QApplication::sendEvent(edit, &e);
    }
    process_messages();
    EXPECT_EQ(qn->Text, "12");
    key(edit, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(w.QN[1].Value, 12.0) << "the typed minimal-load output is the heat generator's";

    TMV* co2 = row_on_page(&w.Co2W[2]);
    ASSERT_NE(co2, nullptr);
    co2->P_EnterRow();
    process_messages();
    key(key_widget(*co2), Qt::Key_F5);
    EXPECT_EQ(CommonData1.AlterCo2O2.Code, 2) << "F5 switches the composition to O2";
    EXPECT_NE(row_on_page(&w.O2W[2]), nullptr) << "the page shows the O2 row";
    EXPECT_EQ(row_on_page(&w.Co2W[2]), nullptr);
}

// A type name of the user's own, with a space in it, typed key by key into
// "Typ (Fabrikat)" and left with Tab: the name stays as typed in the project
// and on the page built again, with no maker chosen (no list: the row's note
// stands) and with the generic maker (its type list opens beside the field
// and follows the letters). Keys go where the focus is, as a keyboard sends
// them.
TEST_F(QtHeaterPage, AnOwnTypeNameTypedWithASpaceStaysAsTyped)
{
    struct Case {
        const char* what;
        std::int32_t maker;
    };
    const Case cases[] = {{"no maker chosen", 0}, {"the generic maker", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserCfg.Sprache.Code = 1;
        ASSERT_TRUE(f_ReadTextkonstanten());
        TWerzE& w = EDaten.WerzE[1];
        w.Hersteller = sel(c.maker);
        w.Typ = sel(0);
        P_GotoPage(page_id::Heater);
        process_messages();
        TMV* row = row_of(w.Typ);
        ASSERT_NE(row, nullptr);
        row->P_EnterRow();
        process_messages();
        ASSERT_EQ(f_ActiveElement(), row);
        auto send = [](int k, const QString& text) {
            for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QWidget* to = QApplication::focusWidget();
                if (!to) to = QApplication::activeModalWidget();
                if (!to) to = QApplication::activeWindow();
                ASSERT_NE(to, nullptr);
                QKeyEvent e(t, k, Qt::NoModifier, text);
                QApplication::sendEvent(to, &e);
                process_messages();
            }
        };
        // No message comes up between two letters: a window that stands
        // then takes the next keys (its OK button takes the space).
        for (char ch : std::string("Blue 35")) {
            send(ch == ' '                ? int(Qt::Key_Space)
                 : ch >= '0' && ch <= '9' ? Qt::Key_0 + (ch - '0')
                                          : Qt::Key_A + (std::toupper(static_cast<unsigned char>(ch)) - 'A'),
                 QString(QChar(ch)));
            EXPECT_FALSE(MeldRec.pending) << "after '" << ch << "': " << MeldRec.text;
        }
        TMV* typed = row_of(w.Typ);
        ASSERT_NE(typed, nullptr);
        EXPECT_EQ(typed->Text, "Blue 35") << "the field holds what was typed";
        send(Qt::Key_Tab, "\t");
        EXPECT_EQ(w.Typ.Text, "Blue 35") << "the project holds the name as typed";
        // Once the name is taken the user is told where a type is chosen.
        EXPECT_EQ(MeldRec.text, f_MeldText(kMeldChooseMakerFirst));
        MeldRec = {};
        P_GotoPage(page_id::Heater);
        process_messages();
        TMV* shown = row_of(w.Typ);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->Text, "Blue 35") << "the page built again shows the name as typed";
    }
}

class XvfbHeaterPage : public QtHeaterPage {};

TEST_F(XvfbHeaterPage, HeaterPageOnTheScreenIsSavedAsPng)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    P_GotoPage(page_id::Heater);
    TvxForm& f = *FormTable[fkDat0];
    QWidget* w = TQtBackend::view_of(f);
    ASSERT_NE(w, nullptr);
    vx::test::wait_until_shown_as_painted(w);
    ASSERT_TRUE(w->windowHandle()->isExposed());
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    ASSERT_TRUE(screen.save(QString::fromUtf8(VX_BUILD_DIR "/xvfb_heater_page.png"), "PNG"));
    EXPECT_GT(f.Rows.Used, 5);
}

// The category and the fuel drop-downs of a gas condensing boiler on the
// screen, saved as xvfb_heater_category_list.png and xvfb_heater_fuel_list.png.
TEST_F(XvfbHeaterPage, CategoryAndFuelListsOnTheScreenAreSavedAsPng)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    gas_condensing_boiler();
    P_GotoPage(page_id::Heater);
    QWidget* page = TQtBackend::view_of(*FormTable[fkDat0]);
    ASSERT_NE(page, nullptr);
    vx::test::wait_until_exposed(page);
    const std::pair<TAuswahl*, const char*> lists[] = {
        {&EDaten.WerzE[1].KategorieVorwahl, "/xvfb_heater_category_list.png"},
        {&EDaten.WerzE[1].Brennstoff, "/xvfb_heater_fuel_list.png"},
    };
    for (const auto& [value, name] : lists) {
        TMV* row = row_of(*value);
        ASSERT_NE(row, nullptr);
        open_list(*row);
        QWidget* drop = TQtBackend::view_of(*row->DropListBox());
        vx::test::wait_until([drop] { return drop->isVisible() && drop->window()->windowHandle() &&
                                              drop->window()->windowHandle()->isExposed(); });
        vx::test::wait_until_shown_as_painted(drop);
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        EXPECT_TRUE(screen.save(QString::fromUtf8((std::string(VX_BUILD_DIR) + name).c_str()), "PNG"));
        key(drop, Qt::Key_Escape);
    }
}

} // namespace
