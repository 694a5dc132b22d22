/*
 * Lets the player flip sound, music and vibration straight in the shared audio and user objects,
 * and ends the pause through one of two callbacks, all from a single button handler.
 */
#include "app/audio/AudioManager.h"
#include "engine/ui/Button.h"
#include "level/dialogs/LevelDialog.h"
#include "model/record/UserModel.h"

namespace keld {

/// The pause menu: three switches, and leave ("exitCallBack") or go on ("continueCallBack").
class BattlePauseDialog : public LevelDialog {
    void Describe(Fields& fields) override {
        LevelDialog::Describe(fields);
        FIELD(mSoundSwitch);
        FIELD(mMusicSwitch);
        FIELD(mZhenDongSwitch);
        DescribeButton(fields, "ButtonClick", [this](const std::string& action) { ButtonClick(action); });
    }

    void OnStart() override { ShowSwitches(); }

    void ButtonClick(const std::string& action) {
        AudioManager& audio = *AudioManager::Instance();
        if (action == "soundChoose") audio.mSoundEnable = !audio.mSoundEnable;
        if (action == "musicChoose") audio.SetBgmEnable(!audio.BgmEnable());
        if (action == "zhendongChoose") UserModel::Instance().SetZhenDong(!UserModel::Instance().mIsOpenZhenDong);
        // Runs after every action, so the toggles are redrawn from the stored settings and keep no
        // state of their own to fall out of step.
        ShowSwitches();
        // The three switch actions stop here and leave the menu open.
        if (action != "close" && action != "OK") return;
        // "close" means leaving the fight here, not just shutting the menu; "OK" is the one that
        // goes on.
        CallAndClose(action == "OK" ? DialogParam::ContinueCallBack : DialogParam::ExitCallBack);
        audio.SetMusicVoice();
    }

    void ShowSwitches() {
        mSoundSwitch->SetOn(AudioManager::Instance()->mSoundEnable);
        mMusicSwitch->SetOn(AudioManager::Instance()->BgmEnable());
        mZhenDongSwitch->SetOn(UserModel::Instance().mIsOpenZhenDong);
    }

    Ref<Toggle> mSoundSwitch, mMusicSwitch, mZhenDongSwitch;
};

REGISTER_CLASS(BattlePauseDialog);

}  // namespace keld
