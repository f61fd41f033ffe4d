/*
 * The tests build messages through the global MeldRec and read what was shown from a log in
 * vx::gTexts. Setters such as P_SetMeldById fill MeldRec and leave it pending; showing moves it to
 * the log, or to a display if one is installed. A test starts on synthetic texts, where message 12
 * reads "M12 %% %%", and calls catalogue() when it needs lines of its own. Since all this state is
 * global, the fixture resets it before a test runs.
 */
#include "core/records/working_records.h"
#include "support/calc_project.h"
#include "support/unworded_record.h"
#include "texts/messages/messages.h"
#include "texts/testing/synthetic_texts.h"
#include "shell/run/run_mode.h"

#include <gtest/gtest.h>

namespace {

struct MeldTest : ::testing::Test {
    void SetUp() override
    {
        vx::reset_texts_state();
        UserCfg = TUserCfg{};
        vx::test::reset_engine_globals(); // German terms of a simple project (first norm series)
        TestFlags = 0;
        vx::install_synthetic_texts();
    }
    // TestFlags outlives the fixture, and the last test sets it to 1. Clearing it here works after
    // a failed ASSERT as well, since TearDown still runs then.
    void TearDown() override { TestFlags = 0; }
    // A catalogue of hand-written lines in place of the synthetic one.
    void catalogue(std::vector<std::string> lines)
    {
        // While this flag is on, texts are made from the message number, so the lines below would
        // not be read.
        vx::gTexts.SyntheticMessages = false;
        MldList = std::move(lines);
    }
    const std::vector<TMeldShown>& shown() const { return vx::gTexts.MeldLog; }
};

TEST_F(MeldTest, SyntheticMessageFillsPlaceholdersInOrder)
{
    // Each %% takes the next argument: x, then y. The third finds no placeholder and is dropped.
    EXPECT_TRUE(f_MeldOK(mkWarning, st[5], 4711, {"x", "y", "surplus"}));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "M4711 x y");
    EXPECT_EQ(shown()[0].title, "T5");
    EXPECT_EQ(shown()[0].kind, mkWarning);
    EXPECT_EQ(shown()[0].buttons, 1);
    EXPECT_FALSE(MeldRec.pending); // showing clears the pending message

    // Setting does not show. With one argument for two placeholders, the second %% stays in the
    // text.
    P_SetMeldById(mkError, "t", 12, {"x"});
    EXPECT_EQ(MeldRec.text, "M12 x %%");
    EXPECT_TRUE(MeldRec.pending);
}

TEST_F(MeldTest, TitleIsThePluralPart)
{
    P_SetMeld(mkInformation, "Eins|Mehrere", "t", {}, "");
    EXPECT_EQ(MeldRec.title, "Mehrere");
}

TEST_F(MeldTest, SecondMessageIsLostUnlessAppended)
{
    catalogue({"1;00010;Erste", "2;00020;Zweite", "3;;Dritte"});
    P_SetMeldById(mkWarning, "A", 1);
    // A is still pending, so B loses its text and kind, yet its sound codes replace those of A.
    P_SetMeldById(mkError, "B", 2);
    EXPECT_EQ(MeldRec.text, "Erste");
    EXPECT_EQ(MeldRec.kind, mkWarning);
    EXPECT_EQ(MeldRec.soundCodes, "00020"); // sound codes of the second
    // The flag serves one message: the text is joined with a line break, the first title stays,
    // and the flag is cleared.
    MeldRec.append = true;
    P_SetMeldById(mkError, "C", 3);
    EXPECT_EQ(MeldRec.text, "Erste\r\nDritte");
    EXPECT_EQ(MeldRec.title, "A");
    EXPECT_FALSE(MeldRec.append);
    f_ShowMeld(false, 0);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "Erste\r\nDritte");
}

TEST_F(MeldTest, LookupSplitsSoundAndExpandsFirstReference)
{
    // A line is number, sound codes and text. Blanks around the number do not matter, and
    // semicolons after the second belong to the text.
    catalogue({" 7 ;00040;Text; mit Semikolon", "8;;Vor [M#7] und [M#9] nach", "9;;neun", "10;;[M#] leer [M#x1]",
               "11;;Der ((Werz1S))"});
    std::string text, sound;
    P_MeldLookup(7, text, sound);
    EXPECT_EQ(text, "Text; mit Semikolon");
    EXPECT_EQ(sound, "00040");
    // Message 9 exists, so its reference stays because it is the second one, not because it is
    // missing.
    EXPECT_EQ(f_MeldText(8), "Vor Text; mit Semikolon und [M#9] nach");
    EXPECT_EQ(f_MeldText(10), "[M#] leer [M#x1]");
    EXPECT_EQ(f_MeldText(11), "Der W\xE4rmeerzeuger");
    {
        vx::testing::UnwordedLookupsExpected unknown;
        P_MeldLookup(99, text, sound);
    }
    // Both strings still held the values of message 7, so this proves that a failed lookup empties
    // them.
    EXPECT_EQ(text, "");
    EXPECT_EQ(sound, "");
}

