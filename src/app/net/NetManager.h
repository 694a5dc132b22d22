#pragma once

#include "app/core/CustomBehaviour.h"
#include "engine/core/Data.h"

namespace keld {

struct HttpRequest;

/// The JSON client of the optional server features. Every exchange ends with exactly one of its two callbacks, on the
/// main thread; either may be left out. A reply that holds a value the reader could not read fails.
class NetManager : public SceneSingleton<NetManager, CustomBehaviour> {
public:
    /// Gets the reply, which is null for an empty body.
    using Success = std::function<void(const Data& reply)>;
    using Failure = std::function<void(const std::string& error)>;

    /// The reply must be a JSON object.
    Routine Post(const std::string& url, const Data& body, Success success = {}, Failure fail = {});
    /// The reply may be any JSON value.
    Routine Get(const std::string& url, Success success = {}, Failure fail = {});

    /// Seconds after which an exchange fails.
    int Timeout = 10;

private:
    Routine Exchange(HttpRequest request, Success success, Failure fail);
};

struct NetHelper {
    /// The addresses that this machine's own name stands for.
    static std::vector<std::string> GetAddressIPs();
};

}  // namespace keld
