/*
 * Registers the catalogue's list of maps and its five named maps with the engine's reflection,
 * each under its member's name.
 */
#include "world/terrain/SO_Maps.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void SO_Maps::Describe(TypeInfo<SO_Maps>& type) {
  type.Field("Maps", &SO_Maps::Maps)
      .Field("Africa", &SO_Maps::Africa)
      .Field("England", &SO_Maps::England)
      .Field("Europe", &SO_Maps::Europe)
      .Field("Pacific", &SO_Maps::Pacific)
      .Field("Snow", &SO_Maps::Snow);
}

}  // namespace zelmar
