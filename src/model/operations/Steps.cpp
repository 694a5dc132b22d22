#include "model/operations/Steps.h"

#include <algorithm>

#include "app/core/MessageManager.h"
#include "app/dialog/DialogManager.h"
#include "config/CarTables.h"
#include "config/EquipTables.h"
#include "config/GeneralTables.h"
#include "config/ShopTables.h"
#include "engine/core/Global.h"
#include "engine/core/MainThread.h"
#include "engine/platform/DiskWriter.h"
#include "model/operations/Keeping.h"
#include "model/record/UserModel.h"
#include "model/rules/rewards/Draws.h"
#include "model/rules/rewards/Rewards.h"
#include "model/rules/shop/Purchase.h"

namespace keld::ApiHelper {

GoodsList Grant(const GoodsList& rewards, PropPosType position, const std::string& subPos) {
    GoodsList granted;
    for (const GoodsInfo& reward : rewards)
        Append(granted, UpdateGoods(reward, ShowRewardEffectType::Fly, {}, position, subPos));
    return granted;
}

bool IsGrantable(const GoodsInfo& reward) {
    if (reward.type == GoodsType::Equip) return StaticDataInterface::Equip().GetEquipData(reward.ID);
    if (reward.type != GoodsType::Props) return true;
    const auto* prop = StaticDataInterface::Props().GetProps(reward.ID);
    if (!prop) return false;
    switch (static_cast<PropType>(prop->Type)) {
        case PropType::ShopBox: return StaticDataInterface::ShopBox().GetCardBox(prop->Parameter);
        case PropType::UnlockCar: return StaticDataInterface::Car().GetCarData(prop->Parameter);
        case PropType::TargetEquipID:
        case PropType::TargetSSSEquipQuality: return StaticDataInterface::Equip().GetEquipData(prop->Parameter);
        case PropType::RandomSSSEquipInSuit: return GameFunction::IsSuitOnOffer();
        default: return true;
    }
}

namespace {

/// How long the wait for the disk lasts before the spinner shows; until then it only holds taps back.
constexpr float kSpinnerDelay = 0.5f;

/// What the operations' keeping knows between calls.
struct Keeping {
    /// How many `KeepTogether` run now.
    int together = 0;
    /// Answers that wait for the disk. Taps are held back while there are any.
    int waiting = 0;
    /// Refresh messages whose change is not yet on disk, in the order in which they were emitted.
    std::vector<std::string> unsent;
    /// Whether the next frame sends what no keeping has taken by then.
    bool isSendPosted = false;
};

void Send(const std::vector<std::string>& routes) {
    for (const std::string& route : routes) MessageManager::Instance().EmitMessage(route);
}

/// What operations that did not keep their change emitted goes once the writes asked for until the next frame, their
/// own saves among them, are on disk. Between frames no operation is halfway, so all that is held by then is theirs.
void SendUnkeptOnceWritten() {
    Keeping& keeping = Global<Keeping>();
    keeping.isSendPosted = false;
    DiskWriter::AfterPending([routes = std::exchange(keeping.unsent, {})] { Send(routes); });
}

void HoldTaps() {
    DialogManager* dialogs = DialogManager::Instance();
    if (Global<Keeping>().waiting++ == 0 && dialogs) dialogs->AddLoadingCricle(kSpinnerDelay);
}

void ReleaseTaps() {
    DialogManager* dialogs = DialogManager::Instance();
    if (--Global<Keeping>().waiting == 0 && dialogs) dialogs->RemoveLoadingCricle();
}

}  // namespace

void KeepChange(std::function<void()> answer) {
    Keeping& keeping = Global<Keeping>();
    if (keeping.together > 0) {
        if (answer) answer();
        return;
    }
    UserModel::Instance().SaveData();
    const bool isAnswered = answer != nullptr;
    if (!isAnswered && keeping.unsent.empty()) return;
    // The screens hear of the change before the answer shows it.
    auto announce = [routes = std::exchange(keeping.unsent, {}), answer = std::move(answer)] {
        Send(routes);
        if (answer) answer();
    };
    if (!DiskWriter::IsBusy()) return announce();
    if (!isAnswered) return DiskWriter::AfterPending(std::move(announce));
    HoldTaps();
    // Released first, so that an answer which starts another operation holds the taps again.
    DiskWriter::AfterPending([announce = std::move(announce)] {
        ReleaseTaps();
        announce();
    });
}

void KeepTogether(const std::function<void()>& operations, std::function<void()> then) {
    ++Global<Keeping>().together;
    Guarded("operations kept together", operations);
    --Global<Keeping>().together;
    KeepChange(std::move(then));
}

void Append(GoodsList& goods, const GoodsList& more) { goods.insert(goods.end(), more.begin(), more.end()); }

void Emit(const char* route) {
    Keeping& keeping = Global<Keeping>();
    keeping.unsent.emplace_back(route);
    if (!std::exchange(keeping.isSendPosted, true)) MainThread::Post(SendUnkeptOnceWritten);
}

void Purchase(const Static_ShopGift_t& gift, const std::string& position, const GoodsCallback& callBack) {
    GameFunction::ShowPurchase(gift.GiftID, gift.ProductionId, position,
                               [callBack](bool success, const GoodsList& goods) {
                                   if (callBack) callBack(success ? ResultCode::kDone : ResultCode::kRefused, goods);
                               });
}

bool RewardColumns::IsComplete() const { return ids.size() >= types.size() && counts.size() >= types.size(); }

bool RewardColumns::IsWorthPayingFor() const { return IsComplete() && std::ranges::all_of(AsWritten(), IsGrantable); }

GoodsList RewardColumns::AsWritten() const {
    GoodsList rewards;
    for (size_t i = 0; i < std::min({types.size(), ids.size(), counts.size()}); ++i) {
        rewards.push_back({static_cast<GoodsType>(types[i]), ids[i], counts[i]});
    }
    return rewards;
}

GoodsList RewardColumns::Built() const { return GameFunction::GetGoodsInfos(types, ids, counts); }

}  // namespace keld::ApiHelper
