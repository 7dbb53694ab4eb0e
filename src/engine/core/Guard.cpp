#include "engine/core/Guard.h"

#include "engine/Engine.h"
#include "engine/core/Object.h"
#include "platform/Log.h"

namespace zelmar {

void ReportException(const Object* source, std::string_view activity, const std::exception& error) {
  const std::string report = source ? fmt::format("{}, in {}: {}", source->Label(), activity, error.what())
                                    : fmt::format("In {}: {}", activity, error.what());
  LogError("{}", report);

  // A reporter that throws must not be told about itself for ever.
  static bool reporting = false;
  if (reporting || !Engine::Exists()) return;
  reporting = true;
  Engine::Get().onException.InvokeGuarded(report);
  reporting = false;
}

}  // namespace zelmar
