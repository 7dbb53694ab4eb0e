#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class Image;

/// A loader made from the template "SceneLoader" for a single load by name: a fake first 30 % over two
/// seconds, then the load's own progress, with a large banner beside the bar when one is ready.
class TemplateSceneLoader : public Component {
 public:
  static void Describe(TypeInfo<TemplateSceneLoader>& type);

  static void LoadScene(const std::string& name, bool showAd);
  static void ReloadCurrentScene(bool showAd);

  void LoadScene(const std::string& name);
  void ReloadCurrentScene();

  Ref<SceneObject> adholder;
  Ref<Image> progressBar;

 private:
  static Ref<TemplateSceneLoader> Create(bool showAd);
  void OnFrame() override;
  Routine RunLoad(std::string name);

  float _time = 0;
  bool _showAd = false;
};

}  // namespace zelmar
