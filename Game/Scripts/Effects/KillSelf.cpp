/*
 * Notes the game time at Start and destroys the object in the first Update that finds more than
 * the delay gone by.
 */
#include "Game/Scripts/Effects/KillSelf.h"

#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Gameplay/IGameTimeProvider.h"

namespace Game::Scripts::Effects {

void KillSelf::Describe(Fields& fields)
{
    fields.Inject(_gameTimeProvider);
    fields.Required("delay", _delay);
}

void KillSelf::Start()
{
    _spawnTime = _gameTimeProvider->TimeSinceStart();
}

void KillSelf::Update()
{
    if (_gameTimeProvider->TimeSinceStart() > _spawnTime + _delay)
        Object().Destroy();
}

}
