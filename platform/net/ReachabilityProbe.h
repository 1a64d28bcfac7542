#pragma once

#include "platform/engine/Application.h"

#include <filesystem>

namespace Net {

// Whether this desktop can reach the network at all: a default route (IPv4 or IPv6) that is up and goes
// through an interface other than loopback. It cannot tell whether the far end answers; the requests
// themselves find that out. Linux reads the kernel's routing tables; nothing is sent.
class ReachabilityProbe {
public:
    // ReachableViaLocalAreaNetwork with a usable default route, otherwise NotReachable. A desktop has no
    // carrier data network to report.
    static Engine::NetworkReachability Probe();
    // Probes and stores the answer in Engine::Application (the desktop front end calls it once a second, before
    // the game reads the reachability). Main thread only.
    static void Refresh();

    // The parsers behind Probe, over tables in the kernel's text format (tests give their own files).
    // A file that is missing or unreadable counts as having no route.
    static bool HasDefaultRoute(const std::filesystem::path& ipv4Routes);
    static bool HasDefaultIpv6Route(const std::filesystem::path& ipv6Routes);
};

} // namespace Net
