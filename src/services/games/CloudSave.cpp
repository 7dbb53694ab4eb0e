#include "services/games/CloudSave.h"

#include <fmt/format.h>

#include "framework/app/MainThreadRunner.h"
#include "framework/calls/StaticMethods.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Is.h"
#include "platform/Log.h"
#include "platform/services/GamesService.h"
#include "progress/audio/SoundManager.h"
#include "progress/hangar/jets/NewJets.h"
#include "services/OnlineServices.h"
#include "services/games/CloudPayload.h"

namespace zelmar {

const std::string& CloudSave::Name() const {
  static const std::string kSavedGame = "MyFile";
  return kSavedGame;
}

void CloudSave::Request(bool saving) {
  m_Requests.push_back(saving);
  if (m_Requests.size() == 1) StartNext();
}

void CloudSave::Reset() {
  m_Requests.clear();
  ++m_Generation;
  m_HasRead = false;
}

void CloudSave::StartNext() {
  while (!m_Requests.empty() && m_Requests.front() && !MaySave()) m_Requests.pop_front();
  if (m_Requests.empty()) return;

  GamesService& service = OnlineServices().Games();
  if (m_Requests.front()) {
    const auto written = [this, generation = m_Generation](ServiceError error) {
      EndRequest(generation, [&] { OnWritten(error); });
    };
    const std::string description =
        "Game updated on " + Engine::Get().GetPlatform().GetCalendar().LocalTime().Text();
    service.WriteSavedGame(Name(), CloudPayload::GetString(), description,
                           OnMainThread<ServiceError>({this, written}));
  } else {
    const auto read = [this, generation = m_Generation](ServiceError error, const std::string& payload) {
      EndRequest(generation, [&] { OnRead(error, payload); });
    };
    service.ReadSavedGame(Name(), OnMainThread<ServiceError, std::string>({this, read}));
  }
}

// Until the saved game has been seen, what is on the device may be the blank left by a sign-in.
bool CloudSave::MaySave() const {
  return HangarCatalogue::Current->has_value() &&
         (m_HasRead || Prefs::Store().GetInt(PrefKeys::GameInit) != 0);
}

void CloudSave::OnRead(ServiceError error, const std::string& payload) {
  if (error) return LogInfo("LoadDataCallBack, status was not successful");
  m_HasRead = true;
  // A debug build reads the saved game but applies none of it.
  if (!Is::DebugBuild() || m_RestoresInDebugBuilds) ApplyRead(payload);
  LogInfo("Loading userData");
}

void CloudSave::ApplyRead(const std::string& payload) {
  if (payload.empty()) {
    // There is nothing to restore, now or at any later start, nor any older progress to move over.
    Prefs::SetInt(PrefKeys::GameInit, 1);
    NewJets::MarkSettled();
  } else {
    // The older layer shows the first-run flag on either side of the field that overwrites it.
    std::function<void()> afterFirstField;
    if (m_RestoresInDebugBuilds) {
      TraceFirstRunFlag();
      afterFirstField = [this] { TraceFirstRunFlag(); };
    }
    if (CloudPayload::Apply(payload, afterFirstField)) {
      onRestored->InvokeGuarded();
      if (SoundManager::instance) SoundManager::instance->UserSettings();
      LogInfo("Game Started");
    }
  }
}

void CloudSave::TraceFirstRunFlag() const {
  StaticMethods::DebugLog(fmt::format("game_Init : {}", Prefs::Store().GetInt(PrefKeys::GameInit)),
                          Colors::Cyan);
}

void CloudSave::OnWritten(ServiceError error) {
  LogInfo("{}", error ? "Failed to save to the cloud" : "Successfully saved to the cloud");
}

void CloudSave::EndRequest(int generation, const std::function<void()>& finish) {
  if (generation != m_Generation) return;
  Guard(this, "the service's answer", finish);
  if (generation != m_Generation) return;
  m_Requests.pop_front();
  StartNext();
}

}  // namespace zelmar
