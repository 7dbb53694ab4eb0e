#pragma once

#include <stdexcept>

namespace zelmar {

/// The machine cannot do something the game needs. The text is fit to be shown to the player.
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zelmar
