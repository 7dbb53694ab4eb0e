#include "engine/Engine.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void RegisterEngineTypes() {
  // Objects and their pose
  RegisterType<SceneObject>();
}

}  // namespace zelmar
