#include <gmock/gmock.h>

#include "engine/core/Data.h"
#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace keld {
namespace {

using JsonReader = EngineTest;

// A text of the file is read as it is, whatever it holds, also where another value needs repair.
TEST_F(JsonReader, NoTextOfTheFileIsTakenForARepair) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"\u0000mended:":1,"b":")"
         "\xff\"}",
         R"({"\u0000mended:":1,"b":null})"},
        {R"({"\u0000mended:the name of this member is not valid UTF-8:x":1,"b":")"
         "\xff\"}",
         R"({"\u0000mended:the name of this member is not valid UTF-8:x":1,"b":null})"},
        {R"({"a":"\u0000mended:the JSON is nested too deeply","b":")"
         "\xff\"}",
         R"({"a":"\u0000mended:the JSON is nested too deeply","b":null})"},
        {R"({"\u0000mended:":{"x":["\u0000mended:"]},"b":")"
         "\xff\"}",
         R"({"\u0000mended:":{"x":["\u0000mended:"]},"b":null})"},
        // A member whose name is not UTF-8 is written nowhere.
        {"{\"\\u0000mended:\xff\":1,\"b\":2}", R"({"b":2})"},
        {R"(["\u0000mended:",1e400,")"
         "\xff\"]",
         R"(["\u0000mended:","1e400",null])"},
    };
    for (const auto& [text, written] : cases) {
        Data data;
        ASSERT_NO_THROW(data = ParseJson(text)) << text;
        EXPECT_EQ(WriteJson(data), written) << text;
    }
}

// The nesting limit holds for the repaired reading as for the first: 100 levels are read, a value at the 101st is an
// error.
TEST_F(JsonReader, ReadsNestingUpToTheLimitBesideATextThatNeedsRepair) {
    for (const bool isRepaired : {false, true}) {
        for (const size_t depth : {100, 101}) {
            const std::string beside = isRepaired ? "\"\xff\"" : "2";
            const std::string text = R"({"other":)" + beside + R"(,"deep":)" + std::string(depth - 1, '[') +
                                     std::string(depth - 1, ']') + "}";
            const Data data = ParseJson(text);
            const Data* innermost = data.Find("deep");
            while (innermost->IsList() && !innermost->Items().empty()) innermost = &innermost->Items()[0];
            EXPECT_EQ(innermost->GetKind(), depth == 100 ? Data::Kind::List : Data::Kind::Error)
                << depth << (isRepaired ? " repaired" : "");
            EXPECT_EQ(data.Find("other")->IsError(), isRepaired);
        }
    }
}

// A text takes no more bytes once written than it did as read, so that a file that fits can always be written again.
TEST_F(JsonReader, WritesEachControlCharacterInItsShortestEscape) {
    const std::string read = R"("\t\n\r\b\f\u0001\u001f\u007f\"\\\/")";
    const std::string written = WriteJson(ParseJson(read));
    EXPECT_EQ(written, "\"\\t\\n\\r\\b\\f\\u0001\\u001f\x7f\\\"\\\\/\"");
    EXPECT_EQ(WriteJson(ParseJson(written)), written);
    // A byte that is not UTF-8, which only the game's own texts can hold, is U+FFFD as it is.
    EXPECT_EQ(WriteJson(Data::OfText("a\xff")), "\"a\xef\xbf\xbd\"");
}

// Whatever the text, the reader fails only with its own error, and what it read it writes as JSON that reads again.
TEST_F(JsonReader, FailsOnlyWithItsOwnErrorAndWritesWhatItRead) {
    const std::string_view pieces[] = {"{",     "}",  "[",         "]",   "\"a\"",   ":", ",",   "\"\xff\"",
                                       "1e400", "\\", "\"",        "\\u", "\\ud800", "1", " \n", R"("\u0000mended:")",
                                       "\xc3",  "-",  "\"\\u0000", "null"};
    RandomStream random(11);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (int count = random.Int(1, 30); count > 0; --count) text += pieces[random.Int(0, std::size(pieces))];
        try {
            const std::string written = WriteJson(ParseJson(text));
            ASSERT_EQ(WriteJson(ParseJson(written)), written) << text;
        } catch (const DataError&) {
        } catch (const std::exception& other) {
            FAIL() << other.what() << " from " << testing::PrintToString(text);
        }
    }
}

}  // namespace
}  // namespace keld
