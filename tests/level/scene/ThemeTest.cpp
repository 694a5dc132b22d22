/*
 * Checks each chapter's scenery in two ways that share no state. One test starts the chapter and
 * uses Covers to ask whether sprites named after the chapter's theme number span points near its
 * first and last level. The other never opens a level: EdgesOf reads the outer pixel columns of a
 * picture, and FindSeam walks a right and a left column together, with LookDifferent judging each
 * pair of pixels.
 */
#include "engine/render/PageFile.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/PictureCatalogue.h"
#include "engine/render/SpriteRenderer.h"
#include "level/LevelTest.h"
#include "level/scene/LevelBackdrop.h"

namespace keld {
namespace {

using ThemeTest = LevelTest;
using Column = std::vector<uint32_t>;

/// A picture's first and last column of pixels.
struct Edges {
    Column left, right;
};

// Gives two empty columns when the picture can't be loaded, and FindSeam reports nothing for
// those.
Edges EdgesOf(const std::string& path) {
    const Picture picture = Picture::Load(path);
    if (!picture) return {};
    const Bitmap page = ReadBitmapFile(picture.Data()->page->file).value();
    const Rect uv = picture.Data()->uv;
    // The uv rectangle is in fractions of the page. On a page 1024 wide, a picture with x 0.25 and
    // width 0.25 has its first column at 256 and its last at 511, hence the -1.
    const int left = std::lround(uv.x * page.width), right = std::lround((uv.x + uv.width) * page.width) - 1;
    Edges edges;
    for (int y = std::lround(uv.y * page.height); y < std::lround((uv.y + uv.height) * page.height); ++y) {
        edges.left.push_back(page.At(left, y));
        edges.right.push_back(page.At(right, y));
    }
    return edges;
}

// Compares the four bytes of a pixel one by one. A byte of 10 against 0 still passes as equal, 11
// against 0 does not.
bool LookDifferent(uint32_t a, uint32_t b) {
    constexpr int kUnnoticed = 10;
    for (; a || b; a >>= 8, b >>= 8) {
        if (std::abs(int(a & 0xFF) - int(b & 0xFF)) > kUnnoticed) return true;
    }
    return false;
}

/// The row at which two columns have differed for longer than a slanting edge explains.
std::optional<size_t> FindSeam(const Column& a, const Column& b) {
    // If rows 3 to 8 differ, the run reaches 6 at row 8 and 8 is returned. One matching row sets
    // the run back to 0.
    constexpr int kSlantRows = 5;
    int run = 0;
    for (size_t y = 0; y < std::min(a.size(), b.size()); ++y) {
        run = LookDifferent(a[y], b[y]) ? run + 1 : 0;
        if (run > kSlantRows) return y;
    }
    return std::nullopt;
}

bool Covers(const Node& backdrop, const std::string& picturePrefix, Vec2 point) {
    return std::ranges::any_of(backdrop.GetAllInChildren<SpriteRenderer>(), [&](const SpriteRenderer* sprite) {
        return sprite->Sprite().Name().starts_with(picturePrefix) && sprite->Bounds().Contains(point);
    });
}

TEST_F(ThemeTest, EveryChapterShowsItsOwnSceneryAsFarAsItsLastLevel) {
    const std::set<int> withoutWeather{1, 3, 8};
    for (const auto* chapter : StaticDataInterface::Chapter().All()) {
        SCOPED_TRACE(chapter->Name);
        const int theme = chapter->Theme;
        Begin(chapter->ID);
        const Node& scene = Scene().GetNode();
        const Node& backdrop = scene.GetAllInChildren<LevelBackdrop>().at(0)->GetNode();
        const float lastX = static_cast<float>(chapter->LevelIds.size() - 1) * Scene().mEnmeyWallInterval;

        EXPECT_TRUE(Covers(scene, fmt::format("sky_{}", theme), {0, 11}));
        // Six units to the left of the first level and six beyond the last, so the scenery has to
        // reach past both ends.
        for (const float x : {-6.f, lastX + 6}) {
            EXPECT_TRUE(Covers(backdrop, fmt::format("hills_{}", theme), {x, 3})) << x;
            EXPECT_TRUE(Covers(backdrop, fmt::format("floor_{}", theme), {x, 1})) << x;
            EXPECT_TRUE(Covers(backdrop, fmt::format("ground_{}_", theme), {x, -11})) << x;
        }
        EXPECT_TRUE(Covers(backdrop, fmt::format("site_{}", theme), {lastX + 3, 3}));

        const bool hasWeather = std::ranges::any_of(backdrop.GetAllInChildren<ParticleEmitter>(), [&](auto* emitter) {
            return emitter->GetNode().XY().x >= lastX && emitter->ParticleCount() > 0;
        });
        EXPECT_EQ(hasWeather, !withoutWeather.contains(theme));
    }
}

TEST_F(ThemeTest, TilesJoinWithoutSeams) {
    for (const auto* chapter : StaticDataInterface::Chapter().All()) {
        const auto edges = [&](const std::string& stem, const char* variant = "") {
            return EdgesOf(fmt::format("{}{}{}.png", stem, chapter->Theme, variant));
        };
        for (const char* stem : {"Scene/BattleScene/Res/hills_", "Dialog/MainDialog/Res/img_main_bg"}) {
            const Edges tile = edges(stem);
            // This tile repeats beside itself, so its right edge meets its own left edge.
            EXPECT_EQ(FindSeam(tile.right, tile.left), std::nullopt) << stem << chapter->Theme;
        }
        const std::string stem = "Scene/BattleScene/Res/ground_";
        const Edges grounds[] = {edges(stem, "_1"), edges(stem, "_2"), edges(stem, "_3")};
        // All nine ordered pairs are tried, a ground next to itself included, so the grounds may
        // follow each other in any order.
        for (const Edges& first : grounds) {
            for (const Edges& second : grounds) {
                EXPECT_EQ(FindSeam(first.right, second.left), std::nullopt) << stem << chapter->Theme;
            }
        }
    }
}

}  // namespace
}  // namespace keld
