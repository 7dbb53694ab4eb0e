/*
 * Finds an object by name in the loaded scene, takes its route or progress tracker and returns a
 * single value from it.
 */
#include "ai/RouteViews.h"

#include "ai/routes/RouteProgressTracker.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace zelmar {
namespace {
// Neither lookup is checked, so the object must exist and carry a Route.
const Route& Find(std::string_view route) { return *FindObject(route)->GetComponent<Route>(); }
}  // namespace

float RouteLength(std::string_view route) { return Find(route).Length(); }

Vec3 RoutePosition(std::string_view route, float distance) { return Find(route).GetRoutePosition(distance); }

Vec3 RouteDirection(std::string_view route, float distance) {
  return Find(route).GetRoutePoint(distance).direction;
}

Vec3 ProgressPosition(std::string_view tracker) {
  return FindObject(tracker)->GetComponent<RouteProgressTracker>()->progressPoint().position;
}

}  // namespace zelmar
