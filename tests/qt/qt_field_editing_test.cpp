// Every kind of input field edits as the desktop's line edits do, driven on
// real Qt widgets by the keys and mouse a user gives: select all, cut, copy,
// paste (Ctrl and Shift+Insert forms), undo, Shift+arrows and Shift+Home,
// a drag with the mouse and a double click on a word.
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "platform/widgets/input_controls.h"
#include "shell/start/startup.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "ui/workflow.h"
#include "qt/qt_click.h"
#include "qt/qt_host_forms.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

using namespace vx::widgets;
using vx::qt::TQtBackend;

namespace {

// Static storage, because the rows hold these records by address and each test case finds its row
// again through the same address. They outlive a single case, so SetUp gives them new values every
// time.
TZahl gNumber;
TString gText;
TNotiz gNote;
TAuswahl gChoice, gDate;

// Handed to open_page_forms as the builder of the Site page. One row of each kind stands on the
// same page, so the cases differ only in the row they enter.
void fields_page(TvxForm& form)
{
    std::int32_t band = -1;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    std::int32_t y = 8;
    P_RowReal(&form, y, 19, {.Layout = "N.4.4", .Caption = "Zahl", .Value = &gNumber}, {.MaxValue = 1e9});
    P_RowString(&form, y, 19, {.Layout = "N.X1", .Caption = "Text", .Value = &gText});
    P_RowSelect(&form, y, 19, {.Layout = "N.X1", .Caption = "Auswahl", .Value = &gChoice});
    P_RowDate(&form, y, 19, {.Layout = "N.X1", .Caption = "Datum", .Value = &gDate});
    P_RowMemo(&form, y, 19, {.Layout = "N.X1", .Caption = "Notiz", .Value = &gNote}, {.Height = 60});
}

// Kind is checked against the row found and also names the case. Record is a plain function
// pointer, so only lambdas without captures fit.
struct TKindCase {
    char Kind;
    TValueRec (*Record)();
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TKindCase; a failure then shows the letter instead of raw bytes.
void PrintTo(const TKindCase& c, std::ostream* os) { *os << c.Kind; }

class QtFieldEditing : public ::testing::TestWithParam<TKindCase> {
protected:
    void SetUp() override
    {
        vx::test::open_page_forms(backend, page_id::Site, fields_page);
        // The letter at the front must agree with the row's Kind, which the test asserts. It is
        // also all that sets gDate apart from gChoice here, as both have the same type and text.
        gNumber = TZahl{'R', 0, 1, 0, 1};
        gText = TString{'S', 0, "x"};
        gNote = TNotiz{'M', 0, "x\r\n"};
        gChoice = TAuswahl{'A', 0, 0, "x"};
        gDate = TAuswahl{'D', 0, 0, "x"};
    }
    // The backend is a member of the fixture and is destroyed only after TearDown, so the forms
    // close while it still exists.
    void TearDown() override { vx::test::close_page_forms(); }
    // Keys as the window system sends them: to the window of the form.
    static void key(int qtKey, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        vx::test::press_key(TQtBackend::view_of(*CurrentForm), qtKey, {}, m);
    }
    static void type(const QString& text) { vx::test::type_keys(TQtBackend::view_of(*CurrentForm), text); }
    // Goes straight to the given widget, unlike the keys. A move changes no button and so carries
    // NoButton; that it is a drag shows only in `held`, which a release passes as NoButton.
    static void mouse(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButtons held)
    {
        QMouseEvent e(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
        process_messages();
    }
    static TMV* row_of(TValueRec rec) { return vx::test::row_on_page(page_id::Site, rec); }
    TQtBackend backend;
};

TEST_P(QtFieldEditing, TheDesktopsEditKeysAndMouseWork)
{
    const TKindCase& c = GetParam();
    P_GotoPage(page_id::Site);
    process_messages();
    TMV* row = row_of(c.Record());
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->Kind, c.Kind);
    row->P_EnterRow();
    process_messages();
    // Looked up anew, so that nothing below rests on a pointer taken before the row was entered.
    row = row_of(c.Record());
    ASSERT_NE(row, nullptr);
    // The note has its own part; the other kinds are typed into through EditPart.
    TEdit* edit = row->EditPart() ? static_cast<TEdit*>(row->EditPart()) : row->MemoPart();
    ASSERT_NE(edit, nullptr) << "the field has a part to type in";
    ASSERT_TRUE(edit->Focused());
    const bool memo = c.Kind == 'M';
    const std::string end = memo ? "\r\n" : "";
    QClipboard* clip = QGuiApplication::clipboard();

    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit->SelText(), edit->Text()) << "Ctrl+A selects everything";
    // Replaces the selected text. Number and date fields too are expected to hold these letters
    // while they are being edited.
    type("ab cd");
    EXPECT_EQ(edit->Text(), "ab cd" + end) << "a note keeps its closing line break";

