/*
 * Draws small scenes and checks the pixels they leave, or fills a DrawList directly and checks its
 * batches and corners. Show turns a string of elements into a scene under a camera with a black
 * background, and ExpectColours then captures a frame and looks up world points in it through the
 * main camera. The current scene and the main camera are shared state, so Show must run before
 * anything that captures or converts points. Several tests guard shortcuts in drawing, such as
 * leaving out hidden parts or clear bands and merging draws, by asking that the picture on the
 * screen stays what plain drawing in order would give.
 */
#include "engine/assets/Template.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/ArtTest.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "support/Found.h"

namespace keld {
namespace {

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kBlack = 0, kWhite = 0xFFFFFF;
// Frames are taken at a quarter of the screen's size unless a test asks otherwise, which leaves 20
// pixels to a world unit instead of 80.
constexpr float kScale = 0.25f;

/// The colour that a world point must have.
struct Probe {
    // Zero is the middle of the screen under the camera that Show adds, and y grows upwards.
    Vec2 world;
    // Written as 0xRRGGBB without alpha.
    uint32_t rgb;
};

/// Draws whatever a test asks for, in world units.
class Sketch : public Renderer {
public:
    void Draw(DrawList& list, const Affine& worldToScreen, float) override { draw(list, worldToScreen); }
    // Must be set before a frame is drawn, since calling an empty std::function throws. It runs
    // anew for every frame captured, so it should not rely on being called once.
    std::function<void(DrawList&, const Affine&)> draw;
};

class DrawingTest : public ArtTest {
protected:
    /// Replaces the scene; "@" stands for the folder of the test pictures.
    static void Show(std::string elements) {
        // Ends because the replacement holds no "@" itself: "@Flag" becomes "Test/Shapes/Flag" and
        // the next search moves on to the next mark.
        for (size_t at; (at = elements.find('@')) != std::string::npos;) elements.replace(at, 1, "Test/Shapes/");
        World::BeginScene("Test");
        // The black background makes a kBlack probe mean that nothing was drawn there. A camera
        // among the elements comes later than this one and so becomes the main one.
        ASSERT_TRUE(Template::Parse("<Node><Camera background='#000000'/>" + elements + "</Node>").Instantiate());
    }

