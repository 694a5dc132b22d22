#pragma once

#include "model/operations/Keeping.h"
#include "model/operations/Result.h"

namespace keld {

/// Runs an operation with a callback of its own as the last argument; true when it was done. The operation answers
/// at once, so that the caller can go on from it, and its change is kept as the game keeps it.
template <class Operation, class... Arguments>
bool Try(Operation operation, const Arguments&... arguments) {
    bool isDone = false;
    ApiHelper::KeepTogether(
        [&] { operation(arguments..., [&](int code, const auto&...) { isDone = code == ResultCode::kDone; }); }, {});
    return isDone;
}

}  // namespace keld
