#pragma once

#include "platform/Json.h"

namespace zelmar {

class DB_Firebase;
class DB_InHouseAds;
class RemoteConfigService;
class SO_Ads;

/// The three places that remote values are copied to, and the keys that feed them.
struct RemoteValues {
  /// Every key with its default. Some defaults are constants, others what the assets hold now.
  Json::Object Defaults() const;
  /// Overwrites every value that has a key, whether or not the server knows that key.
  void ReadFrom(const RemoteConfigService& service) const;

  DB_Firebase& game;
  SO_Ads& ads;
  DB_InHouseAds& inHouseAds;
};

}  // namespace zelmar
