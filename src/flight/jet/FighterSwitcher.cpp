/*
 * Builds the player's jet by putting a model under the player object and copying its configuration
 * into the player's systems. Both entry points look up a template path in one table, either from
 * the component's own fields or from the stored preferences, and pass it to a create method of
 * their own. There the systems are checked first, then the model is added, its configuration is
 * read and removed, and the model of an earlier switch is destroyed. The child name `kModelName`
 * links one switch to the next.
 */
#include "flight/jet/FighterSwitcher.h"

#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "engine/ui/text/Text.h"
#include "flight/jet/FighterConfiguration.h"
#include "framework/prefs/PrefKeys.h"
#include "framework/prefs/Prefs.h"
#include "missions/cameras/CameraManager.h"
#include "missions/player/PlayerHandler.h"
#include "platform/Log.h"
#include "services/analytics/CrashReporter.h"

namespace zelmar {
namespace {

constexpr char kModelName[] = "FighterPrefab";

using FighterType = FighterSwitcher::FighterType;

struct JetModel {
  FighterType type;
  int color;
  const char* path;
  /// Also stands in for the colours that its jet does not come in.
  bool fallback = true;
};

// Row order matters, since the first fitting row wins: a jet's fallback row comes after its other
// colours, or it would be taken for them too. For the F35, colour 1 stops at Light, while a colour
// of 7 fits none of the first three rows and ends at Desert.
constexpr JetModel kModels[] = {
    {FighterType::F22, 0, FighterSwitcher::m_F22_Camouflage_Path, false},
    {FighterType::F22, 1, FighterSwitcher::m_F22_Desert_Path},
    {FighterType::F35, 0, FighterSwitcher::m_F35_Gray_Path, false},
    {FighterType::F35, 1, FighterSwitcher::m_F35_Light_Path, false},
    {FighterType::F35, 2, FighterSwitcher::m_F35_Dark_Path, false},
    {FighterType::F35, 3, FighterSwitcher::m_F35_Desert_Path},
    {FighterType::F18, 0, FighterSwitcher::m_F18_Camouflage_Path, false},
    {FighterType::F18, 1, FighterSwitcher::m_F18_Gray_Path, false},
    {FighterType::F18, 2, FighterSwitcher::m_F18_Dark_Path},
    {FighterType::J20, 0, FighterSwitcher::m_J20_Gray_Path, false},
    {FighterType::F20, 0, FighterSwitcher::m_F20_Path},
    {FighterType::F16, 0, FighterSwitcher::m_F16_A_Path},
    {FighterType::F5, 0, FighterSwitcher::m_F5_E_Path},
    {FighterType::F4, 0, FighterSwitcher::m_F4_E_Path},
    {FighterType::Mirage2000, 0, FighterSwitcher::m_Mirage2000_Path},
    {FighterType::Mig29, 0, FighterSwitcher::m_Mig29_Path},
    {FighterType::Rafale, 0, FighterSwitcher::m_Rafale_Path},
};

/// Of the first model that fits; without one, a path that names no template.
template <class Test>
std::string TemplatePath(Test fits) {
  const JetModel* model = std::ranges::find_if(kModels, fits);
  return fmt::format("FighterConfigs/PlayerFighters/{}", model == std::end(kModels) ? "" : model->path);
}

}  // namespace

void FighterSwitcher::Describe(TypeInfo<FighterSwitcher>& type) {
  using Self = FighterSwitcher;
  type.Field("mainCameraRig", &Self::mainCameraRig)
      .Field("generalMissileStateUIParent", &Self::generalMissileStateUIParent)
      .Field("generalMissileDisplayName", &Self::generalMissileDisplayName)
      .Field("specialMissileStateUIParent", &Self::specialMissileStateUIParent)
      .Field("specialMissileDisplayName", &Self::specialMissileDisplayName)
      .Field("_superMissileStateUIParent", &Self::_superMissileStateUIParent)
      .Field("_superMissileDisplayName", &Self::_superMissileDisplayName)
      .Field("fighterType", &Self::fighterType)
      .Field("f22Color", &Self::f22Color)
      .Field("f35Color", &Self::f35Color)
      .Field("f18Color", &Self::f18Color)
      .Field("j20Color", &Self::j20Color)
      .Field("onlyEditorSwitch", &Self::onlyEditorSwitch)
      .Operation("Fighter_Switch", &Self::Fighter_Switch)
      .Operation("Fighter_Switch_Runtime", &Self::Fighter_Switch_Runtime)
      .Operation("ShowDialogAtRuntime", &Self::ShowDialogAtRuntime);
}

void FighterSwitcher::Fighter_Switch() {
  const auto fits = [this](const JetModel& model) {
    return model.type == fighterType && (model.fallback || model.color == ChosenColor());
  };
  // FighterCreate handles what goes wrong once the model exists; this block takes what is thrown
  // before that, such as by AddModel.
  try {
    FighterCreate(TemplatePath(fits));
  } catch (const std::exception& error) {
    CrashReporter::LogException(error);
  }
}

void FighterSwitcher::Fighter_Switch_Runtime() {
  const auto type = static_cast<FighterType>(Prefs::Store().GetInt(PlayerPrefNames::FighterSelectedType, 0));
  const int color = Prefs::Store().GetInt(PlayerPrefNames::FighterSelectedColor, 0);
  // Type and colour must both match here, fallback or not: a stored F22 with colour 5 finds no
  // model, where Fighter_Switch would take Desert. The comparison with J20 relies on the order of
  // the enum, so a stored type of 5, the F16, matches nothing although the table has its row.
  const std::string path = TemplatePath([=](const JetModel& model) {
    return type <= FighterType::J20 && model.type == type && model.color == color;
  });
  ShowDialogAtRuntime(path);
  FighterCreate_Runtime(path);
}

void FighterSwitcher::ShowDialogAtRuntime(const std::string& message) { LogError("{}", message); }

// The numbers must agree with the `color` column of kModels: F35Color::Dark is 2, and so is the
// row of the dark F35. Reordering a colour enum without the table would build the wrong model.
int FighterSwitcher::ChosenColor() const {
  switch (fighterType) {
    case FighterType::F22: return static_cast<int>(f22Color);
    case FighterType::F35: return static_cast<int>(f35Color);
    case FighterType::F18: return static_cast<int>(f18Color);
    case FighterType::J20: return static_cast<int>(j20Color);
    default: return 0;
  }
}

void FighterSwitcher::FighterCreate(const std::string& path) {
  // The camera manager may not have been created yet; the camera then brings its rig along when it starts.
  if (!mainCameraRig && CameraManager::Instance) mainCameraRig = CameraManager::Instance->CameraRig();
  const Ref<PlayerHandler> player = Owner().GetComponent<PlayerHandler>();
  if (MissingSystem() || !player) return;

  const Ref<SceneObject> model = AddModel(path);
  try {
    const Ref<FighterConfiguration> config = model->GetComponent<FighterConfiguration>();
    ConfigureSystems(*config);
    if (mainCameraRig) mainCameraRig->SetPosition(config->bodyPoint->Position());
    player->SetupColliders(config->Colliders());
    player->JetModel = model;

    // The values have been copied by now, so nothing that reads `config` may move below this line.
    DestroyNow(config);
    // The search has to come before the renaming: the new model is already a child of the player,
    // and under the same name it could be destroyed in place of the old one.
    if (const Ref<SceneObject> previous = Owner().FindChild(kModelName)) DestroyNow(previous);
    model->SetName(kModelName);
  } catch (const std::exception& error) {
    LogError("{}", error.what());
  }
}

void FighterSwitcher::FighterCreate_Runtime(const std::string& path) {
  // The missing system is named in the log here, and unlike in FighterCreate no PlayerHandler is
  // needed.
  if (const char* missing = MissingSystem()) {
    return ShowDialogAtRuntime(fmt::format("There is no {} component on player！", missing));
  }

  const Ref<SceneObject> model = AddModel(path);
  try {
    const Ref<FighterConfiguration> config = model->GetComponent<FighterConfiguration>();
    ConfigureSystems(*config);

    Destroy(config);
    if (const Ref<SceneObject> previous = Owner().FindChild(kModelName)) Destroy(previous);
    model->SetName(kModelName);
  } catch (const std::exception& error) {
    ShowDialogAtRuntime(error.what());
    Destroy(model);
  }
}

// The list holds the systems that ConfigureSystems dereferences unchecked, so a system added there
// belongs here too.
const char* FighterSwitcher::MissingSystem() const {
  for (const char* system : {"FighterFlightSystem", "FighterCameraSystem", "FighterMachineGunSystem",
                             "FighterMissileSystem", "FighterLifeSystem"}) {
    if (!Owner().GetComponent(system)) return system;
  }
  return nullptr;
}

Ref<SceneObject> FighterSwitcher::AddModel(const std::string& path) {
  const Ref<SceneObject> model =
      Instantiate(Assets::Template(path), Owner().Position(), Owner().Rotation(), Owner());
  // The model takes on the player object's own scale, whatever scale came with the template.
  model->SetLocalScale(Vec3(1));
  return model;
}

}  // namespace zelmar
