#pragma once

#include "Engine/Scene/Template.h"
#include "Engine/Ui/IPointerHandler.h"

#include <string>
#include <vector>

namespace Engine {

class Button;
class Text;

/// Shows the chosen one of several texts. A click opens `list`, in which `content` holds an `item` for each.
///
///     Dropdown: {label: Label, list: List, content: List/View/Content, item: Templates/Ui/Controls/DropdownItem}
class Dropdown final : public Component, public IPointerHandler {
public:
    void Describe(Fields& fields) override;

    /// Chooses the first.
    void SetOptions(std::vector<std::string> options);
    /// Empty without options.
    const std::string& SelectedText() const;
    void Select(std::size_t index);

    void OnPointerClick(const PointerEvent&) override;

private:
    void OnEnable() override;

    Ref<Text> _label;
    Ref<SceneObject> _list;
    Ref<SceneObject> _content;
    Template<Button> _item;
    std::vector<std::string> _options;
    std::size_t _selected = 0;
};

}
