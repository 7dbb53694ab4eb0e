/*
 * Registers the engine's own components and assets by their C++ types, and leaves the interface
 * and render types to functions of their own. The `Engine` constructor calls it before reading its
 * settings.
 */
#include "engine/Engine.h"
#include "engine/animation/AnimationSequence.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PathMover.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Assets.h"
#include "engine/effects/DebugLines.h"
#include "engine/effects/Line.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Trail.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Trigger2D.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/physics/colliders/CapsuleCollider.h"
#include "engine/physics/colliders/MeshCollider.h"
#include "engine/physics/colliders/SphereCollider.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Ui.h"

namespace zelmar {

// Runs for each `Engine` that is built, so a second one in the same process goes through the whole
// list again.
void RegisterEngineTypes() {
  // Objects and their pose
  RegisterType<SceneObject>();

  RegisterUiTypes();

  // Physics
  RegisterType<RigidBody>();
  RegisterType<BoxCollider>();
  RegisterType<SphereCollider>();
  RegisterType<CapsuleCollider>();
  RegisterType<MeshCollider>();
  RegisterType<Trigger2D>();

  // Picture
  RegisterRenderTypes();
  RegisterType<DebugLines>();
  RegisterType<Line>();
  RegisterType<ParticleSystem>();
  RegisterType<Trail>();

  // Animation
  RegisterType<AnimationSequence>();
  // `Animated` is not listed: this class and `AnimationSequence` name it as their base in their
  // own `Describe`.
  RegisterType<Animator>();
  RegisterType<PathMover>();

  // Sound
  RegisterType<AudioClip>();
  RegisterType<AudioListener>();
  RegisterType<AudioMixerGroup>();
  RegisterType<AudioSource>();
  // A sound clip is registered twice, as a type above and here with `Assets` as something kept in
  // files.
  Assets::RegisterFileType<AudioClip>();
}

}  // namespace zelmar
