#pragma once

#include "Engine/Math/Curve.h"
#include "Engine/Rendering/DrawList.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

class DataNode;
class Fields;
struct DrawContext;

enum class EParticleShape { Sphere, Disc, Ring, Box };
constexpr auto EnumNames(EParticleShape)
{
    return std::array{"Sphere", "Disc", "Ring", "Box"};
}

enum class EParticleFacing {
    Billboard,
    Stretched, ///< Faces the camera with the sprite's right side leading the way it moves.
    Ground,    ///< Lies on the ground under the particle.
};
constexpr auto EnumNames(EParticleFacing)
{
    return std::array{"Billboard", "Stretched", "Ground"};
}

/// Where an effect stands and how large it is.
struct ParticleFrame {
    Vec3 position;
    Quat rotation;
    float scale = 1;
};

/// What a particle was given at birth. The rest follows from its age, so one that is not drawn only grows older.
struct Particle {
    ParticleFrame frame; ///< The effect's, at birth.
    Vec3 start;          ///< In the frame, as is the velocity.
    Vec3 velocity;
    float age = 0;
    float lifetime = 0;
    float size = 0;
    float angle = 0;
    float spin = 0;
    std::uint16_t emitter = 0;
    std::uint16_t tint = 0;
};

/// One kind of particle of an effect: when it is born, how it moves and what it looks like. Lengths are in the
/// effect's own axes and grow with its scale. A Vec2 is a range to draw from; data may give one number.
struct ParticleEmitter {
    void Describe(Fields& fields);

    Particle Create(const ParticleFrame& frame) const;
    /// Draws those of the particles that came from emitter number `index`. `frame` is where the effect is now.
    void Draw(
        std::span<const Particle> particles, std::size_t index, const ParticleFrame& frame, DrawContext& context) const;

    int count = 0; ///< Born together, `delay` seconds into each round of the system.
    float delay = 0;
    float rate = 0;        ///< Born each second.
    float perDistance = 0; ///< Born for each unit that the effect moves.
    Vec2 lifetime{0.5f};

    bool local = false; ///< Follows the effect after birth.
    Vec3 offset;
    EParticleShape shape = EParticleShape::Sphere; ///< Discs and rings are level.
    float radius = 0;
    Vec3 box; ///< The whole size.

    Vec3 direction = Axis::Up;
    float spread = 0; ///< Degrees about the direction; 180 is every way.
    Vec2 speed;
    Vec2 outward;      ///< More speed, away from the shape's middle.
    float gravity = 0; ///< Downwards in the world. Particles come to rest on the ground.
    float drag = 0;    ///< The speed falls by a factor of e in 1 / drag seconds.
    float orbit = 0;   ///< Degrees a second about the upright through the shape's middle.

    const Sprite* sprite = nullptr;
    EParticleFacing facing = EParticleFacing::Billboard;
    EBlend blend = EBlend::Alpha;
    bool onTop = false; ///< Never hidden by meshes.
    Vec2 size{1};
    float aspect = 1;  ///< Width over height.
    float stretch = 0; ///< More width for each unit of speed.
    Vec2 pivot{0.5f};  ///< The point of the sprite that is at the particle.
    Vec2 angle;
    Vec2 spin; ///< Degrees a second.
    Curve sizeOverLife{1};
    Curve alphaOverLife{1};
    std::vector<Color> colors{Colors::White}; ///< Evenly spaced over the life.
    std::vector<Color> tints{Colors::White};  ///< Each particle draws one, which multiplies its colour.
    /// A rim of this share of the size, behind all of the emitter's particles. It would show through a particle that
    /// fades, so let one with a rim shrink instead.
    float rim = 0;
    Color rimColor;
};

/// An effect's emitters in drawing order, shared by all its instances. In data it is a map, so that a template can
/// override one emitter of its base by name.
struct ParticleEmitters {
    std::shared_ptr<const std::vector<ParticleEmitter>> list;
};

void ReadValue(const DataNode& node, ParticleEmitters& emitters);

}
