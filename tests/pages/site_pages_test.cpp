/*
 * Exercises the pages on which a project's site is entered: country, district, place, height, wind
 * region and the further ambient values. The first tests call the place line builders directly;
 * the others run on a fixture that registers the pages in a program root with a recording backend,
 * opens a page by number and inspects the rows it was built with. Data travels through globals: a
 * list file is loaded into AwWorkList, a chosen line is spread over CommonData0 and EDaten, and
 * messages land in MeldRec. Building a page reads these globals and overwrites some of them, so a
 * test sets its values and writes its list files before opening the page.
 */
#include "pages/site_pages.h"

#include "calc/physics/ambient_air.h"
#include "calc/symbols/formula_symbols.h"
#include "core/codes/codes.h"
#include "core/datafiles/compile_sources.h"
#include "core/datafiles/scrambler.h"
#include "core/environment/folders.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "core/values/value_ranges.h"
#include "exchange/web_documents.h"
#include "pages/result_invalidation.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "support/env_testing.h"
#include "support/heater_page_forms.h"
#include "support/program_root_pages.h"
#include "support/project_builder.h"
#include "texts/lists/element_lists.h"
#include "texts/messages/messages.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/choice_list.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/forms/widgets/value_commit.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "ui/user_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <fstream>
#include <string>
#include <vector>

using vx::test::sel;

namespace {

// ---- place lines ------------------------------------------------------------------------

TEST(SitePlaceLines, PostcodeTextNumberAndLine)
{
    struct Case {
        std::int32_t Country;
        std::string Typed;
        std::int32_t Digits;
        std::string Shown;     // field 7 after the country letters and "-"
        std::int64_t PlaceCode; // field 1
    };
    // The place code is the country times 100000 plus the first five postcode characters, with
    // each "+" counted as 0. So "12" in country 10 is shown as "12+++" and gives 1000000 + 12000 =
    // 1012000, while "1-2" becomes "1+2++" and gives 1010200. Input longer than the country's
    // digit count is cut, as "80331999" shows.
    for (const Case& c : {
             Case{10, "12", 5, "12+++", 1012000},
             Case{10, "1-2", 5, "1+2++", 1010200},
             Case{130, "00005", 5, "00005", 13000005},
             Case{10, "01067", 5, "01067", 1001067},
             // More than five digits: the place code keeps five of them.
             Case{20, "1234567", 7, "1234567", 2012345},
             Case{10, "80331999", 5, "80331", 1080331},
         }) {
        EXPECT_EQ(f_PlacePostcodeText(c.Typed, c.Digits), c.Shown) << c.Typed;
        const std::string line = f_UserPlaceLine(c.Country, c.Typed, c.Digits, "Dorf", 412.5, 1);
        EXPECT_EQ(f_SemiField(line, 1), std::to_string(c.PlaceCode)) << c.Typed;
        EXPECT_EQ(f_SemiField(line, 7), f_CountryLetters(c.Country) + "-" + c.Shown) << c.Typed;
    }
    // Text without a digit yields -1, which cannot be confused with the valid postcode number 0.
    EXPECT_EQ(f_PlacePostcodeNumber("ab"), -1);
}

TEST(SitePlaceLines, LineLayoutNameAndHeight)
{
    // The name holds the field separator on purpose. It has to come out as a comma, or every later
    // field would move by one and height and region would be read from the wrong places.
    const std::string line = f_UserPlaceLine(10, "12", 5, "Alt;Neu", 412.5, 2);
    // The expected height text comes from the program's own number formatting, so the comparison
    // does not depend on which decimal sign that uses.
    const std::string h = f_RealToStr(412.5);
    EXPECT_EQ(line, "1012000;;00;Aw_I;;;D-12+++;Alt,Neu;" + h + " m;;;;;" + h + ";2");
    EXPECT_DOUBLE_EQ(f_StrToReal(f_SemiField(line, 14)), 412.5);
    // Region 1 gives the mark "Aw_K" in field 4, region 2 gives "Aw_I".
    EXPECT_EQ(f_SemiField(f_UserPlaceLine(10, "12", 5, "Ort", 6, 1), 4), "Aw_K");
    // Two characters are no name.
    EXPECT_EQ(f_UserPlaceLine(10, "12", 5, "Ab", 6, 1), "");
    EXPECT_EQ(f_UserPlaceLine(10, "12", 5, "", 6, 1), "");
}

TEST(SitePlaceLines, OnlyThreeCountriesHaveDistricts)
{
    // 31 and -1 stand beside the real country codes to show that the match is exact: a neighbour
    // of 30 or a negative code gets 0, meaning no district list.
    for (auto [country, list] : {std::pair{30, 3}, {40, 4}, {140, 5}, {10, 0}, {0, 0}, {-1, 0}, {31, 0}})
        EXPECT_EQ(f_DistrictListOfCountry(country), list) << country;
}

// ---- pages ------------------------------------------------------------------------------

class SitePages : public vx::testing::ProgramRootTest {
protected:
    void SetUp() override
    {
        ProgramRootTest::SetUp();
        project();
    }
    // Undoes the state from the top down: forms, then the widget application, then the base. The
    // recording backend is a member and is destroyed after TearDown, so it is still alive while
    // these resets run.
    void TearDown() override
    {
        vx::reset_forms_state();
        vx::widgets::reset_application_state();
        ProgramRootTest::TearDown();
    }
    // The common starting point: list choice 2, the country's place list, with country 10 and
    // five-digit postcodes. Tests that need another choice or country overwrite these values
    // before they call open().
    void project()
    {
        vx::test::pages_in_program_root(backend, prog, P_RegisterSitePages);
        UserCfg.HGeoListe = sel(2);
        CommonData0.GeoNat = sel(10);
        CommonData0.GeoPLZLen = sel(5);
        UserCfg.HGeoNat = sel(10);
    }
    // Writes a country place list as the data compiler does: line by line scrambled.
    void country_list(int country, const std::vector<std::string>& lines)
    {
        // Binary mode keeps the explicit "\r\n" as written; text mode on Windows would turn it
        // into "\r\r\n". The stream closes at the end of the function, so the list is complete on
        // disk when a test loads it. Country 10 gives the file name vbx_GDH10.TX$.
        std::ofstream out(prog + "vbx_GDH" + std::to_string(country) + ".TX$", std::ios::binary);
        for (const std::string& l : lines) out << f_ScrambleText(l) << "\r\n";
    }
    // Returns whatever form is current after the switch, which is why several tests assert PageNo
    // before they look at rows. The page number is narrowed to eight bits, so it must stay below
    // 256.
    TvxForm& open(int page)
    {
        P_GotoPage(static_cast<std::uint8_t>(page), false, true);
        return *CurrentForm;
    }
    // Finds a row by the value record it edits, not by position or caption. Null means that the
    // page was built without that row, which many tests check for.
    static TMV* row(TValueRec rec) { return f_FindElement(rec); }
    static std::vector<std::string> glyphs(TvxForm& f)
    {
        std::vector<std::string> g;
        for (int i = 1; i <= f.Buttons.Used; ++i) g.push_back(f.Buttons[i].GlyphName);
        return g;
    }
    // Rows are counted from 1 up to and including Used. The first row with the glyph is returned,
    // or null if there is none.
    static TMV* button_row(TvxForm& f, const std::string& glyph)
    {
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].RowGlyph == glyph) return &f.Rows[i];
        return nullptr;
    }
    vx::widgets::TRecordingBackend backend;
};

