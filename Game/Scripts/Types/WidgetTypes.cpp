/*
 * Adds the user interface classes to the registry, so that data files can name them in a layout.
 * It is a single call with no state of its own.
 */
#include "Game/Scripts/Types/Types.h"
#include "Game/Scripts/Utils/UserInterface/CenteredLayoutGroup.h"
#include "Game/Scripts/Utils/UserInterface/JoinTopRow.h"
#include "Game/Scripts/Utils/UserInterface/NonDrawGraphic.h"
#include "Game/Scripts/Utils/UserInterface/ShrinkToScreenWidth.h"
#include "Game/Scripts/Utils/UserInterface/UIAnimationPreset.h"
#include "Game/Scripts/Utils/UserInterface/UIBar.h"
#include "Game/Scripts/Utils/UserInterface/UIBarWithDelay.h"
#include "Game/Scripts/Utils/UserInterface/UIButton.h"
#include "Game/Scripts/Utils/UserInterface/UIElement.h"
#include "Game/Scripts/Utils/UserInterface/UIImage.h"
#include "Game/Scripts/Utils/UserInterface/UIPanel.h"
#include "Game/Scripts/Utils/UserInterface/UIPressGuard.h"
#include "Game/Scripts/Utils/UserInterface/UIText.h"
#include "Game/Scripts/Utils/UserInterface/UIToggleImage.h"

namespace Game::Scripts {

void RegisterWidgetTypes(TypeRegistry& types)
{
    // Fifteen classes come from fourteen widget headers: UIPressGuardTiming has no include under
    // its own name, so removing the UIPressGuard header may take both names away.
    types.Add<CenteredLayoutGroup, JoinTopRow, NonDrawGraphic, ShrinkToScreenWidth, UIAnimationPreset, UIBar,
        UIBarWithDelay, UIButton, UIElement, UIImage, UIPanel, UIPressGuard, UIPressGuardTiming, UIText,
        UIToggleImage>();
}

}
