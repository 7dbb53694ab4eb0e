#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "framework/calls/Colors.h"

namespace zelmar {

/// Calls on objects that may be missing or may fail, and debug lines that name their owner.
class ExtensionMethods {
 public:
  // Written only in debug builds, in one of `Colors`.
  static void DebugLog(const Object& owner, std::string_view message, std::string_view color);
  static void DebugLogWarning(const Object& owner, std::string_view message, std::string_view color);
  static void DebugLogError(const Object& owner, std::string_view message, std::string_view color);

  /// Hands the instance to `action` if it exists. No exception gets out; only a debug build mentions either.
  template <class T, std::invocable<T&> F>
  static void SafeCall(Ref<T> instance, F action) {
    if (!instance) return ReportSkipped(typeid(T));
    try {
      std::invoke(action, *instance);
    } catch (const std::exception& error) {
      ReportCaught(typeid(T), error);
    }
  }

  /// Logs an error in place of the call when the caller or the action is missing. Exceptions get out.
  static void SafeInvoke(Ref<Object> caller, const Callback<>& action);

  // The store rule, asked of any object: `Is::PlaystoreVersion` and `Is::CanShowAds`.
  static bool IsPlaystoreVersion(const Object& object);
  static bool CanShowAds(const Object& object);

 private:
  static void ReportSkipped(const std::type_info& type);
  static void ReportCaught(const std::type_info& type, const std::exception& error);
};

}  // namespace zelmar
