#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>

#include "engine/core/Names.h"
#include "engine/core/System.h"
#include "engine/data/DataAsset.h"
#include "engine/data/DataFiles.h"

namespace zelmar {

class SceneObject;

/// Loads, and owns for the run, the three kinds of shared things: data assets (data/assets/), templates
/// (data/templates/) and baked files such as pictures and sounds. Faults inside a description are logged
/// and the rest of it is still read.
class Assets : public System<Assets> {
 public:
  Assets(std::vector<std::filesystem::path> dataFolders, std::filesystem::path bakedFolder);
  ~Assets();

  /// A data asset or baked file. Throws a `DataError` when there is none of that name and type.
  template <std::derived_from<Object> T>
  static Ref<T> Load(const std::string& name) {
    Object& object = Get().LoadNamed(typeid(T), name);
    if (T* typed = dynamic_cast<T*>(&object)) return typed;
    Value(Ref(&object)).ThrowExpected(ShortName(typeid(T)));
  }

  /// A data asset; unset when there is none of that name and type.
  template <std::derived_from<DataAsset> T>
  static Ref<T> Find(const std::string& name) {
    return dynamic_cast<T*>(Get().FindDataAsset(name));
  }

  /// The data asset named like its class, if there is one. Cheap enough for every frame.
  template <std::derived_from<DataAsset> T>
  static Ref<T> Singleton() {
    static Ref<T> known;
    return known ? known : known = Find<T>(ShortName(typeid(T)));
  }

  /// Throws a `DataError` when there is no such template.
  static Ref<SceneObject> Template(const std::string& path);

  static DataFiles& Files() { return Get().m_Files; }
  static const std::filesystem::path& BakedFolder() { return Get().m_BakedFolder; }

  /// Makes names in data stand for files wherever a `Ref<T>` is read. `T` provides
  /// `static std::unique_ptr<T> LoadFile(const std::string& name)`, which throws when it cannot.
  template <std::derived_from<Object> T>
  static void RegisterFileType() {
    FileLoaders()[typeid(T)] = [](const std::string& name) -> std::unique_ptr<Object> {
      return T::LoadFile(name);
    };
  }

  static bool IsFileType(const std::type_info& type) { return FileLoaders().contains(type); }
  Object& LoadNamed(const std::type_info& type, const std::string& name);
  DataAsset* FindDataAsset(const std::string& name);
  /// The one asset of a description, named or written in place.
  DataAsset& Materialise(const Table& description);
  /// Null when there is no such template. Throws a `DataError` when its file describes something else.
  const Table* FindTemplateDescription(const std::string& path);
  std::vector<std::string> DataAssetNames();

  void EndRun();

 private:
  using FileLoader = std::unique_ptr<Object> (*)(const std::string&);
  using Catalogue = std::map<std::string, const Table*>;

  static std::map<std::type_index, FileLoader>& FileLoaders();
  const Catalogue& GetCatalogue();
  template <class F>
  void WhileLoading(F load);

  DataFiles m_Files;
  std::filesystem::path m_BakedFolder;
  std::optional<Catalogue> m_Catalogue;

  std::map<std::pair<std::type_index, std::string>, std::unique_ptr<Object>> m_BakedFiles;
  std::map<std::string, Ref<SceneObject>> m_Templates;
  std::map<const Table*, DataAsset*> m_ByDescription;
  /// In the order loaded; the first `m_EnabledCount` have been enabled.
  std::vector<std::unique_ptr<DataAsset>> m_DataAssets;
  std::size_t m_EnabledCount = 0;
  int m_LoadDepth = 0;
};

}  // namespace zelmar
