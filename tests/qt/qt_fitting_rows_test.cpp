// The fitting rows of every resistance page on real Qt widgets: the
// connecting piece and the chimney, and the supply, exhaust and connection
// ducts of a combustion-air network, with the passage row into a duct's next
// section. For every fitting kind list of the rows the kind is picked from
// its list, the angle (where the kind has one) and zeta are typed by keys,
// and zeta is picked from its list of usual values by keys; the typed digits
// all arrive and the value taken is the one typed or picked.
#include "air/network_queries.h"
#include "air/pages/network_pages.h"
#include "chimney/pages/product_pages.h"
#include "core/datafiles/data_files.h"
#include "core/environment/environment_state.h"
#include "core/ids/page_ids.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "heaters/pages/connector_geometry_pages.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "shell/project/current_items.h"
#include "support/project_builder.h"
#include "texts/lists/selection_lists.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "qt/qt_click.h"
#include "qt/qt_host_forms.h"
#include "qt/qt_page_chain.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

using namespace vx::widgets;
using vx::qt::TQtBackend;
using vx::test::num;
using vx::test::sel;

namespace {

struct TFittingCase {
    const char* Name;
    int Page;   // the resistance page
    int Item;   // the flue-system item whose rows it shows; 0 for an air duct
    int Duct;   // the air duct: 1 supply, 2 exhaust, 3 connection
    int Section; // the duct's section shown
    int Row;    // fitting row 1..9
    int Count;  // the count of the row
    int Kind;   // the fitting kind picked from the row's list
    bool Angle; // the kind takes an angle
    double UsualAngle; // an angle of the list of usual angles
    double BetweenAngles = 0; // an angle between two of the usual ones
};

TWidE& fitting_of(const TFittingCase& c)
{
    if (c.Item > 0) return EDaten.AKGeoE[c.Item].Wid[c.Row];
    return EDaten.LvbE[1].LKanE(c.Duct, c.Section).Wid[c.Row];
}

void PrintTo(const TFittingCase& c, std::ostream* os) { *os << c.Name; }

class QtFittingRows : public ::testing::TestWithParam<TFittingCase> {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(1, 1, 0);
        b.verb_geometry(1, [](TAKGeoE& g) {
            g.H = num(1.0);
            g.L = num(2.0);
        });
        b.chimney_geometry(1, [](TAKGeoE& g) {
            g.H = num(-8.0);
            g.L = num(8.0);
        });
        b.finish();
        // Room 1 of the installation room's network takes its supply air
        // through a duct and lets its air out through another; each duct
        // and the connection duct run in two sections.
        TLvbE& net = EDaten.LvbE[1];
        net.RaumE[1].RZulArtE = sel(13);
        net.RaumE[1].RAblArtE = sel(13);
        for (int k = 1; k <= 3; ++k) net.LKSubAbs[k] = sel(2);
        ASSERT_TRUE(vx::test::open_program_data());
        vx::test::make_host_forms_on(backend);
        P_RegisterConnectorGeometryPages();
        P_RegisterChimneyProductPages();
        P_RegisterAirNetworkPages();
        P_FillPageTable(true);
        UiVisible = true;
    }
    void TearDown() override { vx::test::close_host_forms(); }
    static void key(QWidget* w, int qtKey) { vx::test::press_key(w, qtKey); }
    static void type(QWidget* w, const QString& text) { vx::test::type_keys(w, text); }
    // Clicks the row's field as a user does, the row looked up again after
    // the commit of the row active before.
    static TMV* click_row(int page, TValueRec rec)
    {
        TMV* r = vx::test::row_on_page(page, rec);
        if (!r || !r->CaptionPart()) return nullptr;
        vx::test::left_click(*r->CaptionPart());
        process_messages();
        return vx::test::row_on_page(page, rec);
    }
    // Opens the row's list by F2, steps down to the entry of the value and
    // takes it by Return.
    static bool pick(TMV& row, double value)
    {
        key(vx::test::row_key_widget(row), Qt::Key_F2);
        if (!row.Dropped || !row.DropListBox()) return false;
        QWidget* list = TQtBackend::view_of(*row.DropListBox());
        for (int i = 0; i < 60; ++i) {
            const int at = row.DropListBox()->ItemIndex();
            if (at >= 0 && f_RealEQ(row.Items.f_Item(at).Value, value)) break;
            key(list, Qt::Key_Down);
        }
        const int at = row.DropListBox()->ItemIndex();
        if (at < 0 || !f_RealEQ(row.Items.f_Item(at).Value, value)) return false;
        key(list, Qt::Key_Return);
        return true;
    }
    TQtBackend backend;
};

