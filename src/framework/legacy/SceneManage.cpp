/*
 * Keeps the first instance across scene loads and destroys the object of a later one; a static
 * call sets the flag on the instance kept.
 */
#include "framework/legacy/SceneManage.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace zelmar {

void SceneManage::Describe(TypeInfo<SceneManage>& type) {
  type.Field("gamePlayed", &SceneManage::gamePlayed);
}

void SceneManage::MarkGamePlayed() {
  // Without an instance the call is dropped, not remembered for later.
  if (instance) instance->gamePlayed = 1;
}

void SceneManage::OnCreate() {
  if (instance && instance != Ref<SceneManage>(this)) return Destroy(Owner());
  instance = this;
  Owner().KeepAcrossScenes();
}

}  // namespace zelmar
