/*
 * Turns values on the Lua stack into `Value`s and shares the tables that come up again. A
 * recursive reader tells descriptions, cached by a number kept in the Lua registry, from plain
 * tables, cached by content. Inner tables are converted and shared before the outer ones, which
 * lets the content hash and comparison go by an inner table's address. Descriptions that Lua has
 * since collected are dropped from the cache in a separate step.
 */
#include "engine/data/LuaValues.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <vector>

#include <fmt/core.h>
#include <lua.hpp>

#include "engine/reflection/TypeInfo.h"

namespace zelmar {
namespace {

constexpr int kDeepestNesting = 150;
// A level keeps up to three slots while the next one is read: a description's body, a key and its
// value. The rest is room for short-lived pushes.
constexpr int kStackPerLevel = 6;
constexpr const char* kIdentitiesKey = "description numbers";

// Reals by their bits, so that 0 and -0 stay apart; integers and reals stay apart by their kinds.
bool SameItem(const Value& a, const Value& b) {
  if (a.IfTable() || b.IfTable()) return a.IfTable() == b.IfTable();
  if (const auto* flag = a.If<bool>()) return b.If<bool>() && *flag == *b.If<bool>();
  if (const auto* integer = a.If<std::int64_t>())
    return b.If<std::int64_t>() && *integer == *b.If<std::int64_t>();
  // By its bits a NaN also equals itself; with == a table that holds one would never be found
  // again and would be added at each conversion.
  if (const auto* real = a.If<double>()) {
    return b.If<double>() &&
           std::bit_cast<std::uint64_t>(*real) == std::bit_cast<std::uint64_t>(*b.If<double>());
  }
  if (const auto* text = a.If<std::string>()) return b.If<std::string>() && *text == *b.If<std::string>();
  return a.IsNil() && b.IsNil();
}

// Must give equal hashes wherever SameItem says equal, so it goes by the same things: address,
// bits or text.
std::size_t HashOfItem(const Value& value) {
  if (const Table* table = value.IfTable()) return std::hash<const Table*>()(table);
  if (const auto* flag = value.If<bool>()) return *flag ? 1 : 2;
  if (const auto* integer = value.If<std::int64_t>()) return std::hash<std::int64_t>()(*integer);
  if (const auto* real = value.If<double>())
    return std::hash<std::uint64_t>()(std::bit_cast<std::uint64_t>(*real)) + 3;
  if (const auto* text = value.If<std::string>()) return std::hash<std::string>()(*text);
  return 0;
}

std::size_t Combined(std::size_t seed, std::size_t hash) {
  return seed ^ (hash + 0x9e3779b97f4a7c15 + (seed << 6) + (seed >> 2));
}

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
    // A table that holds itself would recurse without end, so the reader gives up at depth 151.
    // Each level asks for its own stack room, as Lua guarantees only a limited number of free
    // slots.
    if (depth > kDeepestNesting || !lua_checkstack(m_Lua, kStackPerLevel)) {
      throw DataError("a table holds itself", place);
    }
    // From here on values are pushed, and a relative index such as -1 would then point at another
    // one.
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
    // Numbers count as strings here, so a line stored as 12 is read as "12"; a missing field gives
    // "". The text is copied before the pop, after which Lua may collect it.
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
    // The count lives in the cache but the numbers in the Lua state, so the two must stay paired:
    // a second cache on the same state would count from 1 again and reuse numbers already given.
    const std::int64_t identity = ++m_Cache->lastDescription;
    lua_pushvalue(m_Lua, index);
    lua_pushinteger(m_Lua, identity);
    lua_rawset(m_Lua, -3);
    lua_pop(m_Lua, 1);
    return identity;
  }

  // The result is cached only once its body is read, so a description that holds itself is not
  // found here and runs into the depth limit.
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
    // Keys are tested by type before they are read as text: lua_tostring would change a number key
    // in place, and lua_next would then lose its way.
    for (lua_pushnil(m_Lua); lua_next(m_Lua, index); lua_pop(m_Lua, 1)) {
      if (lua_type(m_Lua, -2) == LUA_TSTRING) {
        table.fields.emplace_back(lua_tostring(m_Lua, -2), Read(-1, place, depth + 1));
      } else {
        ++itemCount;
      }
    }
    // Lua visits keys in no fixed order, while comparing and hashing go through the fields in
    // sequence.
    std::sort(table.fields.begin(), table.fields.end(), [](auto& a, auto& b) { return a.first < b.first; });
    // Data stays for the run: room left by growing the lists would stay with it.
    table.fields.shrink_to_fit();
    table.items.reserve(itemCount);

    // The other keys were only counted, so one outside 1 to itemCount shows up as a gap. Keys 1, 2
    // and 4 make a count of 3, and item 3 is nil.
    for (lua_Integer i = 1; i <= itemCount; ++i) {
      if (lua_rawgeti(m_Lua, index, i) == LUA_TNIL)
        throw DataError(fmt::format("item {} of a list is nil", i), place);
      table.items.push_back(Read(-1, place, depth + 1));
      lua_pop(m_Lua, 1);
    }
    return table;
  }

  // Tables are read-only once made, so one copy can serve every place that holds the same content. Its
  // tables are shared already, so comparing them by identity compares them whole. A plain table has no place
  // in a file of its own: faults in it are told at the description around it.
  Value Shared(Table table) {
    if (!m_Cache) return table;
    return *m_Cache->plainTables.insert(Value(std::move(table))).first;
  }

  lua_State* m_Lua;
  LuaReadCache* m_Cache;
};

}  // namespace

// Both values must hold tables. Kind, name, type and place are not compared, so only plain tables
// belong in the set.
bool SameContent::operator()(const Value& a, const Value& b) const {
  const Table &first = *a.IfTable(), &second = *b.IfTable();
  return first.items.size() == second.items.size() && first.fields.size() == second.fields.size() &&
         std::ranges::equal(first.items, second.items, SameItem) &&
         std::ranges::equal(first.fields, second.fields, [](const auto& x, const auto& y) {
           return x.first == y.first && SameItem(x.second, y.second);
         });
}

std::size_t ContentHash::operator()(const Value& value) const {
  const Table& table = *value.IfTable();
  std::size_t hash = Combined(table.items.size(), table.fields.size());
  for (const Value& item : table.items) hash = Combined(hash, HashOfItem(item));
  for (const auto& [name, item] : table.fields)
    hash = Combined(Combined(hash, std::hash<std::string>()(name)), HashOfItem(item));
  return hash;
}

// The numbers still in the weak table are those of living descriptions. Sorted for the binary
// search, 3, 1, 7 become 1, 3, 7, and a cached description 2 is erased.
void ForgetCollectedDescriptions(lua_State* lua, LuaReadCache& cache) {
  std::vector<std::int64_t> living;
  if (lua_getfield(lua, LUA_REGISTRYINDEX, kIdentitiesKey) == LUA_TTABLE) {
    for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) living.push_back(lua_tointeger(lua, -1));
  }
  lua_pop(lua, 1);
  std::ranges::sort(living);
  std::erase_if(cache.descriptions,
                [&living](const auto& entry) { return !std::ranges::binary_search(living, entry.first); });
}

Value ReadLuaValue(lua_State* lua, int index, LuaReadCache* cache) {
  return Reader(lua, cache).Read(index, {}, 0);
}

}  // namespace zelmar