TEST_P(QtFittingRows, KindPickedAngleAndZetaTypedAndPicked)
{
    const TFittingCase& c = GetParam();
    if (c.Item > 0) CurrentAKItem = c.Item;
    else LKanSectionSel[c.Duct] = sel(c.Section);
    TWidE& w = fitting_of(c);
    w.Anz = sel(c.Count);
    vx::test::open_down_the_chain(c.Page);
    ASSERT_TRUE(f_PageHostForm(c.Page)->Visible());

    // The count typed on its closed list searches it; Tab takes the entry
    // the search found and moves on to the kind, as it does from a field.
    // (The passage row into the next section counts once.)
    if (c.Row < 9) {
        w.Anz = sel(0);
        TMV* count = click_row(c.Page, &w.Anz);
        ASSERT_NE(count, nullptr);
        type(vx::test::row_key_widget(*count), QString::number(c.Count));
        ASSERT_TRUE(count->Dropped) << "a typed digit opens the count's list";
        key(TQtBackend::view_of(*count->DropListBox()), Qt::Key_Tab);
        process_messages();
        EXPECT_EQ(w.Anz.Code, c.Count) << "Tab takes the entry found";
        ASSERT_NE(f_ActiveElement(), nullptr);
        EXPECT_EQ(f_ActiveElement()->ValueRec, TValueRec(&w.Art)) << "and moves on to the kind";
    }

    TMV* kind = click_row(c.Page, &w.Art);
    ASSERT_NE(kind, nullptr);
    ASSERT_TRUE(pick(*kind, c.Kind)) << "the kind is offered in the row's list";
    process_messages();
    EXPECT_EQ(w.Art.Code, c.Kind);
    EXPECT_FALSE(f_IsUndefined(w.Win.Value)) << "the kind brings its usual angle";
    EXPECT_FALSE(f_IsUndefined(w.Zeta.Value)) << "and a zeta worked out from kind and angle";

    if (c.Angle) {
        TMV* angle = click_row(c.Page, &w.Win);
        ASSERT_NE(angle, nullptr);
        EXPECT_FALSE(angle->ReadOnly) << "the kind takes an angle";
        // Typed with its list of usual angles open: the digits go to the
        // field, the list stays open beside it and takes nothing.
        key(vx::test::row_key_widget(*angle), Qt::Key_F2);
        ASSERT_TRUE(angle->Dropped);
        type(TQtBackend::view_of(*angle->DropListBox()), "4");
        type(vx::test::row_key_widget(*angle), "5");
        EXPECT_EQ(angle->Text, "45") << "every typed digit arrives";
        EXPECT_TRUE(angle->Dropped) << "the list follows as a suggestion";
        key(vx::test::row_key_widget(*angle), Qt::Key_Return);
        process_messages();
        EXPECT_DOUBLE_EQ(w.Win.Value, 45);

        // An angle between two usual ones is meant as typed, also with all
        // keys at the list's window, where the window system puts them when
        // the list opens: no entry is highlighted and Return takes it.
        angle = click_row(c.Page, &w.Win);
        ASSERT_NE(angle, nullptr);
        key(vx::test::row_key_widget(*angle), Qt::Key_F2);
        ASSERT_TRUE(angle->Dropped);
        QWidget* list = TQtBackend::view_of(*angle->DropListBox());
        type(list, QString::number(c.BetweenAngles));
        EXPECT_EQ(angle->Text, f_RealToStr(c.BetweenAngles));
        EXPECT_EQ(angle->DropListBox()->ItemIndex(), -1) << "no usual angle is highlighted";
        key(list, Qt::Key_Return);
        process_messages();
        EXPECT_DOUBLE_EQ(w.Win.Value, c.BetweenAngles);

        angle = click_row(c.Page, &w.Win);
        ASSERT_NE(angle, nullptr);
        ASSERT_TRUE(pick(*angle, c.UsualAngle)) << "the usual angles are offered";
        process_messages();
        EXPECT_DOUBLE_EQ(w.Win.Value, c.UsualAngle);
    }

    TMV* zeta = click_row(c.Page, &w.Zeta);
    ASSERT_NE(zeta, nullptr);
    EXPECT_FALSE(zeta->ReadOnly);
    type(vx::test::row_key_widget(*zeta), "0,35");
    key(vx::test::row_key_widget(*zeta), Qt::Key_Return);
    process_messages();
    EXPECT_DOUBLE_EQ(w.Zeta.Value, 0.35) << "the typed zeta, not a list entry";

    zeta = click_row(c.Page, &w.Zeta);
    ASSERT_NE(zeta, nullptr);
    key(vx::test::row_key_widget(*zeta), Qt::Key_F2);
    ASSERT_TRUE(zeta->Dropped);
    for (int i = 0; i < zeta->Items.Count(); ++i) {
        if (f_RealEQ(zeta->Items.f_Item(i).Value, 1.5)) {
            EXPECT_EQ(zeta->Items.f_Item(i).Column[0], f_RealToStr(1.5)) << "the entry reads as the field writes";
        }
    }
    key(TQtBackend::view_of(*zeta->DropListBox()), Qt::Key_Escape);
    ASSERT_FALSE(zeta->Dropped);
    ASSERT_TRUE(pick(*zeta, 1.5)) << "the usual zetas are offered";
    process_messages();
    EXPECT_DOUBLE_EQ(w.Zeta.Value, 1.5);
}