TEST_F(SitePages, PlaceRowFollowsTheListChoice)
{
    struct Case {
        std::int32_t Choice;
        bool CountryRow, PlaceRow, MapButton;
        TRowProc Fill;
        std::string Glyph;
        std::int32_t Topic;
        std::size_t Links; // value fields the place row fills
    };
    // Choices 2 and 4 show the country row, and choice 4 has the map button in place of the place
    // row. Choices 1 and 7 keep the place row without a fill callback; they differ in how many
    // value fields a chosen line may set, four against five.
    for (const Case& c : {
             Case{1, false, true, false, NoCallback, "SB_F5ListeOri", 3122, 4},
             Case{2, true, true, false, P_LoadCountryPlaces, "SB_F5ListeOri", 3122, 5},
             Case{3, false, true, false, P_LoadUserPlacesMarked, "SB_F5ListeFav", 3120, 5},
             Case{4, true, false, true, NoCallback, "SB_F5ListeOri", 3122, 0},
             Case{7, false, true, false, NoCallback, "SB_F5ListeOri", 3122, 5},
         }) {
        UserCfg.HGeoListe = sel(c.Choice);
        TvxForm& f = open(31);
        ASSERT_EQ(f.PageNo, 31);
        EXPECT_EQ(row(&CommonData0.GeoNat) != nullptr, c.CountryRow) << c.Choice;
        EXPECT_EQ(button_row(f, "SB_Internet") != nullptr, c.MapButton) << c.Choice;
        TMV* place = row(&CommonData0.GeoOrt);
        ASSERT_EQ(place != nullptr, c.PlaceRow) << c.Choice;
        TMV* height = row(&CommonData0.HGeo);
        ASSERT_NE(height, nullptr);
        EXPECT_EQ(height->LayoutCode, "N.R.E");
        // MinValue and MaxValue are the outer limits, while RangeHigh is a narrower bound inside
        // them. They are separate settings of the row and are checked separately.
        EXPECT_DOUBLE_EQ(height->MinValue, -100);
        EXPECT_DOUBLE_EQ(height->MaxValue, 8880);
        EXPECT_DOUBLE_EQ(height->RangeHigh, 1000);
        EXPECT_EQ(height->OnCommit, P_CbSiteChanged);
        EXPECT_EQ(height->ExtraGlyph, c.Glyph);
        EXPECT_NE(row(&EDaten.KonzepE.MuendungE.Region), nullptr);
        // Choice 4 has no place row, so the checks below would dereference null.
        if (!place) continue;
        EXPECT_EQ(place->OnList, c.Fill) << c.Choice;
        EXPECT_EQ(place->ExtraGlyph, c.Glyph);
        EXPECT_EQ(place->InfoIds[1], c.Topic);
        EXPECT_EQ(place->OnCommit, P_CbSitePlaceCommitted);
        // Counts the linked fields up to the first empty entry. The limit of 100 ends the loop
        // with a failing count if no empty entry follows.
        std::size_t links = 0;
        while (links <= 100 && place->FillRecs[static_cast<int>(links)]) ++links;
        EXPECT_EQ(links, c.Links) << c.Choice;
        // Index 3 matches field 14 of a place line, the height, because the spread values start at
        // field 11. With four links the height is therefore the last one filled; a fifth link
        // takes field 15, the region.
        EXPECT_TRUE(place->FillRecs[3] == TValueRec(&CommonData0.HGeo));
    }
}

