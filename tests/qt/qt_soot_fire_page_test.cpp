// The wall-layer page of the free-standing flue on real Qt widgets: a layer
// thickness is typed with the keyboard, the soot-fire button is pressed with
// the mouse and the result page opens with its verdict.
#include "core/environment/environment_state.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "modules/ceramic_liner/ceramic_liner_state.h"
#include "modules/pages/module_pages.h"
#include "modules/soot_fire/soot_fire.h"
#include "modules/pages/soot_fire_pages.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "shell/start/startup.h"
#include "support/project_builder.h"
#include "support/soot_fire_project.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/text_table.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_element.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "qt/qt_click.h"
#include "qt/qt_host_forms.h"
#include "qt/qt_exposed.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWindow>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

using namespace vx::widgets;
using vx::qt::TQtBackend;

namespace {

// Drives the wall-layer page as a user would: SetUp builds a one-strand project, texts, forms and
// page table in process-wide state, the test sends Qt events to the real widgets, and TearDown
// clears forms and application again. XvfbModulePages reuses all of it, so a change to this setup
// also changes what the screenshots start from.
class QtSootFirePage : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(1);
        b.finish();
        ProgramFolder = std::string(VX_PROG_DIR_BUILT) + "/";
        // A failed ASSERT here ends SetUp only; GoogleTest then skips the test body but still runs
        // TearDown, which must therefore cope with a setup broken off at this point.
        ASSERT_TRUE(vx::load_selection_lists());
        UserCfg.Farbsatz.Code = 1;
        UserCfg.BSchriftgrad.Value = 9;
        vx::test::make_host_forms_on(backend);
        P_RegisterModulePages();
        P_FillPageTable(true);
        UiVisible = true;
        P_IvsDefaults();
        // A small wall: a thin liner, mineral wool, two thin skins.
        vx::test::set_free_standing_flue_layers({{420, "Mineralwolle", 0.002, 150, 1000, 0},
                                                 {420, "Mineralwolle", 0.05, 150, 1000, 0},
                                                 {420, "Mineralwolle", 0.001, 150, 1000, 0},
                                                 {420, "Mineralwolle", 0.001, 150, 1000, 0}});
    }
    void TearDown() override
    {
        // Runs before the fixture's members are destroyed, so events still queued are handled
        // while the backend is alive.
        vx::reset_forms_state();
        reset_application_state();
        QCoreApplication::processEvents();
    }
    // Finds a row by the value record it is bound to, not by caption, so the search does not
    // depend on the language. Rows count from 1 to Used. The result points into the form's own row
    // table and is nullptr when no row is bound to the record.
    static TMV* row_of(TValueRec rec)
    {
        TvxForm& f = *FormTable[fkDat0];
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].ValueRec == rec) return &f.Rows[i];
        return nullptr;
    }
    // Returns void because ASSERT_NE can only be used in such a function. A null widget ends this
    // helper alone, so callers check the widget themselves first.
    static void key(QWidget* w, int qtKey, const QString& text = {})
    {
        ASSERT_NE(w, nullptr);
        // Both events may live on the stack: sendEvent delivers at once and takes no ownership,
        // which postEvent would.
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(w, &release);
        process_messages();
    }
    TQtBackend backend;
};

TEST_F(QtSootFirePage, TypedThicknessThenTheSootFireButtonOpensTheVerdict)
{
    P_GotoPage(page_id::SootFireWallLayers);
    process_messages();
    TMV* thickness = row_of(&EDaten.RuBE.LayerE[2].Dicke);
    ASSERT_NE(thickness, nullptr);
    thickness->P_EnterRow();
    process_messages();
    ASSERT_EQ(f_ActiveElement(), thickness);
    // EditPart may be null, so that case is turned into a null widget and caught by the one ASSERT
    // below.
    QWidget* edit = thickness->EditPart() ? TQtBackend::view_of(*thickness->EditPart()) : nullptr;
    ASSERT_NE(edit, nullptr);
    // Select what stands there, then type 0.1 (m) and confirm.
    key(edit, Qt::Key_End);
    // Twelve backspaces from the end empty any text of up to twelve characters; further ones on an
    // empty field change nothing.
    for (int i = 0; i < 12; ++i) key(edit, Qt::Key_Backspace);
    // The digit key codes of Qt follow one another, so '1' gives Key_0 + 1 = Key_1, while '.'
    // needs its own code. The QString argument carries the character to be inserted.
    for (char c : std::string("0.1"))
        key(edit, c == '.' ? Qt::Key_Period : Qt::Key_0 + (c - '0'), QString(QChar(c)));
    key(edit, Qt::Key_Return);
    // 0.1 differs from each thickness SetUp gave (0.002, 0.05, 0.001), so an entry that was not
    // committed cannot pass here.
    EXPECT_DOUBLE_EQ(EDaten.RuBE.LayerE[2].Dicke.Value, 0.1);

    // The second calculation button, by the mouse.
    TMV* button = nullptr;
    TvxForm& f = *FormTable[fkDat0];
    // The button is known by its handler, again free of the caption's language. The loop does not
    // stop at a hit: if several rows match, the last one is pressed.
    for (int i = 1; i <= f.Rows.Used; ++i)
        if (f.Rows[i].RowKind == 'B' && f.Rows[i].OnExecute == P_IvsCalculateButton) button = &f.Rows[i];
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->OptionButton(), nullptr);
    ASSERT_TRUE(vx::test::left_click(*button->OptionButton()));
    process_messages();
    EXPECT_EQ(f_CurrentPageNo(), 148);
    EXPECT_EQ(IvsState[1], 1);
    TvxForm& results = *f_PageHostForm(page_id::SootFireResults);
    bool verdict = false;
    // The verdict's wording comes from the text table instead of being written out here, and may
    // stand anywhere within the hint of any panel. Once found, the flag stays true.
    for (int i = 1; i <= results.Panels.Used; ++i)
        verdict = verdict || results.Panels[i].Hint().find(f_Text2(st[2132])) != std::string::npos;
    EXPECT_TRUE(verdict);
}

