#pragma once

#include "engine/render/drawing/MeshRenderer.h"
#include "engine/render/resources/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

/// Of a cloud's corners A to D. A close cloud's shader reads green and blue as offsets to the right and up.
inline constexpr Color kCloudCornerColors[] = {
    {1, 0.5f, 1, 1}, {0.7f, 0.5f, 0, 0}, {0.9f, 0, 0.5f, 0.65f}, {0.9f, 1, 0.5f, 0.65f}};

/// Commits the mesh and gives it to the object's renderer.
inline void ShowClouds(Mesh& mesh, const SceneObject& object) {
  mesh.Commit();
  if (const Ref<MeshRenderer> renderer = object.GetComponent<MeshRenderer>()) renderer->mesh = mesh;
}

}  // namespace zelmar
