// The fan pages: the choice page 43 with at most one fan block, the speed
// the page settles, the catalogue fields a type fills, and the curve pages
// 44 and 45 with their diagrams.
#include "chimney/pages/fan_pages.h"

#include "chimney/pages/accessory_rows.h"
#include "chimney/pages/concept_pages.h"
#include "chimney/fan_curves.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "print/diagram/xy_diagram.h"
#include "shell/editions/editions.h"
#include "support/fixtures_c88.h"
#include "support/project_builder.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include "core/ids/page_ids.h"
#include "support/page_builder_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using vx::test::num;
using vx::test::sel;

namespace {

// A chosen fan with the curve p = 500 - 100 V/1000 Pa at 2800 1/min over
// 100..1000 m3/h, controlled between 1000 and 3000 1/min, set to 1400.
void page_fan(TSKV& f)
{
    f.Hersteller = sel(5);
    f.Typ = sel(1);
    const double a[] = {500, -100, 0, 0, 0};
    for (int i = 0; i <= 4; ++i) f.a[i] = num(a[i]);
    f.Vmin0 = num(100);
    f.Vmax0 = num(1000);
    f.Regelbar = vx::test::yes();
    f.DrehzahlBezug = num(2800);
    f.Drehzahl0 = num(2800);
    f.DrehzahlMin = num(1000);
    f.DrehzahlMax = num(3000);
    f.Drehzahl = num(1400);
}

class FanPages : public vx::test::ConceptPageTest {
protected:
    void SetUp() override { project(1, {}); }
    // Both fans chosen from the catalogue, the flue-gas fan present.
    void project(int strands, const std::function<void()>& edit)
    {
        concept_project(std::vector<std::pair<int, int>>(static_cast<std::size_t>(strands), {1, 1}), [&edit] {
            page_fan(K().SKV);
            page_fan(K().VEV);
            K().SKVVorh = vx::test::yes();
            K().VEVVorh = vx::test::no();
            if (edit) edit();
        });
    }
};

TEST_F(FanPages, ChoicePageShowsOneFanBlockAtMost)
{
    struct Case {
        int Skv, Vev, Strands, Edition;
        bool VevPresenceRow, SkvBlock, VevBlock;
    };
    for (const Case& c : {
             Case{2, 2, 1, 0, true, true, false}, // both ticked: the flue-gas fan only
             Case{1, 2, 1, 0, true, false, true},
             Case{1, 2, 2, 0, false, false, false}, // no second fan without a single line
             Case{2, 1, 1, 90, true, false, false}, // edition 90: presence rows only
         }) {
        SCOPED_TRACE(c.Skv * 1000 + c.Vev * 100 + c.Strands * 10 + c.Edition);
        project(c.Strands, [&c] {
            K().SKVVorh = sel(c.Skv).Code == 2 ? vx::test::yes() : vx::test::no();
            K().VEVVorh = sel(c.Vev).Code == 2 ? vx::test::yes() : vx::test::no();
        });
        EditionCode = c.Edition;
        TvxForm& f = open(43);
        ASSERT_EQ(f.PageNo, 43);
        TMV* skvPresent = row(f, &K().SKVVorh);
        ASSERT_NE(skvPresent, nullptr);
        EXPECT_EQ(skvPresent->LayoutCode, "N.X");
        EXPECT_EQ(skvPresent->InfoIds[1], 4400);
        EXPECT_EQ(skvPresent->OnCommit, P_FanChoiceStates);
        EXPECT_EQ(row(f, &K().VEVVorh) != nullptr, c.VevPresenceRow);
        EXPECT_EQ(row(f, &K().SKV.Hersteller) != nullptr, c.SkvBlock);
        EXPECT_EQ(row(f, &K().VEV.Hersteller) != nullptr, c.VevBlock);
    }
    // Ticking one fan locks the other's box.
    project(1, [] { K().VEVVorh = vx::test::no(); });
    K().SKVVorh = vx::test::yes();
    ResultsValid = 1;
    P_FanChoiceStates();
    EXPECT_EQ(K().VEVVorh.State, 129);
    EXPECT_EQ(ResultsValid, 0);
}

TEST_F(FanPages, MakerAndTypeRowsOfTheFlueGasFan)
{
    TvxForm& f = open(43);
    TMV* maker = row(f, &K().SKV.Hersteller);
    ASSERT_NE(maker, nullptr);
    EXPECT_EQ(maker->ListIds[1], 100000);
    EXPECT_EQ(maker->ListFilter, "R");
    EXPECT_EQ(maker->InfoIds[1], 4410);
    EXPECT_EQ(maker->OnCommit, P_SKVMakerChosen);
    TMV* type = row(f, &K().SKV.Typ);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->ListIds[1], 800005);
    // A maker code out of every list's range names the bare type list.
    for (int maker : {2147483647, -5}) {
        K().SKV.Hersteller = sel(maker);
        TMV* other = row(open(43), &K().SKV.Typ);
        ASSERT_NE(other, nullptr) << maker;
        EXPECT_EQ(other->ListIds[1], 800000) << maker;
    }
    K().SKV.Hersteller = sel(5);
    open(43);
    type = row(f, &K().SKV.Typ);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->ListFilter, "K");
    EXPECT_EQ(type->OnCommit, P_SKVTypeChosen);
    // The catalogue line's fields in the order of the line.
    TSKV& s = K().SKV;
    const std::vector<TValueRec> order{&s.Art,    &s.a[0],          &s.a[1],         &s.a[2],      &s.a[3],
                                       &s.a[4],   &s.DichteAbhaengig, &s.Vmin0,      &s.Vmax0,     &s.D,
                                       &s.Regelbar, &s.DrehzahlBezug, &s.Drehzahl0,  &s.DrehzahlMin,
                                       &s.DrehzahlMax, &s.DCheck,     &s.Lp,          &s.Omega};
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_TRUE(type->FillRecs[static_cast<int>(i)] == order[i]) << i;
    EXPECT_TRUE(type->FillRecs[18] == TValueRec(nullptr));
    // A chosen type fixes the curve it brings.
    EXPECT_EQ(s.a[0].State, 129);
    EXPECT_EQ(s.Vmax0.State, 129);
    // The curve button opens page 44.
    bool curves = false;
    for (int i = 1; i <= f.Rows.Used; ++i)
        if (f.Rows[i].Kind == 'B' && f.Rows[i].LinkedPage == 44) curves = true;
    EXPECT_TRUE(curves);
}

