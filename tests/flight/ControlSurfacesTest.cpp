#include "engine/math/Scalar.h"
#include "engine/scene/SceneObject.h"
#include "flight/animation/JetAnimationSystems.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

/// The four jets' surface systems side by side, each with every part it moves. Every part turns about its
/// own x axis, by the largest angles that a new system starts with.
class ControlSurfaces : public EngineTest {
 protected:
  void SetUp() override {
    LoadScene(R"(
      local function jet(system, pairs, fields)
        local body = {}
        for _, part in ipairs(pairs) do
          for _, side in ipairs { "left", "right" } do
            body[#body + 1] = object(side .. part) {}
            fields[side .. part] = side .. part
          end
        end
        for _, name in ipairs { "leftExhaust", "rightExhaust", "exhaust" } do body[#body + 1] = object(name) {} end
        body[#body + 1] = _ENV[system](fields)
        return object(system)(body)
      end
      local usual = { "Slat", "Aileron", "Flap", "Elevator", "Rudder" }
      local function arrays() return { leftExhaustArray = { "leftExhaust" }, rightExhaustArray = { "rightExhaust" } } end
      return {
        jet("F18AnimationSystem", usual, arrays()),
        jet("J20AnimationSystem", usual, arrays()),
        jet("F22AnimationSystem", { "Slat", "Aileron", "Flap", "Elevator", "Rudder", "EngineUpExhaust",
                                    "EngineDownExhaust", "TailFlameRoot" }, {}),
        jet("F35AnimationSystem", { "Slat", "Flap", "Elevator", "Rudder" }, { exhaustArray = { "exhaust" } }),
      }
    )");
  }
};

// Each case holds its inputs long enough for the parts to settle, then reads one part's angle, both as the
// system keeps it and as the part's transform shows it.
TEST_F(ControlSurfaces, EachPartSettlesAtTheAngleThatItsJetGivesTheInput) {
  struct Case {
    const char* system;
    float engine, yaw, pitch, roll;
    const char* angle;
    const char* part;
    float degrees;
  };
  const Case cases[] = {
      // Full brake: the rudders splay, the flaps drop, the slats go down and the nozzles close.
      {"F18AnimationSystem", -1, 0, 0, 0, "m_LeftRudderCurrentAngle", "leftRudder", 15},
      {"F18AnimationSystem", -1, 0, 0, 0, "m_RightRudderCurrentAngle", "rightRudder", -15},
      {"J20AnimationSystem", -1, 0, 0, 0, "m_LeftFlapCurrentAngle", "leftFlap", 20},
      {"F22AnimationSystem", -1, 0, 0, 0, "m_RightFlapCurrentAngle", "rightFlap", 20},
      {"F35AnimationSystem", -1, 0, 0, 0, "m_LeftSlatCurrentAngle", "leftSlat", -30},
      {"F18AnimationSystem", -1, 0, 0, 0, "m_LeftExhaustsCurrentAngle", "leftExhaust", 0},
      // Full throttle opens the nozzles; the F22's upper petals go half up, the lower half down.
      {"J20AnimationSystem", 1, 0, 0, 0, "m_RightExhaustsCurrentAngle", "rightExhaust", 15},
      {"F35AnimationSystem", 1, 0, 0, 0, "m_ExhaustCurrentAngle", "exhaust", 15},
      {"F22AnimationSystem", 1, 0, 0, 0, "m_LeftEngineUpExhaustCurrentAngle", "leftEngineUpExhaust", 7.5f},
      {"F22AnimationSystem", 1, 0, 0, 0, "m_RightEngineDownExhaustCurrentAngle", "rightEngineDownExhaust",
       -7.5f},
      // Braking, the nozzle flaps follow only the pitch, and the flame roots always do.
      {"F22AnimationSystem", -1, 0, 0.4f, 0, "m_LeftEngineDownExhaustCurrentAngle", "leftEngineDownExhaust",
       -6},
      {"F22AnimationSystem", -1, 0, 0.4f, 0, "m_RightTailFlameCurrentAngle", "rightTailFlameRoot", 3},
      // A nose-down input lowers the slats even at full throttle.
      {"F18AnimationSystem", 1, 0, -1, 0, "m_RightSlatCurrentAngle", "rightSlat", -30},
      // A roll of 1.2 is a full deflection on the usual ailerons, and more on the F22's and the J20's.
      {"F18AnimationSystem", 0, 0, 0, 1.2f, "m_LeftAileronCurrentAngle", "leftAileron", -15},
      {"J20AnimationSystem", 0, 0, 0, 1.2f, "m_LeftAileronCurrentAngle", "leftAileron", -18},
      {"F22AnimationSystem", 0, 0, 0, 1.2f, "m_RightAileronCurrentAngle", "rightAileron", 18},
      // The elevators mix pitch and roll; the J20's canards the other way round.
      {"F18AnimationSystem", 0, 0, 0.5f, 0.3f, "m_LeftElevatorCurrentAngle", "leftElevator", 3},
      {"F35AnimationSystem", 0, 0, 0.5f, 0.3f, "m_RightElevatorCurrentAngle", "rightElevator", 12},
      {"J20AnimationSystem", 0, 0, 0.5f, 0.3f, "m_LeftElevatorCurrentAngle", "leftElevator", 12},
      {"J20AnimationSystem", 0, 0, 0.5f, 0.3f, "m_RightElevatorCurrentAngle", "rightElevator", 3},
      // The yaw turns both rudders one way; braking splays them from there.
      {"F22AnimationSystem", 0, 0.5f, 0, 0, "m_LeftRudderCurrentAngle", "leftRudder", -7.5f},
      {"J20AnimationSystem", -0.5f, 0.2f, 0, 0, "m_LeftRudderCurrentAngle", "leftRudder", 4.5f},
      {"J20AnimationSystem", -0.5f, 0.2f, 0, 0, "m_RightRudderCurrentAngle", "rightRudder", -10.5f},
      // The F35's flaps roll it, and braking lifts them both within a full deflection.
      {"F35AnimationSystem", 0, 0, 0, 0.5f, "m_LeftFlapCurrentAngle", "leftFlap", -10},
      {"F35AnimationSystem", 0, 0, 0, 0.5f, "m_RightFlapCurrentAngle", "rightFlap", 10},
      {"F35AnimationSystem", -0.5f, 0, 0, 0.2f, "m_LeftFlapCurrentAngle", "leftFlap", 6},
      {"F35AnimationSystem", -0.5f, 0, 0, 0.2f, "m_RightFlapCurrentAngle", "rightFlap", 14},
      {"F35AnimationSystem", -1, 0, 0, -0.8f, "m_LeftFlapCurrentAngle", "leftFlap", 20},
      {"F35AnimationSystem", -1, 0, 0, -0.8f, "m_RightFlapCurrentAngle", "rightFlap", 4},
  };
  for (const Case& c : cases) {
    const Ref<SceneObject> jet = FindObject(c.system);
    FighterAnimationSystem& system = *jet->GetComponent<FighterAnimationSystem>();
    system.WingAnimationInterface(c.engine, c.yaw, c.pitch, c.roll);
    RunSeconds(4);
    const float kept = system.ReflectedType().FindField(c.angle)->Get(system).AsFloat();
    EXPECT_NEAR(kept, c.degrees, 0.01f) << c.system << " " << c.angle;
    const float shown = DeltaAngle(0, jet->FindChild(c.part)->LocalEulerAngles().x);
    EXPECT_NEAR(shown, c.degrees, 0.01f) << c.system << " " << c.part;
  }
}

}  // namespace
}  // namespace zelmar
