/*
 * Offers the preference key names as operations that can be called by name.
 */
#include "progress/widgets/CustomPrefKeys.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void CustomPrefKeys::Describe(TypeInfo<CustomPrefKeys>& type) {
  // Each function returns the very name it is registered under. Values are stored under these
  // strings, so a changed string no longer finds them.
  type.Operation("active_Jet", &CustomPrefKeys::active_Jet)
      .Operation("unlock_Jets", &CustomPrefKeys::unlock_Jets)
      .Operation("game_Sound", &CustomPrefKeys::game_Sound)
      .Operation("game_Music", &CustomPrefKeys::game_Music)
      .Operation("game_Controls", &CustomPrefKeys::game_Controls)
      .Operation("game_Init", &CustomPrefKeys::game_Init)
      .Operation("tutorialDone", &CustomPrefKeys::tutorialDone)
      .Operation("jetPurchased", &CustomPrefKeys::jetPurchased);
}

}  // namespace zelmar
