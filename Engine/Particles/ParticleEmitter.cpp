/*
 * Works out the birth, flight and look of an emitter's particles. Create draws the random values
 * once; Draw derives the rest from them and the particle's age, and writes nothing back. For that,
 * MotionOf solves position and velocity, QuadOf makes a coloured rectangle of them, and Draw drops
 * what the view does not see and passes the rest to the world's draw list. Describe reads the
 * settings and checks the ranges that this arithmetic relies on.
 */
#include "Engine/Particles/ParticleEmitter.h"

#include "Engine/Math/Random.h"
#include "Engine/Rendering/IDrawable.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Fields.h"

namespace Engine {
namespace {

/// The radius of a particle that lies on the ground, as a share of its size.
constexpr float RestingHeight = 0.25f;

// A range with equal ends gives its value without drawing a random number.
float Pick(Vec2 range)
{
    return range.x == range.y ? range.x : DecorRandom().Range(range.x, range.y);
}

Vec3 PointInShape(const ParticleEmitter& emitter)
{
    switch (emitter.shape) {
    case EParticleShape::Sphere: return DecorRandom().InsideUnitSphere() * emitter.radius;
    case EParticleShape::Disc: {
        const Vec2 point = DecorRandom().InsideUnitCircle() * emitter.radius;
        return {point.x, 0, point.y};
    }
    // Only the angle is random, so the points lie on the circle itself and not within it.
    case EParticleShape::Ring: return Yaw(Pick({0, 360})) * Axis::Forward * emitter.radius;
    case EParticleShape::Box: break;
    }
    // The box is centred on the origin: a side of 4 gives -2 to 2.
    Vec3 point;
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = Pick({-0.5f, 0.5f}) * emitter.box[axis];
    return point;
}

/// Evenly spread over a cone.
Vec3 DirectionInCone(Vec3 axis, float degrees)
{
    if (degrees == 0)
        return axis;
    // Equal steps in the cosine cover equal areas of a sphere, whereas equal steps in the angle
    // would crowd the axis. 60 degrees draws from 0.5 to 1, and 180 from -1 to 1, the whole
    // sphere.
    const float along = Pick({std::cos(glm::radians(degrees)), 1});
    const float around = Pick({0, 360});
    // Needs a helper that is not parallel to the axis, or the cross product would vanish; hence
    // Right when the axis is nearly upright.
    const Vec3 across = Normalized(glm::cross(axis, std::abs(axis.y) < 0.9f ? Axis::Up : Axis::Right));
    return axis * along + AngleAxis(around, axis) * across * std::sqrt(std::max(0.0f, 1 - along * along));
}

// Expects life from 0 to 1 and at least one colour. With three colours, 0.75 gives place 1.5:
// halfway between the second and the third. At 1 the index is already the last, and the min keeps
// its neighbour in range.
Color ColorAt(std::span<const Color> colors, float life)
{
    const float place = life * static_cast<float>(colors.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - static_cast<float>(index));
}

// Where a particle is and how fast it moves at its present age. The velocity serves to turn and
// lengthen stretched sprites.
struct Motion {
    Vec3 position;
    Vec3 velocity;
};

/// In the world. The flight is solved rather than stepped, so it is the same at any frame rate.
Motion MotionOf(const ParticleEmitter& emitter, const Particle& particle, const ParticleFrame& frame)
{
    const float age = particle.age;
    // Drag shrinks the speed exponentially. `coasted` is the time that flight without drag would
    // need for the same distance, and `fallen` is the distance fallen under a gravity of 1. At age
    // 1 a drag of 2 gives about 0.135, 0.432 and 0.284; without drag they are 1, 1 and 0.5. The
    // case for no drag avoids dividing by zero.
    const float speedLeft = std::exp(-emitter.drag * age);
    const float coasted = emitter.drag > 0 ? (1 - speedLeft) / emitter.drag : age;
    const float fallen = emitter.drag > 0 ? (age - coasted) / emitter.drag : age * age / 2;

    Vec3 position = particle.start + particle.velocity * coasted;
    Vec3 velocity = particle.velocity * speedLeft;
    if (emitter.orbit != 0) {
        const Quat turn = Yaw(emitter.orbit * age);
        // Turned before the velocity is worked out, since the sideways speed of the orbit depends
        // on where the particle is now. The offset is added later, so the orbit goes around the
        // shape's middle.
        position = turn * position;
        velocity = turn * velocity + glm::cross(Axis::Up, position) * glm::radians(emitter.orbit);
    }
    // Kept out of the frame's rotation, so that particles fall straight down however the effect is
    // turned. The scale still applies.
    const Vec3 gravity = -Axis::Up * emitter.gravity;
    return {frame.position + (frame.rotation * (emitter.offset + position) + gravity * fallen) * frame.scale,
        (frame.rotation * velocity + gravity * coasted) * frame.scale};
}

// A sprite's rectangle in the world, given by its middle and two half sides.
struct Quad {
    Vec3 center;
    Vec3 right; ///< Half the width.
    Vec3 up;    ///< Half the height.
    Color color;
};

Quad QuadOf(const ParticleEmitter& emitter, const Particle& particle, const ParticleFrame& frame, const View& view)
{
    const float life = particle.age / particle.lifetime;
    const float height = particle.size * frame.scale * std::max(0.0f, emitter.sizeOverLife.Evaluate(life));
    float width = height * emitter.aspect;
    auto [position, velocity] = MotionOf(emitter, particle, frame);

    const bool isOnGround = emitter.facing == EParticleFacing::Ground;
    const Vec3 planeRight = isOnGround ? Axis::Right : view.right;
    const Vec3 planeUp = isOnGround ? Axis::Forward : view.up;
    float angle = glm::radians(particle.angle + particle.spin * particle.age);
    if (emitter.facing == EParticleFacing::Stretched) {
        // Only the motion across the view counts: a particle flying straight at the camera is not
        // stretched. Seen at speed 4, a stretch of 0.1 adds 0.4 to the width.
        const Vec2 seen(glm::dot(velocity, planeRight), glm::dot(velocity, planeUp));
        angle += std::atan2(seen.y, seen.x);
        width += emitter.stretch * Length(seen);
    }
    const Vec3 right = (planeRight * std::cos(angle) + planeUp * std::sin(angle)) * (width / 2);
    const Vec3 up = (planeUp * std::cos(angle) - planeRight * std::sin(angle)) * (height / 2);

    if (isOnGround) {
        // What is carried by something under the ground stays down there with it.
        position.y = emitter.local ? std::min(position.y, 0.0f) : 0;
    } else {
        // Without gravity a particle may pass below the ground. With it, one of height 1 stops
        // with its middle at 0.25. This has to precede the shift towards the camera, which changes
        // the height too.
        if (emitter.gravity > 0)
            position.y = std::max(position.y, height * RestingHeight);
        // Nearer looks the same through an orthographic camera, and keeps the ground from cutting the sprite.
        position -= view.forward * (std::max(width, height) / 2);
    }

    Color color = ColorAt(emitter.colors, life) * emitter.tints[particle.tint];
    color.a *= Clamp01(emitter.alphaOverLife.Evaluate(life));
    // The half sides carry the middle away from the pivot. A pivot of 0.5 moves nothing; an x of 0
    // moves it half a width to the right, which leaves the particle at the sprite's left edge.
    return {position + right * (1 - 2 * emitter.pivot.x) + up * (1 - 2 * emitter.pivot.y), right, up, color};
}

}

void ParticleEmitter::Describe(Fields& fields)
{
    fields.Data("count", count);
    fields.Data("delay", delay);
    fields.Data("rate", rate);
    fields.Data("perDistance", perDistance);
    fields.Data("lifetime", lifetime);

    fields.Data("local", local);
    fields.Data("offset", offset);
    fields.Data("shape", shape);
    fields.Data("radius", radius);
    fields.Data("box", box);

    fields.Data("direction", direction);
    fields.Data("spread", spread);
    fields.Data("speed", speed);
    fields.Data("outward", outward);
    fields.Data("gravity", gravity);
    fields.Data("drag", drag);
    fields.Data("orbit", orbit);

    fields.Required("sprite", sprite);
    fields.Data("facing", facing);
    fields.Data("blend", blend);
    fields.Data("onTop", onTop);
    fields.Data("size", size);
    fields.Data("aspect", aspect);
    fields.Data("stretch", stretch);
    fields.Data("pivot", pivot);
    fields.Data("angle", angle);
    fields.Data("spin", spin);
    fields.Data("sizeOverLife", sizeOverLife);
    fields.Data("alphaOverLife", alphaOverLife);
    fields.Data("colors", colors);
    fields.Data("tints", tints);
    fields.Data("rim", rim);
    fields.Data("rimColor", rimColor);

    fields.Check(count >= 0, "count", "0 or more");
    fields.Check(delay >= 0, "delay", "0 or more");
    fields.Check(rate >= 0, "rate", "0 or more");
    fields.Check(perDistance >= 0, "perDistance", "0 or more");
    // Below 0, MotionOf would let the speed grow but measure the distance as if there were no
    // drag.
    fields.Check(drag >= 0, "drag", "0 or more");
    // QuadOf divides the age by the lifetime.
    fields.Check(lifetime.x > 0 && lifetime.y >= lifetime.x, "lifetime", "more than 0, the shorter first");
    fields.Check(Normalized(direction) != Vec3(), "direction", "a vector that is not zero");
    // ColorAt subtracts 1 from the number of colours, and Create picks an index among the tints,
    // so neither list may be empty.
    fields.Check(!colors.empty(), "colors", "at least one colour");
    fields.Check(!tints.empty(), "tints", "at least one colour");
}

// Leaves the emitter's index and the age at 0; ParticleSystem::Add fills them in.
Particle ParticleEmitter::Create(const ParticleFrame& frame) const
{
    Particle particle{frame};
    particle.start = PointInShape(*this);
    particle.velocity = DirectionInCone(Normalized(direction), spread);
    particle.velocity *= Pick(speed);
    // The start is still relative to the shape's middle here, without the offset, so it points
    // outward.
    particle.velocity += Normalized(particle.start) * Pick(outward);
    particle.lifetime = Pick(lifetime);
    particle.size = Pick(size);
    particle.angle = Pick(angle);
    particle.spin = Pick(spin);
    particle.tint = static_cast<std::uint16_t>(DecorRandom().Index(tints.size()));
    return particle;
}

void ParticleEmitter::Draw(
    std::span<const Particle> particles, std::size_t index, const ParticleFrame& frame, DrawContext& context) const
{
    // Kept between calls for its capacity and shared by all emitters, so two calls must not
    // overlap.
    static std::vector<Quad> quads;
    quads.clear();
    for (const Particle& particle : particles) {
        if (particle.emitter != index)
            continue;
        // A local particle moves with the effect as it is now; others stay with the frame they
        // were born in.
        const Quad quad = QuadOf(*this, particle, local ? frame : particle.frame, context.view);
        // The half sides are at right angles, so the length of their sum is half the diagonal: 3
        // and 4 give 5. The rim widens it.
        if (context.view.Sees(quad.center, Length(quad.right + quad.up) * (1 + rim)))
            quads.push_back(quad);
    }

    // onTop wins over the ground's decal depth.
    const EDepth depth = onTop ? EDepth::OnTop : facing == EParticleFacing::Ground ? EDepth::Decal : EDepth::Tested;
    const DrawStyle style{.sprite = sprite, .blend = blend, .depth = depth};
    if (rim > 0) {
        // A pass of its own before the sprites, so that one particle's rim does not cover another.
        for (const Quad& quad : quads) {
            context.world.AddQuad(style, quad.center, quad.right * (1 + rim), quad.up * (1 + rim),
                rimColor.WithAlpha(rimColor.a * quad.color.a));
        }
    }
    for (const Quad& quad : quads)
        context.world.AddQuad(style, quad.center, quad.right, quad.up, quad.color);
}

void ReadValue(const DataNode& node, ParticleEmitters& emitters)
{
    // Filled aside and then swapped in: effects that share the former list keep it, and a read
    // that throws leaves `emitters` as it was.
    auto list = std::make_shared<std::vector<ParticleEmitter>>();
    for (const DataNode& entry : node.Entries())
        Fields::ReadInto(entry, list->emplace_back());
    emitters.list = std::move(list);
}

}
