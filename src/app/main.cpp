/*
 * Turns the command line into options for the engine and the device, registers the game's types,
 * and then either checks the data on a headless platform or opens a window and plays. Each mode
 * builds its platform first and its engine on top. A standard exception that escapes from either
 * is logged and ends the program with a failing exit code.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/GameTypes.h"
#include "engine/Engine.h"
#include "engine/data/DataCheck.h"
#include "engine/scene/SceneManager.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlPlatform.h"

namespace zelmar {
namespace {

constexpr int kLargestWindow = 16384;

int RunDataCheck(const EngineOptions& options) {
  HeadlessPlatform platform;
  // The engine needs a name although nothing here uses it: an unnamed temporary would be destroyed
  // before `CheckData` runs.
  const Engine engine(platform, options);
  const int faults = CheckData();
  LogInfo("{} faults in the data", faults);
  return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Play(const SdlOptions& device, const EngineOptions& options, bool firstFrameOnly) {
  // Declared before the engine so that it is destroyed after it; the engine's destructor still
  // saves preferences through the platform.
  const std::unique_ptr<Platform> platform = OpenSdlPlatform(device);
  Engine engine(*platform, options);
  SceneManager::Load(0);
  if (firstFrameOnly) {
    engine.RunFrame();
    std::cout << "The first frame is shown" << std::endl;
    return EXIT_SUCCESS;
  }
  while (!engine.IsQuitting()) engine.RunFrame();
  return EXIT_SUCCESS;
}

int Main(int argc, char** argv) {
  EngineOptions options;
  SdlOptions device;
  // Starts from the device's own window size, which therefore stands when `--size` is not given.
  // `1280x720` is split at the x into 1280 and 720, and each must lie from 1 to `kLargestWindow`.
  std::array size{device.windowSize.x, device.windowSize.y};
  bool checkData = false;
  bool firstFrameOnly = false;

  CLI::App app("Zelmar, a jet-fighter combat game");
  app.add_option("--profile", device.profile, "The folder that holds progress and settings")
      ->type_name("DIR");
  app.add_option("--size", size, "The size of the window")
      ->delimiter('x')
      ->option_text("WxH")
      ->check(CLI::Range(1, kLargestWindow));
  app.add_flag("--fullscreen", device.fullScreen, "Start in full screen (F11 switches)");
  app.add_option("--seed", device.seed, "The seed of the random generator");
  app.add_flag("--check-data", checkData, "Load all the data, report every fault and stop");
  app.add_flag("--first-frame", firstFrameOnly, "Show one frame, say so and stop");
  app.add_option("--data", options.dataOverlays, "A data folder to search before the game's own")
      ->type_name("DIR")
      ->check(CLI::ExistingDirectory);
  // Returns from `Main` by itself after a bad option or a request for help, so no platform is
  // opened then.
  CLI11_PARSE(app, argc, argv);
  device.windowSize = {size[0], size[1]};

  RegisterGameTypes();
  return checkData ? RunDataCheck(options) : Play(device, options, firstFrameOnly);
}

}  // namespace
}  // namespace zelmar

int main(int argc, char** argv) {
  try {
    return zelmar::Main(argc, argv);
  } catch (const std::exception& error) {
    zelmar::LogError("{}", error.what());
    return EXIT_FAILURE;
  }
}
