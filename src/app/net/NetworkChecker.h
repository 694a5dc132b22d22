#pragma once

#include <optional>
#include <string>

namespace keld {

enum class NetworkKind { NotReachable, CarrierData, LocalArea };

/// The kind of connection that is up. With the game server switched off all that the game needs is on this machine,
/// which counts as a local network.
struct NetworkChecker {
    static bool IsConnectedToInternet() { return Kind() != NetworkKind::NotReachable; }
    static bool IsConnectedViaWiFi() { return Kind() == NetworkKind::LocalArea; }
    static bool IsConnectedViaMobileData() { return Kind() == NetworkKind::CarrierData; }
    static std::string GetNetworkStatusText();

    static NetworkKind Kind();
    /// Replaces the machine's answer, for tests and tools; an empty `kind` brings that back.
    static void Simulate(std::optional<NetworkKind> kind);
};

}  // namespace keld
