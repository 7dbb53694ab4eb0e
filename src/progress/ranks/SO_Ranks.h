#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/data/DataAsset.h"
#include "engine/scene/Component.h"

namespace zelmar {

class Texture;

/// What a rank is called and where it begins.
struct ClsRank {
  static void Describe(TypeInfo<ClsRank>& type);

  std::string Rank = "Captain";
  std::string Description;
  int XpRequired = 1000;
  int MaxXp = 1500;
  Ref<Texture> RankSprite;
};

/// How far the rank achievements have got once a pilot holds the rank, in per cent.
struct ClsAchievement {
  static void Describe(TypeInfo<ClsAchievement>& type);

  double LevelUp = 0, SeasonedPilot = 0, SkiesConqueror = 0, EliteAviator = 0;
};

/// One rank, for the result screens and the captions of what a mode requires.
class SO_Rank : public DataAsset {
 public:
  static void Describe(TypeInfo<SO_Rank>& type);
  static Ref<SO_Rank> Instance();

  ClsRank _clsRank;
  std::string _rank = "Captain";
  std::string _description;
  int _xpRequired = 1000;
  Ref<Texture> _rankSprite;
  zelmar::ClsAchievement ClsAchievement;
};

/// A rank by the experience that it takes.
class SO_PlayerXp : public DataAsset {
 public:
  static void Describe(TypeInfo<SO_PlayerXp>& type);
  static Ref<SO_PlayerXp> Instance();

  std::string _rank = "Captain";
  std::string _description;
  int _xpRequired = 1000;
  Ref<Texture> _rankSprite;
};

/// Every rank, lowest first.
class SO_Ranks : public DataAsset {
 public:
  static void Describe(TypeInfo<SO_Ranks>& type);
  static Ref<SO_Ranks> Instance();

  /// The number, from 1, of the highest rank that so much experience reaches; 0 below the first.
  int RankOf(int xp) const;
  const List<Ref<SO_Rank>>& SoRanks() const { return _soRanks; }

  List<Ref<SO_Rank>> _soRanks;
  List<Ref<SO_PlayerXp>> _soXps;
};

/// Marks for designers' promotion screens; they hold nothing and do nothing.
class RankPromotionUi : public Component {};
class XpPromotionUi : public Component {};

/// The ranks a pilot can hold, for designers' lists.
class SO_PlayerRanks : public DataAsset {
 public:
  static void Describe(TypeInfo<SO_PlayerRanks>& type);
  static Ref<SO_PlayerRanks> Instance();

  List<Ref<SO_Rank>> _soPlayerRanks;
  List<Ref<SO_PlayerXp>> _soPlayerXps;
};

}  // namespace zelmar
