/*
 * Adds the camera, particle, animation and display types to the registry passed in, all in a
 * single call. Each listed type has a header of the same name above, so the includes and the list
 * can be checked against each other one by one.
 */
#include "Game/Scripts/Camerawork/CameraFollowWithOffset.h"
#include "Game/Scripts/Camerawork/CameraScaler.h"
#include "Game/Scripts/Camerawork/CutsceneSkipFader.h"
#include "Game/Scripts/Camerawork/Fader.h"
#include "Game/Scripts/Camerawork/Letterbox.h"
#include "Game/Scripts/Effects/AnimationEventToConfiguredEvent.h"
#include "Game/Scripts/Effects/AnimationEvents.h"
#include "Game/Scripts/Effects/CircleRenderer.h"
#include "Game/Scripts/Effects/CritParticleSpawner.h"
#include "Game/Scripts/Effects/KillSelf.h"
#include "Game/Scripts/Effects/LookAtPlayer.h"
#include "Game/Scripts/Effects/ParticleSpawner.h"
#include "Game/Scripts/Effects/ParticleSystemGameTimeUpdater.h"
#include "Game/Scripts/Effects/PlayerAttackRangeDisplay.h"
#include "Game/Scripts/Effects/PlayerAttackTargetDisplay.h"
#include "Game/Scripts/Effects/RotateWheelBasedOnDistanceTraveled.h"
#include "Game/Scripts/Effects/Spinner.h"
#include "Game/Scripts/Types/Types.h"

namespace Game::Scripts {

void RegisterEffectTypes(TypeRegistry& types)
{
    // Listed by topic and not in the includes' alphabetical order: camera and fades first, then
    // particles, the player's attack displays, animation events and rotation.
    types.Add<CameraFollowWithOffset, CameraScaler, Fader, CutsceneSkipFader, Letterbox, ParticleSpawner,
        CritParticleSpawner, ParticleSystemGameTimeUpdater, KillSelf, LookAtPlayer, CircleRenderer,
        PlayerAttackRangeDisplay, PlayerAttackTargetDisplay, AnimationEvents, AnimationEventToConfiguredEvent,
        RotateWheelBasedOnDistanceTraveled, Spinner>();
}

}