// Every page of the modules on the screen with the program's German texts,
// saved as build/screens/m93_page_<n>.png: no caption shows a language-file
// key, an unfilled placeholder or "?" for a list text.
class XvfbModulePages : public QtSootFirePage {
protected:
    // Returns the offending texts rather than a yes or no, so that a failed comparison with the
    // empty list prints them.
    static std::vector<std::string> faults(TvxForm& f)
    {
        std::vector<std::string> bad;
        const auto check = [&bad](const std::string& text) {
            // A key is an 'S' with digits at positions 1 and 4: "S1234" is caught, "Summe" fails
            // at its second character and "S12" is too short. The cast is needed because isdigit
            // is undefined for negative values, which a plain char holding an umlaut may have.
            const bool key = text.size() >= 5 && text[0] == 'S' && std::isdigit(static_cast<unsigned char>(text[1])) &&
                             std::isdigit(static_cast<unsigned char>(text[4]));
            // "?" counts only as the whole text, so a caption that merely ends in a question mark
            // passes.
            if (key || text.find("%%") != std::string::npos || text.find("%s") != std::string::npos || text == "?")
                bad.push_back(text);
        };
        for (int i = 1; i <= f.Labels.Used; ++i) check(f.Labels[i].Caption());
        for (int i = 1; i <= f.Rows.Used; ++i) {
            check(f.Rows[i].f_EditText());
            check(f.Rows[i].Text);
        }
        return bad;
    }
    static void shoot(TvxForm& f, int page)
    {
        QWidget* w = TQtBackend::view_of(f);
        ASSERT_NE(w, nullptr);
        // The picture is taken from the screen and not rendered from the widget, so the window
        // must have been painted before the grab.
        vx::test::wait_until_shown_as_painted(w);
        std::filesystem::create_directories(std::string(VX_BUILD_DIR) + "/screens");
        // Window id 0 grabs the entire screen, including whatever else is standing on it.
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        const std::string file = std::string(VX_BUILD_DIR) + "/screens/m93_page_" + std::to_string(page) + ".png";
        EXPECT_TRUE(screen.save(QString::fromUtf8(file.c_str()), "PNG"));
    }
};

TEST_F(XvfbModulePages, ModulePagesOnTheScreenAreSavedAsPng)
{
    // Leaves the test before any text or project data is changed; TearDown still runs.
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    UserCfg.Sprache.Code = 1;
    ASSERT_TRUE(f_ReadTextkonstanten());
    vx::gTexts.SyntheticMessages = false;
    ASSERT_TRUE(vx::load_message_catalogue());
    // SetUp has loaded these lists already; they are loaded again now that the language and its
    // texts are in place.
    ASSERT_TRUE(vx::load_selection_lists());
    vx::test::set_free_standing_flue_designed();
    vx::test::set_free_standing_flue_layers({{14404, "Edelstahl 1.4404", 0.002, 7900, 500, 15},
                                             {420, "Kalziumsilikat", 0.1, 150, 1000, 0},
                                             {500, "Luftspalt, ruhend", 0.02, 1, 1000, 0.03},
                                             {100, "Schamotte", 0.001, 7850, 500, 50}});
    P_IvsDefaults();
    EDaten.RuBE.IVSMitRussbrandKlasse.Code = 1;
    // The pages below are opened directly and not by the button, so the calculation has to be run
    // here first.
    ASSERT_NE(f_IvsCalculate(1), 0);
    for (int page : {145, 146, 148, 149, 150, 151}) {
        // The same checks run for six pages; the trace adds the page number to a failure.
        SCOPED_TRACE(page);
        // The narrowing is harmless for these numbers: the largest, 151, fits into eight bits.
        P_GotoPage(static_cast<std::uint8_t>(page));
        TvxForm& f = *f_PageHostForm(page);
        EXPECT_EQ(f.PageNo, page);
        EXPECT_EQ(faults(f), std::vector<std::string>{});
        shoot(f, page);
    }
    // The ceramic liner's result on two strands.
    EDaten.KonzepE.xAnzE.Code = 2;
    // The result is filled in by hand instead of being calculated. Its numbers agree with the
    // flags: both mass flows are 5, between the limits 4.7 and 5.1, and both OK marks are true.
    TessmarState = 1;
    TTessmar& t = TessmarObject;
    t.StrandCount = 2;
    t.MassFlowMaxLimit = 5.1;
    t.MassFlowMinLimit = 4.7;
    t.MassFlowNom = t.MassFlowMinLoad = 5;
    t.ReserveNom = 0.1;
    t.ReserveMin = 0.3;
    t.NomOK = t.MinOK = true;
    t.ResultCode = 1;
    P_GotoPage(page_id::CeramicLinerResults);
    TvxForm& r = *f_PageHostForm(page_id::CeramicLinerResults);
    EXPECT_EQ(faults(r), std::vector<std::string>{});
    shoot(r, 127);
}

} // namespace
