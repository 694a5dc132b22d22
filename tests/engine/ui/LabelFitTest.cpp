/*
 * Puts one label at a time on the screen and checks the fault text reported for it. A table pairs
 * each piece of markup with a phrase that the fault must contain, or with an empty string when the
 * label must pass.
 */
#include "engine/ui/LabelFit.h"

#include "engine/ui/Label.h"
#include "engine/ui/UiTest.h"

namespace keld {
namespace {

using LabelFit = UiTest;

/// The fault of the first shown label; "" when it fits.
std::string FaultOfTheLabel() {
    for (const ShownRect& shown : ShownRects(CanvasChoice::All)) {
        if (const Label* label = shown.rect->GetNode().Get<Label>()) return TextFitFault(*label, shown);
    }
    // Not empty on purpose: a case that expects no fault fails as well when its label is not shown
    // at all.
    return "no label";
}

TEST_F(LabelFit, NamesATextThatOverflowsBreaksAWordShrinksTooFarIsCutOffLeavesTheScreenOrLacksAFont) {
    // A hyphen allows a line break before letters but not before digits. On a screen 960 wide, a
    // box of 300 at -470 spans -140 to 160 and its text is cut; at -400 it spans -70 to 230, and
    // the text aligned to the right stays visible while the box does not.
    const struct {
        const char *xml, *fault;
    } cases[] = {
        {"<Label text='Pull' size='300,60' literal='true'/>", ""},
        {"<Label text='A long sentence that wraps' size='300,200' literal='true'/>", ""},
        {"<Label text='A sentence far too long for this small box' size='200,40' literal='true'/>", "needs"},
        {"<Label text='Unbreakablewordhere' size='200,200' literal='true'/>", "broken inside"},
        {"<Label text='Unbreakable-wordhere' size='200,200' literal='true'/>", ""},
        {"<Label text='Unbreakable-100000000' size='200,200' literal='true'/>", "broken inside"},
        {"<Label text='Twelve words fit here once they shrink a lot' size='200,60' minFontSize='10' literal='true'/>",
         "shrinks to"},
        {"<Label text='Small' fontSize='20' size='300,60' literal='true'/>", ""},
        {"<Box class='Clip' size='100,100'><Label text='Wider than the clip' size='300,60' literal='true'/></Box>",
         "cut off"},
        {"<Label text='At the edge' size='300,60' at='-470,0' literal='true'/>", "cut off"},
        {"<Label text='Inside' size='300,60' at='-400,0' align='right' literal='true'/>", "box lies partly outside"},
        {"<Label text='Box \xf4\x8f\xbf\xbd' size='300,60' literal='true'/>", "no font has U+10FFFD"},
    };
    for (const auto& label : cases) {
        Build(label.xml);
        const std::string fault = FaultOfTheLabel();
        EXPECT_TRUE(*label.fault ? fault.find(label.fault) != fault.npos : fault.empty()) << label.xml << ": " << fault;
        // The search takes the first label it finds, so the label of this case must be gone before
        // the next is built.
        Restart();
    }
}

}  // namespace
}  // namespace keld
