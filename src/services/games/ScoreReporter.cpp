/*
 * Forwards a score to the games service and reduces the service's answer to a yes or no; the
 * caller may pass an empty callback, which is tested before it is called.
 */
#include "services/games/ScoreReporter.h"

#include "framework/app/MainThreadRunner.h"
#include "platform/services/GamesService.h"
#include "services/OnlineServices.h"

namespace zelmar {

void ScoreReporter::ReportScore(std::int64_t score, const std::string& board, Callback<bool> callback) {
  const Callback<ServiceError> answered = [callback](ServiceError error) {
    if (callback) callback(!error);
  };
  OnlineServices().Games().ReportScore(board, score, OnMainThread<ServiceError>(answered));
}

}  // namespace zelmar
