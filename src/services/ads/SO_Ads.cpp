#include "services/ads/SO_Ads.h"

#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void SO_Ads::Describe(TypeInfo<SO_Ads>& type) { type.Field("AllAds", &SO_Ads::AllAds); }

Ref<SO_Ads> SO_Ads::Instance() { return Assets::Singleton<SO_Ads>(); }

}  // namespace zelmar
