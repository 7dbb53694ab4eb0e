#pragma once

namespace zelmar {

enum class AIPatrolMode { FollowTheRoute, InValidBattleArea, AroundSpawner };

/// Easy fighters never attack, and only the two hardest evade. Players see these names.
enum class AIDifficultyMode { Easy, Medium, Hard, Ultimate };

}  // namespace zelmar
