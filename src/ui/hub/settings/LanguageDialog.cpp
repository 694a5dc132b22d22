#include "app/core/Constant.h"
#include "app/dialog/BaseDialog.h"
#include "cells/ScreenHelpers.h"
#include "engine/assets/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/record/UserModel.h"
#include "model/runtime/RunningManager.h"
#include "publisher/localization/Localization.h"
#include "ui/hub/settings/LanguageSwitch.h"

namespace keld {
namespace {

constexpr int kCurrentSprite = 0;
constexpr int kOtherSprite = 1;

const OrderedMap<std::string, std::string>& LanguageTable() { return RunningManager::Instance()->mLanguageDic; }

/// The code at a place of the list; empty past its end.
std::string CodeAt(int index) {
    const std::vector<std::string> codes = LanguageTable().Keys();
    return index >= 0 && index < std::ssize(codes) ? codes[static_cast<size_t>(index)] : "";
}

}  // namespace

/// One language of the list, in its own name and script; the current one stands out.
class LanguageItem : public Component {
public:
    void Describe(Fields& fields) override {
        FIELD(mNameTxt), FIELD(mBgImg), FIELD(mBgSprites);
        fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
    }

    void Init(int index, const std::string& name, std::function<void(int)> callback) {
        mIndex = index;
        mLanguageName = name;
        mClickCallBack = std::move(callback);
        // A name is written in its own language's forms, whatever the game speaks.
        mNameTxt->SetFont(LocalizationTypeface(CodeAt(index)));
        mNameTxt->SetText(name);
        mNameTxt->Init();
        Refresh();
    }

    void Refresh() {
        const std::string* current = LanguageTable().Find(UserModel::Instance().mLanguageCode);
        const bool isCurrent = current && *current == mLanguageName;
        ShowListedPicture(*mBgImg, mBgSprites, isCurrent ? kCurrentSprite : kOtherSprite);
    }

private:
    void ButtonClick() {
        PlayClickSound();
        if (const auto callback = mClickCallBack) callback(mIndex);
    }

    int mIndex = 0;
    Ref<Label> mNameTxt;
    Ref<Image> mBgImg;
    std::vector<Picture> mBgSprites;
    std::function<void(int)> mClickCallBack;
    std::string mLanguageName;
};

/// The list of the languages that the game speaks. A choice switches every text at once and closes the list.
class LanguageDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mContentTran), FIELD(mLanguageItem);
        CloseOnAction(fields, "CloseBtnClick", *this);
    }

    void ClickCallBack(int index) {
        const std::string code = CodeAt(index);
        if (code.empty()) return;
        SwitchLanguageTo(code);
        for (LanguageItem* item : mLanguageItems) item->Refresh();
        Close();
    }

private:
    void OnStart() override { Init(); }

    void Init() {
        int index = 0;
        for (const auto& [code, name] : LanguageTable()) {
            Node* entry = mLanguageItem.Instantiate(mContentTran);
            if (!entry) return;
            entry->SetName(fmt::format("Language{}", index + 1));
            entry->SetLocalScale(1);
            Ref<LanguageItem> item = entry->Get<LanguageItem>();
            item->Init(index++, name, WhileAlive(this, [this](int chosen) { ClickCallBack(chosen); }));
            mLanguageItems.push_back(item);
        }
    }

    Ref<Node> mContentTran;
    Template mLanguageItem;
    std::vector<Ref<LanguageItem>> mLanguageItems;
};

REGISTER_CLASS(LanguageItem);
REGISTER_CLASS(LanguageDialog);

}  // namespace keld
