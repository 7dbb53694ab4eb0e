/*
 * Turns an amount of experience into what the rank display shows, with RankOf giving a rank from
 * which both the bar's ends and the visible images follow.
 */
#include "missions/managers/RankDisplay.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Slider.h"
#include "progress/ranks/RankBands.h"

namespace zelmar {
namespace {

constexpr float kEndOfHighestRank = 196607744;

int TierOf(int rank) { return rank <= 3 ? 0 : rank <= 6 ? 1 : 2; }

// An index of -1, or one past the end, hides them all. Rank 0 so shows no badge, and the highest
// rank no next one if the list ends there.
void ShowOnly(const List<Ref<SceneObject>>& objects, int index) {
  for (int i = 0; i < objects.Count(); ++i) objects[i]->SetActive(i == index);
}

}  // namespace

void SpanRank(Slider& bar, int xp) {
  const int rank = RankOf(xp, kBadgeCount);
  if (rank == 0) return;
  bar.SetMaxValue(rank == kBadgeCount ? kEndOfHighestRank : static_cast<float>(RankStart(rank + 1)));
  bar.SetMinValue(static_cast<float>(RankStart(rank)));
}

void ShowRankImages(int xp, const List<Ref<SceneObject>>& badges, const List<Ref<SceneObject>>& nextBadges,
                    const List<Ref<SceneObject>>& tiers) {
  const int rank = RankOf(xp, kBadgeCount);
  ShowOnly(badges, rank - 1);
  ShowOnly(nextBadges, rank == 0 ? -1 : rank);
  ShowOnly(tiers, TierOf(rank));
}

}  // namespace zelmar
