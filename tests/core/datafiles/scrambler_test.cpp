#include "core/datafiles/scrambler.h"

#include "core/datafiles/data_files.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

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

// The coder works in blocks; it must give what the plain walk gives, for
// every start letter, any length and control characters anywhere.
TEST(Scrambler, BlocksGiveWhatThePlainWalkGives)
{
    auto plain = [](char s, std::string text) {
        const int n = static_cast<int>(ScramblerKey.size());
        int p = static_cast<unsigned char>(s) % n + 1;
        for (auto& ch : text) {
            const auto c = static_cast<unsigned char>(ch);
            if (c < 32) continue;
            if (++p > n) p = 1;
            ch = static_cast<char>(c ^ static_cast<unsigned char>(ScramblerKey[static_cast<std::size_t>(p - 1)]));
        }
        return text;
    };
    std::mt19937 rng(77);
    for (int round = 0; round < 400; ++round) {
        const char s = static_cast<char>(rng() % 256);
        std::string text(rng() % 90, '\0');
        const bool controls = round % 3 != 0;
        for (char& c : text) c = static_cast<char>(controls && rng() % 9 == 0 ? rng() % 32 : 32 + rng() % 224);
        std::string coded = text;
        P_XorWithKey(s, coded);
        ASSERT_EQ(coded, plain(s, text)) << "round " << round;
    }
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
