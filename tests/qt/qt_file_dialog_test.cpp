// The open and save dialogs on real Qt widgets, offscreen: the dialog shows
// the prepared title, filter, folder and default extension, and hands back
// the chosen file, or nothing when it is cancelled.
#include "platform/dialogs/file_dialog.h"
#include "platform/qt/qt_backend.h"
#include "platform/regional/ui_language.h"
#include "platform/widgets/application.h"
#include "platform/widgets/window_moves.h"

#include <QApplication>
#include <QAbstractProxyModel>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLocale>
#include <QFileDialog>
#include <QLabel>
#include <QScreen>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

namespace {

class QtFileDialog : public ::testing::Test {
protected:
    void SetUp() override { vx::widgets::set_backend(&backend); }
    void TearDown() override
    {
        vx::reset_ui_language();
        backend.follow_ui_language();
        vx::widgets::set_backend(nullptr);
    }

    // Acts on the dialog once it is shown.
    static void when_shown(std::function<void(QFileDialog&)> act)
    {
        QTimer::singleShot(0, [act] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            act(*d);
        });
    }
    // A project's save dialog over the folder.
    static TFileDialog save_dialog(const std::string& folder, const std::string& filter)
    {
        TFileDialog d;
        d.DialogKind = TFileDialog::Kind::Save;
        d.Title = "Projekt speichern";
        d.Filter = filter;
        d.DefaultExt = "vbq";
        d.InitialDir = folder;
        return d;
    }
    vx::qt::TQtBackend backend;
};

TEST_F(QtFileDialog, SaveDialogShowsThePreparedDialogAndReturnsTheChoice)
{
    const std::string folder = std::filesystem::temp_directory_path().string();
    TFileDialog d = save_dialog(folder, "Projekte (*.vbq)|*.vbq;*.axp");
    d.FileName = "Haus";
    QString title, filter, suffix;
    bool saving = false;
    when_shown([&](QFileDialog& q) {
        title = q.windowTitle();
        filter = q.nameFilters().join("|");
        suffix = q.defaultSuffix();
        saving = q.acceptMode() == QFileDialog::AcceptSave;
        q.selectFile(QString::fromStdString(folder + "/Haus \xC3\xA4.vbq"));
        static_cast<QDialog&>(q).accept();
    });
    ASSERT_TRUE(vx::dialogs::execute(d));
    EXPECT_EQ(title, "Projekt speichern");
    EXPECT_EQ(filter, "Projekte (*.vbq *.axp)");
    EXPECT_EQ(suffix, "vbq");
    EXPECT_TRUE(saving);
    // The name comes back in the program's code page.
    EXPECT_EQ(d.FileName, folder + "/Haus \xE4.vbq");
}

TEST_F(QtFileDialog, TheDialogSpeaksTheProgramLanguage)
{
    struct Case {
        const char* language;
        const char* cancel; // the cancel button's text
        QLocale::Language locale;
    };
    // A file in the folder the dialog opens, so that its list shows a date.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vx_dialog_locale_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string stamped_file = (folder / "Haus.vbq").string();
    { std::ofstream(stamped_file) << "x"; }
    const QDateTime stamp = QFileInfo(QString::fromStdString(stamped_file)).lastModified();
    for (const Case c : {Case{"de", "Abbrechen", QLocale::German}, Case{"en", "Cancel", QLocale::English},
                         Case{"fr", "Annuler", QLocale::French}}) {
        vx::set_ui_language(c.language);
        TFileDialog d;
        d.Title = "Projekt laden";
        d.InitialDir = folder.string();
        QString cancel, date;
        QLocale::Language locale = QLocale::AnyLanguage;
        when_shown([&](QFileDialog& q) {
            q.setOption(QFileDialog::DontUseNativeDialog);
            locale = q.locale().language();
            // The file list's dates are written the program's way too.
            auto* files = q.findChild<QFileSystemModel*>();
            auto* list = q.findChild<QTreeView*>("treeView");
            if (files && list) {
                QModelIndex file = files->index(QString::fromStdString(stamped_file));
                if (auto* proxy = qobject_cast<QAbstractProxyModel*>(list->model())) file = proxy->mapFromSource(file);
                date = file.siblingAtColumn(3).data().toString();
            }
            if (auto* box = q.findChild<QDialogButtonBox*>())
                if (QPushButton* b = box->button(QDialogButtonBox::Cancel)) cancel = b->text();
            q.reject();
        });
        EXPECT_FALSE(vx::dialogs::execute(d));
        EXPECT_EQ(cancel.remove('&').toStdString(), c.cancel) << c.language;
        EXPECT_EQ(locale, c.locale) << c.language;
        EXPECT_EQ(date.toStdString(), QLocale(c.locale).toString(stamp, QLocale::ShortFormat).toStdString())
            << c.language;
    }
    std::filesystem::remove_all(folder);
}

