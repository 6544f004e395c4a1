/*
 * Places equally sized children row by row, shifting an incomplete last row towards the middle.
 */
#include "Game/Scripts/Utils/UserInterface/CenteredLayoutGroup.h"

#include "Engine/Scene/Fields.h"

namespace Game::Scripts::Utils::UserInterface {

void CenteredLayoutGroup::Describe(Fields& fields)
{
    fields.Required("childSize", _childSize);
    fields.Data("spacing", _spacing);
    fields.Data("columnCount", _columnCount);
    // The layout divides by this count.
    fields.Check(_columnCount >= 1, "columnCount", "at least 1");
}

void CenteredLayoutGroup::Arrange(std::span<RectTransform* const> children, Vec2)
{
    const int count = static_cast<int>(children.size());
    for (int i = 0; i < count; ++i) {
        const int row = i / _columnCount;
        // Negative for full rows before the last, hence the clamp. Seven children in three columns
        // leave 9 - 7 = 2 empty cells, moving the seventh one cell right.
        const int emptyCells = std::max((row + 1) * _columnCount - count, 0);
        const Vec2 cell = Vec2(i % _columnCount, row) + Vec2(emptyCells, 0) * 0.5f;
        PlaceChild(*children[i], (_childSize + _spacing) * cell, _childSize);
    }
}

}
