/*
 * Reads a graphic's shared settings and decides whether it stops the pointer.
 */
#include "Engine/Ui/Graphic.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/IPointerHandler.h"

namespace Engine {

void Graphic::Describe(Fields& fields)
{
    fields.Data("color", _color);
    fields.Data("blocksPointer", _blocksPointer);
    fields.Data("touchPadding", _touchPadding);
}

bool Graphic::BlocksPointer() const
{
    // The handler is looked up on each call, not remembered.
    return _blocksPointer || GetComponent<IPointerHandler>();
}

}
