#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/EnemyAbility.h"

#include <memory>
#include <vector>

namespace Game::Scripts::Gameplay::Units::Components::EnemyAbilities {

struct EnemyAbilityState {
    std::shared_ptr<EnemyAbility> Ability;
    float LastTimeUsed = 0; ///< On the scheduler's clock.
};

/// Runs an enemy's abilities, one at a time and the earliest added first. Its clock stands while one runs, so a
/// cooldown starts when the performance ends.
class EnemyAbilityUser final : public Component {
public:
    void Describe(Fields& fields) override;

    /// It is ready at once.
    void AddAbility(std::unique_ptr<EnemyAbility> enemyAbility);
    void AddDeathAbility(std::unique_ptr<EnemyAbility> deathAbility);
    void RemoveAbility(const EnemyAbility& enemyAbility);
    /// Disposes and drops all abilities. An ability may call it as it begins.
    void Clear();
    /// Disposes all abilities and forgets the running one.
    void Dispose();

    void UpdateAbilities(float deltaTime, EnemyUnit& self, Unit* target);
    void TriggerDeathAbilities(EnemyUnit& self, Unit* target);

    const std::vector<EnemyAbilityState>& AbilityStates() const { return _abilityStates; }
    bool IsPerformingAbility() const
    {
        return _currentlyPerformedAbility && _currentlyPerformedAbility->IsBeingPerformed();
    }

private:
    void FillContext(EnemyUnit& self, Unit* target);
    void DisposeAbilities();

    ISoundPlayer* _soundPlayer = nullptr;
    Ref<CameraFollowWithOffset> _camera;

    std::vector<EnemyAbilityState> _abilityStates;
    std::vector<std::unique_ptr<EnemyAbility>> _deathAbilities;
    /// The one begun last. Sharing it keeps it whole when it clears the list from inside its own call.
    std::shared_ptr<EnemyAbility> _currentlyPerformedAbility;
    float _currentTime = 0;
    EnemyAbilityUsageContext _context;
};

}
