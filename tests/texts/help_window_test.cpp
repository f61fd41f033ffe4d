/*
 * Checks the texts the help window shows by compiling two small info files, asking for a topic and
 * reading the result back. Most tests use templates with bracketed placeholders: sheet() fills one
 * from a catalogue line built by line(), and values() returns the bracketed parts by position.
 * Other inputs travel through globals such as EDaten, HighlightedEntry and CurrentAKItem, which a
 * test must set before it asks for the text. The window tests first create a vx::test::HelpWindow,
 * then inspect its form after the show calls.
 */
#include "core/environment/environment_state.h"
#include "core/records/working_records.h"
#include "platform/system/files.h"
#include "platform/widgets/jpeg.h"
#include "shell/project/current_items.h"
#include "shell/help/help_form.h"
#include "shell/help/help_window.h"
#include "shell/run/run_mode.h"
#include "texts/info/entry_info.h"
#include "texts/info/field_info.h"
#include "texts/info/help_texts.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "texts/info/info_element.h"
#include "ui/ui_service.h"

#include "info_fixture.h"
#include "support/help_window.h"

#include <map>
#include <random>

namespace {

// Templates whose placeholders show as "[%%]", so that a filled sheet reads
// back value by value.
std::string template_source()
{
    // Template id and its number of placeholders. The counts return as the sizes the tests assert,
    // so {620, 18} belongs to the check for 18 values.
    const std::map<int, int> counts = {{600, 9}, {620, 18}, {631, 9}, {632, 9}, {648, 11}, {680, 1}, {690, 1},
                                       {902, 9},  {904, 1}, {910, 1}, {911, 1},  {970, 14}, {980, 4}};
    std::string src = "{\\rtf1 HEAD\r\n";
    for (const auto& [id, n] : counts) {
        // The block's text starts with its own id, as in "T631[%%]...", so a test can tell which
        // template was chosen from the first four characters.
        src += "##" + std::to_string(id) + "\r\nT" + std::to_string(id);
        for (int i = 0; i < n; ++i) src += "[%%]";
        src += "\r\n";
    }
    // Block 900 has numbered placeholders without brackets, so values() finds nothing in it; tests
    // search for its text instead.
    src += "##900\r\nGENERIC %%1/%%2/%%3\r\n##6020\r\nMAKER HELP\r\n";
    return src;
}

// The bracketed values of a filled template, in order.
std::vector<std::string> values(const std::string& text)
{
    std::vector<std::string> out;
    // "T631[a][][-]" gives "a", "" and "-": an empty value keeps its place, so later indexes do
    // not shift. A bracket left open ends the scan.
    for (std::size_t p = text.find('['); p != std::string::npos; p = text.find('[', p + 1)) {
        const std::size_t e = text.find(']', p);
        if (e == std::string::npos) break;
        out.push_back(text.substr(p + 1, e - p - 1));
        p = e;
    }
    return out;
}

// Fixture with both info files compiled and the working records reset; its helpers ask for a sheet
// by topic and build the catalogue line it reads.
class Sheets : public InfoFolder {
protected:
    void SetUp() override
    {
        // Must run first: the base installs the synthetic texts and the standard edition, and
        // compile() writes into the folder it works with.
        InfoFolder::SetUp();
        compile(1, "vbx_INF_DEU", template_source());
        // Note 512 goes into the second file because ids such as 500 to 589 are looked up there.
        // Its placeholder appears twice to show that both are filled.
        compile(2, "vbx_XUPDX", "{\\rtf1 UPD\r\n##512\r\nNEW IN %%1 AND %%1\r\n");
        // These globals outlive a single test, so they start from known values here; tests then
        // set just the fields they are about.
        EDaten = TEDaten{};
        HighlightedEntry = TAuswRec{};
        CurrentWerz = 1;
        CurrentAKItem = 40;
        ProgramVersion = "3.0.0";
    }
    static std::string sheet(std::int32_t topic, const std::string& line)
    {
        // Starts empty, so a topic that has no sheet gives "".
        std::string out;
        f_FieldInfoDynamicText(topic, false, line, out);
        return out;
    }
    // A catalogue line with the given columns set (1-based).
    static std::string line(const std::map<int, std::string>& cols, int count = 52)
    {
        std::string s;
        // Column n stands after n - 1 semicolons: {{4, "20"}} with a count of 5 gives ";;;20;".
        // Unset columns stay empty, and columns above the count are dropped.
        for (int i = 1; i <= count; ++i) {
            if (i > 1) s += ";";
            if (auto it = cols.find(i); it != cols.end()) s += it->second;
        }
        return s;
    }
};

TEST_F(Sheets, HeatGeneratorRangesFollowTheRangeFlag)
{
    EDaten.WerzE[1].Hersteller.Text = "Brenntec";
    EDaten.WerzE[1].Typ.Text = "BT 20";
    struct Case {
        const char* flag;
        const char* output;
        const char* temperature;
    } cases[] = {
        {"2", "6 t", "68 t"}, // "6 to 20 kW", with T2 completed from the load ratio
        {"1", "20 kW", "180 \\'b0C"},
    };
    for (const auto& c : cases) {
        // With flag 2, columns 12 and 4 give the range 6 to 20 kW; with flag 1 the 6 is ignored
        // and 20 kW stands alone. Column 8 is in kelvin: 453 - 273 = 180. The lower temperature 68
        // fits 20 + 0.3 x (180 - 20), with 6 / 20 = 0.3 as the load ratio.
        const auto v = values(sheet(620, line({{4, "20"}, {8, "453"}, {11, c.flag}, {12, "6"}, {16, "0"}, {38, "202412"}})));
        // An ASSERT leaves the test at once, which protects the fixed indexes below from a shorter
        // list.
        ASSERT_EQ(v.size(), 18u) << c.flag;
        EXPECT_EQ(v[2], "Brenntec");
        EXPECT_EQ(v[3], "BT 20");
        EXPECT_EQ(v[8].substr(0, std::string(c.output).size()), c.output) << v[8];
        // Start and end are compared separately, so the joining words between the two bounds stay
        // open. With flag 1 both checks meet the same single value.
        EXPECT_EQ(v[8].substr(v[8].size() - 5), "20 kW");
        EXPECT_EQ(v[9].substr(0, std::string(c.temperature).size()), c.temperature) << v[9];
        EXPECT_EQ(v[9].substr(v[9].size() - 9), "180 \\'b0C");
        EXPECT_EQ(v[15], "12.2024");
        EXPECT_EQ(v[17], "") << "a line of the caller shows no catalogue value";
    }
}

TEST_F(Sheets, FlueProductsTakeTheirTemplateByItemKind)
{
    const std::string approvals = line({{5, "473"}, {47, "Z-7.1-123"}, {48, ""}, {49, "x"}, {50, "Z-7.1-456"}});
    const std::pair<int, const char*> items[] = {{40, "T631"}, {10, "T632"}};
    for (const auto& [item, templ] : items) {
        CurrentAKItem = item;
        // The topic is the same for both items; CurrentAKItem alone decides between template 631
        // and 632.
        const std::string text = sheet(8050, approvals);
        EXPECT_EQ(text.substr(0, 4), templ) << item;
        const auto v = values(text);
        ASSERT_EQ(v.size(), 9u);
        EXPECT_NE(v[4], "-");
        EXPECT_NE(v[5], "-");
        EXPECT_EQ(v[6], "-");
        EXPECT_EQ(v[7], "-");
        EXPECT_EQ(v[8], "-") << "an empty remark";
    }
    // A remark gets its full stop unless it ends in one or in "!".
    CurrentAKItem = 40;
    for (const auto& [remark, shown] : std::vector<std::pair<std::string, std::string>>{
             {"Dicht", "Dicht."}, {"Achtung!", "Achtung!"}, {"Fertig.", "Fertig."}}) {
        // The remark comes from the record at index 40, not from the catalogue line, so the index
        // has to match CurrentAKItem.
        EDaten.AKManE[40].TypZusInfo.Text = remark;
        EXPECT_EQ(values(sheet(631, approvals))[8], shown);
    }
}

TEST_F(Sheets, FanKindsAndEntryInfoTexts)
{
    // Column 10 is converted by a factor of 1000, from 0.15 to "150", while the -1 in column 14
    // shows as "-".
    const auto fan = values(sheet(648, line({{1, "3"}, {10, "0.15"}, {14, "-1"}})));
    ASSERT_EQ(fan.size(), 11u);
    EXPECT_EQ(fan[2], "T2691 + Zazavudovu");
    EXPECT_EQ(fan[6], "150");
    EXPECT_EQ(fan[7], "-");
    // Topic 9270 shows the info text of the entry's value modulo 100000.
    HighlightedEntry.Value = 200980;
    HighlightedEntry.Texts[1] = "Entry";
    HighlightedEntry.Remark = "rem";
    // A line of the check list: page, elements and record in fields 11 to
    // 15, then value text, kind, explanation message and caption.
    HighlightedEntry.Line = "200980;;00;Aw_Fehler;;;Entry;;;;rem;61;1;-1;-1;0;a|b;2;100;x|Second;";
    const auto info = values(sheet(9270, ""));
    ASSERT_EQ(info.size(), 4u);
    EXPECT_EQ(info[0], "Entry");
    // Bars split the fields of the line: "x|Second" shows its second part, and "a|b" supplies two
    // separate values to message 100.
    EXPECT_EQ(info[1], "Second");
    EXPECT_EQ(info[2], "M100 a b");
    EXPECT_EQ(info[3], "rem");
    EXPECT_EQ(sheet(1234, "x;y"), "") << "a topic without a sheet";
}

TEST_F(Sheets, ManufacturerSheetSetsMailLinksAndPicture)
{
    // Has to exist before sheet() is called, because building this sheet also sets the mail
    // address, the links and the view of the form.
    vx::test::HelpWindow help;
    EDaten.WerzE[1].Kategorie.Text = "Kessel";
    HighlightedEntry.Remark = "Service && Teile";
    const std::string text =
        sheet(6020, "1;Brenntec;Weg 1;12345;Ort;DE;0123; Info@Brenntec.DE ;DE:www.brenntec.de,brenntec.at;LOGO");
    const auto v = values(text);
    // Nine values come from the sheet itself and the tenth from the follow-up template.
    ASSERT_EQ(v.size(), 10u) << text;
    EXPECT_EQ(v[0], "Brenntec");
    EXPECT_EQ(v[6], "info@brenntec.de");
    EXPECT_EQ(v[7], "www.brenntec.de");
    EXPECT_EQ(v[8], "T2785: Service & Teile");
    EXPECT_EQ(v[9], "Kessel") << "the follow-up template names the category";
    THilfeForm& f = help.form();
    EXPECT_EQ(f.MailAddress, "info@brenntec.de");
    EXPECT_EQ(f.Link(2).URL, "www.brenntec.at");
    EXPECT_EQ(f.Link(2).Label, "at");
    EXPECT_EQ(f.View, 1) << "the picture was looked up";
    EXPECT_EQ(f.Caption(), f_Text2(st[1385]));
    EXPECT_FALSE(f.IdButton.Visible());
}

TEST_F(Sheets, SelectionEntries)
{
    vx::TInfoElement e;
    e.Kind = 'A';
    struct Case {
        double value;
        const char* stored;
        const char* shown;
    } cases[] = {{-1, "", "(leer)"}, {-1, "alt", "alt"}, {0, "eigen", "eigen"}};
    // For the value -1 a stored text wins, and "(leer)" appears when there is none; the value 0
    // shows the stored text too.
    for (const auto& c : cases) {
        HighlightedEntry.Value = c.value;
        e.ValueText = c.stored;
        const auto v = values(vx::info_text_with_values({5}, e));
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0], c.shown);
    }
    HighlightedEntry.Value = 3;
    HighlightedEntry.Texts[1] = "Eins";
    HighlightedEntry.Texts[3] = "Drei";
    e.EditText = "Feld";
    // With a positive value block 900 is used: the first placeholder takes EditText, the second
    // Texts[1] and Texts[3] joined by a space. Id 5 has no block of its own.
    EXPECT_NE(vx::info_text_with_values({5}, e).find("GENERIC Feld/Eins Drei/"), std::string::npos);
    // A project-search hit: two groups fill two and remove two; a list of
    // three columns with an empty middle one; an empty last column.
    e.Kind = 'L';
    HighlightedEntry.Texts[1] = "Haus";
    // A marker such as /WK/ follows the text of its section. Before /K/ stand groups of four, a
    // number and three columns: "2;D;;F" becomes "2 D, F" without a gap for the empty column.
    // Nothing follows /L/, so the last value reads as "no".
    HighlightedEntry.Line = "a;b;x;/A/;1;A;B;C;2;D;;F;/K/;wk;/WK/;wh;/WH/;wt;/WT/;wb;/WB/;s1;;s3;/SK/;sh;/SH/;st;/ST/;l;/L/;";
    const auto v = values(vx::category_text_list(e));
    ASSERT_EQ(v.size(), 14u);
    EXPECT_EQ(v[0], "Haus");
    EXPECT_EQ(v[1], "1 A, B, C");
    EXPECT_EQ(v[2], "2 D, F");
    EXPECT_EQ(v[3], "");
    EXPECT_EQ(v[4], "");
    EXPECT_EQ(v[9], "s1, s3");
    EXPECT_EQ(v[13], f_TextNo());
}

