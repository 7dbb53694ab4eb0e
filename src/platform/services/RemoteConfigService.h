#pragma once

#include <vector>

#include "platform/Calendar.h"
#include "platform/Json.h"
#include "platform/services/Reply.h"

namespace zelmar {

enum class FetchStatus { Success, Failure, Pending };

/// Values that can be changed without a new build. Fetched values take effect when they are activated.
class RemoteConfigService {
 public:
  /// Hears of changed keys, which have been fetched but not yet activated, or of an error.
  using Listener = Reply<std::vector<std::string>, ServiceError>;

  virtual ~RemoteConfigService() = default;

  /// Adds to the defaults already registered.
  virtual void SetDefaults(const Json::Object& defaults, Reply<> stored) = 0;
  /// Always asks the server: nothing is cached.
  virtual void Fetch(Reply<FetchStatus> reply) = 0;
  virtual void Activate(Reply<> activated) = 0;
  virtual Ticks LastFetchTime() const = 0;

  /// A subscriber has one listener at a time.
  virtual void Listen(const std::string& subscriber, Listener listener) = 0;
  virtual void StopListening(const std::string& subscriber) = 0;

  // The active value if the server has one of the right kind, else the default, else false, 0 or "".
  virtual bool GetBool(std::string_view key) const = 0;
  virtual std::int64_t GetInteger(std::string_view key) const = 0;
  virtual double GetReal(std::string_view key) const = 0;
  virtual std::string GetText(std::string_view key) const = 0;
};

}  // namespace zelmar
