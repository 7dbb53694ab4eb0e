/*
 * Lets scripts look at and change objects by name through reflection, so that a component needs no
 * handler of its own. Reading and calling share one helper, which resolves the object and the
 * "Type.member" text to an owner and a member name.
 */
#include "drive/Commands.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace zelmar {
namespace {

MemberPath Member(const Arguments& arguments) {
  return MemberPath::Find(*FromValue<Ref<Object>>(arguments[0]), arguments.Text(1));
}

Value Scene(Playthrough&, const Arguments&) { return SceneManager::Active().name; }

Value Exists(Playthrough&, const Arguments& arguments) { return bool(FindObject(arguments.Text(0))); }

Value Position(Playthrough&, const Arguments& arguments) {
  return FromValue<Ref<SceneObject>>(arguments[0])->Position();
}

Value Get(Playthrough&, const Arguments& arguments) {
  const MemberPath path = Member(arguments);
  return path.Field().Get(*path.owner);
}

Value Call(Playthrough&, const Arguments& arguments) {
  const MemberPath path = Member(arguments);
  const std::vector<Value> passed = arguments.From(2);
  const Type& type = path.owner->ReflectedType();
  // An operation is matched by its name and its number of arguments, and goes before a field. With
  // call(object, "Type.Name", 5), one value is passed: an operation Name that takes one argument
  // is invoked, and failing that the field Name is set to 5.
  if (const OperationInfo* operation = type.FindOperation(path.member, static_cast<int>(passed.size()))) {
    return operation->Invoke(*path.owner, passed);
  }
  // A field takes exactly one value, so none or several can only have been meant for an operation.
  if (passed.size() != 1) throw DataError(type.Name() + " has no operation that fits " + path.member);
  path.Field().Set(*path.owner, passed.front());
  return {};
}

}  // namespace

std::vector<Command> ObjectCommands() {
  return {
      {"scene()", "the active scene's name", Scene},
      {"exists(object)", "whether an object of that name or path is active", Exists},
      {"position(object)", "its place in the world, as {x=, y=, z=}", Position},
      {"get(object, \"Type.field\")", "a field of a component, or of an asset named in place of the object",
       Get},
      {"call(object, \"Type.Operation\", ...)", "calls an operation, or sets a field", Call, Reach::Cheat},
  };
}

}  // namespace zelmar
