// Outlet designation, the inlet-reduction switch, the fan and outlet-fitting
// row callbacks and the single-line rule of the second fan.
#include "chimney/pages/accessory_rows.h"
#include "chimney/chimney_state.h"
#include "chimney/fan_options.h"
#include "chimney/outlet_designation.h"

#include "calc/record/calc_data.h"
#include "support/project_builder.h"
#include "support/help_window.h"
#include "texts/table/markup.h"
#include "ui/forms/widgets/input_row_state.h"

#include <gtest/gtest.h>

using namespace vx::test;

// Calls the row callbacks directly and compares the project records before and after. A user's
// choice reaches a callback through globals such as ChosenRowInfo and the switch records, so each
// test fills these first, runs the callback and then reads codes, texts and State values.
// Throughout, State 129 marks a value the program has fixed.
TEST(OutletDesignation, LettersAndDesignation)
{
    // Different kinds may share a letter: 1 and 17 both give A.
    for (const auto& [kind, letter] : {std::pair{1, "A"}, {17, "A"}, {2, "B"}, {4, "Y"}, {14, "Z"}, {16, "O"}})
        EXPECT_EQ(f_OutletKindLetter(kind), letter) << kind;
    for (const auto& [maker, letter] : {std::pair{47, "3"}, {36, "4"}, {315, "5"}, {63, "C"}, {297, "F"}, {5, "A"}})
        EXPECT_EQ(f_OutletMakerLetter(maker), letter) << maker;
    EXPECT_FALSE(f_OutletKindSelectable(379));
    EXPECT_TRUE(f_OutletKindSelectable(5));

    ProjectBuilder b;
    b.strand(1).finish();
    EDaten.KonzepE.Betriebsweise = sel(1);
    EDaten.KonzepE.BetriebsweiseW = sel(1);
    std::string text;
    P_OutletDesignation("A", text);
    EXPECT_EQ(text, "V1NUDA");
    P_OutletDesignation("  ", text);
    // A blank outlet letter adds nothing, not even trailing spaces.
    EXPECT_EQ(text, "V1NUD");
    EDaten.KonzepE.LageVerlauf.Code = 4;
    EDaten.KonzepE.BetriebsweiseW = sel(2);
    P_OutletDesignation("B", text);
    // The two changed codes turn V, U and D into H, U umlaut and W, while 1 and N stay. The umlaut
    // is the single byte DC; its escape ends there because W is not a hexadecimal digit.
    EXPECT_EQ(text, "H1N\xDCWB");
}

TEST(InletReduction, TwoHeatGeneratorsFixTheSwitch)
{
    ProjectBuilder b;
    b.strand(1).strand(1).finish();
    // Starts switched on, so the 1 expected below shows that the rule overrides an existing choice
    // and does not merely lock it.
    InletReductionSwitch.Code = 2;
    P_ApplyInletReduction();
    EXPECT_EQ(InletReductionSwitch.Code, 1);
    EXPECT_EQ(InletReductionSwitch.State, 129);
    // The connecting piece is not optional with two heat generators.
    EXPECT_EQ(EDaten.VerbstVorhanden.Code, 2);
    EXPECT_EQ(EDaten.VerbstVorhanden.State, 129);
}

TEST(InletReduction, SwitchingOnFitsNode1WithAReduction)
{
    ProjectBuilder b;
    b.strand(1, 2).finish();
    const std::int32_t node1 = f_KnoSetOfLetter(1);
    // The set number is used as an array index below, so a node without a set must stop the test
    // here.
    ASSERT_GE(node1, 1);
    EDaten.KnoE[node1].Wid.Art = sel(46);
    EDaten.VerbstVorhanden = yes();
    InletReductionSwitch.Code = 2;
    ResultsValid = 1;
    P_InletReductionRowChanged();
    EXPECT_EQ(EDaten.KnoE[node1].Wid.Art.Code, 56);
    EXPECT_EQ(InletReductionSwitch.State, 0);
    EXPECT_EQ(EDaten.VerbstVorhanden.Code, 2);
    // A reduction at node 1 needs the connecting piece, so it is set to present and locked until
    // the switch goes off again.
    EXPECT_EQ(EDaten.VerbstVorhanden.State, 129);
    EXPECT_EQ(ResultsValid, 0);

    // Back off: the default node fitting returns and the piece is optional.
    InletReductionSwitch.Code = 1;
    P_InletReductionRowChanged();
    EXPECT_EQ(EDaten.KnoE[node1].Wid.Art.Code, 46);
    EXPECT_EQ(EDaten.VerbstVorhanden.State, 0);

    // The switch follows a reduction fitted on the node page.
    EDaten.KnoE[node1].Wid.Art = sel(53);
    // Works in the other direction from the row callback: the switch is read from the node. Code
    // 53 differs from the 56 that the switch itself fits, yet counts as a reduction too.
    P_ToggleAccessorySwitch();
    EXPECT_EQ(InletReductionSwitch.Code, 2);
}

