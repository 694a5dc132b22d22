#pragma once

#include "app/core/CustomBehaviour.h"
#include "app/core/MessageManager.h"

namespace keld {

/// The features whose buttons carry a red dot.
enum class RedType {
    None,
    Vip,
    Sign,
    NewGift,
    Car,
    HangUp,
    SevenTask,
    AllFunds,
    TalentFunds,
    ChapterFunds,
    BattlePass,
    AdFunds
};
DESCRIBE_ENUM(RedType, None, Vip, Sign, NewGift, Car, HangUp, SevenTask, AllFunds, TalentFunds, ChapterFunds,
              BattlePass, AdFunds)

/// Shows the red dot of a feature's button while there is something to claim or to upgrade there:
/// `<IconButton class="RedWeight" mRedType="Vip"><RedDot bind="mRedObj"/></IconButton>`.
/// With `mUnlockKey`, a feature that is still locked shows `mLockObj` and no dot, for a dot must not lead to the tip
/// that says it is locked. With `mScreen`, so does a feature whose screen the game does not have yet.
class RedWeight : public CustomBehaviour, public IMessageHandler {
public:
    void RefreshRed();
    void MessageCallbackHandler(const std::string&, const Value&) override { RefreshRed(); }
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnDestroy() override { MessageManager::Instance().RemoveListenerAll(this); }

    bool IsLocked() const;

    RedType mRedType = RedType::None;
    Ref<Node> mRedObj;
    std::string mUnlockKey;
    std::string mScreen;
    Ref<Node> mLockObj;
};

}  // namespace keld
