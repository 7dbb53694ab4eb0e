/*
 * Finds the asset through the shared singleton look-up at each call.
 */
#include "framework/database/SO_zzzTest.h"

#include "engine/data/Assets.h"

namespace zelmar {

Ref<SO_zzzTest> SO_zzzTest::Instance() { return Assets::Singleton<SO_zzzTest>(); }

}  // namespace zelmar