TEST_F(SitePages, TypedHeightAndMapChoicesForgetThePlaceAtEveryBuild)
{
    for (std::int32_t choice : {1, 2, 3, 4}) {
        UserCfg.HGeoListe = sel(choice);
        CommonData0.GeoOrt = sel(1080331, "D-80331 M");
        CommonData0.HGeo.State = 5;
        EDaten.KonzepE.MuendungE.Region.State = 5;
        open(31);
        // Choices 1 and 4 do not take the height from a list, so a place left from an earlier
        // choice would no longer belong to it. The build drops that place and resets the height's
        // state; choices 2 and 3 keep both, while the region's state is reset for all four.
        const bool forget = choice == 1 || choice == 4;
        EXPECT_EQ(CommonData0.GeoOrt.Code, forget ? 0 : 1080331) << choice;
        EXPECT_EQ(CommonData0.HGeo.State, forget ? 0 : 5) << choice;
        EXPECT_EQ(EDaten.KonzepE.MuendungE.Region.State, 0);
    }
}

TEST_F(SitePages, BothPagesPresetTheValuesTheProgramKeeps)
{
    // A coefficient the program keeps (state bits 0 and 1) takes the default
    // at every build of page 31; one typed by hand stays.
    for (auto [state, kept] : {std::pair{3, false}, {0, true}}) {
        EDaten.UmgE.SE.State = state;
        // 9.0 lies outside the 1 to 2 that page 34 admits for this coefficient, so it cannot be
        // mistaken for a sensible default.
        EDaten.UmgE.SE.Value = 9.0;
        open(31);
        EXPECT_EQ(EDaten.UmgE.SE.Value == 9.0, kept) << state;
        if (!kept) {
            EXPECT_DOUBLE_EQ(EDaten.UmgE.SE.Value, f_DefaultSE());
        }
    }
    // Page 34 presets the ambient temperatures of the system type while the
    // standard values are on.
    EDaten.UmgE.TuStandard.Code = 2;
    EDaten.UmgE.TuD.State = 3;
    // 400 K is inside the admitted 173 to 473 K. The value must therefore change because of the
    // preset, not because it breaks a limit.
    EDaten.UmgE.TuD.Value = 400.0;
    open(34);
    EXPECT_NE(EDaten.UmgE.TuD.Value, 400.0);
    EXPECT_GT(EDaten.UmgE.TuD.Value, 250.0);
}

TEST_F(SitePages, ChoosingAPlaceSetsHeightAndRegion)
{
    // The names are single-byte text, in which \xFC is the letter ü. The list has to exist before
    // the page opens and the load callback looks for it.
    country_list(10, {"1080331;;00;Aw_K;;;D-80331;M\xFCnchen;519 m;;;;;519;1",
                      "1001067;;00;Aw_I;;;D-01067;Dresden;112.5 m;;;;;112.5;2"});
    open(31);
    TMV* place = row(&CommonData0.GeoOrt);
    ASSERT_NE(place, nullptr);
    P_LoadCountryPlaces();
    ASSERT_EQ(AwWorkList.size(), 2u);
    // The place row spreads the value fields of the chosen line.
    for (const std::string& line : AwWorkList) {
        // Imitates a pick in the list: the row's element receives the tail of the line and applies
        // it to the linked value records.
        TListElement e = place->f_ListElement();
        std::string rest = line;
        // Cutting ten fields leaves fields 11 to 15. For the first line that is ";;;519;1": three
        // empty values, then the height 519 and the region 1, in the order of the row's links.
        for (int i = 0; i < 10; ++i) f_CutToken(rest, ";");
        e.ChosenRow = rest;
        ASSERT_TRUE(f_ApplyListRowToElement(e, 0));
        // The line is recognised by its place code, so the test does not depend on the order in
        // which the loader leaves the list.
        if (f_SemiField(line, 1) == "1001067") {
            EXPECT_DOUBLE_EQ(CommonData0.HGeo.Value, 112.5);
            EXPECT_EQ(EDaten.KonzepE.MuendungE.Region.Code, 2);
        } else {
            EXPECT_DOUBLE_EQ(CommonData0.HGeo.Value, 519);
            EXPECT_EQ(EDaten.KonzepE.MuendungE.Region.Code, 1);
        }
    }
}

