#include "engine/ui/InkOverlaps.h"

#include "engine/ui/UiTest.h"

namespace keld {
namespace {

using InkOverlapsTest = UiTest;

/// Two captions whose boxes overlap by 44, as under neighbouring buttons.
std::string Captions(const char* left, const char* right) {
    return fmt::format(
        "<Label name='Left' text='{}' size='180,48' at='-68,0' fontSize='34' wrap='false' literal='true'/>"
        "<Label name='Right' text='{}' size='180,48' at='68,0' fontSize='34' wrap='false' literal='true'/>",
        left, right);
}

TEST_F(InkOverlapsTest, NameTextsWhoseLettersMeetOnOneLayer) {
    const std::string longLeft = Captions("Офлайн", "Испытание");
    const struct {
        std::string xml;
        bool meet;
    } cases[] = {
        {Captions("Idle", "Challenge"), false},
        {longLeft, true},
        {Captions("Idle rewards", "Challenge"), true},
        // A picture that a dialog lays over the first hides it; another canvas is another layer.
        {Captions("Офлайн", "") + "<Image size='960,200' color='#2A1B3D'/>" +
             "<Label text='Испытание' size='180,48' at='68,0' fontSize='34' wrap='false' literal='true'/>",
         false},
        {"<SubCanvas>" + Captions("Офлайн", "") + "</SubCanvas>" +
             "<Label text='Испытание' size='180,48' at='68,0' fontSize='34' wrap='false' literal='true'/>",
         false},
        // Lines of neighbouring boxes one above the other, and letters that a clip cuts away.
        {"<Label text='Offline' size='300,48' at='0,24' literal='true'/><Label text='Offline' size='300,48' at='0,-24' "
         "literal='true'/>",
         false},
        {std::string("<Box class='Clip' size='90,48' at='-113,0'><Label text='Офлайн' size='180,48' at='45,0' "
                     "fontSize='34' wrap='false' literal='true'/></Box>") +
             "<Label text='Испытание' size='180,48' at='68,0' fontSize='34' wrap='false' literal='true'/>",
         false},
    };
    for (const auto& screen : cases) {
        Build(screen.xml);
        const std::string overlaps = InkOverlaps(ShownRects(CanvasChoice::All));
        EXPECT_EQ(overlaps.find("runs into") != overlaps.npos, screen.meet) << screen.xml << overlaps;
        Restart();
    }
    Build(longLeft);
    const std::string overlaps = InkOverlaps(ShownRects(CanvasChoice::All));
    EXPECT_NE(overlaps.find("Left \"Офлайн\" runs into "), overlaps.npos) << overlaps;
    EXPECT_NE(overlaps.find("Right \"Испытание\""), overlaps.npos) << overlaps;
}

}  // namespace
}  // namespace keld
