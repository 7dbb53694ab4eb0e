/*
 * Wraps one Bullet shape, with the collision object that holds its pose, for casts and for tests
 * between two solids. The factories build the shape, `Place` sets its pose, and `Cast`, `Overlap`
 * and `Touches` work in world space from the pose last set, so `Place` has to come before them.
 * Casts go straight to the object, and `Overlap` borrows a shared world that never holds a solid.
 */
#include "engine/physics/detection/Solid.h"

#include <stdexcept>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>
#include <fmt/core.h>

#include "engine/core/List.h"

namespace zelmar {

// The order of the members matters: they are destroyed from last to first, so the object goes
// before its shape, and the shape before the arrays it points into.
struct Solid::Parts {
  // A triangle shape points into these three.
  std::vector<Vec3> points;
  std::vector<int> indices;
  btTriangleIndexVertexArray triangles;

  std::unique_ptr<btCollisionShape> shape;
  btCollisionObject object;
};

namespace {

/// Keeps a flat box or a sphere of no radius from upsetting the solvers.
constexpr float kSmallestMeasure = 1e-3f;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
btTransform Unturned(const btVector3& position) { return btTransform(btMatrix3x3::getIdentity(), position); }

std::unique_ptr<Solid> SolidOf(std::unique_ptr<btCollisionShape> shape) {
  auto parts = std::make_unique<Solid::Parts>();
  parts->shape = std::move(shape);
  return std::make_unique<Solid>(std::move(parts));
}

/// Bullet picks the test for a pair of shapes through a world, which here stays empty.
btCollisionWorld& PairTester() {
  // All overlap tests share these statics, so two must not run at once. They are built in order of
  // need and destroyed in reverse. The pools can be small because only one pair is tested at a
  // time.
  static btDefaultCollisionConfiguration configuration([] {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 8;
    return pools;
  }());
  static btCollisionDispatcher dispatcher(&configuration);
  // Testing a given pair needs no broadphase, so the world gets none.
  static btCollisionWorld world(&dispatcher, nullptr, &configuration);
  return world;
}

struct PointGatherer : btCollisionWorld::ContactResultCallback {
  explicit PointGatherer(const btCollisionObject& own) : own(own) {}

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Bullet also reports points where the shapes are close but still apart, with a positive
    // distance. A distance of exactly 0 is kept as a touch of depth 0.
    if (point.getDistance() > 0) return 0;
    // Bullet may hand over the pair in either order, and its normal points from the second object
    // towards the first. Flipping it when `own` is second makes the normal always point out of the
    // other solid towards `own`, and the position is always the one on the other solid's surface.
    const bool ownIsFirst = first->getCollisionObject() == &own;
    points.push_back({FromBullet(ownIsFirst ? point.getPositionWorldOnB() : point.getPositionWorldOnA()),
                      FromBullet(ownIsFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB),
                      static_cast<float>(-point.getDistance())});
    return 0;
  }

  const btCollisionObject& own;
  std::vector<ContactPoint> points;
};

template <class Result>
std::optional<SweepHit> HitOf(const Result& result, const Sweep& sweep) {
  if (!result.hasHit()) return {};
  // Bullet gives the hit as a fraction of the way: 0.25 on a sweep of length 8 is a distance of 2.
  return SweepHit{FromBullet(result.m_hitPointWorld), Normalized(FromBullet(result.m_hitNormalWorld)),
                  static_cast<float>(result.m_closestHitFraction * sweep.length)};
}

}  // namespace

std::unique_ptr<Solid> Solid::Box(Vec3 size) {
  // Bullet takes half the size: (4, 2, 0) becomes (2, 1, 0.001).
  return SolidOf(std::make_unique<btBoxShape>(ToBullet(glm::max(size * 0.5f, kSmallestMeasure))));
}

std::unique_ptr<Solid> Solid::Sphere(float radius) {
  return SolidOf(std::make_unique<btSphereShape>(std::max(radius, kSmallestMeasure)));
}

std::unique_ptr<Solid> Solid::Capsule(float radius, float length) {
  radius = std::max(radius, kSmallestMeasure);
  // Bullet takes the distance between the centres of the round ends: radius 0.5 and length 2 give
  // 1. A length below twice the radius gives 0, which is a sphere.
  return SolidOf(std::make_unique<btCapsuleShapeZ>(radius, std::max(length - 2 * radius, 0.0f)));
}

