/*
 * Builds the GM dialog from the static tables and the running state, then handles its buttons by
 * the action or slot text they send. OnStart fills the clock labels, the prop and equipment cells,
 * the switches and the save slots. Switch actions change the shared RunningManager or the growth
 * screen and then redraw every pair. Save slots live in PlayerPrefsEx, with mSaveDataInfos as the
 * dialog's view of which ones are filled, so each write or deletion must update both.
 */
#include <fmt/format.h>

#include "app/core/ConstantKeys.h"
#include "app/core/GameSettings.h"
#include "app/dialog/BaseDialog.h"
#include "app/dialog/DialogManager.h"
#include "app/save/PlayerPrefsEx.h"
#include "cells/ScreenHelpers.h"
#include "config/EquipTables.h"
#include "config/GeneralTables.h"
#include "engine/assets/Template.h"
#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "model/record/UserModel.h"
#include "model/rules/rewards/Popups.h"
#include "model/rules/stats/GrowthStats.h"
#include "model/runtime/RunningManager.h"
#include "ui/hub/gm/GMPropWidget.h"
#include "ui/hub/gm/GmActions.h"

namespace keld {
namespace {

constexpr int kSlotCount = 9;
// The number drawn in each prop cell, not the number a press grants.
constexpr int64_t kShownPropCount = 10000;
constexpr const char* kNoDescriptionTip = "请输入存档描述";
constexpr const char* kOverwriteText = "确定要覆盖此档位吗?";
constexpr const char* kSavedTip = "存档成功";
constexpr const char* kEmptySlotTip = "该档位没有数据 ! ! !";
constexpr const char* kClearText = "确定要清除当前存档吗?";
constexpr const char* kClearedTip = "当前存档已清除";

/// The name of a `SaveDataKey` slot; `Default` is the live record and has none.
std::string SlotName(int slot) { return fmt::format("Key_{}", slot); }

/// A filled slot: where it lies, and the description of the record that it holds.
struct SaveDataInfo {
    // The full storage key, as SlotKey builds it; the same text indexes mSaveDataInfos.
    std::string key;
    std::string des;
};

}  // namespace

/// The GM tools of the hub: grants props and equipment, shifts the clock, switches the level's interface and green
/// backdrop, and keeps copies of the player's record in nine slots, which nothing loads back.
class GMPropsListDialog : public BaseDialog {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mGoodsItem), FIELD(mPropsItemRoot), FIELD(mEquipItemRoot);
        FIELD(mOffTimeText), FIELD(mOnLineTimeText), FIELD(mAllTimeText), FIELD(mInputFields);
        FIELD(mOnOpenBattleUI), FIELD(mOnCloseBattleUI), FIELD(mOnOpenGreenBG), FIELD(mOnCloseGreenBg);
        FIELD(mOnManor), FIELD(mOffManor);
        fields.Method("ButtonClick", [this](const Value& action) { ButtonClick(action.ToString()); });
        fields.Method("AddGMTime", [this](const Value& action) { AddGMTime(action.ToString()); });
        fields.Method("AddSaveKey", [this](const Value& slot) { AddSaveKey(slot.ToString()); });
        fields.Method("RemoveSaveKey", [this](const Value& slot) { RemoveSaveKey(slot.ToString()); });
    }

    void OnStart() override {
        RefreshOffTime();
        InitProps();
        InitEquips();
        InitBattleUI();
        InitSaveData();
    }

    // Runs at the start and again after each shift of the clock, as the labels hold plain text
    // that does not follow the clock by itself.
    void RefreshOffTime() {
        if (mOffTimeText) mOffTimeText->SetText(GmActions::ShiftText());
        if (mOnLineTimeText) mOnLineTimeText->SetText(GmActions::OnlineTimeText());
        if (mAllTimeText) mAllTimeText->SetText(GmActions::AllTimeText());
    }

    // Gives null when the parent or the template is missing, and the result of the lookup
    // otherwise, so callers test it before filling the cell.
    GMPropWidget* AddCell(Node* parent) {
        if (!parent || !mGoodsItem) return nullptr;
        Node* cell = mGoodsItem.Instantiate(parent);
        cell->SetLocalScale(1);
        return cell->Get<GMPropWidget>();
    }

    void InitProps() {
        for (const auto& row : StaticDataInterface::Props().GetAllData()) {
            if (GMPropWidget* cell = AddCell(mPropsItemRoot.Get())) cell->InitPropsItem(row->Id, kShownPropCount);
        }
    }

    void InitEquips() {
        for (const auto& row : StaticDataInterface::Equip().GetAllEquipData()) {
            if (GMPropWidget* cell = AddCell(mEquipItemRoot.Get())) cell->InitEquipItem(row->Id);
        }
    }

    // Each switch is a pair of nodes of which one is shown and the other hidden. Without a
    // RunningManager all three pairs, the manor one included, stay as they are.
    void InitBattleUI() {
        const RunningManager* running = RunningManager::Instance();
        if (!running) return;
        SetShown(mOnOpenBattleUI.Get(), running->mIsOpenBattleUI);
        SetShown(mOnCloseBattleUI.Get(), !running->mIsOpenBattleUI);
        SetShown(mOnOpenGreenBG.Get(), running->mIsOpenBattleGreenBg);
        SetShown(mOnCloseGreenBg.Get(), !running->mIsOpenBattleGreenBg);
        SetShown(mOnManor.Get(), !GameFunction::IsTalentTreeInUse());
        SetShown(mOffManor.Get(), GameFunction::IsTalentTreeInUse());
    }

    void ButtonClick(const std::string& action) {
        PlayClickSound();
        RunningManager* running = RunningManager::Instance();
        // Without a RunningManager there is nothing to switch, so any action closes the dialog,
        // just as "close" does.
        if (action == "close" || !running) return Close();
        if (action == "battleUI") {
            running->mIsOpenBattleUI = !running->mIsOpenBattleUI;
        } else if (action == "battleBg") {
            running->mIsOpenBattleGreenBg = !running->mIsOpenBattleGreenBg;
        } else if (action == "manor") {
            GmActions::SwitchGrowthScreen();
        } else {
            // An unknown action changes nothing, so the redraw below is skipped.
            return;
        }
        InitBattleUI();
    }

    void AddGMTime(const std::string& action) {
        PlayClickSound();
        // Seconds for each action: "addTime10" means ten minutes, hence 600. An action that is not
        // in the map passes 0 to ShiftClock.
        static const std::map<std::string, int, std::less<>> kSeconds = {
            {"addTime1", 60}, {"addTime10", 600}, {"addTime60", 3600}, {"addTimeDay", 86400}};
        const auto found = kSeconds.find(action);
        GmActions::ShiftClock(found == kSeconds.end() ? 0 : found->second);
        RefreshOffTime();
    }

    void InitSaveData() {
        mkeyNames.clear();
        // The enum values serve directly as slot numbers, so Key_1 to Key_9 must match the 1 to 9
        // that SlotOf accepts and Input turns into an index.
        for (int slot = static_cast<int>(SaveDataKey::Key_1); slot <= static_cast<int>(SaveDataKey::Key_9); ++slot) {
            mkeyNames.push_back(SlotName(slot));
            const std::string key = SlotKey(slot);
            if (!PlayerPrefsEx::HasKey(key)) continue;
            // A stored text that yields no record leaves the slot out of mSaveDataInfos, so the
            // buttons treat it like an empty one.
            const auto stored = PlayerPrefsEx::GetObject<DataModel>(key);
            if (!stored) continue;
            mSaveDataInfos[key] = {key, stored->mSaveDataDes};
            if (TextInput* input = Input(slot)) input->SetText(stored->mSaveDataDes);
        }
    }

    /// The slot of a button's text, 1 to 9; 0 for any other text.
    static int SlotOf(const std::string& text) {
        // "3" gives 3, while "12", "0" and "abc" all give 0. The range is checked on the 64-bit
        // value, before the cast could cut a huge number down to a valid slot.
        const int64_t slot = TryParseLong(text).value_or(0);
        return slot >= 1 && slot <= kSlotCount ? static_cast<int>(slot) : 0;
    }

    // The shared prefix keeps the slots apart from other preferences: slot 3 is stored under the
    // prefix followed by "Key_3".
    std::string SlotKey(int slot) const { return std::string(mDefaultSaveDataKey) + SlotName(slot); }

    // Slots count from 1 and the list from 0, so slot 3 is mInputFields[2]. Slot 0, SlotOf's mark
    // for bad text, gives null, as does a slot beyond the end of the list.
    TextInput* Input(int slot) const {
        return slot >= 1 && static_cast<size_t>(slot) <= mInputFields.size() ? mInputFields[slot - 1].Get() : nullptr;
    }

    // Saving needs a description in the slot's input field. An empty slot is written at once; a
    // filled one asks first and is written only when the player agrees.
    void AddSaveKey(const std::string& text) {
        PlayClickSound();
        const int slot = SlotOf(text);
        TextInput* input = Input(slot);
        if (!input) return;
        if (input->Text().empty()) return GameFunction::ShowTip(kNoDescriptionTip);
        const std::string key = SlotKey(slot);
        // The confirmation may be answered after this dialog has gone, so the callback is bound to
        // its lifetime and holds copies of the key and slot.
        const auto save = WhileAlive(this, [this, key, slot] { SaveSlot(key, slot); });
        if (!mSaveDataInfos.contains(key)) return save();
        DialogManager::Instance()->AddPopDialog(kOverwriteText, save, [] {});
    }

    // The description is read now, not when the button was pressed, so an edit made while the
    // confirmation was open is saved too.
    void SaveSlot(const std::string& key, int slot) {
        TextInput* input = Input(slot);
        if (!input) return;
        UserModel& user = UserModel::Instance();
        // The description goes onto the live record before the copy is written, because the copy
        // takes it from there. The live record keeps it afterwards.
        user.SetSaveDataDes(input->Text());
        // After a failed write the slot's entry stays as it was and no success tip appears.
        if (!PlayerPrefsEx::SetObject<DataModel>(key, user)) return;
        mSaveDataInfos[key] = {key, user.mSaveDataDes};
        GameFunction::ShowTip(kSavedTip);
    }

    // Deletes the slot's stored copy, never the live record. Unlike saving, it works without an
    // input field: only the number and an entry in mSaveDataInfos are needed.
    void RemoveSaveKey(const std::string& text) {
        PlayClickSound();
        const int slot = SlotOf(text);
        if (slot == 0) return;
        const std::string key = SlotKey(slot);
        if (!mSaveDataInfos.contains(key)) return GameFunction::ShowTip(kEmptySlotTip);
        const auto clear = WhileAlive(this, [this, key, slot] {
            PlayerPrefsEx::DeleteKey(key);
            mSaveDataInfos.erase(key);
            // The old description goes too, or the field would still describe a record that has
            // been deleted.
            if (TextInput* input = Input(slot)) input->SetText("");
            GameFunction::ShowTip(kClearedTip);
        });
        DialogManager::Instance()->AddPopDialog(kClearText, clear, [] {});
    }

    Template mGoodsItem;
    Ref<Node> mPropsItemRoot, mEquipItemRoot;
    Ref<Label> mOffTimeText, mOnLineTimeText, mAllTimeText;
    // In slot order: the first field belongs to slot 1.
    std::vector<Ref<TextInput>> mInputFields;
    // Filled slots by full storage key. A key in here makes AddSaveKey ask before it overwrites
    // and lets RemoveSaveKey delete.
    std::map<std::string, SaveDataInfo> mSaveDataInfos;
    std::vector<std::string> mkeyNames;
    const char* mDefaultSaveDataKey = Constant::KEY_USER_SAVE_DATA;
    Ref<Node> mOnOpenBattleUI, mOnCloseBattleUI, mOnOpenGreenBG, mOnCloseGreenBg;
    /// Whether the Talent tab shows the manor (the remote variant "Manor") or the talent tree.
    Ref<Node> mOnManor, mOffManor;
};

REGISTER_CLASS(GMPropsListDialog);

}  // namespace keld