// The German list as shipped: every town whole, with a code that is its
// postcode, a height and a wind region, and no city district among them.
TEST_F(SitePages, TheShippedGermanListHoldsTheTownsWhole)
{
    std::vector<std::string> messages;
    // The shipped CSV is compiled into the program folder under test, where P_LoadCountryPlaces
    // then finds the list of country 10.
    ASSERT_TRUE(vx::compile_source_file(std::string(VX_SOURCE_DIR) + "/data/places/vbx_GDH10.CSV", prog, messages));
    P_LoadCountryPlaces();
    ASSERT_GE(AwWorkList.size(), 180u);
    std::set<std::string> codes, names;
    for (const std::string& line : AwWorkList) {
        // Fourteen separators make fifteen fields. This is asserted first because the checks below
        // address fields by number.
        ASSERT_EQ(std::count(line.begin(), line.end(), ';'), 14) << line;
        const std::string postcode = f_SemiField(line, 7);
        ASSERT_EQ(postcode.size(), 7u) << line;
        EXPECT_EQ(postcode.rfind("D-", 0), 0u) << line;
        // "D-04109" must carry the code 1000000 + 4109 = 1004109. Text that is no number falls
        // back to -1 and gives 999999, which no correct code equals.
        EXPECT_EQ(f_SemiField(line, 1), std::to_string(1000000 + f_StrToIntDef(postcode.substr(2), -1))) << line;
        // insert() reports false for a code already present, so two towns sharing a code fail
        // here.
        EXPECT_TRUE(codes.insert(f_SemiField(line, 1)).second) << line;
        const std::string name = f_SemiField(line, 8);
        // The size includes the leading ">", so a name needs at least three characters of its own,
        // the same minimum as for a typed place.
        ASSERT_GT(name.size(), 3u) << line;
        EXPECT_EQ(name[0], '>') << line; // shown after the postcode
        EXPECT_EQ(name.find("..."), std::string::npos) << line;
        // \x85 is the single-character ellipsis in the Windows-1252 code page, the other form in
        // which a shortened name could appear.
        EXPECT_EQ(name.find('\x85'), std::string::npos) << line;
        names.insert(name.substr(1));
        const double h = f_StrToReal(f_SemiField(line, 14));
        EXPECT_TRUE(h >= -5 && h <= 1200) << line;
        EXPECT_EQ(f_SemiField(line, 9), f_SemiField(line, 14) + " m") << line;
        const std::string region = f_SemiField(line, 15);
        EXPECT_TRUE(region == "1" || region == "2") << line;
        EXPECT_EQ(f_SemiField(line, 4), region == "1" ? "Aw_K" : "Aw_I") << line;
    }
    for (const char* town : {"Leipzig", "M\xFCnchen", "K\xF6ln", "Kassel", "Frankfurt am Main", "Frankfurt (Oder)",
                             "Freiburg im Breisgau", "Kempten (Allg\xE4u)", "M\xFClheim an der Ruhr", "Berlin",
                             "Salzgitter", "R\xFCsselsheim am Main"})
        EXPECT_TRUE(names.count(town)) << town;
    // The last literal is split because a hex escape takes in all hex digits that follow: written
    // in one piece, \xFC would also swallow the "c" of "ck".
    for (const char* notATown : {"Munich", "Wandsbek", "Altona", "Bochum-Hordel", "Kreuzberg", "Neubr\xFC" "ck"})
        EXPECT_FALSE(names.count(notATown)) << notATown;
}