std::unique_ptr<Solid> Solid::Triangles(std::vector<Vec3> points, std::vector<int> indices) {
  if (indices.empty()) return nullptr;
  if (indices.size() % 3 != 0) {
    throw std::invalid_argument(fmt::format("{} indices do not make whole triangles", indices.size()));
  }
  for (const int index : indices) {
    // Bullet reads points by index without checking, so a bad index would read outside the array.
    if (index < 0 || index >= std::ssize(points)) ThrowBadIndex(index, points.size());
  }

  auto parts = std::make_unique<Parts>();
  // Both arrays must be in their final place before their addresses are taken below, and must not
  // be resized afterwards: the mesh keeps bare pointers, and the shape reads through them while
  // building its tree and in later tests.
  parts->points = std::move(points);
  parts->indices = std::move(indices);

  btIndexedMesh mesh;
  mesh.m_numTriangles = static_cast<int>(parts->indices.size() / 3);
  mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(parts->indices.data());
  mesh.m_triangleIndexStride = 3 * sizeof(int);
  mesh.m_numVertices = static_cast<int>(parts->points.size());
  mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(parts->points.data());
  mesh.m_vertexStride = sizeof(Vec3);
  mesh.m_vertexType = PHY_FLOAT;
  parts->triangles.addIndexedMesh(mesh);
  parts->shape =
      std::make_unique<btBvhTriangleMeshShape>(&parts->triangles, /*useQuantizedAabbCompression=*/true);
  return std::make_unique<Solid>(std::move(parts));
}

Solid::Solid(std::unique_ptr<Parts> parts) : m_Parts(std::move(parts)) {
  m_Parts->object.setCollisionShape(m_Parts->shape.get());
}

Solid::~Solid() = default;

Bounds Solid::Place(Vec3 position, Quat rotation) {
  btTransform& pose = m_Parts->object.getWorldTransform();
  pose.setOrigin(ToBullet(position));
  // Bullet's quaternion takes w last.
  pose.setRotation({rotation.x, rotation.y, rotation.z, rotation.w});
  btVector3 min, max;
  m_Parts->shape->getAabb(pose, min, max);
  return {FromBullet(min), FromBullet(max)};
}

std::optional<SweepHit> Solid::Cast(const Sweep& sweep) const {
  btCollisionObject& object = m_Parts->object;
  const btVector3 from = ToBullet(sweep.ray.origin);
  const btVector3 to = from + ToBullet(sweep.ray.direction) * sweep.length;

  // A sweep without radius is a plain ray; any other moves a sphere along the same line.
  if (sweep.radius == 0) {
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    btCollisionWorld::rayTestSingle(Unturned(from), Unturned(to), &object, object.getCollisionShape(),
                                    object.getWorldTransform(), result);
    return HitOf(result, sweep);
  }
  const btSphereShape sphere(sweep.radius);
  btCollisionWorld::ClosestConvexResultCallback result(from, to);
  btCollisionWorld::objectQuerySingle(&sphere, Unturned(from), Unturned(to), &object,
                                      object.getCollisionShape(), object.getWorldTransform(), result,
                                      /*allowedPenetration=*/0);
  return HitOf(result, sweep);
}

std::vector<ContactPoint> Solid::Overlap(const Solid& other) const {
  PointGatherer gatherer(m_Parts->object);
  PairTester().contactPairTest(&m_Parts->object, &other.m_Parts->object, gatherer);
  // The deepest point comes first, which `SeparateBodies` relies on when it takes only the front
  // one.
  std::ranges::stable_sort(gatherer.points, std::greater(), &ContactPoint::depth);
  // A member is not moved out by a plain return, so without the move the points would be copied.
  return std::move(gatherer.points);
}

bool Solid::Touches(const Solid& other) const {
  const btCollisionObject& mine = m_Parts->object;
  const btCollisionObject& theirs = other.m_Parts->object;
  const btCollisionShape& myShape = *m_Parts->shape;
  const btCollisionShape& theirShape = *other.m_Parts->shape;
  // The distance solver below handles only convex shapes, which a triangle mesh is not.
  if (!myShape.isConvex() || !theirShape.isConvex()) return !Overlap(other).empty();

  // The distance between the shapes' cores, which their margins then round out. Inside each other, the
  // depth that `Overlap` would go on to find is not needed.
  btGjkEpaSolver2::sResults result;
  // Only a direction for the solver to start from; it does not decide the answer.
  const btVector3 guess = theirs.getWorldTransform().getOrigin() - mine.getWorldTransform().getOrigin();
  if (btGjkEpaSolver2::Distance(static_cast<const btConvexShape*>(&myShape), mine.getWorldTransform(),
                                static_cast<const btConvexShape*>(&theirShape), theirs.getWorldTransform(),
                                guess, result)) {
    // A sphere's core is its centre and its margin is its radius: two of radius 0.5 with centres
    // 0.9 apart touch, since 0.9 is at most 1.
    return result.distance <= myShape.getMargin() + theirShape.getMargin();
  }
  // The solver returns false both when the cores overlap and when it fails to settle; in the
  // second case the full test decides.
  return result.status == btGjkEpaSolver2::sResults::Penetrating || !Overlap(other).empty();
}

}  // namespace zelmar
