// The check list: the line format, the counters, the automation forms and
// the range check of a typed value.
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "exchange/automation.h"
#include "pages/check_list.h"
#include "texts/format/value_format.h"
#include "texts/texts_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_table.h"

#include "support/project_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Posts findings through P_AddCheck and compares the resulting lines field by field, then tests
// how f_CheckFieldRange corrects a typed value. The flags AutomatRunning, JobEngineMode and
// TessmarCheckMode decide which lists and counters a finding reaches and in which form. All of
// these are globals, so SetUp has to reset the project before a test counts anything. The splitter
// keeps empty fields and the piece after the last semicolon, so "a;;b;" gives four fields: a,
// empty, b, empty.
std::vector<std::string> fields(const std::string& line)
{
    std::vector<std::string> f;
    std::string cur;
    for (char c : line) {
        if (c == ';') {
            f.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    f.push_back(cur);
    return f;
}

class CheckList_ : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::reset_engine_project();
        Abla[page_id::HeaterData].Caption = "Heater data";
    }
    TZahl value_ = vx::test::num(12.5);
    TAuswahl choice_ = vx::test::sel(3);
};

TEST_F(CheckList_, InteractiveLineHasTwentyOneFields)
{
    P_AddCheck(kCheckError, false, "Heater 1", "T1748", 50600, "7;8", "a note", 63, &value_, 4, 8, 2);
    ASSERT_EQ(CheckList.size(), 1u);
    const std::string& line = CheckList[0];
    EXPECT_EQ(line.back(), ';');
    const auto f = fields(line);
    ASSERT_EQ(f.size(), 21u);
    // Field 7 is the message filled from "7;8"; field 16 keeps the same values joined by a bar,
    // since a semicolon would open a new field. Field 18 is the message id plus one, 50600 to
    // 50601, which names the explanation. Fields 11 to 14 hold the page and its elements.
    const std::vector<std::string> expected = {
        "300980", "", "00", "Aw_Fehler", "", "", "Heater 1:", "M50600 7 8", "", "", "a note", "63", "4", "8", "2",
        f_CheckRecordIdentity(&value_), "7|8", "3", "50601", "T1748", ""};
    EXPECT_EQ(f, expected);
    EXPECT_EQ(ErrorCount, 1);
    EXPECT_EQ(WarningCount, 0);
}

