#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace keld {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// One HTTP or HTTPS request. Other kinds of address are refused, also after a redirect; after an https address only
/// https is followed. A request that sends a body (any method but GET and HEAD) follows redirects only to the same
/// scheme, host and port, and fails on any other.
struct HttpRequest {
    std::string url;
    std::string method = "GET";
    HttpHeaders headers = {};
    std::string body = {};
    /// The whole exchange fails when it takes longer than this many seconds, at least one.
    int timeoutSeconds = 10;
    /// Certificates to trust in place of the system's; empty for the system's.
    std::string certificateFile = {};
};

/// One plain-text mail. It is only ever sent over STARTTLS, logged in as `from`.
struct MailMessage {
    std::string host;
    int port = 0;
    std::string from;
    std::string password;
    std::string to;
    std::string subject;
    std::string body;
    /// Certificates to trust in place of the system's; empty for the system's.
    std::string certificateFile = {};
};

struct TransferResult {
    /// Why it failed; empty on success. An HTTP status of 400 or more is a failure.
    std::string error;
    /// The server's last status code; 0 when it never answered.
    int status = 0;
    HttpHeaders headers;
    std::string body;

    bool Succeeded() const { return error.empty(); }
};

/// A network exchange in flight. It never blocks and has no thread: its owner polls it once a frame, so the answer
/// arrives on the main thread. Destroying it abandons the exchange at once. Certificates and host names are always
/// checked.
class Transfer {
public:
    explicit Transfer(const HttpRequest& request);
    explicit Transfer(const MailMessage& mail);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    /// Moves the exchange on; true once it has ended.
    bool Poll();
    /// Complete once `Poll` has answered true.
    const TransferResult& Result() const;

private:
    struct State;
    std::unique_ptr<State> mState;
};

/// Percent-encodes all but letters, digits and "-._~".
std::string UrlEncode(const std::string& text);

}  // namespace keld