TEST_F(FanPages, SetSpeedFollowsSpeedControl)
{
    struct Case {
        bool Controlled;
        double Entered, Kept;
    };
    for (const Case& c : {
             Case{false, 1400, 2800}, // without control the catalogue speed
             Case{true, 1400, 1400},
             Case{true, 500, 500},   // half the least speed
             Case{true, 499, 2800},  // below: back to the catalogue speed
             Case{true, 6000, 6000}, // twice the largest
             Case{true, 6001, 2800},
             Case{true, Undefiniert, 2800},
         }) {
        SCOPED_TRACE(c.Entered);
        project(1, [&c] {
            K().SKV.Regelbar = c.Controlled ? vx::test::yes() : vx::test::no();
            K().SKV.Drehzahl = num(c.Entered);
        });
        TvxForm& f = open(43);
        EXPECT_DOUBLE_EQ(K().SKV.Drehzahl.Value, c.Kept);
        EXPECT_EQ(K().SKV.Drehzahl.State == 129, !c.Controlled);
        TMV* speed = row(f, &K().SKV.Drehzahl);
        if (c.Controlled) {
            ASSERT_NE(speed, nullptr);
            EXPECT_DOUBLE_EQ(speed->MinValue, 500);
            EXPECT_DOUBLE_EQ(speed->MaxValue, 6000);
            EXPECT_DOUBLE_EQ(speed->RangeLow, 1000);
            EXPECT_DOUBLE_EQ(speed->RangeHigh, 3000);
            EXPECT_EQ(speed->OnCommit, P_AccessoryRowChanged);
        }
    }
}

