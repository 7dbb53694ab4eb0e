#pragma once

#include <string>

#include "engine/core/List.h"
#include "weapons/radar/UnitMap.h"

namespace zelmar {

class Camera;

/// The tactical map: the battle area from a fixed camera, with north at the top.
class FighterSateliteSystem : public UnitMap {
 public:
  struct MapItemInfo {
    static void Describe(TypeInfo<MapItemInfo>& type);

    std::string tag;
    Ref<Texture> sprite;
    Color color;
  };

  static void Describe(TypeInfo<FighterSateliteSystem>& type);

  FighterSateliteSystem();

  Ref<SceneObject> sateliteCameraRoot;
  Ref<Camera> sateliteCamera;
  List<MapItemInfo> mapItemInfos;

 private:
  void OnLateFrame() override;
  void Draw() override;

  bool IsInView(const SceneObject& unit) const;
};

}  // namespace zelmar
