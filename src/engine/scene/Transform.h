#pragma once

#include <vector>

#include "engine/math/Rotation.h"

namespace zelmar {

/// Hears when an object is moved or rearranged, so that a system need not poll the objects that rest.
/// Neither call may change the scene.
class PoseWatcher {
 public:
  /// The world pose has changed. Comes once, then not again until the pose has been read.
  virtual void OnPoseChanged() = 0;
  /// The object has a new layer, or it or an ancestor has a new parent.
  virtual void OnRearranged() {}

 protected:
  ~PoseWatcher() = default;
};

/// The position, rotation and scale of a scene object: in the world, or `Local` to its parent.
/// Scales multiply axis by axis down the tree, so nothing is ever sheared.
class Transform {
 public:
  Vec3 LocalPosition() const { return m_Local.position; }
  Quat LocalRotation() const { return m_Local.rotation; }
  Vec3 LocalEulerAngles() const { return zelmar::EulerAngles(m_Local.rotation); }
  Vec3 LocalScale() const { return m_Local.scale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return WorldPose().position; }
  Quat Rotation() const { return WorldPose().rotation; }
  Vec3 EulerAngles() const { return zelmar::EulerAngles(Rotation()); }
  Vec3 WorldScale() const { return WorldPose().scale; }
  Mat4 WorldMatrix() const { return PoseMatrix(Position(), Rotation(), WorldScale()); }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
  void SetPose(Vec3 position, Quat rotation);

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  /// Along the world's axes.
  void Move(Vec3 offset) { SetPosition(Position() + offset); }
  /// Along the object's own axes.
  void MoveLocally(Vec3 offset) { Move(Rotation() * offset); }
  /// About the world's axes.
  void Rotate(Quat turn) { SetRotation(turn * Rotation()); }
  /// About the object's own axes.
  void RotateLocally(Quat turn) { SetLocalRotation(m_Local.rotation * turn); }
  void RotateAround(Vec3 center, Vec3 axis, float degrees);
  /// Does nothing when the target is the object's own position.
  void LookAt(Vec3 target, Vec3 up = kUp);

  Vec3 ToWorldPoint(Vec3 local) const { return Position() + Rotation() * (WorldScale() * local); }
  Vec3 ToLocalPoint(Vec3 world) const;
  Vec3 ToWorldDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 ToLocalDirection(Vec3 world) const { return Inverse(Rotation()) * world; }

  void AddWatcher(PoseWatcher& watcher) { m_Watchers.push_back(&watcher); }
  void RemoveWatcher(PoseWatcher& watcher) { std::erase(m_Watchers, &watcher); }

 private:
  friend class SceneObject;
  friend class World;

  struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
  };

  Transform() = default;

  const Pose& WorldPose() const {
    if (m_Stale) UpdateWorldPose();
    return m_World;
  }
  void UpdateWorldPose() const;
  void SetWorldPose(const Pose& pose);
  void MarkStale();

  Transform* m_Parent = nullptr;
  Pose m_Local;
  mutable Pose m_World;
  /// The descendants of a stale transform are all stale too.
  mutable bool m_Stale = false;
  std::vector<PoseWatcher*> m_Watchers;
};

}  // namespace zelmar
