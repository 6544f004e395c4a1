#pragma once

#include "Game/Scripts/Game.h"
#include "Game/Scripts/Utils/ParentedTemplatePool.h"
#include "Game/Scripts/Utils/UserInterface/UIImage.h"
#include "Game/Scripts/Utils/UserInterface/UIPanel.h"

#include <vector>

namespace Game::Scripts::Camerawork {
class ICameraProvider;
}

namespace Game::Scripts::Gameplay::UserInterface {

/// Points at objects that are far from the middle of the view, each with an icon on a ring round the screen's centre.
/// It goes on while the world is paused.
class OnScreenHints final : public UIPanel {
public:
    void Describe(Fields& fields) override;

    /// Throws when the item already has a hint. The hint ends by itself when the item is destroyed.
    void AddItemTooLookAt(SceneObject& item, const Sprite* icon);
    /// Throws for an item that was not added. It may have been destroyed since.
    void RemoveItemTooLookAt(Ref<SceneObject> item);

private:
    struct Entry {
        Ref<SceneObject> target;
        CancellationSource source;
    };

    Task<> ManageHint(Ref<SceneObject> target, const Sprite* icon, CancellationToken token);

    Ref<ICameraProvider> _cameraProvider;
    ParentedTemplatePool<UIImage> _hintsPool;
    std::vector<Entry> _cancels;
};

}
