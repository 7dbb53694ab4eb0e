#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/prefs/PrefKeys.h"

namespace zelmar {

class FighterConfiguration;
class FighterMissileSystem;
class Text;

/// The preferences that hold the chosen jet, as the hangar writes them.
struct PlayerPrefNames {
  static constexpr const char* FighterSelectedType = PrefKeys::FighterSelectedType;
  static constexpr const char* FighterSelectedColor = PrefKeys::FighterSelectedColor;
};

/// Turns the player object into a particular jet. A mission has it do so before anything starts.
class FighterSwitcher : public Component {
 public:
  enum class FighterType { F22, F35, F18, J20, F20, F16, F5, F4, Mirage2000, Mig29, Rafale };
  enum class F22Color { Camouflage, Desert };
  enum class F35Color { Gray, Light, Dark, Desert };
  enum class F18Color { Camouflage, Gray, Dark };
  enum class J20Color { Gray };

  static void Describe(TypeInfo<FighterSwitcher>& type);

  // The models of the jets, below "FighterConfigs/PlayerFighters".
  static constexpr const char* m_F22_Camouflage_Path = "F22/F22_Camouflage";
  static constexpr const char* m_F22_Desert_Path = "F22/F22_Desert";
  static constexpr const char* m_F35_Gray_Path = "F35/F35_Gray";
  static constexpr const char* m_F35_Light_Path = "F35/F35_Light";
  static constexpr const char* m_F35_Dark_Path = "F35/F35_Dark";
  static constexpr const char* m_F35_Desert_Path = "F35/F35_Desert";
  static constexpr const char* m_F18_Camouflage_Path = "F18/F18_Camouflage";
  static constexpr const char* m_F18_Gray_Path = "F18/F18_Gray";
  static constexpr const char* m_F18_Dark_Path = "F18/F18_Dark";
  static constexpr const char* m_J20_Gray_Path = "J20/J20_Gray";
  static constexpr const char* m_F20_Path = "F20/F20";
  static constexpr const char* m_F16_A_Path = "F16/F16_A";
  static constexpr const char* m_F5_E_Path = "F5/F5_E";
  static constexpr const char* m_F4_E_Path = "F4/F4_E";
  static constexpr const char* m_Mirage2000_Path = "Mirage2000/Mirage2000";
  static constexpr const char* m_Mig29_Path = "Mig29/Mig29";
  static constexpr const char* m_Rafale_Path = "Rafale/Rafale";

  /// Builds the jet of `fighterType`. A failure is reported, and the mission goes on with what there is.
  void Fighter_Switch();
  /// Builds one of the four jets with colour variants, as chosen in the preferences.
  void Fighter_Switch_Runtime();
  /// Tells of a fault of the build in the log.
  void ShowDialogAtRuntime(const std::string& message);

  /// The camera manager's when unset.
  Ref<SceneObject> mainCameraRig;
  // For each kind of missile, the panel that gets an indicator for each mount, and the kind's label.
  Ref<SceneObject> generalMissileStateUIParent;
  Ref<Text> generalMissileDisplayName;
  Ref<SceneObject> specialMissileStateUIParent;
  Ref<Text> specialMissileDisplayName;
  Ref<SceneObject> _superMissileStateUIParent;
  Ref<Text> _superMissileDisplayName;

  FighterType fighterType = FighterType::F22;
  F22Color f22Color = F22Color::Camouflage;
  F35Color f35Color = F35Color::Gray;
  F18Color f18Color = F18Color::Camouflage;
  J20Color j20Color = J20Color::Gray;
  /// Left to the authoring tools: the game builds whatever `fighterType` says.
  bool onlyEditorSwitch = true;

 private:
  int ChosenColor() const;
  void FighterCreate(const std::string& path);
  void FighterCreate_Runtime(const std::string& path);
  /// The name of the first system that the player object lacks; null when it has them all.
  const char* MissingSystem() const;
  Ref<SceneObject> AddModel(const std::string& path);
  void ConfigureSystems(const FighterConfiguration& config);
  void ConfigureMissiles(FighterMissileSystem& missiles, const FighterConfiguration& config);
};

}  // namespace zelmar
