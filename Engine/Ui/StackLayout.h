#pragma once

#include "Engine/Ui/LayoutGroup.h"
#include "Engine/Ui/RectTransform.h"

namespace Engine {

/// Lines children up at their own sizes, as a block aligned in the rectangle. With `fitContent` the rectangle takes
/// the block's length.
///
///     RowLayout: {spacing: 20, align: Center, padding: 0, fitContent: false}
class StackLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

protected:
    explicit StackLayout(int axis)
        : _axis(axis)
    {
    }

private:
    void LateUpdate() override;
    void Arrange(std::span<RectTransform* const> children, Vec2 size) override;

    int _axis;
    float _spacing = 0;
    EAnchor _align = EAnchor::Center;
    Margin _padding;
    bool _fitContent = false;
    float _length = 0; ///< Of the block with its padding, when last arranged.
};

/// From left to right.
class RowLayout final : public StackLayout {
public:
    RowLayout()
        : StackLayout(0)
    {
    }
};

/// From top to bottom.
class ColumnLayout final : public StackLayout {
public:
    ColumnLayout()
        : StackLayout(1)
    {
    }
};

}
