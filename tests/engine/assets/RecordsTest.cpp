/*
 * Takes records through the ways they are stored: to JSON and back, and from XML data assets that
 * may build on a base. A record names its fields in Describe, and the same list serves reading and
 * writing through Data. Two manners of reading are compared: the default throws DataError at a
 * fault, while the forgiving one drops the bad entry, keeps field defaults and logs. Bounds on
 * nesting, on the number of values and on log lines are tested too, and the last test keeps paths
 * inside the asset folder.
 */
#include "engine/assets/AssetFiles.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace keld {
namespace {

enum class Flavour { Plain, Sour = 7 };
DESCRIBE_ENUM(Flavour, Plain, Sour)

struct SampleFilling : Record {
    int grams = 10;
    void Describe(Fields& fields) override { FIELD(grams); }
};

struct SampleJam : SampleFilling {
    Flavour flavour = Flavour::Plain;
    void Describe(Fields& fields) override {
        // Without this call grams would be neither written nor read for a jam.
        SampleFilling::Describe(fields);
        FIELD(flavour);
    }
};
// Registration lets a reader create the class from its name, as the class attribute of an asset
// does.
REGISTER_CLASS(SampleJam);

struct Cake {
    std::string name;
    float price = 1;
    Color icing;
    std::vector<Vec2> candles;
    OrderedMap<int64_t, std::string> guests;
    // Held by pointer so that a derived record can stand here. Its class has to be stored along
    // with its fields for the same type to be rebuilt.
    std::shared_ptr<SampleFilling> filling;

    void Describe(Fields& fields) {
        fields("name", name)("price", price)("icing", icing)("candles", candles)("guests", guests)("filling", filling);
    }
};

struct Purse {
    OrderedMap<std::string, int64_t> coins;
    std::vector<int> days;
    int64_t total = 5;

    void Describe(Fields& fields) { fields("coins", coins)("days", days)("total", total); }
};

/// A purse whose codec reads it as a reading of its own, within the reading of what holds it.
struct WrappedPurse {
    Purse purse;
};

}  // namespace

// The unnamed namespace is closed around this specialization, because it must be declared in a
// namespace that encloses the template, not in one nested inside.
template <>
struct Codec<WrappedPurse> {
    static void Read(WrappedPurse& value, const Data& data, ReadContext& context) {
        // Passing the same context on ties this inner reading to the outer one, so both count
        // towards one bound on log lines.
        FromData(value.purse, data, context);
    }
    static Data Write(const WrappedPurse& value) { return ToData(value.purse); }
};

