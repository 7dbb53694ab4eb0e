/*
 * Holds each map of the fixture world to fixed limits for generation time, draw calls, triangles
 * and frame time. Every map gets a platform and an engine of its own, and its measurements follow
 * one another in a single run: the splash scene, the map, the weather, one drawn frame, and then
 * frames at low quality.
 */
#include <fmt/core.h>

#include "bench/Benchmarks.h"
#include "bench/Report.h"
#include "bench/Timing.h"
#include "engine/Engine.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "platform/headless/HeadlessPlatform.h"

namespace zelmar {
namespace {

constexpr int kFramesToGenerate = 12;
constexpr double kGenerationMilliseconds = 300;
constexpr double kFrameMilliseconds = 20;
constexpr int kMostDrawCalls = 25;
constexpr int kMostTriangles = 35'000;

/// Returns the time that its first frames take.
double SwitchOn(Engine& engine, std::string_view group, std::string_view name) {
  // The activation is timed together with the frames after it, so work done at once and work
  // spread over those frames both count.
  return ThreadMilliseconds([&] {
    FindObject(group)->FindChild(name)->SetActive(true);
    for (int i = 0; i < kFramesToGenerate; ++i) engine.RunFrame();
  });
}

void BenchMap(Report& report, std::string_view map) {
  HeadlessPlatform platform({.draw = true});
  Engine engine(platform, {{ProgramFolder() / "fixtures" / "world"}});
  SceneManager::Load("Splash");
  engine.RunFrame();
  report.AtMost(fmt::format("{}: terrain and forest", map), SwitchOn(engine, "Maps", map), "ms",
                kGenerationMilliseconds);
  // Its time is not reported. It comes before the draw so that the counts cover the weather as
  // well as the map.
  SwitchOn(engine, "Weathers", "noon");

  const FrameStatistics statistics = Renderer::DrawAndWait();
  report.AtMost(fmt::format("{}: draw calls", map), statistics.drawCalls, "", kMostDrawCalls);
  report.AtMost(fmt::format("{}: triangles", map), statistics.triangles, "", kMostTriangles);
  // Follows the counts, so that only the frame time is measured at level 0.
  Quality::SetLevel(0);
  report.AtMost(fmt::format("{}: frame time, low quality", map), MedianFrameMilliseconds(engine), "ms",
                kFrameMilliseconds);
}

}  // namespace

void BenchWorld(Report& report) {
  for (const char* map : {"Africa", "England", "Europe", "Pacific", "Snow", "Sea"}) BenchMap(report, map);
}

}  // namespace zelmar
