/*
 * Links masks into a chain, innermost first, as the appearance is passed down, then tests points
 * along that chain.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/graphics/Image.h"

namespace zelmar {

void Mask::Affect(Appearance& appearance) const { m_Outer = std::exchange(appearance.mask, this); }

std::vector<Vec2> Mask::Outline() const {
  const Ref<Image> image = Owner().GetComponent<Image>();
  return (image ? image->GetShape() : Shape()).Contour(GetRect().Area(), 1);
}

bool Mask::Admits(Vec2 pixels) const {
  // The recursion ends at the outermost mask, whose `m_Outer` is null.
  return GetRect().ContainsScreenPoint(pixels) && (!m_Outer || m_Outer->Admits(pixels));
}

}  // namespace zelmar