// The size, type and date of a file show whole beside its name, in both
// languages: no column cuts its text.
TEST_F(QtFileDialog, TheFileListsColumnsShowTheirWholeText)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vx_dialog_columns_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "Einfamilienhaus Musterstra\xC3\x9F" "e 12.vbq").string();
    { std::ofstream(file) << std::string(101'888, 'x'); }
    for (const char* language : {"de", "en"}) {
        SCOPED_TRACE(language);
        vx::set_ui_language(language);
        TFileDialog d = save_dialog(folder.string(), "Projekte (*.vbq)|*.vbq");
        std::vector<std::string> cut;
        when_shown([&](QFileDialog& q) {
            auto* files = q.findChild<QFileSystemModel*>();
            auto* list = q.findChild<QTreeView*>("treeView");
            ASSERT_TRUE(files && list);
            // The folder is read in the background: the file's size, type
            // and date are waited for as the model gives them (half a minute
            // at most, as two busy cores beside the other window tests may
            // need); the fit the dialog queued on them then runs.
            const auto model_row = [&] {
                QModelIndex row = files->index(QString::fromStdString(file));
                if (auto* proxy = qobject_cast<QAbstractProxyModel*>(list->model())) row = proxy->mapFromSource(row);
                return row;
            };
            const bool read = QTest::qWaitFor(
                [&] {
                    const QModelIndex row = model_row();
                    if (!row.isValid()) return false;
                    for (int c = 1; c <= 3; ++c)
                        if (row.siblingAtColumn(c).data().toString().isEmpty()) return false;
                    return true;
                },
                30000);
            ASSERT_TRUE(read) << "the folder's file was not read";
            QCoreApplication::processEvents();
            const QModelIndex row = model_row();
            for (int c = 1; c <= 3; ++c) {
                const QString text = row.siblingAtColumn(c).data().toString();
                const int room = list->columnWidth(c);
                if (text.isEmpty() || list->fontMetrics().horizontalAdvance(text) + 8 > room)
                    cut.push_back(std::to_string(c) + " \"" + text.toStdString() + "\" in " + std::to_string(room));
            }
            q.reject();
        });
        EXPECT_FALSE(vx::dialogs::execute(d));
        EXPECT_EQ(cut, std::vector<std::string>{});
    }
    std::filesystem::remove_all(folder);
}

TEST_F(QtFileDialog, ACancelledDialogChoosesNothing)
{
    TFileDialog d;
    d.Title = "Vorlage laden";
    d.FileName = "vorher.vbh";
    when_shown([](QFileDialog& q) { q.reject(); });
    EXPECT_FALSE(vx::dialogs::execute(d));
    EXPECT_EQ(d.FileName, "vorher.vbh");
}

// The dialog stands where the program places it; one placed too low for its
// height gives up height to keep its frame on the screen, and climbs only
// when it cannot give up more.
TEST_F(QtFileDialog, TheDialogStandsWhereTheProgramPlacesItInsideTheScreen)
{
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    // The frame the window system draws, as the program's windows report it.
    {
        QWidget probe;
        probe.setGeometry(100, 100, 200, 100);
        probe.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&probe));
        const QRect inner = probe.geometry(), outer = probe.frameGeometry();
        vx::widgets::report_window_frame({inner.left() - outer.left(), inner.top() - outer.top(),
                                          outer.right() - inner.right(), outer.bottom() - inner.bottom()});
    }
    struct Case {
        const char* what;
        int top;        // asked for
        bool shrinks;   // fits only by giving up height
    };
    for (const Case& c : {Case{"high up", room.top() + 20, false}, Case{"low down", room.bottom() - 360, true},
                          Case{"below the screen", room.bottom() + 50, true}}) {
        SCOPED_TRACE(c.what);
        TFileDialog d;
        d.Title = "Projekt laden";
        d.InitialDir = std::filesystem::temp_directory_path().string();
        static int askedTop = 0;
        askedTop = c.top;
        d.Position = [](const TRect&, int& left, int& top) {
            left = 30;
            top = askedTop;
        };
        QRect at, inner;
        QSize least;
        when_shown([&at, &inner, &least](QFileDialog& q) {
            at = q.frameGeometry();
            inner = q.geometry();
            least = q.minimumSizeHint();
            q.reject();
        });
        EXPECT_FALSE(vx::dialogs::execute(d));
        EXPECT_EQ(at.left(), 30);
        EXPECT_LE(at.bottom(), room.bottom());
        if (c.shrinks) {
            EXPECT_GE(inner.height(), least.height());
            EXPECT_LT(inner.height(), 540);
            // It climbs only when it cannot give up more height.
            if (inner.height() > least.height()) {
                EXPECT_EQ(at.top(), c.top);
            }
        } else {
            EXPECT_EQ(at.top(), c.top);
            EXPECT_EQ(inner.height(), 540);
        }
    }
    vx::widgets::report_window_frame({});
}

