#include <cstdio>
#include <memory>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bake/core/Job.h"
#include "bake/pictures/PictureBaker.h"
#include "bake/sounds/SoundBaker.h"

namespace zelmar {
namespace {

/// Adds a sub-command that bakes one source.
void AddBaker(CLI::App& app, const std::string& name, const std::string& purpose, void (*bake)(Job&)) {
  auto job = std::make_shared<Job>();
  CLI::App* command = app.add_subcommand(name, purpose);
  command->add_option("source", job->source, "The file to bake")->required()->check(CLI::ExistingFile);
  command->add_option("--out", job->output, "Where the result goes, without its extension")->required();
  command->add_option("--art", job->artFolder, "The folder in which `require` looks")->capture_default_str();
  command->add_option("--stamp", job->stamp, "A file to touch on success; its dependencies go beside it");
  command->callback([job, bake] {
    bake(*job);
    job->WriteStamp();
  });
}

}  // namespace
}  // namespace zelmar

int main(int argc, char** argv) {
  using namespace zelmar;
  CLI::App app("Bakes the sources in art/ into the files that the game loads.");
  app.require_subcommand(1);
  AddBaker(app, "picture", "Bakes a drawing or a picture recipe to PNG", BakePicture);
  AddBaker(app, "sound", "Bakes a sound recipe to WAV", BakeSound);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
}
