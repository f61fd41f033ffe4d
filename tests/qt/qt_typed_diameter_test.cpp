// The diameter of a connecting piece and of a chimney typed on their product
// pages on real Qt widgets: 0 asks the program to size the flue from the
// heat generator's outlet, and the help of the row says so; a text that is
// no number is refused with its message, and the field keeps what was
// typed. The summary beside the diameter explains itself under F1.
#include "chimney/pages/product_pages.h"
#include "core/datafiles/data_files.h"
#include "core/environment/environment_state.h"
#include "core/ids/page_ids.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "heaters/pages/connector_pages.h"
#include "heaters/heaters_service.h"
#include "calc/topology/flue_paths.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "shell/editions/default_program_settings.h"
#include "shell/help/help_form.h"
#include "shell/project/current_items.h"
#include "shell/project/project_reset.h"
#include "support/project_builder.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "qt/qt_click.h"
#include "qt/qt_help_texts.h"
#include "qt/qt_host_forms.h"
#include "qt/qt_page_chain.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

using namespace vx::widgets;
using vx::test::sel;

namespace {

struct TDiameterCase {
    const char* Name;
    int Page;
    int Item;
    std::int32_t Language;
    const char* Typed;
    double Stored;        // the flue's diameter afterwards, m
    bool Refused;         // a message refuses the text, which stays
    const char* HelpSays; // words of the row's help ("" for none asked)
    const char* Limit = ""; // a broken limit the message names, with its unit
    const char* Shown = ""; // the field's text afterwards ("" not asked)
};

void PrintTo(const TDiameterCase& c, std::ostream* os) { *os << c.Name; }

class QtTypedDiameter : public ::testing::TestWithParam<TDiameterCase> {
protected:
    void SetUp() override
    {
        const TDiameterCase& c = GetParam();
        vx::test::ProjectBuilder b;
        b.strand(1, 1, 1).heater(1, 24, 400, 0);
        b.finish();
        P_DefaultCommonData();
        P_DefaultProgramSettings();
        // The flue-gas path of the boiler runs through both.
        P_BuildPaths();
        // A boiler with an 80 mm outlet feeding a connecting piece and a
        // chimney of 130 mm.
        EDaten.WerzE[1].QS[1] = vx::test::round_section(0.08);
        for (int a : {1, 34}) {
            TAKManE& p = EDaten.AKManE[a];
            p.Kategorie = sel(a == 1 ? 10001 : 30001);
            p.QS[1] = vx::test::round_section(0.13);
            p.MArt[1] = sel(1);
        }
        ASSERT_EQ(vx::test::open_program_texts(c.Language), 0);
        UserCfg.Farbsatz.Code = 1;
        UserCfg.BSchriftgrad.Value = 9;
        vx::test::make_host_forms_on(backend);
        P_RegisterConnectorPages();
        P_RegisterChimneyProductPages();
        P_FillPageTable(true);
        vx::gForms.HasUserInterface = true;
        UiVisible = true;
        ASSERT_NE(P_CreateHilfeForm(), nullptr);
    }
    void TearDown() override { vx::test::close_help_and_forms(); }
    static TMV* diameter(const TDiameterCase& c)
    {
        return vx::test::row_on_page(c.Page, &EDaten.AKManE[c.Item].QS[1].QX);
    }
    // F1 on the row entered: the help window shows the words, and no
    // placeholder is left in them.
    static void expect_help_says(TMV& row, const char* says)
    {
        row.P_EnterRow();
        process_messages();
        if (vx::gHelpWindow.Form->Visible()) vx::gHelpWindow.Form->Close();
        vx::test::press_key(vx::test::row_key_widget(row), Qt::Key_F1);
        ASSERT_TRUE(vx::gHelpWindow.Form->Visible());
        const std::string help = vx::test::shown_help_text();
        EXPECT_NE(help.find(says), std::string::npos) << help;
        EXPECT_EQ(help.find("%%"), std::string::npos) << help;
    }
    vx::qt::TQtBackend backend;
};

TEST_P(QtTypedDiameter, ZeroIsSizedAndSaysSoOtherTextIsRefused)
{
    const TDiameterCase& c = GetParam();
    CurrentAKItem = c.Item;
    vx::test::open_down_the_chain(c.Page);
    TMV* row = diameter(c);
    ASSERT_NE(row, nullptr);
    row->P_EnterRow();
    process_messages();
    row = diameter(c);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->EditPart(), nullptr);
    // The text shown selected, as a field entered by its caption shows it:
    // typing replaces it.
    row->EditPart()->SelStart = 0;
    row->EditPart()->SelLength = static_cast<int>(row->EditPart()->Text().size());
    vx::gTexts.MeldLog.clear();
    vx::gTexts.MeldRec = {};
    QWidget* field = vx::test::row_key_widget(*row);
    vx::test::type_keys(field, QString::fromLatin1(c.Typed));
    vx::test::press_key(field, Qt::Key_Return);
    process_messages();

