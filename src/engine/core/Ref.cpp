/*
 * Reports a followed reference that has no live target; serial 0 marks one that was unset, since
 * objects' serials start at 1.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/Names.h"

namespace zelmar {

void ThrowBadReference(Handle handle, const char* context) {
  throw std::runtime_error(fmt::format("followed {} reference to {}",
                                       handle.serial == 0 ? "an unset" : "a destroyed",
                                       LastTemplateArgument(context)));
}

}  // namespace zelmar
