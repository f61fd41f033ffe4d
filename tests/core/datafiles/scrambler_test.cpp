#include "core/datafiles/scrambler.h"

#include "core/datafiles/data_files.h"

#include <gtest/gtest.h>

#include <set>

TEST(Scrambler, HandCalculatedStep)
{
    // 'k' = 107, 107 mod 11 = 8: the walk starts at position 9 and the first
    // character takes key position 10 (0x07): 'A' (0x41) ^ 0x07 = 'F'.
    std::string t = "A";
    P_ScrambleText(t, 'k');
    EXPECT_EQ(t, "kF");
    P_UnscrambleText(t);
    EXPECT_EQ(t, "A");
}

TEST(Scrambler, EveryPrintableByteRoundTripsAndStaysPrintable)
{
    std::string all;
    for (int c = 32; c < 256; ++c) all += static_cast<char>(c);
    all += "\t";
    for (char s = 'A'; s <= 'z'; ++s) {
        if (s > 'Z' && s < 'a') continue;
        std::string t = all;
        P_ScrambleText(t, s);
        ASSERT_EQ(t.size(), all.size() + 1);
        for (std::size_t i = 1; i < t.size(); ++i) {
            const auto orig = static_cast<unsigned char>(all[i - 1]);
            const auto scr = static_cast<unsigned char>(t[i]);
            // Control characters stay put; nothing else may become one, or
            // line ends would appear inside scrambled lines.
            if (orig < 32) EXPECT_EQ(scr, orig);
            else EXPECT_GE(scr, 32) << "start " << s << " byte " << int(orig);
        }
        P_UnscrambleText(t);
        EXPECT_EQ(t, all);
    }
}

TEST(Scrambler, TabNeitherChangesNorMovesTheKey)
{
    std::string plain = "ab", tabbed = "a\tb";
    P_ScrambleText(plain, 'Q');
    P_ScrambleText(tabbed, 'Q');
    EXPECT_EQ(tabbed[1], plain[1]);
    EXPECT_EQ(tabbed[2], '\t');
    EXPECT_EQ(tabbed[3], plain[2]);
    EXPECT_EQ(f_UnscrambleText(tabbed), "a\tb");
}

TEST(Scrambler, EmptyAndSingleLetter)
{
    std::string t;
    P_ScrambleText(t, 'x');
    EXPECT_EQ(t, "x");
    EXPECT_EQ(f_UnscrambleText("x"), "");
    EXPECT_EQ(f_UnscrambleText(""), "");
}

TEST(Scrambler, RandomStartLettersAreLettersOfBothCasesAndReproducible)
{
    vx::reset_scrambler_random(42);
    std::set<char> letters;
    std::string first;
    for (int i = 0; i < 400; ++i) {
        const std::string t = f_ScrambleText("Text");
        if (i == 0) first = t;
        ASSERT_TRUE((t[0] >= 'A' && t[0] <= 'Z') || (t[0] >= 'a' && t[0] <= 'z'));
        letters.insert(t[0]);
        EXPECT_EQ(f_UnscrambleText(t), "Text");
    }
    EXPECT_GT(letters.size(), 40u);
    vx::reset_scrambler_random(42);
    EXPECT_EQ(f_ScrambleText("Text"), first);
}
