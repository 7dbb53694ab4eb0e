#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/LuaValues.h"
#include "engine/reflection/Value.h"

struct lua_State;

namespace zelmar {

/// Evaluates the designers' Lua files, once each, in a sandbox. A file is named by its path below a data
/// folder without the extension: "scenes/Splash".
class DataFiles {
 public:
  /// A file in an earlier folder hides its namesakes in later ones.
  explicit DataFiles(std::vector<std::filesystem::path> folders);

  /// Where a file of any kind is, given with its extension; empty when it is nowhere.
  std::filesystem::path Locate(const std::string& relativePath) const;
  bool Exists(const std::string& name) const { return !Locate(name + ".lua").empty(); }
  /// The Lua files anywhere below a subfolder: for each data folder in turn, a sorted list.
  std::vector<std::vector<std::string>> ListByFolder(const std::string& subfolder) const;

  /// What the file returns. It stays valid for the run. Throws a `DataError` that names file and line.
  const Value& Evaluate(const std::string& name);

 private:
  static int Compile(lua_State* lua);
  void OpenSandbox();
  void CollectGarbage();

  std::vector<std::filesystem::path> m_Folders;
  std::unique_ptr<lua_State, void (*)(lua_State*)> m_Lua;
  std::map<std::string, Value> m_Results;
  /// By the results of all files so far, at the last collection.
  int m_KilobytesInUse = 0;
  /// Descriptions shared between files stay one table, so that an inline asset stays one asset.
  LuaReadCache m_ReadCache;
};

}  // namespace zelmar
