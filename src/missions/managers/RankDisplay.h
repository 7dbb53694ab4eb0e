#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"

namespace zelmar {

class SceneObject;
class Slider;

/// Makes the bar span the rank that so much experience gives. Less than none leaves it as it is.
void SpanRank(Slider& bar, int xp);

/// Of each list, shows only the right object: the rank's badge, the next rank's, and the tier's ornament.
void ShowRankImages(int xp, const List<Ref<SceneObject>>& badges, const List<Ref<SceneObject>>& nextBadges,
                    const List<Ref<SceneObject>>& tiers);

}  // namespace zelmar
