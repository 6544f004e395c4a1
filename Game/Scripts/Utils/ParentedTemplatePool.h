#pragma once

#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Utils/IFactory.h"

#include <vector>

namespace Game::Scripts::Utils {

/// Reuses deactivated instances of one template under one parent, oldest release first. Each instance is released
/// once; nothing checks for a second release. In data: `{template: name, defaultParent: path}`.
template <class T = SceneObject>
class ParentedTemplatePool final : public IFactory<T> {
public:
    ParentedTemplatePool() = default;
    ParentedTemplatePool(SceneObject* defaultParent, Engine::Template<T> objectTemplate)
        : _defaultParent(defaultParent)
        , _template(objectTemplate)
    {
    }

    void Describe(Fields& fields)
    {
        fields.Data("makePersistentOnNewInstance", _makePersistentOnNewInstance);
        fields.Data("defaultParent", _defaultParent);
        fields.Required("template", _template);
    }

    SceneObject* DefaultParent() const { return _defaultParent.Get(); }
    Engine::Template<T> Template() const { return _template; }

    /// An active instance.
    T& Get()
    {
        T* item = TakeFree();
        if (!item) {
            item = &_template.Instantiate(_defaultParent.Get());
            if (_makePersistentOnNewInstance)
                ObjectOf(*item).MakePersistent();
        }
        ObjectOf(*item).SetActive(true);
        return *item;
    }

    Task<Ref<T>> Create() override { co_return Get(); }

    void Release(T& item) override
    {
        ObjectOf(item).SetActive(false);
        _free.emplace_back(item);
    }

    void ReleaseAllActiveUnderParent()
    {
        for (std::size_t i = 0; i < _defaultParent->Children().size(); ++i) {
            SceneObject& child = *_defaultParent->Children()[i];
            if (!child.IsActiveSelf())
                continue;
            if constexpr (std::is_same_v<T, SceneObject>)
                Release(child);
            else if (T* item = child.GetComponent<T>())
                Release(*item);
        }
    }

private:
    T* TakeFree()
    {
        T* item = nullptr;
        while (!item && _next < _free.size())
            item = _free[_next++].Get();
        // A vector with a moving front, as a deque would allocate while it cycles.
        if (_next * 2 >= _free.size())
            _free.erase(_free.begin(), _free.begin() + static_cast<std::ptrdiff_t>(std::exchange(_next, 0)));
        return item;
    }

    bool _makePersistentOnNewInstance = false;
    Ref<SceneObject> _defaultParent;
    Engine::Template<T> _template;
    std::vector<Ref<T>> _free;
    std::size_t _next = 0; ///< The oldest entry of `_free` that has not been taken.
};

}
