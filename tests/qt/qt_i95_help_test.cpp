// The help window on real Qt widgets over page 61: F1 on the category row
// shows its help, the arrow keys in the open maker drop-down refresh it, and
// the maker button shows the maker's sheet with mail and links.
#include "core/datafiles/data_files.h"
#include "core/environment/environment_state.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "heaters/pages/heater_page.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "shell/project/current_items.h"
#include "shell/editions/default_program_settings.h"
#include "shell/help/help_form.h"
#include "shell/project/project_reset.h"
#include "shell/start/startup.h"
#include "support/heater_page_forms.h"
#include "support/project_builder.h"
#include "support/registered_pages.h"
#include "texts/info/info_texts.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/text_table.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "qt/qt_help_texts.h"
#include "qt/qt_host_forms.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

using namespace vx::widgets;
using vx::qt::TQtBackend;

namespace {

class QtHelpWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::new_default_project();
        TWerzE& w = EDaten.WerzE[1];
        w.KategorieVorwahl = w.Kategorie = vx::test::sel(70);
        w.Brennstoff = vx::test::sel(20);
        ASSERT_EQ(vx::test::open_program_texts(1), 0);
        UserCfg.WerzHerListe.Code = 2;
        UserCfg.Farbsatz.Code = 1;
        UserCfg.BSchriftgrad.Value = 9;
        vx::test::make_host_forms_on(backend);
        vx::test::heater_page_table(1);
        vx::gForms.HasUserInterface = true;
        UiVisible = true;
        CurrentWerz = 1;
        ASSERT_NE(P_CreateHilfeForm(), nullptr);
    }
    void TearDown() override { vx::test::close_help_and_forms(); }
    static THilfeForm& help() { return *vx::gHelpWindow.Form; }
    static std::string shown_text() { return vx::test::shown_help_text(); }
    static TMV* row(TValueRec rec)
    {
        TvxForm& f = *FormTable[fkDat0];
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].ValueRec == rec) return &f.Rows[i];
        return nullptr;
    }
    static QWidget* key_widget(TMV& r)
    {
        QWidget* w = r.EditPart() ? TQtBackend::view_of(*r.EditPart()) : nullptr;
        if (!w && r.CaptionPart()) w = TQtBackend::view_of(*r.CaptionPart());
        return w;
    }
    // What a user reads never shows a key or an unfilled placeholder.
    static void expect_real_text(const std::string& text)
    {
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find("%%"), std::string::npos) << text;
        EXPECT_EQ(text.find("%s"), std::string::npos) << text;
        EXPECT_EQ(text.find("$S"), std::string::npos) << text;
    }
    // The first shown row of the page that `is_row` picks, entered as a
    // click enters it (null, with a failure, when the page has none).
    template <typename IsRow>
    static TMV* entered_row(int page, IsRow is_row)
    {
        TvxForm& f = *f_PageHostForm(page);
        TMV* r = nullptr;
        for (int i = 1; i <= f.Rows.Used && !r; ++i)
            if (f.Rows[i].RowVisible && is_row(f.Rows[i])) r = &f.Rows[i];
        if (!r) {
            ADD_FAILURE() << "no such row on page " << page;
            return nullptr;
        }
        r->P_EnterRow();
        process_messages();
        return r;
    }
    // F1 on the row as a user presses it: the help window's text, checked
    // for keys and placeholders; a second F1 closes the window again.
    static std::string f1_text(TMV& r)
    {
        vx::test::press_key(key_widget(r), Qt::Key_F1);
        if (!help().Visible()) {
            ADD_FAILURE() << "F1 shows no help";
            return {};
        }
        const std::string text = shown_text();
        expect_real_text(text);
        vx::test::press_key(key_widget(r), Qt::Key_F1);
        process_messages();
        return text;
    }
    TQtBackend backend;
};