namespace {

using Records = EngineTest;

TEST_F(Records, SurviveJsonWithOrderIdsFloatsAndClasses) {
    Cake cake{"a \"big\"\n蛋糕", 0.1f, Color::Hex(0xFFC233), {{1, 2}}, {{-6000000000000000001, "b"}, {3, "a"}}};
    cake.filling = std::make_shared<SampleJam>();
    Cake read;
    FromData(read, ParseJson(WriteJson(ToData(cake))));
    EXPECT_EQ(ToData(read), ToData(cake));
    // This id lies far beyond 2^53, up to which a double holds each integer exactly, so it would
    // not survive being read as a double.
    EXPECT_EQ(read.guests.First()->first, -6000000000000000001);
    EXPECT_TRUE(dynamic_cast<SampleJam*>(read.filling.get()));
}

TEST_F(Records, WhateverIsWrittenAsJsonCanBeReadAgain) {
    RandomStream random(3);
    for (int round = 0; round < 300; ++round) {
        Cake cake{"", std::numeric_limits<float>::infinity()};
        for (int i = 0; i < 6; ++i) cake.name += static_cast<char>(random.Int(0, 256));
        Cake read;
        FromData(read, ParseJson(WriteJson(ToData(cake), true)));
        // Only the price is compared: random bytes are seldom valid UTF-8 and need not come back
        // unchanged. Infinity is the hard case here, as JSON has no number for it.
        ASSERT_EQ(read.price, cake.price);
    }
}

TEST_F(Records, BadJsonNamesItsLineAndDeepJsonIsRefused) {
    Guarded("read", [] { ParseJson("{\n\"a\": 1,\n\"b\": }", "save.json"); });
    EXPECT_TRUE(LoggedError("save.json:3"));
    EXPECT_THROW(ParseJson(std::string(100000, '[')), DataError);
}

TEST_F(Records, AValueBeyondReachCostsOnlyItsOwnEntryWhereReadingForgives) {
    constexpr ReadContext kForgiving{.strict = false, .forgiving = true};
    // The first value is one above the largest int64_t. Each is placed in a map, in a list and in
    // a plain field: the map and the list lose that entry, and the field keeps its default of 5.
    for (const char* value : {"9223372036854775808", "18446744073709551616", "1234567890123456789012345678901234567890",
                              "1e400", "-1e400", "1e30", "12.5", R"("abc")", "null", "[1]", "{}"}) {
        const Data data =
            ParseJson(fmt::format(R"({{"coins":{{"a":1,"b":{0},"c":3}},"days":[1,{0},3],"total":{0}}})", value));
        Purse purse;
        FromData(purse, data, kForgiving);
        EXPECT_EQ(purse.coins.Keys(), (std::vector<std::string>{"a", "c"})) << value;
        EXPECT_EQ(purse.days, (std::vector{1, 3})) << value;
        EXPECT_EQ(purse.total, 5) << value;
        EXPECT_THROW(FromData(purse, data), DataError) << "where reading does not forgive, " << value;
    }
    Purse edges;
    FromData(edges, ParseJson(R"({"coins":{"least":-9223372036854775808,"most":9223372036854775807}})"));
    EXPECT_EQ(edges.coins.Get("least"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(edges.coins.Get("most"), std::numeric_limits<int64_t>::max());
}

TEST_F(Records, ATextNotUtf8OrAValueNestedTooDeeplyCostsOnlyItselfWhereReadingForgives) {
    constexpr ReadContext kForgiving{.strict = false, .forgiving = true};
    // 150 levels are too deep for a single value, yet the brackets close, so the values beside it
    // can still be read.
    const std::string deep = std::string(150, '[') + std::string(150, ']');
    const std::string deepObject = R"({"a":)" + deep + "}";
    const std::string values[] = {"\"\xff\"", "\"ab\xc3\"", R"("\ud800")", R"("x\udc00y")", deep, deepObject};
    for (const std::string& value : values) {
        const Data data = ParseJson(
            fmt::format("{{\"coins\":{{\"a\":1,\"b\":{0},\"c\":3}},\n\"days\":[1,{0},3],\"total\":{0},\"name\":{0}}}",
                        value),
            "purse.json");
        Purse purse;
        FromData(purse, data, kForgiving);
        EXPECT_EQ(purse.coins.Keys(), (std::vector<std::string>{"a", "c"})) << value;
        EXPECT_EQ(purse.days, (std::vector{1, 3})) << value;
        EXPECT_EQ(purse.total, 5) << value;
        Cake cake{"kept"};
        FromData(cake, data, kForgiving);
        EXPECT_EQ(cake.name, "kept") << "a text field refuses it too, " << value;
        try {
            FromData(purse, data);
            ADD_FAILURE() << "where reading does not forgive, " << value;
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith("purse.json:1: b: ")) << value;
        }
        const std::string written = WriteJson(data);
        EXPECT_THAT(WriteJson(*data.Find("total")), testing::HasSubstr("null"))
            << "what could not be read is not written, " << value;
        EXPECT_EQ(WriteJson(ParseJson(written)), written) << value;
    }
    // A member whose name is not UTF-8 is kept under the name with U+FFFD, and its value is an error.
    const Data named = ParseJson("{\"coins\":{\"a\xff\":{\"x\":1},\"c\":3}}");
    EXPECT_EQ(named.Find("coins")->Items().at(0).key, "a\xef\xbf\xbd");
    Purse purse;
    FromData(purse, named, kForgiving);
    EXPECT_EQ(purse.coins.Keys(), std::vector<std::string>{"c"});
    // Still refused as a whole: a text that is no JSON, and nesting that never closes.
    EXPECT_THROW(ParseJson("{\"a\":\"\xff\",}"), DataError);
    EXPECT_THROW(ParseJson("{\"a\":" + std::string(150, '[')), DataError);
}

// However many values cannot be read, one reading logs a few of them and counts the rest in one line; each reading
// has a bound of its own.
TEST_F(Records, AForgivingReadingLogsAFewLinesAndCountsTheRest) {
    constexpr ReadContext kForgiving{.strict = false, .forgiving = true};
    std::vector<std::string> heard;
    const LogListener warnings([&](Severity, std::string_view line) { heard.emplace_back(line); }, Severity::Warning);
    // The record is taken by value, so each reading fills a fresh one. The lines are returned as a
    // copy, because the next call clears heard.
    const auto heardAfter = [&](const std::string& text, auto record) {
        heard.clear();
        FromData(record, ParseJson(text, "purse.json"), kForgiving);
        return heard;
    };
    std::string many = "[";
    for (int i = 0; i < 1000; ++i) many += i ? ",[]" : "[]";
    many += "]";
    struct Purses {
        std::vector<WrappedPurse> purses;
        void Describe(Fields& fields) { fields("purses", purses); }
    };
    const std::string purseTexts[] = {R"({"coins":{"a":[],"b":[]},"days":)" + many + R"(,"total":[]})",
                                      R"({"purses":[{"days":)" + many + R"(},{"days":)" + many + "}]}"};
    // In the first text two coins, 1000 days and the total fail, 1003 in all. The second has two
    // purses of 1000 bad days each.
    const size_t leftOut[] = {1003, 2000};
    for (size_t each = 0; each < std::size(purseTexts); ++each) {
        // The second holds two readings inside its own, which count towards its bound.
        const std::vector<std::string> lines =
            each == 0 ? heardAfter(purseTexts[each], Purse()) : heardAfter(purseTexts[each], Purses());
        ASSERT_GE(lines.size(), 2u);
        EXPECT_LE(lines.size(), 21u);
        EXPECT_THAT(lines.front(), testing::StartsWith("purse.json:1: "));
        // The last line counts what the lines before it did not name. With 20 such lines, the
        // first text leaves 1003 - 20 = 983.
        EXPECT_EQ(lines.back(),
                  fmt::format("purse.json: {} more values of this reading could not be read and were passed over",
                              leftOut[each] - (lines.size() - 1)));
        EXPECT_EQ(heardAfter(R"({"total":[]})", Purse()).size(), 1u) << "the next reading logs afresh";
    }
}

// A text of more values than the bound is refused whole, before it costs more than the bound, as is its repair.
TEST_F(Records, JsonOfMoreValuesThanTheBoundIsRefused) {
    for (const std::string_view beside : {"0", "\"\xff\""}) {
        for (const size_t values : {kMostJsonValues, kMostJsonValues + 1}) {
            std::string text = "[";
            text.append(beside);
            // The array counts as a value itself, so it holds one element fewer than values: the
            // one in beside and the zeros added from 2 on.
            for (size_t i = 2; i < values; ++i) text += ",0";
            text += "]";
            if (values == kMostJsonValues) {
                EXPECT_EQ(ParseJson(text).Items().size(), values - 1) << beside;
            } else {
                EXPECT_THROW(ParseJson(text), DataError) << beside;
            }
        }
    }
}

TEST_F(Records, DataAssetsKeepDefaultsAndBuildOnABase) {
    WriteAsset("Base.xml",
               R"(<Asset name="base" candles="1,2 3,4"><filling class="SampleJam" flavour="Sour"/></Asset>)");
    // The filling gives only grams here, so its class and its sour flavour have to come from the
    // base and not from a fresh object.
    WriteAsset("Cake.xml", R"(<Asset base="Base.asset" guests="5=Ann;2=Bo Li"><filling grams="30"/></Asset>)");
    const auto cake = LoadDataAsset<Cake>("Cake.asset");
    ASSERT_TRUE(cake);
    // Cake has no equality of its own, so this compares pointers: a second load hands out the same
    // object.
    EXPECT_EQ(cake, LoadDataAsset<Cake>("Cake.asset"));
    EXPECT_EQ(cake->price, 1);
    EXPECT_EQ(cake->candles.at(1), Vec2(3, 4));
    EXPECT_EQ(cake->guests.Get(2), "Bo Li");
    const auto& jam = dynamic_cast<SampleJam&>(*cake->filling);
    EXPECT_EQ(jam.grams, 30);
    EXPECT_EQ(jam.flavour, Flavour::Sour);
}

TEST_F(Records, ABrokenDataAssetNamesFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Asset\n prize='1'/>", "Bad.xml:2: prize: unknown field"},
        {"<Asset\n\n price='cheap'/>", "Bad.xml:3: price: \"cheap\" is not a number"},
        {"<Asset>\n<filling class='Gravel'/></Asset>", "Bad.xml:2: class: unknown class"},
        {"<Asset>\n<filling class='SampleJam' flavour='Sweet'/></Asset>", "not one of Plain, Sour"},
        {"<Asset icing='#12'/>", "Bad.xml:1: icing"},
        {"<Asset base='Bad.asset'/>", "based on itself"},
        {"<Asset>\n<oops></Asset>", "Bad.xml:2"},
        {"", "Bad.xml:1"},
    };
    for (const auto& [xml, error] : cases) {
        WriteAsset("Bad.xml", xml);
        EXPECT_FALSE(ReadDataAsset<Cake>("Bad.asset")) << xml;
        EXPECT_TRUE(LoggedError(error));
    }
}

TEST_F(Records, NoPathLeavesTheAssetFolder) {
    // The file outside really exists, so its refusal comes from the path and not from a missing
    // file. The bare In is refused as a folder.
    WriteAsset("../outside.txt", "secret");
    WriteAsset("In/side.txt", "fine");
    EXPECT_EQ(AssetFiles::ReadText("In/side.txt"), "fine");
    for (const char* path : {"../outside.txt", "In/../../outside.txt", "/etc/passwd", "In"}) {
        EXPECT_FALSE(AssetFiles::ReadText(path)) << path;
    }
}

}  // namespace
}  // namespace keld
