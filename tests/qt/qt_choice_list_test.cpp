// The input element's drop-down list on real Qt widgets: offscreen, a
// selection element with 5000 catalogue rows opens, pages down and chooses
// by typing; under xvfb-run the open list with its search window is saved as
// xvfb_choice_list.png in the build tree.
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/forms_state.h"
#include "texts/texts_state.h"
#include "ui/forms/widgets/input_element.h"
#include "qt/qt_exposed.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

using namespace vx::widgets;
using vx::qt::TQtBackend;

namespace {

class TCatalogueElement : public TvxMultiEdit {
public:
    using TvxMultiEdit::TvxMultiEdit;
    std::vector<std::string> Chosen;
    void P_Enter() override { P_SetActive(true); }
    void P_Choose(TvxMultiEditItem& item) override
    {
        Chosen.push_back(item.Column[0]);
        P_DropDown(false);
    }
    void P_RefillList() override
    {
        const char* makers[] = {"Edelstahl", "Keramik", "Kunststoff", "Schamotte", "Aluminium"};
        for (int i = 1; i <= 5000; ++i) {
            const std::string maker = makers[i % 5];
            f_NewListItem(Items, "", "", i, i % 3 == 0 ? "WIN" : "", "", "", maker + " Rohr " + std::to_string(i),
                          "DN " + std::to_string(80 + i % 40 * 10), i % 7 == 0 ? "doppelwandig" : "", 3, 'X', 'X',
                          "", "", "", 16);
        }
        Items.P_Sort(0, kNoSortKey, kNoSortKey, -1, false);
    }
};

class QtChoiceList : public ::testing::Test {
protected:
    void SetUp() override
    {
        set_backend(&backend);
        BitmapList = std::make_unique<TvxBitmapList>(std::string(VX_PROG_DIR_BUILT) + "/vbx_PIC.bms", 1000);
        st[701] = "Suchen";
        host.SetBounds(60, 60, 520, 360);
        host.SetColor(rgb(240, 240, 240));
        host.SetCaption("Abgasanlage");
        element.P_SetHost(&host);
        element.Bitmaps = BitmapList.get();
        element.P_SetKind('A');
        element.Top = 40;
        element.Left = 120;
        element.Width = 260;
        element.ListWidth = 300;
        element.P_SetColumnX(0, 24);
        element.P_SetColumnX(1, 200);
        element.P_SetColumnX(2, 250);
        element.P_SetText("Edelstahl Rohr 5");
        element.Value = 5;
    }
    void TearDown() override
    {
        element.P_Show(false);
        vx::reset_input_element_state();
        vx::reset_texts_state();
        vx::reset_forms_state();
        QCoreApplication::processEvents();
        // The host form and its views go with the fixture, while the
        // backend is still set.
    }
    static void key(TControl& target, int qtKey, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget* w = TQtBackend::view_of(target);
        ASSERT_NE(w, nullptr);
        QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
        QApplication::sendEvent(w, &release);
    }
    void open()
    {
        host.ShowForm();
        element.P_Show(true);
        element.P_SetActive(true);
        process_messages();
        element.P_DropDown(true);
        process_messages();
    }

