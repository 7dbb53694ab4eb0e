#pragma once

#include <string>

#include "ai/ambient/Swoop_FlyMovement.h"
#include "engine/core/List.h"
#include "engine/core/Ref.h"

namespace zelmar {

class HangarAttackUnit;
class RigidBody;

/// Keeps pilotless aircraft wandering about an area around itself.
class FlockHandler : public Component, public SwoopMotion {
 public:
  enum class FlockMovementTypes { RigidbodyMovement, Swoop_FlyMovement, PathMover };
  enum class FlyingAreaShapes { Circle, Square, Sphere, Cube, Cylinder };

  struct FlyingObject {
    static void Describe(TypeInfo<FlyingObject>& type);

    std::string Name;
    Ref<RigidBody> Rb;
    float MoveSpeed = 3, RotateSpeed = 3;
  };

  static void Describe(TypeInfo<FlockHandler>& type);

  void RegisterHangarAttackUnit(Ref<HangarAttackUnit> unit) { _hangarAttackUnitsList.push_back(unit); }
  void UnregisterHangarAttackUnit(Ref<HangarAttackUnit> unit) { _hangarAttackUnitsList.Remove(unit); }
  /// Takes over the units that have registered by now.
  void StartFlockOperation();
  void UpdateFlock();
  Vec3 GetRandomPointInFlyingArea() const;
  bool IsShapeRound() const;
  bool IsShapeCylinder() const { return _flyingAreaShape == FlyingAreaShapes::Cylinder; }

  FlockMovementTypes _flockMovementType = FlockMovementTypes::RigidbodyMovement;
  List<FlyingObject> _flyingObjects;
  /// Swoops with the registered units instead of `_flyingObjects`.
  bool _areJetsSpawnedExternally = false;
  /// Off, all the objects share the flock's own motion.
  bool _useLocalSwoopFlyMovement = true;

  FlyingAreaShapes _flyingAreaShape = FlyingAreaShapes::Circle;
  /// Really the diameter of the round shapes.
  float _flyingAreaRadius = 5;
  float _flyingAreaHeight = 5;
  /// The size of the square and the cube, and of every swoop.
  Vec3 _flyingAreaBox{5};

 private:
  void OnStart() override;
  void OnFrame() override { UpdateFlock(); }

  void StartOwnSwoops();
  /// Gives each body a new heading every few seconds, for as long as the flock lasts, switched off or not.
  void ChangeVelocitiesLater();
  void ChangeVelocities();
  void SendAlongPath(SceneObject& object) const;
  Vec3 RandomOffset() const;

  List<Ref<HangarAttackUnit>> _hangarAttackUnitsList;
  /// The units that had registered when the flock set off; later ones do not fly with it.
  List<Ref<HangarAttackUnit>> _hangarAttackUnitsArray;
  List<Ref<Swoop_FlyMovement>> _flyingGosArray;
  int _flyingGosCount = 0;
};

}  // namespace zelmar