// The dropped place list gives each column the room of its widest text, so
// that no postcode or town name is drawn cut ("Hildes..."), and stays on the
// screen.
TEST_F(SitePages, TheDroppedPlaceListShowsTheNamesWhole)
{
    std::vector<std::string> messages;
    ASSERT_TRUE(vx::compile_source_file(std::string(VX_SOURCE_DIR) + "/data/places/vbx_GDH10.CSV", prog, messages));
    TvxForm& f = open(31);
    TMV* place = row(&CommonData0.GeoOrt);
    ASSERT_NE(place, nullptr);
    // The row is made the active element before its list is dropped, as it would be when a user
    // works in it.
    P_ActivateElement(&f, place);
    place->P_DropDown(true);
    ASSERT_GE(place->Items.Count(), 180);
    // Column 0 holds the postcode and column 1 the name. The right edge of a column is the start
    // of the next, so the loop also reads the position of column 2.
    for (int c = 0; c <= 1; ++c) {
        int widest = 0;
        std::string longest;
        for (int i = 0; i < place->Items.Count(); ++i) {
            const std::string t = f_ColumnText(place->Items.f_Item(i), c);
            // Measured in the row's own font, since the widest text in pixels need not be the one
            // with the most characters.
            const int w = vx::widgets::text_width(place->EditFont, t);
            if (w > widest) {
                widest = w;
                longest = t;
            }
        }
        // The list draws a text whole when it is narrower than its column
        // less 4 pixels.
        EXPECT_GT(place->f_ColumnX(c + 1) - place->f_ColumnX(c) - 4, widest) << c << ": " << longest;
    }
    EXPECT_GE(place->DropWidth, place->ListWidth) << "the list is as wide as its texts";
    EXPECT_LE(place->DropWidth, vx::widgets::screen_size().X);
}

// A place picked from the list shows postcode and name in its field and
// stores both; its height and region come with it.
TEST_F(SitePages, APickedPlaceShowsItsName)
{
    country_list(10, {"1004109;;00;Aw_I;;;D-04109;Leipzig;116 m;;;;;116;2",
                      "1087435;;00;Aw_K;;;D-87435;Kempten (Allg\xE4u);681 m;;;;;681;1"});
    TvxForm& f = open(31);
    struct Case {
        // A seven-digit place code is held exactly by a double, so comparing with EXPECT_EQ is
        // sound.
        double Code;
        std::string Shown;
        double Height;
    };
    for (const Case& c : {Case{1004109, "D-04109 Leipzig", 116}, Case{1087435, "D-87435 Kempten (Allg\xE4u)", 681}}) {
        // The row is looked up again on each pass, so no pointer from before the previous choice
        // is used.
        TMV* place = row(&CommonData0.GeoOrt);
        ASSERT_NE(place, nullptr);
        P_ActivateElement(&f, place);
        place->P_DropDown(true);
        // Finds the item by its place code. The result is asserted to be non-negative before it
        // serves as an index.
        const int at = place->Items.f_IndexOfValue(true, c.Code);
        ASSERT_GE(at, 0) << c.Shown;
        place->P_Choose(place->Items.f_Item(at));
        EXPECT_EQ(CommonData0.GeoOrt.Code, c.Code);
        EXPECT_EQ(CommonData0.GeoOrt.Text, c.Shown);
        EXPECT_DOUBLE_EQ(CommonData0.HGeo.Value, c.Height);
        EXPECT_FALSE(MeldRec.pending);
    }
}

// A typed name is looked up in the list; a place the list does not hold
// keeps its name but not the height of the place before, and the user is
// asked for height and outside temperatures.
TEST_F(SitePages, ATypedPlaceIsLookedUpOrAsksForTheHeight)
{
    country_list(10, {"1004109;;00;Aw_I;;;D-04109;Leipzig;116 m;;;;;116;2",
                      "1080331;;00;Aw_K;;;D-80331;M\xFCnchen;524 m;;;;;524;1"});
    struct Case {
        std::int32_t Choice;
        std::string Typed;
        std::int32_t Code;
        std::string Text;
        double Height; // undefined: asked for
        bool Asked;
    };
    // An undefined height is compared through f_IsUndefined on both sides, and the numbers are
    // compared only where a height is expected.
    const double asked = Undefiniert;
    // The list is matched by name regardless of case, by postcode with a name spelled "Muenchen",
    // and by the bare postcode. Blank input clears the place but leaves the height of 300 and asks
    // nothing. With choice 1 no list is consulted, so an unknown name also leaves the height
    // alone.
    for (const Case& c : {Case{2, "leipzig", 1004109, "D-04109 Leipzig", 116, false},
                          Case{2, "D-80331 Muenchen", 1080331, "D-80331 M\xFCnchen", 524, false},
                          Case{2, "80331", 1080331, "D-80331 M\xFCnchen", 524, false},
                          Case{2, "Kassel", 0, "Kassel", asked, true},
                          Case{2, "  ", 0, "", 300, false},
                          Case{1, "Kassel", 0, "Kassel", 300, false}}) {
        UserCfg.HGeoListe = sel(c.Choice);
        CommonData0.GeoOrt = sel(1004109, "D-04109 Leipzig");
        // 300 is the height of neither listed town, so a leftover value can be told from one that
        // was looked up.
        CommonData0.HGeo.Value = 300;
        MeldRec = {};
        TvxForm& f = open(31);
        TMV* place = row(&CommonData0.GeoOrt);
        ASSERT_NE(place, nullptr);
        P_ActivateElement(&f, place);
        place->P_SetText(c.Typed);
        // The commit works on the active element, so the row must have been activated and given
        // its text first.
        P_CommitActiveElement(true);
        EXPECT_EQ(CommonData0.GeoOrt.Code, c.Code) << c.Typed;
        EXPECT_EQ(CommonData0.GeoOrt.Text, c.Text) << c.Typed;
        EXPECT_EQ(f_IsUndefined(CommonData0.HGeo.Value), f_IsUndefined(c.Height)) << c.Typed;
        if (!f_IsUndefined(c.Height)) {
            EXPECT_DOUBLE_EQ(CommonData0.HGeo.Value, c.Height) << c.Typed;
        }
        EXPECT_EQ(MeldRec.pending, c.Asked) << c.Typed;
        if (c.Asked) {
            EXPECT_EQ(MeldRec.text.rfind("M21026 Kassel", 0), 0u) << MeldRec.text;
            // The height row waits for the value.
            ASSERT_NE(Abla[31].ActiveElement, nullptr);
            EXPECT_TRUE(Abla[31].ActiveElement->ValueRec == TValueRec(&CommonData0.HGeo));
        }
    }
}

