#include "Engine/Ui/Graphic.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Ui/IPointerHandler.h"
#include "Engine/Ui/RectTransform.h"

namespace Engine {

void Graphic::Describe(Fields& fields)
{
    fields.Data("color", _color);
    fields.Data("blocksPointer", _blocksPointer);
    fields.Data("touchPadding", _touchPadding);
}

RectTransform& Graphic::Transform() const
{
    return RectTransform::Of(Object());
}

bool Graphic::BlocksPointer() const
{
    return _blocksPointer || GetComponent<IPointerHandler>();
}

}
