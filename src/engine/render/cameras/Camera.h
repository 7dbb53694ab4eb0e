#pragma once

#include "engine/render/cameras/View.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace zelmar {

/// What is behind a camera's objects. `Sky` is the colour where the scene has no sky box; `Keep` leaves what
/// earlier cameras drew.
enum class Background { Sky, Color, Keep };

/// Draws the scene along its object's +z, onto the screen or into a render target. Screen points are pixels
/// of that target from the bottom left, with the distance ahead of the camera as z.
class Camera : public Component, public Lens {
 public:
  static void Describe(TypeInfo<Camera>& type);
  /// The first running camera tagged "MainCamera", if any.
  static Ref<Camera> Main();

  View GetView() const;
  PixelSize TargetSize() const;

  Vec3 WorldToViewport(Vec3 world) const { return GetView().ToViewport(world); }
  Vec3 ViewportToWorld(Vec3 viewport) const { return GetView().ToWorld(viewport); }
  Vec3 WorldToScreen(Vec3 world) const { return WorldToViewport(world) * Vec3(TargetSize(), 1); }
  Vec3 ScreenToWorld(Vec3 screen) const { return ViewportToWorld(screen / Vec3(TargetSize(), 1)); }
  Vec2 ScreenToViewport(Vec2 screen) const { return screen / Vec2(TargetSize()); }
  /// Starts on the near plane.
  Ray ViewportRay(Vec2 viewport) const;
  Ray ScreenRay(Vec2 screen) const { return ViewportRay(ScreenToViewport(screen)); }

  /// Cameras with a target draw before those without; among each, lower depths draw first.
  float depth = 0;
  LayerMask layers = LayerMask::Everything();
  Background background = Background::Sky;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  Ref<RenderTarget> target;
};

}  // namespace zelmar
