#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zelmar {

/// How a service answers; it may be called on any thread.
template <class... Args>
using Reply = std::function<void(Args...)>;

/// Why a request failed; empty when it succeeded.
using ServiceError = std::optional<std::string>;

}  // namespace zelmar
