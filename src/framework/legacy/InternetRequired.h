#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

/// A check for a button to call: offline, it shows a pop-up for a moment.
class InternetRequired : public Component {
 public:
  static void Describe(TypeInfo<InternetRequired>& type);

  void CheckInternetConnection();

  Ref<SceneObject> internetRequiredPopup;
  bool isNetConnected = false;

 private:
  void HideObject();
};

}  // namespace zelmar
