#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

class RectTransform;

/// Clips everything below its object to its rectangle, and lets a drag on any pointer-blocking graphic in it move
/// `content` up and down. The content hangs from the top edge.
///
///     ScrollView: {content: Content}
class ScrollView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Moves the content up by canvas units, as far as it reaches.
    void ScrollBy(float distance);

private:
    Ref<RectTransform> _content;
};

}