TEST(InletReduction, Run4FixesCommonSections)
{
    ProjectBuilder b;
    b.strand(1, 2, 3).chimney(2).finish();
    // The project was built with two chimney sections, so the single section expected below is a
    // real change made by run 4.
    EDaten.KonzepE.LageVerlauf.Code = 4;
    P_ApplyInletReduction();
    const TKonzepE& k = EDaten.KonzepE;
    EXPECT_EQ(k.SchoSubAbs.Code, 1);
    EXPECT_EQ(k.SchoSubAbs.State, 129);
    EXPECT_EQ(k.VerbSubAbs[1].Code, 1);
    EXPECT_EQ(k.VerbSubAbs[1].State, 129);
    EXPECT_EQ(EDaten.VerbstVorhanden.Code, 1);
    EXPECT_EQ(InletReductionSwitch.State, 129);
}

TEST(FanRows, MakerAndTypeChoices)
{
    using Callback = void (*)();
    struct Fan {
        TSKV* fan;
        Callback maker, type;
    };
    // Both fans go through the same body, each with its own pair of callbacks, so they must behave
    // alike.
    for (const Fan f : {Fan{&EDaten.KonzepE.SKV, P_SKVMakerChosen, P_SKVTypeChosen},
                        Fan{&EDaten.KonzepE.VEV, P_VEVMakerChosen, P_VEVTypeChosen}}) {
        TSKV* fan = f.fan;
        const Callback maker = f.maker, type = f.type;
        ProjectBuilder b;
        b.strand(1).finish();
        // Code -1 is the list's delete entry; it must not stay in the record but become 0 with an
        // empty text, and it takes the type and the maker info with it.
        fan->Hersteller = sel(-1, "(delete)");
        fan->Typ = sel(4, "F4");
        fan->HerstInfo.Text = "old";
        ResultsValid = 1;
        maker();
        EXPECT_EQ(fan->Hersteller.Code, 0);
        EXPECT_EQ(fan->Hersteller.Text, "");
        EXPECT_EQ(fan->Typ.Code, 0);
        EXPECT_EQ(fan->HerstInfo.Text, "");
        EXPECT_EQ(ResultsValid, 0);

        fan->Hersteller = sel(3, "Maker");
        fan->Typ = sel(4, "F4");
        ChosenRowInfo = "maker info";
        maker();
        EXPECT_EQ(fan->Typ.Code, 0); // the type must be chosen again
        EXPECT_EQ(fan->Typ.Text, "");
        EXPECT_EQ(fan->HerstInfo.Text, "maker info");

        fan->Typ = sel(8, "F8");
        fan->Drehzahl0 = num(2800);
        ChosenRowInfo = "type info";
        ChosenRowExtraInfo = "line\r\nnext";
        type();
        // The speed in Drehzahl0 is taken over into Drehzahl when the type is chosen.
        EXPECT_EQ(fan->Drehzahl.Value, 2800);
        EXPECT_EQ(fan->TypInfo.Text, "type info");
        // The line break is turned into a paragraph mark of the text markup, so the two-line note
        // is stored as one line.
        EXPECT_EQ(fan->TypZusInfo.Text, "line\\par next");
    }
}

