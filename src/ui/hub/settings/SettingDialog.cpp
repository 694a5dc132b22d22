/*
 * Runs the settings panel. Init copies the current sound, music and vibration states into local
 * flags and draws them; a press on a switch flips its flag, redraws its pair of nodes and passes
 * the new value on. Presses arrive as action strings in ButtonClick, under the names registered in
 * Describe. The language text is refreshed by a message, so it also follows a choice made in
 * another dialog. Restoring purchases is a timed sequence that uses the visibility of its status
 * box as its busy mark.
 */
#include "app/audio/AudioManager.h"
#include "app/core/Constant.h"
#include "app/core/GameSettings.h"
#include "app/core/MessageManager.h"
#include "app/dialog/DialogManager.h"
#include "app/resource/SceneHelper.h"
#include "app/sdk/SDKManager.h"
#include "app/text/Translation.h"
#include "cells/ScreenHelpers.h"
#include "engine/ui/Label.h"
#include "model/record/UserModel.h"
#include "model/runtime/RunningManager.h"
#include "ui/hub/settings/LanguageSwitch.h"

namespace keld {
namespace {

// Init sets this height on the background, replacing whatever height the layout gave it.
constexpr float kPanelHeight = 780;
/// How long the restore status waits before it asks the store, and stays after the answer.
constexpr float kRestoreStatusDelay = 1;
// The one answer code that counts as success; ShowRestored reports any other code as a failure.
constexpr int kRestoreSucceeded = 4;

}  // namespace

/// The settings from the main page: the sound, music and vibration switches, the language, the publisher's privacy
/// settings and user agreement, restoring purchases, and with the GM tools the way to the test scene. The switches
/// act at once; sound and music are saved when the dialog is left.
class SettingDialog : public BaseDialog, public IMessageHandler {
public:
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mBgRect), FIELD(mSoundOn), FIELD(mSoundOff), FIELD(mMusicOn), FIELD(mMusicOff);
        FIELD(mZhenDongOn), FIELD(mZhenDongOff), FIELD(mRestoreBtnObj), FIELD(mGMRoot), FIELD(mRemainTxt);
        FIELD(mLanguageTxt);
        fields.Method("ButtonClick", [this](const Value& action) { ButtonClick(action.ToString()); });
        fields.Method("GMButtonClick", [this](const Value& action) { GMButtonClick(action.ToString()); });
        // The name has two uses: as a method here it takes a language code and switches at once,
        // while as an action of ButtonClick it only opens the language dialog.
        fields.Method("SwitchLanguage", [this](const Value& code) { SwitchLanguage(code.ToString()); });
    }

    /// Switches to a language by its code, as the language list does.
    void SwitchLanguage(const std::string& languageCode) {
        PlayClickSound();
        SwitchLanguageTo(languageCode);
    }

    void MessageCallbackHandler(const std::string& route, const Value&) override {
        if (route == Constant::MSG_NOTIFY_CHANGE_LAUANGE) RefreshLanguage();
    }

