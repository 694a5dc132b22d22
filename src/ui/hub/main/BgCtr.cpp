/*
 * Draws the tiles in a chapter's theme and scrolls them. The theme is set at creation from the
 * player's chapter and again at each MSG_NOTIFY_CHANGE_LEVELID, whose value is the chapter to
 * show. The listener is the component itself, so it must be taken off the manager when it is
 * destroyed.
 */
#include "app/core/ConstantRoutes.h"
#include "app/core/MessageManager.h"
#include "app/util/ViewHelper.h"
#include "config/ChapterTables.h"
#include "engine/core/Time.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Node.h"
#include "model/record/UserModel.h"

namespace keld {

/// The hub's background: an endless band of tiles, in the theme of the chapter on show, that moves to the left.
class BgCtr : public Component, public IMessageHandler {
    void Describe(Fields& fields) override { FIELD(mBgTrans), FIELD(mMoveSpeed), FIELD(mIntervalDis); }

    void OnCreate() override { RefreshTheme(UserModel::Instance().mChapterID); }
    void OnStart() override { MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_CHANGE_LEVELID, this); }
    void OnDestroy() override { MessageManager::Instance().RemoveListenerAll(this); }

    void MessageCallbackHandler(const std::string&, const Value& chapterID) override {
        RefreshTheme(chapterID.ToInt());
    }

    void RefreshTheme(int chapterID) {
        const auto* chapter = StaticDataInterface::Chapter().GetChapterData(chapterID);
        // A chapter without a row borrows the last chapter's theme. With an empty table the tiles
        // keep their pictures.
        if (!chapter) chapter = StaticDataInterface::Chapter().GetLastChapterData();
        if (!chapter) return;
        const std::string picture = fmt::format("Dialog/MainDialog/Res/img_main_bg{}.png", chapter->Theme);
        for (Node* tile : mBgTrans) {
            if (auto* graphic = tile->Get<Graphic>()) ViewHelper::UpdateSprite(picture, graphic);
        }
    }

    void OnUpdate() override {
        // Measured after the move, so that a tile sent to the back lands exactly one interval
        // behind the last. With tiles at -14.7, -0.1 and 14.5 and an interval of 14.6, the first
        // goes to 29.1.
        float rightmost = std::numeric_limits<float>::lowest();
        for (Node* tile : mBgTrans) {
            tile->SetXY(tile->XY() - Vec2(mMoveSpeed * Time::Delta(), 0));
            rightmost = std::max(rightmost, tile->XY().x);
        }
        for (Node* tile : mBgTrans) {
            if (tile->XY().x < -mIntervalDis) tile->SetXY({rightmost + mIntervalDis, tile->XY().y});
        }
    }

    std::vector<Ref<Node>> mBgTrans;
    /// In world units: the speed, and the distance from tile to tile.
    float mMoveSpeed = 1;
    float mIntervalDis = 14.6f;
};

REGISTER_CLASS(BgCtr);

}  // namespace keld
