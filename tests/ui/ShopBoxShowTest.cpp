/*
 * Follows the show that plays when a shop box is opened, and the dialog that lists a box's drop
 * chances. The show is checked by letting time run in small steps and looking at the box's clip,
 * the sounds and the reward grid between them. Box IDs and kinds without a table row are tried
 * too: they must log an error and leave a dialog that still closes.
 */
#include "app/audio/AudioManager.h"
#include "engine/animation/Rig.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "support/DialogTest.h"
#include "support/Found.h"

namespace keld {
namespace {

using ShopBoxShowTest = DialogTest;

// Goes through the children of the audio manager's node and looks for a playing source whose clip
// file contains the name. Children without a source, and sources without a clip, are passed over.
bool IsSoundPlaying(std::string_view name) {
    const Node& voices = AudioManager::Instance()->GetNode();
    for (int i = 0; i < voices.ChildCount(); ++i) {
        const auto* source = voices.Child(i)->Get<AudioSource>();
        if (source && source->IsPlaying() && source->mClip && source->mClip->File().find(name) != std::string::npos)
            return true;
    }
    return false;
}

/// The box, wherever the show has moved it.
const Rig& Box() { return Found(Found(Found(World::Find("ShopBoxRewardDialog")).FindDeep("Box")).Get<Rig>()); }

TEST_F(ShopBoxShowTest, TheBoxAppearsOpensAndLetsTheMergedRewardsFlyOut) {
    // Ten equal entries of 5 gold must merge into one cell that reads 50.
    const GoodsList cards(10, GoodsInfo{GoodsType::Props, "Gold", 5});
    Dialogs().CreateDialog(Constant::ShopBoxRewardDialog, {{"shopBoxID", "1"}, {"listReward", cards}});
    // The steps add up to looks at 0.1, 0.3, 1.05, 1.3 and 2.3 seconds: box hidden, box shown,
    // still silent, opening sound, idle loop. A change to the show's timing has to keep these
    // moments on the right side of each event.
    RunFor(0.1f);
    EXPECT_FALSE(IsShown("ShopBoxRewardDialog/Box"));
    RunFor(0.2f);
    ASSERT_TRUE(IsShown("ShopBoxRewardDialog/Box"));
    EXPECT_EQ(std::string(Box().CurrentClip()), "chuxian_2");
    RunFor(0.75f);
    EXPECT_FALSE(IsSoundPlaying("OpenBox"));
    RunFor(0.25f);
    EXPECT_TRUE(IsSoundPlaying("OpenBox"));
    EXPECT_TRUE(IsShown("ShopBoxRewardDialog/AfterShow/Close"));
    RunFor(1);
    EXPECT_EQ(std::string(Box().CurrentClip()), "daiji_2");
    EXPECT_TRUE(Box().IsLooping());

    // One placeholder in the grid, and the cell that flew onto it.
    const Node& grid = Found(World::Find("Rewards"));
    ASSERT_EQ(grid.ChildCount(), 2);
    // Less than half a unit between the two means that the cell has finished its flight.
    EXPECT_LT(Distance(grid.Child(0)->XY(), grid.Child(1)->XY()), 0.5f);
    EXPECT_EQ(TextOf("Rewards/Goods/Prop/Count"), "50");
    Press("Close");
    EXPECT_FALSE(IsOpen(Constant::ShopBoxRewardDialog));
}

TEST_F(ShopBoxShowTest, EquipmentIsNeverMerged) {
    const GoodsList pieces(10, GoodsInfo::OfShownEquip("Wrench", "1"));
    Open(Constant::ShopBoxRewardDialog, {{"shopBoxID", "3"}, {"listReward", pieces}});
    RunFor(2);
    // Ten unmerged pieces give ten placeholders and ten cells, hence twenty children.
    EXPECT_EQ(Found(World::Find("Rewards")).ChildCount(), 20);
}

TEST_F(ShopBoxShowTest, AnUnknownBoxStillListsTheRewardsAndCloses) {
    Open(Constant::ShopBoxRewardDialog,
         {{"shopBoxID", "99"}, {"listReward", GoodsList{{GoodsType::Props, "Gold", 5}}}});
    EXPECT_TRUE(LoggedError("ShopBox has no row '99'"));
    EXPECT_FALSE(IsShown("ShopBoxRewardDialog/Box"));
    Press("Close");
    EXPECT_FALSE(IsOpen(Constant::ShopBoxRewardDialog));
}

TEST_F(ShopBoxShowTest, TheDropRatesListEachDropWithItsChance) {
    // The row describes three drops as parallel lists split by semicolons, so the entries at one
    // position belong together. Weights 0.125 and 0.3 read as 12.5% and 30.0%; the third drop, of
    // type 9, is expected to read 0.0%.
    SetTable("ShopBoxRule", "BoxKind|GoodTypes|GoodIDs|EquipQualitys|GoodWeights",
             {"7|1;2;9|P111SSS;Wrench;Gold|0;3;0|0.125;0.3;0.5"});
    Open(Constant::ShopBoxRuleDialog, {{"boxKind", 7}});
    std::vector<std::string> chances;
    // Collects each label below the list, so a further label there would show up as an extra entry
    // in the comparison.
    for (const Label* label : Found(World::Find("Rates")).GetAllInChildren<Label>()) chances.push_back(label->Text());
    EXPECT_EQ(chances, (std::vector<std::string>{"12.5%", "30.0%", "0.0%"}));
    EXPECT_NE(Found(Found(World::Find("Rates/Content/BoxRuleItem/Frame/Icon")).Get<Image>())
                  .Sprite()
                  .Path()
                  .find("PropIcons"),
              std::string::npos);
    Press("Close");
    EXPECT_FALSE(IsOpen(Constant::ShopBoxRuleDialog));

    Open(Constant::ShopBoxRuleDialog, {{"boxKind", 8}});
    EXPECT_TRUE(LoggedError("ShopBoxRule has no row '8'"));
    Press("Close");
    EXPECT_FALSE(IsOpen(Constant::ShopBoxRuleDialog));
}

}  // namespace
}  // namespace keld
