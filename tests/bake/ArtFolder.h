#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <unistd.h>

#include "bake/core/Job.h"

namespace zelmar {

/// A fixture with an empty art folder of its own.
class ArtFolder : public testing::Test {
 protected:
  ~ArtFolder() override { std::filesystem::remove_all(folder); }

  /// Writes a source and gives the job that bakes it to `<folder>/out`.
  Job Source(const std::string& name, const std::string& text) const {
    WriteWholeFile(folder / name, text);
    return {.source = folder / name, .output = folder / "out", .artFolder = folder};
  }

  /// What the baker says against a source called bad.lua.
  std::string Complaint(const std::function<void(Job&)>& bake, const std::string& text) const {
    Job job = Source("bad.lua", text);
    try {
      bake(job);
    } catch (const std::exception& error) {
      return error.what();
    }
    return "";
  }

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zelmar-art-" + std::to_string(getpid()));
};

}  // namespace zelmar
