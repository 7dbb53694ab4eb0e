/*
 * Builds the engine's systems, takes them through each frame and shuts them down. The order of
 * calls in `RunFrame` is the contract that components rely on: events, interface and scene changes
 * come first, then starts, physics steps, frame callbacks, routines and animation, and last the
 * late callbacks, layout and drawing. The platform is only borrowed and must outlive the engine,
 * while the systems are owned and shared by all the steps.
 */
#include "engine/Engine.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/Audio.h"
#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/Renderer.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"
#include "platform/Heap.h"
#include "platform/Platform.h"
#include "platform/services/Services.h"

namespace zelmar {
namespace {

// The program's own folder goes last: overlays A and B give the search order A, B, data.
std::vector<std::filesystem::path> DataFolders(const EngineOptions& options) {
  std::vector<std::filesystem::path> folders = options.dataOverlays;
  folders.push_back(ProgramFolder() / "data");
  return folders;
}

}  // namespace

/// Each may use those above it while it is made and destroyed.
struct Engine::Systems {
  Systems(Platform& platform, const EngineOptions& options)
      : assets(DataFolders(options), ProgramFolder() / "assets"), renderer(platform.GetDisplay()) {}

  Assets assets;
  Renderer renderer;
  Input input;
  Audio audio;
  Physics physics;
  Ui ui;
  World world;
  SceneManager scenes;
  Scheduler scheduler;
  AnimationSystem animation;
};

void EngineSettings::Describe(TypeInfo<EngineSettings>& type) {
  type.Field("physicsStep", &EngineSettings::physicsStep)
      .Field("physics", &EngineSettings::physics)
      .Field("layers", &EngineSettings::layers)
      .Field("tags", &EngineSettings::tags)
      .Field("scenes", &EngineSettings::scenes)
      .Field("qualityLevels", &EngineSettings::qualityLevels)
      .Field("firstQualityLevel", &EngineSettings::firstQualityLevel);
}

std::filesystem::path ProgramFolder() {
  // The link leads to the running executable, so the result does not depend on the working
  // directory. This path exists on Linux, and `read_symlink` throws where it cannot be read.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

Device& ThisDevice() { return Engine::Get().GetPlatform().GetDevice(); }

// The order matters. Types are registered before any data is turned into objects, the random
// generator is seeded before the systems are made, and the settings are read after that because
// reading goes through `Assets`. Physics and time come last, since they need the settings.
Engine::Engine(Platform& platform, const EngineOptions& options) : m_Platform(platform) {
  HandBackLargeBlocks();
  RegisterEngineTypes();
  RunWideBase::ResetAll();
  platform.GetServices().BeginRun();
  Random().Seed(platform.RandomSeed());
  m_Systems = std::make_unique<Systems>(platform, options);
  m_Settings = FromValue<EngineSettings>(Assets::Files().Evaluate("engine"));
  m_Systems->physics.Configure(m_Settings.physics);
  Time::BeginRun(m_Settings.physicsStep);
}

// All these steps run while the systems still exist, because `m_Systems` is destroyed only after
// this body. Components hear of the quit before they are cleared, and preferences are saved after
// both, so that values set on the way out are included.
Engine::~Engine() {
  m_Systems->world.TellQuit();
  m_Systems->world.Clear(true);
  m_Systems->world.EndFrame();
  m_Systems->assets.EndRun();
  m_Platform.Preferences().SaveAndWait();
  // An object that one of them owns must not be left for the exit, when the table of objects may be gone.
  RunWideBase::ResetAll();
}

void Engine::RunFrame() {
  Systems& systems = *m_Systems;
  // This unscaled time goes straight to the services, sound and preferences, whatever the game's
  // time scale is.
  const double realSeconds = m_Platform.NextFrame();
  Time::BeginFrame(realSeconds);

  HandleEvents();
  systems.ui.Update();
  m_Platform.GetServices().Update(realSeconds);
  systems.scenes.Advance();
  systems.world.RunStarts();
  RunPhysicsSteps();
  systems.world.Run(Phase::Frame);
  systems.scheduler.RunFrame();
  systems.animation.RunFrame();
  systems.world.Run(Phase::LateFrame);
  // Layout waits for the late callbacks, so that what they change in the interface is placed
  // before it is drawn.
  systems.ui.UpdateLayout();
  systems.renderer.RunFrame();
  systems.scheduler.RunEndOfFrame();
  systems.world.EndFrame();

  systems.audio.Update(realSeconds, m_Platform.GetSound(), m_InBackground);
  m_Platform.Preferences().EndFrame(realSeconds);
}

// Input receives each event first, whatever its kind. A quit only sets a flag, so the events
// behind it are still handled. Going into the background also saves the preferences at once;
// coming back does not.
void Engine::HandleEvents() {
  m_Systems->input.BeginFrame();
  for (const PlatformEvent& event : m_Platform.PollEvents()) {
    m_Systems->input.Apply(event);
    if (std::holds_alternative<QuitEvent>(event)) {
      Quit();
    } else if (const auto* focus = std::get_if<FocusEvent>(&event)) {
      m_Systems->world.TellFocus(focus->focused);
    } else if (const auto* background = std::get_if<BackgroundEvent>(&event)) {
      m_InBackground = background->inBackground;
      m_Systems->world.TellBackground(background->inBackground);
      if (background->inBackground) m_Platform.Preferences().SaveAndWait();
    }
  }
}

// A frame may hold no step, one or several. Within a step the callbacks run before the simulation,
// so it uses what they set, and the routines run after it and see the result.
void Engine::RunPhysicsSteps() {
  while (Time::NextPhysicsStep()) {
    m_Systems->input.BeginPhysicsStep();
    m_Systems->world.Run(Phase::PhysicsStep);
    m_Systems->physics.Step(Time::PhysicsStep());
    m_Systems->scheduler.RunPhysicsStep();
    m_Systems->input.EndPhysicsStep();
  }
  // With the clock stopped the loop may have no step in which to close the input's, so it is
  // closed here once a frame.
  if (Time::Scale() == 0) m_Systems->input.EndPhysicsStep();
}

}  // namespace zelmar
