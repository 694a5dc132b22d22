#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Data.h"
#include "engine/core/Text.h"

namespace keld {
namespace {

/// Deeper input is refused, since the tree is walked and freed by recursion.
constexpr size_t kDeepestNesting = 100;

/// Walks a text and counts the lines it has passed.
struct LineCountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at;
    int* line;

    reference operator*() const { return *at; }
    LineCountingIterator& operator++() {
        if (*at++ == '\n') ++*line;
        return *this;
    }
    bool operator==(const LineCountingIterator& other) const { return at == other.at; }
};

/// Builds a `Data` tree from the parser's events.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Data Read(std::string_view text, std::string_view file) {
        mPlace = {SourcePlace::Intern(file), 1};
        nlohmann::json::sax_parse(LineCountingIterator{text.data(), &mPlace.line},
                                  LineCountingIterator{text.data() + text.size(), &mPlace.line}, this);
        return std::move(mRoot);
    }

    bool null() override { return Put(Data()); }
    bool boolean(bool value) override { return Put(Data::OfBool(value)); }
    bool number_integer(number_integer_t value) override { return Put(Data::OfInt(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Put(Data::OfInt(static_cast<int64_t>(value))); }
    bool number_float(number_float_t, const string_t& text) override {
        return Put(Data::OfFloat(TryParseFloat(text).value_or(0)));
    }
    bool string(string_t& value) override { return Put(Data::OfText(std::move(value))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Data::Map()); }
    bool start_array(size_t) override { return Open(Data::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        mKey = std::move(name);
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) override {
        throw DataError(mPlace, "this is not valid JSON");
    }

private:
    bool Put(Data value) {
        value.place = mPlace;
        value.key = std::exchange(mKey, {});
        mLast = mOpen.empty() ? &(mRoot = std::move(value)) : &mOpen.back()->Push(std::move(value));
        return true;
    }
    bool Open(Data container) {
        if (mOpen.size() == kDeepestNesting) throw DataError(mPlace, "the JSON is nested too deeply");
        Put(std::move(container));
        mOpen.push_back(mLast);
        return true;
    }
    bool Close() {
        mOpen.pop_back();
        return true;
    }

    Data mRoot;
    Data* mLast = nullptr;
    std::vector<Data*> mOpen;
    std::string mKey;
    SourcePlace mPlace;
};

}  // namespace

Data ParseJson(std::string_view text, std::string_view file) { return TreeBuilder().Read(text, file); }

}  // namespace keld
