#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <netdb.h>

namespace keld {

using AddressList = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

/// The datagram addresses of a host, for this folder's own use. Throws when there are none.
inline AddressList Resolve(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found)) {
        throw std::runtime_error(gai_strerror(error));
    }
    return {found, &freeaddrinfo};
}

}  // namespace keld
