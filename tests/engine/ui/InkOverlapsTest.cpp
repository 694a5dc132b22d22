#include "engine/ui/InkOverlaps.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UiTest.h"

namespace keld {
namespace {

/// Builds screens of a few texts and pictures and looks at what the walk reports of them.
class InkOverlapsTest : public UiTest {
protected:
    /// A screen, and whether the walk is to name a fault of the kind looked for on it.
    struct Screen {
        std::string xml;
        bool isFault;
    };

    /// What the walk reports of the texts that `xml` shows.
    std::string OverlapsOn(const std::string& xml) {
        Build(xml);
        std::string overlaps = InkOverlaps(ShownRects(CanvasChoice::All));
        Restart();
        return overlaps;
    }

    /// Checks of each screen whether the walk names a fault that holds `phrase`.
    void ExpectFaults(const std::vector<Screen>& screens, std::string_view phrase) {
        for (const Screen& screen : screens) {
            const std::string overlaps = OverlapsOn(screen.xml);
            EXPECT_EQ(overlaps.find(phrase) != overlaps.npos, screen.isFault) << screen.xml << overlaps;
        }
    }
};

/// Two captions whose boxes overlap by 44, as under neighbouring buttons.
std::string Captions(const char* left, const char* right) {
    return fmt::format(
        "<Label name='Left' text='{}' size='180,48' at='-68,0' fontSize='34' wrap='false' literal='true'/>"
        "<Label name='Right' text='{}' size='180,48' at='68,0' fontSize='34' wrap='false' literal='true'/>",
        left, right);
}

TEST_F(InkOverlapsTest, NameTextsWhoseLettersMeetOnOneLayer) {
    const std::string longLeft = Captions("Офлайн", "Испытание");
    const std::vector<Screen> cases = {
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
    ExpectFaults(cases, "runs into");
    const std::string overlaps = OverlapsOn(longLeft);
    EXPECT_NE(overlaps.find("Left \"Офлайн\" runs into "), overlaps.npos) << overlaps;
    EXPECT_NE(overlaps.find("Right \"Испытание\""), overlaps.npos) << overlaps;
}

TEST_F(InkOverlapsTest, NameTextsThatAPictureDrawnLaterCovers) {
    const std::string text =
        "<Label name='Day' text='Офлайн' size='180,48' fontSize='34' wrap='false' literal='true'/>";
    const std::string lock = "<Icon name='Lock' picture='Common/Kit/lock.png' size='48' at='70,-6'/>";
    const std::string panel =
        "<Image name='Panel' picture='Common/Kit/white.png' color='#F4DEC8' size='200,60' at='140,0'/>";
    const std::vector<Screen> cases = {
        {text + lock, true},
        {lock + text, false},
        {text + panel, true},
        // A shade lets the text show through; a picture's clear pixels hide nothing, as the hole of a ring.
        {text + "<Image picture='Common/Kit/rounded.png' color='#2A1B3D90' size='200,60'/>", false},
        {"<Label text='Hi' size='80,48' fontSize='34' literal='true'/><Icon picture='Common/Kit/ring.png' size='400'/>",
         false},
        // What is marked to lie over texts, a dialog over its backdrop, and another canvas are no faults.
        {text + "<Icon picture='Common/Kit/lock.png' size='48' at='70,-6' overText='true'/>", false},
        {text + "<Image picture='Common/Kit/white.png' color='#2A1B3DBF' anchor='stretch'/>" + panel, false},
        {text + "<SubCanvas>" + lock + "</SubCanvas>", false},
    };
    ExpectFaults(cases, "lies under the picture");
    EXPECT_NE(OverlapsOn(text + lock).find("Day \"Офлайн\" lies under the picture "), std::string::npos);
}

TEST_F(InkOverlapsTest, NameTextsThatRunIntoAPictureBesideThem) {
    // A figure in a capsule with an icon over its left end, as the garage's price.
    const auto capsule = [](const char* figure, const char* iconAt) {
        return fmt::format(
            "<Image name='Pill' picture='Common/Kit/pill.png' size='230,68'>"
            "<Icon name='Gem' picture='Common/Kit/circle.png' size='112' anchor='left' at='{}'/>"
            "<Label name='Count' text='{}' fontSize='40' wrap='false' literal='true' margin='76,0,22,0' "
            "anchor='stretch'/></Image>",
            iconAt, figure);
    };
    const std::string caption =
        "<Label name='Level' text='Lv. 10' size='150,40' at='0,-40' fontSize='34' wrap='false' literal='true'/>";
    const std::vector<Screen> cases = {
        {capsule("870/300", "-10,0"), true},
        {capsule("8/3", "-10,0"), false},
        {capsule("870/300", "-60,0"), false},
        // A picture behind the whole text, and an icon above its caption, are no neighbours in a row.
        {"<Icon picture='Common/Kit/circle.png' size='200'/>" + caption, false},
        {"<Icon picture='Common/Kit/circle.png' size='100' at='0,10'/>" + caption, false},
        // A count laid on the corner of its icon, and a level half over its lower edge.
        {"<Icon picture='Common/Kit/circle.png' size='120'/>"
         "<Label text='25' size='60,40' at='40,-30' fontSize='34' wrap='false' literal='true'/>",
         false},
        {"<Icon picture='Common/Kit/circle.png' size='120'/>"
         "<Label text='Lv.1' size='80,40' at='50,-60' fontSize='34' wrap='false' literal='true'/>",
         false},
        // A badge laid over the icon under the text hides what the text would run into.
        {"<Icon picture='Common/Kit/circle.png' size='100' at='-80,0'/>"
         "<Image picture='Common/Kit/white.png' color='#2A1B3D' size='200,48'/>"
         "<Label text='870/300' size='200,48' fontSize='34' wrap='false' literal='true'/>",
         false},
    };
    ExpectFaults(cases, "beside it");
    EXPECT_NE(OverlapsOn(capsule("870/300", "-10,0")).find("Count \"870/300\" runs into the picture "),
              std::string::npos);
}

}  // namespace
}  // namespace keld