TEST_F(Sheets, HelpWindowTexts)
{
    vx::test::HelpWindow help;
    THilfeForm& f = help.form();
    vx::TInfoElement e;
    e.Kind = 'R';
    // F1 twice on an element: open, then closed.
    P_ShowInfoWindow(&e, {6020}, "", "", true, true);
    EXPECT_TRUE(f.Visible());
    P_ShowInfoWindow(&e, {6020}, "", "", true, true);
    EXPECT_FALSE(f.Visible());
    // Without an active element F1 gives the attention message.
    vx::gTexts.MeldRec = TMeldRec{};
    P_ShowContextHelp(true, true);
    ASSERT_TRUE(vx::gTexts.MeldRec.pending);
    EXPECT_EQ(vx::gTexts.MeldRec.kind, 1);
    EXPECT_EQ(vx::gTexts.MeldRec.soundCodes, "00060");
    vx::gTexts.MeldRec = TMeldRec{};
    EXPECT_FALSE(f.Visible());
    // 850 is a message, not a help text.
    P_ShowInfoText({850}, "Titel", "Wert", false, true);
    EXPECT_EQ(vx::gTexts.MeldLog.back().title, "Titel");
    EXPECT_FALSE(f.Visible());
    // A version note: docked large, the version filled in.
    P_ShowInfoText({512}, "a|Neu", "", false, true);
    EXPECT_EQ(f.PlacementMode, 2);
    EXPECT_EQ(f.Caption(), "Neu");
    const auto lines = f.HelpText.Lines();
    std::string all;
    // The lines are joined before the search, because the text is held line by line and the phrase
    // could be spread over two.
    for (const auto& l : lines) all += l;
    EXPECT_NE(all.find("NEW IN 3.0.0 AND 3.0.0"), std::string::npos) << all;
    // The id switch adds the id to the caption.
    HelpIdParam = 1;
    P_ShowInfoText(6020, "");
    EXPECT_EQ(f.Caption(), f_Text2(st[1385]) + " - 6020");
    EXPECT_TRUE(f.IdButton.Visible());
    // The switch is global, so it goes back to 0 before the next call and the next test.
    HelpIdParam = 0;
    // Field help without a catalogue line: template 680 with its text.
    P_ShowFieldHelp(648, "Nur Text", "");
    EXPECT_EQ(f.TitleLabel.Caption(), "   " + f_Text2(st[2785]));
}