    TQtBackend backend;
    // The forms register with the application: they are made after its reset.
    static int prepare()
    {
        vx::reset_forms_state();
        vx::reset_input_element_state();
        reset_application_state();
        return 0;
    }
    int prepared_ = prepare();
    TForm host;
    TCatalogueElement element{&host};
};

TEST_F(QtChoiceList, OpensPagesDownAndChoosesByTyping)
{
    open();
    ASSERT_TRUE(element.Dropped);
    ASSERT_EQ(element.Items.Count(), 5000);
    TListBoxForm& drop = *element.DropForm();
    QWidget* dropView = TQtBackend::view_of(drop);
    ASSERT_NE(dropView, nullptr);
    EXPECT_TRUE(dropView->isVisible());
    // A frameless tool window of its own, not a popup.
    EXPECT_TRUE(dropView->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(dropView->windowType(), Qt::Tool);
    EXPECT_EQ(dropView->geometry(), QRect(drop.Left(), drop.Top(), drop.Width(), drop.Height()));

    TvxMultiEditListBox& list = *element.DropListBox();
    const int before = list.ItemIndex();
    EXPECT_EQ(element.Items.f_Item(before).Value, 5); // the element's value is selected
    key(drop, Qt::Key_PageDown);
    EXPECT_GT(list.ItemIndex(), before);
    EXPECT_GT(list.TopIndex(), 0);

    // The owner-drawn list paints from the entries: the selected line in the
    // selected colour at its pixel top below the top line.
    const int sel = list.ItemIndex();
    const int y = element.Items.f_Item(sel).Top - element.Items.f_Item(list.TopIndex()).Top + 8;
    process_messages();
    const QImage img = TQtBackend::view_of(list)->grab().toImage();
    EXPECT_EQ(img.pixelColor(3, y), QColor(0, 0, 255)) << "selected line at y " << y;

    // Typing searches: both words must occur, the search window shows them.
    for (QChar c : QString("kera 4711")) key(drop, int(c.toUpper().unicode()), QString(c));
    TvxMultiEditSForm& search = *element.SearchForm();
    EXPECT_EQ(search.SearchText, "KERA 4711");
    ASSERT_NE(TQtBackend::view_of(search), nullptr);
    EXPECT_TRUE(TQtBackend::view_of(search)->isVisible());
    EXPECT_EQ(TQtBackend::view_of(search)->windowType(), Qt::Tool);
    EXPECT_EQ(element.Items.f_Item(list.ItemIndex()).Column[0], "Keramik Rohr 4711");
    key(drop, Qt::Key_Return, "\r");
    ASSERT_EQ(element.Chosen, (std::vector<std::string>{"Keramik Rohr 4711"}));
    EXPECT_FALSE(element.Dropped);
    EXPECT_FALSE(dropView->isVisible());
}

// Words that match no entry leave none highlighted, and Return then takes
// nothing: not the entry the earlier letters had found. The search window
// made in one language reads its prompt in the language of the day.
TEST_F(QtChoiceList, ReturnAfterAFailedSearchKeepsTheValueAndThePromptFollowsTheLanguage)
{
    open();
    ASSERT_TRUE(element.Dropped);
    TListBoxForm& drop = *element.DropForm();
    TvxMultiEditListBox& list = *element.DropListBox();
    for (QChar c : QString("kera")) key(drop, int(c.toUpper().unicode()), QString(c));
    ASSERT_GE(list.ItemIndex(), 0);
    key(drop, 'U', "u");
    EXPECT_TRUE(element.SearchForm()->NotFound);
    EXPECT_EQ(list.ItemIndex(), -1) << "no entry holds KERAU";
    EXPECT_EQ(element.SearchForm()->PromptLabel.Caption(), "Suchen:");
    key(drop, Qt::Key_Return, "\r");
    EXPECT_TRUE(element.Chosen.empty()) << element.Chosen.front();
    EXPECT_FALSE(element.Dropped) << "Return closes the list";
    EXPECT_EQ(element.Text, "Edelstahl Rohr 5");
    EXPECT_DOUBLE_EQ(element.Value, 5);

    st[701] = "Search";
    element.P_DropDown(true);
    process_messages();
    key(drop, 'K', "k");
    EXPECT_EQ(element.SearchForm()->PromptLabel.Caption(), "Search:");
}

// A list shown in the page (kind L) searches as the drop-down does: the
// space typed between two words parts them and is not taken as a toggle of
// the highlighted line.
TEST_F(QtChoiceList, AnInlineListSearchKeepsTheSpaceBetweenWords)
{
    element.P_SetKind('L');
    open();
    TvxMultiEditListBox* list = element.ListBox();
    ASSERT_NE(list, nullptr);
    ASSERT_GT(element.Items.Count(), 0);
    for (QChar c : QString("kera 4711")) key(*list, c == ' ' ? int(Qt::Key_Space) : int(c.toUpper().unicode()), QString(c));
    ASSERT_NE(element.SearchForm(), nullptr);
    EXPECT_EQ(element.SearchForm()->SearchText, "KERA 4711");
    ASSERT_GE(list->ItemIndex(), 0);
    EXPECT_EQ(element.Items.f_Item(list->ItemIndex()).Column[0], "Keramik Rohr 4711");
}

// On a real X server: the open drop-down with pictures and the search
// window beside it, saved as xvfb_choice_list.png in the build tree.
class XvfbChoiceList : public QtChoiceList {};

TEST_F(XvfbChoiceList, OpenListWithSearchWindowIsSavedAsPng)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    open();
    ASSERT_TRUE(element.Dropped);
    TListBoxForm& drop = *element.DropForm();
    for (QChar c : QString("stahl 12")) key(drop, int(c.toUpper().unicode()), QString(c));
    QWidget* w = TQtBackend::view_of(drop);
    vx::test::wait_until_shown_as_painted(w);
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    ASSERT_TRUE(screen.save(QString::fromUtf8(VX_BUILD_DIR "/xvfb_choice_list.png"), "PNG"));
    // The selected line is on the screen in the selection colour.
    int blue = 0;
    for (int y = drop.Top(); y < drop.Top() + drop.Height(); ++y)
        for (int x = drop.Left(); x < drop.Left() + drop.Width(); ++x)
            if (screen.pixelColor(x, y) == QColor(0, 0, 255)) ++blue;
    EXPECT_GT(blue, 200);
    EXPECT_EQ(element.SearchForm()->SearchText, "STAHL 12");
}

} // namespace
