#include <gmock/gmock.h>

#include <array>
#include <set>

#include "engine/assets/Template.h"
#include "engine/render/ArtTest.h"

namespace keld {
namespace {

namespace fs = std::filesystem;
using PictureTest = ArtTest;

TEST_F(PictureTest, KnowsItsMeasuresAndAtlasWithoutAWindow) {
    const Picture flag = Picture::Find("Test/Shapes/Flag.png");
    EXPECT_EQ(flag.Size(), Vec2(160, 80));
    EXPECT_EQ(flag.Pivot(), Vec2(0.25f, 0));
    EXPECT_EQ(Picture::Find("Test/Shapes/Frame").SliceBorders().bottom, 30);
    EXPECT_EQ(Picture::FindInAtlas("test_shapes.spriteatlas", "Flag"), flag);
    EXPECT_EQ(Picture::InAtlas("test_shapes").size(), 5u);
    EXPECT_TRUE(Picture::InAtlas("test_shape").empty());
    EXPECT_NE(Picture::Find("Test/Big/Green.png").Data()->page, flag.Data()->page);
}

TEST_F(PictureTest, AnUnknownPictureInATemplateNamesFileAndLine) {
    EXPECT_FALSE(Template::Parse("<Node>\n<Sprite picture='Test/Nope.png'/></Node>", "cell.xml").Instantiate());
    EXPECT_THAT(TakeErrors(), testing::ContainsRegex("cell.xml:2.*Test/Nope.png"));
}

TEST(ArtBuild, NamesFileAndLineOfEachFault) {
    const char* const faults[] = {
        "<rect></circle>",
        "<rect class='nope'/>",
        "<use href='#nope'/>",
        "<rect fill='url(#nope)'/>",
        "<rect fill='{nope}'/>",
        "<rect fill='#12345'/>",
        "<path d='M0 0 L NaN 3'/>",
        "<picture name='a' viewBox='0 0 8'/>",
        "<picture name='a' data-slice='5'/>",
        "<picture name='a' data-scale='9999'/>",
        "<picture name='../a'/>",
        "<picture name='twice'/><picture name='twice'/>",
    };
    const ArtFolder folder;
    for (size_t i = 0; i < std::size(faults); ++i) {
        folder.Write(fmt::format("{}.svg", i), fmt::format("<svg viewBox='0 0 8 8'>\n{}\n</svg>", faults[i]));
    }
    const std::string errors = folder.Build();
    for (size_t i = 0; i < std::size(faults); ++i) {
        EXPECT_THAT(errors, testing::HasSubstr(fmt::format("svg/{}.svg:2: ", i))) << faults[i];
    }
}

std::vector<fs::path> FilesIn(const std::string& folder) { return {fs::directory_iterator(folder), {}}; }

TEST(ArtBuild, RedrawsOnlyWhatAChangedDefinitionTouches) {
    const ArtFolder folder;
    folder.Write("_defs.svg", "<svg><class name='paint' fill='#f00'/></svg>");
    folder.Write("A/User.svg", "<svg viewBox='0 0 8 8'><rect class='paint' width='8' height='8'/></svg>");
    folder.Write("A/Other.svg", "<svg viewBox='0 0 8 8'><rect width='4' height='8'/></svg>");
    ASSERT_EQ(folder.Build(), "");
    const std::vector<fs::path> before = FilesIn(folder.Path("out"));

    folder.Write("_defs.svg", "<svg><class name='paint' fill='#00f'/></svg>");
    ASSERT_EQ(folder.Build(), "");
    EXPECT_EQ(FilesIn(folder.Path("cache")).size(), 3u);
    EXPECT_EQ(FilesIn(folder.Path("out")).size(), before.size());
    EXPECT_FALSE(std::ranges::is_permutation(FilesIn(folder.Path("out")), before));
}

/// The page of each picture of a build, by its path from `within`.
class BuiltPages {
public:
    explicit BuiltPages(const ArtFolder& folder, std::string within = "") : mWithin(std::move(within)) {
        mIsRead = mCatalogue.AddFolder(folder.Path("out"));
    }

