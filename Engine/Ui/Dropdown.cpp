/*
 * Fills the list with one button per option and shows the chosen text in the label. Each button's
 * click leads to Select, which also closes the list.
 */
#include "Engine/Ui/Dropdown.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"

namespace Engine {

void Dropdown::Describe(Fields& fields)
{
    fields.Required("label", _label);
    fields.Required("list", _list);
    fields.Required("content", _content);
    fields.Required("item", _item);
}

void Dropdown::SetOptions(std::vector<std::string> options)
{
    _options = std::move(options);
    // Walks a copy, so that destroying items cannot disturb the iteration.
    for (SceneObject* oldItem : std::vector(_content->Children()))
        oldItem->Destroy();
    for (std::size_t i = 0; i < _options.size(); ++i) {
        Button& item = _item.Instantiate(_content.Get());
        for (Text* label : item.Object().GetComponentsInChildren<Text>())
            label->SetText(_options[i]);
        item.Clicked.Subscribe(*this, [this, i] { Select(i); });
    }
    // Also run without options: index 0 is then out of range and the label becomes empty.
    Select(0);
}

const std::string& Dropdown::SelectedText() const
{
    // Static, because the function returns a reference that must outlive the call.
    static const std::string None;
    return _selected < _options.size() ? _options[_selected] : None;
}

void Dropdown::Select(std::size_t index)
{
    _selected = index;
    _label->SetText(SelectedText());
    _list->SetActive(false);
}

void Dropdown::OnPointerClick(const PointerEvent&)
{
    _list->SetActive(!_list->IsActiveSelf());
}

void Dropdown::OnEnable()
{
    _list->SetActive(false);
}

}