private:
    void OnStart() override {
        MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_CHANGE_LAUANGE, this);
        Init();
    }

    // Pairs with the AddListener in OnStart, which hands over a plain pointer; the message manager
    // must not keep it once the dialog is gone.
    void OnDestroy() override { MessageManager::Instance().RemoveListenerAll(this); }

    void Init() {
        // The flags have to be filled before the three status calls below, which draw from the
        // flags and not from the managers.
        isSoundChoose = AudioManager::Instance()->mSoundEnable;
        isMusicChoose = AudioManager::Instance()->BgmEnable();
        isZhenDongChoose = UserModel::Instance().mIsOpenZhenDong;
        UpdatteSoundStatus();
        UpdateMusicStatus();
        UpdateZhenDongStatus();
        // Called directly as well, because the message comes only with a change and the text needs
        // a first value.
        RefreshLanguage();
        SetShown(mRestoreBtnObj, false);
        SetShown(mGMRoot, GameSettings::Instance()->GM_TOOL_ENBALE);
        if (mBgRect) mBgRect->SetHeight(kPanelHeight);
    }

    void ButtonClick(const std::string& action) {
        PlayClickSound();
        if (action == "soundChoose") SoundButton();
        if (action == "musicChoose") MusicButton();
        if (action == "zhendongChoose") ZhenDongButton();
        if (action == "SwitchLanguage") DialogManager::Instance()->CreateDialog(Constant::LanguageDialog);
        if (action == "privacySetting") SDKManager::Instance()->OpenPersonalPrivacySettingWindow();
        if (action == "userProtocol") SDKManager::Instance()->OpenUserProtocol();
        if (action == "RestoreBtn") RestorePurchases();
        // Both ways out do the same. There is no cancel: the switches have already taken effect by
        // now, and closing does not bring the old values back.
        if (action == "OK" || action == "close") {
            AudioManager::Instance()->SetMusicVoice();
            UserModel::Instance().SetZhenDong(isZhenDongChoose);
            Close();
        }
    }

    void GMButtonClick(const std::string&) {
        // Init already hides the GM root with the tools off; this check also stops a call that
        // reaches the registered method in another way.
        if (!GameSettings::Instance()->GM_TOOL_ENBALE) return;
        Close();
        SceneHelper::Instance()->LoadSceneAsync(Constant::TestScene);
    }

    void SoundButton() {
        // The flag flips first, because both the look and the value given to the audio manager are
        // taken from it. Starting from true, a press hides mSoundOn, shows mSoundOff and sets
        // mSoundEnable to false.
        isSoundChoose = !isSoundChoose;
        UpdatteSoundStatus();
        AudioManager::Instance()->mSoundEnable = isSoundChoose;
    }

    void MusicButton() {
        isMusicChoose = !isMusicChoose;
        UpdateMusicStatus();
        AudioManager::Instance()->SetBgmEnable(isMusicChoose);
    }

    void ZhenDongButton() {
        isZhenDongChoose = !isZhenDongChoose;
        UpdateZhenDongStatus();
        UserModel::Instance().SetZhenDong(isZhenDongChoose);
    }

    void UpdatteSoundStatus() { ShowLook(mSoundOn, mSoundOff, isSoundChoose); }
    void UpdateMusicStatus() { ShowLook(mMusicOn, mMusicOff, isMusicChoose); }
    void UpdateZhenDongStatus() { ShowLook(mZhenDongOn, mZhenDongOff, isZhenDongChoose); }

    // Shows one node of the pair and hides the other, so a switch needs two separate nodes and not
    // one that changes its picture.
    static void ShowLook(Node* on, Node* off, bool isOn) {
        SetShown(on, isOn);
        SetShown(off, !isOn);
    }

    /// The name of the saved language; empty for a code that the list does not have.
    void RefreshLanguage() {
        const std::string* name = RunningManager::Instance()->mLanguageDic.Find(UserModel::Instance().mLanguageCode);
        if (mLanguageTxt) mLanguageTxt->SetText(name ? *name : "");
    }

    void RestorePurchases() {
        // The box is the parent of the text. While it is active, a restore is running or its
        // answer is still on show, so another press is dropped. Without a text or a parent nothing
        // is asked of the store.
        Node* statusBox = mRemainTxt ? mRemainTxt->GetNode().Parent() : nullptr;
        if (!statusBox || statusBox->IsActive()) return;
        statusBox->SetActive(true);
        TextExtensions::SetTextValue(mRemainTxt, "Attempting to restore purchases..");
        StartSchedulerOnce(
            [this] {
                SDKManager::Instance()->RestorePurchases(WhileAlive(this, [this](int code) { ShowRestored(code); }));
            },
            kRestoreStatusDelay);
    }

    void ShowRestored(int code) {
        TextExtensions::SetTextValue(
            mRemainTxt, code == kRestoreSucceeded ? "Purchases restored successfully." : "Restore purchase failed.");
        // Hiding the box also lets the next restore start. If the answer takes three seconds, that
        // is about five seconds after the press: one before asking, three for the answer and one
        // to read it.
        StartSchedulerOnce([this] { SetShown(mRemainTxt->GetNode().Parent(), false); }, kRestoreStatusDelay);
    }

    Ref<UiRect> mBgRect;
    Ref<Node> mSoundOn, mSoundOff, mMusicOn, mMusicOff, mZhenDongOn, mZhenDongOff;
    Ref<Node> mRestoreBtnObj;
    bool isSoundChoose = false, isMusicChoose = false, isZhenDongChoose = false;
    Ref<Node> mGMRoot;
    Ref<Label> mRemainTxt;
    Ref<Label> mLanguageTxt;
};

REGISTER_CLASS(SettingDialog);

}  // namespace keld
