#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Data.h"

/// The object-graph format published as MS-NRBF, in which older versions of the game saved.
namespace keld::BinaryDump {

/// Reads a dump as plain values: a list class becomes a list, a dictionary a map, an enum its number, and any other
/// class a map of its fields. No class that the bytes name is ever made, and depth and size are bounded.
/// Throws `DataError` for anything that it cannot read.
Data Read(std::string_view bytes);

/// A dump that `Read` turns back into the same values.
std::string Write(const Data& value);

enum class RecordType : uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithTypes = 4,
    ClassWithTypes = 5,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    ShortNullRun = 13,
    NullRun = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

enum class MemberType : uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

/// `None` stands for a value that is a record of its own.
enum class Primitive : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

/// The one field of a boxed number.
inline constexpr const char* kBoxedValue = "m_value";

}  // namespace keld::BinaryDump
