#include <algorithm>

#include "app/core/ConstantDialogs.h"
#include "app/core/ConstantRoutes.h"
#include "app/dialog/BaseDialog.h"
#include "app/widgets/TabWidgetController.h"
#include "cells/ScreenHelpers.h"
#include "config/SkillTables.h"
#include "engine/assets/Template.h"
#include "engine/ui/Label.h"
#include "model/GameFunction.h"
#include "model/record/UserModel.h"
#include "ui/hub/skills/SkillCards.h"
#include "ui/hub/skills/SkillUIItem.h"

namespace keld {
namespace {

/// Owned cards sort before all others, whatever chapter unlocks them.
constexpr int kOwnedWeight = 1'000'000;
constexpr float kFirstScaleDelay = 0.1f;
/// Each card pops in this share of the pop-in time after the one before it.
constexpr float kPopInStagger = 0.25f;

}  // namespace

/// The page of the skill tab: the deployed skills in their numbered slots above every skill card of the game, which
/// a filter narrows to one damage element. It opens a card's detail, the global skill damage, and a deploy-edit state
/// in which each owned card can be deployed or withdrawn.
class SkillListDialog : public BaseDialog, public IMessageHandler {
public:
    /// The filters, by the Skill table's `DemageType`.
    enum class SortType { All, Physic, Fire, Ice, Light, Poison, Other };

    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mPrefabObj), FIELD(mParentTran), FIELD(mOnWarSkillUiItems), FIELD(mSortLightObjs), FIELD(mTabs);
        FIELD(mHorizontalTrans), FIELD(mHorizontalTimer), FIELD(mToScaleTimer), FIELD(mAllAttackPctTxt);
        fields.Method("SortBtnClick", [this](const Value& index) { SortBtnClick(index.ToInt()); });
        fields.Method("ChangeSkillCardStateBtnClick", [this](const Value&) { ChangeSkillCardStateBtnClick(); });
        fields.Method("AttackMsgBtnClick", [this](const Value&) { AttackMsgBtnClick(); });
        fields.Method("CloseBtnClick", [this](const Value&) { CloseBtnClick(); });
    }

    void MessageCallbackHandler(const std::string& route, const Value&) override {
        if (route == Constant::MSG_NOTIFY_BUILD_UP) ShowAllAttackPct();
    }

    /// The card ids of the list for a filter: owned first, then by the chapter that unlocks them, else in table order.
    static std::vector<std::string> GetNeedSortSkillIDs(SortType sortType) {
        const UserModel& user = UserModel::Instance();
        auto rows = StaticDataInterface::Skill().GetSkillList(GameFunction::kCardSkillType);
        std::erase_if(rows, [sortType](const Static_Skill_t* row) { return !Passes(*row, sortType); });
        const auto key = [&user](const Static_Skill_t* row) {
            const int owned = user.mSkillInfoDic.Contains(row->SkillID) ? kOwnedWeight : 0;
            return std::pair(-owned, row->UnlockChapterID);
        };
        std::ranges::stable_sort(rows, {}, key);
        std::vector<std::string> skillIDs;
        for (const auto* row : rows) skillIDs.push_back(row->SkillID);
        return skillIDs;
    }

