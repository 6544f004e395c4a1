/*
 * Runs ability offers from the chest to the save. CreateAbilityOffer places a chest near the
 * player and gives it a callback; opening it leads through OnChestOpened to ShowOfferWindow, which
 * waits for the fullscreen lock, takes the preset or a roll, and hands the window one callback per
 * ability. Taking an ability activates it in PlayerAbilityUser, which knows the stacks, and saves
 * at once. BeginSpawningAdOffers runs beside this and paces itself by the latest ad chest.
 */
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityManager.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Game/Scripts/Gameplay/GameTimeDelay.h"
#include "Game/Scripts/Gameplay/Maps/Map.h"
#include "Game/Scripts/Gameplay/Maps/MapPart.h"
#include "Game/Scripts/Gameplay/PlayerInitialStateConfig.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityConfigPool.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityOfferPickup.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityOfferSpawnSurface.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityOfferWindow.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/PlayerAbilityUser.h"
#include "Game/Scripts/Gameplay/UserInterface/OnScreenHints.h"
#include "Game/Scripts/Integrations/Saves/ISaveLoad.h"
#include "Game/Scripts/Utils/Extensions/BoundsExtensions.h"
#include "Game/Scripts/Utils/FullscreenInteraction.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

namespace {

constexpr const char* SaveKey = "Abilities";
constexpr const char* RolledFirstAbilityKey = "RolledFirstAbility";

constexpr int FreeOfferSize = 2;
constexpr int AdOfferSize = 1;
constexpr int MaxDrawsPerSlot = 100;
constexpr int MaxPositionTries = 49;
constexpr float ChestClearance = 1.5f;
constexpr float ProbeHeight = 1;

}

AbilityManager::AbilityManager(PlayerUnit& player, Map& map, AbilityOfferWindow& abilityOfferWindow,
    const AbilityConfigPool& abilityConfigPool, OnScreenHints& onScreenHints, IGameTimeProvider& gameTimeProvider,
    PlayerAbilityUser& playerAbilityUser, FullscreenInteraction& fullscreenInteraction, ISaveLoad& saveLoad,
    const PlayerInitialStateConfig& playerInitialStateConfig)
    : _player(player)
    , _map(map)
    , _abilityOfferWindow(abilityOfferWindow)
    , _abilityConfigPool(abilityConfigPool)
    , _onScreenHints(onScreenHints)
    , _gameTimeProvider(gameTimeProvider)
    , _playerAbilityUser(playerAbilityUser)
    , _fullscreenInteraction(fullscreenInteraction)
    , _saveLoad(saveLoad)
{
    AddEditorAbilities(playerInitialStateConfig);
}

void AbilityManager::AddEditorAbilities(const PlayerInitialStateConfig& playerInitialStateConfig)
{
    for (const AbilityConfig* config : playerInitialStateConfig.Abilities) {
        if (_playerAbilityUser.CanAddThisAbility(config))
            _playerAbilityUser.ActivateAbility(*config);
        else
            Log::Warning("Cant add this ability {}, probably max stack is reached", config ? config->Name() : "");
    }
}

void AbilityManager::CreateAbilityOffer(bool ad)
{
    const Vec3 position = GetRandomOffset();
    AbilityOfferPickup& chest = _abilityConfigPool.OfferTemplate.Instantiate(position);
    _abilityConfigPool.AdAbilityOfferSpawnExplosion.Instantiate(position);
    // Only ad chests are remembered here; BeginSpawningAdOffers waits for this reference to empty
    // before it counts down again.
    if (ad)
        _adAbilityOffer = chest;

    _onScreenHints->AddItemTooLookAt(chest.Object(), chest.Icon);
    _activeOffers.emplace_back(chest);
    chest.SetInteractionCallback([this, &chest, ad] { OnChestOpened(chest, ad); });
}

Vec3 AbilityManager::GetRandomOffset() const
{
    const Vec3 center = _player->Position();
    // A candidate must lie in the map part where the player stands, so a chest near an edge does
    // not land in the neighbouring part.
    const Bounds& area = _map->Parts[_map->GetPartThatContainPoint(center)]->Bounds;
    const LayerMask obstacles = LayerMask::Of({"Bounds", "Car", "Breakable", "Interactables"});
    auto& physics = Service<PhysicsWorld>();

    for (int i = 0; i < MaxPositionTries; ++i) {
        const Vec3 candidate = center + Flatten(Random().InsideUnitSphere()) * _abilityConfigPool.BoxSpawnDistance;
        if (area.Contains(candidate) && !physics.CheckSphere(candidate, ChestClearance, obstacles, ETriggerMode::Hit))
            return candidate;
    }
    // After 49 failed tries the chest goes exactly where the player stands, without the obstacle
    // check.
    Log::Info("Max try reached for ability offer position roll");
    return center;
}

void AbilityManager::OnChestOpened(AbilityOfferPickup& chest, bool ad)
{
    _onScreenHints->RemoveItemTooLookAt(chest.Object());
    // Detached, so opening the chest does not wait for the window. The chest leaves the active
    // list at once, and ClearAllOffers no longer touches it.
    ShowOfferWindow(ad ? AdOfferSize : FreeOfferSize, ad).Detach();
    std::erase(_activeOffers, Ref(chest));
}

void AbilityManager::ClearAllOffers()
{
    // The list is emptied before the loop, which walks its own copy, so changes to _activeOffers
    // during the removal cannot disturb it.
    for (const Ref<AbilityOfferPickup>& chest : std::exchange(_activeOffers, {})) {
        if (!chest)
            continue;
        _onScreenHints->RemoveItemTooLookAt(chest->Object());
        chest->Object().Destroy();
    }
}

