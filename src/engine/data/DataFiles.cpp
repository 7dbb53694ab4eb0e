#include "engine/data/DataFiles.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <lua.hpp>

#include "engine/data/DataLanguage.h"
#include "engine/data/LuaValues.h"

namespace zelmar {
namespace {

constexpr const char* kRequireKey = "require";
constexpr const char* kReleaseKey = "release";

/// What files leave behind is collected once it comes to this share of what stays in use, or at least this
/// much.
constexpr int kGarbageShare = 8;
constexpr int kLeastGarbageKilobytes = 256;

/// A file that runs this long is taken to be stuck in a loop.
constexpr int kMostInstructions = 200'000'000;

/// Returns the file and line of the innermost data file on the stack.
int Here(lua_State* lua) {
  lua_Debug frame;
  for (int level = 1; lua_getstack(lua, level, &frame); ++level) {
    lua_getinfo(lua, "Sl", &frame);
    if (frame.source[0] != '@') continue;
    lua_pushstring(lua, frame.source + 1);
    lua_pushinteger(lua, frame.currentline);
    return 2;
  }
  return 0;
}

void GiveUp(lua_State* lua, lua_Debug*) {
  luaL_where(lua, 0);
  lua_pushliteral(lua, "the file does not finish");
  lua_concat(lua, 2);
  lua_error(lua);
}

std::string PopMessage(lua_State* lua) {
  std::string message = lua_isstring(lua, -1) ? lua_tostring(lua, -1) : "an error without a message";
  lua_settop(lua, 0);
  return message;
}

}  // namespace

DataFiles::DataFiles(std::vector<std::filesystem::path> folders)
    : m_Folders(std::move(folders)), m_Lua(luaL_newstate(), &lua_close) {
  OpenSandbox();
}

std::filesystem::path DataFiles::Locate(const std::string& relativePath) const {
  std::error_code ignored;
  for (const auto& folder : m_Folders) {
    if (std::filesystem::is_regular_file(folder / relativePath, ignored)) return folder / relativePath;
  }
  return {};
}

std::vector<std::vector<std::string>> DataFiles::ListByFolder(const std::string& subfolder) const {
  std::vector<std::vector<std::string>> lists;
  std::error_code ignored;
  for (const auto& folder : m_Folders) {
    std::vector<std::string>& names = lists.emplace_back();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / subfolder, ignored)) {
      if (entry.path().extension() != ".lua") continue;
      names.push_back(entry.path().lexically_relative(folder).replace_extension().generic_string());
    }
    std::sort(names.begin(), names.end());
  }
  return lists;
}

const Value& DataFiles::Evaluate(const std::string& name) {
  if (const auto known = m_Results.find(name); known != m_Results.end()) return known->second;

  lua_State* lua = m_Lua.get();
  lua_settop(lua, 0);
  lua_sethook(lua, &GiveUp, LUA_MASKCOUNT, kMostInstructions);
  lua_getfield(lua, LUA_REGISTRYINDEX, kRequireKey);
  lua_pushstring(lua, name.c_str());
  if (lua_pcall(lua, 1, 1, 0) != LUA_OK) throw DataError(PopMessage(lua));
  try {
    const Value& result = m_Results[name] = ReadLuaValue(lua, -1, &m_ReadCache);
    // The converted result serves every later call; only what other files require stays in Lua.
    lua_getfield(lua, LUA_REGISTRYINDEX, kReleaseKey);
    lua_pushstring(lua, name.c_str());
    lua_call(lua, 1, 0);
    CollectGarbage();
    return result;
  } catch (const DataError& error) {
    throw error.Within(name + ".lua");
  }
}

// Left to itself, Lua lets what files leave behind grow to as much as stays in use before it collects.
// What other files require stays in use for the run, and the rest would only raise the game's peak; a whole
// collection after each file would make loading many files take time that grows with the square of them.
void DataFiles::CollectGarbage() {
  lua_State* lua = m_Lua.get();
  lua_settop(lua, 0);
  const int kilobytes = lua_gc(lua, LUA_GCCOUNT);
  if (kilobytes < m_KilobytesInUse + std::max(m_KilobytesInUse / kGarbageShare, kLeastGarbageKilobytes))
    return;
  lua_gc(lua, LUA_GCCOLLECT);
  ForgetCollectedDescriptions(lua, m_ReadCache);
  m_KilobytesInUse = lua_gc(lua, LUA_GCCOUNT);
}

// Takes a file's name and returns its compiled chunk, or nil and the reason.
int DataFiles::Compile(lua_State* lua) {
  const auto& files = *static_cast<const DataFiles*>(lua_touserdata(lua, lua_upvalueindex(1)));
  const std::string name = std::string(luaL_checkstring(lua, 1)) + ".lua";
  try {
    std::ifstream file(files.Locate(name));
    if (!file) throw DataError(fmt::format("there is no data file {}", name));
    const std::string text = (std::ostringstream() << file.rdbuf()).str();
    if (luaL_loadbufferx(lua, text.data(), text.size(), ('@' + name).c_str(), "t") == LUA_OK) return 1;
  } catch (const std::exception& error) {
    lua_pushstring(lua, error.what());
  }
  lua_pushnil(lua);
  lua_insert(lua, -2);
  return 2;
}

void DataFiles::OpenSandbox() {
  lua_State* lua = m_Lua.get();
  luaL_openlibs(lua);
  if (luaL_loadbufferx(lua, kDataLanguage.data(), kDataLanguage.size(), "=data language", "t") != LUA_OK) {
    throw DataError(PopMessage(lua));
  }
  luaL_newmetatable(lua, kDescriptionMetatable);
  lua_pushcfunction(lua, &Here);
  lua_pushlightuserdata(lua, this);
  lua_pushcclosure(lua, &Compile, 1);
  if (lua_pcall(lua, 3, 2, 0) != LUA_OK) throw DataError(PopMessage(lua));
  lua_setfield(lua, LUA_REGISTRYINDEX, kReleaseKey);
  lua_setfield(lua, LUA_REGISTRYINDEX, kRequireKey);
}

}  // namespace zelmar
