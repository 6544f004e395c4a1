/*
 * Lists the windows to picture, each with a file name, a scene, an optional action that opens it,
 * and a time to wait before the picture. The list is built first and the actions run later, one at
 * a time, each with the services of its freshly loaded scene. They bring a window up directly with
 * sample data, or trigger the game's own flow, instead of playing up to that point. What Show and
 * its like return is detached, not awaited, so an action returns at once and the window goes on
 * opening in the frames that DrawGallery steps.
 */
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
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityOfferWindow.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/PlayerAbilityUser.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeManager.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeSelectionWindow.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradesConfig.h"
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
// ShowUpgradeCards cuts its pages by this number and TextRecipes counts them by it, so both must
// use the same one. The same goes for the ability cards.
constexpr std::size_t UpgradeCardsAPage = 3;
constexpr std::size_t AbilityCardsAPage = 2;
constexpr float LineRevealTime = 2.5f; ///< Seconds until the longest line of dialogue shows whole.
/// Every line that the story speaks.
constexpr const char* DialogueLines[] = {"dialogue_wake_up_1", "dialogue_wake_up_2", "dialogue_wake_up_3",
    "dialogue_junkyard_1", "dialogue_junkyard_2", "dialogue_junkyard_3", "dialogue_junkyard_4"};

// Returns a pointer, as the windows and configs here take their assets that way. The asset belongs
// to the library, so callers must not delete it.
template <class T>
const T* Load(const std::string& name)
{
    return &Service<AssetLibrary>().Load<T>(name);
}

// The pool must hold at least five abilities, since a span's first has no defined result beyond
// its size.
void GrantAbilities(Container& services)
{
    for (const AbilityConfig* ability : std::span(services.Resolve<AbilityConfigPool>().Abilities).first(5))
        services.Resolve<PlayerAbilityUser>().ActivateAbility(*ability);
}

void ShowGoal(Container& services)
{
    GoalHint& goal = services.Resolve<GoalHint>();
    goal.SetPrimaryData(Load<Sprite>("Icons/Items/Wheel"), "goal_wheel", nullptr);
    // Partly filled, so that both the filled and the empty part of the bar can be seen.
    goal.SetProgressBar(true, 0.4f);
    goal.Show().Detach();
}

void ShowWave(Container& services)
{
    GrantAbilities(services);
    ZombieTimelineHud& timeline = services.Resolve<ZombieTimelineHud>();
    timeline.Show().Detach();
    timeline.SetIcons({0.3f, 0.9f}, {0.6f});
    // The fill of 0.4 lies between the marks at 0.3 and 0.6, so the picture has marks both behind
    // and ahead of it.
    timeline.SetFill(0.4f);
    services.Resolve<WaveIncomingNotification>().Play().Detach();
}

