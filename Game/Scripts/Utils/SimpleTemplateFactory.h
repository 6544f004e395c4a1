/*
 * Gives each caller a fresh instance under a fixed parent, with no reuse between requests.
 */
#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Scripts/Utils/IFactory.h"

namespace Game::Scripts::Utils {

/// Instantiates a template for every request and destroys what is released.
template <class T>
class SimpleTemplateFactory final : public Factory<T> {
public:
    SimpleTemplateFactory(Template<T> objectTemplate, SceneObject* defaultParent)
        : _template(objectTemplate)
        , _defaultParent(defaultParent)
    {
    }

    Task<Ref<T>> Create() override { co_return _template.Instantiate(_defaultParent.Get()); }
    // ObjectOf resolves a component to its object, so the whole object is destroyed and not just
    // the component.
    void Release(T& item) override { ObjectOf(item).Destroy(); }

private:
    Template<T> _template;
    Ref<SceneObject> _defaultParent;
};

}
