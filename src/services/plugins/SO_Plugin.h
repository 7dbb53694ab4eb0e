#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/DataAsset.h"
#include "engine/reflection/Event.h"

namespace zelmar {

/// An asset that starts one online service and reports how that went through its two events.
class SO_Plugin : public DataAsset {
 public:
  struct ClsEvents {
    static void Describe(TypeInfo<ClsEvents>& type);

    Event<> OnInitializeFail;
    Event<> OnInitializePass;
  };

  static void Describe(TypeInfo<SO_Plugin>& type);

  /// An override calls this first, and ends in `InitializePassed` or `InitializeFailed` on the main thread.
  virtual void Initialize();
  virtual void Terminate();

  /// Empty until started; false while starting, and after a failure or termination.
  std::optional<bool> IsInitialized() const { return GetIsInitialized(); }
  bool IsPluginInitialized() const { return GetIsInitialized().value_or(false); }

  ClsEvents _events;
  /// The ready state as words for a reader of the asset: empty before the start, else True or False.
  /// Rewritten whenever the state is read or written.
  mutable std::string _isInitializedString;

 protected:
  virtual void InitializeFailed();
  virtual void InitializePassed();
  /// For work that needs the plug-in to be ready before it has reported so.
  void MarkReady() { SetIsInitialized(true); }

  std::optional<bool> GetIsInitialized() const;
  void SetIsInitialized(std::optional<bool> state);

  /// Empty until started in this run; never stored with the asset.
  std::optional<bool> __isInitialized;

  // Grey lines, for debug builds.
  void Trace(std::string_view message) const;
  void TraceError(std::string_view message) const;

 private:
  void SetReady(bool ready, std::string_view operation);
};

/// Whether the plug-in exists and is ready.
inline bool IsReady(Ref<SO_Plugin> plugin) { return plugin && plugin->IsPluginInitialized(); }

}  // namespace zelmar
