#include "core/datafiles/compiler.h"
#include "core/datafiles/data_files.h"
#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/records/working_records.h"
#include "platform/system/files.h"
#include "shell/editions/editions.h"
#include "texts/info/info_texts.h"
#include "texts/testing/synthetic_texts.h"
#include "texts/texts_state.h"
#include "texts/info/info_element.h"
#include "ui/ui_service.h"

#include "info_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

namespace {

// A small compiled info file: kind 1 with generic blocks, embeds and ranges,
// kind 2 with the version notes.
class InfoTexts : public InfoFolder {
protected:
    void standard()
    {
        compile(1, "vbx_INF_DEU",
                "{\\rtf1 HEAD\r\n##1\r\nFIRM\r\n##2\r\nPHONE\r\n##7\r\nSEVEN\r\n##9\r\nA[#7]B\r\n##10\r\nx[#10]y\r\n"
                "##11\r\nE[#]F\r\n##12\r\nG[#abc]H\r\n##13\r\n[#adr]\r\n##14\r\n[#1][#2]\r\n##20\r\nADDR20\r\n"
                "##111\r\nR %%1 %%2 %%3 %%4 %%R1 %%R2 %%R3 %%R4\r\n##112\r\nA %%R1 %%R4.\r\n##120\r\nL %%1|%%2|%%3|%%4\r\n"
                "##116\r\nSHOWS %%1|%%2\r\n##118\r\nBUTTON %%1|%%4\r\n##121\r\nOPENS %%1|%%2|%%4\r\n"
                "##122\r\nSWITCH %%1|%%2\r\n"
                "##101\r\nLOCKED\r\n##104\r\nOFF\r\n##199\r\nNONE\r\n##499\r\nFIRST499\r\n##590\r\nFIRST590\r\n");
        compile(2, "vbx_XUPDX", "{\\rtf1 UPD\r\n##500\r\nSECOND500\r\n##589\r\nSECOND589\r\n");
    }
    static std::string compose(const TInfoIds& ids, const vx::TInfoElement* e = nullptr)
    {
        return vx::compose_info_text(ids, e);
    }
};

TEST_F(InfoTexts, IdsChooseTheirFileAndMissingBlocksFallBack)
{
    standard();
    const std::pair<std::int32_t, const char*> files[] = {
        {499, "FIRST499"}, {500, "SECOND500"}, {589, "SECOND589"}, {590, "FIRST590"}};
    for (const auto& [id, text] : files) EXPECT_NE(compose({id}).find(text), std::string::npos) << id;
    // No element: the first missing block falls back to 199; later ones
    // contribute nothing, and the list ends at its first id that is not
    // positive.
    EXPECT_NE(compose({5}).find("NONE"), std::string::npos);
    EXPECT_EQ(compose({7, 5, 0, 9}).find("NONE"), std::string::npos);
    EXPECT_EQ(compose({0, 7}), "");
}

TEST_F(InfoTexts, GenericBlockOfTheActiveElement)
{
    standard();
    vx::TInfoElement e;
    e.Kind = 'L';
    e.PageCaption = "Page";
    e.EditText = "Maker";
    e.ValueText = "{\\b x}";
    e.LinkedPageCaption = "Next";
    const std::string l = compose({5}, &e);
    // The user's value shows literally: its braces are escaped.
    EXPECT_NE(l.find("L Page|Maker|\\{\\\\b x\\}|Next"), std::string::npos) << l;
    struct Case {
        std::int32_t options;
        const char* block;
    } cases[] = {{3, "LOCKED"}, {1, "OFF"}, {0, "L "}};
    for (const auto& c : cases) {
        e.Options = c.options;
        EXPECT_NE(compose({5}, &e).find(c.block), std::string::npos) << c.options;
    }
    // A window row without help of its own names the page it opens, where
    // its value is entered; one that opens none only says that it shows a
    // value.
    vx::TInfoElement w;
    w.Kind = 'F';
    w.PageCaption = "Heater";
    w.EditText = "Fuel";
    w.LinkedPageCaption = "Heater - Fuel";
    EXPECT_NE(compose({5}, &w).find("OPENS Heater|Fuel|Heater - Fuel"), std::string::npos) << compose({5}, &w);
    w.LinkedPageCaption.clear();
    EXPECT_NE(compose({5}, &w).find("SHOWS Heater|Fuel"), std::string::npos) << compose({5}, &w);
    // A button row names the page it opens; one that opens none is a switch
    // and names no page (it read: opens the page "").
    w.Kind = 'B';
    EXPECT_NE(compose({5}, &w).find("SWITCH Heater|Fuel"), std::string::npos) << compose({5}, &w);
    w.LinkedPageCaption = "Concepts";
    EXPECT_NE(compose({5}, &w).find("BUTTON Heater|Concepts"), std::string::npos) << compose({5}, &w);
}

TEST_F(InfoTexts, RangePlaceholdersOfNumberAndChoiceElements)
{
    standard();
    vx::TInfoElement r;
    r.Kind = 'R';
    r.Quantity = 1; // length
    r.ValueText = "12";
    r.Low = 1;
    r.High = 50;
    const std::string text = compose({5}, &r);
    EXPECT_NE(text.find("12 m"), std::string::npos) << text;
    EXPECT_NE(text.find("50 m"), std::string::npos) << text;
    EXPECT_EQ(text.find("%%R4"), std::string::npos);
    r.Options = 3;
    EXPECT_NE(compose({111}, &r).find("M21001"), std::string::npos);
    vx::TInfoElement a;
    a.Kind = 'A';
    const std::string choice = compose({5}, &a);
    EXPECT_NE(choice.find("A %%R1 ."), std::string::npos) << choice;
}

TEST_F(InfoTexts, EmbeddedBlocksEndEvenWhenTheyCannot)
{
    standard();
    const std::pair<std::int32_t, const char*> cases[] = {
        {9, "SEVEN"}, {11, "E[#]F"}, {12, "GH"}, {14, "PHONE"}};
    for (const auto& [id, text] : cases) EXPECT_NE(compose({id}).find(text), std::string::npos) << id;
    // A block that embeds itself stops with its reference left in it.
    EXPECT_NE(compose({10}).find("[#10]"), std::string::npos);
    // "[#adr]" is the edition's address block (20 for the standard edition).
    EXPECT_NE(compose({13}).find("ADDR20"), std::string::npos);
    EXPECT_NE(compose({14}).find("FIRM"), std::string::npos);
    // An OEM edition names neither the program's firm nor its phone.
    EditionCode = 90;
    const std::string oem = compose({14});
    EditionCode = 0;
    EXPECT_EQ(oem.find("FIRM"), std::string::npos) << oem;
    EXPECT_EQ(oem.find("PHONE"), std::string::npos) << oem;
    EXPECT_EQ(compose({9}).find("[#7]"), std::string::npos);
}

TEST_F(InfoTexts, AMissingFileGivesTheNotice)
{
    const std::string t = compose({7});
    EXPECT_NE(t.find("T1386"), std::string::npos) << t;
    EXPECT_NE(t.find("T572"), std::string::npos) << t;
}

TEST_F(InfoTexts, ReferencesExpand)
{
    standard();
    std::string out;
    f_ExpandTextRefs(" \"a [M#100] b\r\n[H#x7]\" ", true, out);
    EXPECT_EQ(out.substr(0, 5), "a M10");
    EXPECT_NE(out.find("\\par "), std::string::npos);
    EXPECT_NE(out.find("SEVEN"), std::string::npos);
    EXPECT_EQ(out.find('"'), std::string::npos);
    // Markers that name nothing stay in the text.
    for (const char* t : {"x [M#", "x [M#abc] y", "x [H#"}) {
        f_ExpandTextRefs(t, false, out);
        EXPECT_EQ(out, t);
    }
}

// Every template of the shipped info files holds as many placeholders as its
// sheet fills.
TEST(ShippedInfoTexts, TemplatesHoldThePlaceholdersTheirSheetsFill)
{
    const std::map<int, int> fills = {{600, 9},  {620, 18}, {622, 7},  {624, 11}, {631, 9},  {632, 9},
                                      {642, 11}, {646, 6},  {648, 11}, {649, 11}, {650, 3},  {660, 9},
                                      {680, 1},  {690, 1},  {902, 9},  {903, 1},  {904, 1},  {906, 1},
                                      {910, 1},  {911, 1},  {970, 14}, {972, 0},  {980, 4},  {981, 4}};
    for (const char* name : {"vbx_INF_DEU.RTF", "vbx_INF_ENG.RTF"}) {
        std::string text;
        ASSERT_TRUE(vx::sys::read_file_whole(std::string(VX_SOURCE_DIR) + "/data/info/" + name, text)) << name;
        std::map<int, std::string> blocks;
        const std::regex marker("##([0-9]+)\r\n");
        auto it = std::sregex_iterator(text.begin(), text.end(), marker);
        std::vector<std::pair<int, std::size_t>> starts;
        for (; it != std::sregex_iterator(); ++it)
            starts.emplace_back(std::stoi((*it)[1]), static_cast<std::size_t>(it->position() + it->length()));
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const std::size_t end = i + 1 < starts.size() ? text.rfind("##", starts[i + 1].second) : text.size();
            blocks[starts[i].first] = text.substr(starts[i].second, end - starts[i].second);
        }
        for (int id : {1, 2, 101, 102, 103, 104, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 199})
            EXPECT_TRUE(blocks.count(id)) << name << " " << id;
        // The texts commands show by their id: the release notes of the
        // program menu, the region's and the topographic map's (i) buttons.
        for (int id : {720, 11255, 11256}) EXPECT_TRUE(blocks.count(id)) << name << " " << id;
        for (int id = 20; id <= 29; ++id) EXPECT_TRUE(blocks.count(id)) << name << " " << id;
        for (const auto& [id, n] : fills) {
            ASSERT_TRUE(blocks.count(id)) << name << " " << id;
            int count = 0;
            const std::string& b = blocks[id];
            for (std::size_t p = b.find("%%"); p != std::string::npos; p = b.find("%%", p + 2)) ++count;
            EXPECT_EQ(count, n) << name << " template " << id;
        }
    }
}

} // namespace
