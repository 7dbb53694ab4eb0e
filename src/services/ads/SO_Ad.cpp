#include "services/ads/SO_Ad.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void ClsAdData::Describe(TypeInfo<ClsAdData>& type) {
  type.Field("AdUnitId", &ClsAdData::AdUnitId)
      .Field("IsOn", &ClsAdData::IsOn)
      .Field("IsPreload", &ClsAdData::IsPreload)
      .Field("IsImmortal", &ClsAdData::IsImmortal)
      .Field("CooldownTime", &ClsAdData::CooldownTime);
}

void ClsAdProperties::Describe(TypeInfo<ClsAdProperties>& type) {
  type.Field("IsOn", &ClsAdProperties::IsOn).Field("IsFullPageAd", &ClsAdProperties::IsFullPageAd);
}

void SO_Ad::Describe(TypeInfo<SO_Ad>& type) {
  type.Base<SO_AdBase>().Field("_data", &SO_Ad::_data).Field("_properties", &SO_Ad::_properties);
}

}  // namespace zelmar
