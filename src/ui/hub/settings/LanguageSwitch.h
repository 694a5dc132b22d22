#pragma once

#include <string>

namespace keld {

/// Speaks the language of `code` from now on and after a restart: every label on screen, and the screens that
/// compose their texts, which hear `MSG_NOTIFY_CHANGE_LAUANGE`.
void SwitchLanguageTo(const std::string& code);

}  // namespace keld