TEST_F(SitePages, AMissingCountryListLeavesThePlaceRowEmpty)
{
    CommonData0.GeoNat = sel(50);
    // A marker that any load would replace. It is set before the page opens, so it also shows that
    // building the page leaves the work list alone when there is no file.
    AwWorkList = {"stale"};
    TvxForm& f = open(31);
    EXPECT_EQ(f.PageNo, 31);
    EXPECT_NE(row(&CommonData0.GeoOrt), nullptr);
    P_LoadCountryPlaces();
    EXPECT_EQ(AwWorkList, std::vector<std::string>{"stale"}); // nothing loaded
}

TEST_F(SitePages, DistrictRowAndPlaceFilter)
{
    struct Case {
        std::int32_t Country, District;
        bool DistrictRow;
        std::int32_t List;
        std::string Filter;
    };
    // The list id is 3200 plus the country's district list number: country 30 has list 3 and so
    // 3203, country 140 has list 5 and so 3205. The place filter is 1000 plus the district, so
    // district 2 gives "1002". "X" stands while no district is chosen, and a country without
    // districts has an empty filter.
    for (const Case& c : {Case{30, 0, true, 3203, "X"}, Case{30, 2, true, 3203, "1002"},
                          Case{140, 1, true, 3205, "1001"}, Case{10, 0, false, 0, ""}}) {
        CommonData0.GeoNat = sel(c.Country);
        CommonData0.GeoBezirk = sel(c.District);
        open(31);
        TMV* district = row(&CommonData0.GeoBezirk);
        ASSERT_EQ(district != nullptr, c.DistrictRow) << c.Country;
        if (district) {
            EXPECT_EQ(district->ListIds[1], c.List);
            EXPECT_EQ(district->OnCommit, P_ClearSitePlace);
        }
        EXPECT_EQ(row(&CommonData0.GeoOrt)->ListFilter, c.Filter) << c.Country;
    }
    // A new country clears district and place.
    CommonData0.GeoBezirk = sel(2, "x");
    CommonData0.GeoOrt = sel(3000001, "y");
    // Clears the place along with the district, because a place belongs to the district it was
    // picked from. A change of the district alone goes through P_ClearSitePlace.
    P_ClearSiteDistrict();
    EXPECT_EQ(CommonData0.GeoBezirk.Code, 0);
    EXPECT_EQ(CommonData0.GeoOrt.Code, 0);
    EXPECT_EQ(CommonData0.GeoOrt.Text, "");
}

TEST_F(SitePages, MapButtonOpensTheTopographicMap)
{
    UserCfg.HGeoListe = sel(4);
    TvxForm& f = open(31);
    TMV* map = button_row(f, "SB_Internet");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->LayoutCode, "N.P26");
    map->P_Execute();
    // The request is recorded in gWebDocuments, where the test can read it back. back() needs a
    // non-empty list, hence the assertion.
    ASSERT_FALSE(vx::gWebDocuments.Requests.empty());
    EXPECT_EQ(vx::gWebDocuments.Requests.back().Number, 6);
}

