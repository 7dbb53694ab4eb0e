/*
 * Registers a promoted game's name, texts, address and icon for the reflection layer; the asset is
 * plain data with no behaviour.
 */
#include "progress/promotion/SO_InHouseAd.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/render/resources/Texture.h"

namespace zelmar {

void SO_InHouseAd::Describe(TypeInfo<SO_InHouseAd>& type) {
  type.Field("Name", &SO_InHouseAd::Name)
      .Field("Title", &SO_InHouseAd::Title)
      .Field("Description", &SO_InHouseAd::Description)
      .Field("URL", &SO_InHouseAd::URL)
      .Field("Icon", &SO_InHouseAd::Icon);
}

}  // namespace zelmar
