/*
 * Builds small canvases from markup, captures a frame at a tenth of its size and compares single
 * pixels with expected colours. The pixels lie on the horizontal line through the centre, at
 * distances given in full-size units and scaled down by the helper. A last test looks at a canvas
 * placed in the world.
 */
#include "engine/platform/Screenshot.h"
#include "engine/ui/UiTest.h"

namespace keld {
namespace {

constexpr float kScale = 0.1f;
constexpr uint32_t kBlack = 0x000000, kRed = 0xFF0000, kGreen = 0x00FF00, kDarkRed = 0x800000;

class UiCanvas : public UiTest {
public:
    /// Whether the screen has that colour at a distance to the right of its centre.
    static bool Has(const Bitmap& frame, float right, uint32_t rgb) {
        const uint32_t pixel = frame.At(frame.width / 2 + RoundToInt(right * kScale), frame.height / 2);
        // Each channel may be off by 3, which leaves room for the rounding of blended colours such
        // as half of 255.
        for (int shift : {0, 8, 16}) {
            if (std::abs(static_cast<int>(pixel >> shift & 255) - static_cast<int>(rgb >> shift & 255)) > 3)
                return false;
        }
        return true;
    }
};

TEST_F(UiCanvas, DrawsWhatTheTreeSays) {
    struct Case {
        const char* xml;
        uint32_t atCenter, at300;
    };
    // The samples at 0 and 300 tell which part of a shape is drawn. An image 800 wide spans -400
    // to 400, so filled to 0.7 it ends at 160, and filled to 0.3 from the right it begins at 160.
    // The image without colour or picture in the clip case draws nothing, so the red below it
    // stays.
    const Case cases[] = {
        {"<Image size='800' color='#FF0000'/><Image size='200' color='#00FF00'/>", kGreen, kRed},
        {"<SubCanvas order='1'><Image size='200' color='#00FF00'/></SubCanvas><Image size='800' color='#FF0000'/>",
         kGreen, kRed},
        {"<CanvasGroup alpha='0.5'><SubCanvas><Image size='200' color='#FF0000'/></SubCanvas>"
         "<Image size='100' at='300,0' color='#FF0000'/></CanvasGroup>",
         kDarkRed, kDarkRed},
        {"<Clip size='200'><Image size='800' color='#FF0000'/></Clip><Image size='800'/>", kRed, kBlack},
        {"<Image size='800' color='#FF0000' fillAmount='0.7'/>", kRed, kBlack},
        {"<Image size='800' color='#FF0000' fillAmount='0.3' fill='right'/>", kBlack, kRed},
        {"<Box name='Hole' size='200' at='300,0'/><InverseMask anchor='stretch' color='#FF0000' hole='Hole'/>", kRed,
         kBlack},
        {"<CanvasGroup alpha='0.5'><Sprite picture='Common/Kit/white.png' color='#FF0000' size='800'/></CanvasGroup>"
         "<Image size='200' color='#00FF00'/>",
         kGreen, kDarkRed},
    };
    // Lies behind the canvas of every case, so a spot that nothing covers reads as black.
    Build("<Image anchor='stretch' color='#000000'/>", "order='-5'");
    for (const Case& each : cases) {
        Node& canvas = Build(each.xml);
        const Bitmap frame = CaptureFrame(kScale);
        EXPECT_TRUE(Has(frame, 0, each.atCenter) && Has(frame, 300, each.at300)) << each.xml;
        canvas.DestroyNow();
    }
}

TEST_F(UiCanvas, AWorldCanvasIsSeenThroughTheCameraAndTakesNoPointer) {
    Template::Parse(
        "<Node><Camera pos='-2,0' background='#000000'/>"
        "<WorldCanvas pos='2,0'><Image name='Bar' size='100' color='#FF0000'/></WorldCanvas></Node>")
        .Instantiate();
    const Bitmap frame = CaptureFrame(kScale);
    // The bar's left edge at 750 is 270 to the right of the centre at 480, so 290 falls inside it
    // and 250 just outside.
    EXPECT_TRUE(Has(frame, 290, kRed) && Has(frame, 250, kBlack));
    EXPECT_NEAR(VisibleUi().back().rect.x, 750, 0.01f);
    EXPECT_FALSE(PointToTap(NodeNamed("Bar")));
}

}  // namespace
}  // namespace keld
