/*
 * Scrolls by shifting the content's anchored position within limits.
 */
#include "Engine/Ui/ScrollView.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/RectTransform.h"

namespace Engine {

void ScrollView::Describe(Fields& fields)
{
    fields.Required("content", _content);
}

void ScrollView::ScrollBy(float distance)
{
    // Content 500 high in a view of 300 can rise by 200; content that is shorter than the view is
    // held at 0.
    const float reach = std::max(_content->Size().y - RectTransform::Of(Object()).Size().y, 0.0f);
    const Vec2 position = _content->AnchoredPosition();
    _content->SetAnchoredPosition({position.x, std::clamp(position.y + distance, 0.0f, reach)});
}

}