TEST_F(SitePages, SummaryRowShowsAutoOrTheValue)
{
    std::string se, sh;
    P_FormulaSymbol(19020, 1, se);
    P_FormulaSymbol(19022, 1, sh);
    // The symbols come with markup, while the row's text is compared as plain characters.
    se = f_StripMarkup(se);
    sh = f_StripMarkup(sh);
    // State 1 marks the first coefficient as kept by the program, shown as "auto"; state 0 marks
    // the second as typed, shown with its value.
    EDaten.UmgE.SE.State = 1;
    EDaten.UmgE.SH.State = 0;
    EDaten.UmgE.SH.Value = 0.5;
    TvxForm& f = open(31);
    TMV* summary = nullptr;
    for (int i = 1; i <= f.Rows.Used; ++i)
        if (f.Rows[i].LinkedPage == 34) summary = &f.Rows[i];
    ASSERT_NE(summary, nullptr);
    const std::string text = summary->Text;
    EXPECT_EQ(text.rfind(se + " auto, " + sh + " = ", 0), 0u) << text;
    // The search starts just behind the first "auto": the symbol, one blank and four letters,
    // hence size() + 5. The second coefficient must not read "auto" as well.
    EXPECT_EQ(text.find("auto", se.size() + 5), std::string::npos) << text;
}

TEST_F(SitePages, FurtherValuesRowsAndNotices)
{
    struct Case {
        std::int32_t Language, Tu, Tx;
        std::vector<std::int64_t> Notices;
    };
    // The vectors are compared whole, so the order of the notices on the page counts as well as
    // their presence.
    for (const Case& c : {Case{1, 2, 1, {40040, 40042}}, Case{2, 1, 2, {40042, 40040}}, Case{3, 2, 2, {}}}) {
        UserCfg.Sprache = sel(c.Language);
        EDaten.UmgE.TuStandard.Code = c.Tu;
        EDaten.UmgE.TxStandard.Code = c.Tx;
        TvxForm& f = open(34);
        ASSERT_EQ(f.PageNo, 34);
        std::vector<std::int64_t> shown;
        for (int i = 1; i <= f.Labels.Used; ++i) {
            const std::string t = f.Labels[i].Caption();
            // substr(1, 5) drops the leading "M", so "M40042" becomes 40042.
            if (t.rfind("M4004", 0) == 0) shown.push_back(std::stoll(t.substr(1, 5)));
        }
        EXPECT_EQ(shown, c.Notices) << c.Language;
    }
    struct Row {
        TZahl* Value;
        std::int32_t Topic;
        double Low, High, Min, Max;
    };
    auto& u = EDaten.UmgE;
    // Temperatures are in kelvin: 258 to 288 is about -15 to 15 °C, and the outer limits 173 to
    // 473 are about -100 to 200 °C. The rows are looked up on the page that the last pass above
    // left open.
    for (const Row& r : {Row{&u.SE, 3010, 1, 2, 1, 2}, Row{&u.SH, 3020, 0.5, 1, 0.1, 1},
                         Row{&u.Tuo, 3428, 258, 288, 173, 473}, Row{&u.TuFKW[2], 3424, 258, 288, 173, 473},
                         Row{&u.TuV[1], 3530, 273, 323, 173, 473}, Row{&EDaten.NL.T, 3540, 258, 288, 173, 473}}) {
        TMV* m = row(r.Value);
        ASSERT_NE(m, nullptr) << r.Topic;
        EXPECT_EQ(m->InfoIds[1], r.Topic);
        EXPECT_DOUBLE_EQ(m->RangeLow, r.Low);
        EXPECT_DOUBLE_EQ(m->RangeHigh, r.High);
        EXPECT_DOUBLE_EQ(m->MinValue, r.Min);
        EXPECT_DOUBLE_EQ(m->MaxValue, r.Max);
        EXPECT_EQ(m->OnCommit, P_CbSiteChanged);
    }
}

TEST_F(SitePages, ListChoicePage)
{
    // Only choice 3, the user's own places, offers the button to the editor on page 33. The sort
    // column appears for both choices that load a list, 2 and 3.
    for (auto [choice, list, sort] : {std::tuple{1, false, false}, {2, false, true}, {3, true, true}}) {
        UserCfg.HGeoListe = sel(choice);
        TvxForm& f = open(32);
        ASSERT_EQ(f.PageNo, 32);
        TMV* c = row(&UserCfg.HGeoListe);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->ListFilter, "B");
        EXPECT_EQ(button_row(f, "SB_Liste") != nullptr, list) << choice;
        if (list) {
            EXPECT_EQ(button_row(f, "SB_Liste")->LinkedPage, 33);
        }
        EXPECT_EQ(row(&UserCfg.HGeoSortSpalte) != nullptr, sort) << choice;
    }
}

