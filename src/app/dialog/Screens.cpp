/*
 * Looks for the template before asking for the dialog, so a feature without a screen ends in a tip
 * instead of a failed request.
 */
#include "app/dialog/Screens.h"

#include "app/dialog/DialogManager.h"

namespace keld::GameFunction {

bool HasScreen(const std::string& path, bool isShow) {
    const bool exists = DialogManager::Instance()->HasTemplate(path);
    if (!exists && isShow) DialogManager::Instance()->AddTipDialog("Not open yet");
    return exists;
}

void OpenScreen(const std::string& path, Bag parameters) {
    if (HasScreen(path, true)) DialogManager::Instance()->CreateDialog(path, std::move(parameters));
}

}  // namespace keld::GameFunction
