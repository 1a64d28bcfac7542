/*
 * Decides whether the machine has a way out to the network by reading the kernel's IPv4 and IPv6
 * routing tables as text. Each table is scanned row by row until one row is a default route whose
 * flags and interface pass the check both parsers share. Probe turns the two answers into one
 * reachability value, and Refresh stores it in Engine::Application. No state is kept between
 * calls, so each probe reads the tables afresh.
 */
#include "platform/net/ReachabilityProbe.h"

#include <fstream>
#include <sstream>
#include <string>

namespace Net {
namespace {

constexpr unsigned long ROUTE_UP = 0x0001;     // RTF_UP
constexpr unsigned long ROUTE_REJECT = 0x0200; // RTF_REJECT: "unreachable" entries, not a way out

// Succeeds only when the whole text is one number: "00zz" parses as 0 but uses two of four
// characters, so it is refused. std::stoul throws on text without digits and on overflow; both
// become false.
bool ParseHex(const std::string& text, unsigned long& value) {
    try {
        size_t used = 0;
        value = std::stoul(text, &used, 16);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

// Flags are a hex bit mask: "0003" has the up bit and no reject bit, so it passes, while "0201" is
// up but rejecting and fails.
bool UsableFlags(const std::string& flagsText, const std::string& interface) {
    unsigned long flags = 0;
    return ParseHex(flagsText, flags) && (flags & ROUTE_UP) != 0 && (flags & ROUTE_REJECT) == 0 && interface != "lo";
}

} // namespace

bool ReachabilityProbe::HasDefaultRoute(const std::filesystem::path& ipv4Routes) {
    // Iface Destination Gateway Flags RefCnt Use Metric Mask MTU Window IRTT; the first line is the header.
    std::ifstream table(ipv4Routes);
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string interface, destination, gateway, flags, refCount, use, metric, mask;
        if (!(fields >> interface >> destination >> gateway >> flags >> refCount >> use >> metric >> mask)) {
            // A short or blank row is skipped, so one odd line does not hide a default route
            // further down.
            continue;
        }
        unsigned long destinationValue = 1, maskValue = 1;
        // Destination and mask must both be zero, since only then does the route match every
        // address; a zero destination under a longer mask covers just part of the range.
        if (ParseHex(destination, destinationValue) && ParseHex(mask, maskValue) && destinationValue == 0 &&
            maskValue == 0 && UsableFlags(flags, interface)) {
            return true;
        }
    }
    return false;
}

bool ReachabilityProbe::HasDefaultIpv6Route(const std::filesystem::path& ipv6Routes) {
    // destination prefix source prefix next-hop metric refcount use flags interface; no header line.
    std::ifstream table(ipv6Routes);
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string destination, prefix, source, sourcePrefix, nextHop, metric, refCount, use, flags, interface;
        if (!(fields >> destination >> prefix >> source >> sourcePrefix >> nextHop >> metric >> refCount >> use >>
              flags >> interface)) {
            continue;
        }
        // Compared as text because 32 hex digits do not fit an unsigned long; prefix length "00"
        // plays the part of the zero mask.
        if (destination == std::string(32, '0') && prefix == "00" && UsableFlags(flags, interface)) {
            return true;
        }
    }
    return false;
}

Engine::NetworkReachability ReachabilityProbe::Probe() {
    // The IPv6 table is read only when IPv4 has no default route.
    const bool route = HasDefaultRoute("/proc/net/route") || HasDefaultIpv6Route("/proc/net/ipv6_route");
    return route ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                 : Engine::NetworkReachability::NotReachable;
}

void ReachabilityProbe::Refresh() {
    Engine::Application::SetInternetReachability(Probe());
}

} // namespace Net
