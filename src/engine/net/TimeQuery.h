#pragma once

#include "engine/net/UdpQuery.h"

namespace keld {

/// Asks one server for the time, by the simple network time protocol (RFC 4330).
class TimeQuery {
public:
    TimeQuery(const std::string& host, int port, int timeoutMs);

    bool IsDone() const { return mQuery.IsDone(); }
    /// Once done: the server's time. Throws std::runtime_error, whose message begins with the host's name, when there
    /// was no reply, or none that tells the time.
    int64_t UnixMs() const;
    /// The name that the server was asked by.
    const std::string& Host() const { return mHost; }
    /// Once done: the address of the server that was asked, which tells one server from another whatever names
    /// they were asked by.
    const std::string& Server() const { return mQuery.Peer(); }

private:
    std::string mHost;
    UdpQuery mQuery;
};

}  // namespace keld
