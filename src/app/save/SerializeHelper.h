/*
 * Offers typed saving and loading on top of private methods that know only `Data`, so the
 * templates stay thin. A writer converts its value with `ToData` and passes the result on with a
 * format. Most readers go through `Build`, which makes an empty value, lets the chosen source fill
 * it and returns it only on success. `SerializerObject` and `DeSerializerObject` bypass the
 * logging layer and use `Store` and `Fetch` directly.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <typeinfo>

#include "engine/core/Codecs.h"

namespace keld {

/// Writes described values as a binary dump, JSON or XML, and reads them back. Each operation logs its own failure
/// and then answers false, an empty text or nothing, unless it says otherwise.
class SerializeHelper {
public:
    using Reader = std::function<void(const Data&)>;

    template <class T>
    static bool BinarySerilize(const std::string& path, const T& value) {
        // The type's identity serves only the log line of a failed write; it is not stored in the
        // file, so the reader must name the right type itself.
        return WriteFile(Format::Binary, path, ToData(value), typeid(T));
    }
    template <class T>
    static std::string BinarySerilizeToString(const T& value) {
        return WriteBinaryString(ToData(value));
    }
    template <class T>
    static std::optional<T> BinaryDeSerilalize(const std::string& path) {
        return Build<T>(&ReadFile, Format::Binary, path);
    }
    template <class T>
    static std::optional<T> BinaryDeSerilalizeBytes(const std::string& bytes) {
        // The bytes are the raw dump, whereas `BinaryDeSerilalizeByString` expects the same dump
        // wrapped in Base64.
        return Build<T>(&ReadText, Format::Binary, bytes);
    }
    /// From Base64: the older form of the game's saves.
    template <class T>
    static std::optional<T> BinaryDeSerilalizeByString(const std::string& text) {
        return Build<T>(&ReadBinaryString, text);
    }
    // Public, unlike the other reading methods, so a caller can handle the decoded `Data` itself
    // instead of naming a type to build.
    static bool ReadBinaryString(const std::string& text, const Reader& read);

    template <class T>
    static bool JsonSerilize(const std::string& path, const T& value) {
        return WriteFile(Format::Json, path, ToData(value), typeid(T));
    }
    template <class T>
    static std::optional<T> JsonDeSerilize(const std::string& path) {
        return Build<T>(&ReadFile, Format::Json, path);
    }

    template <class T>
    static bool XmlSerialize(const std::string& path, const T& value) {
        return WriteFile(Format::Xml, path, ToData(value), typeid(T));
    }
    template <class T>
    static std::string SerializeToXmlString(const T& value) {
        return Encode(Format::Xml, ToData(value));
    }
    template <class T>
    static std::optional<T> XmlDeserialize(const std::string& path) {
        return Build<T>(&ReadFile, Format::Xml, path);
    }
    template <class T>
    static std::optional<T> XmlDeserializeFromXmlString(const std::string& text) {
        return Build<T>(&ReadText, Format::Xml, text);
    }

    /// XML files whose failures reach the caller.
    template <class T>
    static void SerializerObject(const std::string& path, const T& value) {
        Store(Format::Xml, path, ToData(value));
    }
    template <class T>
    static T DeSerializerObject(const std::string& path) {
        // The value starts out value-initialized, so T needs a default constructor.
        T value{};
        FromData(value, Fetch(Format::Xml, path), {.strict = false});
        return value;
    }

private:
    enum class Format { Binary, Json, Xml };

    // `source` is one of the reading methods above or below, called with `args` and then a reader
    // that fills `value`. For example, `BinaryDeSerilalizeByString` ends up calling
    // `ReadBinaryString(text, reader)`. The reader captures `value` by reference, which holds
    // because the sources call it before they return and do not keep it.
    template <class T, class Source, class... Args>
    static std::optional<T> Build(Source source, const Args&... args) {
        T value{};
        const bool read = source(args..., [&](const Data& data) { FromData(value, data, {.strict = false}); });
        // If filling stops halfway, `read` is false and the partly filled value is dropped.
        return read ? std::optional(std::move(value)) : std::nullopt;
    }

    static std::string Encode(Format format, const Data& data);
    static Data Decode(Format format, const std::string& text, const std::string& file);
    static void Store(Format format, const std::string& path, const Data& data);
    static Data Fetch(Format format, const std::string& path);

    static bool WriteFile(Format format, const std::string& path, const Data& data, const std::type_info& type);
    static std::string WriteBinaryString(const Data& data);
    static bool ReadFile(Format format, const std::string& path, const Reader& read);
    static bool ReadText(Format format, const std::string& text, const Reader& read);
};

}  // namespace keld
