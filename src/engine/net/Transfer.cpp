#include "engine/net/Transfer.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/Text.h"

namespace keld {
namespace {

constexpr int kBytesPerMbBits = 20;
constexpr size_t kMaxReplyBytes = size_t{16} << kBytesPerMbBits;
constexpr long kMaxRedirects = 8;
constexpr long kMailTimeoutSeconds = 100;
constexpr int kFirstErrorStatus = 400;
constexpr const char* kWebProtocols = "http,https";
constexpr std::string_view kLocationHeader = "location:";
constexpr int kRedirectClass = 3;
constexpr int kStatusesPerClass = 100;

using ParsedUrl = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

/// A part of a parsed address, in lower case; empty when it has none.
std::string PartOf(const ParsedUrl& url, CURLUPart part, unsigned int flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url.get(), part, &text, flags) != CURLUE_OK) return "";
    std::string lower(text);
    curl_free(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

/// "scheme://host:port" of an address, which may be relative to `base`; empty when it names no server.
std::string ServerOf(const std::string& address, const char* base = nullptr) {
    const ParsedUrl url(curl_url(), &curl_url_cleanup);
    if (base && curl_url_set(url.get(), CURLUPART_URL, base, 0) != CURLUE_OK) return "";
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK) return "";
    const std::string scheme = PartOf(url, CURLUPART_SCHEME), host = PartOf(url, CURLUPART_HOST),
                      port = PartOf(url, CURLUPART_PORT, CURLU_DEFAULT_PORT);
    return scheme.empty() || host.empty() ? "" : fmt::format("{}://{}:{}", scheme, host, port);
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && std::ranges::equal(text.substr(0, start.size()), start, [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

/// A line break in a header would start a header of the sender's choosing.
std::string OneLine(std::string text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
    return text;
}

/// Header text in UTF-8, as the encoded words of RFC 2047 unless it is plain ASCII.
std::string EncodeHeaderText(const std::string& text) {
    if (std::ranges::all_of(text, [](unsigned char c) { return c >= ' ' && c <= '~'; })) {
        return text;
    }
    constexpr int kBytesPerWord = 15;
    std::string encoded = "=?UTF-8?Q?";
    int bytesInWord = 0;
    for (unsigned char c : text) {
        const bool startsCharacter = (c & 0xC0) != 0x80;
        if (bytesInWord >= kBytesPerWord && startsCharacter) {
            encoded += "?=\r\n =?UTF-8?Q?";
            bytesInWord = 0;
        }
        encoded += fmt::format("={:02X}", c);
        ++bytesInWord;
    }
    return encoded + "?=";
}

void StartLibrary() {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) {
        throw std::runtime_error(curl_easy_strerror(started));
    }
}

}  // namespace

struct Transfer::State {
    State(const std::string& url, const std::string& certificateFile, long timeoutSeconds) {
        StartLibrary();
        multi = curl_multi_init();
        easy = curl_easy_init();
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_TIMEOUT, timeoutSeconds);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Never wait for a name look-up that is being abandoned.
        Set(CURLOPT_ERRORBUFFER, errorText);
        Set(CURLOPT_WRITEFUNCTION, &CollectBody);
        Set(CURLOPT_WRITEDATA, this);
        if (!certificateFile.empty()) {
            Set(CURLOPT_CAINFO, certificateFile.c_str());
        }
    }

    ~State() {
        // An abandoned exchange gets no time to end politely, which would wait out its time limit on a silent server.
        if (!done) Set(CURLOPT_TIMEOUT_MS, 1L);
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_mime_free(content);
        curl_slist_free_all(headers);
        curl_slist_free_all(recipients);
    }

    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(easy, option, value);
    }

    void AddHeader(const std::string& name, const std::string& value) {
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    }

    void Start() {
        Set(CURLOPT_HTTPHEADER, headers);
        curl_multi_add_handle(multi, easy);
    }