TEST_F(CheckList_, LineFieldsByCase)
{
    struct Row {
        const char* what;
        std::int32_t code;
        std::string place;
        std::int32_t message;
        std::string params;
        bool number;
        std::string field3, field6, field7, field16, field17;
    };
    // The code picks fields 3 and 17 together: an error gives Aw_Fehler and 3, a warning
    // Aw_Warnung and 2, and 12345, which is neither, Aw_OK and 0. An unfilled placeholder becomes
    // empty but its blank stays, so the one value v leaves "M50600 v " with a blank at the end.
    const Row rows[] = {
        {"warning with the page caption as place", kCheckWarning, "", 50598, "", true, "Aw_Warnung",
         "Heater data:", "M50598  ", "12,5", "2"},
        {"information without value text", 12345, "P", 50600, "", false, "Aw_OK", "P:", "M50600  ", "", "0"},
        {"empty message shows the caption", kCheckError, "P", 999, "x", false, "Aw_Fehler", "P:", "T7", "x", "3"},
        {"one value for two placeholders", kCheckError, "P", 50600, "v", false, "Aw_Fehler", "P:", "M50600 v ", "v",
         "3"},
        {"singular part of the place", kCheckError, "one|several", 50600, "", false, "Aw_Fehler", "one:",
         "M50600  ", "", "3"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Each row needs an empty list, or the size check below would count earlier lines. The
        // rows after id 999 also need the synthetic messages back.
        SetUp();
        vx::gTexts.MldList.clear();
        if (r.message == 999) {
            // A message id without text.
            vx::gTexts.SyntheticMessages = false;
        }
        if (r.number)
            P_AddCheck(r.code, false, r.place, "T7", r.message, r.params, "", 63, &value_, 1, -1, -1);
        else
            P_AddCheck(r.code, false, r.place, "T7", r.message, r.params, "", 63, &choice_, 1, -1, -1);
        ASSERT_EQ(CheckList.size(), 1u);
        const auto f = fields(CheckList[0]);
        EXPECT_EQ(f[3], r.field3);
        EXPECT_EQ(f[6], r.field6);
        EXPECT_EQ(f[7], r.field7);
        EXPECT_EQ(f[16], r.field16);
        EXPECT_EQ(f[17], r.field17);
    }
}

TEST_F(CheckList_, PassedFindingsAndDuplicatesChangeNothingTwice)
{
    P_AddCheck(kCheckError, true, "P", "T1", 50600, "", "", 63, &value_, 1, -1, -1);
    P_AddCheck(kCheckWarning, true, "P", "T1", 50600, "", "", 63, &value_, 1, -1, -1);
    EXPECT_TRUE(CheckList.empty());
    EXPECT_TRUE(AutomatCheckList.empty());
    EXPECT_EQ(ErrorCount + WarningCount + TessmarErrorCount, 0);

    for (int i = 0; i < 2; ++i) P_AddCheck(kCheckError, false, "P", "T1", 50600, "", "", 63, &value_, 1, -1, -1);
    EXPECT_EQ(CheckList.size(), 1u);
    EXPECT_EQ(AutomatCheckList.size(), 1u);
    EXPECT_EQ(ErrorCount, 2); // counted each time, listed once

    // With this flag set an error goes to TessmarErrorCount instead, so ErrorCount stays at the 2
    // from the loop.
    TessmarCheckMode = true;
    P_AddCheck(kCheckError, false, "Q", "T1", 50600, "", "", 63, &value_, 1, -1, -1);
    EXPECT_EQ(ErrorCount, 2);
    EXPECT_EQ(TessmarErrorCount, 1);
}

TEST_F(CheckList_, AutomationRunWithoutEngineOutputKeepsErrorsOnly)
{
    AutomatRunning = 1;
    JobEngineMode = false;
    // In this mode a warning is dropped before it is counted, so WarningCount stays 0 as well.
    P_AddCheck(kCheckWarning, false, "P", "T1", 50598, "", "", 63, &value_, 1, -1, -1);
    EXPECT_TRUE(AutomatCheckList.empty());
    EXPECT_EQ(WarningCount, 0);
    for (int i = 0; i < 3; ++i) P_AddCheck(kCheckError, false, "P", "T1", 50600, "", "", 63, &value_, 1, 8, -1);
    EXPECT_EQ(ErrorCount, 3);
    ASSERT_EQ(AutomatCheckList.size(), 1u);
    EXPECT_EQ(AutomatCheckList[0], "50600;T1|P|" + f_FmtValueRecUnit(value_));
    EXPECT_TRUE(CheckList.empty());
}

TEST_F(CheckList_, FindingWithoutValuesDropsThePlacesAndKeepsNegativeNumbers)
{
    // The message's places are emptied, the record's value is the value text,
    // and elements left at -1 are written as such.
    P_AddCheck(kCheckWarning, false, "Flue", "T63", 50860, "", "", 106, &value_, 2, -1, -1);
    ASSERT_EQ(CheckList.size(), 1u);
    const auto f = fields(CheckList[0]);
    ASSERT_EQ(f.size(), 21u);
    const std::vector<std::string> expected = {
        "200981", "", "00", "Aw_Warnung", "", "", "Flue:", "M50860  ", "", "", "", "106", "2", "-1", "-1",
        f_CheckRecordIdentity(&value_), f_FmtValueRecUnit(value_), "2", "50861", "T63", ""};
    EXPECT_EQ(f, expected);
    EXPECT_EQ(WarningCount, 1);
}

TEST_F(CheckList_, EngineOutputForms)
{
    JobEngineMode = true;
    // Interactive run of an engine job: the short line and the keyed line.
    P_AddCheck(kCheckError, false, "P", "T1", 50600, "", "", 63, &choice_, 1, -8, -1);
    ASSERT_EQ(CheckList.size(), 1u);
    // Neither parameters nor a value text: the places are dropped, no "%%"
    // reaches the answer.
    EXPECT_EQ(CheckList[0], "P: M50600;M50601");
    ASSERT_EQ(AutomatCheckList.size(), 1u);
    // Page and elements choose the first two fields: page 63 with elements 1 and -8 gives F4_1 and
    // QN_00, page 31 with 1 and 1 gives F3 and GeoH.
    EXPECT_EQ(AutomatCheckList[0], "F4_1;QN_00;M50600;M50601");

    // With the parameters the explanation is filled from them.
    P_AddCheck(kCheckError, false, "P", "T1", 50610, "5", "n", 31, &choice_, 1, 1, -1);
    // One value meets two placeholders. The unfilled one vanishes here together with its blank,
    // unlike in the interactive line, which keeps the blank.
    EXPECT_EQ(CheckList[1], "P: M50610 5;M50611 5");
    EXPECT_EQ(AutomatCheckList[1], "F3;GeoH;M50610 5;M50611 5");

    // A finding without an engine key leaves the key field empty.
    P_AddCheck(kCheckError, false, "P", "T1", 50620, "", "", 103, &choice_, 1, -1, -1);
    EXPECT_EQ(AutomatCheckList.back(), "F6;;M50620;M50621");

    // An automation engine run collects the short form.
    AutomatRunning = 1;
    P_AddCheck(kCheckError, false, "P", "T1", 50600, "", "n", 63, &choice_, 1, 8, -1);
    // The short form carries place, caption, note and message but no explanation, and the blanks
    // of the empty placeholders remain.
    EXPECT_EQ(AutomatCheckList.back(), "P: T1. n,M50600  ");
}

TEST_F(CheckList_, FieldRangeCheck)
{
    TZahl z = vx::test::num(0);
    TMV row(nullptr);
    row.P_SetKind('R');
    row.P_BindValue(&z);
    row.MinValue = 1;
    row.MaxValue = 10;
    row.RangeLow = 2;
    row.RangeHigh = 8;
    row.P_SetNameCaption("Height");
    // This code switches the warning band on, here 2 to 8 inside the hard limits 1 to 10; 999999
    // further down switches it off.
    CommonData1.Grenzen.Code = 1;

    row.f_SetValue(1 - 1e-9);
    // The limit has a small tolerance: a value 1e-9 below the minimum passes and is not pulled up
    // to 1.
    EXPECT_TRUE(f_CheckFieldRange(&row));
    EXPECT_DOUBLE_EQ(row.Value, 1 - 1e-9);
    EXPECT_TRUE(row.DropWarn); // outside the usual range

    row.f_SetValue(0.5);
    EXPECT_FALSE(f_CheckFieldRange(&row));
    EXPECT_DOUBLE_EQ(row.Value, 1);
    // The correction is written through to the bound record and not only to the row, so both must
    // read 1.
    EXPECT_DOUBLE_EQ(z.Value, 1);
    EXPECT_NE(vx::gTexts.MeldRec.text.find("M96410"), std::string::npos);
    EXPECT_EQ(vx::gTexts.MeldRec.kind, 3);

    vx::gTexts.MeldRec = {};
    row.f_SetValue(11);
    EXPECT_FALSE(f_CheckFieldRange(&row));
    EXPECT_DOUBLE_EQ(z.Value, 10);
    EXPECT_NE(vx::gTexts.MeldRec.text.find("M96411"), std::string::npos);

    row.f_SetValue(5);
    EXPECT_TRUE(f_CheckFieldRange(&row));
    EXPECT_FALSE(row.DropWarn);

    // Without a warning band the glyph keeps its state.
    CommonData1.Grenzen.Code = 999999;
    // The check of 5 above left the warning off, so it is set by hand to show that this call does
    // not clear it.
    row.P_SetDropWarn(true);
    row.f_SetValue(5);
    EXPECT_TRUE(f_CheckFieldRange(&row));
    EXPECT_TRUE(row.DropWarn);

    // Undefined values are accepted; rows without a number record pass.
    row.f_SetValue(Undefiniert);
    EXPECT_TRUE(f_CheckFieldRange(&row));
    TMV other(nullptr);
    other.P_SetKind('A');
    other.P_SetDropWarn(true);
    EXPECT_TRUE(f_CheckFieldRange(&other));
    // A row of another kind passes but does lose its warning, in contrast to the switched-off band
    // above.
    EXPECT_FALSE(other.DropWarn);
    EXPECT_TRUE(f_CheckFieldRange(nullptr));
}

} // namespace
