/*
 * Makes a loader from a template and has it load a scene by name or reload the active one. The
 * static calls create the loader and pass on to the member calls, which empty the bar and start
 * RunLoad. Two writers take turns on the bar: OnFrame fills the first share by time alone, and
 * RunLoad fills the rest from the load's progress.
 */
#include "framework/legacy/TemplateSceneLoader.h"

#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Image.h"
#include "services/legacy/AdsEngineManager.h"

namespace zelmar {
namespace {
constexpr float kFakeSeconds = 2;
constexpr float kFakeShare = 0.3f;
// The two waits add up to 2.75 s, longer than kFakeSeconds. If they were shorter, OnFrame would
// still be writing to the bar when RunLoad begins to.
constexpr float kFirstWaitSeconds = 0.75f;
constexpr float kAdSeconds = 2;
}  // namespace

void TemplateSceneLoader::Describe(TypeInfo<TemplateSceneLoader>& type) {
  type.Field("adholder", &TemplateSceneLoader::adholder)
      .Field("progressBar", &TemplateSceneLoader::progressBar);
}

Ref<TemplateSceneLoader> TemplateSceneLoader::Create(bool showAd) {
  const Ref<TemplateSceneLoader> loader =
      Instantiate(Assets::Template("SceneLoader"))->GetComponent<TemplateSceneLoader>();
  loader->_showAd = showAd;
  return loader;
}

void TemplateSceneLoader::LoadScene(const std::string& name, bool showAd) { Create(showAd)->LoadScene(name); }

void TemplateSceneLoader::ReloadCurrentScene(bool showAd) { Create(showAd)->ReloadCurrentScene(); }

void TemplateSceneLoader::LoadScene(const std::string& name) {
  progressBar->SetFillAmount(0);
  StartRoutine(RunLoad(name));
}

void TemplateSceneLoader::ReloadCurrentScene() { LoadScene(SceneManager::Active().name); }

void TemplateSceneLoader::OnFrame() {
  _time += Time::Delta();
  // After one second this gives 1 / 2 * 0.3 = 0.15. Past two seconds it leaves the bar alone.
  if (_time <= kFakeSeconds) progressBar->SetFillAmount(_time / kFakeSeconds * kFakeShare);
}

// Takes the name by value because the routine goes on after its caller has returned, when a
// reference could dangle.
Routine TemplateSceneLoader::RunLoad(std::string name) {
  co_await Seconds(kFirstWaitSeconds);
  const Ref<AdsEngineManager> ads = AdsEngineManager::Instance;
  adholder->SetActive(ads && ads->isLargeBannerReady());
  co_await Seconds(kAdSeconds);

  const Ref<SceneLoad> load = SceneManager::LoadAsync(name);
  while (load && load->Progress() < SceneLoad::kReadyProgress) {
    // Maps the load's progress onto the share that is left: 0.5 gives 0.3 + 0.7 * 0.5 = 0.65.
    progressBar->SetFillAmount(kFakeShare + (1 - kFakeShare) * load->Progress());
    co_await NextFrame();
  }
  // The loop ends without drawing the progress that ended it, so that last value is drawn here.
  if (load) progressBar->SetFillAmount(kFakeShare + (1 - kFakeShare) * load->Progress());
  adholder->SetActive(false);
  co_await NextFrame();
}

}  // namespace zelmar
