/*
 * Stores the box's size and has its shape made again at the next catch-up after each change.
 */
#include "engine/physics/colliders/BoxCollider.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void BoxCollider::Describe(TypeInfo<BoxCollider>& type) {
  type.Base<Collider>().Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

void BoxCollider::SetSize(Vec3 size) {
  m_Size = size;
  Reshape();
}

}  // namespace zelmar
