#pragma once

#include <functional>
#include <string>

#include "app/core/MessageManager.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace keld {

class Image;
class Label;
struct Static_Skill_t;

/// One skill card of the skill page: a numbered deploy slot, or a card of the list. It shows the card's level and
/// pieces, or how it is unlocked, and in the deploy-edit state a button that deploys or withdraws it.
class SkillUIItem : public Component, public IMessageHandler {
public:
    /// The slot number of a list card.
    static constexpr int kListCell = -1;

    /// `skillID` is empty for an empty slot; `clickWarCallBack` runs after a successful deploy or withdrawal.
    void Init(int slotIndex, const std::string& skillID, std::function<void()> clickWarCallBack);
    void ShowOnOrOffWarBtn(bool isShow);
    void UpCallback(const std::string& skillID);

    const std::string& SkillID() const { return mSkillID; }

    void MessageCallbackHandler(const std::string& route, const Value& msg) override;
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnFixedUpdate() override;

    void ShowEmptySlot();
    void RefeshUnlockMsg();
    void RefreshLockMsg();
    bool IsDeployed() const;
    bool IsListCell() const { return mSlotIndex == kListCell; }
    /// Stops the button bob and puts the buttons back where they rest.
    void StopBob();
    void Bob(Node& button);

    void ButtonClick();
    void OnWarBtnClick();

    Ref<Node> mHaveObj, mEmptyObj, mEmptyUnlockObj, mEmptyLockObj;
    Ref<Label> mEmepyLockTxt, mLvTxt, mProcessTxt, mLockRemainTxt;
    Ref<Image> mIcon, mQualityImg, mFillAmountImg;
    Ref<Node> mUnlockStateObj, mLightObj, mLightDirObj, mCompleteLockObj, mUnCompleteLockObj;
    Ref<Node> mOnWarSkillBtnObj, mOffWarSkillBtnObj, mSuiPinImgObj, mOnWarSignObj;
    /// The rows that hold the level and the piece count, hidden while the skill is not yet usable.
    Ref<Node> mLvRow, mProcessRow;

    /// Units a second of the upgrade-ready arrow.
    float mMoveSpeed = 5;
    Tween mSequence;
    float mMinPosY = 0, mMaxPosY = 0;
    /// Where the arrow and the two buttons rest, taken once so that the bobs never drift.
    float mArrowRestY = 0, mOnWarRestY = 0, mOffWarRestY = 0;
    bool mRestsTaken = false;

    const Static_Skill_t* mRow = nullptr;
    std::string mSkillID;
    int mDir = 1;
    std::function<void()> mClickWarCallBack;
    int mSlotIndex = kListCell;
};

}  // namespace keld
