#pragma once

#include <string>

#include "engine/scene/Routine.h"

namespace keld {

struct MailMessage;

/// Sends feedback from the game's mail account to itself. The account and its password are in the settings, and the
/// environment variable KELDRIMSTOW_MAIL_PASSWORD may stand in for the password.
struct EmailManager {
    static constexpr const char* SAVE_KEY_SEND_EMAIL_KEY = "SAVE_KEY_SEND_EMAIL_KEY";

    /// One try a day, whether or not it gets through.
    static void SendEmail(const std::string& title, const std::string& content);
    /// The mail that `SendEmail` sends, and the JSON text of its body.
    static MailMessage FeedbackMail(const std::string& title, const std::string& content);
    static std::string FeedbackBody(const std::string& content);
    /// Sends any mail in the background and logs a failure.
    static Routine _sendEmail(MailMessage mail);
};

}  // namespace keld
