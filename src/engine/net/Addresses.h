#pragma once

#include <string>
#include <vector>

namespace keld {

/// One of this machine's network interfaces.
struct NetworkInterface {
    std::string name;
    /// Upper-case hex digits; empty when it has none.
    std::string hardwareAddress = {};
    /// Up, with an IP address, and not the loopback.
    bool connected = false;
};

std::vector<NetworkInterface> ListNetworkInterfaces();

/// Every IP address of `host` as text, in the resolver's order. It blocks, and throws when the look-up fails.
std::vector<std::string> LookUpAddresses(const std::string& host);

std::string OwnHostName();

}  // namespace keld
