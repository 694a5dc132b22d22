/*
 * Draws the S pool's progress from the player's counters and the config tables, and opens the pick
 * dialog or the rules on a click. Init subscribes to box openings and, if equipment is unlocked,
 * draws the block and starts a repeating countdown. Refresh redraws everything but the countdown;
 * it runs from Init, after a box opening, and at each tick on which the countdown reads as ended.
 * The block stores no counts of its own, so each redraw reads the user record afresh.
 */
#include <fmt/format.h>

#include "app/core/ConstantDialogs.h"
#include "app/core/ConstantFunctions.h"
#include "app/core/ConstantRoutes.h"
#include "app/core/CustomBehaviour.h"
#include "app/core/MessageManager.h"
#include "app/dialog/Screens.h"
#include "cells/GoodsItem.h"
#include "cells/ScreenHelpers.h"
#include "config/GeneralTables.h"
#include "config/ShopTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/record/UserModel.h"
#include "model/rules/common/TimeTexts.h"
#include "model/rules/progress/Unlocks.h"
#include "ui/shop/pool/SuitPieces.h"

namespace keld {
namespace {

// Compared as text with the countdown, so the two must agree to the letter for the timer to
// refresh the block.
constexpr const char* kEndedCountdown = "--:--:--";
// The ShopBox row whose Minimum sets the epic guarantee.
constexpr const char* kGoldEquipBox = "3";
constexpr const char* kRules =
    "A limited-time S-Gear Banner is available for each phase, with the S-Gear Banner rotating every 30 days.Any S - "
    "Gear obtained from pulls is guaranteed to be one of the items in the current S - Gear Banner.After 180 pulls, "
    "you can select any 1 item of your choice from the current S - Gear Banner.";

int Config(const char* key) { return StaticDataInterface::Configs().GetIntDataById(key); }

bool IsEquipOpen() { return GameFunction::IsUnlockFunction(Constant::Function_Key_Equip); }

}  // namespace

/// The S-equipment pool on the store: the suit that it features until the next rotation, how many openings remain
/// until the guaranteed epic and S pieces, and the progress toward a free piece of the player's choice.
class SEquipRemainItem : public CustomBehaviour, public IMessageHandler {
    void Describe(Fields& fields) override {
        FIELD(mAutoEquipLimitText), FIELD(mAutoEquipCountTxt), FIELD(mGetAutoRemainObj), FIELD(mAutoEquipFillImg);
        FIELD(mGoodItems), FIELD(mDownTimeTxt), FIELD(mEquipLimit1Text), FIELD(mEquipLimit2Text);
        fields.Method("ButtonClick", [this](const Value& para) { ButtonClick(para.ToString()); });
    }

    void OnCreate() override { Init(); }

    void OnDestroy() override { MessageManager::Instance().RemoveListenerAll(this); }

    void Init() {
        MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_OPEN_SHOP_BOX, this);
        // The listener is added before this test, so a block created while equipment is locked
        // still answers box openings after the unlock.
        if (!IsEquipOpen()) return;
        mDownTimeTxt->SetText(GetDownTime());
        Refresh();
        StartScheduler(
            [this] {
                // This is where a rotation is noticed: once the text is the ended one, the block
                // redraws, and goes on doing so each tick until a new start time changes the text.
                const std::string left = GetDownTime();
                mDownTimeTxt->SetText(left);
                if (left == kEndedCountdown) Refresh();
            },
            1, kForever);
    }

    void MessageCallbackHandler(const std::string& route, const Value&) override {
        if (route == Constant::MSG_NOTIFY_OPEN_SHOP_BOX && IsEquipOpen()) Refresh();
    }

    std::string GetDownTime() const {
        const int64_t start = UserModel::Instance().mEquipSuitTimeSpan;
        // A start of -1 means that there is no time to count from. The blank text also differs
        // from kEndedCountdown, so it does not set off a refresh.
        if (start == -1) return "";
        return GameFunction::ShowDayIntervalTimeSpan(start, Config("EquipGroupRefreshDay"));
    }

    void Refresh() {
        const UserModel& user = UserModel::Instance();
        const int needed = Config("SAutoEquipMinCount");
        const int counted = user.mAutoEquipOpenBoxTimes;
        SetNumberText(*mAutoEquipLimitText,
                      "Choose S-Rank Gear from the Pool every <color=#F1F11B><number></color> times", needed);
        mAutoEquipCountTxt->SetText(fmt::format("{}/{}", counted, needed));
        // With 25 counted of 100 needed the bar stands at 0.25. A need of zero or less gives a
        // full bar, which avoids the division by zero.
        mAutoEquipFillImg->SetFillAmount(needed > 0 ? static_cast<float>(counted) / static_cast<float>(needed) : 1.0f);
        // The two nodes swap at one threshold, so they do not show together: with 100 needed, 99
        // shows the count and 100 shows the claim.
        SetShown(mGetAutoRemainObj, counted >= needed);
        SetShown(mAutoEquipCountTxt, counted < needed);

        const auto* goldBox = StaticDataInterface::ShopBox().GetCardBox(kGoldEquipBox);
        if (!goldBox) ReportMissingRow("ShopBox", kGoldEquipBox);
        // The number is what is left of the guarantee: a Minimum of 10 with 3 openings counted
        // reads 7. The S line below is worked out the same way from its own counter.
        SetNumberText(*mEquipLimit1Text,
                      "Get <color=#9753E6>Epic</color> equipment in <color=#9753E6><number></color> open(s)",
                      (goldBox ? goldBox->Minimum : 0) - user.mBuyEquipShopCount);
        SetNumberText(*mEquipLimit2Text,
                      "Get <color=#F1F11B>S</color> equipment in <color=#F1F11B><number></color> open(s)",
                      Config("SEquipMinAppearCount") - user.mSEquipOpenBoxTimes);

        const auto pieces = SuitPieces::CurrentSuitPieceIDs();
        if (pieces.size() > mGoodItems.size()) ReportMissingEntry("mGoodItems", static_cast<int>(mGoodItems.size()));
        // The second bound keeps a long suit inside the cells: 6 pieces over 5 cells fill the
        // indices 0 to 4, and the sixth is left out after the report above.
        for (size_t i = 0; i < pieces.size() && i < mGoodItems.size(); ++i) {
            mGoodItems[i]->Init(SuitPieces::PoolPiece(pieces[i]));
            mGoodItems[i]->ShowEquipLv(false);
        }
    }

    void ButtonClick(const std::string& para) {
        PlayClickSound();
        // An argument that matches neither name only plays the click sound.
        if (para == "GetAutoEquip") GameFunction::OpenScreen(Constant::GetChooseEquipDialog);
        if (para == "Msg") GameFunction::OpenScreen(Constant::CommonMsgDialog, {{"des", std::string(kRules)}});
    }

    Ref<Label> mAutoEquipLimitText, mAutoEquipCountTxt, mDownTimeTxt, mEquipLimit1Text, mEquipLimit2Text;
    Ref<Node> mGetAutoRemainObj;
    Ref<Image> mAutoEquipFillImg;
    std::vector<Ref<GoodsItem>> mGoodItems;
};

REGISTER_CLASS(SEquipRemainItem);

}  // namespace keld
