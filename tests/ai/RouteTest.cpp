#include "ai/RouteViews.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

using Routes = EngineTest;

/// A square loop with sides of 100, smooth or straight, and a jet that stands 30 along its first side.
std::string Square(bool smooth, const char* style = "SmoothAlongRoute") {
  return fmt::format(R"(return {{
    object "Loop" {{
      Route {{ smoothRoute = {}, waypoints = {{ "A", "B", "C", "D" }} }},
      object "A" {{ position = {{ 0, 0, 0 }} }}, object "B" {{ position = {{ 100, 0, 0 }} }},
      object "C" {{ position = {{ 100, 0, 100 }} }}, object "D" {{ position = {{ 0, 0, 100 }} }},
    }},
    object "Jet" {{ position = {{ 30, 0, 0 }}, RouteProgressTracker {{ route = "/Loop", progressStyle = "{}" }} }},
  }})",
                     smooth, style);
}

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(Distance(actual, expected), 0, 1e-3f) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST_F(Routes, WrapRoundTheLoopThroughEveryWaypoint) {
  const Vec3 corners[] = {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}};
  for (const bool smooth : {false, true}) {
    SCOPED_TRACE(smooth ? "smooth" : "straight");
    LoadScene(Square(smooth));
    EXPECT_EQ(RouteLength("Loop"), 400);
    for (int i = 0; i < 4; ++i) ExpectNear(RoutePosition("Loop", 100.0f * i), corners[i]);
    ExpectNear(RoutePosition("Loop", 450), RoutePosition("Loop", 50));
    ExpectNear(RoutePosition("Loop", -350), RoutePosition("Loop", 50));
    // Across the seam the direction runs from the last side onto the first.
    const Vec3 seam = RouteDirection("Loop", 399.95f);
    EXPECT_LT(seam.z, 0);
    EXPECT_GT(seam.x, 0);
  }
  ExpectNear(RoutePosition("Loop", 50), Vec3(50, 0, -12.5f));
  LoadScene(Square(false));
  ExpectNear(RoutePosition("Loop", 50), Vec3(50, 0, 0));
}

// From one waypoint to the next the progress jumps to the jet at once; along the curve it catches up by
// halves.
TEST_F(Routes, ProgressCatchesUpWithTheJetByItsStyle) {
  const struct {
    const char* style;
    float afterTwoFrames;  // the scene's first frame and one more
  } cases[] = {{"PointToPoint", 30}, {"SmoothAlongRoute", 15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    LoadScene(Square(false, c.style));
    ExpectNear(ProgressPosition("Jet"), {0, 0, 0});
    RunFrames();
    ExpectNear(ProgressPosition("Jet"), {c.afterTwoFrames, 0, 0});
  }
}

}  // namespace
}  // namespace zelmar
