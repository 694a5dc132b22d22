#include <utility>

#include <fmt/format.h>

#include "engine/core/Data.h"
#include "engine/core/Text.h"

namespace keld {
namespace {

/// The letter of the two-byte escape that JSON has for a control character, or 0: written so, it takes no more bytes
/// than the reader needs, so that no text read grows once written again.
char ShortEscape(unsigned char character) {
    switch (character) {
        case '\t': return 't';
        case '\n': return 'n';
        case '\r': return 'r';
        case '\b': return 'b';
        case '\f': return 'f';
        default: return 0;
    }
}

/// U+FFFD, the character that stands for one that could not be read, in UTF-8.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

/// Prints a tree so that it can always be read again, whatever bytes and numbers it holds.
class JsonWriter {
public:
    explicit JsonWriter(bool pretty) : mPretty(pretty) {}

    void Write(const Data& data, int depth) {
        switch (data.GetKind()) {
            // What could not be read is gone; a reader of the file finds nothing there.
            case Data::Kind::Null:
            case Data::Kind::Error: out += "null"; break;
            case Data::Kind::Text: WriteText(data.Text()); break;
            case Data::Kind::List:
            case Data::Kind::Map: WriteMembers(data, depth); break;
            case Data::Kind::Float: WriteFloat(data); break;
            default: out += data.AsText();
        }
    }

    std::string out;

private:
    void WriteFloat(const Data& data) {
        if (!std::isfinite(data.AsFloat())) return WriteText(data.AsText());
        const std::string digits = data.AsText();
        out += digits;
        if (digits.find_first_of(".e") == digits.npos) out += ".0";
    }

    void WriteMembers(const Data& data, int depth) {
        out += data.IsMap() ? '{' : '[';
        bool isFirst = true;
        for (const Data& item : data.Items()) {
            // It holds nothing that can be read, and its name as read may be another member's.
            if (data.IsMap() && HasUnreadableName(item)) continue;
            if (!std::exchange(isFirst, false)) out += ',';
            BreakLine(depth + 1);
            if (data.IsMap()) {
                WriteText(item.key);
                out += mPretty ? ": " : ":";
            }
            Write(item, depth + 1);
        }
        if (!isFirst) BreakLine(depth);
        out += data.IsMap() ? '}' : ']';
    }

    void BreakLine(int depth) {
        if (mPretty) out.append("\n").append(2 * depth, ' ');
    }

    void WriteText(std::string_view text) {
        out += '"';
        while (!text.empty()) text.remove_prefix(WriteCharacter(text));
        out += '"';
    }

    size_t WriteCharacter(std::string_view text) {
        const auto first = static_cast<unsigned char>(text[0]);
        if (first >= 0x80) {
            const size_t length = Utf8SequenceLength(text);
            // U+FFFD for a byte that is not UTF-8: as it is, in three bytes rather than an escape of six.
            out += length ? text.substr(0, length) : kReplacement;
            return std::max<size_t>(length, 1);
        }
        if (const char escape = ShortEscape(first)) {
            out.append({'\\', escape});
        } else if (first < ' ') {
            out += fmt::format("\\u{:04x}", first);
        } else {
            if (first == '"' || first == '\\') out += '\\';
            out += text[0];
        }
        return 1;
    }

    bool mPretty;
};

}  // namespace

std::string WriteJson(const Data& data, bool pretty) {
    JsonWriter writer(pretty);
    writer.Write(data, 0);
    return std::move(writer.out);
}

}  // namespace keld
