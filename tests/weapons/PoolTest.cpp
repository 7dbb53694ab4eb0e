/*
 * Checks how copies of a template are pooled: growth when a pool runs dry, the order of reuse, the
 * end of a pool with copies still out, and the same operations called by name. The tests share the
 * template's item, which the manager takes as key, and the pool preloaded for it. Copies leave a
 * pool through SpawnPoolItem and return through Recycle.
 */
#include "engine/reflection/Type.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"
#include "weapons/pools/Pool.h"
#include "weapons/pools/PoolItem.h"
#include "weapons/pools/PoolManager.h"

namespace zelmar {
namespace {

using testing::ElementsAre;

class Pools : public EngineTest {
 protected:
  // The template is written before the scene loads, because the manager's entry names it and
  // preloads two copies.
  Pools() {
    WriteData("templates/Shell", R"(return object "Shell" { PoolItem })");
    LoadScene(R"(return object "Pools" { PoolManager { poolItemInfoList = { { template "Shell", 2 } } } })");
    shell = Assets::Template("Shell")->GetComponent<PoolItem>();
    pool = PoolManager::GetInstance()->GetPool_AutoCreate(shell);
  }

  /// As a call wired in data would make it.
  static Value Call(Object& target, std::string_view operation, std::vector<Value> arguments = {}) {
    // The number of arguments is part of the lookup, so a call by name passes them all:
    // GetPool_AutoCreate gets one in C++ here and two by name.
    const OperationInfo* found =
        target.ReflectedType().FindOperation(operation, static_cast<int>(arguments.size()));
    if (!found) throw std::invalid_argument("no operation " + std::string(operation));
    return found->Invoke(target, arguments);
  }

  Ref<PoolItem> Take() { return pool->SpawnPoolItem({1, 2, 3}, {})->GetComponent<PoolItem>(); }

  Ref<PoolItem> shell;
  Ref<Pool> pool;
};

TEST_F(Pools, GrowWhenEmptyAndReuseTheOldestCopyFirst) {
  // Two copies are preloaded, so the third take finds the queue empty and makes copy 3.
  const Ref<PoolItem> first = Take(), second = Take(), third = Take();
  EXPECT_EQ(third->Owner().Path(), "/Shell(Clone)3");
  EXPECT_EQ(third->Owner().Position(), Vec3(1, 2, 3));

  // Returned second, then first, so they come out in that order. The repeated Recycle must only
  // log: had it queued the item again, the third Take below would return second instead of a new
  // copy 4.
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

TEST_F(Pools, AnswerCallsByNameAndSayWhichPoolIsMissing) {
  PoolManager& manager = *PoolManager::GetInstance();
  const Ref<Pool> own = Spawn("Own Pool")->AddComponent<Pool>();
  Call(*own, "Initialize", {Value(Ref<SceneObject>(&shell->Owner())), Value(3)});
  EXPECT_EQ(own->ObjectQueue().size(), 3u);
  Call(*own, "SpawnPoolItem", {Value(Vec3(1, 2, 3)), Value(Vec3(0))});
  EXPECT_EQ(own->ObjectQueue().size(), 2u);
  Call(*own, "PoolOnDestroy");
  EXPECT_TRUE(own->ObjectQueue().empty());

  const Value template_(shell);
  EXPECT_TRUE(Call(manager, "HasPool", {template_}).AsBool());
  Call(manager, "UnRegistPoolFromPoolsDictionary", {template_});
  EXPECT_FALSE(Call(manager, "HasPool", {template_}).AsBool());
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());

  // With the template unregistered, each of these calls logs the missing pool instead of throwing;
  // the match also fixes the order of the messages.
  Call(manager, "GetPool", {template_});
  Call(manager, "UnRegistPoolFromPoolsDictionary", {template_});
  manager.DestroyPool(shell);
  EXPECT_THAT(TakeErrors(), ElementsAre("GetPool():There is no named Shell Pool in m_PoolsDictionary",
                                        "UnRegist():There is no named Shell Pool in m_PoolsDictionary",
                                        "GetPool():There is no named Shell Pool in m_PoolsDictionary",
                                        "The Pool has already been destroy which name is : Shell Pool"));

  // own was filled by hand above; registered under the template, it is what the lookup returns,
  // and no new pool is made.
  Call(manager, "RegistPoolToPoolsDictionary", {template_, Value(own)});
  EXPECT_EQ(FromValue<Ref<Pool>>(Call(manager, "GetPool_AutoCreate", {template_, Value(-1)})), own);
  // A second preload of a registered template is refused.
  Call(manager, "InitializePoolManager");
  EXPECT_THAT(TakeErrors(),
              ElementsAre("PoolManager has already created the Pool which name is : Shell Pool"));
}

}  // namespace

}  // namespace zelmar
