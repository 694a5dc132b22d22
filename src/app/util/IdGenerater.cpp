#include "app/util/IdGenerater.h"

#include <limits>
#include <utility>

#include <fmt/format.h>

#include "app/core/Log.h"
#include "app/util/TimeHelper.h"
#include "engine/core/Global.h"

namespace keld {
namespace {

constexpr int kValueShift = 18;
constexpr int kTimeShift = 34;
constexpr uint64_t kProcessMask = (1 << kValueShift) - 1;
constexpr uint16_t kLastValue = std::numeric_limits<uint16_t>::max();

/// From this second on, the low 30 bits of the second repeat those of seconds before it, and their top bit is clear.
constexpr int64_t k2038 = int64_t{1} << 31;
/// Seconds past 2038 are counted in spans of 2^29 (17 years), each of which keeps the time field's top bit set, so that
/// the ids stay negative.
constexpr int kSpanBits = 29;
constexpr uint32_t kNegativeTime = uint32_t{1} << kSpanBits;
/// The number of a span past 2038, from 1, goes into the process field's upper bits, which ids made before 2038 have
/// clear: no id past 2038 equals one made before it. After the last span the numbers begin again, 1,071 years on.
constexpr int kSpanShift = 12;
constexpr int64_t kSpans = (int64_t{1} << (kValueShift - kSpanShift)) - 1;

/// The time and process fields of an id made in `second`.
std::pair<uint32_t, int> FieldsOf(int64_t second, int process) {
    if (second < k2038) return {static_cast<uint32_t>(second), process};
    const int64_t past = second - k2038;
    const auto span = static_cast<int>(1 + (past >> kSpanBits) % kSpans);
    return {kNegativeTime | static_cast<uint32_t>(past & (kNegativeTime - 1)), process | span << kSpanShift};
}

struct Counters {
    int process = 0;
    uint16_t value = 0;
    int64_t lastTime = 0;
    int64_t MaxConfigSceneId = 1024000;
};

}  // namespace

IdStruct::IdStruct(int64_t id)
    : Time(static_cast<uint32_t>(static_cast<uint64_t>(id) >> kTimeShift)),
      Value(static_cast<uint16_t>(static_cast<uint64_t>(id) >> kValueShift)),
      Process(IdGenerater::GetProcess(id)) {}

int64_t IdStruct::ToLong() const {
    return static_cast<int64_t>(static_cast<uint32_t>(Process) | uint64_t{Value} << kValueShift |
                                uint64_t{Time} << kTimeShift);
}

std::string IdStruct::ToString() const {
    return fmt::format("process: {0}, time: {1}, value: {2}", Process, Time, Value);
}

InstanceIdStruct::InstanceIdStruct(int64_t id)
    : Value(static_cast<uint64_t>(id) >> kValueShift), Process(IdGenerater::GetProcess(id)) {}

int64_t InstanceIdStruct::ToLong() const {
    return static_cast<int64_t>(static_cast<uint32_t>(Process) | Value << kValueShift);
}

std::string InstanceIdStruct::ToString() const { return fmt::format("process: {0}, value: {1}", Process, Value); }

int64_t IdGenerater::GenerateId() {
    Counters& ids = Global<Counters>();
    const int64_t now = TimeHelper::ClientNowSeconds();
    // The second never goes back and a full one borrows the next, so no id repeats whatever the clock does.
    if (now > ids.lastTime || ids.value == kLastValue) {
        ids.lastTime = std::max(now, ids.lastTime + 1);
        ids.value = 0;
    }
    if (++ids.value == kLastValue) {
        Log::Error(fmt::format("id is not enough! value: {0}", ids.value));
    }
    const auto [time, process] = FieldsOf(ids.lastTime, ids.process);
    return IdStruct(process, time, ids.value).ToLong();
}

int64_t IdGenerater::GenerateInstanceId() {
    Counters& ids = Global<Counters>();
    return InstanceIdStruct(ids.process, ++ids.MaxConfigSceneId).ToLong();
}

int64_t IdGenerater::GenerateProcessSceneId() { return static_cast<uint32_t>(Process()); }

int IdGenerater::GetProcess(int64_t v) { return static_cast<int>(static_cast<uint64_t>(v) & kProcessMask); }

int IdGenerater::Process() { return Global<Counters>().process; }

void IdGenerater::SetProcess(int process) { Global<Counters>().process = process; }

}  // namespace keld
