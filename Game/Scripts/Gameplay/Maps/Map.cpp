/*
 * Looks up areas by position or at random in a list that may hold null entries. The two lookups
 * treat these differently: the search by point passes over them, while the random draw logs an
 * error and falls back to the first entry.
 */
#include "Game/Scripts/Gameplay/Maps/Map.h"

#include "Engine/Core/Log.h"
#include "Engine/Math/Random.h"
#include "Engine/Scene/Fields.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Game::Scripts::Gameplay::Maps {

namespace {
constexpr int MaxDraws = 51;
}

void Map::Describe(Fields& fields)
{
    fields.Data("parts", Parts);
}

int Map::GetPartThatContainPoint(Vec3 point) const
{
    // A part that contains the point is at distance 0, so it is also the nearest.
    int nearest = -1;
    float nearestDistance = Infinity;
    for (std::size_t i = 0; i < Parts.size() && nearestDistance > 0; ++i) {
        // A null part counts as infinitely far, and the strict comparison below never selects it.
        const float distance = Parts[i] ? Parts[i]->Bounds.SquaredDistance(point) : Infinity;
        if (distance < nearestDistance) {
            nearest = static_cast<int>(i);
            nearestDistance = distance;
        }
    }
    if (nearest < 0)
        throw std::runtime_error(fmt::format("not found ({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z));
    return nearest;
}

MapPart& Map::GetRandomActivePart() const
{
    if (Parts.empty())
        throw std::out_of_range("the map has no parts");
    for (int draws = 1;; ++draws) {
        const Ref<MapPart>& part = Parts[Random().Index(Parts.size())];
        if (!part) {
            Log::Error("random part is null");
            return *Parts.front();
        }
        // The 51st draw is accepted even if its part is inactive, so the loop ends when no part is
        // open.
        if (part->IsActive() || draws == MaxDraws)
            return *part;
    }
}

}
