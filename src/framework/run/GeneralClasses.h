#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

/// A marker that scenes may carry; it holds nothing and does nothing.
class GeneralClasses : public Component {};

}  // namespace zelmar
