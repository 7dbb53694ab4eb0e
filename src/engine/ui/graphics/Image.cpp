/*
 * Fills a mesh with a plain shape, a whole picture or a picture in nine slices, and then cuts it
 * down to the fill amount. The picture paths first spread texture coordinates from 0 to 1 and map
 * them into the uv rectangle in one last step. DrawnArea settles the rectangle that all later
 * steps share.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/render/resources/Texture.h"

namespace zelmar {
namespace {

/// Keeps a wedge of at most half a turn. Angles are turns, clockwise from the top.
void CutToWedge(UiMesh& mesh, Vec2 center, float from, float to) {
  const auto rim = [center](float turns) {
    return center + Vec2(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
  };
  // The second side runs back towards the centre, so that the right of both lies inside the wedge.
  // From 0 to 0.25 the first keeps what is right of the centre and the second what is above it:
  // the top right quarter.
  const HalfPlane sides[] = {HalfPlane::RightOf(center, rim(from)), HalfPlane::RightOf(rim(to), center)};
  mesh.Clip(sides);
}

void CutToSector(UiMesh& mesh, Vec2 center, float from, float to) {
  const float middle = (from + to) / 2;
  // Two half-planes cannot bound more than half a turn, so the sector is made of two wedges: 0 to
  // 0.75 becomes 0 to 0.375 and 0.375 to 0.75. The copy must be taken before the first cut.
  UiMesh secondHalf = mesh;
  CutToWedge(mesh, center, from, middle);
  CutToWedge(secondHalf, center, middle, to);
  mesh.Append(secondHalf);
}

}  // namespace

void Image::Describe(TypeInfo<Image>& type) {
  type.Base<Graphic>()
      .Field("shape", &Image::m_Shape)
      .Property("picture", &Image::Picture, &Image::SetPicture)
      .Property("uvRect", &Image::UvRect, &Image::SetUvRect)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("slices", &Image::slices)
      .Field("fill", &Image::fill)
      .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
}

void Image::FillMesh(UiMesh& mesh) {
  const Rect area = DrawnArea();
  // An empty area would also mean dividing by zero where AddPicture works out texture coordinates.
  if (m_FillAmount == 0 || area.Size().x <= 0 || area.Size().y <= 0) return;
  if (m_Picture) {
    AddPicture(mesh, area);
  } else {
    m_Shape.AddTo(mesh, area, GetColor(), PixelsPerUnit());
  }
  // Cut last, when the texture coordinates already span the whole area, so that filling uncovers
  // the picture instead of squeezing it.
  if (m_FillAmount < 1) CutToFill(mesh, area);
}

void Image::AddPicture(UiMesh& mesh, const Rect& area) const {
  if (slices != Insets()) {
    AddSlices(mesh, area);
  } else if (m_Shape == Shape()) {
    mesh.AddRect(area, GetColor(), {Vec2(0), Vec2(1)});
  } else {
    m_Shape.AddTo(mesh, area, GetColor(), PixelsPerUnit());
    for (UiVertex& vertex : mesh.vertices) vertex.uv = (vertex.position - area.min) / area.Size();
  }
  // With a uv rectangle from 0.5 to 0.75, a coordinate of 0.5 becomes 0.625.
  for (UiVertex& vertex : mesh.vertices) vertex.uv = m_UvRect.min + vertex.uv * m_UvRect.Size();
}

void Image::AddSlices(UiMesh& mesh, const Rect& area) const {
  // Borders too big for the area shrink to fit: 40 units of border in 20 units of room are halved.
  // They never grow, and the inner maximum avoids dividing by zero on an axis without borders.
  const Vec2 squeeze = glm::min(area.Size() / glm::max(slices.Total(), 1.0f), 1.0f);
  const Vec2 lines[] = {area.min, area.min + slices.min * squeeze, area.max - slices.max * squeeze, area.max};
  // Borders are measured in the picture's pixels here: 10 of 40 pixels end at 0.25.
  const Vec2 uvs[] = {Vec2(0), slices.min / PictureSize(), 1.0f - slices.max / PictureSize(), Vec2(1)};
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      mesh.AddRect({{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}}, GetColor(),
                   {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
    }
  }
}

void Image::CutToFill(UiMesh& mesh, const Rect& area) const {
  const auto cutTowards = [&](Vec2 direction) {
    // The edge travels from one side to the other as the amount grows. From the left, with 0.25 of
    // a width of 200, it lies 50 left of the centre, and what is behind it stays.
    const HalfPlane edge{area.Center() + direction * area.Size() * (m_FillAmount - 0.5f), -direction};
    mesh.Clip({&edge, 1});
  };
  switch (fill) {
    case Fill::FromLeft: return cutTowards({1, 0});
    case Fill::FromRight: return cutTowards({-1, 0});
    case Fill::FromBottom: return cutTowards({0, 1});
    case Fill::FromTop: return cutTowards({0, -1});
    case Fill::Clockwise: return CutToSector(mesh, area.Center(), 0, m_FillAmount);
    case Fill::Anticlockwise: return CutToSector(mesh, area.Center(), -m_FillAmount, 0);
  }
}

Rect Image::DrawnArea() const {
  const Rect area = GetRect().Area();
  if (!preserveAspect || !m_Picture) return area;
  const Vec2 room = area.Size() / PictureSize();
  // The smaller ratio lets both sides fit: a 200 by 100 picture in a 100 by 100 area has ratios
  // 0.5 and 1, and is drawn 100 by 50 in the middle.
  const Vec2 half = PictureSize() * std::min(room.x, room.y) * 0.5f;
  return {area.Center() - half, area.Center() + half};
}

// The size of the part that the uv rectangle selects, positive even if that rectangle is mirrored.
// Callers must have checked that there is a picture.
Vec2 Image::PictureSize() const { return Vec2(m_Picture->Size()) * glm::abs(m_UvRect.Size()); }

}  // namespace zelmar
