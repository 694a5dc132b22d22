/*
 * Carries out one request and reply over UDP on a detached thread while the owner polls. The
 * constructor only starts that thread; name look-up, sending and waiting all happen there, and a
 * failure in them becomes error text that begins with the host. Query and thread share one state,
 * so either may end first. The accessors take no lock: call them only after `IsDone` has answered
 * true.
 */
#include "engine/net/UdpQuery.h"

#include <atomic>
#include <thread>

#include <poll.h>
#include <sys/socket.h>

#include "engine/net/Resolve.h"
#include "engine/platform/FileDescriptor.h"

namespace keld {
namespace {

constexpr size_t kMaxReplyBytes = 1500;

/// The address as digits, such as "192.0.2.1" or "2001:db8::1".
std::string NumericAddress(const addrinfo& address) {
    char text[NI_MAXHOST] = {};
    const int error = getnameinfo(address.ai_addr, address.ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
    if (error != 0) throw std::runtime_error(gai_strerror(error));
    return text;
}

/// Writes the address that it asks to `peer` before it sends.
std::vector<uint8_t> Exchange(const std::string& host, int port, const std::vector<uint8_t>& request, int timeoutMs,
                              std::string& peer) {
    const AddressList address = Resolve(host, port);
    // Only the first address found is tried.
    peer = NumericAddress(*address);
    const FileDescriptor socket(::socket(address->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0), "socket");
    // A connected socket takes datagrams from this peer only.
    CheckSystemCall(connect(socket.Get(), address->ai_addr, address->ai_addrlen), "connect");
    CheckSystemCall(send(socket.Get(), request.data(), request.size(), 0), "send");
    // The time limit covers this wait alone, not the name look-up before it; a negative one waits
    // without end.
    pollfd readable{socket.Get(), POLLIN, 0};
    if (CheckSystemCall(poll(&readable, 1, timeoutMs), "poll") == 0) {
        throw std::runtime_error(UdpQuery::kNoReply);
    }
    std::vector<uint8_t> reply(kMaxReplyBytes);
    // A datagram reported as readable can still be dropped before it is read, and without
    // MSG_DONTWAIT the thread could then hang here. The buffer shrinks to what came: 48 bytes give
    // a reply of size 48.
    reply.resize(CheckSystemCall(recv(socket.Get(), reply.data(), reply.size(), MSG_DONTWAIT), "receive"));
    return reply;
}

}  // namespace

/// The thread writes the outcome and then `done`; the owner reads the outcome only after `done`.
struct UdpQuery::State {
    std::string error;
    std::vector<uint8_t> reply;
    std::string peer;
    std::atomic<bool> done = false;
};

UdpQuery::UdpQuery(std::string host, int port, std::vector<uint8_t> request, int timeoutMs)
    : mState(std::make_shared<State>()) {
    std::thread([state = mState, host = std::move(host), port, request = std::move(request), timeoutMs] {
        try {
            state->reply = Exchange(host, port, request, timeoutMs, state->peer);
        } catch (const std::exception& error) {
            state->error = host + ": " + error.what();
        }
        state->done = true;
    }).detach();
}

bool UdpQuery::IsDone() const { return mState->done; }

const std::string& UdpQuery::Error() const { return mState->error; }

const std::vector<uint8_t>& UdpQuery::Reply() const { return mState->reply; }

const std::string& UdpQuery::Peer() const { return mState->peer; }

}  // namespace keld
