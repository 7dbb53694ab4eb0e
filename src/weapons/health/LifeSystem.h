#pragma once

namespace zelmar {

enum class EnmDeathCauses { None, Ground, Bullet, Missile, Other };

/// Whatever projectiles can damage. They look for one on the object they hit and then on its ancestors.
class LifeSystem {
 public:
  virtual int LifeCurrent() const = 0;
  virtual int LifeMax() const = 0;
  /// Without any checks or effects.
  virtual void SetLifeCurrent(int life) = 0;
  /// Up to the maximum.
  virtual void AddLife(int life) = 0;
  virtual void ReduceLife(EnmDeathCauses deathCause, int life) = 0;

 protected:
  ~LifeSystem() = default;
};

}  // namespace zelmar
