#include "app/dialog/BaseDialog.h"
#include "cells/ScreenHelpers.h"
#include "ui/hub/signin/SignInDays.h"
#include "ui/hub/signin/SignInItem.h"

namespace keld {

/// The daily check-in: the week that holds today, each day with its rewards, today's claimable once.
class SignInDialog : public BaseDialog {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mSignItems);
        fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
    }

    void OnStart() override { Init(); }

    void Init() {
        const int today = SignInDays::Today();
        // An empty table has no today: the cells keep their template's look and the dialog stays closable.
        if (today == 0) return ReportMissingRow("SignIn", "1");
        const int first = SignInDays::FirstOfWeek(today);
        for (size_t i = 0; i < mSignItems.size(); ++i) mSignItems[i]->Init(first + static_cast<int>(i));
    }

    void ButtonClick() {
        PlayClickSound();
        Close();
    }

    std::vector<Ref<SignInItem>> mSignItems;
};

REGISTER_CLASS(SignInDialog);

}  // namespace keld
