/*
 * Checks the order in which a template pool hands back released objects and what it does with one
 * destroyed while waiting.
 */
#include "Game/Scripts/Utils/ParentedTemplatePool.h"

#include "Tests/Support/GameTest.h"

namespace Tests {

namespace {

using ParentedTemplatePoolTest = GameTest;

TEST_F(ParentedTemplatePoolTest, ReusesTheOldestReleaseAndQueuesEachActiveChildOnce)
{
    WriteAsset("Item.yaml", "{}");
    SceneObject& parent = SceneObject::Create("Pool");
    ParentedTemplatePool<> pool(&parent, Template<>::Load("Item"));
    const std::vector<SceneObject*> items{&pool.Get(), &pool.Get(), &pool.Get(), &pool.Get()};

    pool.Release(*items[2]);
    // Item 2 is already inactive and must not be queued again, which leaves the order 2, 0, 1, 3.
    // Item 1 is destroyed and skipped.
    pool.ReleaseAllActiveUnderParent();
    items[1]->Destroy();
    for (const int index : {2, 0, 3}) {
        EXPECT_FALSE(items[index]->IsActive());
        EXPECT_EQ(&pool.Get(), items[index]);
        EXPECT_TRUE(items[index]->IsActive());
    }
    // The queue is now empty, so a new object joins the three survivors.
    pool.Get();
    EXPECT_EQ(parent.Children().size(), 4u);
}

}

}
