// The fitting rows of the connecting-piece and chimney resistance pages on
// real Qt widgets: for every fitting kind list of the rows the kind is picked
// from its list, the angle (where the kind has one) and zeta are typed by
// keys, and zeta is picked from its list of usual values by keys; the typed
// digits all arrive and the value taken is the one typed or picked.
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
    int Item;   // the flue-system item whose rows it shows
    int Row;    // fitting row 1..8
    int Kind;   // the fitting kind picked from the row's list
    bool Angle; // the kind takes an angle
};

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
        ASSERT_TRUE(vx::test::open_program_data());
        vx::test::make_host_forms_on(backend);
        P_RegisterConnectorGeometryPages();
        P_RegisterChimneyProductPages();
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
    CurrentAKItem = c.Item;
    TWidE& w = EDaten.AKGeoE[c.Item].Wid[c.Row];
    w.Anz = sel(2);
    P_GotoPage(c.Page, false, true);
    process_messages();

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

        angle = click_row(c.Page, &w.Win);
        ASSERT_NE(angle, nullptr);
        // A chimney working under negative pressure offers its usual
        // angles up to 30 degrees.
        const double usual = c.Page == page_id::ChimneyResistances ? 30 : 90;
        ASSERT_TRUE(pick(*angle, usual)) << "the usual angles are offered";
        process_messages();
        EXPECT_DOUBLE_EQ(w.Win.Value, usual);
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
    ::testing::Values(TFittingCase{"ConnectorBendMedium", page_id::ConnectorResistances, 34, 1, 2, true},
                      TFittingCase{"ConnectorMitre", page_id::ConnectorResistances, 34, 2, 11, true},
                      TFittingCase{"ConnectorSegmentedBend", page_id::ConnectorResistances, 34, 3, 24, true},
                      TFittingCase{"ConnectorTPiece", page_id::ConnectorResistances, 34, 4, 49, true},
                      TFittingCase{"ConnectorGrille", page_id::ConnectorResistances, 34, 4, 72, false},
                      TFittingCase{"ConnectorOpenEnd", page_id::ConnectorResistances, 34, 5, 70, false},
                      TFittingCase{"ConnectorGrilleEnd", page_id::ConnectorResistances, 34, 8, 82, false},
                      TFittingCase{"ChimneyBendMedium", page_id::ChimneyResistances, 1, 1, 2, true},
                      TFittingCase{"ChimneyConicalChange", page_id::ChimneyResistances, 1, 2, 56, false},
                      TFittingCase{"ChimneyOpenEnd", page_id::ChimneyResistances, 1, 5, 80, false}),
    [](const ::testing::TestParamInfo<TFittingCase>& i) { return std::string(i.param.Name); });

} // namespace
