/*
 * Ties a pooled trail to a parent and recycles it once it has been without one for `recycleTime`
 * seconds. As long as it has a parent, it isn't recycled here.
 */
#include "weapons/effects/TrailLine.h"

#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void TrailLine::Describe(TypeInfo<TrailLine>& type) {
  type.Base<PoolItem>()
      .Field("recycleTime", &TrailLine::recycleTime)
      .Operation("Attach", &TrailLine::Attach)
      .Operation("Detach", &TrailLine::Detach);
}

void TrailLine::Attach(Ref<SceneObject> parent) { Owner().SetParent(parent); }

void TrailLine::Detach() {
  Owner().SetParent({});
  // The wait counts from here, not from the launch: let go at 10 with a `recycleTime` of 2, it
  // goes back at 12.
  m_RecycleTimer = Time::Now();
}

// Gives a reused trail its full wait, so an old time can't recycle it before it is attached.
void TrailLine::OnEnable() { m_RecycleTimer = Time::Now(); }

void TrailLine::OnFrame() {
  if (!Owner().Parent() && Time::Now() - m_RecycleTimer >= recycleTime) Recycle();
}

}  // namespace zelmar
