#pragma once

#include <deque>
#include <map>
#include <string_view>

#include "platform/services/Reply.h"

namespace zelmar {

class Device;
class Profile;

/// What becomes of a request. A stalled one is held until its trouble is changed.
enum class Trouble { None, Fail, Stall, OtherThread };

/// From "none", "fail", "stall" or "other-thread".
std::optional<Trouble> TroubleNamed(std::string_view name);

/// Whether a request fails when the device is offline.
enum class Route { OnDevice, Network };

/// The line between the game and every local stand-in: it puts answers off to a later frame, and can be
/// told to spoil them. Requests are named "service/request", such as "remote-config/fetch".
class ServiceLink {
 public:
  static constexpr std::string_view kEverything = "*";

  /// Takes its first troubles from `services.json` in the profile, such as `{"*": "stall"}`.
  ServiceLink(const Profile& profile, const Device& device);

  /// `scope` is a request, a service or `kEverything`; the narrowest that is set decides.
  void SetTrouble(std::string_view scope, Trouble trouble);

  /// Has `answer` called in a later frame; it does the stand-in's work unless it is given an error. On
  /// another thread it runs while the main thread waits, so it needs no lock and runs stay repeatable.
  void Request(std::string name, Route route, Reply<ServiceError> answer);
  /// Whether something sent now without waiting for an answer would arrive.
  bool Carries(std::string_view name, Route route) const;

  /// Answers the requests made before this call, oldest first.
  void Deliver();
  void DropRequests() { m_Requests.clear(); }

 private:
  struct Pending {
    std::string name;
    Route route;
    Reply<ServiceError> answer;
  };

  Trouble TroubleOf(std::string_view name) const;
  ServiceError ErrorOf(std::string_view name, Route route) const;

  const Device& m_Device;
  std::map<std::string, Trouble, std::less<>> m_Troubles;
  std::deque<Pending> m_Requests;
};

}  // namespace zelmar
