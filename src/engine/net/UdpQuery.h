#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace keld {

/// Sends one datagram and waits for one in reply, on a thread of its own that touches nothing but this query.
/// The owner polls it. Dropping it abandons the answer; the thread ends by itself.
class UdpQuery {
public:
    /// The reason given when no reply comes within the time allowed.
    static constexpr const char* kNoReply = "no reply in time";

    /// Throws std::system_error when no thread can be started.
    UdpQuery(std::string host, int port, std::vector<uint8_t> request, int timeoutMs);

    bool IsDone() const;
    /// Once done: why it failed, or empty.
    const std::string& Error() const;
    /// Once done: the reply.
    const std::vector<uint8_t>& Reply() const;
    /// Once done: the numeric address that was asked, which alone can have replied; empty when the name had none.
    const std::string& Peer() const;

private:
    struct State;
    std::shared_ptr<State> mState;
};

}  // namespace keld
