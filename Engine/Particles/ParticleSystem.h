#pragma once

#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Rendering/IDrawable.h"
#include "Engine/Scene/Component.h"

#include <optional>
#include <vector>

namespace Engine {

/// An effect made of sprites. It runs on the scaled clock until it is first stepped by hand, costs nothing while it
/// is idle, and loses its particles when it is disabled. Play, Stop, IsPlaying and Simulate include the systems on
/// the objects below.
///
///     ParticleSystem:
///       playOnEnable: true
///       loop: false
///       duration: 0.5    # of one round; streams end with it unless it loops
///       emitters:        # see ParticleEmitter
///         sparks: {sprite: Icons/Effects/SparkStreak, count: 6, speed: [4, 8], spread: 180}
///
/// Action: Play.
class ParticleSystem final : public Component, public IDrawable {
public:
    void Describe(Fields& fields) override;

    /// Starts over and keeps the living particles; a loop that is playing just goes on. Particles are born from the
    /// next step on, so the object may still be placed after this call. An inactive object does not play.
    void Play();
    /// The living particles see out their lives.
    void Stop();
    /// From Play until Stop, or until a system that does not loop has lost its last particle.
    bool IsPlaying() const;

    /// One particle of each emitter, as if the effect stood at a world position, whether it is playing or not.
    void Emit(Vec3 position);

    /// Advances by `delta` seconds. From the first call on, the frame no longer advances it.
    void Simulate(float delta);

    /// Of this system alone.
    std::size_t ParticleCount() const { return _particles.size(); }

private:
    friend class ParticleUpdater;

    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawContext& context) override;

    void Begin();
    void Wake();
    bool IsIdle() const { return !_isPlaying && _particles.empty(); }
    void Advance(float delta);
    void EmitOver(float delta);
    void Add(std::size_t emitter, const ParticleFrame& frame, float age);
    ParticleFrame CurrentFrame() const;

    ParticleEmitters _emitters;
    float _duration = 0;
    bool _loop = false;
    bool _playOnEnable = true;

    std::vector<Particle> _particles;
    double _time = 0;      ///< Since Play.
    double _travelled = 0; ///< Since Play.
    std::optional<Vec3> _lastPosition;
    bool _isPlaying = false;
    bool _isSteppedByHand = false;
    bool _isListed = false; ///< With the ParticleUpdater.
};

}
