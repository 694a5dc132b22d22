#pragma once

#include <string>

#include "engine/scene/Routine.h"

namespace keld {

struct MailMessage;

/// Sends feedback from the game's mail account to itself. The account is in the settings, and its password in the
/// environment variable KELDRIMSTOW_MAIL_PASSWORD.
struct EmailManager {
    static constexpr const char* SAVE_KEY_SEND_EMAIL_KEY = "SAVE_KEY_SEND_EMAIL_KEY";

    /// One try a day, whether or not it gets through.
    static void SendEmail(const std::string& title, const std::string& content);
    /// The JSON text that `SendEmail` sends.
    static std::string FeedbackBody(const std::string& content);
    /// Sends any mail in the background and logs a failure.
    static Routine _sendEmail(MailMessage mail);
};

}  // namespace keld
