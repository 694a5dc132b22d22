#pragma once

#include <cstdint>
#include <string>

namespace keld {

/// The parts of a time-based id: process in bits 0-17, counter in 18-33, the low 30 bits of the Unix second above.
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
    /// An id for saved things. It is negative until 2038, so never test one with `> 0`.
    static int64_t GenerateId();
    /// An id that is unique within this run only.
    static int64_t GenerateInstanceId();
    static int64_t GenerateProcessSceneId();
    static int GetProcess(int64_t v);

    static int Process();
    static void SetProcess(int process);
};

}  // namespace keld
