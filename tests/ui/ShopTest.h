#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/UiRect.h"
#include "support/Found.h"
#include "ui/HubTest.h"
#include "ui/shop/store/ValueStorePanel.h"

namespace keld {

/// The shop tab's page on the real tables, for a player in chapter 5 to whom the gear boxes are open.
class ShopTest : public HubTest {
protected:
    ShopTest() {
        User().mChapterID = 5;
        User().SetProp(Constant::Diamond_ID, 0);
        for (const char* key : {"CardGoldKey", "CardSilverKey", "EquipGoldKey", "EquipSilverKey"})
            User().SetProp(key, 0);
    }

    void OpenShop() {
        EnterHub();
        Press("ShopTab");
        RunFor(1);
        ASSERT_TRUE(World::Find("ShopDialog"));
    }

    /// Taps the node at a path, such as "Offer2/Buy/Price", where names repeat.
    void PressAt(std::string_view path) {
        const Node* node = World::Find(path);
        const auto point = node ? PointToTap(*node) : std::nullopt;
        ASSERT_TRUE(point) << "cannot tap " << path;
        Input::PushPointerDown(*point);
        Input::PushPointerUp(*point);
        RunFor(kSettle);
    }

    static ValueStorePanel& Store() { return Found(Found(World::Find("ValueStorePanel")).Get<ValueStorePanel>()); }

    /// Scrolls the store so that a block is at the top, as a deep link does.
    void ScrollTo(ValueStorePanel::Block block) {
        Store().SetPosY(Store().PosYOfBlock(block));
        RunFor(0.2f);
    }

    /// Whether the top of a block lies in the store's view.
    static bool IsInView(std::string_view block) {
        UiRect::RebuildLayouts();
        const bool isGift = World::Find("ValueGiftPanel") && Found(World::Find("ValueGiftPanel")).IsActive();
        const Rect view =
            Found(Found(World::Find(isGift ? "ValueGiftPanel/Gifts" : "ValueStorePanel/Store")).Get<UiRect>())
                .WorldRect();
        const Rect place = Found(Found(World::Find(block)).Get<UiRect>()).WorldRect();
        const bool isInView = place.Max().y <= view.Max().y + 1 && place.Max().y > view.Min().y;
        if (!isInView)
            ADD_FAILURE() << block << " at " << place.Max().y << " outside " << view.Min().y << ".." << view.Max().y;
        return isInView;
    }
};

}  // namespace keld
