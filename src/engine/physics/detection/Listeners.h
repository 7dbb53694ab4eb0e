#pragma once

#include "engine/core/Guard.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

/// Makes a guarded call to each running component of the object that is a `ContactListener`.
template <class Call>
void TellListeners(const SceneObject& object, std::string_view activity, Call call) {
  for (const Ref<ContactListener>& listener : object.GetComponents<ContactListener>()) {
    const Ref<Component> component = listener.As<Component>();
    if (component && component->IsRunning()) Guard(component.Get(), activity, [&] { call(*listener); });
  }
}

}  // namespace zelmar
