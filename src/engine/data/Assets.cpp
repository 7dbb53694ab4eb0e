/*
 * Turns names and descriptions into shared objects, built on first request and then served from a
 * cache. A data asset goes from its name through the catalogue to a description table and on to an
 * object, a template from its path to a `TreeBuilder`, and a baked file to the loader registered
 * for its type. Assets and templates enter their cache before their fields are read, so
 * descriptions can refer to each other in circles.
 */
#include "engine/data/Assets.h"

#include "engine/data/TreeBuilder.h"
#include "engine/reflection/TypeInfo.h"
#include "platform/Log.h"

namespace zelmar {
namespace {

void AddToCatalogue(const Value& value, std::map<std::string, const Table*>& catalogue) {
  // Lists may nest to any depth. The first faulty item throws, so the items before it stay in the
  // catalogue and those after it are left out.
  const Table* table = value.IfTable();
  if (table && table->kind == Table::Kind::Plain) {
    for (const Value& item : value.AsList()) AddToCatalogue(item, catalogue);
    return;
  }
  if (!table || table->kind != Table::Kind::Typed || table->name.empty())
    value.ThrowExpected("Type \"name\" {...}");
  if (!catalogue.emplace(table->name, table).second) {
    throw DataError(fmt::format("there is already an asset \"{}\"", table->name), table->place);
  }
}

// A template file, or one of its entries, describes a single object.
const Table& TemplateIn(const Value& value, const std::string& file, const std::string& entry = {}) {
  const Table* table = value.IfTable();
  const bool isObject = table && (table->kind == Table::Kind::Object || table->kind == Table::Kind::Instance);
  try {
    if (!isObject) value.ThrowExpected("an object or an instance");
  } catch (const DataError& error) {
    throw(entry.empty() ? error : error.Within(fmt::format("\"{}\"", entry))).InFile(file + ".lua");
  }
  return *table;
}

std::unique_ptr<DataAsset> CreateAsset(const Table& description) {
  std::unique_ptr<Object> object = TypeOfDescription(description).Create();
  if (!dynamic_cast<DataAsset*>(object.get())) {
    throw DataError(description.type + " is not a kind of asset", description.place);
  }
  return std::unique_ptr<DataAsset>(static_cast<DataAsset*>(object.release()));
}

}  // namespace

Assets::Assets(std::vector<std::filesystem::path> dataFolders, std::filesystem::path bakedFolder)
    : m_Files(std::move(dataFolders)), m_BakedFolder(std::move(bakedFolder)) {}

Assets::~Assets() = default;

// Assets may refer to each other in circles, so none is enabled until the outermost load has ended.
template <class F>
void Assets::WhileLoading(F load) {
  ++m_LoadDepth;
  Guard(nullptr, "loading", load);
  --m_LoadDepth;
  while (m_LoadDepth == 0 && m_EnabledCount < m_DataAssets.size()) {
    // Counted before the call: a load inside `OnEnable` also ends at depth 0 and runs this loop,
    // and must go on with the next asset instead of enabling this one again.
    DataAsset& asset = *m_DataAssets[m_EnabledCount++];
    Guard(&asset, "OnEnable", [&asset] { asset.OnEnable(); });
  }
}

Ref<SceneObject> Assets::Template(const std::string& path) {
  Assets& assets = Get();
  // A map reference survives the insertions of nested loads. A failed lookup leaves an unset
  // entry, so the next call tries again.
  Ref<SceneObject>& known = assets.m_Templates[path];
  if (known) return known;

  const Table* description = assets.FindTemplateDescription(path);
  if (!description) throw DataError(fmt::format("there is no template \"{}\"", path));
  TreeBuilder builder;
  known = builder.AddTemplate(path, *description);
  assets.WhileLoading([&builder] { builder.ReadFields(); });
  return known;
}

Object& Assets::LoadNamed(const std::type_info& type, const std::string& name) {
  const bool isFileType = IsFileType(type);
  // A described asset can stand in for a file, as a render target does for a picture.
  DataAsset* asset = FindDataAsset(name);
  // When a file type is not wanted, the asset is returned whatever its class, and callers check
  // it. Otherwise an asset of an unrelated class is passed over in favour of the file.
  if (asset && (!isFileType || asset->ReflectedType().IsA(Type::Of(type).Name()))) return *asset;
  if (!isFileType) throw DataError(fmt::format("there is no asset \"{}\"", name));

  std::unique_ptr<Object>& file = m_BakedFiles[{type, name}];
  if (!file) file = FileLoaders().at(type)(name);
  return *file;
}

DataAsset* Assets::FindDataAsset(const std::string& name) {
  const auto entry = GetCatalogue().find(name);
  return entry == GetCatalogue().end() ? nullptr : &Materialise(*entry->second);
}

DataAsset& Assets::Materialise(const Table& description) {
  if (const auto known = m_ByDescription.find(&description); known != m_ByDescription.end())
    return *known->second;

  DataAsset& asset = *m_DataAssets.emplace_back(CreateAsset(description));
  asset.m_Name = description.name;
  // Must precede the reading: if A refers to B and B back to A, the inner call finds A here
  // instead of creating it again without end.
  m_ByDescription[&description] = &asset;
  WhileLoading([&] { ReadFieldsOf(asset, description, {}); });
  return asset;
}

// "effects/Fire" is the file templates/effects/Fire.lua, or the entry Fire of templates/effects.lua.
const Table* Assets::FindTemplateDescription(const std::string& path) {
  // With "effects/Fire", `cut` is 12 and then 7, so the whole path is tried as a file before the
  // entry "Fire" of "effects". A table that lacks the entry does not end the search.
  for (std::size_t cut = path.size(); cut != path.npos && cut > 0; cut = path.rfind('/', cut - 1)) {
    const std::string file = "templates/" + path.substr(0, cut);
    if (!m_Files.Exists(file)) continue;
    const Value& content = m_Files.Evaluate(file);
    if (cut == path.size()) return &TemplateIn(content, file);
    const Table* table = content.IfTable();
    if (!table) return nullptr;
    const std::string name = path.substr(cut + 1);
    if (const Value* entry = table->Find(name)) return &TemplateIn(*entry, file, name);
  }
  return nullptr;
}

std::vector<std::string> Assets::DataAssetNames() {
  std::vector<std::string> names;
  for (const auto& [name, description] : GetCatalogue()) names.push_back(name);
  return names;
}

void Assets::EndRun() {
  // The bound is read anew each time, so an asset first loaded and enabled during an `OnDisable`
  // is disabled too.
  for (std::size_t i = 0; i < m_EnabledCount; ++i) {
    DataAsset& asset = *m_DataAssets[i];
    Guard(&asset, "OnDisable", [&asset] { asset.OnDisable(); });
  }
}

std::map<std::type_index, Assets::FileLoader>& Assets::FileLoaders() {
  static std::map<std::type_index, FileLoader> loaders;
  return loaders;
}

const Assets::Catalogue& Assets::GetCatalogue() {
  if (m_Catalogue) return *m_Catalogue;
  m_Catalogue.emplace();
  for (const std::vector<std::string>& files : m_Files.ListByFolder("assets")) {
    Catalogue ofFolder;
    for (const std::string& file : files) {
      ReportingDataErrors([&] { AddToCatalogue(m_Files.Evaluate(file), ofFolder); }, file + ".lua");
    }
    // `merge` leaves keys that are already present, so an earlier folder's asset hides a later
    // one's; duplicates are an error only within one folder.
    m_Catalogue->merge(ofFolder);
  }
  return *m_Catalogue;
}

}  // namespace zelmar
