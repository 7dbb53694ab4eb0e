#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/Platform.h"

namespace zelmar {

struct SdlOptions {
  /// Empty gives the player's usual profile.
  std::filesystem::path profile;
  /// A new one for every run unless given.
  std::optional<std::uint64_t> seed;
  glm::ivec2 windowSize = {1280, 720};
  bool fullScreen = false;
};

/// Opens the profile, the window and the sound device. Throws PlatformError if the game cannot run here.
std::unique_ptr<Platform> OpenSdlPlatform(const SdlOptions& options);

}  // namespace zelmar