TEST_F(QtHelpWindow, F1ArrowKeysAndTheMakerButton)
{
    TWerzE& w = EDaten.WerzE[1];
    P_GotoPage(page_id::Heater);
    process_messages();
    TMV* category = row(&w.KategorieVorwahl);
    ASSERT_NE(category, nullptr);
    category->P_EnterRow();
    process_messages();
    vx::test::press_key(key_widget(*category), Qt::Key_F1);
    ASSERT_TRUE(help().Visible()) << "F1 shows the help of the category row";
    const std::string categoryHelp = shown_text();
    expect_real_text(categoryHelp);
    EXPECT_NE(help().TitleLabel.Caption().find(Abla[page_id::Heater].Caption), std::string::npos);

    // The maker list open: each arrow key shows the highlighted entry.
    TMV* maker = row(&w.Hersteller);
    ASSERT_NE(maker, nullptr);
    maker->P_EnterRow();
    process_messages();
    vx::test::press_key(key_widget(*maker), Qt::Key_F2);
    ASSERT_TRUE(maker->Dropped);
    ASSERT_NE(maker->DropListBox(), nullptr);
    QWidget* list = TQtBackend::view_of(*maker->DropListBox());
    ASSERT_NE(list, nullptr);
    std::vector<std::string> texts;
    for (int i = 0; i < 3; ++i) {
        vx::test::press_key(list, Qt::Key_Down);
        ASSERT_TRUE(help().Visible());
        texts.push_back(shown_text());
        expect_real_text(texts.back());
    }
    EXPECT_NE(texts[0], categoryHelp) << "the text follows the list";
    EXPECT_TRUE(texts[0] != texts[1] || texts[1] != texts[2]) << "each entry has its own explanation";
    vx::test::press_key(list, Qt::Key_Escape);
    process_messages();

    // The maker button shows the maker's sheet with mail and links.
    w.Hersteller = vx::test::sel(5);
    w.HerstInfo.Text = "Brenntec Heiztechnik GmbH;Ofenweg 4;12345;Musterstadt;Deutschland;01234 5678-0;"
                       "info@brenntec.example;DE:www.brenntec.example,brenntec.at;MAKER_BRENNTEC";
    P_GotoPage(page_id::Heater);
    process_messages();
    TvxForm& f = *FormTable[fkDat0];
    TDatSB* button = nullptr;
    const int makerTop = row(&w.Hersteller)->Top;
    for (int i = 1; i <= f.Buttons.Used; ++i)
        if (f.Buttons[i].GlyphName == "SB_Info" && std::abs(f.Buttons[i].Top() - (makerTop - 4)) < 8)
            button = &f.Buttons[i];
    ASSERT_NE(button, nullptr) << "the maker button";
    button->Click();
    process_messages();
    ASSERT_TRUE(help().Visible());
    EXPECT_EQ(help().MailAddress, "info@brenntec.example");
    EXPECT_TRUE(help().MailButton.Visible());
    EXPECT_EQ(help().Link(1).URL, "www.brenntec.example");
    EXPECT_EQ(help().Link(2).URL, "www.brenntec.at");
    EXPECT_TRUE(help().Link(2).Visible());
    EXPECT_EQ(help().View, 1);
    EXPECT_FALSE(help().HelpImage.Picture().empty()) << "the maker's picture from the store";
    const std::string sheet = shown_text();
    expect_real_text(sheet);
    EXPECT_NE(sheet.find("Brenntec Heiztechnik GmbH"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("info@brenntec.example"), std::string::npos) << sheet;
}

// The help window's own keys: F1 pressed there while it has the keys leaves
// it open (it is the key of the context help, not a close key), Escape
// closes it, and the window's help names Escape as the key that closes it.
TEST_F(QtHelpWindow, EscapeClosesTheHelpWindowAsItsHelpSays)
{
    P_GotoPage(page_id::Heater);
    process_messages();
    TMV* category = row(&EDaten.WerzE[1].KategorieVorwahl);
    ASSERT_NE(category, nullptr);
    category->P_EnterRow();
    process_messages();
    vx::test::press_key(key_widget(*category), Qt::Key_F1);
    ASSERT_TRUE(help().Visible());
    QWidget* window = TQtBackend::view_of(help().HelpText);
    if (!window) window = TQtBackend::view_of(help());
    ASSERT_NE(window, nullptr);
    vx::test::press_key(window, Qt::Key_F1);
    EXPECT_TRUE(help().Visible()) << "F1 in the help window does not close it";
    const std::string closing = vx::compose_info_text({22}, nullptr);
    expect_real_text(closing);
    EXPECT_NE(closing.find("Esc"), std::string::npos) << closing;
    EXPECT_EQ(closing.find("F1"), std::string::npos) << closing;
    vx::test::press_key(window, Qt::Key_Escape);
    EXPECT_FALSE(help().Visible()) << "Escape closes it";
}

// Where a flat roof is set and what it changes, as F1 says it in German and
// in English: on the outlet page (its first row and the height above the
// ridge) F1 names the concept page's row and entry that give the building
// its flat roof, by the words the screen shows, and the page of the outlet
// conditions by its title; F1 on that concept row names both entries. F1 on
// the wind pressure row at the page's end speaks of the row's caption.
TEST_F(QtHelpWindow, F1SaysWhereTheFlatRoofIsSetAndWhatItChanges)
{
    vx::test::register_program_pages();
    P_FillPageTable(true);
    for (std::int32_t language : {1, 2}) {
        SCOPED_TRACE(language);
        ASSERT_EQ(vx::test::open_program_texts(language), 0);
        const std::string rowName = f_Text1(st[33]), industrial = f_Text1(st[2682]);
        struct Case {
            int Page;
            std::int32_t Topic;
            std::vector<std::string> Named;
        };
        const Case cases[] = {
            {page_id::Concept, 4045, {industrial, f_Text1(st[2681])}},
            {page_id::ChimneyFittings, 4388, {rowName, industrial}},
            {page_id::ChimneyFittings, 4802, {rowName, industrial, f_Text1(st[468]), f_Text1(st[2442])}},
            // The wind pressure row: its help is about what its caption names,
            // and gives the values the program sets by itself.
            {page_id::ChimneyFittings, 4816, {f_Text1(st[2657]) + " (PL)", "40 Pa", "25 Pa"}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Topic);
            P_GotoPage(c.Page);
            process_messages();
            TMV* r = entered_row(c.Page, [&](const TMV& row) { return row.InfoIds[1] == c.Topic; });
            ASSERT_NE(r, nullptr) << "the row of topic " << c.Topic << " on page " << c.Page;
            const std::string text = f1_text(*r);
            for (const std::string& named : c.Named) EXPECT_NE(text.find(named), std::string::npos) << named << "\n" << text;
        }
    }
}

// F1 on the site page's ambient-air row, which shows the two coefficients
// as "SE auto, SH = 0.5": the help names both coefficients by their
// captions, says what "auto" stands for and how the page where they are
// entered is opened, in German and in English.
TEST_F(QtHelpWindow, F1OnTheAmbientAirRowNamesItsCoefficientsAndWhereTheyAreEntered)
{
    vx::test::register_program_pages();
    P_FillPageTable(true);
    for (std::int32_t language : {1, 2}) {
        SCOPED_TRACE(language);
        ASSERT_EQ(vx::test::open_program_texts(language), 0);
        P_GotoPage(page_id::Site);
        process_messages();
        TMV* r = entered_row(page_id::Site, [](const TMV& row) { return row.InfoIds[1] == 3390; });
        ASSERT_NE(r, nullptr) << "the ambient-air row of the site page";
        const std::string text = f1_text(*r);
        for (const std::string& named : {f_Text1(st[2247]), f_Text1(st[1405]), std::string("auto"), std::string("F2")})
            EXPECT_NE(text.find(named), std::string::npos) << named << "\n" << text;
    }
}

// The fan tick under a category whose name says "with fan" but which does
// not set the tick: F1 says what the tick changes and that it is set by
// hand for that category, in German and in English.
TEST_F(QtHelpWindow, F1OnTheFanTickSaysWhichCategoriesSetIt)
{
    vx::test::register_program_pages();
    P_FillPageTable(true);
    TWerzE& w = EDaten.WerzE[1];
    constexpr std::int32_t kSolidFuelWithFan = 54;
    constexpr int kSolidFuelWithFanText = 1293;
    w.KategorieVorwahl = w.Kategorie = vx::test::sel(kSolidFuelWithFan);
    w.Brennstoff = vx::test::sel(50);
    for (std::int32_t language : {1, 2}) {
        SCOPED_TRACE(language);
        ASSERT_EQ(vx::test::open_program_texts(language), 0);
        P_GotoPage(page_id::HeaterData);
        process_messages();
        EXPECT_EQ(w.MitGeblaese.Code, 1);
        TMV* r = entered_row(page_id::HeaterData, [&](const TMV& row) { return row.ValueRec == TValueRec{&w.MitGeblaese}; });
        ASSERT_NE(r, nullptr) << "the fan tick of the heat-output rows";
        const std::string text = f1_text(*r);
        EXPECT_NE(text.find(f_Text1(st[kSolidFuelWithFanText])), std::string::npos) << text;
        EXPECT_NE(text.find(language == 1 ? "selbst" : "yourself"), std::string::npos) << text;
    }
}

// The outlet page of a wood stove whose output the tick "With reference
// heat generator" has not taken: the line where the output is missing says
// to enter it or tick, and F1 on the tick says what it takes, in German and
// in English.
TEST_F(QtHelpWindow, TheOutletPageSaysThatTheTickTakesTheHeatGeneratorsOutput)
{
    vx::test::register_program_pages();
    P_FillPageTable(true);
    TWerzE& w = EDaten.WerzE[1];
    w.KategorieVorwahl = w.Kategorie = vx::test::sel(50);
    w.Brennstoff = vx::test::sel(50);
    w.QN[2].Value = 8;
    w.QN[2].State = 0;
    TBImschV& b = EDaten.KonzepE.BImSchVE;
    b.MitBezugsWerz.Code = 1;
    b.QNGesamt.Value = 0;
    constexpr std::int64_t kOutputMissingTickTakesIt = 98181;
    for (std::int32_t language : {1, 2}) {
        SCOPED_TRACE(language);
        ASSERT_EQ(vx::test::open_program_texts(language), 0);
        P_GotoPage(page_id::OutletPosition);
        process_messages();
        TvxForm& f = *f_PageHostForm(page_id::OutletPosition);
        const std::string missing = f_MeldText(kOutputMissingTickTakesIt);
        ASSERT_FALSE(missing.empty());
        bool said = false;
        for (int i = 1; i <= f.Labels.Used; ++i) said = said || f.Labels[i].Caption() == missing;
        EXPECT_TRUE(said) << "the line names the tick";
        TMV* r = entered_row(page_id::OutletPosition, [&](const TMV& row) { return row.ValueRec == TValueRec{&b.MitBezugsWerz}; });
        ASSERT_NE(r, nullptr);
        const std::string text = f1_text(*r);
        EXPECT_NE(text.find(language == 1 ? "Mit dem Haken" : "Ticked"), std::string::npos) << text;
        // Ticked, the stove's own output is read and the line is gone.
        b.MitBezugsWerz.Code = 2;
        P_GotoPage(page_id::OutletPosition);
        process_messages();
        EXPECT_DOUBLE_EQ(b.QNGesamt.Value, 8.0);
        b.MitBezugsWerz.Code = 1;
        b.QNGesamt.Value = 0;
    }
}

} // namespace
