#include "engine/data/RecordFile.h"
#include "support/EngineTest.h"
#include "support/LoggedProblems.h"

namespace zelmar {
namespace {

struct Sortie {
  static void Describe(TypeInfo<Sortie>& type) {
    type.Field("pilot", &Sortie::pilot)
        .Field("fuel", &Sortie::fuel)
        .Field("landed", &Sortie::landed)
        .Field("route", &Sortie::route)
        .Field("kills", &Sortie::kills)
        .Field("target", &Sortie::target);
  }

  std::string pilot;
  float fuel = 1.0f;
  bool landed = false;
  List<Vec3> route;
  std::map<std::string, int> kills;
  Ref<SceneObject> target;
};

using RecordFileTest = EngineTest;

TEST_F(RecordFileTest, ARecordComesBackInTheNextRun) {
  Sortie sortie;
  EXPECT_FALSE(LoadRecord("Sortie", sortie));
  SaveRecord("Sortie", Sortie{"Ace", 0.8f, true, {Vec3(1, 2.5f, 3)}, {{"jets", 4}}, Spawn("Target")});
  Restart();

  ASSERT_TRUE(LoadRecord("Sortie", sortie));
  EXPECT_EQ(sortie.fuel, 0.8f);
  EXPECT_EQ(ToJson(ToValue(sortie)).Text(),
            R"({"pilot":"Ace","fuel":0.8,"landed":true,"route":[[1.0,2.5,3.0]],"kills":{"jets":4}})");
}

TEST_F(RecordFileTest, AFileFromAnotherVersionGivesWhatStillFits) {
  platform.GetProfile().Save("records/Sortie.json", Json::Parse(R"({"pilot": "Ace", "fuel": "full"})"));
  const LoggedProblems problems;
  Sortie sortie;
  ASSERT_TRUE(LoadRecord("Sortie", sortie));
  EXPECT_EQ(sortie.pilot, "Ace");
  EXPECT_EQ(sortie.fuel, 1.0f);
  EXPECT_THAT(problems.lines, testing::ElementsAre(testing::HasSubstr("fuel")));
}

}  // namespace
}  // namespace zelmar
