#include <fmt/format.h>

#include "app/core/GameSettings.h"
#include "app/dialog/BaseDialog.h"
#include "app/net/WorldTimeManager.h"
#include "cells/ScreenHelpers.h"
#include "engine/core/Global.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "model/net/NetAPI.h"
#include "model/rules/rewards/Popups.h"

namespace keld {
namespace {

/// As the server counts, in UTF-16 units.
constexpr int kMaxLength = 200;
/// The colour of the count once the text has reached the limit.
constexpr Color kFullColor = Color::Hex(0xD0342C);
constexpr int64_t kCommitIntervalMs = 60000;
constexpr const char* kEmptyTip = "请填写您的意见和建议";
constexpr const char* kTooLongTip = "字数过长，请适当精简";
constexpr const char* kTooOftenTip = "请勿频繁提交";
constexpr const char* kSentTip = "提交成功，感谢您的宝贵意见~";
constexpr const char* kFailedTip = "提交失败，请稍后再试";

/// The trusted time of the last feedback that reached the server in this run of the game; 0 before the first.
struct LastCommit {
    int64_t mLastCommitTime = 0;
};

int64_t& LastCommitTime() { return Global<LastCommit>().mLastCommitTime; }

}  // namespace

/// The feedback form: a text box whose text goes to the game's server. The box takes no more than the server does,
/// and a count below it shows how much of that is used while the player types. Only a sending that the server took
/// thanks the player, closes the form and starts the wait before the next; otherwise the text stays for another try.
class AppraiseDialog : public BaseDialog {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mInput), FIELD(mCountTxt);
        fields.Method("ButtonClick", [this](const Value& action) { ButtonClick(action.ToString()); });
    }

    void OnStart() override {
        if (mCountTxt) mUsualCountColor = mCountTxt->GetColor();
        if (!mInput) return;
        mInput->mMaxLength = kMaxLength;
        mInput->mOnChanged = WhileAlive(this, [this](const std::string& text) { ShowCount(text); });
        ShowCount(mInput->Text());
    }

    void ShowCount(const std::string& text) {
        if (!mCountTxt) return;
        const int length = TextInput::Length(text);
        mCountTxt->SetText(fmt::format("{}/{}", length, kMaxLength));
        mCountTxt->SetColor(length >= kMaxLength ? kFullColor : mUsualCountColor);
    }

    void ButtonClick(const std::string& action) {
        PlayClickSound();
        if (action == "close") return Close();
        if (action == "commit") Commit();
    }

    void Commit() {
        if (mIsSending || !mInput) return;
        const std::string text = mInput->Text();
        const int64_t now = WorldTimeManager::Instance()->TimestampNow();
        if (text.empty()) return GameFunction::ShowTip(kEmptyTip);
        if (TextInput::Length(text) > kMaxLength) return GameFunction::ShowTip(kTooLongTip);
        if (LastCommitTime() != 0 && now - LastCommitTime() < kCommitIntervalMs) {
            return GameFunction::ShowTip(kTooOftenTip);
        }
        // With the server switched off nothing is sent and no answer comes.
        if (!GameSettings::Instance()->NetEnable) return GameFunction::ShowTip(kFailedTip);
        mIsSending = true;
        const auto sent = [this] {
            GameFunction::ShowTip(kSentTip);
            Close();
        };
        const auto failed = [this] {
            mIsSending = false;
            GameFunction::ShowTip(kFailedTip);
        };
        NetAPI::commitIssue(
            text,
            [sent = WhileAlive(this, sent)] {
                LastCommitTime() = WorldTimeManager::Instance()->TimestampNow();
                sent();
            },
            WhileAlive(this, failed));
    }

    Ref<TextInput> mInput;
    Ref<Label> mCountTxt;
    Color mUsualCountColor;
    /// A sending is on its way, so another press does not send the text twice.
    bool mIsSending = false;
};

REGISTER_CLASS(AppraiseDialog);

}  // namespace keld
