/*
 * Sends a JSON request and turns what comes back into a parsed reply or an error text. Post and
 * Get only put the request together; Exchange polls the transfer once a frame and then reads the
 * body. Transfer errors and unreadable replies end up in the same error string, and whether that
 * is empty decides which callback runs.
 */
#include "app/net/NetManager.h"

#include "engine/core/Logging.h"
#include "engine/core/Text.h"
#include "engine/net/Addresses.h"
#include "engine/net/Transfer.h"

namespace keld {
namespace {

/// Throws for the first value that the reader could not read: a reply is taken whole or not at all, as no caller
/// reads one forgivingly.
void RefuseUnreadable(const Data& value) {
    if (value.IsError()) value.Fail(value.Text());
    for (const Data& item : value.Items()) RefuseUnreadable(item);
}

/// Throws when the body is not the JSON that was asked for.
Data ReadReply(const std::string& body, bool isPost) {
    if (isPost) LogInfo("返回数据：{}", Excerpt(body));
    // A blank body becomes a null value here, as the parser would refuse it.
    Data reply = TrimSpace(body).empty() ? Data() : ParseJson(body, "reply");
    RefuseUnreadable(reply);
    // Null is tested before the object rule, so an empty answer to a POST is a success with a null
    // reply, while a list or a number fails.
    if (reply.IsNull()) {
        LogWarn("数据为空");
    } else if (isPost && !reply.IsMap()) {
        reply.Fail("the reply is not a JSON object");
    }
    return reply;
}

}  // namespace

REGISTER_CLASS(NetManager);

Routine NetManager::Post(const std::string& url, const Data& body, Success success, Failure fail) {
    const std::string json = WriteJson(body);
    LogInfo("请求地址:{}", url);
    LogInfo("请求的数据：{}", json);
    return Exchange({url, "POST", {{"Content-Type", "application/json;charset=utf-8"}}, json, Timeout},
                    std::move(success), std::move(fail));
}

Routine NetManager::Get(const std::string& url, Success success, Failure fail) {
    return Exchange({url, "GET", {{"Content-Type", "application/json"}}, "", Timeout}, std::move(success),
                    std::move(fail));
}

Routine NetManager::Exchange(HttpRequest request, Success success, Failure fail) {
    Transfer transfer(request);
    // The wait comes before the first poll, so the callbacks do not run inside the call to Post or
    // Get, and the caller can finish its own work first.
    do {
        co_await WaitFrame();
    } while (!transfer.Poll());

    const TransferResult& result = transfer.Result();
    std::string error = result.error;
    Data reply;
    try {
        if (result.Succeeded()) reply = ReadReply(result.body, request.method == "POST");
    } catch (const DataError& unreadable) {
        error = unreadable.what();
    }
    // The callbacks run outside the try block, so a DataError thrown by a success handler is not
    // mistaken for an unreadable reply and does not set off the failure callback too.
    if (!error.empty()) {
        LogError("{}\n{}", error, Excerpt(result.body));
        if (fail) fail(error);
    } else if (success) {
        success(reply);
    }
}

std::vector<std::string> NetHelper::GetAddressIPs() { return LookUpAddresses(OwnHostName()); }

}  // namespace keld
