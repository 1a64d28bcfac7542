/*
 * Feeds hand-written IPv4 and IPv6 routing tables to the probe and checks which rows count as a
 * way out of the machine. The fixture's Write stores each table in a temporary folder and returns
 * its path, so the answers depend on the text given here and not on the network of the machine
 * running the tests.
 */
#include "platform/net/ReachabilityProbe.h"

#include "tests/common/TestFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using Net::ReachabilityProbe;

class ReachabilityProbeTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = _tempFolder.Path();
        std::filesystem::create_directories(folder);
    }

    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const auto path = folder / name;
        // The unnamed stream closes at the end of this statement, so the probe reads finished
        // text; writing the same name again replaces the earlier table.
        std::ofstream(path) << text;
        return path;
    }

    Testing::TestFolder _tempFolder{"routes"};
    std::filesystem::path folder;
};

TEST_F(ReachabilityProbeTest, FindsAnUpDefaultRouteThatLeavesTheMachine) {
    const std::string header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
    struct Case {
        const char* Name;
        std::string Routes;
        bool Reachable;
    };
    // The "down" row differs from the first only in its flags, 0002 instead of 0003, so the lowest
    // bit alone must turn the answer to false.
    const Case cases[] = {
        {"default via eth0", "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n", true},
        {"local subnet only", "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n", false},
        {"default route down", "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", false},
        {"default through loopback", "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n", false},
        {"empty table", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReachabilityProbe::HasDefaultRoute(Write("route", header + c.Routes)), c.Reachable) << c.Name;
    }
    EXPECT_FALSE(ReachabilityProbe::HasDefaultRoute(folder / "missing"));
}

TEST_F(ReachabilityProbeTest, IgnoresRejectingIpv6Defaults) {
    const std::string zeros(32, '0');
    const std::string viaEth0 = zeros + " 00 " + zeros + " 00 fd000000000000000000000000000001 00000400 00000002 " +
                                "00000000 00000003     eth0\n";
    const std::string unreachable =
        zeros + " 00 " + zeros + " 00 " + zeros + " ffffffff 00000001 00000000 00200200       lo\n";
    // The rejecting row comes first, so the search must pass over it and go on to the eth0 row.
    EXPECT_TRUE(ReachabilityProbe::HasDefaultIpv6Route(Write("ipv6", unreachable + viaEth0)));
    EXPECT_FALSE(ReachabilityProbe::HasDefaultIpv6Route(Write("ipv6", unreachable)));
}

} // namespace
