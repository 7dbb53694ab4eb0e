#pragma once

#include <map>
#include <string>

#include "engine/core/List.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

class UiRect;

/// What a list hands one of its entries.
struct UIBehaviourOptions {
  static void Describe(TypeInfo<UIBehaviourOptions>& type);

  /// The entry's key in its list.
  int index = 0;
  std::string itemId;
};

class UIBehaviour;

/// A whole list: its entries and the entry to copy for each.
struct DataListOptions : UIBehaviourOptions {
  static void Describe(TypeInfo<DataListOptions>& type);

  Ref<UIBehaviour> entryTemplate;
  List<UIBehaviourOptions> list;
};

/// An entry of a `DataList`, which fills itself from its options.
class UIBehaviour : public Component {
 public:
  static void Describe(TypeInfo<UIBehaviour>& type);

  virtual void SetData(const UIBehaviourOptions& options) { _options = options; }
  virtual void Refresh() {}

  const std::string& GetItemId() const { return _options.itemId; }
  template <class T>
  Ref<T> Down() const {
    return Owner().GetComponentInChildren<T>();
  }
  template <class T>
  Ref<T> Up() const {
    return Owner().GetComponentInParents<T>();
  }

  Ref<UiRect> rectTransform;

 protected:
  void OnCreate() override;

  UIBehaviourOptions _options;
};

/// Shows one copy of a template for each entry of its options, reusing the copies it has made.
class DataList : public UIBehaviour {
 public:
  static void Describe(TypeInfo<DataList>& type);

  void SetData(const DataListOptions& data);
  void AddItem(const UIBehaviourOptions& options, Ref<SceneObject> entryTemplate);
  static Ref<SceneObject> CreateInstance(Ref<SceneObject> source, Ref<SceneObject> parent, bool isActive);
  /// Hides every entry; they stay for reuse.
  void Clear();
  void Remove(int itemId);
  Ref<UIBehaviour> GetItem(int itemId) const;
  void Refresh() override;
  /// A moment later, fits the list's height to its entries.
  void UpdateHeight();

  int Count() const { return static_cast<int>(items.size()); }

 private:
  DataListOptions _data;
  std::map<int, Ref<UIBehaviour>> items;
};

}  // namespace zelmar
