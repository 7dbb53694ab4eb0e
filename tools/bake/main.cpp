/*
 * Offers the bakers as sub-commands of one program. Each sub-command binds its options to an
 * object of its own and registers a callback that does the work. Parsing fills the object of the
 * chosen sub-command and then runs its callback, so the baking happens inside the parse call.
 */
#include <cstdio>
#include <memory>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bake/core/Job.h"
#include "bake/models/ModelBaker.h"
#include "bake/models/preview/ReviewSheet.h"
#include "bake/pictures/PictureBaker.h"
#include "bake/sounds/SoundBaker.h"

namespace zelmar {
namespace {

/// Adds a sub-command that bakes one source.
void AddBaker(CLI::App& app, const std::string& name, const std::string& purpose, void (*bake)(Job&)) {
  // Shared because the options refer to its fields and are filled in only after this function has
  // returned; the copy in the callback keeps it alive until then.
  auto job = std::make_shared<Job>();
  CLI::App* command = app.add_subcommand(name, purpose);
  command->add_option("source", job->source, "The file to bake")->required()->check(CLI::ExistingFile);
  command->add_option("--out", job->output, "Where the result goes, without its extension")->required();
  command->add_option("--art", job->artFolder, "The folder in which `require` looks")->capture_default_str();
  command->add_option("--stamp", job->stamp, "A file to touch on success; its dependencies go beside it");
  command->callback([job, bake] {
    bake(*job);
    // Reached only when the bake has not thrown, so a failed one writes no stamp here.
    job->WriteStamp();
  });
}

void AddReviewSheet(CLI::App& app) {
  auto sheet = std::make_shared<ReviewSheet>();
  CLI::App* command = app.add_subcommand("sheet", "Draws models from several sides onto one picture");
  command->add_option("picture", sheet->output, "The PNG file to write")->required();
  command->add_option("models", sheet->sources, "Model descriptions")->required()->check(CLI::ExistingFile);
  command->add_option("--art", sheet->artFolder, "The folder in which `require` looks")
      ->capture_default_str();
  // The delimiter lets one argument carry several views, as in --views top,side.
  command
      ->add_option("--views", sheet->views,
                   "top, bottom, side, front, quarter, chase, behind, parked, below, inside, deck, deck_aft, "
                   "lod1, lod2")
      ->delimiter(',');
  command->add_option("--livery", sheet->livery, "The livery to wear");
  command->add_option("--width", sheet->width, "Pixels across each view")->check(CLI::Range(16, 4096));
  command->add_option("--columns", sheet->columns, "Views in each row");
  command->callback([sheet] { sheet->Write(); });
}

}  // namespace
}  // namespace zelmar

int main(int argc, char** argv) {
  using namespace zelmar;
  CLI::App app("Bakes the sources in art/ into the files that the game loads.");
  app.require_subcommand(1);
  AddBaker(app, "model", "Bakes a model description to glTF, with its skins and thumbnails", BakeModel);
  AddReviewSheet(app);
  AddBaker(app, "picture", "Bakes a drawing or a picture recipe to PNG", BakePicture);
  AddBaker(app, "sound", "Bakes a sound recipe to WAV", BakeSound);

  // ParseError is caught first because it is itself a std::exception. It also carries the request
  // for help, for which exit prints the text and gives 0.
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
}
