#include "ai/units/ChopperHandler.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

using Chopper = EngineTest;

// A rotor with a motor of its own spins by its own figures, in degrees without physics and in radians with
// it; one without takes the handler's 1000 and 100 in both; the speeds are fixed by the first command.
TEST_F(Chopper, RotorsSpinUpByTheFiguresOfTheirMotor) {
  LoadScene(R"(return {
    object "Transform" {
      ChopperHandler { _usePhysicsForRotors = false, _rotors = {
        { RotorName = "Main", Rotor = "Main" }, { Rotor = "Tail", HasSeparateMotor = false },
      } },
      object "Main" {}, object "Tail" {},
    },
    object "Physics" {
      ChopperHandler { _rotors = {
        { Rotor = "Main", RotorRB = "Main" }, { Rotor = "Tail", RotorRB = "Tail", HasSeparateMotor = false },
      } },
      object "Main" { RigidBody {} }, object "Tail" { RigidBody {} },
    },
  })");
  struct Case {
    const char* handler;
    int rotor;
    float fullSpeed, rate;
  };
  for (const Case& c : {Case{"Transform", 0, 1000, 100}, Case{"Transform", 1, 1000, 100},
                        Case{"Physics", 0, 20, 2}, Case{"Physics", 1, 1000, 100}}) {
    SCOPED_TRACE(fmt::format("{} {}", c.handler, c.rotor));
    ChopperHandler& handler = *Find<ChopperHandler>(c.handler);
    handler.StartRotorRotation();
    const ChopperHandler::ClsRotor& rotor = handler._rotors[c.rotor];
    EXPECT_EQ(rotor.MaxRotationSpeed, c.fullSpeed);
    EXPECT_EQ(rotor.RotationLerpSpeed, c.rate);
    EXPECT_EQ(handler._rotorsCount, 2);
    EXPECT_TRUE(handler._isMotorStarted);
    if (rotor.RotorRB) {
      EXPECT_FALSE(rotor.RotorRB->IsKinematic());
    }
    handler.StopRotorRotation();
  }

  ChopperHandler& transform = *Find<ChopperHandler>("Transform");
  transform.StartRotorRotation();
  RunSeconds(5);
  EXPECT_NEAR(transform._rotors[0].CurrentRotationSpeed, 500, 5);
  transform.LoopRotorRotation();
  EXPECT_TRUE(transform._isMotorRunning);
  transform.StopRotorRotation();
  EXPECT_FALSE(transform._isMotorStarted);
  EXPECT_TRUE(transform._isMotorRunning) << "only a loop sets it, and nothing clears it";
  RunSeconds(10.5f);
  EXPECT_EQ(transform._rotors[0].CurrentRotationSpeed, 0);
}

}  // namespace
}  // namespace zelmar
