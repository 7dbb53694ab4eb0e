/*
 * Holds the draw calls, triangles and frame times of a scene to limits at each quality level.
 * MedianFrameMilliseconds and ReportDrawing work on whatever scene the engine has loaded, so other
 * benchmarks can use them after a setup of their own.
 */
#include <fmt/core.h>

#include "bench/Benchmarks.h"
#include "bench/Report.h"
#include "bench/Timing.h"
#include "engine/Engine.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "platform/headless/HeadlessPlatform.h"

namespace zelmar {
namespace {

constexpr int kWarmUpFrames = 120;
// Odd, so that the sorted times have a true middle: index 20, with 20 on either side.
constexpr int kTimedFrames = 41;
constexpr double kLowestQualityMilliseconds = 33.3;
constexpr double kHighestQualityMilliseconds = 50;
constexpr int kMostDrawCalls = 150;
constexpr int kMostTriangles = 60'000;

}  // namespace

double MedianFrameMilliseconds(Engine& engine) {
  std::vector<double> times;
  for (int i = 0; i < kTimedFrames; ++i) {
    times.push_back(ElapsedMilliseconds([&engine] {
      engine.RunFrame();
      Renderer::DrawAndWait();
    }));
  }
  std::ranges::sort(times);
  return times[times.size() / 2];
}

// Changes the global quality and leaves it at the last level.
void ReportDrawing(Report& report, Engine& engine) {
  for (int level = 0; level < Quality::LevelCount(); ++level) {
    Quality::SetLevel(level);
    const std::string& name = Quality::Current().name;
    const FrameStatistics statistics = Renderer::DrawAndWait();
    report.AtMost(fmt::format("{} quality: draw calls", name), statistics.drawCalls, "", kMostDrawCalls);
    report.AtMost(fmt::format("{} quality: triangles", name), statistics.triangles, "", kMostTriangles);
    // The lowest level has the tighter limit, 33.3 ms or 30 frames a second, against 50 ms or 20 a
    // second for the others.
    report.AtMost(fmt::format("{} quality: frame time", name), MedianFrameMilliseconds(engine), "ms",
                  level == 0 ? kLowestQualityMilliseconds : kHighestQualityMilliseconds);
  }
}

void BenchDrawing(Report& report) {
  // Optionals let both be built inside the timed lambda and still outlive it. The engine is
  // declared second, so it is destroyed before the platform that it was given.
  std::optional<HeadlessPlatform> platform;
  std::optional<Engine> engine;
  const double firstFrame = ElapsedMilliseconds([&] {
    platform.emplace(HeadlessOptions{.draw = true});
    engine.emplace(*platform, EngineOptions{{ProgramFolder() / "fixtures" / "drawing"}});
    SceneManager::Load("Flypast");
    engine->RunFrame();
    Renderer::DrawAndWait();
  });
  report.Figure("context, loading and the first frame", firstFrame, "ms");
  for (int i = 0; i < kWarmUpFrames; ++i) engine->RunFrame();
  ReportDrawing(report, *engine);
}

}  // namespace zelmar
