#pragma once

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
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
    void ScrollTo(std::string_view block) {
        Store().ScrollToBlock(block);
        RunFor(0.2f);
    }

    /// The scroll view of the tab that shows.
    static const Node& ShownView() {
        const Node* gifts = World::Find("ValueGiftPanel");
        return Found(World::Find(gifts && gifts->IsActive() ? "ValueGiftPanel/Gifts" : "ValueStorePanel/Store"));
    }

    /// Whether the top of a block, on the page that shows, is at the top of that page's view, within two pixels in
    /// windows of either size that the game is played in.
    static bool IsAtTop(std::string_view block) {
        constexpr float kWindowHeights[] = {992, 1932};
        constexpr float kTolerance = 2;
        UiRect::RebuildLayouts();
        const Node& shown = ShownView();
        const Node* place = shown.FindDeep(block);
        if (!place || !place->IsActive()) {
            ADD_FAILURE() << block << " is not shown on " << shown.Parent()->Name();
            return false;
        }
        const Rect view = Found(shown.Get<UiRect>()).WorldRect();
        const float off = view.Max().y - Found(place->Get<UiRect>()).WorldRect().Max().y;
        for (const float height : kWindowHeights) {
            if (std::abs(off) * height / Screen::kHeight > kTolerance) {
                ADD_FAILURE() << block << " lands " << off * height / Screen::kHeight << " px below the top at "
                              << height / 2 << " x " << height;
                return false;
            }
        }
        return true;
    }
};

}  // namespace keld
