#pragma once

#include "model/operations/Result.h"

namespace keld {

/// Runs an operation with a callback of its own as the last argument; true when it was done.
template <class Operation, class... Arguments>
bool Try(Operation operation, const Arguments&... arguments) {
    bool isDone = false;
    operation(arguments..., [&](int code, const auto&...) { isDone = code == ResultCode::kDone; });
    return isDone;
}

}  // namespace keld
