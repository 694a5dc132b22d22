/*
 * Shows one piece of equipment and carries out the player's requests on it. Init takes the piece
 * and slot from the dialog's parameters, FreshData copies what the record says of them into the
 * fields, and the Fresh methods draw from there. Wearing, enhancing, staging and locking go
 * through ApiHelper, and their success is shown only once the answer is kDone. After a change of
 * level or stage, FreshData must run before FreshUI, or the old numbers are drawn again. Messages
 * then tell other screens to renew their dots.
 */
#include <fmt/format.h>

#include <memory>

#include "app/core/ConstantDialogs.h"
#include "app/core/ConstantGoods.h"
#include "app/core/ConstantRoutes.h"
#include "app/core/GameSettings.h"
#include "app/dialog/BaseDialog.h"
#include "app/text/Translation.h"
#include "app/util/ViewHelper.h"
#include "app/widgets/ShowRewardComponent.h"
#include "cells/EqItemCtrl.h"
#include "cells/EquipKeys.h"
#include "cells/EquipLooks.h"
#include "cells/ScreenHelpers.h"
#include "config/EquipTables.h"
#include "config/GeneralTables.h"
#include "engine/animation/Rig.h"
#include "engine/core/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/record/Records.h"
#include "model/record/UserModel.h"
#include "ui/hub/equipment/EffectLabel.h"
#include "ui/hub/equipment/EquipDetail.h"

namespace keld {
namespace {

constexpr const char* kEnabledLook = "Common/ImageBest/btn_ty_lan3.png";
constexpr const char* kSpentLook = "Common/ImageBest/btn_ty_lan4.png";
constexpr const char* kEquipLook = "Common/ImageBest/btn_ty_lan2.png";
constexpr int kSSSTier = 4;
constexpr int64_t kGmGrant = 10'000'000;

/// "owned/cost", the owned amount red while it falls short; a prop never owned reads 0.
std::string CostText(const std::string& propID, int64_t cost) {
    const UserModel& user = UserModel::Instance();
    // A prop missing from the record is red whatever the cost is. Otherwise equality is enough: 50
    // of 50 is green, 49 of 50 red.
    if (!user.mProps.Contains(propID)) return fmt::format("<color=#B53439>0</color>/{}", cost);
    const int64_t owned = user.PropCount(propID);
    return fmt::format("<color=#{}>{}</color>/{}", owned < cost ? "B53439" : "47CE41", owned, cost);
}

float HeroAttack() { return GameFunction::GetHeroAttack(); }

void ShowFightPowerChange(float before, float after) {
    // The display may not exist, and then the change goes unshown.
    if (auto* display = ShowRewardComponent::Instance()) display->ShowEffectByFightPower(before, after);
}

}  // namespace

/// The detail of an owned piece, with the level and stage of the slot it stands in. It enhances the slot once or as
/// far as it can, stages it up, locks the piece, wears or takes it off, and opens its break-down.
class EqInfoDialog : public BaseDialog, public IMessageHandler {
public:
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mNameText), FIELD(mLvText), FIELD(mTypeText), FIELD(mQualityNameText), FIELD(mTittleQuaImg);
        FIELD(mQualityImg), FIELD(mItemCtrl), FIELD(mSkeletonGraphic), FIELD(mAttrNameTexts), FIELD(mBaseValueTexts);
        FIELD(mGrowValueTexts), FIELD(mAttrIcon), FIELD(mSSSEffect), FIELD(mEffects), FIELD(mSkillName);
        FIELD(mSkillContent), FIELD(mRemainUpTxt), FIELD(mPropText), FIELD(mRTPropIcon), FIELD(mLockBtnIcon);
        FIELD(mEnhanceBtnImg), FIELD(mEnhanceBtn), FIELD(mEnhanceText), FIELD(mEquipBtnImg), FIELD(mEnhancesBtnImg);
        FIELD(mEnhancesBtn), FIELD(mEnhancesText), FIELD(mOnWarBtnText), FIELD(mResetBtn), FIELD(mSkill);
        FIELD(mColor32s), FIELD(mUpLvBottom), FIELD(mUpStageBottom), FIELD(mEquipBtnImg1), FIELD(mEquipText1);
        FIELD(mUpStagePropTxt), FIELD(mUpStageRTPropIcon), FIELD(mUpLvSkeletonG2), FIELD(mGmObj);
        fields.Method("ButtonClick", [this](const Value& action) { OnButtonClick(action.ToString()); });
        fields.Method("GM_EnhanceProp", [this](const Value&) { GmGrant(Constant::EquipStrength_ID); });
        fields.Method("GM_UpGrageProp", [this](const Value&) { GmGrant(Constant::EquipUpgradDrawing); });
    }

    void MessageCallbackHandler(const std::string& route, const Value&) override {
        // A change of props can only alter what the player can afford here, so the two cost texts
        // are enough.
        if (route == Constant::MSG_UPDATE_PROPS) FreshProp();
    }

    /// Draws the whole dialog from the record; the break-down calls it back after a reset.
    void Init() {
        // The uid must be set before anything else, since Piece and IsWorn look the piece up by
        // it. Without one the dialog stays as the layout made it.
        mUid = EquipParam::Uid.Get(GetParameter(), kNoEquipUid);
        if (mUid == kNoEquipUid) return;
        mSlotType = EquipParam::SlotType.Get(GetParameter(), 0);
        mItemCtrl->InitInfo(mUid);
        const EquipRef piece = Piece();
        // FreshData has to run first because it sets mEquip_t, which the lines below use without a
        // check.
        if (!FreshData() || !piece) return;
        const int tier = EquipLooks::Tier(piece->quality);
        if (const auto* step = StaticDataInterface::EquipSynthesis().GetEquipSynthesisByEquipQualityID(piece->quality))
            mQualityNameText->SetKey(step->QualityName);
        ViewHelper::UpdateSprite(fmt::format("Dialog/EquipmentDialog/Image/img_zb_hongfu{}.png", tier), mTittleQuaImg);
        ViewHelper::UpdateSprite(fmt::format("Dialog/EquipmentDialog/Image/img_zb_hongfuxiao{}.png", tier),
                                 mQualityImg);
        if (const auto* position = EquipLooks::PositionRow(*mEquip_t)) mTypeText->SetKey(position->Name);
        mNameText->SetKey(mEquip_t->Name);
        FreshUI();
        EquipDetail::ShowEntries(mEffects, mSSSEffect.Get(), *mEquip_t, piece->quality);
        EquipDetail::ShowSkill(mSkill.Get(), mSkillName.Get(), mSkillContent.Get(), mRemainUpTxt.Get(), *mEquip_t,
                               piece->quality, mColor32s);
        // The button appears from tier 4 on, though OpenReset still refuses a tier 4 piece whose
        // forging level is 0.
        SetShown(mResetBtn, tier > 3);
        FreshLock();
        FreshOnWarBtn();
    }

