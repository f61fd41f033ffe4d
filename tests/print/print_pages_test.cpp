// The print settings and print layout pages: the target filter, what the
// builders write into the configuration, their rows in order, the lists
// they fill and their handlers.
#include "core/ids/page_ids.h"
#include "print/layout_pages.h"
#include "print/print_pages.h"

#include "calc/record/calc_data.h"
#include "chimney/outlet_rules.h"
#include "texts/lists/picture_keys.h"
#include "texts/captions/composite_texts.h"
#include "ui/editor/text_editor.h"
#include "core/files/file_load_save.h"
#include "core/files/project_state.h"
#include "core/state/reset_all_state.h"
#include "print/printout/example_house.h"
#include "platform/widgets/application.h"
#include "core/records/working_records.h"
#include "modules/ceramic_liner/ceramic_liner_state.h"
#include "modules/masonry/masonry_state.h"
#include "modules/soot_fire/soot_fire_state.h"
#include "pages/settings_pages.h"
#include "platform/printing/printer.h"
#include "platform/printing/recording_printer.h"
#include "platform/widgets/recording_backend.h"
#include "print/print_pages_state.h"
#include "shell/window/actions.h"
#include "shell/editions/editions.h"
#include "support/heater_page_forms.h"
#include "support/project_builder.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/forms/forms_state.h"

#include "texts/info/help_texts.h"
#include "texts/languages/languages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Checks pages 162 to 171 of the print settings by building them against a recording widget
// backend and a recording printer, then reading the finished rows, buttons and labels. A test
// first writes the global state (UserCfg, EDaten, ResultsValid, EditionCode) and then opens a
// page, because the build reads that state and also corrects it. Both effects are tested: what the
// form shows and what the build left in the configuration. A setting changed after a page was
// opened therefore needs another open before its effect can be seen. Handlers, list fillers and
// file choosers are also called directly, and their results read from the work list, the message
// record or the configuration.
std::string text1(int n) { return f_Text1(st[n]); }

// One row of a page as the tests compare it.
struct Row {
    char Kind;
    std::string Layout;
    // Taken from InfoIds[1] of the form row. It need not be unique on a page: page 164 has six
    // rows with the id 9137.
    std::int32_t Id;
    std::string Caption;
    // Merges two conditions of the form row: input is enabled and ReadOnly is 0. A row that is
    // merely read-only therefore compares as not enabled.
    bool Enabled = true;
    // The default lets an expected row stop after the enabled flag; LinkedPage likewise stays 0
    // unless the row leads to another page.
    std::string ExtraGlyph{};
    std::uint8_t LinkedPage = 0;
    // Compares member by member, so a field added to Row takes part in the page comparison at once
    // and must also be filled in rows().
    bool operator==(const Row&) const = default;
};

// GoogleTest finds this operator when a comparison of rows fails and prints readable fields with
// it instead of raw bytes. LinkedPage is cast to int because a std::uint8_t would be written to
// the stream as a character.
std::ostream& operator<<(std::ostream& o, const Row& r)
{
    return o << "{" << r.Kind << " " << r.Layout << " " << r.Id << " " << r.Caption << " " << r.Enabled << " "
             << r.ExtraGlyph << " " << int(r.LinkedPage) << "}";
}