TEST_F(Sheets, PrintNoticesAndNoInterface)
{
    vx::test::HelpWindow help;
    THilfeForm& f = help.form();
    CommonData0.BetreiberBez.Code = 6;
    P_ShowPendingNotices(2);
    EXPECT_FALSE(f.Visible()) << "no notice for an operator designation of 6";
    CommonData0.BetreiberBez.Code = 2;
    // The notices are bit flags, so 2 | 4 asks for two at once. With code 2 the window opens,
    // unlike with code 6 above.
    P_ShowPendingNotices(2 | 4);
    EXPECT_TRUE(f.Visible());
    // Hidden again so that the last visibility check shows whether the calls without an interface
    // open the window.
    f.Hide();
    EDaten.AdrE.SubAdresse[3].Item[1].Text = "Meister";
    UserCfg.DruBSM.Code = 1;
    // The mask isolates the bit for 4, since other notices may be pending too. It is set with
    // DruBSM.Code 1 and clear with 2.
    EXPECT_EQ(f_PendingNoticeFlags() & 4, 4);
    UserCfg.DruBSM.Code = 2;
    EXPECT_EQ(f_PendingNoticeFlags() & 4, 0);
    // Back to the code that reported the notice, so the 0 below is due to UiVisible alone.
    UserCfg.DruBSM.Code = 1;
    UiVisible = false;
    EXPECT_EQ(f_PendingNoticeFlags(), 0);
    P_ShowInfoText(6020, "");
    P_ShowFieldHelp(648, "x", "");
    EXPECT_FALSE(f.Visible());
    // Restored because the flag is global and later tests need a window that opens.
    UiVisible = true;
}

