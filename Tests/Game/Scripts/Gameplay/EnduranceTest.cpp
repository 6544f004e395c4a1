/*
 * Fights the enemy cast for ten simulated minutes, starts a new game and checks that the scene
 * then holds as many objects and plays the same sounds as after the first launch. The fixture
 * grants the abilities, refills empty enemy slots once a second and keeps the player alive frame
 * by frame, while lives counts the spawns per slot. Both readings are taken after the same
 * settling time, so that they are comparable.
 */
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Game/Scripts/Economy/Wallet.h"
#include "Game/Scripts/Gameplay/Units/EnemyFactory.h"
#include "Game/Scripts/Gameplay/Units/EnemyLife.h"
#include "Game/Scripts/Gameplay/Units/EnemySpawner.h"
#include "Game/Scripts/Gameplay/Units/EnemyUnitConfig.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityConfig.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityConfigPool.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/PlayerAbilityUser.h"
#include "Game/Scripts/Gameplay/UserInterface/LosePanel.h"
#include "Game/Scripts/Utils/UserInterface/UIButton.h"
#include "Tests/Support/GameplayTest.h"

#include <set>

namespace Tests {

namespace {

constexpr std::array Cast{"WalkerA", "WalkerB", "WalkerC", "Runner", "Charger", "Bomber", "Thief", "Lobber", "Brute",
    "Leaper", "Summoner", "Boss"};

class EnduranceTest : public GameplayTest {
protected:
    static void GrantEveryAbility()
    {
        PlayerAbilityUser& user = Resolve<PlayerAbilityUser>();
        for (const AbilityConfig* ability : Resolve<AbilityConfigPool>().Abilities) {
            // An ability can be taken more than once, so the question is asked again after each
            // activation; the loop ends only when the user refuses the ability.
            while (user.CanAddThisAbility(ability))
                user.ActivateAbility(*ability);
        }
        PlayerAbilityUser::IsActiveCombat = true;
    }

    /// Replaces whoever has fallen or left.
    void MusterCast()
    {
        for (std::size_t i = 0; i < Cast.size(); ++i) {
            // An occupied slot keeps its enemy. Only a slot whose EnemyLife no longer tests true
            // is refilled, so lives[i] counts spawns and not deaths.
            if (_cast[i])
                continue;
            const auto& config =
                Service<AssetLibrary>().Load<EnemyUnitConfig>(fmt::format("Configs/Enemies/{}", Cast[i]));
            const Vec3 place = Resolve<EnemySpawner>().GetRandomPointInZone(0);
            EnemyUnit& enemy = Resolve<EnemyFactory>().Create(config, place, true);
            enemy.SetTargets({Player()});
            _cast[i] = enemy;
            ++lives[i];
        }
    }

    /// Neither a death nor a level-up stops the fight.
    static void KeepPlayerFighting()
    {
        Player().Health().SetMaxAndCurrentHealth(10000);
        Wallet& wallet = Resolve<Wallet>();
        // Emptying the wallet each frame keeps the coins from reaching the price of a level, whose
        // window would stop the world.
        if (const int coins = wallet.GetCurrency(ECurrency::Coin); coins > 0)
            wallet.TrySpendCurrency(ECurrency::Coin, coins);
    }

    void DieAndStartNewGame()
    {
        const Ref<PlayerUnit> player = Player();
        ASSERT_TRUE(StepUntil([] {
            // The blow is repeated at each check until the panel shows, so one hit that fails to
            // kill does not matter.
            Player().Health().DealDamage(1e6f, EDamageType::Regular);
            return Shown<LosePanel>() != nullptr;
        }));
        StepFor(3);
        Click(Shown<LosePanel>()->NewGameButton());
        ASSERT_TRUE(StepUntil([&] { return !player; }));
    }

    static std::multiset<std::string> PlayingSounds()
    {
        // A multiset keeps duplicates: two sources playing the same clip count as two, and one
        // left over would show.
        std::multiset<std::string> names;
        for (const AudioSource* source : Service<Scene>().FindAll<AudioSource>()) {
            if (source->IsPlaying())
                names.emplace(source->Clip()->Name());
        }
        return names;
    }

    std::array<int, Cast.size()> lives{};

private:
    std::array<EnemyLife, Cast.size()> _cast;
};

TEST_F(EnduranceTest, TenMinutesAgainstTheWholeCastWithEveryAbilityLeaveNothingToTheNextGame)
{
    constexpr int FramesPerSecond = 15;
    constexpr float SettlingSeconds = 8;
    LaunchWithoutStory();
    StepFor(SettlingSeconds);
    const std::size_t objectsAtLaunch = Service<Scene>().ObjectCount();
    const auto soundsAtLaunch = PlayingSounds();

    GrantEveryAbility();
    // 600 rounds of 15 frames, each 1/15 s long, make 9000 steps.
    for (int second = 0; second < 600; ++second) {
        MusterCast();
        for (int frame = 0; frame < FramesPerSecond; ++frame) {
            KeepPlayerFighting();
            Step(1, 1.0f / FramesPerSecond);
        }
    }
    // The first muster already brings each count to 1, so a count above 1 means that the slot was
    // refilled at least once.
    EXPECT_THAT(lives, testing::Each(testing::Gt(1)));

    ASSERT_NO_FATAL_FAILURE(DieAndStartNewGame());
    StepFor(SettlingSeconds);
    EXPECT_EQ(Service<Scene>().ObjectCount(), objectsAtLaunch);
    EXPECT_EQ(PlayingSounds(), soundsAtLaunch);
}

}

}
