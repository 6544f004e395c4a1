/*
 * Hides the whole canvas when the config asks for it.
 */
#include "Game/Scripts/Gameplay/UserInterface/GameplayRootCanvas.h"

#include "Engine/Ui/CanvasGroup.h"
#include "Game/Scripts/Gameplay/PlayerInitialStateConfig.h"

namespace Game::Scripts::Gameplay::UserInterface {

void GameplayRootCanvas::Describe(Fields& fields)
{
    UIPanel::Describe(fields);
    fields.Inject(_playerInitialStateConfig);
    fields.Required("canvasGroup", _canvasGroup);
}

void GameplayRootCanvas::LateUpdate()
{
    // Repeated on every LateUpdate, so an alpha set earlier in the frame does not last. Clearing
    // the flag does not restore the alpha.
    if (_playerInitialStateConfig->HideHudInEditor)
        _canvasGroup->SetAlpha(0);
}

}
