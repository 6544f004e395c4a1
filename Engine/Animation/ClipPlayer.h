#pragma once

#include "Engine/Animation/Playhead.h"
#include "Engine/Rendering/ModelPose.h"
#include "Engine/Scene/Component.h"

#include <string>

namespace Engine {

/// Plays one clip at a time on the scaled clock. Its events go to the IAnimationEventListeners on its object.
///
///     ClipPlayer: {clip: Configs/Clips/ChestOpen, playOnEnable: false}
///     ClipPlayer: {modelClip: Spit}    # of the ModelPose on the same object; `loop: true` repeats it
///
/// Action: Play.
class ClipPlayer final : public Component, public IPoseSource {
public:
    void Describe(Fields& fields) override;

    /// Stops, and moves nothing until the next Play or SetTime.
    void SetClip(const ObjectClip& clip);
    /// Of the current clip, in seconds.
    float Length() const;

    /// From the start, which is applied at once, even if it was playing.
    void Play();
    void Play(const ObjectClip& clip);
    /// Leaves everything where it is. Being disabled stops it too.
    void Stop() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying; }

    /// Applies that moment at once, without raising the events that it skips. `Length()` gives the final state.
    void SetTime(float seconds);

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void SamplePose(std::span<NodePose> nodes) override;

    Clip CurrentClip() const;
    bool Loops() const;
    void Apply();

    const ObjectClip* _clip = nullptr;
    std::string _modelClip;
    bool _loopModelClip = false;
    bool _playOnEnable = false;

    Playhead _playhead;
    Playhead::EventQueue _passedEvents;
    bool _isPlaying = false;
};

}