TEST_F(SitePages, UserPlaceEditorStartsInTheCountryListBrowser)
{
    TvxForm& f = open(33);
    ASSERT_EQ(f.PageNo, 33);
    EXPECT_EQ(UserPlaceFromLists.Code, 2);
    EXPECT_NE(row(&CatalogueListSel), nullptr);
    EXPECT_EQ(row(&NewPlaceName), nullptr);
    EXPECT_EQ(button_row(f, "SB_UeNaOben"), nullptr);
    EXPECT_EQ(vx::gPageSwitch.UserListFile, f_UserPlaceFile());
    // Switching to the typed place mirrors the other check row.
    UserPlaceByHand.Code = 2;
    // The two check rows exclude each other, with 2 for on and 1 for off. The callback only
    // switches the other record; the rows change when the page is refreshed afterwards.
    P_CbUserPlaceByHand();
    EXPECT_EQ(UserPlaceFromLists.Code, 1);
    P_RefreshPage(false, nullptr);
    EXPECT_NE(row(&NewPlaceName), nullptr);
    EXPECT_NE(button_row(*CurrentForm, "SB_UeNaOben"), nullptr);
    // A kept place's height becomes the site's when the place is chosen:
    // the row holds the site height's range.
    EXPECT_EQ(row(&NewPlaceHeight)->MinValue, vx::range_min(vx::TRange::SiteHeight));
    EXPECT_EQ(row(&NewPlaceHeight)->MaxValue, vx::range_max(vx::TRange::SiteHeight));
}

TEST_F(SitePages, TypedPlacesAreAddedOnceSavedAndTakenBack)
{
    // Both records are set directly, as no callback runs here to keep them opposite. This happens
    // before open() because the build decides from them which rows appear.
    UserPlaceByHand.Code = 2;
    UserPlaceFromLists.Code = 1;
    open(33);
    TMV* list = row(&FavouritesListSel);
    ASSERT_NE(list, nullptr);

    // The postcode has no digits and the name only two characters. The place must be refused with
    // a message and leave the list empty.
    NewPlacePostcode.Text = "Ab";
    NewPlaceName.Text = "Xy";
    MeldRec = {};
    P_AddUserPlace();
    EXPECT_TRUE(MeldRec.pending);
    EXPECT_EQ(MeldRec.text.rfind("M21010", 0), 0u) << MeldRec.text;
    EXPECT_EQ(list->Items.Count(), 0);

    NewPlacePostcode.Text = "01067";
    NewPlaceName.Text = "Dresden";
    NewPlaceHeight.Value = 112.5;
    NewPlaceRegion.Code = 1;
    P_AddUserPlace();
    P_AddUserPlace(); // the same place again is skipped
    ASSERT_EQ(list->Items.Count(), 1);
    // The file is read straight after adding, with no separate save step, so adding a place must
    // itself write the list.
    const std::string saved = vx::testing::slurp(f_UserPlaceFile());
    const std::string h = f_RealToStr(112.5);
    EXPECT_NE(saved.find("1001067;;00;Aw_K;;;D-01067;Dresden;" + h + " m;;;;;" + h + ";1"), std::string::npos)
        << saved;
    // No temporary file stays beside it.
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(f_UserPlaceFile()).parent_path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos);

    // The text fields are emptied first, so what they hold afterwards must come from the selected
    // line.
    NewPlacePostcode.Text.clear();
    NewPlaceName.Text.clear();
    list->P_SelectOnly(0);
    P_TakeUserPlace();
    EXPECT_EQ(NewPlacePostcode.Text, "01067");
    EXPECT_EQ(NewPlaceName.Text, "Dresden");
    EXPECT_DOUBLE_EQ(NewPlaceHeight.Value, 112.5);
    EXPECT_EQ(NewPlaceRegion.Code, 1);
}

TEST_F(SitePages, TakingBackAPlaceWithoutItsTypedTextUsesThePlaceCode)
{
    UserPlaceByHand.Code = 2;
    UserPlaceFromLists.Code = 1;
    // An output stream does not create missing folders, so the folder is made first.
    std::filesystem::create_directories(std::filesystem::path(f_UserPlaceFile()).parent_path());
    // Field 7 is just "D" without a postcode, so the postcode has to come from the place code:
    // 1012345 less 10 times 100000 is 12345. The file is plain text, unlike the scrambled country
    // lists, and the temporary stream closes it at the end of the statement, before the page
    // opens.
    std::ofstream(f_UserPlaceFile(), std::ios::binary) << "1012345;;00;Aw_I;;;D;Ort;5 m;;;;;5;2\r\n";
    open(33);
    TMV* list = row(&FavouritesListSel);
    ASSERT_NE(list, nullptr);
    // The refill flag is set before the refill, and the list box is synchronised after it, so that
    // the item count and the selection below refer to the file's lines.
    list->RefillList = 1;
    list->P_RefillList();
    list->P_SyncListBox();
    ASSERT_GE(list->Items.Count(), 1);
    list->P_SelectOnly(list->Items.Count() - 1);
    P_TakeUserPlace();
    EXPECT_EQ(NewPlacePostcode.Text, "12345");
    EXPECT_EQ(NewPlaceRegion.Code, 2);
}

} // namespace
