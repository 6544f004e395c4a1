#pragma once

#include "Game/Scripts/Utils/ParentedTemplatePool.h"
#include "Game/Scripts/Utils/UserInterface/UIImage.h"
#include "Game/Scripts/Utils/UserInterface/UIPanel.h"

#include <utility>
#include <vector>

namespace Game::Scripts::Camerawork {
class ICameraProvider;
}

namespace Game::Scripts::Gameplay::UserInterface {

/// Icons on a ring about the screen's middle that point at objects near or beyond its edges.
class OnScreenHints final : public UIPanel {
public:
    void Describe(Fields& fields) override;

    /// Throws when the item already has a hint.
    void AddItemTooLookAt(SceneObject& item, const Sprite* icon);
    /// Throws when the item has none.
    void RemoveItemTooLookAt(SceneObject& item);

private:
    Task<> ManageHint(Ref<SceneObject> target, const Sprite* icon, CancellationToken token);

    Ref<ICameraProvider> _cameraProvider;
    ParentedTemplatePool<UIImage> _hintsPool;
    std::vector<std::pair<Ref<SceneObject>, CancellationSource>> _cancels;
};

}
