#include "app/util/Checksums.h"

#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <zlib.h>

#include "app/util/FileHelper.h"
#include "app/util/Utils.h"

namespace keld {
namespace {

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

uint32_t Crc32::GetCrc32(std::string_view msg) { return static_cast<uint32_t>(crc32_z(0, Bytes(msg), msg.size())); }

std::string ByteHelper::ToHex(std::string_view bytes, std::string_view format) {
    const int digits = std::max(1, Utils::IntParseByString(format.substr(1)));
    std::string text;
    for (unsigned char byte : bytes) {
        text += fmt::format("{:0{}X}", byte, digits);
    }
    return format.starts_with('X') ? text : Utils::ToLower(text);
}

std::string ByteHelper::ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string ByteHelper::FromBase64(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const size_t padding = compact.size() - std::min(compact.find('='), compact.size());
    std::string bytes(compact.size(), '\0');
    const int count = EVP_DecodeBlock(Buffer(bytes), Bytes(compact), static_cast<int>(compact.size()));
    if (count < 0 || padding > 2 || padding > static_cast<size_t>(count)) {
        throw std::invalid_argument("the text is not Base64");
    }
    bytes.resize(count - padding);
    return bytes;
}

std::string MD5Helper::Digest(std::string_view bytes) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), Buffer(digest), &size, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    digest.resize(size);
    return digest;
}

std::string MD5Helper::FileMD5(const std::string& filePath) {
    return ByteHelper::ToHex(Digest(FileHelper::ReadAll(filePath)), "x2");
}

}  // namespace keld
