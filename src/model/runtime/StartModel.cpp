#include "model/runtime/StartModel.h"

#include "app/net/NetConfigManager.h"
#include "app/save/ReflashDataManager.h"
#include "config/PlayerFacts.h"
#include "model/net/NetAPI.h"
#include "model/record/UserModel.h"
#include "model/rules/progress/Progress.h"
#include "model/runtime/RunningManager.h"

namespace keld {

namespace {

/// Answers the tables' questions from the record and the runtime state.
class RecordFacts : public PlayerFacts {
    bool IsSkillOnWar(const std::string& skillID) const override { return GameFunction::IsSkillOnWar(skillID); }

    bool HasBoughtChapterGift(const std::string& giftID) const override {
        return UserModel::Instance().FindShopGift(ShopGiftType::ChapterGift, giftID) != nullptr;
    }

    ShopBoxKindType OpenBoxKind() const override { return RunningManager::Instance()->mOpenBoxKindType; }
};

}  // namespace

void StartModel() {
    static const RecordFacts kFacts;
    PlayerFacts::Install(&kFacts);
    if (NetConfigManager* serverConfig = NetConfigManager::Instance()) serverConfig->mLoadConfig = NetAPI::LoadConfig;
    if (!RunningManager::Instance()) Node::Create("RunningManager").Add<RunningManager>();

    RunningManager::Instance()->InitStaticData();
    UserModel::Instance().Init();
    // The record listens by now, so that a new day that the store begins at start-up renews the record's day too; and
    // the day's renewal comes before the time away, which counts with the new day's limits.
    ReflashDataManager::Instance()->Init();
    UserModel::Instance().CatchUp();
    RunningManager::Instance()->Init();
}

}  // namespace keld
