// The input check of one combustion-air network.
#include "pages/network_check.h"

#include "air/air_fixture.h"
#include "calc/results/result_lines.h"
#include "pages/check_list.h"
#include "pages/result_invalidation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vx::test;

namespace {

// Message id, element, engine key (the duct number) and second element of
// each finding.
struct NetFinding {
    int message, element, key, element2;
    bool operator==(const NetFinding&) const = default;
};

// Turns each line of CheckList into numbers, in list order, so a comparison with an expected
// vector also checks the order and that nothing else was reported. A line carries the message id
// plus 1, hence the subtraction; std::stoi throws on a field without a number, which fails the
// test.
std::vector<NetFinding> net_findings()
{
    std::vector<NetFinding> out;
    for (const std::string& line : CheckList) {
        const auto f = vx::result_line_fields(line);
        out.push_back({std::stoi(f[18]) - 1, std::stoi(f[12]), std::stoi(f[13]), std::stoi(f[14])});
    }
    return out;
}

// Looks at the message id alone, whatever room or duct the finding names.
bool has(int message)
{
    for (const NetFinding& f : net_findings())
        if (f.message == message) return true;
    return false;
}

// Network 1: a room of 40 m3 with a gas boiler of 20 kW.
class NetworkCheck : public AirNetworks {
protected:
    void SetUp() override
    {
        AirNetworks::SetUp();
        werz_data(2, 40, 20.0);
        room(1, 1).RVolE = num(40.0);
    }
};

TEST_F(NetworkCheck, SoundNetworkPassesAndFindingsNameTheNetwork)
{
    EXPECT_EQ(f_CheckLvb(1), 0);
    EXPECT_TRUE(CheckList.empty());
    room(1, 1).RVolE = num(Undefiniert);
    EXPECT_EQ(f_CheckLvb(1), 1);
    // The key is -1 because no duct is concerned; the last number is the room, as the next test
    // shows with room 2.
    EXPECT_EQ(net_findings(), (std::vector<NetFinding>{{60100, 1, -1, 1}}));
}

TEST_F(NetworkCheck, OnlyARoomNetworkChecksItsFurtherRooms)
{
    use_room(1, 2);
    room(1, 2).RVolE = num(Undefiniert);
    EXPECT_EQ(f_CheckLvb(1), 0);
    EXPECT_FALSE(has(60100));
    // Under category 3 the same undefined volume of room 2, passed over just before, is reported.
    net(1).LvbKategorie = sel(3);
    use_room(1, 2, 50, 1);
    f_CheckLvb(1);
    EXPECT_EQ(net_findings(), (std::vector<NetFinding>{{60100, 1, -1, 2}}));
    EXPECT_EQ(WarningCount, 1);
}

TEST_F(NetworkCheck, FiftyKilowattRuleAtTheBoundary)
{
    struct Case {
        int category;
        double output;
        bool error60140, warning60150;
    };
    // Exactly 50 still counts as the lower side: category 2 warns at 50.0 and no longer at 50.5,
    // category 1 passes at 50.0 and fails at 50.5. The second case also needs the first one's
    // warning to be gone from the list.
    const Case cases[] = {{2, 50.0, false, true}, {2, 50.5, false, false}, {1, 50.0, false, false},
                          {1, 50.5, true, false}};
    for (const Case& c : cases) {
        net(1).LvbKategorie = sel(c.category);
        room(1, 1).RZulArtE = sel(12);
        room(1, 1).RAblArtE = sel(12);
        fireplace(1, 1, 1, 50, c.output);
        f_CheckLvb(1);
        EXPECT_EQ(has(60140), c.error60140) << c.category << " " << c.output;
        EXPECT_EQ(has(60150), c.warning60150) << c.category << " " << c.output;
    }
}

TEST_F(NetworkCheck, DuctFindingsCarryTheDuctNumber)
{
    room(1, 1).RZulArtE = sel(13);
    net(1).LKSubAbs[1] = sel(2);
    for (int s = 1; s <= 2; ++s) {
        net(1).LKanE(1, s).L = num(2.0);
        net(1).LKanE(1, s).H = num(1.0);
    }
    // Must follow the loop, which gives both ducts a length of 2.0. This one zero yields two
    // findings, 97430 and 50814, both with key 2.
    net(1).LKanE(1, 2).L = num(0.0);
    net(1).LKanE(1, 1).Wid[1].Anz = sel(1);
    net(1).LKanE(1, 1).Wid[1].Zeta = num(Undefiniert);
    EXPECT_EQ(f_CheckLvb(1), 3);
    // A length of 0 is named with its range.
    EXPECT_EQ(net_findings(), (std::vector<NetFinding>{{50900, 1, 1, -1}, {97430, 1, 2, -1}, {50814, 1, 2, -1}}));
}

TEST_F(NetworkCheck, ComputedNetworkKeepsTheListOfTheLastRun)
{
    room(1, 1).RVolE = num(0.0);
    EXPECT_EQ(f_CheckLvb(1), 1);
    // With this flag set the check returns 0 yet leaves list and ErrorCount untouched, so a 0 does
    // not mean an empty list.
    WerzResultFlags[1] = 1;
    EXPECT_EQ(f_CheckLvb(1), 0);
    EXPECT_EQ(CheckList.size(), 1u);
    EXPECT_EQ(ErrorCount, 1);
}

} // namespace