    void Finish(CURLcode code) {
        done = true;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        result.status = static_cast<int>(status);
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header));) {
            result.headers.emplace_back(header->name, header->value);
        }
        if (!refusal.empty()) {
            result.error = refusal;
        } else if (code == CURLE_OUT_OF_MEMORY && isReadingHeader) {
            // The library stores a header line of at most 100 kB and says no more than that it ran out of memory.
            result.error = "The reply's header was too large";
        } else if (code != CURLE_OK) {
            result.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
        } else if (status >= kFirstErrorStatus) {
            result.error = fmt::format("The server answered with status {}", status);
        }
    }

    /// Reads the header of each web reply, a line at a time.
    void WatchHeaders() {
        isReadingHeader = true;
        Set(CURLOPT_HEADERFUNCTION, &ReadHeaderLine);
        Set(CURLOPT_HEADERDATA, this);
    }

    /// Lets the exchange be sent on only to the server that it was sent to.
    void StayWith(const std::string& server) { home = server; }

    /// Notes whether the header goes on, and watches for redirects where the exchange must stay with `home`.
    static size_t ReadHeaderLine(char* data, size_t unit, size_t size, void* target) {
        State& state = *static_cast<State*>(target);
        // Each reply of a redirect has a header of its own, which a blank line ends.
        state.isReadingHeader = !TrimSpace(std::string_view(data, size)).empty();
        return state.home.empty() ? size : WatchRedirect(data, unit, size, target);
    }

    /// Stops at a redirect to another server; such a header answers 0, which ends the exchange.
    static size_t WatchRedirect(char* data, size_t, size_t size, void* target) {
        State& state = *static_cast<State*>(target);
        const std::string_view line(data, size);
        long status = 0;
        curl_easy_getinfo(state.easy, CURLINFO_RESPONSE_CODE, &status);
        if (status / kStatusesPerClass != kRedirectClass || !StartsWithIgnoringCase(line, kLocationHeader)) {
            return size;
        }
        char* current = nullptr;
        curl_easy_getinfo(state.easy, CURLINFO_EFFECTIVE_URL, &current);
        const std::string location(TrimSpace(line.substr(kLocationHeader.size())));
        const std::string next = ServerOf(location, current);
        if (next == state.home) return size;
        state.refusal = fmt::format("{} sent the request on to another server ({}); it was not followed", state.home,
                                    next.empty() ? "an unreadable address" : next);
        return 0;
    }

    /// Keeps the body up to its limit; past it, answers 0, which ends the exchange.
    static size_t CollectBody(char* data, size_t, size_t size, void* target) {
        State& state = *static_cast<State*>(target);
        std::string& body = state.result.body;
        if (body.size() + size > kMaxReplyBytes) {
            state.refusal = fmt::format("The reply was larger than {} MB", kMaxReplyBytes >> kBytesPerMbBits);
            return 0;
        }
        body.append(data, size);
        return size;
    }

    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    curl_slist* recipients = nullptr;
    curl_mime* content = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    bool done = false;
    /// The only server that may answer; empty for any.
    std::string home;
    /// Why the exchange was ended from here; empty when it was not.
    std::string refusal;
    /// A web reply's header is awaited or being read.
    bool isReadingHeader = false;
    TransferResult result;
};

Transfer::Transfer(const HttpRequest& request)
    : mState(std::make_unique<State>(request.url, request.certificateFile, std::max(request.timeoutSeconds, 1))) {
    State& state = *mState;
    state.Set(CURLOPT_PROTOCOLS_STR, kWebProtocols);
    const std::string server = ServerOf(request.url);
    state.Set(CURLOPT_REDIR_PROTOCOLS_STR, server.starts_with("https:") ? "https" : kWebProtocols);
    state.Set(CURLOPT_FOLLOWLOCATION, 1L);
    state.Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    state.WatchHeaders();
    if (request.method == "HEAD") {
        state.Set(CURLOPT_NOBODY, 1L);
    } else if (request.method != "GET") {
        // What is sent goes to the server that it was meant for, or nowhere.
        state.StayWith(server);
        state.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        state.Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        if (request.method != "POST") {
            state.Set(CURLOPT_CUSTOMREQUEST, OneLine(request.method).c_str());
        }
    }
    for (const auto& [name, value] : request.headers) {
        state.AddHeader(OneLine(name), OneLine(value));
    }
    state.Start();
}

Transfer::Transfer(const MailMessage& mail)
    : mState(std::make_unique<State>(fmt::format("smtp://{}:{}", mail.host, mail.port), mail.certificateFile,
                                     kMailTimeoutSeconds)) {
    State& state = *mState;
    const std::string from = OneLine(mail.from);
    const std::string to = OneLine(mail.to);
    state.Set(CURLOPT_PROTOCOLS_STR, "smtp");
    state.Set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    state.Set(CURLOPT_USERNAME, from.c_str());
    state.Set(CURLOPT_PASSWORD, mail.password.c_str());
    state.Set(CURLOPT_MAIL_FROM, from.c_str());
    state.recipients = curl_slist_append(nullptr, to.c_str());
    state.Set(CURLOPT_MAIL_RCPT, state.recipients);

    state.AddHeader("From", from);
    state.AddHeader("To", to);
    state.AddHeader("Subject", EncodeHeaderText(OneLine(mail.subject)));
    state.content = curl_mime_init(state.easy);
    curl_mimepart* text = curl_mime_addpart(state.content);
    curl_mime_data(text, mail.body.data(), mail.body.size());
    curl_mime_type(text, "text/plain; charset=utf-8");
    curl_mime_encoder(text, "quoted-printable");
    state.Set(CURLOPT_MIMEPOST, state.content);
    state.Start();
}

Transfer::~Transfer() = default;

bool Transfer::Poll() {
    State& state = *mState;
    if (state.done) {
        return true;
    }
    int count = 0;
    if (curl_multi_perform(state.multi, &count) != CURLM_OK) {
        state.Finish(CURLE_FAILED_INIT);
    } else if (const CURLMsg* message = curl_multi_info_read(state.multi, &count)) {
        state.Finish(message->data.result);
    }
    return state.done;
}

const TransferResult& Transfer::Result() const { return mState->result; }

std::string UrlEncode(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), &curl_free);
    return encoded ? encoded.get() : "";
}

}  // namespace keld