// The help window follows the highlighted entry of the active list: the
// project search's hit list explains the hit's sections, any other list
// (and an open drop-down, which also empties the title) the entry itself.
TEST_F(Sheets, HelpWindowFollowsTheHighlightedEntry)
{
    vx::test::HelpWindow help;
    THilfeForm& f = help.form();
    HighlightedEntry.Value = 3;
    HighlightedEntry.Texts[1] = "Eins";
    HighlightedEntry.Texts[3] = "Drei";
    HighlightedEntry.Line = "a;b;/A/;1;A;B;C;/K/;wk;/WK/;wh;/WH/;wt;/WT/;wb;/WB/;sk;/SK/;sh;/SH/;st;/ST/;;/L/;ja";
    struct Case {
        char kind;
        bool selected, search, dropDown;
        bool category, titleEmptied;
    };
    // The hit list and the plain list differ just in SearchResultList, which decides between the
    // sections and the entry text. The third case has no selected entries but an open drop-down,
    // and still follows the entry.
    for (const Case& c : {Case{'L', true, true, false, true, false}, Case{'L', true, false, false, false, false},
                          Case{'A', false, false, true, false, true}}) {
        vx::TInfoElement e;
        e.Kind = c.kind;
        e.HasSelectedEntries = c.selected;
        e.SearchResultList = c.search;
        e.DropDownOpen = c.dropDown;
        // Gives the title a known text in each round; otherwise an emptied title could not be told
        // from one that was empty before.
        f.TitleLabel.SetCaption("alt");
        P_ShowInfoWindow(&e, {5}, "", "", false, true);
        std::string all;
        for (const auto& l : f.HelpText.Lines()) all += l;
        const auto v = values(all);
        if (c.category) {
            ASSERT_EQ(v.size(), 14u) << all;
            EXPECT_EQ(v[0], "Eins");
            EXPECT_EQ(v[1], "1 A, B, C");
            EXPECT_EQ(v[5], "wk");
            EXPECT_EQ(v[13], "ja");
        } else {
            // EditText is not set here, so nothing stands between "GENERIC " and the first slash.
            EXPECT_NE(all.find("GENERIC /Eins Drei/"), std::string::npos) << c.kind << " " << all;
        }
        EXPECT_EQ(f.TitleLabel.Caption().empty(), c.titleEmptied) << c.kind;
    }
}

} // namespace