// A name longer than the folder's file system allows, typed key by key: the
// dialog says so under the name, with the limit, in the program's language,
// and its save button is grey; shortened again, the line goes and the
// button comes back. A name of umlauts counts in bytes, as the file system
// counts it; Return takes the name only when it fits.
TEST_F(QtFileDialog, ANameTooLongForTheFolderIsSaidUnderTheName)
{
    const std::string folder = std::filesystem::temp_directory_path().string();
    const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    ASSERT_GT(limit, 8);
    const std::string limitText = std::to_string(limit);
    struct Seen {
        bool said = false, saves = false;
        std::string text;
    };
    struct Case {
        const char* name;
        const char* language;
        QString typed;
        int backspaces; // pressed after typing
        bool said, saves;
        std::string text;
    } cases[] = {
        {"a name past the limit", "de", QString(limit + 20, 'h'), 0, true, false,
         "Dieser Name ist zu lang: In diesem Ordner darf ein Dateiname h\xC3\xB6" "chstens " + limitText +
             " Zeichen haben (Umlaute, \xC3\x9F und andere Sonderzeichen z\xC3\xA4hlen mehrfach)."},
        {"in English", "en", QString(limit + 20, 'h'), 0, true, false,
         "This name is too long: a file name in this folder may have at most " + limitText +
             " characters (accented and other special letters count more than once)."},
        {"shortened below it", "de", QString(limit + 20, 'h'), 30, false, true, ""},
        {"umlauts past the limit in bytes", "de", QString(limit / 2 + 10, QChar(0xE4)), 0, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vx::set_ui_language(c.language);
        TFileDialog d = save_dialog(folder, "Projekte (*.vbq)|*.vbq");
        Seen seen;
        when_shown([&](QFileDialog& q) {
            auto* edit = q.findChild<QLineEdit*>("fileNameEdit");
            auto* note = q.findChild<QLabel*>("vx_name_too_long");
            auto* box = q.findChild<QDialogButtonBox*>();
            ASSERT_TRUE(edit && note && box);
            QPushButton* save = box->button(QDialogButtonBox::Save);
            ASSERT_NE(save, nullptr);
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Delete);
            // Key by key; a letter beyond ASCII with its own key code.
            for (const QChar ch : c.typed) {
                if (ch.unicode() < 0x80) {
                    QTest::keyClick(edit, ch.toLatin1());
                    continue;
                }
                const auto key = static_cast<Qt::Key>(ch.toUpper().unicode());
                QTest::sendKeyEvent(QTest::Press, edit, key, QString(ch), Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, edit, key, QString(ch), Qt::NoModifier);
            }
            for (int i = 0; i < c.backspaces; ++i) QTest::keyClick(edit, Qt::Key_Backspace);
            seen = {note->isVisible(), save->isEnabled(), note->text().toStdString()};
            // Return takes a name only when it fits.
            QTest::keyClick(edit, Qt::Key_Return);
            if (!q.isVisible()) return;
            if (c.said && !c.saves) {
                std::filesystem::create_directories(std::string(VX_BUILD_DIR) + "/screens");
                q.grab().save(QString::fromStdString(std::string(VX_BUILD_DIR) + "/screens/file_dialog_name_too_long_" +
                                                     c.language + ".png"));
            }
            q.reject();
        });
        EXPECT_EQ(vx::dialogs::execute(d), c.saves);
        EXPECT_EQ(seen.said, c.said);
        EXPECT_EQ(seen.saves, c.saves);
        if (!c.text.empty()) {
            EXPECT_EQ(seen.text, c.text);
        }
    }
}

} // namespace
