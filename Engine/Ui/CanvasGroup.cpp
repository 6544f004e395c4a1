/*
 * Finds or adds an object's group, and answers whether interaction is allowed by climbing the
 * parents.
 */
#include "Engine/Ui/CanvasGroup.h"

#include "Engine/Scene/Fields.h"

namespace Engine {

CanvasGroup& CanvasGroup::Of(SceneObject& object)
{
    auto* group = object.GetComponent<CanvasGroup>();
    return group ? *group : object.AddComponent<CanvasGroup>();
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object)
{
    // Starts at the object itself, and one forbidding group anywhere above is enough; a group
    // further down cannot allow it again.
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (const auto* group = above->GetComponent<CanvasGroup>(); group && !group->_interactable)
            return false;
    }
    return true;
}

void CanvasGroup::Describe(Fields& fields)
{
    fields.Data("alpha", _alpha);
    fields.Data("blocksPointer", _blocksPointer);
}

}
