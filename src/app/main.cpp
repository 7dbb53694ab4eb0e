#include <CLI/CLI.hpp>

#include "app/GameTypes.h"
#include "engine/Engine.h"
#include "engine/data/DataCheck.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessPlatform.h"

namespace zelmar {
namespace {

int RunDataCheck(const EngineOptions& options) {
  HeadlessPlatform platform;
  const Engine engine(platform, options);
  const int faults = CheckData();
  LogInfo("{} faults in the data", faults);
  return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Main(int argc, char** argv) {
  EngineOptions options;
  bool checkData = false;

  CLI::App app("Zelmar, a jet-fighter combat game");
  app.add_flag("--check-data", checkData, "Load all the data, report every fault and stop");
  app.add_option("--data", options.dataOverlays, "A data folder to search before the game's own");
  CLI11_PARSE(app, argc, argv);

  RegisterGameTypes();
  return RunDataCheck(options);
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
