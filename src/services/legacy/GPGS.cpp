/*
 * Keeps one games account component for the run, with FncAwake recording the first as Instance and
 * destroying a later one. The signed-in state is set from outside through a property, whose setter
 * hands real changes to SetPlayer.
 */
#include "services/legacy/GPGS.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/calls/StaticMethods.h"
#include "framework/events/SO_Event.h"
#include "services/games/GamesAccountOperations.h"

namespace zelmar {

void GPGS::Describe(TypeInfo<GPGS>& type) {
  type.Field("_soEvent", &GPGS::_soEvent)
      .Property("connectedToGooglePlay", &GPGS::IsConnectedToGooglePlay, &GPGS::SetConnectedToGooglePlay)
      .Field("gamertag", &GPGS::gamertag)
      .Operation("FncAwake", &GPGS::FncAwake)
      .Operation("FncStart", &GPGS::FncStart)
      .Operation("PromptSignIn", &GPGS::PromptSignIn)
      .Operation("ConfigureGPGS", &GPGS::ConfigureGPGS);
  DescribeGamesAccount(type);
}

void GPGS::FncAwake() {
  if (Instance && Instance != Ref<GPGS>(this)) {
    Destroy(this);
  } else {
    Instance = this;
  }
  Owner().KeepAcrossScenes();
  StaticMethods::DebugLog("GPGS.FncAwake()", Colors::Grey);
}

void GPGS::FncStart() {
  StaticMethods::DebugLog("GPGS.FncStart() - Start", Colors::Grey);
  StaticMethods::DebugLog("GPGS.FncStart() - End", Colors::Grey);
}

// Setting the value already held does nothing. A change passes on the gamertag as it stands, so
// set the gamertag first when both change.
void GPGS::SetConnectedToGooglePlay(bool connected) {
  if (connected != connectedToGooglePlay) SetPlayer(connected, gamertag);
}

}  // namespace zelmar
