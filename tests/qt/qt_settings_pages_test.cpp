// The folder dialog, the language page and the site page on real Qt
// widgets, offscreen: the folder dialog hands back the chosen folder or keeps
// the start folder; the language is switched by keys and the page comes back
// in English; a place chosen by keys brings its height and region; a town
// typed by keys is asked for or found in the list.
#include "core/ids/page_ids.h"
#include "texts/texts_service.h"
#include "texts/messages/messages.h"
#include "core/numbers/undefined.h"
#include "ui/editor/pane_helpers.h"
#include "core/environment/environment_state.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "pages/settings_pages.h"
#include "pages/site_pages.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "support/project_builder.h"
#include "shell/shell_service.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "qt/qt_host_forms.h"
#include "qt/qt_click.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace vx::widgets;
using vx::qt::TQtBackend;
using vx::test::sel;

namespace {

class QtFolderDialog : public ::testing::Test {
protected:
    void SetUp() override { set_backend(&backend); }
    void TearDown() override { set_backend(nullptr); }
    static void when_shown(std::function<void(QFileDialog&)> act)
    {
        QTimer::singleShot(0, [act] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            act(*d);
        });
    }
    TQtBackend backend;
};

TEST_F(QtFolderDialog, OkReturnsTheFolderCancelKeepsTheStart)
{
    namespace fs = std::filesystem;
    const fs::path base = fs::path(VX_TEST_TMP) / "folder-dialog";
    fs::create_directories(base / "Austausch");
    const std::string start = base.string();
    const std::string chosen = (base / "Austausch").string();

    std::string folder = start;
    QString title, prompt;
    bool directories = false, modal = false;
    QPoint at;
    QSize size;
    when_shown([&](QFileDialog& d) {
        title = d.windowTitle();
        prompt = d.labelText(QFileDialog::LookIn);
        directories = d.fileMode() == QFileDialog::Directory;
        modal = d.windowModality() == Qt::ApplicationModal;
        at = d.pos();
        size = d.size();
        d.selectFile(QString::fromStdString(chosen));
        static_cast<QDialog&>(d).accept();
    });
    ASSERT_TRUE(f_BrowseForFolder("Ordner w\xE4hlen", "Austauschordner", "", folder, f_CentreOnScreen));
    EXPECT_EQ(folder, chosen);
    EXPECT_EQ(title, QString::fromUtf8("Ordner w\xC3\xA4hlen"));
    EXPECT_EQ(prompt, "Austauschordner");
    EXPECT_TRUE(directories);
    EXPECT_TRUE(modal);
    // Centred on the screen as the positioning routine says.
    int left = 0, top = 0;
    f_CentreOnScreen({0, 0, size.width(), size.height()}, left, top);
    EXPECT_EQ(at, QPoint(left, top));

    folder = start;
    when_shown([](QFileDialog& d) { d.reject(); });
    EXPECT_FALSE(f_BrowseForFolder("Ordner", "", "", folder, nullptr));
    EXPECT_EQ(folder, start);
}

class QtSettingsPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(1);
        b.finish();
        ProgramFolder = std::string(VX_PROG_DIR_BUILT) + "/";
        UserCfg.Sprache = sel(1);
        ASSERT_TRUE(f_ReadTextkonstanten());
        ASSERT_TRUE(vx::load_selection_lists());
        UserCfg.Farbsatz.Code = 1;
        UserCfg.BSchriftgrad.Value = 9;
        vx::test::make_host_forms_on(backend);
        P_RegisterSettingsPages();
        P_RegisterSitePages();
        P_FillPageTable(true);
        UiVisible = true;
    }
    void TearDown() override
    {
        vx::reset_forms_state();
        reset_application_state();
        QCoreApplication::processEvents();
    }
    static QWidget* key_widget(TMV& row) { return vx::test::row_key_widget(row); }
    // Opens the row's list with F2 and takes the entry `down` rows further.
    static void choose_by_keys(TMV& row, int down)
    {
        row.P_EnterRow();
        process_messages();
        vx::test::press_key(key_widget(row), Qt::Key_F2);
        ASSERT_TRUE(row.Dropped);
        QWidget* list = TQtBackend::view_of(*row.DropListBox());
        for (int i = 0; i < down; ++i) vx::test::press_key(list, Qt::Key_Down);
        vx::test::press_key(list, Qt::Key_Return);
    }
    TQtBackend backend;
};

TEST_F(QtSettingsPages, TheLanguageSwitchedByKeysRebuildsThePageInEnglish)
{
    P_GotoPage(page_id::LanguageSettings);
    process_messages();
    TMV* language = f_FindElement(&UserCfg.Sprache);
    ASSERT_NE(language, nullptr);
    const std::string german = language->f_EditText();
    choose_by_keys(*language, 1);
    process_messages();
    EXPECT_EQ(UserCfg.Sprache.Code, 2);
    ASSERT_EQ(CurrentForm->PageNo, 2);
    TMV* rebuilt = f_FindElement(&UserCfg.Sprache);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt->f_EditText(), german);
    EXPECT_EQ(rebuilt->f_EditText(), f_Text1(st[2278]));
    // No dialect row outside German.
    EXPECT_EQ(f_FindElement(&UserCfg.Dialekt), nullptr);
    UserCfg.Sprache = sel(1);
    f_ReadTextkonstanten();
}

