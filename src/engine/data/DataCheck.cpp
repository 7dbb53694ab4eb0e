/*
 * Checks data by loading it through the engine's own loaders and counting the errors logged
 * meanwhile. Counting at the log includes the faults that loading reports and then carries on
 * from, which no exception would show here.
 */
#include "engine/data/DataCheck.h"

#include <set>

#include "engine/Engine.h"
#include "engine/data/Assets.h"
#include "engine/data/TreeBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

namespace zelmar {
namespace {

/// The files below a subfolder of any data folder, named from there.
std::set<std::string> NamesIn(const std::string& subfolder) {
  std::set<std::string> names;
  for (const auto& files : Assets::Files().ListByFolder(subfolder)) {
    // Cuts the subfolder and its slash: "templates/effects/Fire" becomes "effects/Fire". The set
    // keeps one name where several folders have the file.
    for (const std::string& file : files) names.insert(file.substr(subfolder.size() + 1));
  }
  return names;
}

void CheckTemplateFile(const std::string& name) {
  const Table* table = Assets::Files().Evaluate("templates/" + name).IfTable();
  if (!table || table->fields.empty()) {
    Assets::Template(name);
    return;
  }
  // Each entry is guarded by itself, so a fault in one does not keep the others from being
  // checked.
  for (const auto& entry : table->fields)
    ReportingDataErrors([&] { Assets::Template(name + '/' + entry.first); });
}

}  // namespace

int CheckData() {
  int faults = 0;
  const LogListener counter(
      [&faults](LogLevel level, std::string_view) { faults += level == LogLevel::Error; });

  for (const std::string& name : Assets::Get().DataAssetNames()) {
    ReportingDataErrors([&] { Assets::Get().FindDataAsset(name); });
  }
  for (const std::string& name : NamesIn("templates")) ReportingDataErrors([&] { CheckTemplateFile(name); });

  std::set<std::string> scenes = NamesIn("scenes");
  scenes.insert(Engine::Get().Settings().scenes.begin(), Engine::Get().Settings().scenes.end());
  for (const std::string& name : scenes) World::Get().DestroyTrees(BuildScene(name));
  return faults;
}

}  // namespace zelmar
