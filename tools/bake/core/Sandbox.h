#pragma once

#include <memory>

#include "bake/core/Job.h"

struct lua_State;

namespace zelmar {

/// Runs the job's source in a new interpreter and leaves what it returns on the stack, or throws.
/// The script sees no files but those it requires from the art folder, no clock and no unseeded chance.
std::shared_ptr<lua_State> RunInSandbox(Job& job);

}  // namespace zelmar
