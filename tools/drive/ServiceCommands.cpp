/*
 * Shows scripts the logged analytics events, spoils requests on the simulated services' link, and
 * tells where a profile file lies.
 */
#include "drive/Commands.h"
#include "engine/reflection/TypeInfo.h"

namespace zelmar {
namespace {

Value Events(Playthrough& game, const Arguments&) { return ToValue(game.Events()); }

Value SetTrouble(Playthrough& game, const Arguments& arguments) {
  const std::optional<Trouble> trouble = TroubleNamed(arguments.Text(1));
  // An unknown kind is refused before the link is touched, so a misspelt one leaves the earlier
  // trouble as it was.
  if (!trouble) arguments[1].ThrowExpected("none, fail, stall or other-thread");
  game.GetPlatform().GetServices().Link().SetTrouble(arguments.Text(0), *trouble);
  return {};
}

Value ProfileFile(Playthrough& game, const Arguments& arguments) {
  // Gives the path as text, which a script can open with Lua's own io library.
  return game.GetPlatform().GetProfile().PathOf(arguments.Text(0)).string();
}

}  // namespace

std::vector<Command> ServiceCommands() {
  return {
      {"events()", "the analytics names in the order logged, such as \"v1_Game_Launched\"", Events},
      {"trouble(scope, kind)", "spoils a request, a service or \"*\": fail, stall, other-thread or none",
       SetTrouble},
      {"profile_file(name)", "the path of a file in the profile, such as \"remote-config.json\"",
       ProfileFile},
  };
}

}  // namespace zelmar