INSTANTIATE_TEST_SUITE_P(
    FittingKinds, QtFittingRows,
    // A chimney working under negative pressure offers its usual angles up
    // to 30 degrees, every other path up to 90. Rows 1-4 offer every kind,
    // rows 5-8 the ends, row 9 of a duct section the changes of section.
    ::testing::Values(
        TFittingCase{"ConnectorBendMedium", page_id::ConnectorResistances, 34, 0, 0, 1, 2, 2, true, 90, 80},
        TFittingCase{"ConnectorMitre", page_id::ConnectorResistances, 34, 0, 0, 2, 2, 11, true, 90, 80},
        TFittingCase{"ConnectorSegmentedBend", page_id::ConnectorResistances, 34, 0, 0, 3, 2, 24, true, 90, 80},
        TFittingCase{"ConnectorTPiece", page_id::ConnectorResistances, 34, 0, 0, 4, 2, 49, true, 90, 80},
        TFittingCase{"ConnectorGrille", page_id::ConnectorResistances, 34, 0, 0, 4, 2, 72, false, 0},
        TFittingCase{"ConnectorOpenEnd", page_id::ConnectorResistances, 34, 0, 0, 5, 2, 70, false, 0},
        TFittingCase{"ConnectorGrilleEnd", page_id::ConnectorResistances, 34, 0, 0, 8, 2, 82, false, 0},
        TFittingCase{"ChimneyBendMedium", page_id::ChimneyResistances, 1, 0, 0, 1, 2, 2, true, 30, 25},
        TFittingCase{"ChimneyConicalChange", page_id::ChimneyResistances, 1, 0, 0, 2, 2, 56, false, 0},
        TFittingCase{"ChimneyOpenEnd", page_id::ChimneyResistances, 1, 0, 0, 5, 2, 80, false, 0},
        TFittingCase{"SupplyDuctBendTight", page_id::SupplyAirResistances, 0, 1, 1, 1, 1, 1, true, 90, 80},
        TFittingCase{"SupplyDuctBranch", page_id::SupplyAirResistances, 0, 1, 1, 2, 2, 47, true, 90, 80},
        TFittingCase{"SupplyDuctGrille", page_id::SupplyAirResistances, 0, 1, 1, 3, 1, 71, false, 0},
        TFittingCase{"SupplyDuctSharpChange", page_id::SupplyAirResistances, 0, 1, 1, 4, 1, 50, false, 0},
        TFittingCase{"SupplyDuctPassage", page_id::SupplyAirResistances, 0, 1, 1, 9, 1, 51, false, 0},
        TFittingCase{"SupplyDuctLastSection", page_id::SupplyAirResistances, 0, 1, 2, 1, 1, 83, false, 0},
        TFittingCase{"ExhaustDuctSegmentedBend", page_id::ExhaustAirResistances, 0, 2, 1, 1, 2, 27, true, 90, 80},
        TFittingCase{"ExhaustDuctPassage", page_id::ExhaustAirResistances, 0, 2, 1, 9, 1, 56, false, 0},
        TFittingCase{"ConnectionDuctMitre", page_id::VentilationOpeningResistances, 0, 3, 1, 1, 2, 11, true, 90, 80},
        TFittingCase{"ConnectionDuctOpenEnd", page_id::VentilationOpeningResistances, 0, 3, 2, 4, 1, 80, false, 0},
        TFittingCase{"ConnectionDuctPassage", page_id::VentilationOpeningResistances, 0, 3, 1, 9, 1, 59, false, 0},
        TFittingCase{"NetworkSupplyDuctBendWide", page_id::NetworkSupplyAirResistances, 0, 1, 1, 2, 1, 3, true, 90, 80},
        TFittingCase{"NetworkExhaustDuctConicalChange", page_id::NetworkExhaustAirResistances, 0, 2, 2, 3, 1, 53, false,
                     0}),
    [](const ::testing::TestParamInfo<TFittingCase>& i) { return std::string(i.param.Name); });

} // namespace
