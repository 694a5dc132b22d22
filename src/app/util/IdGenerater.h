#pragma once

#include <cstdint>
#include <string>

namespace keld {

/// The parts of a time-based id: process in bits 0-17, counter in 18-33, the low 30 bits of the Unix second above.
/// Past 2038 the time field counts the seconds of a span of 17 years, whose number lies in bits 12-17 of the process
/// field, above the process numbers, which stay below 4096.
struct IdStruct {
    IdStruct(int process, uint32_t time, uint16_t value) : Time(time), Value(value), Process(process) {}
    explicit IdStruct(int64_t id);

    int64_t ToLong() const;
    std::string ToString() const;

    uint32_t Time;
    uint16_t Value;
    int Process;
};

/// The parts of an instance id: process in bits 0-17, instance number above.
struct InstanceIdStruct {
    InstanceIdStruct(int process, uint64_t value) : Value(value), Process(process) {}
    explicit InstanceIdStruct(int64_t id);

    int64_t ToLong() const;
    std::string ToString() const;

    uint64_t Value;
    int Process;
};

/// Makes unique 64-bit ids.
struct IdGenerater {
    /// An id for saved things: negative while the clock reads 2021 or later, so never test one with `> 0`. One made
    /// past 2038 never equals one made before it.
    static int64_t GenerateId();
    /// An id that is unique within this run only.
    static int64_t GenerateInstanceId();
    static int64_t GenerateProcessSceneId();
    static int GetProcess(int64_t v);

    static int Process();
    static void SetProcess(int process);
};

}  // namespace keld
