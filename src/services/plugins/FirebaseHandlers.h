#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

// Older scene markers of the Firebase services. The plug-ins do the work; these hold nothing and do nothing,
// and stay so that older scenes load.
class FirebaseAnalyticsHandler : public Component {};
class FirebaseCrashlyticsHandler : public Component {};
class FirebaseMessagingHandler : public Component {};
class FirebaseRemoteConfigHandler : public Component {};

}  // namespace zelmar