    // 0 is an open side: the page sizes the flue from the boiler's outlet
    // as it is built again after the commit.
    EXPECT_NEAR(EDaten.AKManE[c.Item].QS[1].QX.Value, c.Stored, 1e-9);
    if (c.Refused) {
        EXPECT_TRUE(!vx::gTexts.MeldLog.empty() || !vx::gTexts.MeldRec.text.empty()) << "the refusal is told";
        TMV* after = diameter(c);
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->Text, c.Typed) << "the typed text stays to be put right";
    }
    if (*c.Limit) {
        std::string told = vx::gTexts.MeldRec.text;
        for (const auto& m : vx::gTexts.MeldLog) told += "\n" + m.text;
        EXPECT_NE(told.find(c.Limit), std::string::npos) << "the message names the limit: " << told;
    }
    if (*c.Shown) {
        TMV* after = diameter(c);
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->Text, c.Shown) << "the field shows what is stored";
    }
    if (*c.HelpSays) {
        TMV* after = diameter(c);
        ASSERT_NE(after, nullptr);
        expect_help_says(*after, c.HelpSays);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Diameters, QtTypedDiameter,
    ::testing::Values(
        TDiameterCase{"ConnectorZeroGerman", page_id::ConnectorProduct, 34, 1, "0", 0.08, false, "0 eingeben"},
        TDiameterCase{"ConnectorZeroEnglish", page_id::ConnectorProduct, 34, 2, "0", 0.08, false, "enter 0"},
        TDiameterCase{"ChimneyZeroGerman", page_id::ChimneyProduct, 1, 1, "0", 0.08, false, "0 eingeben"},
        TDiameterCase{"ChimneyZeroEnglish", page_id::ChimneyProduct, 1, 2, "0", 0.08, false, "enter 0"},
        TDiameterCase{"ConnectorNoNumber", page_id::ConnectorProduct, 34, 1, "abc", 0.13, true, ""},
        TDiameterCase{"ChimneyNoNumber", page_id::ChimneyProduct, 1, 2, "abc", 0.13, true, ""},
        // Beyond a limit the limit is set, and the value typed and the range
        // are named with their unit (m: the sides of this older project carry
        // no quantity of their own, and are shown and named in m); a minimum
        // of 0 is then sized from the outlet as a typed 0 is.
        TDiameterCase{"ConnectorBelowMinimum", page_id::ConnectorProduct, 34, 1, "-5", 0.08, false, "", "M96410 -5 m 0 m",
                      "0,08"},
        TDiameterCase{"ChimneyBelowMinimum", page_id::ChimneyProduct, 1, 2, "-5", 0.08, false, "", "M96410 -5 m 0 m", "0.08"},
        TDiameterCase{"ConnectorAboveMaximum", page_id::ConnectorProduct, 34, 2, "20", 15, false, "", "M96411 20 m 0 m",
                      "15"},
        TDiameterCase{"ChimneyAboveMaximum", page_id::ChimneyProduct, 1, 1, "20", 10, false, "", "M96411 20 m 0 m", "10"}),
    [](const ::testing::TestParamInfo<TDiameterCase>& i) { return std::string(i.param.Name); });

// The summary beside the diameter ("+++" until the section has a
// designation) is a row of its own: F1 on it tells what it sums up and what
// its button opens, in the window's language, instead of an empty window.
class QtSectionSummaryHelp : public QtTypedDiameter {};

TEST_P(QtSectionSummaryHelp, F1OnTheSummaryExplainsIt)
{
    const TDiameterCase& c = GetParam();
    CurrentAKItem = c.Item;
    vx::test::open_down_the_chain(c.Page);
    TvxForm* f = f_PageHostForm(c.Page);
    ASSERT_NE(f, nullptr);
    TMV* summary = nullptr;
    for (int i = 1; i <= f->Rows.Used && summary == nullptr; ++i)
        if (f->Rows[i].RowVisible && f->Rows[i].LinkedPage == 176) summary = &f->Rows[i];
    ASSERT_NE(summary, nullptr) << "no summary beside the diameter";
    expect_help_says(*summary, c.HelpSays);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, QtSectionSummaryHelp,
    ::testing::Values(TDiameterCase{"ConnectorGerman", page_id::ConnectorProduct, 34, 1, "", 0, false, "Abmessungen"},
                      TDiameterCase{"ConnectorEnglish", page_id::ConnectorProduct, 34, 2, "", 0, false, "Dimensions"},
                      // The summary of a section without designation reads "+++": the help says what it means.
                      TDiameterCase{"ConnectorMarkerGerman", page_id::ConnectorProduct, 34, 1, "", 0, false,
                                    "\x84+++\x93 hei\xDFt, dass noch keine angegeben sind"},
                      TDiameterCase{"ConnectorMarkerEnglish", page_id::ConnectorProduct, 34, 2, "", 0, false,
                                    "+++\x94 means none is given yet"},
                      TDiameterCase{"ChimneyGerman", page_id::ChimneyProduct, 1, 1, "", 0, false, "Eckenradius"},
                      TDiameterCase{"ChimneyEnglish", page_id::ChimneyProduct, 1, 2, "", 0, false, "corner radius"}),
    [](const ::testing::TestParamInfo<TDiameterCase>& i) { return std::string(i.param.Name); });

} // namespace
