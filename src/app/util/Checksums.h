#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace keld {

struct Crc32 {
    /// The standard CRC-32 of the text's bytes.
    static uint32_t GetCrc32(std::string_view msg);
};

struct ByteHelper {
    /// `format` is "x" or "X" for the letter case, then the least number of digits a byte, as in "x2".
    static std::string ToHex(std::string_view bytes, std::string_view format);

    static std::string ToBase64(std::string_view bytes);
    /// Throws std::invalid_argument when the text is not Base64.
    static std::string FromBase64(std::string_view text);
};

struct MD5Helper {
    /// The 16 bytes of the digest.
    static std::string Digest(std::string_view bytes);
    /// The digest of a file as lower-case hex.
    static std::string FileMD5(const std::string& filePath);
};

}  // namespace keld
