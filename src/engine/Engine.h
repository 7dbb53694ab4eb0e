#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/List.h"
#include "engine/core/System.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/render/Quality.h"

namespace zelmar {

class Device;
class Platform;
template <class T>
class TypeInfo;

/// The contents of data/engine.lua.
struct EngineSettings {
  static void Describe(TypeInfo<EngineSettings>& type);

  double physicsStep = 1.0 / 60.0;
  PhysicsSettings physics;
  std::map<std::string, int, std::less<>> layers;
  List<std::string> tags;
  /// A scene's number is its place here, from 0.
  List<std::string> scenes;
  List<QualityLevel> qualityLevels;
  /// The level in force until the game chooses one.
  int firstQualityLevel = 0;
};

/// The folder that holds the running program, and beside it `data` and `assets`.
std::filesystem::path ProgramFolder();

struct EngineOptions {
  /// Searched before the game's own data, in this order.
  std::vector<std::filesystem::path> dataOverlays;
};

/// One run of the game: owns the engine's systems and takes them through each frame.
/// It begins with an empty scene.
class Engine : public System<Engine> {
 public:
  /// Throws when data/engine.lua cannot be read.
  explicit Engine(Platform& platform, const EngineOptions& options = {});
  /// Tells the components that the game is quitting, destroys them and saves the preferences.
  ~Engine();

  void RunFrame();
  /// The current frame still runs to its end.
  void Quit() { m_Quitting = true; }
  bool IsQuitting() const { return m_Quitting; }

  Platform& GetPlatform() const { return m_Platform; }
  const EngineSettings& Settings() const { return m_Settings; }

  /// Raised with the log line of each exception that ended a callback.
  Action<const std::string&> onException;

 private:
  struct Systems;

  void HandleEvents();
  void RunPhysicsSteps();

  Platform& m_Platform;
  EngineSettings m_Settings;
  std::unique_ptr<Systems> m_Systems;
  bool m_Quitting = false;
  bool m_InBackground = false;
};

/// The device that the game is running on.
Device& ThisDevice();

/// Lets data files name the engine's own components and assets.
void RegisterEngineTypes();

}  // namespace zelmar
