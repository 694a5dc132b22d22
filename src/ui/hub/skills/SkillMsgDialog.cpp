/*
 * Opens on the skill named by the "skillID" parameter, fills in its fixed texts once, and redraws
 * the level, the values and the cost through RefreshLevel. RefreshGold works out which state the
 * skill is in and leaves the outcome in mIsClose, which ButtonClick later reads to choose between
 * closing and upgrading. Upgrades and GM calls change the figures only when their reply arrives,
 * by way of RefreshUpLvMsg, which reads the owned level afresh. Init has to run first, since the
 * other methods rely on its mSkillID and mRow.
 */
#include <fmt/format.h>

#include "app/core/ConstantDialogs.h"
#include "app/core/ConstantRoutes.h"
#include "app/core/GameSettings.h"
#include "app/core/MessageManager.h"
#include "app/dialog/BaseDialog.h"
#include "cells/ScreenHelpers.h"
#include "config/SkillTables.h"
#include "engine/animation/Rig.h"
#include "engine/assets/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/record/Records.h"
#include "publisher/localization/Figures.h"
#include "ui/hub/skills/SkillAttrItem.h"
#include "ui/hub/skills/SkillCards.h"
#include "ui/hub/skills/UpGradeItem.h"

namespace keld {
namespace {

// GMClick's tip spells out the same 1000 in its text, so change the two together.
constexpr int64_t kGmPieces = 1000;

/// The share that a skill's level adds to the damage of all skills, by the ladder's step or its last.
float SkillUpOfLevel(int level) {
    // The ladder is looked up by level alone, so two skills of the same level add the same share.
    const auto& ladder = StaticDataInterface::SkillUpLv();
    const auto* step = ladder.GetSkillUpData(level);
    // A level with no step of its own takes the last step's share; an empty ladder gives 0.
    if (!step) step = ladder.GetLastSkillUpData();
    return step ? step->SkillUp : 0;
}

}  // namespace

/// The detail of one skill card: its values and what the next level adds, the perks that its levels bring, the
/// cards held towards the next level, and the upgrade.
class SkillMsgDialog : public BaseDialog {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mNameTxt), FIELD(mSkillIcon), FIELD(mLvTxt), FIELD(mFillAmountImg), FIELD(mFillAmountTxt);
        FIELD(mDesTxt), FIELD(mSkillAttrItems), FIELD(mUpGradeItemObj), FIELD(mUpGradeParent), FIELD(mCostGoldTxt);
        FIELD(mUpRemainTxt), FIELD(mMaxLvRemainObj), FIELD(mGMResetSkillLvOBj), FIELD(mGMObj), FIELD(mSkillAddPctTxt);
        FIELD(mUpLvSkeletonG), FIELD(mBonusRow), FIELD(mProgressRow), FIELD(mCostRow);
        // Several buttons share this handler, and the value passed in tells them apart: "Close",
        // "UpGrade" or "AttackPct".
        fields.Method("ButtonClick", [this](const Value& action) { ButtonClick(action.ToString()); });
        fields.Method("GMClick", [this](const Value&) { GMClick(); });
        fields.Method("GMResetClick", [this](const Value&) { GMResetClick(); });
    }

    void OnStart() override {
        Init();
        // Hidden whatever the GM switch says, while mGMObj follows the switch.
        SetShown(mGMResetSkillLvOBj, false);
        SetShown(mGMObj, GameSettings::Instance()->GM_TOOL_ENBALE);
    }

    void Init() {
        mSkillID = GetParameter("skillID").ToString();
        mIsClose = false;
        mRow = StaticDataInterface::Skill().GetSkillData(mSkillID);
        // Without a row there is nothing to draw, so the texts stay unset and mIsClose turns the
        // main button into a way out.
        if (!mRow) {
            ReportMissingRow("Skill", mSkillID);
            mIsClose = true;
            return;
        }
        SkillCards::ShowIcon(mSkillIcon, *mRow);
        mNameTxt->SetKey(mRow->SkillName);
        mDesTxt->SetKey(mRow->Des);
        // One perk row is made per entry and kept in the entries' order, because RefreshUpLvMsg
        // later pairs rows and entries by index.
        for (const auto* entry : StaticDataInterface::SkillEntry().GetSkillEntryDatasBySkillID(mSkillID)) {
            Node* node = mUpGradeItemObj.Instantiate(mUpGradeParent);
            node->SetLocalScale(1);
            mUpGradeItems.emplace_back(node->Get<UpGradeItem>());
            mUpGradeItems.back()->Init(mSkillID, entry->EntryID);
        }
        RefreshLevel();
    }

    void RefreshLevel() {
        const int level = SkillCards::LevelShown(mSkillID);
        SetNumberText(*mLvTxt, "Lv.<number>", level);
        RefreshAttr(level);
        RefreshGold();
    }

    // Brings the whole dialog up to date after the level or the pieces change. The perk rows are
    // initialised again rather than built again, so their locks follow the new level without
    // adding duplicates.
    void RefreshUpLvMsg() {
        RefreshLevel();
        const auto entries = StaticDataInterface::SkillEntry().GetSkillEntryDatasBySkillID(mSkillID);
        // Stops at the shorter of the two lists, so neither index can run past its end.
        for (size_t i = 0; i < mUpGradeItems.size() && i < entries.size(); ++i)
            mUpGradeItems[i]->Init(mSkillID, entries[i]->EntryID);
    }

    /// The values at `level`, each with what the next level adds, if there is one.
    void RefreshAttr(int level) {
        const OrderedMap<SkillAttrType, float> attributes = GameFunction::GetSkillBaseAttr(mSkillID, level);
        // At the top level there is no next level to ask for, so the map stays empty and each
        // value is shown without an increase.
        const OrderedMap<SkillAttrType, float> next = StaticDataInterface::SkillUpLv().IsMaxLv(level)
                                                          ? OrderedMap<SkillAttrType, float>()
                                                          : GameFunction::GetSkillBaseAttr(mSkillID, level + 1);
        const auto types = attributes.Keys();
        FillFromFront(mSkillAttrItems, types.size(), [&](SkillAttrItem& row, size_t i) {
            // The next level is matched by attribute type, not by position; a type it lacks gives
            // nullopt. The current value needs no such test, as the types are the keys of that
            // very map.
            const float* atNext = next.Find(types[i]);
            row.Init(mSkillID, types[i], *attributes.Find(types[i]),
                     atNext ? std::optional<float>(*atNext) : std::nullopt);
        });
        // SkillUp is a fraction and the label wants a percentage: 0.05 becomes 5. The lambda holds
        // the number by value because it may run after this method has returned.
        const double bonus = SkillUpOfLevel(level) * 100;
        mSkillAddPctTxt->SetWritten([bonus] { return Figures::Current().Percent(bonus, 1, Figures::Sign::Always); });
    }

    /// The progress, the bonus and what the main button does, by whether the skill is owned, usable and at its top.
    void RefreshGold() {
        const SkillInfo* owned = SkillCards::Owned(mSkillID);
        const int level = SkillCards::LevelShown(mSkillID);
        // Owning a skill is not enough to upgrade it, as isCanUse must be set too. An owned skill
        // that is not yet usable shows its progress row but no bonus or cost, and its button reads
        // "OK" and closes.
        const bool isUsable = owned && owned->isCanUse;
        const bool isTop = isUsable && StaticDataInterface::SkillUpLv().IsMaxLv(level);
        const bool canUpgrade = isUsable && !isTop;
        // Kept in step with the button's text below: "Upgrade" goes with false and "OK" with true.
        mIsClose = !canUpgrade;
        SetShown(mBonusRow, isUsable);
        SetShown(mMaxLvRemainObj, isTop);
        SetShown(mCostRow, canUpgrade);
        SetShown(mProgressRow, owned);
        mUpRemainTxt->SetKey(canUpgrade ? "Upgrade" : "OK");
        // The top level is handled before the plain owned case, so a full bar and "Max" replace
        // the count of pieces towards a further level.
        if (isTop) {
            mFillAmountImg->SetFillAmount(1);
            mFillAmountTxt->SetKey("Max");
        } else if (owned) {
            SkillCards::ShowPieces(*mFillAmountImg, *mFillAmountTxt, *mRow, level);
        } else {
            mFillAmountImg->SetFillAmount(0);
            mFillAmountTxt->SetText("0/0");
        }
        // The step is looked up only when an upgrade is possible; otherwise the cost row is hidden
        // and its old text does not matter.
        if (const auto* step = canUpgrade ? SkillCards::Step(level) : nullptr)
            mCostGoldTxt->SetText(GameFunction::GetScienceNumberFont(step->CostGoldCount));
    }

    void ButtonClick(const std::string& action) {
        PlayClickSound();
        // Closing is tested before the row, so the player can leave even when Init found no row.
        // Past this line "UpGrade" means a real upgrade.
        if (action == "Close" || (action == "UpGrade" && mIsClose)) return Close();
        if (!mRow) return;
        if (action == "UpGrade") return Upgrade();
        if (action == "AttackPct") {
            GameFunction::OpenScreen(
                Constant::SkillAllAttackMsg,
                {{"attackPct", SkillUpOfLevel(SkillCards::LevelShown(mSkillID))}, {"isOneCard", true}});
        }
    }

    // Any code but kDone leaves the dialog as it was. On success the opener's callback runs first,
    // then the message goes out to other listeners, and only then does the dialog redraw itself
    // and play the effect.
    void Upgrade() {
        ApiHelper::UpSkillLv(mSkillID, WhileAlive(this, [this](int code) {
                                 if (code != ResultCode::kDone) return;
                                 // The type must match the std::function that
                                 // SkillUIItem::ButtonClick stores under this name. It is tested
                                 // before the call because an opener may leave it out.
                                 const auto upgraded =
                                     GetParameter("upCallBack").To<std::function<void(std::string)>>();
                                 if (upgraded) upgraded(mSkillID);
                                 MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_BUILD_UP);
                                 GameFunction::ShowTip("Upgrade successful");
                                 RefreshUpLvMsg();
                                 PlayUpgradeEffect();
                             }));
    }

    // The effect's node is switched on before playing and off again by the callback given to Play,
    // so it does not stay over the card.
    void PlayUpgradeEffect() {
        mUpLvSkeletonG->GetNode().SetActive(true);
        mUpLvSkeletonG->Play("animation", false,
                             WhileAlive(this, [this] { mUpLvSkeletonG->GetNode().SetActive(false); }));
    }

    void GMClick() {
        PlayClickSound();
        // The handler tests the switch itself and does not rely on the button being hidden. The
        // row is needed as well, since it names the prop to grant.
        if (!GameSettings::Instance()->GM_TOOL_ENBALE || !mRow) return;
        ApiHelper::GmGrantProps(mRow->ConsumingPropID, kGmPieces, WhileAlive(this, [this](int, const GoodsList&) {
                                    GameFunction::ShowTip("GM get 1000 prop");
                                    RefreshUpLvMsg();
                                }));
    }

    void GMResetClick() {
        PlayClickSound();
        if (!GameSettings::Instance()->GM_TOOL_ENBALE) return;
        ApiHelper::ResetSkillLv(mSkillID, WhileAlive(this, [this](int code) {
                                    if (code != ResultCode::kDone) return;
                                    // The perk rows compare themselves with the owned level again
                                    // here, so perks above the reset level show their locks once
                                    // more.
                                    RefreshUpLvMsg();
                                    GameFunction::ShowTip("GM ResetLV");
                                }));
    }

    Ref<Label> mNameTxt, mLvTxt, mFillAmountTxt, mDesTxt, mCostGoldTxt, mUpRemainTxt, mSkillAddPctTxt;
    Ref<Image> mSkillIcon, mFillAmountImg;
    // Row i shows the i-th attribute type of the skill, as filled by RefreshAttr.
    std::vector<Ref<SkillAttrItem>> mSkillAttrItems;
    Template mUpGradeItemObj;
    Ref<Node> mUpGradeParent;
    // One for each entry of the skill, in the table's order.
    std::vector<Ref<UpGradeItem>> mUpGradeItems;
    /// Whether the main button closes the dialog rather than upgrading.
    bool mIsClose = false;
    Ref<Node> mMaxLvRemainObj, mGMResetSkillLvOBj, mGMObj;
    /// The rows of the bonus to all skills, the cards held, and the gold an upgrade costs.
    Ref<Node> mBonusRow, mProgressRow, mCostRow;
    Ref<Rig> mUpLvSkeletonG;
    std::string mSkillID;
    // Points into the static tables and is not owned here; null when mSkillID has no row.
    const Static_Skill_t* mRow = nullptr;
};

REGISTER_CLASS(SkillMsgDialog);

}  // namespace keld
