#include "Tools/Playtest/Gallery/Windows.h"

#include "Engine/Rendering/Sprite.h"
#include "Game/Scripts/Economy/Wallet.h"
#include "Game/Scripts/Gameplay/GameplayFinish.h"
#include "Game/Scripts/Gameplay/LevelGoals/BossHealthDisplay.h"
#include "Game/Scripts/Gameplay/Story/CutsceneSkipInterface.h"
#include "Game/Scripts/Gameplay/Story/DialogueWindow.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/WeaponConfig.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityConfigPool.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityManager.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/PlayerAbilityUser.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeManager.h"
#include "Game/Scripts/Gameplay/Upgrades/WeaponUnlockWindow.h"
#include "Game/Scripts/Gameplay/Upgrades/WeaponsConfig.h"
#include "Game/Scripts/Gameplay/UserInterface/GameplayRootCanvas.h"
#include "Game/Scripts/Gameplay/UserInterface/GoalHint.h"
#include "Game/Scripts/Gameplay/UserInterface/OnScreenHints.h"
#include "Game/Scripts/Gameplay/UserInterface/WaveIncomingNotification.h"
#include "Game/Scripts/Gameplay/UserInterface/ZombieTimelineHud.h"
#include "Game/Scripts/Settings/GameSettings.h"
#include "Tools/Playtest/Gallery/PublisherWindows.h"

namespace Playtest {

using namespace Game::Scripts;

namespace {

constexpr const char* Sandbox = "Sandbox";

template <class T>
const T* Load(const std::string& name)
{
    return &Service<AssetLibrary>().Load<T>(name);
}

void GrantAbilities(Container& services)
{
    for (const AbilityConfig* ability : std::span(services.Resolve<AbilityConfigPool>().Abilities).first(5))
        services.Resolve<PlayerAbilityUser>().ActivateAbility(*ability);
}

void ShowGoal(Container& services)
{
    GoalHint& goal = services.Resolve<GoalHint>();
    goal.SetPrimaryData(Load<Sprite>("Icons/Items/Wheel"), "goal_wheel", nullptr);
    goal.SetProgressBar(true, 0.4f);
    goal.Show().Detach();
}

void ShowWave(Container& services)
{
    GrantAbilities(services);
    ZombieTimelineHud& timeline = services.Resolve<ZombieTimelineHud>();
    timeline.Show().Detach();
    timeline.SetIcons({0.3f, 0.9f}, {0.6f});
    timeline.SetFill(0.4f);
    services.Resolve<WaveIncomingNotification>().Play().Detach();
}

/// Edge hints at a boss far to the west and at a chest far up and to the right, as the fight and a wave show them.
void ShowOffScreenTargets(Container& services)
{
    const Vec3 player = services.Resolve<PlayerUnit>().Position();
    for (const auto& [offset, icon] :
        {std::pair(Vec3(-40, 0, -6), "Icons/Items/Boss"), std::pair(Vec3(30, 0, 40), "Icons/Items/Chest")}) {
        const Ref<SceneObject> target = SceneObject::Create("Hint Target");
        target->SetPosition(player + offset);
        services.Resolve<OnScreenHints>().AddItemTooLookAt(*target, Load<Sprite>(icon));
    }
}

void ShowBossFight(Container& services)
{
    BossHealthDisplay& bar = services.Resolve<BossHealthDisplay>();
    bar.Show().Detach();
    bar.SetValue(0.6f);
    ShowOffScreenTargets(services);
}

void ShowLevelUp(Container& services)
{
    services.Resolve<Wallet>().AddCurrency(ECurrency::Coin, services.Resolve<UpgradeManager>().RequiredScore());
}

void ShowWeaponUnlock(Container& services)
{
    WeaponUnlockWindow& window = services.Resolve<WeaponUnlockWindow>();
    window.SetData({Load<WeaponConfig>("Configs/Weapons/Pistol"), Load<WeaponConfig>("Configs/Weapons/PumpShotgun"),
                       Load<WeaponConfig>("Configs/Weapons/Ak")},
        {[] { }, [] { }, [] { }});
    window.Show().Detach();
}

void ShowDialogue(Container& services)
{
    services.Resolve<GameplayRootCanvas>().Hide(true).Detach();
    services.Resolve<CutsceneSkipInterface>().Show(0.0f).Detach();
    const DialogueInfo dialogue{{{Load<Sprite>("Icons/Items/SurvivorAngry"), "dialogue_wake_up_1"}}};
    services.Resolve<DialogueWindow>().ShowDialogue(dialogue, [] { return false; }).Detach();
}

void ShowDefeat(Container& services, bool canRevive)
{
    GrantAbilities(services);
    services.Resolve<GameplayFinish>().ManageLose(canRevive).Detach();
}

void ShowVictory(Container& services)
{
    GrantAbilities(services);
    services.Resolve<GameplayFinish>().ManageVictory(1234, "68").Detach();
}

}

std::vector<WindowRecipe> WindowRecipes()
{
    std::vector<WindowRecipe> recipes{
        {"boot", "Boot", nullptr, 0.5f},
        {"intro", "Intro"},
        {"goal", Sandbox, ShowGoal},
        {"wave", Sandbox, ShowWave},
        {"boss", Sandbox, ShowBossFight},
        {"dialogue", Sandbox, ShowDialogue},
        {"level-up", Sandbox, ShowLevelUp},
        {"ability-offer", Sandbox,
            [](Container& s) { s.Resolve<AbilityManager>().ShowOfferWindow(2, false).Detach(); }},
        {"ad-offer", Sandbox, [](Container& s) { s.Resolve<AbilityManager>().ShowOfferWindow(1, true).Detach(); }},
        {"weapon-unlock", Sandbox, ShowWeaponUnlock},
        {"settings", Sandbox, [](Container& s) { s.Resolve<GameSettings>().Show(); }},
        {"lose", Sandbox, [](Container& s) { ShowDefeat(s, true); }},
        {"lose-for-good", Sandbox, [](Container& s) { ShowDefeat(s, false); }},
        {"victory", Sandbox, ShowVictory},
    };
    std::ranges::move(PublisherWindowRecipes(Sandbox), std::back_inserter(recipes));
    return recipes;
}

}
