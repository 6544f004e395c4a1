#pragma once

#include "Game/Scripts/Gameplay/Maps/MapPart.h"

#include <vector>

namespace Game::Scripts::Gameplay::Maps {

/// The areas of the level. An area is known by its index in Parts.
class Map final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The first part that contains the point, else the nearest. Throws when there are no parts.
    int GetPartThatContainPoint(Vec3 point) const;
    MapPart& GetRandomActivePart() const;

    std::vector<Ref<MapPart>> Parts;
};

}
