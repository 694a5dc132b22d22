#include "app/util/IdGenerater.h"

#include <limits>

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
    if (now > std::numeric_limits<int>::max()) {
        Log::Error(fmt::format("time > int.MaxValue value: {0}", now));
    }
    return IdStruct(ids.process, static_cast<uint32_t>(ids.lastTime), ids.value).ToLong();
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