TEST(FanRows, PresenceStates)
{
    struct Case {
        std::int32_t skv, vev, skvState, vevState;
    };
    // Code 2 means present. One fan locks the other, and where both are present the lock falls on
    // VEV, so SKV can still be removed.
    for (const Case c : {Case{1, 1, 2, 2}, Case{2, 1, 2, 129}, Case{1, 2, 129, 2}, Case{2, 2, 2, 129}}) {
        ProjectBuilder b;
        EDaten.KonzepE.SKVVorh = code(c.skv);
        EDaten.KonzepE.VEVVorh = code(c.vev);
        ResultsValid = 1;
        P_FanChoiceStates();
        EXPECT_EQ(EDaten.KonzepE.SKVVorh.State, c.skvState) << c.skv << c.vev;
        EXPECT_EQ(EDaten.KonzepE.VEVVorh.State, c.vevState) << c.skv << c.vev;
        EXPECT_EQ(ResultsValid, 0);
    }
}

TEST(FanRows, SecondFanOnlyOnASingleLine)
{
    ProjectBuilder b;
    b.strand(1).finish();
    EXPECT_TRUE(f_SingleLineInstallation());
    EDaten.KonzepE.VEVVorh = yes();
    EDaten.KonzepE.VEV.Hersteller = sel(3, "Maker");
    P_DropVEVUnlessSingleLine();
    EXPECT_EQ(EDaten.KonzepE.VEVVorh.Code, 2);

    ProjectBuilder two;
    two.strand(1).strand(1).finish();
    EXPECT_FALSE(f_SingleLineInstallation());
    EDaten.KonzepE.VEVVorh = yes();
    EDaten.KonzepE.VEV.Hersteller = sel(3, "Maker");
    P_DropVEVUnlessSingleLine();
    EXPECT_EQ(EDaten.KonzepE.VEVVorh.Code, 1);
    // A dropped fan ends with maker code -1, unlike the 0 left by the delete entry of the maker
    // row.
    EXPECT_EQ(EDaten.KonzepE.VEV.Hersteller.Code, -1);
    EXPECT_EQ(EDaten.KonzepE.VEV.Hersteller.Text, "");

    ProjectBuilder none; // no strand yet counts as a single line
    EXPECT_TRUE(f_SingleLineInstallation());
}

TEST(OutletFitting, ChosenAndReset)
{
    ProjectBuilder b;
    b.strand(1).finish();
    ChosenRowExtraInfo = "note";
    ChosenRowColumns = {"a", "b", "c"};
    ResultsValid = 1;
    P_OutletFittingChosen();
    EXPECT_EQ(EDaten.KonzepE.MuendWid.Info.Text, "note");
    EXPECT_EQ(ResultsValid, 0);

    TWidE& w = EDaten.KonzepE.MuendWid;
    // Values other than the defaults, so that the reset to fitting 90 and coefficient 0 can be
    // seen; the note from above must vanish as well.
    w.Art = sel(95, "x");
    w.Zeta = num(1.5);
    P_ResetOutletFitting();
    EXPECT_EQ(w.Anz.Code, 1);
    EXPECT_EQ(w.AnzVorNLV.Code, -1);
    EXPECT_EQ(w.AnzNachNLV.Code, 1);
    EXPECT_EQ(w.Art.Code, 90);
    EXPECT_EQ(w.Zeta.Value, 0);
    EXPECT_EQ(w.Zeta.State, 3);
    EXPECT_EQ(w.Win.Quantity, 17);
    EXPECT_EQ(w.Info.Text, "");
}

TEST(FanRows, InfoCallbacksShowTheFanTexts)
{
    ProjectBuilder b;
    EDaten.KonzepE.VEV.HerstInfo.Text = "maker line";
    EDaten.KonzepE.SKV.TypInfo.Text = "type info";
    vx::test::HelpWindow help;
    EDaten.KonzepE.VEV.HerstInfo.Text = "1;Fa;Str;PLZ;Ort;Land;Tel; Info@Fan.de ;DE:www.fan.de;PIC";
    P_ShowVEVMakerInfo();
    EXPECT_TRUE(help.form().Visible());
    // The maker line is split at its semicolons. The blanks around the mail address are removed,
    // and the link loses its leading DE: mark.
    EXPECT_EQ(help.form().MailAddress, "Info@Fan.de");
    EXPECT_EQ(help.form().Link(1).URL, "www.fan.de");
    // A type help without a catalogue line shows its text as field help.
    help.form().Hide();
    P_ShowSKVTypeHelp();
    EXPECT_TRUE(help.form().Visible());
    EXPECT_EQ(help.form().TitleLabel.Caption(), "   " + f_Text2(st[2785]));
}
