#pragma once

#include "engine/reflection/TypeInfo.h"

namespace zelmar {

/// Lists the afterburner flames and wing vortices with their figures, which a jet's configuration and the
/// flight model that the jet's build copies them into both carry under the same names.
template <class T>
void DescribeEffectFigures(TypeInfo<T>& type) {
  type.Field("tailFlameArray", &T::tailFlameArray)
      .Field("tailFlameMaxSpeed", &T::tailFlameMaxSpeed)
      .Field("tailFlameSpeedDamping", &T::tailFlameSpeedDamping)
      .Field("lowG_Vortexes", &T::lowG_Vortexes)
      .Field("lowG_VortexMaxSpeed", &T::lowG_VortexMaxSpeed)
      .Field("lowG_VortexSpeedDamping", &T::lowG_VortexSpeedDamping)
      .Field("lowG_VortexMaxAlpha", &T::lowG_VortexMaxAlpha)
      .Field("lowG_VortexAlphaDamping", &T::lowG_VortexAlphaDamping)
      .Field("show_LowG_Vortex_Min_CA", &T::show_LowG_Vortex_Min_CA)
      .Field("highG_Vortexes", &T::highG_Vortexes)
      .Field("highG_VortexMaxAlpha", &T::highG_VortexMaxAlpha)
      .Field("highG_VortexAlphaDamping", &T::highG_VortexAlphaDamping)
      .Field("show_HighG_Vortex_Min_CA", &T::show_HighG_Vortex_Min_CA);
}

}  // namespace zelmar