    // End puts the selection's anchor behind the last letter. In a note it stays on the line, so
    // the closing line break is not part of the selection.
    key(Qt::Key_End);
    key(Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(edit->SelText(), "ab cd") << "Shift+Home selects to the start";
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clip->text(), "ab cd") << "Ctrl+C copies";
    // Drops the selection first: pasted over the selected "ab cd", the same text would come out
    // and the paste would prove nothing.
    key(Qt::Key_End);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), "ab cdab cd" + end) << "Ctrl+V pastes at the caret";
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), "ab cd" + end) << "Ctrl+Z undoes the paste";

    key(Qt::Key_End);
    // From behind "ab cd" two steps left select "cd". The cut leaves "ab " with the caret at its
    // end, so Shift+Insert restores "ab cd" without moving it.
    key(Qt::Key_Left, Qt::ShiftModifier);
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(edit->SelText(), "cd") << "Shift+Left selects backwards";
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), "ab " + end) << "Ctrl+X cuts";
    EXPECT_EQ(clip->text(), "cd");
    key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(edit->Text(), "ab cd" + end) << "Shift+Insert pastes";
    EXPECT_EQ(row->Text, edit->Text()) << "the element follows its edit";
    EXPECT_TRUE(row->Active) << "no edit key left the field";

    QWidget* view = TQtBackend::view_of(*edit);
    ASSERT_NE(view, nullptr);
    // A date's double click opens its calendar (its word is selected all
    // the same, by the same handling of the edit).
    if (c.Kind != 'D') {
        // Measured in the edit's own font, so the point falls inside "ab" whatever the letter
        // width.
        const QPointF inFirstWord(4 + text_width(edit->Font(), "a"), 8);
        // A double click reaches a widget as press, release, double click, release. Events sent by
        // hand are not merged into one, so the whole sequence is spelled out.
        mouse(view, QEvent::MouseButtonPress, inFirstWord, Qt::LeftButton);
        mouse(view, QEvent::MouseButtonRelease, inFirstWord, Qt::NoButton);
        mouse(view, QEvent::MouseButtonDblClick, inFirstWord, Qt::LeftButton);
        mouse(view, QEvent::MouseButtonRelease, inFirstWord, Qt::NoButton);
        EXPECT_EQ(edit->SelText(), "ab") << "a double click selects the word";
        // A selection's double click also opens its (here empty) list.
        row->P_DropDown(false);
        process_messages();
    }
    // Ends ten pixels beyond the measured text, so that the last letter is taken in too.
    const QPointF start(3, 8), past(3 + text_width(edit->Font(), "ab cd") + 10, 8);
    mouse(view, QEvent::MouseButtonPress, start, Qt::LeftButton);
    mouse(view, QEvent::MouseMove, past, Qt::LeftButton);
    mouse(view, QEvent::MouseButtonRelease, past, Qt::NoButton);
    EXPECT_EQ(edit->SelText(), "ab cd") << "dragging with the button held selects";
}

// The last argument names each case by its letter, as in ".../R". GoogleTest needs these names to
// be unique, so a second case of one kind would need a longer name.
INSTANTIATE_TEST_SUITE_P(ElementKinds, QtFieldEditing,
                         ::testing::Values(TKindCase{'R', [] { return TValueRec(&gNumber); }},
                                           TKindCase{'S', [] { return TValueRec(&gText); }},
                                           TKindCase{'A', [] { return TValueRec(&gChoice); }},
                                           TKindCase{'D', [] { return TValueRec(&gDate); }},
                                           TKindCase{'M', [] { return TValueRec(&gNote); }}),
                         [](const ::testing::TestParamInfo<TKindCase>& i) { return std::string(1, i.param.Kind); });

} // namespace