/// Edge hints at a boss far to the west and at a chest far up and to the right, as the fight and a wave show them.
void ShowOffScreenTargets(Container& services)
{
    // The targets are placed relative to the player, so the hints point the same way wherever the
    // scene puts the player.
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

// Opens no window itself. It pays in the number of coins the upgrade manager requires and leaves
// the game to answer with its own level-up.
void ShowLevelUp(Container& services)
{
    services.Resolve<Wallet>().AddCurrency(ECurrency::Coin, services.Resolve<UpgradeManager>().RequiredScore());
}

void ShowWeaponUnlock(Container& services)
{
    WeaponUnlockWindow& window = services.Resolve<WeaponUnlockWindow>();
    // Three weapons go with three callbacks, which do nothing because no one picks a weapon in a
    // picture.
    window.SetData({Load<WeaponConfig>("Configs/Weapons/Pistol"), Load<WeaponConfig>("Configs/Weapons/PumpShotgun"),
                       Load<WeaponConfig>("Configs/Weapons/Ak")},
        {[] { }, [] { }, [] { }});
    window.Show().Detach();
}

void ShowDialogue(Container& services, const char* line)
{
    // The rest of the game's interface is hidden first, so that the dialogue stands alone with the
    // skip control.
    services.Resolve<GameplayRootCanvas>().Hide(true).Detach();
    services.Resolve<CutsceneSkipInterface>().Show(0.0f).Detach();
    // A dialogue of one line, so each recipe shows exactly the text it is named after.
    const DialogueInfo dialogue{{{Load<Sprite>("Icons/Items/SurvivorAngry"), line}}};
    services.Resolve<DialogueWindow>().ShowDialogue(dialogue, [] { return false; }).Detach();
}

/// The level-up window with the cards of one page of the upgrade pool, at their first level.
void ShowUpgradeCards(Container& services, std::size_t page)
{
    const auto& pool = services.Resolve<UpgradesConfig>().UpgradeConfigPool;
    // Pages count from zero. The start must not pass the end of the pool, which the page loop in
    // TextRecipes ensures.
    const auto cards = std::span(pool).subspan(page * UpgradeCardsAPage);
    // The last page may be short: of 7 cards, page 2 starts at card 6 and shows just one.
    const std::vector<const UpgradeConfig*> shown(
        cards.begin(), cards.begin() + std::min(cards.size(), UpgradeCardsAPage));
    UpgradeSelectionWindow& window = services.Resolve<UpgradeSelectionWindow>();
    // The levels run parallel to the cards, so there must be as many of them, even on a short
    // page.
    window.ShowWindow(shown, std::vector<int>(shown.size(), 1), false, false);
    window.Show().Detach();
}

// Works like ShowUpgradeCards, with two cards a page and an empty callback for each card shown.
void ShowAbilityCards(Container& services, std::size_t page)
{
    const auto& pool = services.Resolve<AbilityConfigPool>().Abilities;
    const auto cards = std::span(pool).subspan(page * AbilityCardsAPage);
    std::vector<const AbilityConfig*> shown(cards.begin(), cards.begin() + std::min(cards.size(), AbilityCardsAPage));
    std::vector<std::function<void()>> callbacks(shown.size(), [] { });
    services.Resolve<AbilityOfferWindow>().OfferAbility(std::move(shown), std::move(callbacks), false).Detach();
}

/// Pages of every card and every line of dialogue, so that each text is seen in its box.
std::vector<WindowRecipe> TextRecipes()
{
    std::vector<WindowRecipe> recipes;
    // The line is captured by value, because the action runs long after this loop has ended.
    for (const char* line : DialogueLines)
        recipes.push_back(
            {fmt::format("text-{}", line), Sandbox, [line](Container& s) { ShowDialogue(s, line); }, LineRevealTime});
    // The pool's size is read from the asset library, since the list is built before any recipe's
    // scene is loaded. The actions later resolve the config from the scene's services, so both
    // must be the same config for the pages to match its cards.
    const std::size_t upgrades =
        Service<AssetLibrary>().Load<UpgradesConfig>("Configs/UpgradesConfig").UpgradeConfigPool.size();
    // Rounds up without a division: with 7 upgrades the pages start at 0, 3 and 6, and with 6 only
    // at 0 and 3. An empty pool gives no pages. File names count from 1.
    for (std::size_t page = 0; page * UpgradeCardsAPage < upgrades; ++page)
        recipes.push_back(
            {fmt::format("text-upgrades-{}", page + 1), Sandbox, [page](Container& s) { ShowUpgradeCards(s, page); }});
    const std::size_t abilities =
        Service<AssetLibrary>().Load<AbilityConfigPool>("Configs/AbilityConfigPool").Abilities.size();
    for (std::size_t page = 0; page * AbilityCardsAPage < abilities; ++page)
        recipes.push_back(
            {fmt::format("text-abilities-{}", page + 1), Sandbox, [page](Container& s) { ShowAbilityCards(s, page); }});
    return recipes;
}

// The flag separates the "lose" picture from "lose-for-good"; the rest of the flow is the same.
void ShowDefeat(Container& services, bool canRevive)
{
    GrantAbilities(services);
    services.Resolve<GameplayFinish>().ManageLose(canRevive).Detach();
}

void ShowVictory(Container& services)
{
    GrantAbilities(services);
    // Sample values, as no level has been played to supply real ones.
    services.Resolve<GameplayFinish>().ManageVictory(1234, "68").Detach();
}

}

// DrawWindows names each picture after its recipe, so names must be unique within the whole list,
// including those added from the other functions; a repeated one would overwrite the earlier
// picture. Entries that leave out the action or the seconds take the defaults of WindowRecipe.
std::vector<WindowRecipe> WindowRecipes()
{
    std::vector<WindowRecipe> recipes{
        {"boot", "Boot", nullptr, 0.5f},
        {"intro", "Intro"},
        {"goal", Sandbox, ShowGoal},
        {"wave", Sandbox, ShowWave},
        {"boss", Sandbox, ShowBossFight},
        {"dialogue", Sandbox, [](Container& s) { ShowDialogue(s, DialogueLines[0]); }},
        {"level-up", Sandbox, ShowLevelUp},
        {"ability-offer", Sandbox,
            [](Container& s) { s.Resolve<AbilityManager>().ShowOfferWindow(2, false).Detach(); }},
        // Late enough for its "Reject" to show.
        {"ad-offer", Sandbox, [](Container& s) { s.Resolve<AbilityManager>().ShowOfferWindow(1, true).Detach(); },
            2.2f},
        {"weapon-unlock", Sandbox, ShowWeaponUnlock},
        {"settings", Sandbox, [](Container& s) { s.Resolve<GameSettings>().Show(); }},
        {"lose", Sandbox, [](Container& s) { ShowDefeat(s, true); }},
        {"lose-for-good", Sandbox, [](Container& s) { ShowDefeat(s, false); }},
        {"victory", Sandbox, ShowVictory},
    };
    std::ranges::move(TextRecipes(), std::back_inserter(recipes));
    // ShowOnly leaves its last panel switched on, so a recipe added after these could have that
    // panel in its picture.
    std::ranges::move(PublisherWindowRecipes(Sandbox), std::back_inserter(recipes));
    return recipes;
}

}
