#pragma once

#include "app/core/CustomBehaviour.h"
#include "app/core/MessageManager.h"
#include "engine/tween/Tween.h"
#include "model/runtime/RunningManager.h"

namespace keld {

class BottomTab;

/// The tab bar of the hub. It announces the chosen tab on `MSG_OPEN_BOTTOM_DIALOG`; other screens choose one by
/// sending its action on `MSG_CHANGE_DIALOG`.
class DownWeight : public CustomBehaviour, public IMessageHandler {
public:
    /// "shop", "skill", "main", "talent", "equip" or "notOpen".
    void ButtonClick(const std::string& name);
    void CloseCallBack() { ButtonClick("main"); }

    void MessageCallbackHandler(const std::string& route, const Value& msg) override;
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { MessageManager::Instance().RemoveListenerAll(this); }

    void Choose(BottomTab& tab);
    /// Redraws every tab.
    void IsShowLight();
    void ClickAfterAnim(const BottomTab& oldTab, const BottomTab& newTab);
    std::array<BottomTab*, 5> Tabs() const;

    Ref<BottomTab> mShop, mSkill, mMain, mTalent, mEquip;
    Ref<BottomTab> mSelect;
    /// Where an icon stands on the chosen tab, and on the others.
    Vec2 mUpVect, mDownVect;
    Sequence mSequence;
};

}  // namespace keld
