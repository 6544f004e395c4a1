#include "Tests/Support/EngineTest.h"

namespace Tests {

namespace {

class MoveCounter final : public Component {
public:
    int moves = 0;

private:
    void Awake() override { WatchMoves(); }
    void OnMoved() override { ++moves; }
};

class PlacementTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Register<MoveCounter>();
    }
};

}

// Moving an object marks its descendants stale only down to those already stale, so these steps read and move the
// parts of a chain in the orders that leave a fresh object below stale or unread ones.
TEST_F(PlacementTest, AChildFollowsEveryMoveOfItsAncestorsWhicheverWasReadLast)
{
    SceneObject& root = SceneObject::Create("root");
    SceneObject& middle = SceneObject::Create("middle", &root);
    SceneObject& leaf = SceneObject::Create("leaf", &middle);
    SceneObject& sibling = SceneObject::Create("sibling", &root);
    middle.SetLocalPosition({0, 1, 0});
    leaf.SetLocalPosition({0, 0, 1});
    const MoveCounter& counter = leaf.AddComponent<MoveCounter>();

    struct Move {
        SceneObject* moved;
        Vec3 to;
        SceneObject* read; ///< Before the next move, if any.
    };
    const Move moves[] = {
        {&root, {1, 0, 0}, &leaf},
        {&root, {2, 0, 0}, &root}, // The leaf stays stale while only the root is read.
        {&root, {3, 0, 0}, &sibling},
        {&middle, {0, 2, 0}, nullptr},
        {&root, {4, 0, 0}, &middle},
        {&root, {5, 0, 0}, &leaf},
        {&root, {6, 0, 0}, nullptr},
    };
    int expectedMoves = 0;
    bool leafIsFresh = false;
    for (const Move& move : moves) {
        if (move.moved == &middle)
            move.moved->SetLocalPosition(move.to);
        else
            move.moved->SetPosition(move.to);
        expectedMoves += leafIsFresh ? 1 : 0;
        EXPECT_EQ(counter.moves, expectedMoves) << "after moving " << move.moved->Name() << " to x " << move.to.x;
        leafIsFresh = move.read == &leaf;
        if (move.read)
            (void)move.read->Position();
    }
    EXPECT_EQ(leaf.Position(), Vec3(6, 2, 1));
    EXPECT_EQ(sibling.Position(), Vec3(6, 0, 0));

    // A fresh child taken under another parent follows its new one.
    SceneObject& other = SceneObject::Create("other");
    other.SetPosition({0, 0, 10});
    (void)leaf.Position();
    leaf.SetParent(&other, false);
    other.SetPosition({0, 0, 20});
    EXPECT_EQ(leaf.Position(), Vec3(0, 0, 21));
    root.SetPosition({7, 0, 0});
    EXPECT_EQ(leaf.Position(), Vec3(0, 0, 21));
}

}
