/*
 * Builds objects from description tables in two passes. Adding a scene or template makes objects,
 * children and components and sets the objects' own fields, but only queues the components'
 * descriptions; ReadFields then works through the queue with the roots in scope. An instance first
 * builds its template and then applies its own bodies on top. The queue holds plain pointers to
 * descriptions, so these must outlive it. Faults inside a body are logged one by one, and its
 * other entries still apply.
 */
#include "engine/data/TreeBuilder.h"

#include "engine/Engine.h"
#include "engine/data/Assets.h"
#include "engine/data/Links.h"
#include "engine/reflection/ValueTraits.h"
#include "engine/render/models/Model.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

namespace zelmar {
namespace {

using Kind = Table::Kind;

bool IsFalse(const Value& value) { return value.If<bool>() && !value.AsBool(); }

void SetObjectField(SceneObject& object, const std::string& name, const Value& value) {
  if (name == "tag" && !Engine::Get().Settings().tags.Contains(value.AsText())) {
    throw DataError(fmt::format("there is no tag \"{}\"", value.AsText()));
  }
  if (name == "model") {
    Model::Attach(object, FromValue<Ref<ModelFile>>(value));
    return;
  }
  // A layer given by name is turned into its number; a number passes through unchanged.
  const bool isLayerName = name == "layer" && value.If<std::string>();
  MemberPath{object, name}.Field().Set(object, isLayerName ? Value(LayerNumber(value.AsText())) : value);
  // The layer is read back after the field is set, so that a model attached earlier moves to the
  // new one too.
  if (const Ref<Model> model = object.GetComponent<Model>(); model && name == "layer")
    model->SetLayer(object.Layer());
}

/// The object's component of exactly that type after `skipped` others, added when there is none.
Ref<Component> NthComponent(SceneObject& object, const Type& type, int skipped) {
  // `skipped` goes down only at components of the exact type. With 1, the first match lowers it to
  // 0 and the second is returned.
  for (const auto& component : object.Components()) {
    if (&component->ReflectedType() == &type && skipped-- == 0) return component.get();
  }
  return object.AddComponent(type);
}

template <class F>
void ReportingErrorsOf(const SceneObject& object, const SourcePlace& place, F work) {
  try {
    work();
  } catch (const DataError& error) {
    LogError("{}", error.Within(object.Label(), place).what());
  } catch (const std::exception& error) {
    LogError("{}", DataError(error.what()).Within(object.Label(), place).what());
  }
}

}  // namespace

void TreeBuilder::AddScene(const Value& description, const std::string& file) {
  if (IsFalse(description)) return;
  ReportingDataErrors(
      [&] {
        const Table* table = description.IfTable();
        if (table && table->kind != Kind::Plain) {
          m_Roots.emplace_back(AddObject(*table, nullptr));
        } else if (table && table->fields.empty()) {
          // Each item gets its own error report, so one bad entry does not cost the rest of the
          // list.
          for (const Value& item : table->items) AddScene(item, file);
        } else {
          description.ThrowExpected("an object, an instance or a list of them");
        }
      },
      file);
}

SceneObject& TreeBuilder::AddTemplate(const std::string& path, const Table& description) {
  return *m_Roots.emplace_back(Expand(path, description, nullptr));
}

void TreeBuilder::ReadFields() {
  // The list is emptied first, so a second call does not read the same fields again. A component
  // named by both a template and its instance is in it twice, the template's description first, so
  // the instance's values win.
  for (const auto& [component, description] : std::exchange(m_Unread, {})) {
    ReadFieldsOf(*component, *description, {&component->Owner(), m_Roots});
  }
}

SceneObject& TreeBuilder::AddObject(const Table& description, SceneObject* parent) {
  SceneObject* object = nullptr;
  if (description.kind == Kind::Object) {
    object = &World::Get().CreateDetached(description.name, parent);
  } else if (description.kind != Kind::Instance) {
    throw DataError("expected an object or an instance", description.place);
  } else if (m_Expanding.Contains(description.name)) {
    // Without this check, template A holding B holding A would expand for ever.
    throw DataError(fmt::format("the template \"{}\" includes itself", description.name), description.place);
  } else if (const Table* original = Assets::Get().FindTemplateDescription(description.name)) {
    object = &Expand(description.name, *original, parent);
  } else {
    throw DataError(fmt::format("there is no template \"{}\"", description.name), description.place);
  }
  ApplyBodies(description, *object);
  return *object;
}

SceneObject& TreeBuilder::Expand(const std::string& path, const Table& description, SceneObject* parent) {
  m_Expanding.push_back(path);
  try {
    SceneObject& object = AddObject(description, parent);
    m_Expanding.pop_back();
    return object;
  } catch (const DataError& error) {
    // The path must go on failure too, or the next instance of this template would count as
    // including itself.
    m_Expanding.pop_back();
    throw error.Within(fmt::format("template \"{}\"", path));
  }
}

void TreeBuilder::ApplyBodies(const Table& description, SceneObject& object) {
  for (const Value& body : description.items) {
    // Counting starts afresh in each body: the first Light in an instance's body means the
    // template's first Light, not a further one.
    Mentions mentions;
    ApplyBody(body.AsTable(), object, mentions, description.place);
  }
}

void TreeBuilder::ApplyBody(const Table& body, SceneObject& object, Mentions& mentions,
                            const SourcePlace& place) {
  for (const auto& field : body.fields) {
    ReportingErrorsOf(object, place, [&] { SetObjectField(object, field.first, field.second); });
  }
  for (const Value& item : body.items) {
    const bool hasPlace = item.IfTable() && item.IfTable()->kind != Kind::Plain;
    // A plain item has no place of its own, so errors in it name the description around it.
    const SourcePlace& nearest = hasPlace ? item.IfTable()->place : place;
    if (!IsFalse(item))
      ReportingErrorsOf(object, nearest, [&] { ApplyItem(item, object, mentions, nearest); });
  }
}

void TreeBuilder::ApplyItem(const Value& item, SceneObject& object, Mentions& mentions,
                            const SourcePlace& place) {
  const Table* table = item.IfTable();
  switch (table ? table->kind : Kind::Call) {
    // A nested list shares the counts, so its components follow on from those before it.
    case Kind::Plain: return ApplyBody(*table, object, mentions, place);
    // This finds only what exists by now, so an override must come after the items that make its
    // target.
    case Kind::Override: return ApplyBodies(*table, FindBelow(object, table->name));
    case Kind::Object:
    case Kind::Instance: AddObject(*table, &object); return;
    case Kind::Typed: {
      const Type& type = TypeOfDescription(*table);
      m_Unread.emplace_back(NthComponent(object, type, mentions[&type]++), table);
      return;
    }
    default: item.ThrowExpected("a component or a child object");
  }
}

const Type& TypeOfDescription(const Table& description) {
  if (const Type* type = Type::Find(description.type)) return *type;
  throw DataError(fmt::format("there is no type {}", description.type), description.place);
}

void ReadFieldsOf(Object& object, const Table& description, const ReadScope& scope) {
  for (const DataError& error : object.ReflectedType().Read(&object, description, scope)) {
    LogError("{}", error.Within(scope.self ? scope.self->Label() : object.Label()).what());
  }
}

void ReportingDataErrors(const std::function<void()>& work, const std::string& file) {
  // Only data errors stop here; other exceptions pass on to the caller.
  try {
    work();
  } catch (const DataError& error) {
    LogError("{}", file.empty() ? error.what() : error.InFile(file).what());
  }
}

}  // namespace zelmar
