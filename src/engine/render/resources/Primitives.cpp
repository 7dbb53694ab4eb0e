/*
 * Builds the meshes that data can name by computing their vertices. LoadFile looks the name up in
 * a table of makers, and each maker describes its surface as a function from uv to a position and
 * normal, which AddGrid samples and joins into quads. The direction in which u and v run decides
 * which side is the front, so a change to a surface function can turn the mesh inside out.
 */
#include <map>

#include <fmt/core.h>

#include "engine/reflection/Value.h"
#include "engine/render/resources/Mesh.h"

namespace zelmar {
namespace {

constexpr int kSides = 24;
constexpr int kSphereRings = 16;
constexpr int kConeRings = 4;

struct SurfacePoint {
  Vec3 position;
  Vec3 normal;
};

/// Adds a surface whose front is the side from which u runs right and v up.
template <class Surface>
void AddGrid(Mesh& mesh, int columns, int rows, Surface pointAt) {
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
      const SurfacePoint point = pointAt(uv);
      const Mesh::Index corner = mesh.AddVertex(point.position, kWhite, uv);
      // Kept in step with the positions, since a list of another length counts as absent.
      mesh.normals.push_back(point.normal);
      // The new vertex is the quad's top right corner. In a grid of 1 by 1 it is vertex 3, giving
      // 0, 2, 3, 1: clockwise from bottom left.
      if (row > 0 && column > 0) mesh.AddQuad(corner - columns - 2, corner - 1, corner, corner - columns - 1);
    }
  }
}

void AddSquare(Mesh& mesh, Vec3 normal, float distance) {
  // A normal along y would be parallel to kUp and make the cross product zero, so those squares
  // take kForward.
  const Vec3 up = normal.y == 0 ? kUp : kForward;
  const Vec3 right = Cross(normal, up);
  AddGrid(mesh, 1, 1, [&](Vec2 uv) {
    return SurfacePoint{normal * distance + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), normal};
  });
}

Vec3 OnGlobe(Vec2 uv) {
  const float longitude = 2 * kPi * uv.x;
  const float latitude = kPi * (uv.y - 0.5f);
  return {std::cos(latitude) * std::cos(longitude), std::sin(latitude),
          std::cos(latitude) * std::sin(longitude)};
}

void MakeQuad(Mesh& mesh) { AddSquare(mesh, -kForward, 0); }

void MakeCube(Mesh& mesh) {
  for (const Vec3& normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) AddSquare(mesh, normal, 0.5f);
}

void MakeSphere(Mesh& mesh) {
  AddGrid(mesh, kSides, kSphereRings, [](Vec2 uv) { return SurfacePoint{OnGlobe(uv) * 0.5f, OnGlobe(uv)}; });
}

void MakeDome(Mesh& mesh) {
  AddGrid(mesh, kSides, kSphereRings, [](Vec2 uv) {
    // Running u backwards turns the front of the sphere's triangles inwards, and the normal is
    // negated to match.
    const Vec3 outward = OnGlobe({1 - uv.x, uv.y});
    return SurfacePoint{outward * 0.5f, -outward};
  });
}

void MakeCone(Mesh& mesh) {
  AddGrid(mesh, kSides, kConeRings, [](Vec2 uv) {
    const Vec2 outward(std::sin(2 * kPi * uv.x), std::cos(2 * kPi * uv.x));
    // The side falls 0.5 in radius over a height of 1, so (outward, 0.5) is perpendicular to it.
    return SurfacePoint{Vec3(outward * 0.5f * (1 - uv.y), uv.y), Normalized(Vec3(outward, 0.5f))};
  });
}

}  // namespace

std::unique_ptr<Mesh> Mesh::LoadFile(const std::string& name) {
  static const std::map<std::string, void (*)(Mesh&)> kMakers = {
      {"quad", MakeQuad}, {"cube", MakeCube}, {"sphere", MakeSphere}, {"cone", MakeCone}, {"dome", MakeDome}};
  const auto maker = kMakers.find(name);
  if (maker == kMakers.end()) throw DataError(fmt::format("there is no mesh \"{}\"", name));
  auto mesh = std::make_unique<Mesh>(name);
  maker->second(*mesh);
  mesh->Commit();
  return mesh;
}

}  // namespace zelmar