    bool IsRead() const { return mIsRead; }
    const Texture* operator()(std::string_view path) const {
        const PictureData* picture = mCatalogue.Find(mWithin + std::string(path));
        return picture ? picture->page : nullptr;
    }
    /// How many pages these pictures lie on.
    size_t PagesOf(std::initializer_list<std::string_view> paths) const {
        std::set<const Texture*> pages;
        for (const std::string_view path : paths) pages.insert((*this)(path));
        return pages.size();
    }

private:
    PictureCatalogue mCatalogue;
    std::string mWithin;
    bool mIsRead = false;
};

// A screen that shows one picture of an atlas should load that atlas's pages and no other's.
TEST(ArtBuild, KeepsEachAtlasOnPagesOfItsOwn) {
    const ArtFolder folder;
    const std::string square = "<svg viewBox='0 0 40 40'><rect width='40' height='40'/></svg>";
    for (const char* file : {"Dialog/One/a.svg", "Dialog/One/Deeper/b.svg", "Dialog/Two/c.svg", "Common/Kit/d.svg"}) {
        folder.Write(file, square);
    }
    ASSERT_EQ(folder.Build(), "");
    const BuiltPages page(folder);
    ASSERT_TRUE(page.IsRead());
    ASSERT_NE(page("Dialog/One/a"), nullptr);
    EXPECT_EQ(page("Dialog/One/a"), page("Dialog/One/Deeper/b"));
    EXPECT_NE(page("Dialog/One/a"), page("Dialog/Two/c"));
    EXPECT_NE(page("Dialog/Two/c"), page("Common/Kit/d"));
    EXPECT_NE(page("Common/Kit/d"), nullptr);
}

std::string Square(int side) {
    return fmt::format("<svg viewBox='0 0 {0} {0}'><rect width='{0}' height='{0}'/></svg>", side);
}

// A fight that shows one family of a big atlas of enemies loads that family's page, not all of them. Each picture is
// small enough to share a page; together they fill more than half of one.
TEST(ArtBuild, PacksAnAtlasOfMoreThanHalfAPageByItsSubfolders) {
    const ArtFolder folder;
    constexpr int kPartsOfEach = 30;
    for (const char* family : {"Imp", "Golem"}) {
        for (int i = 0; i < kPartsOfEach; ++i)
            folder.Write(fmt::format("Common/Crowd/{}/Part{}.svg", family, i), Square(180));
    }
    ASSERT_EQ(folder.Build(), "");
    const BuiltPages page(folder);
    ASSERT_TRUE(page.IsRead());
    ASSERT_NE(page("Common/Crowd/Imp/Part0"), nullptr);
    EXPECT_EQ(page("Common/Crowd/Imp/Part0"), page("Common/Crowd/Imp/Part29"));
    EXPECT_EQ(page("Common/Crowd/Golem/Part0"), page("Common/Crowd/Golem/Part29"));
    EXPECT_NE(page("Common/Crowd/Imp/Part0"), page("Common/Crowd/Golem/Part0"));
}

// A screen that shows one big picture of an atlas loads its page alone, not the atlas's other big ones; a picture
// just smaller than that shares its page with the small ones. A big picture's page is a shared one all the same, kept
// at smaller sizes for a small window.
TEST(ArtBuild, PacksEachBigPictureOnAPageOfItsOwn) {
    const ArtFolder folder;
    const auto write = [&](const char* name, int width, int height) {
        folder.Write(fmt::format("Common/Effects/{}.svg", name),
                     fmt::format("<svg viewBox='0 0 {0} {1}'><rect width='{0}' height='{1}'/></svg>", width, height));
    };
    write("Ring", 128, 256);
    write("Blast", 300, 300);
    write("Under", 127, 256);
    write("Spark", 40, 40);
    ASSERT_EQ(folder.Build(), "");
    const BuiltPages page(folder);
    ASSERT_NE(page("Common/Effects/Ring"), nullptr);
    EXPECT_EQ(page.PagesOf({"Common/Effects/Ring", "Common/Effects/Blast", "Common/Effects/Spark"}), 3u);
    EXPECT_EQ(page("Common/Effects/Under"), page("Common/Effects/Spark"));
    EXPECT_TRUE(page("Common/Effects/Blast")->hasMipmaps);
}

// A screen shows one car: the parts of each numbered variant ("car1_body", "car1_wheel") lie on pages of their own,
// apart from the pictures that all variants share. A number after the underscore names no variant.
TEST(ArtBuild, PacksTheNumberedVariantsPartsApart) {
    const ArtFolder folder;
    for (const char* name : {"car1_body", "car1_wheel", "car2_body", "car2_wheel", "shadow", "tag_1", "tag_2"}) {
        folder.Write(fmt::format("Common/Rides/{}.svg", name), Square(40));
    }
    ASSERT_EQ(folder.Build(), "");
    const BuiltPages at(folder, "Common/Rides/");
    ASSERT_NE(at("car1_body"), nullptr);
    EXPECT_EQ(at("car1_body"), at("car1_wheel"));
    EXPECT_EQ(at("car2_body"), at("car2_wheel"));
    EXPECT_EQ(at("shadow"), at("tag_1"));
    EXPECT_EQ(at("shadow"), at("tag_2"));
    EXPECT_EQ(at.PagesOf({"car1_body", "car2_body", "shadow"}), 3u);
}

// On shelves as wide as a page, tall cards and an emblem left most of their last shelf empty.
TEST(ArtBuild, PacksAGroupOnAPageThatItFillsMostly) {
    const ArtFolder folder;
    constexpr int kCards = 20;
    for (int i = 0; i < kCards; ++i) {
        folder.Write(fmt::format("Dialog/Cards/card{}.svg", i),
                     "<svg viewBox='0 0 100 300'><rect width='100' height='300'/></svg>");
    }
    folder.Write("Dialog/Cards/emblem.svg", "<svg viewBox='0 0 130 90'><rect width='130' height='90'/></svg>");
    ASSERT_EQ(folder.Build(), "");
    const BuiltPages page(folder);
    const Texture* cards = page("Dialog/Cards/card0");
    ASSERT_NE(cards, nullptr);
    // Each picture with its margin, and its silhouette at half size with one.
    const auto padded = [](int width, int height) {
        return (width + 8) * (height + 8) + (width / 2 + 8) * (height / 2 + 8);
    };
    const int pictures = kCards * padded(100, 300) + padded(130, 90);
    EXPECT_LE(cards->width * cards->height, pictures * 14 / 10) << cards->width << " x " << cards->height;
}

// A level shows the props that the brick props table names, a chapter's end the items that chapters pay (named by the
// chapters' reward tables, their pictures by the items table), the hub the other items and the rest: each part lies on
// pages of its own, so that a level loads none of the others and a chapter's end not the hub's items.
TEST(ArtBuild, PacksThePropsPicturesByTheTableThatNamesThem) {
    const ArtFolder folder;
    folder.Write("CSV/BrickProp.csv",
                 "Brick props.\nId|SmallIcon|BigIcon\nid|small|big\n\nfire|prop_fire|brick_fire\n");
    folder.Write("CSV/Prop.csv",
                 "Items.\nId|Name|SmallIcon|BigIcon\nid|name|small|big\ngold|Gold|item_gold|item_gold\n"
                 "gem|Gem|item_gem|item_gem\nkey|Key|item_key|item_key\nfire|Fire|prop_fire|prop_fire\n");
    folder.Write("CSV/ChapterReward.csv",
                 "Chapters.\nChapterID|FirstPassRewardIDs|HookGold\nid|ids|rate\n1|gold;fire|2\n");
    folder.Write("CSV/ChapterLevelBox.csv", "Boxes.\nID|LevelRewardIDs\nid|ids\nBox_1|key\n");
    folder.Write("Common/ImageRes/PropIcons/Icons.svg", R"(<svg viewBox="0 0 40 40">
        <picture name="prop_fire"><rect width="40" height="40"/></picture>
        <picture name="brick_fire"><rect width="40" height="30"/></picture>
        <picture name="item_gold"><rect width="30" height="40"/></picture>
        <picture name="item_key"><rect width="30" height="30"/></picture>
        <picture name="item_gem"><rect width="30" height="20"/></picture>
        <picture name="stat_luck"><rect width="20" height="40"/></picture></svg>)");
    ASSERT_EQ(folder.Build(), "");
    const BuiltPages at(folder, "Common/ImageRes/PropIcons/");
    ASSERT_NE(at("prop_fire"), nullptr);
    EXPECT_EQ(at("prop_fire"), at("brick_fire"));
    EXPECT_EQ(at("item_gold"), at("item_key"));
    EXPECT_EQ(at.PagesOf({"prop_fire", "item_gold", "item_gem", "stat_luck"}), 4u);
}

TEST(ArtBuild, RefusesAPropsTableWithoutAColumnOfPictures) {
    const ArtFolder folder;
    folder.Write("CSV/BrickProp.csv", "Brick props.\nId|SmallIcon\nid|small\nfire|prop_fire\n");
    folder.Write("A/a.svg", Square(8));
    EXPECT_THAT(folder.Build(), testing::HasSubstr("svg/CSV/BrickProp.csv:2: no column BigIcon"));
}

// A picture counts as opaque only when not one of its pixels lets anything through, on a shared page as on its own.
TEST(ArtBuild, MarksAPictureOpaqueOnlyWhenEveryPixelIsOpaque) {
    const ArtFolder folder;
    folder.Write("A/Sheet.svg", R"(<svg viewBox="0 0 80 80">
        <picture name="Full"><rect width="80" height="80"/></picture>
        <picture name="Notched"><path d="M0 0H80V79H79V80H0z"/></picture>
        <picture name="Faint"><rect width="80" height="80" fill-opacity="0.99"/></picture>
        <picture name="Round"><circle cx="40" cy="40" r="40"/></picture></svg>)");
    folder.Write("B/Big.svg", R"(<svg viewBox="0 0 700 700"><rect width="700" height="700"/></svg>)");
    folder.Write("B/BigNotched.svg", R"(<svg viewBox="0 0 700 700"><rect width="700" height="699.5"/></svg>)");
    ASSERT_EQ(folder.Build(), "");
    PictureCatalogue catalogue;
    ASSERT_TRUE(catalogue.AddFolder(folder.Path("out")));
    const std::pair<const char*, bool> cases[] = {{"A/Full", true},   {"A/Notched", false}, {"A/Faint", false},
                                                  {"A/Round", false}, {"B/Big", true},      {"B/BigNotched", false}};
    for (const auto& [path, isOpaque] : cases) {
        const PictureData* picture = catalogue.Find(path);
        ASSERT_TRUE(picture) << path;
        EXPECT_EQ(picture->isOpaque, isOpaque) << path;
    }
}

// A big picture may leave out the wholly clear rows and columns at its edges, all but the one next to what shows, so
// that filtering at the new edge reads what it read before. A picture on a shared page is drawn whole.
TEST(ArtBuild, RecordsTheClearBandsOfABigPictureButOne) {
    const ArtFolder folder;
    const auto write = [&](const std::string& name, int size, const std::string& shapes) {
        folder.Write(name + ".svg", fmt::format(R"(<svg viewBox="0 0 {0} {0}">{1}</svg>)", size, shapes));
    };
    write("B/Whole", 700, R"(<rect width="700" height="700"/>)");
    write("B/Low", 700, R"(<rect y="300" width="700" height="400" fill-opacity="0.5"/>)");
    write("B/Middle", 700, R"(<rect x="100" y="200" width="450" height="300"/><rect x="300" width="1" height="1"/>)");
    write("B/Corner", 700, R"(<rect x="699" y="699" width="1" height="1" fill-opacity="0.01"/>)");
    write("B/OneClearRow", 700, R"(<rect y="1" width="700" height="699"/>)");
    write("B/Empty", 700, "");
    write("A/Small", 80, R"(<rect y="40" width="80" height="40"/>)");
    ASSERT_EQ(folder.Build(), "");
    PictureCatalogue catalogue;
    ASSERT_TRUE(catalogue.AddFolder(folder.Path("out")));
    const std::pair<const char*, std::array<int, 4>> cases[] = {
        {"B/Whole", {0, 0, 0, 0}},      {"B/Low", {0, 299, 0, 0}},       {"B/Middle", {99, 0, 149, 199}},
        {"B/Corner", {698, 698, 0, 0}}, {"B/OneClearRow", {0, 0, 0, 0}}, {"B/Empty", {0, 0, 0, 0}},
        {"A/Small", {0, 0, 0, 0}},
    };
    for (const auto& [path, pixels] : cases) {
        const PictureData* picture = catalogue.Find(path);
        ASSERT_TRUE(picture) << path;
        const float width = picture->size.x, height = picture->size.y;
        const Borders& clear = picture->clear;
        const std::array<int, 4> found{
            static_cast<int>(std::lround(clear.left * width)), static_cast<int>(std::lround(clear.top * height)),
            static_cast<int>(std::lround(clear.right * width)), static_cast<int>(std::lround(clear.bottom * height))};
        EXPECT_EQ(found, pixels) << path;
    }
}

// The index is the build's own, but a line with insets that leave nothing of the picture, or none at all, is damaged.
TEST(ArtBuild, RefusesAnIndexWhoseClearBandsLeaveNothing) {
    const ArtFolder folder;
    folder.Write("B/Low.svg", R"(<svg viewBox="0 0 700 700"><rect y="300" width="700" height="400"/></svg>)");
    ASSERT_EQ(folder.Build(), "");
    const std::string index = folder.Path("out/") + kArtIndexName;
    const std::string good = ReadWholeFile(index).value_or("");
    ASSERT_NE(good.find(" 0 299 0 0\n"), std::string::npos) << good;
    for (const char* insets : {" 0 700 0 0\n", " 0 350 0 350\n", " -1 299 0 0\n", "\n"}) {
        std::string damaged = good;
        damaged.replace(damaged.find(" 0 299 0 0\n"), 11, insets);
        std::ofstream(index) << damaged;
        PictureCatalogue catalogue;
        EXPECT_FALSE(catalogue.AddFolder(folder.Path("out"))) << insets;
    }
}

TEST(PageFile, ReadsBackWhatWasPackedAndRefusesEveryShorterFile) {
    Bitmap bitmap(4, 3);
    bitmap.pixels = {1, 2, 7, 7, 7, 7, 3, 3, 0, 0, 0, 9};
    const std::string packed = PackBitmap(bitmap);
    const TemporaryFolder folder;
    const auto read = [&](size_t bytes) {
        std::ofstream(folder.Path() + "/page") << packed.substr(0, bytes);
        return ReadBitmapFile(folder.Path() + "/page");
    };
    EXPECT_EQ(read(packed.size()).value().pixels, bitmap.pixels);
    for (size_t bytes = 0; bytes < packed.size(); ++bytes) EXPECT_FALSE(read(bytes)) << bytes;
}

}  // namespace
}  // namespace keld