    // Takes one frame for the whole list of probes, so they all judge the same drawing.
    static void ExpectColours(const std::vector<Probe>& probes, float scale = kScale) {
        const Bitmap frame = CaptureFrame(scale);
        for (const Probe& probe : probes) {
            const Vec2 pixel = Camera::Main()->WorldToScreenPoint(probe.world) * scale;
            // Screen points count y from the bottom but the bitmap's rows run from the top, hence
            // the flip. World (0, 0.8) is screen (480, 1024), at a quarter (120, 256), and in a
            // frame 480 high that is row 223.
            const uint32_t found = frame.At(FloorToInt(pixel.x), frame.height - 1 - FloorToInt(pixel.y));
            const auto isNear = [&](int shift) {
                // Both channels become int before the subtraction, as unsigned values would wrap
                // below zero. A difference of up to 5 passes, which leaves room for rounding in
                // blends, such as 0x7F against 0x80.
                return std::abs(int(found >> shift & 255) - int(probe.rgb >> shift & 255)) < 6;
            };
            // The top byte of the pixel is neither compared nor printed; masking with kWhite
            // removes it from the message.
            EXPECT_TRUE(isNear(0) && isNear(8) && isNear(16)) << fmt::format(
                "at {}, {}: {:06X}, not {:06X}", probe.world.x, probe.world.y, found & kWhite, probe.rgb);
        }
    }
};

TEST_F(DrawingTest, ElementsPutTheirColoursInTheRightPlaces) {
    // A picture of 80 pixels is one unit wide. Flag's pivot puts it at x -0.5 to 1.5 and y 0 to 1,
    // red in the upper left quarter. Turned by 90 after a scale of -2,2, its point (x, y) lands on
    // (-2y, -2x), so the red at (0, 0.8) is found at (-1.6, 0). Sliced borders keep their size:
    // the lower one of Frame is 30/80 = 0.375 units, so y -3.75 is still red in a square reaching
    // down to -4. The mesh's second triangle names a vertex 7 that does not exist and must leave
    // nothing behind.
    const std::pair<const char*, std::vector<Probe>> cases[] = {
        {"<Sprite picture='@Flag'/>",
         {{{0, .8f}, kRed}, {{0, .2f}, kBlue}, {{1.3f, .8f}, kBlue}, {{-.7f, .5f}, kBlack}}},
        {"<Sprite picture='@Flag' flipX='true' flipY='true'/>",
         {{{0, -.8f}, kRed}, {{-1.3f, -.8f}, kBlue}, {{.7f, -.5f}, kBlack}}},
        {"<Sprite picture='@Flag' rot='90' scale='-2,2'/>", {{{-1.6f, 0}, kRed}, {{-1.6f, -2.6f}, kBlue}}},
        {"<Sprite picture='@Frame' mode='Sliced' size='8,8'/>",
         {{{-3.9f, 0}, kRed}, {{-3.2f, 0}, kBlue}, {{0, -3.75f}, kRed}, {{0, 3.4f}, kBlue}}},
        {"<Sprite picture='@Flag' mode='Tiled' size='3,2' pivot='0,0'/>",
         {{{2.8f, 1.8f}, kRed}, {{1.5f, 1.8f}, kBlue}, {{2.8f, 1.2f}, kBlue}, {{3.2f, 1.8f}, kBlack}}},
        {"<Sprite size='4,4' fillAmount='0.25'/>", {{{-1.2f, 0}, kWhite}, {{-.8f, 0}, kBlack}}},
        {"<Sprite size='4,4' fillAmount='0.25' fillMethod='Vertical' fillReversed='true'/>",
         {{{0, 1.2f}, kWhite}, {{0, .8f}, kBlack}}},
        {"<Sprite size='4,4' fillAmount='0.75' fillMethod='Radial'/>",
         {{{1, 1}, kWhite}, {{1, -1}, kWhite}, {{-1, -1}, kWhite}, {{-1, 1}, kBlack}}},
        {"<Sprite picture='@Disc' color='#0000FF' flash='#FF000080'/>", {{{0, 0}, 0x80007F}, {{.45f, .45f}, kBlack}}},
        {"<Sprite picture='@Disc' outline='20' outlineColor='#00FF00'/>", {{{0, 0}, kWhite}, {{.5f, 0}, kGreen}}},
        {"<Sprite picture='@Red'/><Sprite picture='@Blue' additive='true'/>", {{{0, 0}, 0xFF00FF}}},
        {"<Sprite picture='@Red'/><Sprite size='1,1' color='#00FF0080'/>", {{{0, 0}, 0x7F8000}}},
        {"<LineRenderer picture='@Flag' points='0,0 4,0 4,4' width='1'/>",
         {{{2.4f, .25f}, kRed}, {{1.5f, .25f}, kBlue}, {{4.25f, 3}, kBlue}, {{2, .7f}, kBlack}}},
        {"<MeshRenderer indices='0 1 2 0 1 7'><vertices><Item pos='0,0'/><Item pos='2,0'/><Item "
         "pos='0,2'/></vertices></MeshRenderer>",
         {{{.5f, .5f}, kWhite}, {{1.5f, 1.5f}, kBlack}}},
        {"<TextRenderer text='I' fontSize='600' color='#FF0000' outlineColor='#00FF00'/>",
         {{{0, 0}, kRed}, {{0, 2.3f}, kRed}, {{0, -2.3f}, kRed}, {{0, 3}, kGreen}, {{1, 0}, kGreen}, {{2, 0}, kBlack}}},
    };
    for (const auto& [elements, probes] : cases) {
        SCOPED_TRACE(elements);
        Show(elements);
        ExpectColours(probes);
    }
}

TEST_F(DrawingTest, SortsByOrderThenDepthThenTreeWithGroupsAsOne) {
    // A smaller z is nearer and covers, but order outweighs it. An order of 9 inside a group
    // counts only within that group, so the blue sprite after it still wins. A group's half alpha
    // must reach through a nested group once, giving 0x80 of red. In the last case blue must not
    // join red's batch, because green was drawn between them and would cover it.
    const std::pair<const char*, uint32_t> cases[] = {
        {"<Sprite picture='@Red'/><Sprite picture='@Blue'/>", kBlue},
        {"<Sprite picture='@Red' pos='0,0,-1'/><Sprite picture='@Blue'/>", kRed},
        {"<Sprite picture='@Red' order='1'/><Sprite picture='@Blue' pos='0,0,-1'/>", kRed},
        {"<SortingGroup><Sprite picture='@Red' order='9'/></SortingGroup><Sprite picture='@Blue'/>", kBlue},
        {"<SortingGroup><Sprite picture='@Red' order='9'/><Sprite picture='@Blue'/></SortingGroup>", kRed},
        {"<SortingGroup color='#FFFFFF80'><SortingGroup><Sprite picture='@Red'/></SortingGroup></SortingGroup>",
         0x800000},
        {"<Sprite picture='@Red'/><Node active='false'><Sprite picture='@Blue'/></Node>", kRed},
        {"<Sprite picture='@Red'/><Sprite picture='Test/Big/Green'/><Sprite picture='@Blue'/>", kBlue},
    };
    for (const auto& [elements, colour] : cases) {
        SCOPED_TRACE(elements);
        Show(elements);
        ExpectColours({{{0, 0}, colour}});
    }
}

TEST_F(DrawingTest, AnOpaquePictureOverTheWholeScreenHidesOnlyWhatLiesBelowIt) {
    // The screen spans 12 by 24 units, so a square of 40 covers it even when turned by 10 degrees.
    // With half alpha it covers just as much but hides nothing, and red must still be there to
    // blend with.
    const std::pair<const char*, std::vector<Probe>> cases[] = {
        {"<Sprite picture='@Red'/><Sprite picture='Test/Big/Green' size='40,40'/><Sprite picture='@Blue' pos='3,0'/>",
         {{{0, 0}, kGreen}, {{3, 0}, kBlue}, {{-5, 11}, kGreen}}},
        {"<Sprite picture='@Red' size='40,40'/><Sprite picture='Test/Big/Green' size='40,40' color='#FFFFFF80'/>",
         {{{0, 0}, 0x7F8000}}},
        {"<Sprite picture='@Red' size='40,40'/><Sprite picture='Test/Big/Green' size='40,40' rot='10'/>",
         {{{0, 0}, kGreen}}},
    };
    for (const auto& [elements, probes] : cases) {
        SCOPED_TRACE(elements);
        Show(elements);
        for (const float scale : {kScale, 1.0f}) ExpectColours(probes, scale);
    }
}

// An opaque picture in a colour of full alpha is drawn without blending; whatever lets something through still blends,
// and the batches of either kind keep the order of what they draw.
TEST_F(DrawingTest, OpaquePicturesCoverWithoutBlendingAndTheRestStillBlends) {
    // The disc's radius here is 0.75, so (-0.95, -0.95) lies in its square but outside its circle,
    // and red must show through. A flash mixes into the picture's own colour and lets nothing
    // through, hence no red in 0x00807F. In the last case the small red square must stay above
    // blue, although an earlier batch already holds red.
    const std::pair<const char*, std::vector<Probe>> cases[] = {
        {"<Sprite picture='@Red' size='4,4'/><Sprite picture='@Disc' scale='2'/>",
         {{{0, 0}, kWhite}, {{-.95f, -.95f}, kRed}}},
        {"<Sprite picture='@Red' size='4,4'/><Sprite picture='@Blue' color='#FFFFFF80'/>", {{{0, 0}, 0x7F0080}}},
        {"<Sprite picture='@Red' size='4,4'/><Sprite picture='@Blue' flash='#00FF0080'/>", {{{0, 0}, 0x00807F}}},
        {"<Sprite picture='@Red' size='4,4'/><Sprite size='1,1' color='#00FF0080'/>", {{{0, 0}, 0x7F8000}}},
        {"<Sprite picture='@Red' size='4,4'/><Sprite picture='@Disc' scale='2'/><Sprite picture='@Blue' pos='.5,.5'/>"
         "<Sprite picture='@Red' size='.5,.5' pos='1,1'/>",
         {{{.2f, .2f}, kBlue}, {{-.5f, -.5f}, kWhite}, {{1, 1}, kRed}, {{-.95f, -.95f}, kRed}}},
    };
    for (const auto& [elements, probes] : cases) {
        SCOPED_TRACE(elements);
        Show(elements);
        for (const float scale : {kScale, 1.0f}) ExpectColours(probes, scale);
    }
}

TEST_F(DrawingTest, OnlyThePictureItselfOfAnOpaquePictureInFullColourJoinsAnOpaqueBatch) {
    const Picture red = Picture::Find("Test/Shapes/Red"), disc = Picture::Find("Test/Shapes/Disc");
    PictureStyle faded, outlined, additive;
    faded.tint.a = .99f;
    outlined.outline = 4;
    additive.additive = true;
    // An outlined picture gives two batches: the outline, which blends, and then the picture
    // itself, which is still opaque. An empty Picture counts as blended, and so does a tint with
    // an alpha of 0.99.
    const struct {
        Picture picture;
        PictureStyle style;
        std::vector<bool> opaqueBatches;
    } cases[] = {{red, {}, {true}},   {red, faded, {false}},          {red, additive, {false}},
                 {disc, {}, {false}}, {red, outlined, {false, true}}, {{}, {}, {false}}};
    for (const auto& [picture, style, opaqueBatches] : cases) {
        SCOPED_TRACE(picture.Path());
        DrawList list;
        list.DrawPicture(picture, {100, 100, 80, 80}, Affine(), style);
        std::vector<bool> found;
        for (const DrawList::Batch& batch : list.Batches()) found.push_back(batch.isOpaque);
        EXPECT_EQ(found, opaqueBatches);
    }
}

// The screen is 12 units wide and 24 high; Test/Big/Green is opaque, 10 units square, and on a page of its own.
TEST_F(DrawingTest, WhatOpaquePicturesDrawnLaterCoverFromAnEdgeIsLeftOutAndWhatShowsThroughStays) {
    // Green of 14 by 6 at y -9 spans the full width from -12 up to -6, so red may be cut there,
    // yet at -5.95 it must already show. The two squares at x -3.2 and 3.2 leave a gap from -0.2
    // to 0.2, where red has to remain. Green with half alpha, or drawn before red, must take
    // nothing away from red.
    const std::pair<const char*, std::vector<Probe>> cases[] = {
        {"<Sprite picture='@Red' size='40,40'/><Sprite picture='Test/Big/Green' size='14,6' pos='0,-9'/>",
         {{{0, -9}, kGreen}, {{0, -5.95f}, kRed}, {{5.9f, -11.9f}, kGreen}, {{0, 11}, kRed}}},
        {"<Sprite picture='@Red' size='40,40'/><Sprite picture='Test/Big/Green' size='6,6' pos='-3.2,-9'/>"
         "<Sprite picture='Test/Big/Green' size='6,6' pos='3.2,-9'/>",
         {{{0, -9}, kRed}, {{-3, -9}, kGreen}, {{0, -5}, kRed}}},
        {"<Sprite picture='@Red' size='40,40'/><Sprite picture='Test/Big/Green' size='14,6' pos='0,-9' "
         "color='#FFFFFF80'/>",
         {{{0, -9}, 0x7F8000}}},
        {"<Sprite picture='Test/Big/Green' size='14,6' pos='0,-9'/><Sprite picture='@Red' size='40,40'/>",
         {{{0, -9}, kRed}}},
        {"<Sprite picture='@Red' size='40,40'/><Sprite picture='Test/Big/Green' size='14,14' pos='0,-9'/>"
         "<Sprite picture='Test/Big/Green' size='14,14' pos='0,9'/><Sprite picture='@Blue' pos='0,-2'/>",
         {{{0, -9}, kGreen}, {{0, 9}, kGreen}, {{0, -2}, kBlue}}},
    };
    for (const auto& [elements, probes] : cases) {
        SCOPED_TRACE(elements);
        Show(elements);
        // The edge of what is left out falls on different pixels at different sizes, so the same
        // probes are repeated at three of them.
        for (const float scale : {kScale, 0.5625f, 1.0f}) ExpectColours(probes, scale);
    }
}

/// Lets a picture be drawn whole, clear bands and all, for as long as it lives.
class DrawnWhole {
public:
    // Empties the bands in the picture's own data, which the sprites on the screen read as well,
    // and keeps the old ones for the destructor.
    explicit DrawnWhole(Picture picture)
        : mData(const_cast<PictureData&>(*picture.Data())), mClear(std::exchange(mData.clear, {})) {}
    // Without this, later captures and tests would go on drawing the picture whole.
    ~DrawnWhole() { mData.clear = mClear; }

private:
    // Must stay declared before mClear, whose initialiser already reads through this reference;
    // members are initialised in the order of their declaration.
    PictureData& mData;
    Borders mClear;
};

/// The largest difference of one channel of one pixel between two frames of a size.
int MostDifference(const Bitmap& one, const Bitmap& other) {
    // Stays 0 when the frames are equal. `other` must have at least as many pixels as `one`, as
    // its pixels are read by the same index.
    int most = 0;
    for (size_t i = 0; i < one.pixels.size(); ++i) {
        for (const int shift : {0, 8, 16, 24}) {
            most = std::max(most, std::abs(int(one.pixels[i] >> shift & 255) - int(other.pixels[i] >> shift & 255)));
        }
    }
    return most;
}

// Test/Big/Hill is clear above its middle and at its sides. The smaller quad reads the same texels; only the
// rasteriser's texture positions, worked out from other corners, may round a pixel's filtering by one step.
TEST_F(DrawingTest, APictureDrawnWithoutItsClearBandsShowsWhatItShowedWhole) {
    const Picture hill = Picture::Find("Test/Big/Hill");
    // Bands are fractions of the picture's size. Without any there would be nothing to trim, and
    // the comparison below would pass without testing anything. The hill's highest shape starts at
    // 440 of 800, so somewhat more than 0.4 can be clear at the top.
    ASSERT_GT(hill.Data()->clear.top, .4f);
    ASSERT_GT(hill.Data()->clear.left, 0);
    ASSERT_GT(hill.Data()->clear.right, 0);
    const char* const sprites[] = {
        "",
        "rot='30' pos='1.3,-2.7'",
        "flipX='true' rot='-75' pos='-.4,.35'",
        "flipY='true' flipX='true' size='7.3,3.1' pivot='0.2,0.9'",
        "color='#80FF80C0' scale='1.7' rot='190'",
        "additive='true' size='3,11'",
        "mode='Tiled' size='25,14' rot='5'",
        "mode='Tiled' size='13,7' flipY='true'",
    };
    for (const char* sprite : sprites) {
        SCOPED_TRACE(sprite);
        Show(fmt::format("<Sprite size='40,40' color='#3060A0'/><Sprite picture='Test/Big/Hill' {}/>", sprite));
        for (const float scale : {0.5625f, 1.0f}) {
            const Bitmap trimmed = CaptureFrame(scale);
            // Created after the first capture and destroyed at the end of each round, so that the
            // next scale starts trimmed again.
            const DrawnWhole whole(hill);
            EXPECT_LE(MostDifference(trimmed, CaptureFrame(scale)), 1) << scale;
        }
    }
}

// A picture drawn simply or in tiles, and whole, gives up its clear bands; a fill in part and a picture without clear
// bands keep the quads they had.
TEST_F(DrawingTest, OnlyAPictureDrawnWholeLeavesOutItsClearBands) {
    const Picture hill = Picture::Find("Test/Big/Hill"), red = Picture::Find("Test/Shapes/Red");
    PictureStyle tiled, filled, full;
    tiled.mode = DrawMode::Tiled;
    filled.fill = {FillMethod::Horizontal, .5f};
    // A fill of 1 shows the whole picture whatever its method, so it must be trimmed like no fill
    // at all, unlike the half fill above.
    full.fill = {FillMethod::Radial, 1};
    const Rect rect{100, 200, 800, 800};
    const struct {
        Picture picture;
        PictureStyle style;
        bool isTrimmed;
    } cases[] = {{hill, {}, true}, {hill, full, true}, {hill, tiled, true}, {hill, filled, false}, {red, {}, false}};
    for (const auto& [picture, style, isTrimmed] : cases) {
        DrawList list;
        list.DrawPicture(picture, rect, Affine(), style);
        ASSERT_EQ(list.Batches().size(), 1u);
        // Both start at the far end of their search: y grows upwards, so the top is the largest y,
        // and left begins at the right edge, 900.
        float top = 0, left = rect.Max().x;
        for (const DrawList::Vertex& vertex : list.Batches()[0].vertices) {
            top = std::max(top, vertex.y);
            left = std::min(left, vertex.x);
        }
        const Borders& clear = picture.Data()->clear;
        // With a clear top of 0.5, for example, the corners would reach only to 1000 - 0.5 * 800 =
        // 600.
        EXPECT_FLOAT_EQ(top, isTrimmed ? rect.Max().y - clear.top * rect.height : rect.Max().y) << picture.Path();
        EXPECT_FLOAT_EQ(left, isTrimmed ? rect.x + clear.left * rect.width : rect.x) << picture.Path();
    }
}

// A picture without borders drawn sliced goes through every layer of the painter and yet is one quad, as a picture
// drawn simply is, which takes a shorter way: both must give the same corners to the last bit.
TEST_F(DrawingTest, APictureDrawnAsOneQuadHasTheCornersThatThePainterGivesIt) {
    const Picture hill = Picture::Find("Test/Big/Hill"), red = Picture::Find("Test/Shapes/Red");
    // With borders, slicing would cut the picture into several quads and there would be no single
    // one to compare.
    ASSERT_FALSE(hill.Data()->borders.Any());
    ASSERT_FALSE(red.Data()->borders.Any());
    const Affine turned = Affine::From({310.5f, 640.25f}, 33, {1.3f, 0.7f});
    const struct {
        Picture picture;
        PictureStyle style;
        // The cases vary what could make the two ways differ: flips, a turn with uneven scale,
        // tint and additive drawing, and a full fill with a flash of no alpha, neither of which
        // may add a quad.
        Affine toScreen;
    } cases[] = {
        {hill, {}, Affine()},
        {hill, {.flipX = true}, turned},
        {hill, {.flipX = true, .flipY = true}, turned},
        {hill, {.tint = {0.3f, 0.9f, 0.5f, 0.6f}, .additive = true}, turned},
        {hill, {.fill = {FillMethod::Horizontal, 1}, .flash = {1, 1, 1, 0}, .shine = 1}, turned},
        {red, {.tint = {1, 1, 1, 0.5f}, .flipY = true}, Affine()},
    };
    for (const auto& [picture, style, toScreen] : cases) {
        SCOPED_TRACE(picture.Path());
        PictureStyle sliced = style;
        sliced.mode = DrawMode::Sliced;
        DrawList simply, inLayers;
        simply.DrawPicture(picture, {-120, 35, 700, 410}, toScreen, style);
        inLayers.DrawPicture(picture, {-120, 35, 700, 410}, toScreen, sliced);
        ASSERT_EQ(simply.Batches().size(), 1u);
        EXPECT_EQ(simply.Batches()[0].vertices.size(), 4u);
        // Compares whole batches and their number, so a difference in anything that Batch's
        // equality covers fails, not just in the corners.
        EXPECT_TRUE(std::ranges::equal(simply.Batches(), inLayers.Batches()));
    }
}

TEST_F(DrawingTest, ClipsNestAndHolesStayClear) {
    Show("");
    Node::Create("Sketch").Add<Sketch>().draw = [](DrawList& list, const Affine& toScreen) {
        // Nested clips intersect: 0 to 4 and -2 to 2 leave 0 to 2 on both axes. The points (3, 1)
        // and (-1, 1) each lie in just one of the two and must stay black.
        list.PushClip(toScreen.Apply(Rect{0, 0, 4, 4}));
        list.PushClip(toScreen.Apply(Rect{-2, -2, 4, 4}));
        list.DrawPicture(Picture::Find("Test/Shapes/Red"), {-5, -5, 10, 10}, toScreen);
        list.PopClip();
        list.PopClip();
        // Drawn after both clips are popped, or it would be cut away, as it lies below them. A
        // radius of 2 makes the 4 by 4 hole a circle around (0, -7), so (1.8, -5.2), about 2.5
        // from its centre, is green although it is within the hole's square.
        list.DrawWithHole({-5, -11, 10, 8}, {-2, -9, 4, 4}, 2, toScreen, Color::Hex(kGreen));
    };
    ExpectColours({{{1, 1}, kRed}, {{3, 1}, kBlack}, {{-1, 1}, kBlack}});
    ExpectColours({{{0, -7}, kBlack},
                   {{1.8f, -7}, kBlack},
                   {{1.8f, -5.2f}, kGreen},
                   {{-4.9f, -10.9f}, kGreen},
                   {{5.2f, -7}, kBlack}});
}

TEST_F(DrawingTest, LargeWindowsWithWholePagesAndSmallOnesWithHalvedPagesShowTheSame) {
    Show("<Sprite picture='@Flag'/><Sprite pos='0,-2' size='1,1'/>");
    for (const float scale : {1.0f, 0.5f}) {
        ExpectColours({{{0, .8f}, kRed}, {{0, .2f}, kBlue}, {{-.7f, .5f}, kBlack}, {{0, -2}, kWhite}}, scale);
    }
}

TEST_F(DrawingTest, SoftEdgesHaveNoDarkFringe) {
    Show(
        "<Sprite size='30,30'/><Sprite picture='@Disc' scale='13' rot='20'/><TextRenderer text='Ag' outline='0' "
        "shadow='0'/>");
    const Bitmap frame = CaptureFrame(kScale);
    // Everything here is white on white, so a darker pixel can only come from blending at an edge.
    // The lowest channel is enough to see it, since a dark fringe would lower all three.
    EXPECT_TRUE(std::ranges::all_of(frame.pixels, [](uint32_t pixel) { return (pixel & 0xFF) >= 0xFC; }));
}

TEST_F(DrawingTest, CellsThatDoNotOverlapShareDrawCallsAndWhatIsOffScreenCostsNone) {
    Show(
        "<Repeat count='8'><Sprite picture='@Red' pos='0,-$i' scale='0.5'><TextRenderer text='$i'/></Sprite></Repeat>"
        "<Sprite picture='Test/Big/Green' pos='12,0'/>");
    DrawList list;
    // Builds the list without capturing a frame. The eight half-size cells stand one unit apart,
    // so their squares share one batch and their texts another. Green spans x 7 to 17, beyond the
    // screen's edge at 6, and must add no third call.
    BuildFrame(list, 1);
    EXPECT_EQ(list.DrawCalls(), 2);
}

TEST_F(DrawingTest, TheNewestCameraIsMainAndConvertsPoints) {
    Show("<Camera name='Near' pos='10,2,-135' orthographicSize='6'/>");
    // With a half height of 6 units on 1920 pixels, one unit is 160 pixels; one unit right of the
    // camera is 480 + 160 = 640.
    EXPECT_EQ(Camera::Main()->WorldToScreenPoint({11, 2}), Vec2(640, 960));
    EXPECT_LT(Distance(Camera::Main()->ViewportToWorldPoint({0, 1}), Vec2(7, 8)), 1e-4f);
    // The camera goes at once, so the next line already sees the older one as main, whose lower
    // right corner is (6, -12).
    Found(World::Find("Near")).DestroyNow();
    EXPECT_EQ(Camera::Main()->WorldToViewportPoint({6, -12}), Vec2(1, 0));
}

}  // namespace
}  // namespace keld
