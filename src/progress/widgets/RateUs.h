#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class Graphic;

/// Asks for stars. A good rating leads on to the store; a poor one is thanked for and goes no further.
class RateUs : public Component {
 public:
  static void Describe(TypeInfo<RateUs>& type);

  void SetStars(int count);
  void Rate();
  void Later();

  Ref<SceneObject> error, thanks;
  List<Ref<Graphic>> stars;
  /// The stars chosen.
  int index = 0;

 private:
  void OnStart() override { SetStars(index); }
};

}  // namespace zelmar
