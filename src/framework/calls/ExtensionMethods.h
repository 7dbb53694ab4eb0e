#pragma once

#include <functional>
#include <string_view>
#include <typeinfo>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Event.h"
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

  /// As `SafeCall`, for a scene object or asset, which counts as missing once destroyed.
  template <class T, std::invocable<T&> F>
  requires std::derived_from<T, Object>
  static void SafeCallObj(Ref<T> object, F action) {
    if (!object) return ReportSkipped(typeid(T), "object missing or destroyed");
    try {
      std::invoke(action, *object);
    } catch (const std::exception& error) {
      ReportCaught(typeid(T), error);
    }
  }

  /// Logs an error in place of the call when the caller, the action or its target is missing.
  /// Exceptions get out.
  static void SafeInvoke(Ref<Object> caller, const Callback<>& action);

  // For a caller that is not a scene object or asset. Nothing happens without caller or action; an
  // exception is logged in every build and goes no further.

  template <class Caller>
  requires(!std::derived_from<Caller, Object>) static void SafeInvoke(const Caller* caller,
                                                                      const std::function<void()>& action) {
    if (!caller || !action) return;
    try {
      action();
    } catch (const std::exception& error) {
      ReportInvokeFailure("SafeInvoke", typeid(Caller), error);
    }
  }

  template <class Caller, class T>
  requires(!std::derived_from<Caller, Object>) static void SafeInvoke(const Caller* caller,
                                                                      const std::function<void(T)>& action,
                                                                      T argument) {
    if (!caller || !action) return;
    try {
      action(std::move(argument));
    } catch (const std::exception& error) {
      ReportInvokeFailure("SafeInvoke<T>", typeid(Caller), error);
    }
  }

  // Raise the event unless the caller has been destroyed. An exception is logged in every build and goes
  // no further.

  static void SafeInvoke(Ref<Object> caller, const Event<>& event);

  template <class T>
  static void SafeInvoke(Ref<Object> caller, const Event<T>& event, T argument) {
    if (!caller || event.IsEmpty()) return;
    try {
      event.Invoke(std::move(argument));
    } catch (const std::exception& error) {
      ReportInvokeFailure(*caller, error);
    }
  }

  // Callable on any object, which they do not use.

  template <class T>
  static int GetActiveSceneIndex(const T& /*any*/) {
    return ActiveSceneIndex();
  }
  template <class T>
  static bool IsTutorialNotPlayedAndSelectJetForTutorial(const T& /*any*/) {
    return TutorialNotPlayedAndSelectJetForTutorial();
  }
  template <class T>
  static bool IsInternetReachable(const T& /*any*/) {
    return InternetReachable();
  }
  /// Installed from the store, or a debug build.
  template <class T>
  static bool IsPlaystoreVersion(const T& /*any*/) {
    return PlaystoreVersion();
  }
  template <class T>
  static bool CanShowAds(const T& /*any*/) {
    return AdsAllowed();
  }

 private:
  static void ReportSkipped(const std::type_info& type, std::string_view why = "instance was null");
  static void ReportCaught(const std::type_info& type, const std::exception& error);
  static void ReportInvokeFailure(std::string_view form, const std::type_info& caller,
                                  const std::exception& error);
  static void ReportInvokeFailure(const Object& caller, const std::exception& error);
  static int ActiveSceneIndex();
  static bool TutorialNotPlayedAndSelectJetForTutorial();
  static bool InternetReachable();
  static bool PlaystoreVersion();
  static bool AdsAllowed();
};

}  // namespace zelmar
