/*
 * Reads a language file in one pass of JSON events, without building a tree. `Reader` follows its
 * place by depth: 1 is inside the root object, 2 inside "texts". A bad entry among the texts
 * becomes a fault and reading goes on, while a wrong shape or broken JSON throws. The value events
 * carry no position, so `LineOf` finds lines by searching the source again, which costs time only
 * when something is wrong.
 */
#include "publisher/localization/LanguageFile.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/core/Data.h"

namespace keld {
namespace {

// Lines count from 1, and an offset past the end is held to the last line.
int LineAt(std::string_view json, size_t offset) {
    return 1 + static_cast<int>(std::count(json.begin(), json.begin() + std::min(offset, json.size()), '\n'));
}

/// Takes the texts straight from the parser's events, which is several times as fast as a tree with places.
class Reader final : public nlohmann::json_sax<nlohmann::json> {
public:
    // Only views are kept, so both texts must outlive the reader.
    Reader(std::string_view json, std::string_view path) : mJson(json), mPath(path) {}

    LanguageFile Read() {
        nlohmann::json::sax_parse(mJson.begin(), mJson.end(), this);
        if (mFile.code.empty() || !mHasTexts) Fail(0, R"(it must be {"language": CODE, "texts": {KEY: TEXT, ...}})");
        // The result is moved out, so a reader serves for one `Read`.
        return std::move(mFile);
    }

    bool key(string_t& name) override {
        // Keys inside a left-out value are ignored, so `mKey` still names the text that the fault
        // is about.
        if (mSkipped == 0) mKey = std::move(name);
        return true;
    }
    bool string(string_t& value) override {
        if (mSkipped > 0) return true;
        if (mDepth == 1 && mKey == "language") {
            mFile.code = std::move(value);
        } else if (IsText() && mKeys.insert(mKey).second) {
            // `mKeys` took its own copy in the condition above, so the key can be moved away here.
            mFile.texts.emplace_back(std::move(mKey), std::move(value));
        } else if (IsText()) {
            // The insertion failed, so the first text stays and this one is dropped. Occurrence 1,
            // counted from 0, is the second place where the key stands.
            mFile.faults.push_back(Fault(LanguageFile::LineOf(mJson, mKey, 1), "this key is there twice"));
        } else {
            Unexpected();
        }
        return true;
    }
    bool start_object(size_t) override {
        // A left-out object does not change `mDepth`; `mSkipped` alone counts its opening and
        // closing.
        if (mSkipped > 0 || IsText()) return LeaveOut(true);
        if (mDepth == 1 && mKey == "texts") {
            mInTexts = mHasTexts = true;
        } else if (mDepth != 0) {
            Unexpected();
        }
        ++mDepth;
        return true;
    }
    bool end_object() override {
        if (mSkipped > 0) return --mSkipped, true;
        // Closing "texts" takes the depth from 2 to 1, so the flag falls and later members are
        // judged as members of the root.
        mInTexts = --mDepth == 2;
        return true;
    }
    bool null() override { return Other(); }
    bool boolean(bool) override { return Other(); }
    bool number_integer(number_integer_t) override { return Other(); }
    bool number_unsigned(number_unsigned_t) override { return Other(); }
    bool number_float(number_float_t, const string_t&) override { return Other(); }
    bool binary(binary_t&) override { return Other(); }
    bool start_array(size_t) override {
        if (mSkipped > 0 || IsText()) return LeaveOut(true);
        return Unexpected();
    }
    bool end_array() override {
        if (mSkipped > 0) return --mSkipped, true;
        return Unexpected();
    }
    bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception&) override {
        Fail(LineAt(mJson, position), "this is not valid JSON");
    }

private:
    /// Whether the value read now is one of the texts.
    bool IsText() const { return mDepth == 2 && mInTexts; }

    /// A value that is no text.
    bool Other() {
        if (mSkipped > 0 || IsText()) return LeaveOut(false);
        return Unexpected();
    }

    /// Notes a value among the texts that is no text, and passes over it and whatever it holds.
    bool LeaveOut(bool opens) {
        // Only the outermost value is noted. For "a": {"b": [1]} the counter goes 1, 2, 1, 0 and
        // there is one fault, for "a".
        if (mSkipped == 0) mFile.faults.push_back(Fault(LanguageFile::LineOf(mJson, mKey, 0), "this is not a text"));
        // A plain value adds nothing, because no closing event would follow to take it off again.
        mSkipped += opens;
        return true;
    }

    DataError Fault(int line, std::string_view problem) const {
        return DataError({SourcePlace::Intern(mPath), line}, fmt::format("{}: {}; it is left out", mKey, problem));
    }

    [[noreturn]] bool Unexpected() const {
        // With no key read yet, as when the root is an array, there is nothing to search for and
        // the line is 0.
        const int line = mKey.empty() ? 0 : LanguageFile::LineOf(mJson, mKey, 0);
        Fail(line, "only the language and its texts belong here");
    }

    [[noreturn]] void Fail(int line, std::string_view message) const {
        throw DataError({SourcePlace::Intern(mPath), line}, message);
    }

    std::string_view mJson, mPath;
    LanguageFile mFile;
    std::string mKey;
    std::unordered_set<std::string> mKeys;
    int mDepth = 0;
    /// How deep the reader is inside a value that is left out.
    int mSkipped = 0;
    bool mInTexts = false, mHasTexts = false;
};

}  // namespace

LanguageFile LanguageFile::Parse(std::string_view json, std::string_view path) { return Reader(json, path).Read(); }

int LanguageFile::LineOf(std::string_view json, std::string_view key, int occurrence) {
    const std::string written = nlohmann::json(key).dump();
    for (size_t at = json.find(written); at != json.npos; at = json.find(written, at + 1)) {
        const size_t next = json.find_first_not_of(" \t\r\n", at + written.size());
        // Only a string followed by a colon is a member name. In {"language": "texts", "texts":
        // {}} the first "texts" is a value, so it is passed over and does not use up an
        // occurrence.
        if (next != json.npos && json[next] == ':' && occurrence-- == 0) return LineAt(json, at);
    }
    return 0;
}

}  // namespace keld
