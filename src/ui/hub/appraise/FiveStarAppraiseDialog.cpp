#include "app/core/ConstantDialogs.h"
#include "app/dialog/BaseDialog.h"
#include "app/sdk/SDKManager.h"
#include "cells/ScreenHelpers.h"
#include "model/record/UserModel.h"
#include "model/rules/rewards/Popups.h"

namespace keld {

/// The rating prompt: rate the game in the store, write a complaint, or not now. Whatever the answer, it is shown once.
class FiveStarAppraiseDialog : public BaseDialog {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        fields.Method("ButtonClick", [this](const Value& action) { ButtonClick(action.ToString()); });
    }

    void OnStart() override { UserModel::Instance().ShowFiveStar(); }

    void ButtonClick(const std::string& action) {
        PlayClickSound();
        if (action == "five") {
            SDKManager::Instance()->InAppRating();
            UserModel::Instance().OpenFiveStar();
        } else if (action == "roast") {
            GameFunction::OpenScreen(Constant::AppraiseDialog);
        }
        Close();
    }
};

REGISTER_CLASS(FiveStarAppraiseDialog);

}  // namespace keld
