/*
 * Runs one Lua script against a playthrough without a window and reports the outcome as the exit
 * code. The command groups are flattened into one list, which first supplies the help text and
 * then, once the options are known, the functions handed to the script. The game's types and the
 * probe are registered before the playthrough is made. A standard exception from any of these
 * steps ends in main as a logged line and a failure code.
 */
#include <CLI/CLI.hpp>

#include "app/GameTypes.h"
#include "drive/Commands.h"
#include "drive/Probe.h"
#include "engine/reflection/TypeInfo.h"

namespace zelmar {
namespace {

constexpr std::array kCommandGroups{
    DeviceCommands, ServiceCommands, ObjectCommands, TouchCommands, MissionCommands, PictureCommands,
};

// The order of the groups, and of the commands within each, is also the order of the lines in the
// help.
std::vector<Command> AllCommands() {
  std::vector<Command> commands;
  for (const auto group : kCommandGroups) {
    for (const Command& command : group()) commands.push_back(command);
  }
  return commands;
}

std::string CommandHelp(const std::vector<Command>& commands) {
  std::string help = "Functions, beside Lua's standard library (* not with --player-only):\n";
  for (const Command& command : commands) {
    // Pads the usage to 38 columns but never cuts it: 30 characters get 8 spaces, while 38 or more
    // run straight into the purpose.
    help += fmt::format("{} {:<38}{}\n", command.reach == Reach::Cheat ? '*' : ' ', command.usage,
                        command.purpose);
  }
  return help;
}

int Main(int argc, char** argv) {
  std::vector<Command> commands = AllCommands();
  std::filesystem::path script;
  HeadlessOptions device;
  EngineOptions options;
  // Starts from the device's own size, so that copying it back after parsing changes nothing when
  // --size is absent.
  std::array size{device.screenSize.x, device.screenSize.y};
  bool playerOnly = false;

  CLI::App app("Plays Zelmar from a script, without a window and as fast as it can");
  app.add_option("script", script, "A Lua script")->required()->check(CLI::ExistingFile);
  app.add_option("--profile", device.profile, "The profile to play on, in place of a fresh one")
      ->type_name("DIR");
  app.add_option("--seed", device.seed,
                 "The seed of the game's random generator and of the script's math.random");
  app.add_flag("--draw", device.draw, "Make a GL context, which screenshots need");
  app.add_option("--size", size, "The size of the screen")
      ->delimiter('x')
      ->option_text("WxH")
      ->check(CLI::PositiveNumber);
  app.add_flag("--player-only", playerOnly, "Leave out the functions that do what no player could");
  app.add_option("--data", options.dataOverlays, "A data folder to search before the game's own")
      ->type_name("DIR")
      ->check(CLI::ExistingDirectory);
  // Parsing is what prints the help, so the footer must be set before it, and therefore lists the
  // starred functions even with --player-only.
  app.footer(CommandHelp(commands));
  // Returns from Main by itself after --help or a bad argument, so nothing below runs then.
  CLI11_PARSE(app, argc, argv);
  device.screenSize = {size[0], size[1]};
  if (playerOnly)
    std::erase_if(commands, [](const Command& command) { return command.reach == Reach::Cheat; });

  RegisterGameTypes();
  RegisterType<Probe>();
  Playthrough game(device, options);
  RunScript(script, game, commands);
  return EXIT_SUCCESS;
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
