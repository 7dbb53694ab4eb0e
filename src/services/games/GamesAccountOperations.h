#pragma once

#include <concepts>

#include "services/games/GamesAccount.h"

namespace zelmar {

template <class T>
class TypeInfo;

/// What designers may call on either form of the games service: the cloud save and every achievement.
/// Made for `SO_GPGSManager` and `GPGS`.
template <class T>
requires std::derived_from<T, GamesAccount>
void DescribeGamesAccount(TypeInfo<T>& type);

}  // namespace zelmar