private:
    void OnStart() override {
        MessageManager::Instance().AddListener(Constant::MSG_UPDATE_PROPS, this);
        SetShown(mGmObj, GameSettings::Instance()->GM_TOOL_ENBALE);
        // Both animations stay hidden until a level or stage change plays them.
        SetShown(mSkeletonGraphic, false);
        SetShown(mUpLvSkeletonG2, false);
        Init();
    }

    void OnDestroy() override { MessageManager::Instance().RemoveListenerAll(this); }

    // The piece is looked up on every use instead of being kept, so an answer that arrives after a
    // change sees the present record.
    EquipRef Piece() const { return GameFunction::GetEquipInfoByUID(mUid); }
    EquipSlotType Slot() const { return static_cast<EquipSlotType>(mSlotType); }
    bool IsWorn() const { return GameFunction::IsEquipWorn(mUid); }

    /// Takes the piece's row and its slot's level and stage; false when the row is missing.
    bool FreshData() {
        const EquipRef piece = Piece();
        mEquip_t = piece ? EquipLooks::Row(piece->equipID) : nullptr;
        // A piece from the bag has no slot and is shown at level 1, stage 0. The same values stand
        // in for a slot without a record.
        const EquipSlotInfo* slot = mSlotType != 0 ? GameFunction::GetOnWarEquip(Slot()) : nullptr;
        mSlotLv = slot ? slot->level : 1;
        mSlotStage = slot ? slot->stage : 0;
        return mEquip_t != nullptr;
    }

    // This is the highest level the present stage allows, while IsAtLastLevel asks about the end
    // of the whole level table.
    int LevelLimit() const { return GameFunction::GetEquipSlotLimitMaxLv(mSlotStage); }
    bool IsAtLastLevel() const { return StaticDataInterface::EquipSlotUp().IsEquipSlotMaxLv(mSlotLv); }

    void FreshUI() {
        SetNumberText(*mLvText, "Lv.<number>", fmt::format("{}/{}", mSlotLv, LevelLimit()));
        FreshAttribute();
        RefreshButton();
        FreshProp();
        FreshEnhanceBtns();
    }

    void FreshAttribute() {
        if (!mEquip_t) return;
        // Only the first label of each list is filled; an empty list passes null.
        EquipDetail::ShowMainValue(
            {First(mAttrNameTexts), mAttrIcon.Get(), First(mBaseValueTexts), First(mGrowValueTexts)}, Piece(),
            *mEquip_t, mSlotLv, true);
    }

    static Label* First(const std::vector<Ref<Label>>& labels) {
        return labels.empty() ? nullptr : labels.front().Get();
    }

    void RefreshButton() {
        // The stage panel takes the place of the level panel once the stage's limit stops the slot
        // short of the last level. With a last level of 100 and a limit of 20, level 19 shows
        // enhancing and level 20 staging; at level 100 enhancing returns, marked as finished.
        const bool isStageDue = mSlotLv < StaticDataInterface::EquipSlotUp().GetSlotMaxLv() && mSlotLv >= LevelLimit();
        SetShown(mUpStageBottom, isStageDue);
        SetShown(mUpLvBottom, !isStageDue);
    }

    void FreshProp() {
        // A missing table row leaves the old text in place. Both costs are written each time, even
        // though only one panel is shown.
        if (const auto* step = StaticDataInterface::EquipSlotUp().GetEquipSlotUpDataByLevel(mSlotLv))
            mPropText->SetText(CostText(Constant::EquipStrength_ID, step->CostPaper));
        if (const auto* stage = StaticDataInterface::EquipStage().GetEquipStageData(mSlotStage))
            mUpStagePropTxt->SetText(CostText(Constant::EquipUpgradDrawing, stage->CostPaper));
    }

    void FreshEnhanceBtns() {
        // Levels belong to the slot, so a piece that is not worn offers no enhancing, and the cost
        // is hidden together with its parent node.
        const bool isWorn = IsWorn();
        SetShown(mEnhanceBtn, isWorn);
        SetShown(mEnhancesBtn, isWorn);
        SetParentShown(mPropText, isWorn);
        // The look and the words change at the last level, but the buttons stay active; the press
        // itself then has to deal with the limit.
        const bool isMax = IsAtLastLevel();
        ViewHelper::UpdateSprite(isMax ? kSpentLook : kEnabledLook, mEnhanceBtnImg);
        ViewHelper::UpdateSprite(isMax ? kSpentLook : kEnabledLook, mEnhancesBtnImg);
        mEnhanceText->SetKey(isMax ? "Max Level" : "Enhance");
        mEnhancesText->SetKey(isMax ? "Max Level" : "Enhance All");
    }

    void FreshOnWarBtn() {
        ViewHelper::UpdateSprite(kEquipLook, mEquipBtnImg);
        ViewHelper::UpdateSprite(kEquipLook, mEquipBtnImg1);
        mOnWarBtnText->SetKey(IsWorn() ? "Unequip" : "Equip");
        mEquipText1->SetKey("Unequip");
        // Whether the piece is worn also decides if the enhance buttons are shown.
        FreshEnhanceBtns();
    }

    void FreshLock() {
        const EquipRef piece = Piece();
        ViewHelper::UpdateSprite(piece && piece->isLock ? "Dialog/EquipmentDialog/Image/btn_zb_suo2.png"
                                                        : "Dialog/EquipmentDialog/Image/img_main_suo2.png",
                                 mLockBtnIcon);
    }

    void OnButtonClick(const std::string& action) {
        PlayClickSound();
        if (action == "close") return Close();
        // Closing must work even when the piece or its row is missing. All other actions need
        // both, and OpenReset relies on this check when it reads the piece.
        if (!mEquip_t || !Piece()) return;
        if (action == "equip") return Wear();
        if (action == "enhance") return EnhanceOnce();
        if (action == "enhance+") return EnhanceAll();
        if (action == "upStage") return StageUp();
        if (action == "reset") return OpenReset();
        if (action == "lock") return ToggleLock();
    }

    void Wear() {
        if (IsWorn()) {
            // The attack is taken before the request, because afterwards the record may already
            // hold the new value. Both figures are multiplied by 100, so the display compares like
            // with like.
            const float before = HeroAttack() * 100;
            // The dialog closes without waiting for the answer, so the callback captures the old
            // figure alone and nothing of the dialog.
            ApiHelper::UnEquip(Slot(), [before](int code) {
                if (code != ResultCode::kDone) return;
                GameFunction::ShowTip("Unequip Successful!");
                ShowFightPowerChange(before, HeroAttack() * 100);
                MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_EQUIP_ONWAR, GameFunction::GetOnWarUids());
            });
        } else {
            const float before = HeroAttack() * 100;
            ApiHelper::OnWarEquip(mUid, [before](int code) {
                if (code != ResultCode::kDone) return;
                ShowFightPowerChange(before, HeroAttack() * 100);
                GameFunction::ShowTip("Equip Successful!");
                // The tab bar listens for this message to renew the equipment tab's dot.
                MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_EQUIP_ONWAR, GameFunction::GetOnWarUids());
            });
        }
        Close();
    }

    /// The wave over the panel, and the burst over the piece.
    void PlayWave() {
        if (!mUpLvSkeletonG2) return;
        SetShown(mUpLvSkeletonG2, true);
        // The animation can outlast the dialog, and WhileAlive keeps its end from touching a
        // dialog that is gone.
        mUpLvSkeletonG2->Play("wave", false, WhileAlive(this, [this] { SetShown(mUpLvSkeletonG2, false); }));
    }

    void PlayLevelUp() {
        if (!mSkeletonGraphic) return;
        SetShown(mSkeletonGraphic, true);
        // Clearing first lets the burst start afresh when levels are raised in quick succession.
        mSkeletonGraphic->Clear();
        mSkeletonGraphic->Play("animation", false, WhileAlive(this, [this] { SetShown(mSkeletonGraphic, false); }));
    }

    void AfterLevelChange(bool tellsLevel) {
        // The slot's level and stage are copies in this dialog, so they are taken anew before
        // anything is drawn or passed on.
        FreshData();
        FreshUI();
        if (tellsLevel) {
            // The opener may have given no callback. It is told the level only after an
            // enhancement, as staging up does not raise it.
            if (const auto lv = EquipParam::LvCallBack.Get(GetParameter())) lv(mSlotLv);
        }
        PlayLevelUp();
        MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_SLOT_FRESH_RED);
        MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_EQUIP_LV_UP);
    }

    void EnhanceOnce() {
        // Cost and limit are not checked here; any answer other than kDone leaves the dialog
        // unchanged.
        ApiHelper::EquipSlotUpLv(Slot(), WhileAlive(this, [this](int code) {
                                     if (code != ResultCode::kDone) return;
                                     PlayWave();
                                     GameFunction::ShowTip("Enhance Successful!");
                                     AfterLevelChange(true);
                                 }));
    }

    void EnhanceAll() {
        // The flag is shared because the closing callback may run after this function has
        // returned, when a local variable would be gone.
        auto hasEnhanced = std::make_shared<bool>(false);
        ApiHelper::KeepTogether([&] { *hasEnhanced = EnhanceWhilePossible(); }, WhileAlive(this, [this, hasEnhanced] {
                                    if (!*hasEnhanced) return;
                                    PlayWave();
                                    GameFunction::ShowTip("Enhance All Successful!");
                                    AfterLevelChange(true);
                                }));
    }

    /// Raises the slot's level while it can, each raise going on from the one before; whether it rose at all.
    bool EnhanceWhilePossible() {
        bool hasEnhanced = false;
        // Each round reads the slot again, so it sees the level the last raise left. The first
        // flag keeps a run that has already raised the slot from ending with a complaint about the
        // last level or missing props.
        for (bool isFirst = true;; isFirst = false) {
            const EquipSlotInfo* slot = GameFunction::GetOnWarEquip(Slot());
            if (!slot) break;
            // The end of the table is tested before the stage's limit, so a slot that has reached
            // both is told of the last level and not of a limit that staging could lift.
            if (StaticDataInterface::EquipSlotUp().IsEquipSlotMaxLv(slot->level)) {
                if (isFirst) GameFunction::ShowTip("Max Level Reached");
                break;
            }
            // This tip is given in any round, since the player can act on it by staging up.
            if (slot->level >= GameFunction::GetEquipSlotLimitMaxLv(slot->stage)) {
                GameFunction::ShowTip("Has reached the limit maximum level");
                break;
            }
            const auto* step = StaticDataInterface::EquipSlotUp().GetEquipSlotUpDataByLevel(slot->level);
            if (!step) break;
            // With 100 owned and a cost of 40 a level, two raises leave 20 and the third round
            // stops without a tip. With 30 owned the first round stops and names what is short.
            if (UserModel::Instance().PropCount(Constant::EquipStrength_ID) < step->CostPaper) {
                if (isFirst) ShowShortage();
                break;
            }
            bool isDone = false;
            // The result is read directly after the call, so the loop counts on the answer having
            // come by then; without a kDone it ends and keeps the raises already made.
            ApiHelper::EquipSlotUpLv(Slot(), [&isDone](int code) { isDone = code == ResultCode::kDone; });
            if (!isDone) break;
            hasEnhanced = true;
        }
        return hasEnhanced;
    }

    static void ShowShortage() {
        const auto* prop = StaticDataInterface::Props().GetProps(Constant::EquipStrength_ID);
        if (!prop) return;
        // The sentence is translated before the name is put in, so each language can place the
        // name where its grammar wants it.
        GameFunction::ShowTip(ReplaceAll(StringExtensions::GetTranslation("<name> not enough"), "<name>",
                                         StringExtensions::GetTranslation(prop->Name)),
                              true);
    }

    void StageUp() {
        ApiHelper::EquipSlotUpStage(Slot(), WhileAlive(this, [this](int code) {
                                        if (code != ResultCode::kDone) return;
                                        PlayWave();
                                        GameFunction::ShowTip("upstage success");
                                        // Staging changes the level limit but not the level, so
                                        // the opener's level callback is left out.
                                        AfterLevelChange(false);
                                    }));
    }

    void OpenReset() {
        const EquipRef piece = Piece();
        const int tier = EquipLooks::Tier(piece->quality);
        // Tier 3 is refused, and so is tier 4 with forging level 0; tier 4 with forging level 1
        // and everything from tier 5 up may be opened.
        if (tier < kSSSTier || (tier == kSSSTier && EquipLooks::ForgingLevel(piece->quality) == 0))
            return GameFunction::ShowTip("Reset Unavailable");
        // The break-down calls this after a reset, when quality and entries may differ, so the
        // whole dialog is drawn again and not just the numbers.
        const std::function<void()> redraw = WhileAlive(this, [this] { Init(); });
        GameFunction::OpenScreen(Constant::EquipDecomposeDialog,
                                 {EquipParam::DecomposeUid(mUid), EquipParam::CallBack(redraw)});
    }

    void ToggleLock() {
        ApiHelper::EquipLock(mUid, WhileAlive(this, [this](int code) {
                                 if (code != ResultCode::kDone) return;
                                 // The new state is read from the record and not worked out by
                                 // flipping the old one, so the tip, the icon and the opener's
                                 // callback agree with what was stored.
                                 const EquipRef piece = Piece();
                                 const bool isLock = piece && piece->isLock;
                                 GameFunction::ShowTip(isLock ? "Locked!" : "Unlocked!");
                                 FreshLock();
                                 if (const auto lock = EquipParam::LockCallBack.Get(GetParameter())) lock(isLock);
                             }));
    }

    void GmGrant(const std::string& propID) {
        // The check is repeated here because hiding the buttons alone does not stop the bound
        // methods from being called.
        if (!GameSettings::Instance()->GM_TOOL_ENBALE) return;
        ApiHelper::GmGrantProps(propID, kGmGrant, WhileAlive(this, [this](int, const GoodsList&) {
                                    // The result code is ignored: the costs are drawn from the
                                    // record, which is right whether or not the grant went
                                    // through.
                                    FreshProp();
                                    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_SLOT_FRESH_RED);
                                }));
    }

    Ref<Label> mNameText, mLvText, mTypeText, mQualityNameText;
    Ref<Image> mTittleQuaImg, mQualityImg;
    Ref<EqItemCtrl> mItemCtrl;
    Ref<Rig> mSkeletonGraphic, mUpLvSkeletonG2;
    std::vector<Ref<Label>> mAttrNameTexts, mBaseValueTexts, mGrowValueTexts;
    Ref<Image> mAttrIcon;
    Ref<EffectLabel> mSSSEffect;
    std::vector<Ref<EffectLabel>> mEffects;
    Ref<Label> mSkillName, mSkillContent, mRemainUpTxt, mPropText, mUpStagePropTxt;
    Ref<Image> mRTPropIcon, mUpStageRTPropIcon, mLockBtnIcon;
    Ref<Image> mEnhanceBtnImg, mEnhancesBtnImg, mEquipBtnImg, mEquipBtnImg1;
    Ref<Node> mEnhanceBtn, mEnhancesBtn, mResetBtn, mSkill, mUpLvBottom, mUpStageBottom, mGmObj;
    Ref<Label> mEnhanceText, mEnhancesText, mOnWarBtnText, mEquipText1;
    /// One colour per tier, tier t at t - 1.
    std::vector<Color> mColor32s;

    int64_t mUid = kNoEquipUid;
    // These are copies made by FreshData, and they go stale as soon as the record changes.
    int mSlotLv = 1, mSlotStage = 0;
    /// 0 for a piece from the bag.
    int mSlotType = 0;
    // Null while the piece or its row cannot be found; every button but close then does nothing.
    const Static_Equip_t* mEquip_t = nullptr;
};

REGISTER_CLASS(EqInfoDialog);

}  // namespace keld
