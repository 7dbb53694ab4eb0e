#include "engine/data/LuaValues.h"

#include <fmt/core.h>
#include <lua.hpp>

#include "engine/reflection/TypeInfo.h"

namespace zelmar {
namespace {

constexpr int kDeepestNesting = 150;
constexpr int kStackPerLevel = 6;
/// Positions, turns, sizes and colours.
constexpr std::size_t kLongestSharedList = 4;
constexpr const char* kIdentitiesKey = "description numbers";

class Reader {
 public:
  Reader(lua_State* lua, LuaReadCache* cache) : m_Lua(lua), m_Cache(cache) {}

  Value Read(int index, const SourcePlace& place, int depth) {
    switch (lua_type(m_Lua, index)) {
      case LUA_TNIL: return {};
      case LUA_TBOOLEAN: return lua_toboolean(m_Lua, index) != 0;
      case LUA_TSTRING: return lua_tostring(m_Lua, index);
      case LUA_TNUMBER:
        return lua_isinteger(m_Lua, index) ? Value(lua_tointeger(m_Lua, index))
                                           : Value(lua_tonumber(m_Lua, index));
      case LUA_TTABLE: break;
      default: throw DataError(fmt::format("a {} is not data", luaL_typename(m_Lua, index)), place);
    }
    if (depth > kDeepestNesting || !lua_checkstack(m_Lua, kStackPerLevel)) {
      throw DataError("a table holds itself", place);
    }
    index = lua_absindex(m_Lua, index);
    return IsDescription(index) ? ReadDescription(index, depth) : Shared(ReadEntries(index, place, depth));
  }

 private:
  bool IsDescription(int index) {
    if (!lua_getmetatable(m_Lua, index)) return false;
    luaL_getmetatable(m_Lua, kDescriptionMetatable);
    const bool same = lua_rawequal(m_Lua, -1, -2);
    lua_pop(m_Lua, 2);
    return same;
  }

  std::string TextField(int index, const char* field) {
    lua_getfield(m_Lua, index, field);
    std::string text = lua_isstring(m_Lua, -1) ? lua_tostring(m_Lua, -1) : "";
    lua_pop(m_Lua, 1);
    return text;
  }

  // The number of a description that earlier conversions met, or of one met now for the first time. The
  // numbers sit in a table with weak keys: a table that Lua collects takes its number with it, and a new
  // table at the same address gets a new one.
  std::int64_t Identify(int index) {
    if (luaL_getsubtable(m_Lua, LUA_REGISTRYINDEX, kIdentitiesKey) == 0) {
      lua_createtable(m_Lua, 0, 1);
      lua_pushliteral(m_Lua, "k");
      lua_setfield(m_Lua, -2, "__mode");
      lua_setmetatable(m_Lua, -2);
    }
    lua_pushvalue(m_Lua, index);
    if (lua_rawget(m_Lua, -2) == LUA_TNUMBER) {
      const std::int64_t known = lua_tointeger(m_Lua, -1);
      lua_pop(m_Lua, 2);
      return known;
    }
    lua_pop(m_Lua, 1);
    const std::int64_t identity = ++m_Cache->lastDescription;
    lua_pushvalue(m_Lua, index);
    lua_pushinteger(m_Lua, identity);
    lua_rawset(m_Lua, -3);
    lua_pop(m_Lua, 1);
    return identity;
  }

  Value ReadDescription(int index, int depth) {
    const std::int64_t identity = m_Cache ? Identify(index) : 0;
    if (m_Cache && m_Cache->descriptions.contains(identity)) return m_Cache->descriptions.at(identity);

    const SourcePlace place{TextField(index, "file"), std::atoi(TextField(index, "line").c_str())};
    if (lua_getfield(m_Lua, index, "body") != LUA_TTABLE)
      throw DataError("a description was tampered with", place);
    Table table = ReadEntries(lua_gettop(m_Lua), place, depth);
    lua_pop(m_Lua, 1);
    table.kind = FromValue<Table::Kind>(TextField(index, "kind"));
    table.name = TextField(index, "name");
    table.type = TextField(index, "type");
    table.place = place;

    const Value value(std::move(table));
    if (m_Cache) m_Cache->descriptions.emplace(identity, value);
    return value;
  }

  Table ReadEntries(int index, const SourcePlace& place, int depth) {
    Table table;
    lua_Integer itemCount = 0;
    for (lua_pushnil(m_Lua); lua_next(m_Lua, index); lua_pop(m_Lua, 1)) {
      if (lua_type(m_Lua, -2) == LUA_TSTRING) {
        table.fields.emplace_back(lua_tostring(m_Lua, -2), Read(-1, place, depth + 1));
      } else {
        ++itemCount;
      }
    }
    std::sort(table.fields.begin(), table.fields.end(), [](auto& a, auto& b) { return a.first < b.first; });
    // Data stays for the run: room left by growing the lists would stay with it.
    table.fields.shrink_to_fit();
    table.items.reserve(itemCount);

    for (lua_Integer i = 1; i <= itemCount; ++i) {
      if (lua_rawgeti(m_Lua, index, i) == LUA_TNIL)
        throw DataError(fmt::format("item {} of a list is nil", i), place);
      table.items.push_back(Read(-1, place, depth + 1));
      lua_pop(m_Lua, 1);
    }
    return table;
  }

  // Tables are read-only once made, so one copy can serve every place that holds the same numbers.
  Value Shared(Table table) {
    if (!m_Cache || !table.fields.empty() || table.items.empty() || table.items.size() > kLongestSharedList)
      return table;
    std::string key;
    for (const Value& item : table.items) {
      if (const auto* integer = item.If<std::int64_t>()) {
        key += 'i';
        key.append(reinterpret_cast<const char*>(integer), sizeof(*integer));
      } else if (const auto* real = item.If<double>()) {
        key += 'r';
        key.append(reinterpret_cast<const char*>(real), sizeof(*real));
      } else {
        return table;
      }
    }
    const auto [found, isNew] = m_Cache->numberLists.try_emplace(std::move(key));
    if (isNew) found->second = std::move(table);
    return found->second;
  }

  lua_State* m_Lua;
  LuaReadCache* m_Cache;
};

}  // namespace

Value ReadLuaValue(lua_State* lua, int index, LuaReadCache* cache) {
  return Reader(lua, cache).Read(index, {}, 0);
}

}  // namespace zelmar