// Fixture for the page tests. It owns the recording backend and printer that the global state is
// pointed at, so both must live as long as pages are opened, and TearDown has to detach them
// before the members are destroyed.
class PrintPages : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    void TearDown() override
    {
        // Comes first so that no global pointer to the printer member is left behind when the
        // fixture goes.
        vx::printing::set_printer(nullptr);
        vx::reset_forms_state();
        vx::widgets::reset_application_state();
        std::filesystem::remove_all(dir_);
    }
    // Brings program state, pages and printer to a known start. The project builder resets the
    // program state, so the backend, the page table, the printer and the target can only be set up
    // after finish(). Tests that loop over editions call it again for each turn, and whatever they
    // set themselves must follow the call.
    void fresh()
    {
        vx::test::ProjectBuilder b;
        b.strand(1);
        b.finish();
        vx::test::recording_host_forms(backend);
        P_RegisterPrintPages();
        P_FillPageTable(true);
        UiVisible = true;
        // The order counts: the first queue is the one a layout that was never set up receives,
        // and the position in this list becomes the code of the printer in the selection list. The
        // second is there for the fax number test.
        printer.Queues = {"Office", "Tobit Fax"};
        vx::printing::set_printer(&printer);
        // Deliberately not in alphabetical order, so that the font list test can tell the sorted
        // names from the codes, which keep the positions given here.
        backend.FontFamilies = {"Liberation Serif", "DejaVu Sans", "Arial"};
        // 101 makes Drucker[1] the current layout, as 102 does for Drucker[2]. Tests change this
        // code to 200 for the clipboard, 300 for the text window or 400 for the report.
        UserCfg.xAktDrucker.Code = 101;
        std::filesystem::create_directories(dir_);
    }
    // Builds the page anew and returns the form that hosts it. The check of PageNo makes sure the
    // form really shows the page asked for, so that a test does not read the rows of an earlier
    // one.
    TvxForm& open(int page)
    {
        P_GotoPage(static_cast<std::uint8_t>(page), false, true);
        TvxForm* f = f_PageHostForm(page);
        EXPECT_NE(f, nullptr);
        EXPECT_EQ(f->PageNo, page);
        return *f;
    }
    static std::vector<Row> rows(TvxForm& f)
    {
        std::vector<Row> out;
        // The form's rows and labels count from 1 up to and including Used, while the returned
        // vector counts from 0: form row 2 is element 1 of the result.
        for (int i = 1; i <= f.Rows.Used; ++i) {
            TMV& r = f.Rows[i];
            out.push_back({r.Kind, r.LayoutCode, r.InfoIds[1], r.f_EditText(), r.InputEnabled && r.ReadOnly == 0,
                           r.ExtraGlyph, r.LinkedPage});
        }
        return out;
    }
    // Keeps page order and repeated ids, so the result serves both for checking the sequence and
    // for counting rows of one kind.
    static std::vector<std::int32_t> ids(TvxForm& f)
    {
        std::vector<std::int32_t> out;
        for (int i = 1; i <= f.Rows.Used; ++i) out.push_back(f.Rows[i].InfoIds[1]);
        return out;
    }
    // Returns the first row with the id, or nullptr if the page has none; tests use the null
    // result to show that a row is not offered. Where an id repeats, such as 9158 on page 164, the
    // later rows have to be reached by a loop of their own.
    static TMV* row(TvxForm& f, std::int32_t id)
    {
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].InfoIds[1] == id) return &f.Rows[i];
        return nullptr;
    }
    static std::vector<std::string> labels(TvxForm& f)
    {
        std::vector<std::string> out;
        for (int i = 1; i <= f.Labels.Used; ++i) out.push_back(f.Labels[i].Caption());
        return out;
    }
    // Compares the whole caption, so a label that merely contains the text does not count.
    static bool has_label(TvxForm& f, const std::string& text)
    {
        for (const std::string& l : labels(f))
            if (l == text) return true;
        return false;
    }
    // Writes the bytes unchanged, since binary mode prevents line-end translation, and replaces a
    // file of the same name. The temporary stream is closed at the end of its statement, so the
    // file is complete before the path is returned.
    std::string file(const std::string& name, const std::string& bytes)
    {
        const std::string path = dir_ + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // A 24-bit BMP of w x h pixels.
    std::string bmp(const std::string& name, int w, int h)
    {
        // BMP pixel rows are padded to a multiple of 4 bytes. A width of 300 gives 900 bytes and
        // needs no padding; a width of 10 would give 30 bytes, rounded up to 32.
        const int stride = (w * 3 + 3) / 4 * 4;
        // 54 is the 14-byte file header plus the 40-byte info header. The 300 x 150 logo comes to
        // 54 + 900 * 150 = 135054 bytes.
        const int size = 54 + stride * h;
        std::string b(static_cast<std::size_t>(size), '\0');
        // Stores the lowest n bytes of v from offset at, lowest byte first, as the format demands:
        // put(10, 54, 4) writes 36 00 00 00 in hexadecimal.
        auto put = [&b](int at, std::uint32_t v, int n) {
            for (int i = 0; i < n; ++i) b[static_cast<std::size_t>(at + i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
        };
        b[0] = 'B';
        b[1] = 'M';
        put(2, static_cast<std::uint32_t>(size), 4);
        // The fields from here on are the offset of the pixels, the info header's size, width,
        // height, one colour plane and 24 bits per pixel. What is not written stays zero, which
        // means no compression and black pixels.
        put(10, 54, 4);
        put(14, 40, 4);
        put(18, static_cast<std::uint32_t>(w), 4);
        put(22, static_cast<std::uint32_t>(h), 4);
        put(26, 1, 2);
        put(28, 24, 2);
        return file(name, b);
    }
    vx::widgets::TRecordingBackend backend;
    vx::printing::TRecordingPrinter printer;
    std::string dir_ = std::string(VX_TEST_TMP) + "/print_pages";
};

// The filter does two things in one call: it returns the letter that limits the target list, and
// it replaces a target that cannot be served. The table covers both, with the code before the call
// and the code expected after it.
TEST_F(PrintPages, TheTargetFilterFollowsResultsAndParts)
{
    struct Case {
        const char* name;
        std::int32_t tessmar;
        bool valid;
        std::int32_t ivs;
        std::vector<TAuswahlCode*> partsOn;
        std::int32_t setting;
        std::string letter;
        // Differs from setting just where neither results nor a printable part exist and the
        // target is the clipboard or the report: 200 and 400 both become 101, while layout 103
        // stays although the letter is the same.
        std::int32_t settingAfter;
    } cases[] = {
        {"successful ceramic-liner run", 1, true, 0, {}, 102, "D", 102},
        {"failed ceramic-liner run, valid results", -3, true, 0, {}, 102, "B", 102},
        {"no results, outlet position", 0, false, 0, {&UserCfg.DruBImSchV}, 200, "D", 200},
        {"no results, surface temperature", 0, false, 0, {&UserCfg.DruObT}, 102, "D", 102},
        {"free-standing flue without result", 0, false, 0, {&UserCfg.DruRUB}, 102, "C", 102},
        {"free-standing flue with result", 0, false, 1, {&UserCfg.DruRUB}, 102, "D", 102},
        {"nothing: the clipboard becomes layout 1", 0, false, 0, {}, 200, "C", 101},
        {"nothing: the report becomes layout 1", 0, false, 0, {}, 400, "C", 101},
        {"nothing: a layout stays", 0, false, 0, {}, 103, "C", 103},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one state, so the five parts are switched off (1) before the case
        // switches its own on (2); otherwise a part from an earlier case would keep the target
        // alive.
        for (TAuswahlCode* p : {&UserCfg.DruVBR, &UserCfg.DruRUB, &UserCfg.DruObT, &UserCfg.DruTROL,
                                &UserCfg.DruBImSchV})
            p->Code = 1;
        for (TAuswahlCode* p : c.partsOn) p->Code = 2;
        vx::gCeramicLiner.TessmarObject.ResultCode = c.tessmar;
        ResultsValid = c.valid ? 1 : 0;
        IvsState[1] = c.ivs;
        UserCfg.xAktDrucker.Code = c.setting;
        // This call has to come before the check of the setting, because it is what rewrites the
        // code.
        EXPECT_EQ(f_PrintTargetFilter(), c.letter);
        EXPECT_EQ(UserCfg.xAktDrucker.Code, c.settingAfter);
    }
}

TEST_F(PrintPages, FixedPartEditionsSetTheSixPartsAndOffersNoSetUpButton)
{
    // Edition 0 is the counter-case in which nothing is fixed.
    for (int edition : {90, 160, 100, 110, 150, 120, 122, 0}) {
        SCOPED_TRACE(edition);
        fresh();
        // Has to follow fresh(), which resets the program state along with the edition.
        EditionCode = edition;
        // All six parts start switched on, so a code of 1 after the build proves that the build
        // changed it.
        for (TAuswahlCode* p : {&UserCfg.DruDIN, &UserCfg.DruVBR, &UserCfg.DruObT, &UserCfg.DruRUB, &UserCfg.DruTROL,
                                &UserCfg.DruBImSchV})
            *p = TAuswahlCode{'C', 0, 2};
        TvxForm& f = open(162);
        const bool fixed = edition != 0;
        EXPECT_EQ(UserCfg.DruDIN.Code, 2);
        // These five end at 1 in edition 0 as well, since the small project has nothing to print
        // in them. What tells a fixed part from an empty one is the State: 129 when the edition
        // fixes it, otherwise 0.
        for (TAuswahlCode* p : {&UserCfg.DruVBR, &UserCfg.DruObT, &UserCfg.DruRUB, &UserCfg.DruTROL,
                                &UserCfg.DruBImSchV})
            EXPECT_EQ(p->Code, 1);
        EXPECT_EQ(UserCfg.DruDIN.State, fixed ? 129 : 0);
        EXPECT_EQ(UserCfg.DruRUB.State, fixed ? 129 : 0);
        TMV* din = row(f, 9036);
        ASSERT_NE(din, nullptr);
        EXPECT_EQ(din->ExtraGlyph, fixed ? "" : "SB_PrinterSet");
        // The speed button to the set-up page, except in the editions 90 and 100.
        bool setUp = false;
        for (int i = 1; i <= f.Buttons.Used; ++i) setUp = setUp || f.Buttons[i].GlyphName == "SB_PrinterSet";
        EXPECT_EQ(setUp, edition != 90 && edition != 100);
        EditionCode = 0;
    }
}

TEST_F(PrintPages, TheNoticesButtonShowsOnlyWithNoticesWaiting)
{
    // A remark that the printout leaves out is a notice waiting for the user.
    for (bool remark : {false, true}) {
        SCOPED_TRACE(remark);
        fresh();
        EDaten.AdrE.Bemerkung.Text = remark ? "Schornsteinfeger informieren" : "";
        // With the remarks switched off for printing, the text entered above becomes a notice;
        // without a text the same setting raises none.
        UserCfg.DruBem.Code = 1;
        TvxForm& f = open(162);
        bool info = false;
        for (int i = 1; i <= f.Buttons.Used; ++i) info = info || f.Buttons[i].GlyphName == "SB_Info";
        // The button also depends on info texts being available, so the expectation asks for that
        // too. The next check ties the pending flags to the remark alone.
        EXPECT_EQ(info, remark && f_InfoTextsAvailable() && f_PendingNoticeFlags() > 0);
        EXPECT_EQ(f_PendingNoticeFlags() > 0, remark);
    }
}

TEST_F(PrintPages, ThePreparationWritesWhatThePartsCanPrint)
{
    UserCfg.DruVBR.Code = UserCfg.DruRUB.Code = UserCfg.DruObT.Code = 2;
    UserCfg.DruTROL = TAuswahlCode{'C', 0, 2};
    IvsState[1] = 0;
    // An arbitrary value that the build would not produce by itself, so that a write to the field
    // would be noticed.
    EDaten.ObTE.TObf.Value = 123;
    ProjectModified = false;
    open(162);
    EXPECT_EQ(UserCfg.DruVBR.Code, 1) << "no network asks for a proof";
    EXPECT_EQ(UserCfg.DruRUB.Code, 1) << "no free-standing flue result";
    // The project has no surface-temperature input: the part is not
    // printed, and the stored value stays as it was: preparing the printout
    // changes nothing the project would save.
    EXPECT_EQ(EDaten.ObTE.TObf.Value, 123);
    EXPECT_EQ(UserCfg.DruObT.Code, 1);
    EXPECT_FALSE(ProjectModified);
    // The first build has already switched the parts off. The second one starts from that settled
    // state and must leave the project flag alone as well.
    open(162);
    EXPECT_FALSE(ProjectModified);
}

TEST_F(PrintPages, TheMasonryHeaterPartFollowsModuleA)
{
    struct Case {
        std::int32_t language;
        bool offered;
    } cases[] = {{3, false}, {1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        UserCfg.Sprache.Code = c.language;
        // Switched on again in each turn, because the build of the previous turn has set the code
        // to 1.
        UserCfg.DruTROL = TAuswahlCode{'C', 0, 2};
        TvxForm& f = open(162);
        EXPECT_EQ(f_TrolGOAOffered(), c.offered);
        // Where the part is not offered its row is missing and its State is 129. Where it is
        // offered the row appears, yet the code still falls to 1 for want of a heater.
        EXPECT_EQ(UserCfg.DruTROL.State, c.offered ? 0 : 129);
        EXPECT_EQ(row(f, 9040) != nullptr, c.offered);
        // No masonry heater in the project: the part is not printed.
        EXPECT_EQ(UserCfg.DruTROL.Code, 1);
    }
}

TEST_F(PrintPages, TheReportTurnsLongPrintoutKindsIntoTheNormalOne)
{
    struct Case {
        std::int32_t setting, kind, kindAfter;
        std::string filter;
    } cases[] = {{400, 4, 2, "B"}, {400, 3, 3, "B"}, {101, 4, 4, "A"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting * 10 + c.kind);
        // Without valid results the build would turn the report target 400 into layout 101, and
        // the cases for the report would test the wrong target.
        ResultsValid = 1;
        UserCfg.xAktDrucker.Code = c.setting;
        UserCfg.AusdruckArt.Code = c.kind;
        TvxForm& f = open(162);
        EXPECT_EQ(UserCfg.AusdruckArt.Code, c.kindAfter);
        ASSERT_NE(row(f, 9020), nullptr);
        EXPECT_EQ(row(f, 9020)->ListFilter, c.filter);
    }
}

TEST_F(PrintPages, Page162RowsInOrder)
{
    ResultsValid = 1;
    UserCfg.Drucker[1].Typ.Text = "Office";
    TvxForm& f = open(162);
    const std::string set = "SB_PrinterSet";
    std::vector<Row> expected = {
        {'A', "N.X1", 9010, st[292], true, set},
        {'A', "N.X1", 9100, st[668], true, set},
        {'C', "0.X", 9036, st[33], true, set},
        {'C', "0.X", 9037, st[2492], true, set},
        {'C', "0.X", 9039, st[1839], true, set},
        {'C', "0.X", 9038, st[2320], true, set},
    };
    // Whether these two rows exist depends on the program's own conditions, so the expectation
    // asks the same functions and inserts the rows at their place in the order.
    if (f_TrolGOAOffered()) expected.push_back({'C', "0.X", 9040, st[1134], true, set});
    if (f_BImSchVProofActive()) expected.push_back({'C', "0.X", 9041, st[462], true, set});
    for (const Row& r : std::vector<Row>{{'F', "N.X1", 9192, st[2615], true, "", 163},
                                         {'F', "N.X1", 9196, st[585], true, "", 164},
                                         {'F', "N.X1", 9194, st[215], true, "", 164},
                                         {'A', "N.X1", 9020, st[288], true, set},
                                         {'A', "N.X1", 9022, st[758], true, ""},
                                         {'B', "N.P26", 9060, f_PrintButtonCaption(1), true, ""}})
        expected.push_back(r);
    // Compares the complete page, so an added, missing or moved row fails here. The lines after it
    // check what Row does not hold: lists, handlers and glyph.
    EXPECT_EQ(rows(f), expected);
    EXPECT_EQ(row(f, 9010)->ListIds[1], 9010);
    EXPECT_EQ(row(f, 9010)->OnCommit, P_OnTargetCommitted);
    EXPECT_EQ(row(f, 9100)->OnList, P_F2DruckerTyp);
    EXPECT_EQ(row(f, 9037)->OnCommit, P_OnPrintVbrChanged);
    EXPECT_EQ(row(f, 9022)->OnList, P_FillRecipientList);
    EXPECT_EQ(row(f, 9060)->RowGlyph, f_OutputTargetPicName(1));

    // Layout 0 (the clipboard): no printer to choose, no attachments.
    UserCfg.xAktDrucker.Code = 200;
    TvxForm& g = open(162);
    // Element 1 is the second row of the page, the printer choice with the id 9100. Unlike the
    // rows that are left out, it stays visible and is just disabled.
    EXPECT_FALSE(rows(g)[1].Enabled);
    EXPECT_FALSE(row(g, 9196)->InputEnabled && row(g, 9196)->ReadOnly == 0);
    EXPECT_EQ(row(g, 9060)->f_EditText(), f_PrintButtonCaption(0));
}

// The schematic is off in a new user's settings: the print page then says
// where it is switched on, with the captions of the parts' row and of the
// switch, for the targets that print it; once it is on, or for the
// clipboard and the text window, the note is gone.
TEST_F(PrintPages, ThePrintPageSaysHowToSwitchTheSchematicOn)
{
    // Keeps the targets 200 and 400 from being replaced by layout 1, which would change what the
    // cases expect.
    ResultsValid = 1;
    // The expected note is put together from the captions now in the text table, so it follows a
    // change of those captions.
    const std::string note = f_MeldTextFilled(97630, {f_Text1(st[2615]), f_Text1(st[1119])});
    struct Case {
        std::int32_t schematic, target;
        bool noted;
    };
    for (const Case c : {Case{1, 100, true}, Case{2, 100, false}, Case{1, 200, false}, Case{1, 300, false},
                         Case{1, 400, true}}) {
        SCOPED_TRACE(std::to_string(c.schematic) + " " + std::to_string(c.target));
        UserCfg.DruGrafik.Code = c.schematic;
        UserCfg.xAktDrucker.Code = c.target;
        EXPECT_EQ(has_label(open(162), note), c.noted);
    }
}

TEST_F(PrintPages, OemEditionsFixTheRecipientAndLimitThePrintoutKind)
{
    EditionCode = 160;
    // Starts with recipient 3, so the code 1 found afterwards must come from the build.
    UserCfg.AusdruckEmpfaenger = TAuswahl{'A', 0, 3, ""};
    TvxForm& f = open(162);
    EXPECT_EQ(UserCfg.AusdruckEmpfaenger.Code, 1);
    EXPECT_EQ(UserCfg.AusdruckEmpfaenger.State, 129);
    EXPECT_EQ(row(f, 9022), nullptr);
    EXPECT_EQ(row(f, 9020)->ListIds[1], 9020);
    EXPECT_EQ(f_PrintKindMaxCode(), 3);
    EditionCode = 0;
    // The largest 32-bit value, which in effect means no limit on the kind of printout.
    EXPECT_EQ(f_PrintKindMaxCode(), 2147483647);
}

TEST_F(PrintPages, WithoutAnInstalledPrinterTheNoticeStandsInPlaceOfThePrintButton)
{
    printer.Queues.clear();
    ResultsValid = 1;
    TvxForm& f = open(162);
    EXPECT_EQ(row(f, 9060), nullptr);
    EXPECT_TRUE(has_label(f, text1(113)));
    EXPECT_TRUE(has_label(f, f_MeldText(40018)));
    // Without a layout no printer is needed.
    UserCfg.xAktDrucker.Code = 200;
    TvxForm& g = open(162);
    ASSERT_NE(row(g, 9060), nullptr);
    // The glyph of the clipboard target has the index 2, while its button caption has the index 0
    // in the test of the rows of page 162. The two functions number the targets differently, so
    // the indexes must not be exchanged.
    EXPECT_EQ(row(g, 9060)->RowGlyph, f_OutputTargetPicName(2));
}

TEST_F(PrintPages, TheListsOfPrintersRecipientsAndFonts)
{
    P_F2DruckerTyp();
    // The leading number is the position of the queue and becomes the code of the choice.
    EXPECT_EQ(AwWorkList, (std::vector<std::string>{"1;;00;;;;Office;;;;;", "2;;00;;;;Tobit Fax;;;;;"}));
    printer.Queues.clear();
    P_F2DruckerTyp();
    // An empty list is not left empty: it gets a single entry with the code -10 and an explaining
    // text. The font list does the same below.
    EXPECT_EQ(AwWorkList, (std::vector<std::string>{"-10;;00;;;;" + text1(1323) + ";;;;"}));

    EDaten.AdrE.SubAdresse[2].Item[1].Text = "Gasthof";
    EDaten.AdrE.SubAdresse[2].Item[2].Text = "Linde";
    EDaten.AdrE.SubAdresse[2].Item[5].Text = "Kassel";
    EDaten.AdrE.SubAdresse[4].Item[2].Text = "Ofenbau Kern";
    P_FillRecipientList();
    // All four address kinds are listed even when nothing is entered; those then show N. A. The
    // name is joined from the filled items with single blanks, so items 1, 2 and 5 of the second
    // address give Gasthof Linde Kassel and an empty item leaves no gap.
    EXPECT_EQ(AwWorkList,
              (std::vector<std::string>{"1;;00;Adr_Adr;;;N. A.;(" + text1(135) + ");;;",
                                        "2;;00;Adr_Bau;;;Gasthof Linde Kassel;(" + f_AdrKindCaption(0) + ");;;",
                                        "3;;00;Adr_BSM;;;N. A.;(" + text1(519) + ");;;",
                                        "4;;00;Adr_Fir;;;Ofenbau Kern;(" + text1(290) + ");;;"}));

    P_FillFontList();
    // Sorted by name, but numbered by position in the backend's list: Arial comes first here and
    // keeps the code 3.
    EXPECT_EQ(AwWorkList, (std::vector<std::string>{"3;;00;;;;Arial;;;;;", "2;;00;;;;DejaVu Sans;;;;;",
                                                    "1;;00;;;;Liberation Serif;;;;;"}));
    backend.FontFamilies.clear();
    P_FillFontList();
    EXPECT_EQ(AwWorkList, (std::vector<std::string>{"-10;;00;;;;" + text1(1331) + ";;;;"}));
}

TEST_F(PrintPages, ALayoutNeverSetUpNamesTheDefaultPrinterAndAFont)
{
    struct Case {
        std::vector<std::string> queues;
        std::string printer;
        std::int32_t code;
    } cases[] = {{{"Office", "Tobit Fax"}, "Office", 1}, {{}, text1(1323), -10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printer);
        printer.Queues = c.queues;
        TDrucker& L = UserCfg.Drucker[1];
        // The question mark stands for a layout that was never set up. The build replaces it with
        // the first queue and code 1 or, without a queue, with the same text and code -10 that the
        // printer list shows.
        L.Typ = TAuswahl{'A', 0, 0, "?"};
        L.Schrift = TAuswahl{'A', 0, 0, "?"};
        open(162);
        EXPECT_EQ(L.Typ.Text, c.printer);
        EXPECT_EQ(L.Typ.Code, c.code);
        EXPECT_NE(L.Schrift.Text, "?");
        EXPECT_FALSE(L.Schrift.Text.empty());
    }
    // A chosen printer stays, installed or not.
    UserCfg.Drucker[1].Typ.Text = "Plotter";
    open(165);
    EXPECT_EQ(UserCfg.Drucker[1].Typ.Text, "Plotter");
}

TEST_F(PrintPages, TheCheckHandlersOnlyInform)
{
    struct Case {
        void (*handler)();
        std::int64_t message;
        int title;
    } cases[] = {{P_OnPrintVbrChanged, 31110, 2497},
                 {P_OnPrintObtChanged, 31120, 1839},
                 {P_OnPrintRubChanged, 31130, 2316},
                 {P_OnPrintTrolChanged, 31140, 1134},
                 {P_OnPrintBImSchVChanged, 31150, 1134}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Cleared before each handler, so that the message of the previous one cannot satisfy the
        // checks.
        MeldRec = TMeldRec{};
        UserCfg.DruVBR.Code = 2;
        const TUserCfg before = UserCfg;
        c.handler();
        EXPECT_EQ(MeldRec.kind, 3);
        EXPECT_EQ(MeldRec.title, text1(c.title));
        EXPECT_EQ(MeldRec.text, f_MeldText(c.message));
        EXPECT_EQ(UserCfg.DruVBR.Code, before.DruVBR.Code);
    }
}

TEST_F(PrintPages, Page163FollowsTheExpertModeAndTheTarget)
{
    for (int expert : {2, 1}) {
        SCOPED_TRACE(expert);
        CommonData1.GutachterModus.Code = expert;
        TvxForm& f = open(163);
        // The setting is taken from the expert mode on every build and marked with State 129; the
        // value stored before does not matter.
        EXPECT_EQ(UserCfg.DruHinweisGut.Code, expert);
        EXPECT_EQ(UserCfg.DruHinweisGut.State, 129);
        EXPECT_EQ(row(f, 9090) != nullptr, expert == 2);
    }
    UserCfg.DruBem.Code = 1;
    TvxForm& f = open(163);
    const auto r = rows(f);
    std::vector<std::int32_t> address;
    // Picks out three rows and checks their order among themselves; other rows may stand between
    // them.
    for (const Row& x : r)
        if (x.Id == 9034 || x.Id == 9025 || x.Id == 9026) address.push_back(x.Id);
    EXPECT_EQ(address, (std::vector<std::int32_t>{9034, 9025, 9026}));
    EXPECT_FALSE(row(f, 9045)->InputEnabled) << "page 1 remarks only with the remarks";
    ASSERT_NE(row(f, 9049), nullptr);
    UserCfg.xAktDrucker.Code = 300;
    EXPECT_EQ(row(open(163), 9049), nullptr) << "no graphics in the text window";
}

TEST_F(PrintPages, Page164ShowsSixAttachmentsAndSwitchesOffMissingFiles)
{
    const std::string doc = file("Angebot.rtf", "{\\rtf1 Offer\\par}");
    // All ten attachments are switched on, though the page shows six, so that the switching off of
    // the hidden ones can be seen as well.
    for (int n = 0; n <= 9; ++n) UserCfg.DruAnhang[n] = TAuswahlCode{'C', 0, 2};
    UserCfg.AnhangPfad[0].Text = doc;
    UserCfg.AnhangPfad[1].Text = dir_ + "/gone.rtf";
    UserCfg.AnhangAuswahlS[1].Text = "gone";
    TvxForm& f = open(164);
    int chooseRows = 0;
    for (const std::int32_t id : ids(f)) chooseRows += id == 9137;
    EXPECT_EQ(chooseRows, 6);
    EXPECT_EQ(UserCfg.DruAnhang[0].Code, 2);
    EXPECT_EQ(UserCfg.DruAnhang[0].State, 0);
    EXPECT_EQ(UserCfg.DruAnhang[1].Code, 1);
    // A path whose file does not exist switches the attachment off, sets State 129 and replaces
    // the stored name by a fixed text. Attachment 0 with its existing file keeps code 2 and State
    // 0.
    EXPECT_EQ(UserCfg.DruAnhang[1].State, 129);
    EXPECT_EQ(UserCfg.AnhangAuswahlS[1].Text, f_LowerFirst(text1(1327)));
    for (int n = 6; n <= 9; ++n) EXPECT_EQ(UserCfg.DruAnhang[n].Code, 1) << n;
    // The delete buttons: only the existing file's is enabled.
    std::vector<bool> deletable;
    for (int i = 1; i <= f.Rows.Used; ++i)
        if (f.Rows[i].InfoIds[1] == 9158) deletable.push_back(f.Rows[i].ReadOnly == 0);
    EXPECT_EQ(deletable, (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_TRUE(has_label(f, f_MeldText(41100)));
    // Without a layout the page stays empty.
    UserCfg.xAktDrucker.Code = 200;
    EXPECT_EQ(open(164).Rows.Used, 0);
}

TEST_F(PrintPages, ChoosingClearingAndEditingAttachments)
{
    const std::string doc = file("Lageplan.rtf", "{\\rtf1 Site plan\\par}");
    // A cancelled dialog changes nothing.
    UserCfg.AnhangPfad[2].Text = "";
    // No dialog answer has been queued yet, which the backend treats as a cancelled dialog.
    P_ChooseAttachmentFile(2);
    EXPECT_EQ(UserCfg.AnhangPfad[2].Text, "");
    // Queues the answer for the next file dialog: the function enters the file name and returns
    // true for OK. The path is captured by value, so the function does not depend on the local
    // variable.
    backend.FileDialogAnswers.push_back([doc](TFileDialog& d) {
        d.FileName = doc;
        return true;
    });
    P_ChooseAttachmentFile(2);
    EXPECT_EQ(UserCfg.AnhangPfad[2].Text, doc);
    EXPECT_EQ(UserCfg.AnhangAuswahlS[2].Text, "Lageplan");
    // Choosing a file also switches the attachment on, and the name shown is the file name without
    // folder and extension.
    EXPECT_EQ(UserCfg.DruAnhang[2].Code, 2);

    // Loading it into the document pane; the same one again does not ask.
    P_EditAttachment(2);
    EXPECT_EQ(EditedAttachment, 2);
    TEditor& pane = *f_PaneOfIndex(0);
    EXPECT_NE(pane.PlainLines().front().find("Site plan"), std::string::npos);
    pane.Modified = 1;
    vx::gTexts.MeldLog.clear();
    P_EditAttachment(2);
    EXPECT_TRUE(vx::gTexts.MeldLog.empty());
    // Another attachment while the pane is modified asks first.
    UserCfg.AnhangPfad[3].Text = doc;
    // Set again so that the question does not depend on what the previous call left in the flag.
    pane.Modified = 1;
    vx::gTexts.MeldAnswer = false;
    P_EditAttachment(3);
    ASSERT_FALSE(vx::gTexts.MeldLog.empty());
    EXPECT_EQ(vx::gTexts.MeldLog.front().text, f_MeldText(10012));
    EXPECT_EQ(vx::gTexts.MeldLog.front().buttons, 2);
    // The question was answered with no, and attachment 3 is loaded all the same: the answer does
    // not decide whether the pane moves on to the other attachment.
    EXPECT_EQ(EditedAttachment, 3);

    P_ClearAttachmentFile(2);
    EXPECT_EQ(UserCfg.AnhangPfad[2].Text, "");
}

TEST_F(PrintPages, TheFaxNumberTakesTheRecipientsFaxAndSetsTheCopies)
{
    UserCfg.Drucker[1].Typ.Text = "Tobit Fax";
    UserCfg.AusdruckEmpfaenger.Code = 3;
    EDaten.AdrE.SubAdresse[3].Item[12].Text = "0561 998877";
    // State 1 lets the build fill in the recipient's fax number. The typed number further down has
    // State 0 and is therefore kept.
    PrintFaxNumber.State = 1;
    TvxForm& f = open(162);
    ASSERT_NE(row(f, 9052), nullptr);
    EXPECT_EQ(PrintFaxNumber.Text, "0561 998877");
    UserCfg.DruKopien.Code = 3;
    P_OnFaxNumberCommitted();
    // The number of copies reaches the printer when the fax number is committed, not when the
    // setting changes.
    EXPECT_EQ(vx::printing::Printer().Copies, 3);
    // A number the user typed stays.
    PrintFaxNumber = TAuswahl{'A', 0, 0, "0800 1"};
    open(162);
    EXPECT_EQ(PrintFaxNumber.Text, "0800 1");
}

TEST_F(PrintPages, FontRowsAndTheirLimitsDependOnTheLayout)
{
    struct Case {
        int page;
        std::int32_t setting;
        // low and high are the bounds of the usual range, min and max those of what may be
        // entered. Page 165 goes from 0 to 24 and 0 to 48, while page 166 has 8 to 12 and 6 to 14
        // whether or not a layout is the target.
        double low, high, min, max;
    } cases[] = {{165, 200, 0, 24, 0, 48}, {166, 101, 8, 12, 6, 14}, {166, 200, 8, 12, 6, 14}};
    ResultsValid = 1; // the clipboard stays a target
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page * 1000 + c.setting);
        UserCfg.xAktDrucker.Code = c.setting;
        TvxForm& f = open(c.page);
        TMV* size = row(f, 9120);
        ASSERT_NE(size, nullptr);
        EXPECT_EQ(size->RangeLow, c.low);
        EXPECT_EQ(size->RangeHigh, c.high);
        EXPECT_EQ(size->MinValue, c.min);
        EXPECT_EQ(size->MaxValue, c.max);
        EXPECT_EQ(row(f, 9110)->OnList, P_FillFontList);
        // The margins only on a layout page.
        EXPECT_EQ(row(f, 9140) != nullptr, c.page == page_id::PrintMargins && c.setting == 101);
    }
    UserCfg.xAktDrucker.Code = 101;
    TvxForm& f = open(166);
    EXPECT_EQ(ids(f), (std::vector<std::int32_t>{9140, 9144, 9142, 9143, 9110, 9112, 9120, 9130}));
    EXPECT_EQ(row(f, 9144)->RangeLow, 0.08);
}

TEST_F(PrintPages, Page165SummarisesTheLayoutAndSwitchesTheLetterheadSpace)
{
    TDrucker& L = UserCfg.Drucker[1];
    L.DruFirKo.Code = 1;
    L.DruSpaceAdr.Code = 2;
    L.DruSpaceFirKo.Code = 1;
    TvxForm& f = open(165);
    // The build has raised this code from 1 to 2, given the two settings above it.
    EXPECT_EQ(L.DruSpaceFirKo.Code, 2);
    std::vector<std::uint8_t> linked;
    for (const Row& r : rows(f))
        if (r.Kind == 'F') linked.push_back(r.LinkedPage);
    EXPECT_EQ(linked, (std::vector<std::uint8_t>{168, 169, 170, 166, 167, 171}));
    // Edition 160: no window rows to the logo and letterhead.
    EditionCode = 160;
    linked.clear();
    for (const Row& r : rows(open(165)))
        if (r.Kind == 'F') linked.push_back(r.LinkedPage);
    // Compared with the full list, the links to pages 168, 169 and 171 are gone; the others keep
    // their order.
    EXPECT_EQ(linked, (std::vector<std::uint8_t>{170, 166, 167}));
    // Editions 90 and 100: every layout page is empty.
    for (int edition : {90, 100}) {
        EditionCode = edition;
        for (int page = 165; page <= 171; ++page) EXPECT_EQ(open(page).Rows.Used, 0) << edition << " " << page;
    }
    EditionCode = 0;
}

TEST_F(PrintPages, TheLogoKeepsItsAspectRatio)
{
    TDrucker& L = UserCfg.Drucker[1];
    L.LogoPfad.Text = bmp("logo.bmp", 300, 150);
    struct Case {
        std::int32_t mode;
        // The picture is twice as wide as it is high. In mode 1 the width leads: 0.04 / 2 gives a
        // height of 0.02. In mode 2 the height leads: 0.03 * 2 gives a width of 0.06. The value
        // 0.5 is the one that must be overwritten.
        double width, height, widthAfter, heightAfter;
    } cases[] = {{1, 0.04, 0.5, 0.04, 0.02}, {2, 0.5, 0.03, 0.06, 0.03}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        LogoSizeMode = c.mode;
        L.LogoB.Value = c.width;
        L.LogoH.Value = c.height;
        TvxForm& f = open(168);
        // No handler has been called at this point, so building the page is enough to correct the
        // size.
        EXPECT_DOUBLE_EQ(L.LogoB.Value, c.widthAfter);
        EXPECT_DOUBLE_EQ(L.LogoH.Value, c.heightAfter);
        EXPECT_EQ(row(f, 9179)->OnCommit, P_OnLogoWidthChanged);
        EXPECT_EQ(row(f, 9178)->OnCommit, P_OnLogoHeightChanged);
    }
    EXPECT_EQ(f_LogoDisplayName(), "logo");
    // A file that is no picture counts as missing: no size rows.
    struct Missing {
        const char* name;
        std::string path;
    } missing[] = {{"gone", dir_ + "/gone.bmp"}, {"no picture", file("text.bmp", "not a picture")}};
    for (const Missing& m : missing) {
        SCOPED_TRACE(m.name);
        L.LogoPfad.Text = m.path;
        L.LogoB.Value = 0.04;
        TvxForm& f = open(168);
        EXPECT_EQ(row(f, 9179), nullptr);
        EXPECT_EQ(row(f, 9158)->ReadOnly, 1) << "the delete button is disabled";
        // Without a readable picture there is no ratio to apply, so the stored width stays.
        EXPECT_DOUBLE_EQ(L.LogoB.Value, 0.04);
    }
    EXPECT_EQ(f_LogoDisplayName(), text1(1326));
    // Choosing (the dialog) and clearing.
    const std::string logo = bmp("firm.bmp", 20, 10);
    backend.FileDialogAnswers.push_back([logo](TFileDialog& d) {
        d.FileName = logo;
        return true;
    });
    P_ChooseLogoFile();
    EXPECT_EQ(L.LogoPfad.Text, logo);
    P_ClearLogoFile();
    EXPECT_EQ(L.LogoPfad.Text, "");
    // Not a layout page: the notice only.
    UserCfg.xAktDrucker.Code = 200;
    TvxForm& g = open(168);
    EXPECT_TRUE(has_label(g, f_MeldText(40080)));
}

TEST_F(PrintPages, Page170TelephoneRowsAndTheAddressFont)
{
    TDrucker& L = UserCfg.Drucker[1];
    L.Schrift.Text = "DejaVu Sans";
    L.AdrSchrift.Text = "?";
    L.AdrSchriftIdSchrift.Code = 1;
    for (int tel : {1, 2}) {
        SCOPED_TRACE(tel);
        L.AdrTelDrucken.Code = tel;
        TvxForm& f = open(170);
        for (std::int32_t id : {9452, 9450}) {
            ASSERT_NE(row(f, id), nullptr);
            // With code 1 the telephone rows remain on the page but are read-only; code 2 opens
            // them for input.
            EXPECT_EQ(row(f, id)->ReadOnly == 0, tel == 2) << id;
        }
    }
    // As long as AdrSchriftIdSchrift is 1, an address font that was never set takes the font of
    // the layout.
    EXPECT_EQ(L.AdrSchrift.Text, "DejaVu Sans");
    L.AdrSchriftIdSchrift.Code = 2;
    EXPECT_EQ(row(open(170), 9410), nullptr);
}

TEST_F(PrintPages, PrintSettingsLeaveTheProjectFlagAlone)
{
    // The first build of page 162 takes the surface temperature into the
    // project; after that the pages change nothing of it.
    open(162);
    for (int page = 162; page <= 171; ++page) {
        SCOPED_TRACE(page);
        // Cleared before each page, so a failure points to the page that set the flag.
        ProjectModified = false;
        open(page);
        EXPECT_FALSE(ProjectModified);
    }
}

TEST_F(PrintPages, LetterheadChosenClearedAndEdited)
{
    TDrucker& L = UserCfg.Drucker[1];
    const std::string head = file("Kopf Firma.rtf", "{\\rtf1 Ofenbau Kern\\par}");
    backend.FileDialogAnswers.push_back([head](TFileDialog& d) {
        d.FileName = head;
        return true;
    });
    P_ChooseLetterheadFile();
    EXPECT_EQ(L.FirKoPfad.Text, head);
    EXPECT_EQ(f_LetterheadDisplayName(), "Kopf Firma");
    TvxForm& f = open(169);
    ASSERT_NE(row(f, 9150), nullptr) << "the distance row with a file";
    // The row has the id 9150 but uses the list of 9140, the row that heads the margins on page
    // 166.
    EXPECT_EQ(row(f, 9150)->ListIds[1], 9140);
    P_EditLetterhead();
    // The letterhead is edited in pane 2, the attachments in pane 0.
    const std::vector<std::string> lines = f_PaneOfIndex(2)->PlainLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("Ofenbau Kern"), std::string::npos);
    P_ClearLetterheadFile();
    EXPECT_EQ(L.FirKoPfad.Text, "");
    EXPECT_EQ(f_LetterheadDisplayName(), text1(1326));
    EXPECT_EQ(row(open(169), 9150), nullptr);
}

TEST_F(PrintPages, TheResultOptionsClearTheResults)
{
    ResultsValid = 1;
    P_OnResultOptionChanged();
    EXPECT_EQ(ResultsValid, 0);
}

// The print button of page 162 with the clipboard as the target.
TEST_F(PrintPages, TheClipboardTargetAndThePrintButtonPutThePrintoutOnTheClipboard)
{
    // Replaces the fixture's small project with a computed one, since a printout needs results.
    // The backend, pages and printer are then set up a second time, as fresh() did for the first
    // project.
    ASSERT_TRUE(vx::testing::computed_example_house());
    vx::testing::example_house_print_settings();
    vx::test::recording_host_forms(backend);
    P_RegisterPrintPages();
    P_FillPageTable(true);
    UiVisible = true;
    vx::printing::set_printer(&printer);
    UserCfg.xAktDrucker.Code = 201;
    UserCfg.DispPrintSeiten.Code = 1;
    UserCfg.DispPrintDialog.Code = 1;
    TvxForm& f = open(162);
    EXPECT_EQ(UserCfg.xAktDrucker.Code, 201) << "valid results keep the target";
    TMV* button = row(f, 9060);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->RowGlyph, "SB_ToClip");
    button->OnExecute();
    const std::string clip = vx::widgets::clipboard();
    EXPECT_NE(clip.find("Beispielprojekt"), std::string::npos) << clip.substr(0, 400);
}

TEST_F(PrintPages, TheLayoutSurvivesARestartWithTheUserConfiguration)
{
    TDrucker& L = UserCfg.Drucker[2];
    UserCfg.xAktDrucker.Code = 102;
    // The page is built before the values are written, so the defaults it fills in cannot
    // overwrite them.
    open(166);
    L.LiRand.Value = 0.030;
    L.Schrift.Text = "DejaVu Sans";
    L.LogoPfad.Text = dir_ + "/logo.bmp";
    L.AdrTelDrucken.Code = 2;
    const std::string cfg = dir_ + "/vbx_USR.cfg";
    ASSERT_TRUE(f_SaveFile(cfg, '(', false));
    // Wipes the configuration in memory, so the values compared below can only come from the saved
    // file.
    vx::reset_all_state();
    ASSERT_TRUE(f_LoadFile(cfg, '\'', false));
    const TDrucker& back = UserCfg.Drucker[2];
    EXPECT_EQ(UserCfg.xAktDrucker.Code, 102);
    EXPECT_DOUBLE_EQ(back.LiRand.Value, 0.030);
    EXPECT_EQ(back.Schrift.Text, "DejaVu Sans");
    // No such picture was created in this test: the path is saved and loaded as text, whether or
    // not the file exists.
    EXPECT_EQ(back.LogoPfad.Text, dir_ + "/logo.bmp");
    EXPECT_EQ(back.AdrTelDrucken.Code, 2);
}

} // namespace
