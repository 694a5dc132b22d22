/*
 * Fills one goods cell with props, equipment and manor levels, and checks by node path which
 * marks, texts and sprites it shows and where a tap on it leads. Tests fill the same cell several
 * times, because anything left over from an earlier filling would be wrong for the next goods. The
 * last test is separate: it checks a panel whose height follows from the number of its active
 * items, and needs only the engine fixture.
 */
#include "cells/GoodsItem.h"

#include "cells/AutoCaluteSize.h"
#include "engine/ui/Image.h"
#include "model/rules/rewards/Popups.h"
#include "support/DialogTest.h"
#include "support/Found.h"

namespace keld {
namespace {

class GoodsItemTest : public DialogTest {
protected:
    static std::string PictureOf(std::string_view path) {
        return Found(Found(World::Find(path)).Get<Image>()).Sprite().Name();
    }

    GoodsItem& cell = Place<GoodsItem>("Common/Cells/GoodsItem.prefab");
};

TEST_F(GoodsItemTest, ShowsOnlyWhatItWasLastFilledWith) {
    cell.Init(GoodsInfo::OfProp("Fireball", 12345));
    cell.ShowLock(true);
    cell.ShowHaveRecieveObj(true);
    EXPECT_EQ(TextOf("Goods/Prop"), "12.3K");
    EXPECT_TRUE(IsShown("Fragment"));

    // The lock and the claimed mark were switched on after the previous filling, so this one has
    // to take them off again. The amounts show both sides of the shortening: 12345 becomes 12.3K,
    // while 9999 is written out.
    cell.Init(GoodsInfo::OfProp("Diamond", 9999));
    EXPECT_EQ(TextOf("Goods/Prop"), "9999");
    EXPECT_EQ(PictureOf("Goods/Prop/Icon"), "item_diamond");
    for (const char* mark : {"Fragment", "Lock", "Claimed"}) EXPECT_FALSE(IsShown(mark)) << mark;

    // Equipment of stage 5 has frame 4 and the mark +1, while stage 4 has no mark.
    cell.Init(GoodsInfo::OfShownEquip("Wrench", "5"));
    EXPECT_FALSE(IsShown("Goods/Prop"));
    EXPECT_EQ(TextOf("Stage"), "+1");
    EXPECT_EQ(PictureOf("Goods/Frame"), "img_ty_daojukuang4");
    cell.Init(GoodsInfo::OfShownEquip("Wrench", "4"));
    EXPECT_FALSE(IsShown("Stage"));

    cell.Init(GoodsInfo::OfManorLevel(10));
    EXPECT_TRUE(IsShown("Goods/Manor"));
    EXPECT_FALSE(IsShown("Goods/Equip"));
    EXPECT_EQ(PictureOf("Goods/Frame"), "img_ty_daojukuang3");
}

// A missing row costs only what it would have supplied. With the unknown stage 99 the icon still
// comes from the equipment's row, and with unknown equipment the frame still comes from stage 2.
TEST_F(GoodsItemTest, ReportsAMissingRowAndDrawsTheRest) {
    cell.Init(GoodsInfo::OfShownEquip("Wrench", "99"));
    EXPECT_TRUE(LoggedError("EquipSynthesis has no row '99'"));
    EXPECT_EQ(PictureOf("Goods/Equip/Icon"), "equip_pipe_wrench");

    cell.Init(GoodsInfo::OfShownEquip("Nothing", "2"));
    EXPECT_TRUE(LoggedError("Equip has no row 'Nothing'"));
    EXPECT_EQ(PictureOf("Goods/Frame"), "img_ty_daojukuang2");

    cell.Init(GoodsInfo::OfManorLevel(-5));
    EXPECT_TRUE(LoggedError("no exit lv"));
}

// The first tap finds both callbacks and only the goods callback answers, adding "Gold". The
// second filling passes no callback, so the sign callback adds "2", which also shows that the sign
// outlasts a filling. The third tap is switched off and adds nothing, which leaves "Gold2".
TEST_F(GoodsItemTest, ATapGoesToTheCallbackThenTheSignCallbackThenTheDetails) {
    std::string heard;
    const auto bySign = [&](GoodItemSign sign, const GoodsInfo&) { heard += std::to_string(static_cast<int>(sign)); };
    cell.SetSpecialSign(GoodItemSign::Type2);
    cell.Init(GoodsInfo::OfProp("Gold", 5), [&](const GoodsInfo& goods) { heard += goods.ID; });
    cell.SetSpecialCallBack(bySign);
    Press("Goods");
    cell.Init(GoodsInfo::OfProp("Gold", 5));
    cell.SetSpecialCallBack(bySign);
    Press("Goods");
    cell.SetCanClick(false);
    Press("Goods");
    EXPECT_EQ(heard, "Gold2");

    // This filling makes the cell clickable again and drops the sign callback; otherwise the tap
    // would not get as far as the details.
    cell.Init(GoodsInfo::OfProp("Diamond", 5));
    Press("Goods");
    EXPECT_TRUE(IsOpen(Constant::CommonGoodMsgDialog));
    EXPECT_TRUE(Shows("Diamonds"));
}

TEST_F(GoodsItemTest, NewDetailsReplaceThoseThatAreStillOpen) {
    for (const char* propID : {"Gold", "Diamond"}) {
        GameFunction::OpenGoodMsgDialog(GoodsInfo::OfProp(propID, 1));
        RunFor(1);
    }
    EXPECT_EQ(Dialogs().DialogCount(), 1);
    EXPECT_TRUE(Shows(StaticDataInterface::Props().GetProps("Diamond")->Des));
}

// Each pulse starts while the cell is still scaled below 1 by the one before. If a pulse took that
// smaller scale as its base, the cell would not return to exactly 1 after the cancelling.
TEST_F(GoodsItemTest, PulsesAgainAndAgainWithoutDrifting) {
    for (int i = 0; i < 3; ++i) {
        cell.DoScale();
        RunFor(0.9f);
        EXPECT_LT(cell.GetNode().LocalScale().x, 1);
    }
    cell.CancleDoScale();
    RunFor(1);
    EXPECT_EQ(cell.GetNode().LocalScale(), Vec2::All(1));
}

using AutoCaluteSizeTest = EngineTest;

TEST_F(AutoCaluteSizeTest, CountsTheRowsOfShownItems) {
    Node& panel = *Template::Parse(R"(
        <Box class="AutoCaluteSize" bind="mRectTran" mDefaultRectY="50" mShowObjRectY="100" mLineCount="4">
          <Repeat count="9"><Box bind="mShowObjs"/></Repeat>
        </Box>)")
                       .Instantiate();
    // The height is 50 plus 100 for each row of four, with at least one row: 0 and 4 items give
    // 150, 5 and 8 give two rows and 250, and 9 give three rows and 350.
    for (const auto& [shown, height] : {std::pair{0, 150}, {4, 150}, {5, 250}, {8, 250}, {9, 350}}) {
        for (Node* item : panel.Children()) item->SetActive(item->SiblingIndex() < shown);
        Found(panel.Get<AutoCaluteSize>()).Init();
        EXPECT_EQ(Found(panel.Get<UiRect>()).Height(), height) << shown;
    }
}

}  // namespace
}  // namespace keld
