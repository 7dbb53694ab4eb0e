#pragma once

#include "engine/Engine.h"
#include "platform/Platform.h"
#include "platform/services/Services.h"

namespace zelmar {

/// Wrap every reply handed to these in `OnMainThread` (MainThreadRunner.h).
inline Services& OnlineServices() { return Engine::Get().GetPlatform().GetServices(); }

}  // namespace zelmar
