/*
 * Lets scripts save a picture, measure one draw and choose the quality level. The two handlers
 * that draw first check that the display can do so, while the quality level can be set without
 * one.
 */
#include <chrono>

#include "drive/Commands.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"

namespace zelmar {
namespace {

void RequireDrawing(Playthrough& game) {
  // Checked before any drawing starts, so that the script's error names the option to add.
  if (!game.GetPlatform().GetDisplay().CanDraw()) throw std::runtime_error("this needs the option --draw");
}

Value Screenshot(Playthrough& game, const Arguments& arguments) {
  RequireDrawing(game);
  Renderer::Screenshot().WritePng(arguments.Text(0));
  return {};
}

Value DrawCost(Playthrough& game, const Arguments&) {
  RequireDrawing(game);
  // Real time, unlike the simulated clock that scripts wait on. The second reading comes after
  // DrawAndWait returns, so the wait is part of the figure.
  const auto start = std::chrono::steady_clock::now();
  const FrameStatistics statistics = Renderer::DrawAndWait();
  const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
  return Table{
      .fields = {{"calls", statistics.drawCalls}, {"triangles", statistics.triangles}, {"ms", time.count()}}};
}

Value SetQuality(Playthrough&, const Arguments& arguments) {
  Quality::SetLevel(static_cast<int>(arguments[0].AsInteger()));
  return {};
}

}  // namespace

std::vector<Command> PictureCommands() {
  return {
      {"screenshot(path)", "draws the present frame to a PNG; needs --draw", Screenshot},
      {"draw_cost()", "draws the present frame and gives its calls, triangles and ms; needs --draw",
       DrawCost},
      {"quality(level)", "sets the quality level, from 0, without storing it", SetQuality, Reach::Cheat},
  };
}

}  // namespace zelmar
