/*
 * Builds HTTP requests and runs each in a routine that polls its transfer once a frame until it
 * ends. The callback and future forms share that routine and differ only in what they do with the
 * result. The common header and timeout are read while a request is built, so a later change does
 * not touch requests already under way.
 */
#include "publisher/web/WebRequest.h"

#include "engine/core/Global.h"
#include "engine/core/Logging.h"

namespace keld {
namespace {

constexpr int kTimeoutSeconds = 10;

struct SharedSettings {
    std::pair<std::string, std::string> header;
    int timeoutSeconds = kTimeoutSeconds;
};

bool IsPlain(std::string_view value) {
    // The parameter is an unsigned char because std::isalnum is undefined for negative values.
    // "abc 12" passes, while "abc-12" does not.
    const auto isAllowed = [](unsigned char c) { return c == ' ' || std::isalnum(c); };
    return !value.empty() && std::ranges::all_of(value, isAllowed);
}

HttpRequest Build(const std::string& method, const std::string& url, const std::string& content = {}) {
    HttpRequest request{url, method, {}, content, WebRequest::Timeout()};
    if (method != "GET") request.headers.emplace_back("Content-Type", "application/json");
    if (IsPlain(WebRequest::requestHeader().second)) request.headers.push_back(WebRequest::requestHeader());
    return request;
}

// The parameters are taken by value: the coroutine goes on after the caller has returned, and
// references to the caller's objects would dangle.
Routine Send(HttpRequest request, WebRequest::Callback onEnd) {
    Transfer transfer(request);
    // The wait comes before the first poll, so even a transfer that ends quickly is not answered
    // without waiting a frame.
    do {
        co_await WaitFrame();
    } while (!transfer.Poll());
    onEnd(transfer.Result());
}

void SendWithHandler(const HttpRequest& request, WebRequest::Callback onSuccess, WebRequest::Callback onError) {
    Send(request, [url = request.url, onSuccess, onError](const TransferResult& result) {
        if (!result.Succeeded()) LogError("{} answered {}: {}", url, result.status, result.error);
        // Either callback may be empty. A failure has been logged by then, even if nobody listens
        // for it.
        if (const auto& callback = result.Succeeded() ? onSuccess : onError) callback(result);
    });
}

Future<TransferResult> SendAsTask(const HttpRequest& request) {
    const Future<TransferResult> task;
    // A failed transfer fills the future as well, and nothing is logged on this path, so the
    // caller has to check the result itself.
    Send(request, [task](const TransferResult& result) { task.Set(result); });
    return task;
}

}  // namespace

std::pair<std::string, std::string>& WebRequest::requestHeader() { return Global<SharedSettings>().header; }

int& WebRequest::Timeout() { return Global<SharedSettings>().timeoutSeconds; }

void WebRequest::Get(const std::string& url, Callback onSuccess, Callback onError) {
    SendWithHandler(Build("GET", url), std::move(onSuccess), std::move(onError));
}

void WebRequest::Put(const std::string& url, const std::string& content, Callback onSuccess, Callback onError) {
    SendWithHandler(Build("PUT", url, content), std::move(onSuccess), std::move(onError));
}

void WebRequest::Post(const std::string& url, const std::string& content, Callback onSuccess, Callback onError) {
    SendWithHandler(Build("POST", url, content), std::move(onSuccess), std::move(onError));
}

Future<TransferResult> WebRequest::GetAsync(const std::string& url) { return SendAsTask(Build("GET", url)); }

Future<TransferResult> WebRequest::PutAsync(const std::string& url, const std::string& content) {
    return SendAsTask(Build("PUT", url, content));
}

Future<TransferResult> WebRequest::PostAsync(const std::string& url, const std::string& content) {
    return SendAsTask(Build("POST", url, content));
}

}  // namespace keld