Task<> AbilityManager::ShowOfferWindow(int abilitiesToOffer, bool isAd)
{
    // Nothing waits between here and the window's taking of the lock, so a second offer finds it held, and is rolled
    // only when the first has been granted.
    co_await WaitUntil([this] { return !_fullscreenInteraction.IsInteracting(); });

    // The preset replaces the roll whatever its length; abilitiesToOffer counts only when rolling.
    Offer offer = TakeFirstOfferPreset() ? _abilityConfigPool.FirstOfferPreset : RollOffer(abilitiesToOffer);
    std::vector<std::function<void()>> callbacks;
    for (const AbilityConfig* config : offer) {
        // Captures the config pointer by value, because the offer itself is moved away below.
        // Callbacks stand in the same order as the abilities.
        callbacks.emplace_back([this, config] {
            _playerAbilityUser.ActivateAbility(*config);
            // The game loop misses a window that comes and goes while a camera pan holds it up.
            Save();
        });
    }
    _abilityOfferWindow->OfferAbility(std::move(offer), std::move(callbacks), isAd).Detach();
}

bool AbilityManager::OfferIsDisplayed() const
{
    return _abilityOfferWindow->Object().IsActiveSelf();
}

bool AbilityManager::TakeFirstOfferPreset()
{
    // With the preset switched off the flag is neither read nor written, so the preset is still
    // unspent if it is switched on later.
    if (!_abilityConfigPool.UsePresetForFirstOffer || _saveLoad.LoadOrDefault(RolledFirstAbilityKey, false))
        return false;
    // Stored before the window opens, so the preset is spent even if nothing is taken from it.
    _saveLoad.Save(RolledFirstAbilityKey, true);
    return true;
}

AbilityManager::Offer AbilityManager::RollOffer(int abilitiesToOffer) const
{
    const Offer& pool = _abilityConfigPool.Abilities;
    Offer offer;
    while (std::ssize(offer) < abilitiesToOffer) {
        // The last draw stands even if it is unfit: a slot is never left empty.
        const AbilityConfig* drawn = nullptr;
        // Checks before each draw, beginning with the null that forces the first one. With two
        // slots and a defensive ability in the first, the second is redrawn until it gets a
        // different, offensive one, or 100 draws are used up.
        for (int draw = 0; draw < MaxDrawsPerSlot && !CheckIfCanOfferConfig(drawn, offer); ++draw)
            drawn = pool[Random().Index(pool.size())];
        offer.push_back(drawn);
    }
    return offer;
}

bool AbilityManager::CheckIfCanOfferConfig(const AbilityConfig* config, const Offer& chosen) const
{
    const auto isDefensive = [](const AbilityConfig* entry) { return entry->Type == EAbilityType::Defensive; };
    // The order matters: RollOffer first passes a null config, which CanAddThisAbility must refuse
    // before the act threshold and type are read.
    return _playerAbilityUser.CanAddThisAbility(config) && _currentAct >= config->MinimalActThreshold
        && !(isDefensive(config) && std::ranges::any_of(chosen, isDefensive))
        && std::ranges::find(chosen, config) == chosen.end();
}

Task<> AbilityManager::BeginSpawningAdOffers(float interval)
{
    while (true) {
        co_await GameTimeDelay(_gameTimeProvider, interval);
        // Each test probes a new random point. The probe only decides when a chest appears;
        // CreateAbilityOffer picks the place near the player.
        co_await WaitUntil([this] { return ProbeSpawnSurface(); });
        CreateAbilityOffer(true);
        // Ends when the chest is gone, whether it was opened or removed by ClearAllOffers, and the
        // next interval starts from there.
        co_await WaitUntil([this] { return !_adAbilityOffer; });
        co_await NextFrame();
    }
}

bool AbilityManager::ProbeSpawnSurface() const
{
    const Vec3 point = BoundsExtensions::RandomPointInside(_map->GetRandomActivePart().Bounds);
    // Looks straight down from ProbeHeight instead of the point's own height. Only the first
    // collider hit counts, so something lying on a spawn surface makes the probe fail.
    const auto hit =
        Service<PhysicsWorld>().Raycast({point.x, ProbeHeight, point.z}, -Axis::Up, Infinity, LayerMask::All());
    return hit && hit->collider->GetComponent<AbilityOfferSpawnSurface>();
}

void AbilityManager::Save()
{
    SavedNames names;
    // An ability with 3 stacks adds its name 3 times; Load counts the repeats.
    for (const Ability* ability : _playerAbilityUser.GetActiveAbilities())
        names.insert(names.end(), ability->Stacks, ability->GetConfig().Name());
    _saveLoad.Save(SaveKey, std::move(names));
}

void AbilityManager::Load()
{
    const SavedNames names = _saveLoad.LoadOrDefault(SaveKey, SavedNames());
    if (names.empty())
        return;

    const Offer& pool = _abilityConfigPool.Abilities;
    std::vector<int> storedStacks(pool.size());
    for (const std::optional<std::string>& name : names) {
        const auto found = std::ranges::find(pool, name.value_or(""), &AbilityConfig::Name);
        // A stored name that is no longer in the pool is skipped with a warning, and the rest
        // still load.
        if (found == pool.end())
            Log::Warning("Could not find ability config {}", name.value_or(""));
        else if (++storedStacks[found - pool.begin()] > _playerAbilityUser.StacksOf(**found))
            _playerAbilityUser.ActivateAbility(**found);
    }
    Log::Info("Abilities loaded!");
}

void AbilityManager::ResetSave()
{
    // Deletes only the ability list. The first-offer flag has its own key and stays.
    _saveLoad.Delete(SaveKey);
}

}
