#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/net/Transfer.h"
#include "engine/scene/Routine.h"

namespace keld {

/// Sends web requests with a JSON body, and answers on the main thread through callbacks or a future.
class WebRequest {
public:
    using Callback = std::function<void(const TransferResult&)>;

    /// A header for every request. It is sent only when its value is made of letters, digits and spaces.
    static std::pair<std::string, std::string>& requestHeader();
    /// Seconds after which a request fails; 10 unless changed.
    static int& Timeout();

    static void Get(const std::string& url, Callback onSuccess, Callback onError);
    static void Put(const std::string& url, const std::string& content, Callback onSuccess, Callback onError);
    static void Post(const std::string& url, const std::string& content, Callback onSuccess, Callback onError);

    static Future<TransferResult> GetAsync(const std::string& url);
    static Future<TransferResult> PutAsync(const std::string& url, const std::string& content);
    static Future<TransferResult> PostAsync(const std::string& url, const std::string& content);

    static bool HadErrors(const TransferResult& request) { return !request.Succeeded(); }
    static bool HadErrors(const Future<TransferResult>& task) { return task.IsReady() && HadErrors(task.Get()); }
};

}  // namespace keld
