/*
 * Switches the game's language: the code is set in Localization and the user record before the
 * texts are translated, and listeners hear last.
 */
#include "ui/hub/settings/LanguageSwitch.h"

#include "app/core/Constant.h"
#include "app/core/MessageManager.h"
#include "model/record/UserModel.h"
#include "publisher/localization/Localization.h"

namespace keld {

void SwitchLanguageTo(const std::string& code) {
    Localization::forcedLanguage() = code;
    UserModel::Instance().ChooseLanguage(code);
    Localization::TranslateAll();
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_CHANGE_LAUANGE);
}

}  // namespace keld
