#include "app/audio/AudioManager.h"
#include "app/dialog/BaseDialog.h"

namespace keld {

/// Tells whom the game suits; opened from the loading screen.
class SuitableAgeDialog : public BaseDialog {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        fields.Method("ButtonClick", [this](const Value&) {
            AudioManager::Instance()->PlayDefaultClickSound();
            Close();
        });
    }
};

REGISTER_CLASS(SuitableAgeDialog);

}  // namespace keld
