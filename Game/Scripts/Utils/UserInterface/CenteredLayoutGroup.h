#pragma once

#include "Engine/Ui/LayoutGroup.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Utils::UserInterface {

/// A grid from the top left corner whose last row is centred under the others.
class CenteredLayoutGroup final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

private:
    void Arrange(std::span<RectTransform* const> children, Vec2 size) override;

    Vec2 _childSize;
    Vec2 _spacing;
    int _columnCount = 1;
};

}
