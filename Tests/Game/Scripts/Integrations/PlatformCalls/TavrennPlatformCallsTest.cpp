/*
 * Sends level events with right and wrong arguments through the platform calls and checks which of
 * them change the publisher's game state and log.
 */
#include "Game/Scripts/Integrations/PlatformCalls/IPlatformCalls.h"
#include "Tests/Support/ProjectTest.h"
#include "Verolith/Scripts/TRManager.h"

namespace Tests {

using TavrennPlatformCallsTest = ProjectTest;

TEST_F(TavrennPlatformCallsTest, OnlyWellFormedLevelReportsReachThePublisher)
{
    using enum EPlatformCall;
    Open();
    IPlatformCalls& calls = Resolve<IPlatformCalls>();
    const auto& root = *Tavrenn::Verolith::TRManager::instance;
    // Drops what opening the project logged, since the final check demands exactly two lines.
    infos.clear();

    calls.Call(LevelStart);
    calls.Call(LevelStart, {});
    calls.Call(LevelStart, {2.0f});
    calls.Call(GameplayStart, {2});
    EXPECT_FALSE(root.HasGameStarted());

    calls.Call(LevelStart, {2});
    // An int is no result for a finish, and GameplayStop is a different event, so the game must
    // still count as running.
    calls.Call(LevelFinish, {1});
    calls.Call(GameplayStop, {true});
    EXPECT_TRUE(root.HasGameStarted());
    EXPECT_EQ(root.CurrentLevel(), 2);

    calls.Call(LevelFinish, {false});
    EXPECT_FALSE(root.HasGameStarted());
    EXPECT_THAT(infos,
        testing::ElementsAre("[Integrations] Tavrenn Platform Call : Game Started 2",
            "[Integrations] Tavrenn Platform Call : Game Finished False"));
}

}
