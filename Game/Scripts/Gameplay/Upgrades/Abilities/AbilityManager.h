#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Math.h"
#include "Game/Scripts/Game.h"
#include "Game/Scripts/Integrations/Saves/ISaveResetable.h"

#include <vector>

namespace Game::Scripts::Gameplay {
class IGameTimeProvider;
class PlayerInitialStateConfig;
}
namespace Game::Scripts::Gameplay::Maps {
class Map;
}
namespace Game::Scripts::Gameplay::Units {
class PlayerUnit;
}
namespace Game::Scripts::Gameplay::UserInterface {
class OnScreenHints;
}
namespace Game::Scripts::Integrations::Saves {
class ISaveLoad;
}
namespace Game::Scripts::Utils {
class FullscreenInteraction;
}

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

class AbilityConfig;
class AbilityConfigPool;
class AbilityOfferPickup;
class AbilityOfferWindow;
class PlayerAbilityUser;

/// Places ability chests near the player, rolls what an opened chest offers, and saves what he took.
class AbilityManager final : public Owner, public ISaveResetable {
public:
    /// Grants the starting abilities.
    AbilityManager(PlayerUnit& player, Map& map, AbilityOfferWindow& abilityOfferWindow,
        const AbilityConfigPool& abilityConfigPool, OnScreenHints& onScreenHints, IGameTimeProvider& gameTimeProvider,
        PlayerAbilityUser& playerAbilityUser, FullscreenInteraction& fullscreenInteraction, ISaveLoad& saveLoad,
        const PlayerInitialStateConfig& playerInitialStateConfig);

    /// Places a chest now. A free one offers two abilities, an ad chest one for a rewarded ad.
    void CreateAbilityOffer(bool ad);
    /// Waits for the modal lock, rolls an offer and opens the window.
    Task<> ShowOfferWindow(int abilitiesToOffer, bool isAd);
    /// Until the scene ends: an ad chest `interval` seconds of game time after the last one was opened.
    Task<> BeginSpawningAdOffers(float interval);
    bool OfferIsDisplayed() const;
    void UpdateCurrentAct(int currentAct) { _currentAct = currentAct; }

    /// The chests that have not been opened.
    const std::vector<Ref<AbilityOfferPickup>>& ActiveOffers() const { return _activeOffers; }
    void ClearAllOffers();

    /// Stores each ability's name once for each of its stacks.
    void Save();
    /// Raises each ability to its stored count.
    void Load();
    void ResetSave() override;

private:
    using Offer = std::vector<const AbilityConfig*>;

    void AddEditorAbilities(const PlayerInitialStateConfig& playerInitialStateConfig);
    Vec3 GetRandomOffset() const;
    void OnChestOpened(AbilityOfferPickup& chest, bool ad);
    bool TakeFirstOfferPreset();
    Offer RollOffer(int abilitiesToOffer) const;
    bool CheckIfCanOfferConfig(const AbilityConfig* config, const Offer& chosen) const;
    bool ProbeSpawnSurface() const;

    Ref<PlayerUnit> _player;
    Ref<Map> _map;
    Ref<AbilityOfferWindow> _abilityOfferWindow;
    const AbilityConfigPool& _abilityConfigPool;
    Ref<OnScreenHints> _onScreenHints;
    IGameTimeProvider& _gameTimeProvider;
    PlayerAbilityUser& _playerAbilityUser;
    FullscreenInteraction& _fullscreenInteraction;
    ISaveLoad& _saveLoad;

    Ref<AbilityOfferPickup> _adAbilityOffer; ///< The latest ad chest.
    std::vector<Ref<AbilityOfferPickup>> _activeOffers;
    int _currentAct = 0;
};

}
