#pragma once

#include <type_traits>
#include <utility>

#include "engine/reflection/ValueTraits.h"

namespace zelmar {

namespace detail {

/// The type that holds an argument or result while it is converted.
template <class T>
using Stored = std::conditional_t<std::same_as<std::remove_cvref_t<T>, std::string_view>, std::string,
                                  std::remove_cvref_t<T>>;

template <class T>
Value Resolve(const Value& value, const ReadScope& scope) {
  return ToValue(FromValue<T>(value, scope));
}

template <class... Args>
inline constexpr std::array<Value (*)(const Value&, const ReadScope&), sizeof...(Args)> kResolvers{
    &Resolve<Stored<Args>>...};

}  // namespace detail

/// What a class's `static void Describe(TypeInfo<T>&)` fills in. That one list serves loading, copying,
/// event wiring, animation and checking; a member that is not listed starts afresh in every copy.
template <class T>
class TypeInfo : public TypeBuilder {
 public:
  using TypeBuilder::TypeBuilder;

  /// Takes over the fields, operations and order of a base class. `Component` need not be named.
  template <class B>
  requires std::derived_from<T, B> && std::derived_from<B, Object> TypeInfo& Base() {
    Inherit(TypeOf<B>());
    return *this;
  }

  /// For a class whose own name another one has too.
  TypeInfo& Name(const char* name) {
    SetName(name);
    return *this;
  }

  /// Lower goes first; the default is 0.
  TypeInfo& Order(int order) {
    SetOrder(order);
    return *this;
  }

  template <class M, class C>
  TypeInfo& Field(const char* name, M C::*member) {
    using Member = M T::*;
    Add(name, FieldInfo{
                  .member = ErasedMember(Member(member)),
                  .write = [](const FieldInfo& f,
                              const void* from) { return ToValue(Self(from).*f.member.As<Member>()); },
                  .read =
                      [](const FieldInfo& f, void* to, const Value& value, const ReadScope& scope) {
                        ValueTraits<M>::Read(Self(to).*f.member.As<Member>(), value, scope);
                      },
                  .copy =
                      [](const FieldInfo& f, void* to, const void* from, const CopyMap& copies) {
                        ValueTraits<M>::Copy(Self(to).*f.member.As<Member>(),
                                             Self(from).*f.member.As<Member>(), copies);
                      },
                  .resolve = &detail::Resolve<M>,
              });
    return *this;
  }

  /// A field behind a getter and a setter. Loading and copying call the setter before `OnCreate`.
  template <class R, class A, class C, class D>
  TypeInfo& Property(const char* name, R (C::*get)() const, void (D::*set)(A)) {
    FieldInfo field = Accessors(get, set);
    field.copy = [](const FieldInfo& f, void* to, const void* from, const CopyMap& copies) {
      const detail::Stored<R> original((Self(from).*f.member.As<decltype(get)>())());
      (Self(to).*f.setter.As<decltype(set)>())(CopyOf(original, copies));
    };
    Add(name, std::move(field));
    return *this;
  }

  /// A property that copies do not take, because it is run-time state or another view of a listed field.
  template <class R, class A, class C, class D>
  TypeInfo& Transient(const char* name, R (C::*get)() const, void (D::*set)(A)) {
    Add(name, Accessors(get, set));
    return *this;
  }

  /// A value that tools and tests can read.
  template <class R, class C>
  TypeInfo& ReadOnly(const char* name, R (C::*get)() const) {
    Add(name, Getter(get));
    return *this;
  }

  /// One name may be listed several times with different numbers of parameters.
  template <class R, class C, class... Args>
  TypeInfo& Operation(const char* name, R (C::*method)(Args...)) {
    return AddOperation<Args...>(name, method);
  }
  template <class R, class C, class... Args>
  TypeInfo& Operation(const char* name, R (C::*method)(Args...) const) {
    return AddOperation<Args...>(name, method);
  }
  template <class R, class... Args>
  TypeInfo& Operation(const char* name, R (*function)(Args...)) {
    return AddOperation<Args...>(name, function);
  }

 private:
  using Erased = std::conditional_t<std::derived_from<T, Object>, Object, T>;
  static T& Self(void* erased) { return static_cast<T&>(*static_cast<Erased*>(erased)); }
  static const T& Self(const void* erased) {
    return static_cast<const T&>(*static_cast<const Erased*>(erased));
  }

  template <class R, class C>
  static FieldInfo Getter(R (C::*get)() const) {
    return {.member = ErasedMember(get), .write = [](const FieldInfo& f, const void* from) {
              return ToValue(detail::Stored<R>((Self(from).*f.member.As<decltype(get)>())()));
            }};
  }

  template <class Get, class A, class D>
  static FieldInfo Accessors(Get get, void (D::*set)(A)) {
    FieldInfo field = Getter(get);
    field.setter = ErasedMember(set);
    field.read = [](const FieldInfo& f, void* to, const Value& value, const ReadScope& scope) {
      (Self(to).*f.setter.As<decltype(set)>())(FromValue<detail::Stored<A>>(value, scope));
    };
    field.resolve = &detail::Resolve<detail::Stored<A>>;
    return field;
  }

  template <class... Args, class Method, std::size_t... index>
  static auto Call(Method method, [[maybe_unused]] T& target, [[maybe_unused]] const Value* arguments,
                   std::index_sequence<index...>) {
    if constexpr (std::is_pointer_v<Method>) {
      return method(FromValue<detail::Stored<Args>>(arguments[index])...);
    } else {
      return (target.*method)(FromValue<detail::Stored<Args>>(arguments[index])...);
    }
  }

  template <class... Args, class Method>
  TypeInfo& AddOperation(const char* name, Method method) {
    const auto invoke = [](const OperationInfo& operation, Object& target, const Value* arguments) -> Value {
      const auto call = [&] {
        return Call<Args...>(operation.method.As<Method>(), Self(&target), arguments,
                             std::index_sequence_for<Args...>());
      };
      if constexpr (std::constructible_from<Value, decltype(call())>) {
        return Value(call());
      } else {
        call();
        return {};
      }
    };
    Add(name, OperationInfo{{}, ErasedMember(method), detail::kResolvers<Args...>, invoke});
    return *this;
  }
};

namespace detail {

template <class B>
const Type& DescribedBy(void (*)(TypeInfo<B>&)) {
  return TypeOf<B>();
}

template <class T>
const Type& BuildType() {
  std::unique_ptr<Object> (*create)() = nullptr;
  if constexpr (std::derived_from<T, Object> && std::default_initializable<T>) {
    create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
  }
  TypeInfo<T> type(typeid(T), create);
  if constexpr (requires { T::Describe(type); }) {
    T::Describe(type);
  } else if constexpr (requires { &T::Describe; }) {
    type.Inherit(DescribedBy(&T::Describe));
  }
  if constexpr (requires { typename T::ReflectionRoot; }) {
    if constexpr (!std::same_as<T, typename T::ReflectionRoot>) {
      if (!type.HasBase()) type.Inherit(TypeOf<typename T::ReflectionRoot>());
    }
  }
  return type.Result();
}

}  // namespace detail

/// A class without a `Describe` of its own has just what its base class lists.
template <class T>
const Type& TypeOf() {
  static const Type& type = detail::BuildType<T>();
  return type;
}

/// Lets data files name the class.
template <class T>
void RegisterType() {
  TypeBuilder::Register(TypeOf<T>());
}

}  // namespace zelmar
