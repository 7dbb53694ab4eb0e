#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/reflection/Type.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

/// Turns the description of a scene or template into objects outside any scene. The whole shape is made
/// first and the components' fields are read afterwards, so a reference may point anywhere in it.
/// Each fault is logged, and the rest is still built.
class TreeBuilder {
 public:
  /// Adds the top objects of a scene: a description or a list of them, from `file`.
  void AddScene(const Value& description, const std::string& file);
  /// Throws a `DataError` when the description is not that of an object.
  SceneObject& AddTemplate(const std::string& path, const Table& description);
  void ReadFields();

  const List<Ref<SceneObject>>& Roots() const { return m_Roots; }

 private:
  /// How often each component type has been named so far in one body.
  using Mentions = std::map<const Type*, int>;

  SceneObject& AddObject(const Table& description, SceneObject* parent);
  SceneObject& Expand(const std::string& path, const Table& description, SceneObject* parent);
  void ApplyBodies(const Table& description, SceneObject& object);
  void ApplyBody(const Table& body, SceneObject& object, Mentions& mentions, const SourcePlace& place);
  void ApplyItem(const Value& item, SceneObject& object, Mentions& mentions, const SourcePlace& place);

  List<Ref<SceneObject>> m_Roots;
  std::vector<std::pair<Ref<Component>, const Table*>> m_Unread;
  /// The templates being expanded, outermost first.
  List<std::string> m_Expanding;
};

/// The registered type that `Type {...}` names. Throws a `DataError` when there is none.
const Type& TypeOfDescription(const Table& description);
/// Reads a component's or an asset's fields and logs each fault.
void ReadFieldsOf(Object& object, const Table& description, const ReadScope& scope);
/// Runs `work` and logs the fault, if any, that ends it, naming `file` when it has no nearer place.
void ReportingDataErrors(const std::function<void()>& work, const std::string& file = {});

}  // namespace zelmar