// A stored speed the page puts back to the catalogue speed is named with
// the range (the test catalogue words the message with its first two
// values: the stored speed and the lowest, in 1/min); a speed never given
// (0, undefined) and a fan without control take the catalogue speed
// without a word, and the next visit has nothing more to say.
TEST_F(FanPages, AStoredSpeedPutBackIsNamed)
{
    struct Case {
        bool Controlled;
        double Stored;
        const char* Told; // "" nothing
    };
    for (const Case& c : {
             Case{true, 6001, "M97420 6001 1/min 500 1/min"},
             Case{true, 499, "M97420 499 1/min 500 1/min"},
             Case{true, -1400, "M97420 -1400 1/min 500 1/min"},
             Case{true, 1400, ""},
             Case{true, 0, ""},
             Case{true, Undefiniert, ""},
             Case{false, 1400, ""},
         }) {
        SCOPED_TRACE(c.Stored);
        project(1, [&c] {
            K().SKV.Regelbar = c.Controlled ? vx::test::yes() : vx::test::no();
            K().SKV.Drehzahl = num(c.Stored);
        });
        vx::gTexts.MeldRec = {};
        open(43);
        EXPECT_EQ(vx::gTexts.MeldRec.text, c.Told);
        vx::gTexts.MeldRec = {};
        open(43);
        EXPECT_EQ(vx::gTexts.MeldRec.text, "") << "said once";
    }
}

TEST_F(FanPages, CurvePageRowsAndDiagram)
{
    TvxForm& f = open(44);
    ASSERT_EQ(f.PageNo, 44);
    for (int i = 0; i <= 4; ++i) {
        TMV* r = row(f, &K().SKV.a[i]);
        ASSERT_NE(r, nullptr) << i;
        EXPECT_EQ(r->ListIds[1], 4430 + i);
        EXPECT_DOUBLE_EQ(r->MaxValue, i == 4 ? 1000 : 10000);
        EXPECT_EQ(r->OnCommit, P_AccessoryRowChanged);
    }
    EXPECT_EQ(row(f, &K().SKV.Vmax0)->InfoIds[1], 4442);
    // The set speed is named for a controlled fan only.
    const auto speed_note = [](TvxForm& page) {
        for (int i = 1; i <= page.Labels.Used; ++i)
            if (page.Labels[i].Caption().rfind("T605", 0) == 0) return page.Labels[i].Visible();
        return false;
    };
    EXPECT_TRUE(speed_note(f));
    K().SKV.Regelbar = vx::test::no();
    EXPECT_FALSE(speed_note(open(44)));
    K().SKV.Regelbar = vx::test::yes();
    K().SKV.Drehzahl = num(1400);
    open(44);
    // The diagram stands right of the rows.
    bool placed = false;
    for (int i = 1; i <= f.Panels.Used; ++i)
        if (f.Panels[i].Left() == 264 && f.Panels[i].Width() >= 236) placed = true;
    EXPECT_TRUE(placed);

    // Half the reference speed: 50..500 m3/h, and the y scale from the
    // pressure at the catalogue's least flow (120 Pa at 100 m3/h);
    // the scale maximum always rounds up by one in the second digit.
    TDiagRec d;
    P_SKVKennlinienDiagram(d, -1);
    EXPECT_DOUBLE_EQ(d.XMin, 50);
    EXPECT_DOUBLE_EQ(d.XMax, 510);
    EXPECT_DOUBLE_EQ(d.YMin, 0);
    EXPECT_DOUBLE_EQ(d.YMax, 130);
    EXPECT_DOUBLE_EQ(d.CurveXFrom[1], 50);
    EXPECT_DOUBLE_EQ(d.CurveXTo[1], 500);
    EXPECT_DOUBLE_EQ(f_SKVCurveSet(100), 120);
    EXPECT_EQ(d.CurveCount, 2);
    K().SKV.Drehzahl = num(2800);
    P_SKVKennlinienDiagram(d, -1);
    EXPECT_EQ(d.CurveCount, 1);
}

TEST_F(FanPages, CurvePagesBuildWithoutUsableSpeeds)
{
    // A reference speed of 0 or a missing speed must not stall the diagram.
    for (double ref : {0.0, Undefiniert}) {
        project(1, [ref] {
            K().VEVVorh = vx::test::yes();
            K().SKV.DrehzahlBezug = num(ref);
            K().VEV.DrehzahlBezug = num(ref);
            K().VEV.Drehzahl = num(Undefiniert);
        });
        EXPECT_EQ(open(44).PageNo, 44);
        EXPECT_EQ(open(45).PageNo, 45);
    }
}

TEST(FanPageBuilders, EachPageHasTheBuilderNamedAfterIt)
{
    vx::test::expect_page_builders(P_RegisterFanPages, {
        {page_id::AccessoryFans, PA_FanChoice},
        {page_id::FanCurveSkv, PA_SKVCurvePage},
        {page_id::FanCurveVev, PA_VEVCurvePage},
    });
}

} // namespace