TEST_F(QtSettingsPages, APlaceChosenByKeysBringsItsHeightAndRegion)
{
    UserCfg.HGeoListe = sel(2);
    CommonData0.GeoNat = sel(10);
    CommonData0.GeoOrt = sel(0);
    P_GotoPage(page_id::Site);
    process_messages();
    TMV* place = f_FindElement(&CommonData0.GeoOrt);
    ASSERT_NE(place, nullptr);
    choose_by_keys(*place, 1);
    process_messages();
    EXPECT_GT(CommonData0.GeoOrt.Code, 1000000);
    EXPECT_FALSE(CommonData0.GeoOrt.Text.empty());
    // The height and the region of the chosen line.
    P_LoadCountryPlaces();
    std::string line;
    for (const std::string& l : AwWorkList)
        if (f_SemiField(l, 1) == std::to_string(CommonData0.GeoOrt.Code)) line = l;
    ASSERT_FALSE(line.empty());
    EXPECT_DOUBLE_EQ(CommonData0.HGeo.Value, std::stod(f_SemiField(line, 14)));
    EXPECT_EQ(EDaten.KonzepE.MuendungE.Region.Code, std::stoi(f_SemiField(line, 15)));
}

// A town the list does not hold, typed by keys: the name stays, the height
// of the place before goes, and the height row waits with the question
// beside it. Part of a listed town's name typed by keys finds it in the list,
// and the town picked by Return shows postcode and name.
TEST_F(QtSettingsPages, ATypedTownIsAskedForOrPickedFromTheList)
{
    UserCfg.HGeoListe = sel(2);
    CommonData0.GeoNat = sel(10);
    CommonData0.GeoOrt = sel(1004109, "D-04109 Leipzig");
    CommonData0.HGeo.Value = 116;
    std::vector<std::string> shown;
    vx::gTexts.MeldDisplay = [&shown](TMeldRec& m, int) {
        shown.push_back(m.text);
        return true;
    };
    // Each key goes where the keys go: the row, then its open list.
    const auto type = [](TMV& row, const QString& text) {
        for (const QChar c : text) {
            QWidget* w = row.Dropped ? TQtBackend::view_of(*row.DropListBox()) : key_widget(row);
            vx::test::type_keys(w, QString(c));
        }
    };
    P_GotoPage(page_id::Site);
    process_messages();
    TMV* place = f_FindElement(&CommonData0.GeoOrt);
    ASSERT_NE(place, nullptr);
    place->P_EnterRow();
    process_messages();
    type(*place, "Winterberg");
    ASSERT_TRUE(place->Dropped) << "typing searches the list";
    vx::test::press_key(TQtBackend::view_of(*place->DropListBox()), Qt::Key_Return, "\r");
    process_messages();
    f_ShowMeld(false, 1);
    EXPECT_EQ(CommonData0.GeoOrt.Text, "Winterberg");
    EXPECT_EQ(CommonData0.GeoOrt.Code, 0);
    EXPECT_TRUE(f_IsUndefined(CommonData0.HGeo.Value));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("Winterberg"), std::string::npos) << shown[0];
    TMV* height = f_FindElement(&CommonData0.HGeo);
    ASSERT_NE(height, nullptr);
    EXPECT_TRUE(height->Active) << "the height row waits for the height";

    // The row now shows the typed name in its field: the whole name of a
    // listed town typed there is found in the list.
    place = f_FindElement(&CommonData0.GeoOrt);
    place->P_EnterRow();
    process_messages();
    ASSERT_FALSE(place->Dropped);
    QWidget* field = key_widget(*place);
    vx::test::press_key(field, Qt::Key_A, "a", Qt::ControlModifier);
    type(*place, "Kassel");
    vx::test::press_key(field, Qt::Key_Return, "\r");
    process_messages();
    EXPECT_EQ(CommonData0.GeoOrt.Code, 1034117);
    EXPECT_EQ(CommonData0.GeoOrt.Text, "D-34117 Kassel");
    EXPECT_FALSE(f_IsUndefined(CommonData0.HGeo.Value));

    // Part of a name typed into the open list finds the town there.
    place = f_FindElement(&CommonData0.GeoOrt);
    place->P_EnterRow();
    process_messages();
    vx::test::press_key(key_widget(*place), Qt::Key_F2);
    ASSERT_TRUE(place->Dropped) << "F2 opens the list";
    type(*place, "Leipz");
    vx::test::press_key(TQtBackend::view_of(*place->DropListBox()), Qt::Key_Return, "\r");
    process_messages();
    EXPECT_EQ(CommonData0.GeoOrt.Code, 1004109);
    EXPECT_EQ(CommonData0.GeoOrt.Text, "D-04109 Leipzig");
    EXPECT_NEAR(CommonData0.HGeo.Value, 116, 0.5);
    place = f_FindElement(&CommonData0.GeoOrt);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->Text, "D-04109 Leipzig");
    vx::gTexts.MeldDisplay = nullptr;
}

} // namespace
