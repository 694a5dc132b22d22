/*
 * Carries `Data` to and from files and strings in three formats. `Encode` and `Decode` choose the
 * format, `Store` and `Fetch` add the file access, and these four let exceptions through. The
 * reading methods and `WriteFile` wrap that work in `FailureOf`, which turns an exception into a
 * message to log and a false result.
 */
#include "app/save/SerializeHelper.h"

#include "app/save/BinaryDump.h"
#include "app/save/XmlForm.h"
#include "app/util/Checksums.h"
#include "app/util/FileHelper.h"
#include "engine/core/Folders.h"
#include "engine/core/Logging.h"

namespace keld {
namespace {

/// Why `action` failed; nothing when it did not.
std::optional<std::string> FailureOf(const std::function<void()>& action) {
    // Only exceptions derived from `std::exception` become a message; anything else that is thrown
    // passes on to the caller.
    try {
        action();
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace

std::string SerializeHelper::Encode(Format format, const Data& data) {
    if (format == Format::Binary) return BinaryDump::Write(data);
    return format == Format::Json ? WriteJson(data) : XmlForm::WriteXml(data);
}

Data SerializeHelper::Decode(Format format, const std::string& text, const std::string& file) {
    if (format == Format::Binary) return BinaryDump::Read(text);
    return format == Format::Json ? ParseJson(text, file) : XmlForm::ReadXml(text, file);
}

void SerializeHelper::Store(Format format, const std::string& path, const Data& data) {
    FileHelper::WriteAll(path, Encode(format, data));
}

Data SerializeHelper::Fetch(Format format, const std::string& path) {
    // The path goes along a second time as the name of the source for the JSON and XML parsers;
    // the binary reader takes no name.
    return Decode(format, FileHelper::ReadAll(path), path);
}

bool SerializeHelper::WriteFile(Format format, const std::string& path, const Data& data, const std::type_info& type) {
    const auto failure = FailureOf([&] { Store(format, path, data); });
    if (!failure) return true;
    switch (format) {
        case Format::Binary: LogError("此类无法转换成二进制 {},{}", type.name(), *failure); break;
        case Format::Json: LogWarn("此类无法转换成json {},{}", type.name(), *failure); break;
        case Format::Xml: LogError("此类无法转换成xml {},{}", type.name(), *failure); break;
    }
    return false;
}

bool SerializeHelper::ReadFile(Format format, const std::string& path, const Reader& read) {
    // The reader runs inside the guard as well, so a file that parses but does not fit the wanted
    // type also counts as a failure.
    const auto failure = FailureOf([&] { read(Fetch(format, path)); });
    if (!failure) return true;
    if (format == Format::Binary) {
        LogError("无法反序列化:{},{}", path, *failure);
    } else if (format == Format::Json) {
        // For XML the file is read once more to put its content in the log. If that gives nothing,
        // the message speaks of a missing file instead.
        LogWarn("json解析失败，{}", *failure);
    } else if (const auto content = ReadWholeFile(path)) {
        LogError("此xml无法转成对象: {}, {}\n content:{}", path, *failure, *content);
    } else {
        LogWarn("Xml文件不存在:{}", path);
    }
    return false;
}

bool SerializeHelper::ReadText(Format format, const std::string& text, const Reader& read) {
    // There is no path here, so the parsers get the word "text" as the source's name.
    const auto failure = FailureOf([&] { read(Decode(format, text, "text")); });
    if (failure) LogError("{}{}", format == Format::Binary ? "无法反序列化" : "此xmlString无法转成对象:", *failure);
    return !failure;
}

std::string SerializeHelper::WriteBinaryString(const Data& data) {
    return ByteHelper::ToBase64(BinaryDump::Write(data));
}

bool SerializeHelper::ReadBinaryString(const std::string& text, const Reader& read) {
    // Undoes `WriteBinaryString` in reverse order: Base64 to bytes, bytes to `Data`, then the
    // caller's reader.
    const auto failure = FailureOf([&] { read(BinaryDump::Read(ByteHelper::FromBase64(text))); });
    if (failure) LogError("无法反序列化二级制字符串：{}", *failure);
    return !failure;
}

}  // namespace keld
