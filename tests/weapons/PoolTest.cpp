#include "support/EngineTest.h"
#include "weapons/pools/Pool.h"
#include "weapons/pools/PoolItem.h"
#include "weapons/pools/PoolManager.h"

namespace zelmar {
namespace {

using testing::ElementsAre;

class Pools : public EngineTest {
 protected:
  Pools() {
    WriteData("templates/Shell", R"(return object "Shell" { PoolItem })");
    LoadScene(R"(return object "Pools" { PoolManager { poolItemInfoList = { { template "Shell", 2 } } } })");
    shell = Assets::Template("Shell")->GetComponent<PoolItem>();
    pool = PoolManager::GetInstance()->GetPool_AutoCreate(shell);
  }

  Ref<PoolItem> Take() { return pool->SpawnPoolItem({1, 2, 3}, {})->GetComponent<PoolItem>(); }

  Ref<PoolItem> shell;
  Ref<Pool> pool;
};

TEST_F(Pools, GrowWhenEmptyAndReuseTheOldestCopyFirst) {
  const Ref<PoolItem> first = Take(), second = Take(), third = Take();
  EXPECT_EQ(third->Owner().Path(), "/Shell(Clone)3");
  EXPECT_EQ(third->Owner().Position(), Vec3(1, 2, 3));

  second->Recycle();
  first->Recycle();
  second->Recycle();
  EXPECT_THAT(TakeErrors(), ElementsAre("This poolItem has already been recycle !"));
  EXPECT_EQ(first->Owner().Path(), "/Pools/Shell Pool/Shell(Clone)1");
  EXPECT_FALSE(first->Owner().IsActive());

  EXPECT_EQ(Take(), second);
  EXPECT_EQ(Take(), first);
  EXPECT_EQ(Take()->Name(), "Shell(Clone)4");
}

TEST_F(Pools, DestroyingOneTakesItsLiveCopiesToo) {
  const Ref<PoolItem> live = Take();
  PoolManager::GetInstance()->DestroyPool(shell);
  RunFrames();
  EXPECT_FALSE(live);
  EXPECT_FALSE(pool);
  EXPECT_EQ(PoolManager::GetInstance()->GetPool_AutoCreate(shell)->ObjectQueue().size(), 10u);
}

}  // namespace

}  // namespace zelmar
