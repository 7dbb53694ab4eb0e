#pragma once

#include <string_view>

namespace zelmar {

class Engine;
class Report;

struct Benchmark {
  std::string_view name;
  std::string_view subject;
  void (*run)(Report&);
};

// Each has a source file of its own.
void BenchObjects(Report& report);
void BenchCasts(Report& report);
void BenchStartup(Report& report);
void BenchEffects(Report& report);
void BenchDrawing(Report& report);
void BenchWorld(Report& report);
void BenchFighters(Report& report);
void BenchMission(Report& report);
void BenchHangar(Report& report);

/// Of running and drawing the present scene.
double MedianFrameMilliseconds(Engine& engine);
/// Draw calls, triangles and frame time of the present scene at each quality level.
void ReportDrawing(Report& report, Engine& engine);

inline constexpr Benchmark kBenchmarks[] = {
    {"objects", "a headless frame of idle and moving objects", BenchObjects},
    {"casts", "ray casts against a new terrain", BenchCasts},
    {"startup", "from starting the process to the first frame of the splash", BenchStartup},
    {"effects", "30 smoke trails of 10,000 particles in all", BenchEffects},
    {"drawing", "a flight of jets at 1280x720", BenchDrawing},
    {"world", "generating each map, and drawing it alone at 1280x720", BenchWorld},
    {"fighters", "a headless frame of computer fighters at war, ten a side and a hundred a side",
     BenchFighters},
    {"mission", "the game's levels flown by the test pilot, and the heaviest at 1280x720", BenchMission},
    {"hangar", "the hangar at 1280x720", BenchHangar},
};

}  // namespace zelmar
