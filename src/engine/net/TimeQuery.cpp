#include "engine/net/TimeQuery.h"

#include <stdexcept>

namespace keld {
namespace {

constexpr size_t kPacketBytes = 48;
constexpr size_t kTransmitTimeAt = 40;
constexpr uint8_t kVersion3Client = 0x1B;
constexpr uint8_t kModeMask = 7;
constexpr uint8_t kServerMode = 4;
constexpr uint8_t kLastStratum = 15;
constexpr int64_t kSecondsFrom1900To1970 = 2208988800;
/// The seconds wrap in February 2036; by convention a count without its top bit lies after that.
constexpr uint64_t kEraSeconds = uint64_t{1} << 32;

std::vector<uint8_t> Request() {
    std::vector<uint8_t> packet(kPacketBytes);
    packet[0] = kVersion3Client;
    return packet;
}

/// Seconds in the upper half and their fraction in the lower; 0 for a packet that is no server's answer.
uint64_t TransmitTime(const std::vector<uint8_t>& packet) {
    if (packet.size() < kPacketBytes || (packet[0] & kModeMask) != kServerMode) return 0;
    if (const uint8_t stratum = packet[1]; stratum == 0 || stratum > kLastStratum) return 0;
    uint64_t time = 0;
    for (size_t at = kTransmitTimeAt; at < kPacketBytes; ++at) time = time << 8 | packet[at];
    return time;
}

}  // namespace

TimeQuery::TimeQuery(const std::string& host, int port, int timeoutMs)
    : mHost(host), mQuery(host, port, Request(), timeoutMs) {}

int64_t TimeQuery::UnixMs() const {
    if (!mQuery.Error().empty()) throw std::runtime_error(mQuery.Error());
    const uint64_t time = TransmitTime(mQuery.Reply());
    if (time == 0) throw std::runtime_error(mHost + ": the reply holds no time");
    uint64_t seconds = time / kEraSeconds;
    if (seconds < kEraSeconds / 2) seconds += kEraSeconds;
    const uint64_t ms = seconds * 1000 + time % kEraSeconds * 1000 / kEraSeconds;
    return static_cast<int64_t>(ms) - kSecondsFrom1900To1970 * 1000;
}

}  // namespace keld