private:
    void OnStart() override {
        MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_BUILD_UP, this);
        Init();
        OpenAnim();
        if (mTabs) mTabs->Init([this](int index) { SortBtnClick(index); });
    }

    void OnDestroy() override {
        mSequence.Complete();
        mSequence.Kill();
        MessageManager::Instance().RemoveListenerAll(this);
    }

    /// "Other" holds the cards of no element of their own, as well as those that the table marks so.
    static bool Passes(const Static_Skill_t& row, SortType sortType) {
        const int type = row.DemageType;
        switch (sortType) {
            case SortType::All: return true;
            case SortType::Other:
                return type == static_cast<int>(SortType::Other) || type < static_cast<int>(SortType::Physic) ||
                       type > static_cast<int>(SortType::Other);
            default: return type == static_cast<int>(sortType);
        }
    }

    void Init() {
        ShowAllAttackPct();
        ShowSortLight(SortType::All);
        mIsShowSkillState = false;
        mSkillUiItems.clear();
        RefreshUpSkillItemPanel();
        RefreshDownSkillItemPanel();
    }

    void ShowAllAttackPct() {
        mAllAttackPctTxt->SetWritten(
            [all = GameFunction::GetAllSkillAttackPct()] { return SkillCards::PercentText(all); });
    }

    void ShowSortLight(SortType sortType) {
        mSortType = sortType;
        for (size_t i = 0; i < mSortLightObjs.size(); ++i)
            SetShown(mSortLightObjs[i], static_cast<int>(i) == static_cast<int>(sortType));
    }

    std::function<void()> WarCallBack() {
        return WhileAlive(this, [this] {
            RefreshUpSkillItemPanel();
            RefreshDownSkillItemPanel();
            RefreshChangeState();
        });
    }

    void RefreshUpSkillItemPanel() {
        const auto& deployed = UserModel::Instance().mOnWarSkillIDs;
        for (size_t i = 0; i < mOnWarSkillUiItems.size(); ++i) {
            const int slot = static_cast<int>(i) + 1;
            if (i < deployed.size()) {
                mOnWarSkillUiItems[i]->Init(slot, deployed[i], WarCallBack());
            } else {
                mOnWarSkillUiItems[i]->Init(slot, {}, {});
            }
        }
    }

    void RefreshDownSkillItemPanel() {
        for (const auto& cell : mSkillUiItems) SetShown(cell, false);
        for (const std::string& skillID : GetNeedSortSkillIDs(mSortType))
            GetSkillUIItem().Init(SkillUIItem::kListCell, skillID, WarCallBack());
    }

    /// A hidden card of the pool, or a new one when all are in use.
    SkillUIItem& GetSkillUIItem() {
        for (const auto& cell : mSkillUiItems) {
            if (cell->GetNode().IsActiveSelf()) continue;
            cell->GetNode().SetActive(true);
            return *cell;
        }
        Node* node = mPrefabObj.Instantiate(mParentTran);
        node->SetLocalScale(1);
        mSkillUiItems.emplace_back(node->Get<SkillUIItem>());
        return *mSkillUiItems.back();
    }

    void RefreshChangeState() {
        for (const auto& cell : mOnWarSkillUiItems) cell->ShowOnOrOffWarBtn(mIsShowSkillState);
        for (const auto& cell : mSkillUiItems) {
            if (cell->GetNode().IsActiveSelf()) cell->ShowOnOrOffWarBtn(mIsShowSkillState);
        }
    }

    /// The bars open out, then the slots and the cards pop in one after another.
    void OpenAnim() {
        for (const auto& bar : mHorizontalTrans) bar->SetLocalScale({0, 1});
        for (const auto& cell : mOnWarSkillUiItems) cell->GetNode().SetLocalScale(0);
        RestartSequence();
        for (const auto& bar : mHorizontalTrans)
            mSequence.Insert(kFirstScaleDelay, Tweens::Scale(*bar, 1, mHorizontalTimer).SetEase(Ease::OutBack));
        PopIn(mOnWarSkillUiItems);
        PopIn(mSkillUiItems);
    }

    void RestartSequence() {
        mSequence.Complete();
        mSequence.Kill();
        mSequence = Sequence(*this).AppendInterval(kFirstScaleDelay);
    }

    void PopIn(const std::vector<Ref<SkillUIItem>>& cells) {
        float at = kFirstScaleDelay;
        for (const auto& cell : cells) {
            cell->GetNode().SetLocalScale(0);
            mSequence.Insert(at, Tweens::Scale(cell->GetNode(), 1, mToScaleTimer).SetEase(Ease::OutBack));
            at += mToScaleTimer * kPopInStagger;
        }
    }

    /// The tab strip has played its sound.
    void SortBtnClick(int index) {
        if (index < 0 || index > static_cast<int>(SortType::Other)) return;
        ShowSortLight(static_cast<SortType>(index));
        RefreshDownSkillItemPanel();
        RefreshChangeState();
        RestartSequence();
        PopIn(mSkillUiItems);
    }

    void ChangeSkillCardStateBtnClick() {
        PlayClickSound();
        mIsShowSkillState = !mIsShowSkillState;
        RefreshChangeState();
    }

    void AttackMsgBtnClick() {
        PlayClickSound();
        GameFunction::OpenScreen(Constant::SkillAllAttackMsg, {{"attackPct", GameFunction::GetAllSkillAttackPct()}});
    }

    void CloseBtnClick() {
        PlayClickSound();
        if (const auto closed = GetParameter("closeCallBack").To<std::function<void()>>()) closed();
        Close();
    }

    Template mPrefabObj;
    Ref<Node> mParentTran;
    std::vector<Ref<SkillUIItem>> mOnWarSkillUiItems;
    /// One highlight for each filter button, by its `SortType`.
    std::vector<Ref<Node>> mSortLightObjs;
    /// The filters' strip, which tells of every filter chosen.
    Ref<TabWidgetController> mTabs;
    /// The cards of the list made so far; hidden ones are used again.
    std::vector<Ref<SkillUIItem>> mSkillUiItems;
    bool mIsShowSkillState = false;
    SortType mSortType = SortType::All;
    /// Bars that the opening widens from nothing.
    std::vector<Ref<Node>> mHorizontalTrans;
    float mHorizontalTimer = 0.2f;
    float mToScaleTimer = 0.2f;
    Ref<Label> mAllAttackPctTxt;
    Sequence mSequence;
};

REGISTER_CLASS(SkillListDialog);

}  // namespace keld