TEST_F(MeldTest, UnattendedShowsNothing)
{
    MeldAllowed = false;
    EXPECT_FALSE(f_MeldOKCancel(mkError, "t", 1, {}));
    EXPECT_FALSE(f_MeldTextOK(mkError, "t", "x", ""));
    P_SetDeferredMeld("t", "x");
    P_SetInputStateMeld(1);
    P_MeldTextRefs("t", "!<x>!");
    EXPECT_FALSE(MeldRec.pending);
    EXPECT_TRUE(shown().empty());
}

TEST_F(MeldTest, AnswerOfTheDisplay)
{
    vx::gTexts.MeldAnswer = false;
    EXPECT_FALSE(f_MeldOKCancel(mkAttention, "t", 1, {}));
    EXPECT_EQ(shown().back().buttons, 2);
    int calls = 0;
    vx::gTexts.MeldDisplay = [&calls](TMeldRec& m, int buttons) {
        ++calls;
        // The answer is true just when the record is modal and has two buttons, so the result
        // checks what the display was given.
        return m.modal && buttons == 2;
    };
    EXPECT_TRUE(f_MeldOKCancel(mkAttention, "t", 1, {}));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shown().size(), 1u); // the installed display took it
}

TEST_F(MeldTest, InputStateMessageByFlags)
{
    struct Row {
        int flags;
        const char* text;
    } rows[] = {
        {0, ""}, {256, ""}, {1, "M21000 %% %%"}, {1 | 2, "M21001 %% %%"}, {1 | 2 | 4, "M21002 %% %%"},
        {1 | 4 | 128, "M21007 %% %%"}, {1 | 2 | 128 | 256, "M21008 %% %%"},
    };
    for (const auto& r : rows) {
        // Without a fresh record, the message of an earlier row would still be pending and the new
        // one would be lost.
        MeldRec = TMeldRec{};
        P_SetInputStateMeld(r.flags);
        EXPECT_EQ(MeldRec.text, r.text) << r.flags;
        if (MeldRec.pending) {
            EXPECT_EQ(MeldRec.kind, mkWarning);
            EXPECT_EQ(MeldRec.title, "T725");
        }
    }
}

TEST_F(MeldTest, TextRefsShowTheMarkedPart)
{
    catalogue({"5;;fuenf", "6;;sechs"});
    // Outer blanks, quotes and the words outside the marks are dropped. Here both references are
    // expanded, unlike in f_MeldText.
    P_MeldTextRefs("Titel", "  \"vorher !<Wert [M#5] und [M#6]>! nachher\"  ");
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "Wert fuenf und sechs");
    EXPECT_EQ(shown()[0].kind, mkInformation);
    P_MeldTextRefs("Titel", "ohne Markierung [M#5]");
    P_MeldTextRefs("Titel", "!<>!");
    EXPECT_EQ(shown().size(), 1u);
    // A reference that is not an integer stops the expansion.
    P_MeldTextRefs("Titel", "!<[M#x] [M#5]>!");
    EXPECT_EQ(shown().back().text, "[M#x] [M#5]");
}

TEST_F(MeldTest, DeferredMessageOnlyInDebugMode)
{
    P_SetDeferredMeld("Titel", "Text %%");
    EXPECT_TRUE(MeldDeferred);
    EXPECT_EQ(MeldRec.text, "Text ");
    EXPECT_EQ(MeldRec.soundCodes, "00040");
    // With TestFlags at 0 the call still returns true and clears the deferred mark, but shows
    // nothing.
    EXPECT_TRUE(f_ShowDeferredMeld());
    EXPECT_FALSE(MeldDeferred);
    EXPECT_TRUE(shown().empty());

    TestFlags = 1;
    P_SetDeferredMeld("Titel", "Text");
    EXPECT_TRUE(f_ShowDeferredMeld());
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown()[0].modal);
}

} // namespace
