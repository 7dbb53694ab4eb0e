#pragma once

#include "engine/render/resources/Mesh.h"

namespace zelmar {

/// Makes the mesh a square of `side` by `side` vertices, row by row. `positionAt` is given the texture
/// coordinates of each, from 0 to 1.
template <class Position>
void LayGridVertices(Mesh& mesh, int side, Position positionAt) {
  mesh.Clear();
  for (int i = 0; i < side * side; ++i) {
    const Vec2 uv = Vec2(i % side, i / side) / static_cast<float>(side - 1);
    mesh.positions.push_back(positionAt(uv));
    mesh.uvs.push_back(uv);
  }
}

/// Calls `visit` with the first vertex of each cell of such a square.
template <class Visitor>
void ForEachCell(int side, Visitor visit) {
  for (int row = 0; row < side - 1; ++row) {
    for (int column = 0; column < side - 1; ++column) visit(static_cast<Mesh::Index>(row * side + column));
  }
}

}  // namespace zelmar
