// The room pages of a combustion-air network on real Qt widgets: length and
// width typed on the room-size page give the volume, and a masonry heater
// chosen by keys on the room-appliances page shows its load. Under xvfb-run
// the pages are saved as xvfb_air_page_129.png and xvfb_air_page_130.png.
#include "air/pages/room_page_services.h"
#include "air/pages/room_pages.h"
#include "core/environment/environment_state.h"
#include "core/ids/page_ids.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "shell/start/startup.h"
#include "support/project_builder.h"
#include "tests/air/air_fixture.h"
#include "texts/lists/selection_lists.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "qt/qt_host_forms.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

using namespace vx::widgets;
using vx::qt::TQtBackend;
using namespace vx::test;

namespace {

class QtAirPages : public AirNetworks {
protected:
    void SetUp() override
    {
        AirNetworks::SetUp();
        net(1).LvbKategorie = sel(3);
        for (int r = 1; r <= 4; ++r) use_room(1, r, r == 1 ? -1 : 40, r == 1 ? -1 : 1);
        ProgramFolder = std::string(VX_PROG_DIR_BUILT) + "/";
        ASSERT_TRUE(vx::load_selection_lists());
        UserCfg.Farbsatz.Code = 1;
        UserCfg.BSchriftgrad.Value = 9;
        make_host_forms_on(backend);
        P_RegisterAirPages();
        P_FillPageTable(true);
        UiVisible = true;
    }
    void TearDown() override
    {
        vx::reset_forms_state();
        reset_application_state();
        QCoreApplication::processEvents();
        UiVisible = false;
        AirNetworks::TearDown();
    }
    static TvxForm& room_form() { return *FormTable[fkDat1]; }
    static TMV* row_of(TvxForm& f, TValueRec rec)
    {
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].ValueRec == rec && f.Rows[i].RowVisible) return &f.Rows[i];
        return nullptr;
    }
    // Opens page 129 or 130 of room r from its line on the overview.
    static void open_room(int r, int page)
    {
        EDaten.LvbAuswahl = sel(1);
        P_GotoPage(page_id::CombustionAirOverview);
        process_messages();
        TvxForm& overview = *FormTable[fkDat0];
        TMV* volume = row_of(overview, &room(1, r).RVolE);
        ASSERT_NE(volume, nullptr);
        volume->P_EnterRow();
        process_messages();
        if (page == page_id::RoomVolume) {
            P_GotoRaumDimensions();
        } else {
            for (int i = 1; i <= overview.Rows.Used; ++i)
                if (overview.Rows[i].LinkedPage == 130 && overview.Rows[i].PageArg3 == r) overview.Rows[i].P_Execute();
        }
        process_messages();
        ASSERT_EQ(room_form().PageNo, page);
    }
    static QWidget* edit_widget(TMV& row)
    {
        QWidget* w = row.EditPart() ? TQtBackend::view_of(*row.EditPart()) : nullptr;
        if (!w && row.CaptionPart()) w = TQtBackend::view_of(*row.CaptionPart());
        return w;
    }
    // Enters the row, types the text over its content and leaves it with
    // Return.
    static void type_into(TValueRec rec, const std::string& text)
    {
        TMV* row = row_of(room_form(), rec);
        ASSERT_NE(row, nullptr);
        row->P_EnterRow();
        process_messages();
        QWidget* w = edit_widget(*row);
        ASSERT_NE(w, nullptr);
        row->EditPart()->SelStart = 0;
        row->EditPart()->SelLength = static_cast<int>(row->EditPart()->Text().size());
        for (char c : text) {
            QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(c)));
            QApplication::sendEvent(w, &e);
        }
        process_messages();
        press_key(w, Qt::Key_Return);
    }
    TQtBackend backend;
};

TEST_F(QtAirPages, LengthAndWidthTypedGiveTheVolume)
{
    room(1, 2).RZE = num(2.5);
    open_room(2, 129);
    type_into(&room(1, 2).RXE, "4");
    type_into(&room(1, 2).RYE, "3.5");
    EXPECT_DOUBLE_EQ(room(1, 2).RXE.Value, 4.0);
    EXPECT_DOUBLE_EQ(room(1, 2).RAE.Value, 14.0);
    EXPECT_DOUBLE_EQ(room(1, 2).RVolE.Value, 35.0);
    // The rebuilt page shows the volume in its row.
    TMV* volume = row_of(room_form(), &room(1, 2).RVolE);
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(f_StrToReal(volume->Text), 35.0) << volume->Text;
    // Room 1 was not touched.
    EXPECT_DOUBLE_EQ(room(1, 1).RVolE.Value, 0.0);
}

TEST_F(QtAirPages, AMasonryHeaterChosenByKeysShowsItsLoad)
{
    TZusFeuE& z = room(1, 3).RZusFeuE[1];
    masonry_surface(z);
    z.Kategorie = sel(20);
    open_room(3, 130);
    TMV* category = row_of(room_form(), &z.Kategorie);
    ASSERT_NE(category, nullptr);
    category->P_EnterRow();
    process_messages();
    QWidget* w = edit_widget(*category);
    ASSERT_NE(w, nullptr);
    press_key(w, Qt::Key_F2);
    ASSERT_TRUE(category->Dropped) << "F2 opens the category list";
    const int target = category->Items.f_IndexOfValue(true, 91);
    ASSERT_GE(target, 0) << "the masonry heater is offered";
    QWidget* list = TQtBackend::view_of(*category->DropListBox());
    ASSERT_NE(list, nullptr);
    for (int guard = 0; guard < 200 && category->DropListBox()->ItemIndex() != target; ++guard)
        press_key(list, category->DropListBox()->ItemIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    press_key(list, Qt::Key_Return);
    EXPECT_EQ(z.Kategorie.Code, 91);
    // Wood burns 1.4 h: 26.32 kg per burn give 18.8 kg/h and 8 x 18.8 kW.
    EXPECT_EQ(z.Brennstoff.Code, 80);
    EXPECT_DOUBLE_EQ(z.FQN.Value, 150.4);
    TMV* surface = row_of(room_form(), &z.AktiveOberflaeche);
    EXPECT_NE(surface, nullptr) << "the masonry-heater rows follow";
}

class XvfbAirPages : public QtAirPages {};

TEST_F(XvfbAirPages, RoomPagesOnTheScreenAreSavedAsPng)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    room(1, 2).RZusFeuE[1].Kategorie = sel(52);
    room(1, 2).RZusFeuE[2].Kategorie = sel(80);
    for (int page : {129, 130}) {
        open_room(2, page);
        const QString path = QString::fromUtf8(VX_BUILD_DIR "/xvfb_air_page_") + QString::number(page) + ".png";
        bool saved = save_screen_when_shown(TQtBackend::view_of(room_form()), path);
        if (!saved) {
            // A loaded X server now and then leaves the window unmapped
            // after the switch from the overview; the page is opened once
            // more from the overview before the picture is given up.
            open_room(2, page);
            saved = save_screen_when_shown(TQtBackend::view_of(room_form()), path);
        }
        EXPECT_TRUE(saved) << page;
    }
}

} // namespace
