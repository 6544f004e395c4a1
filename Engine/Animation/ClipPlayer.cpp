/*
 * Plays either an object clip or a clip of the object's model, with a playhead that counts in clip
 * lengths instead of seconds. SetTime jumps and Update advances, and both end in Apply. That moves
 * an object clip's targets at once, but for a model clip it only makes this player the pose's
 * source and marks the pose as stale, leaving the work to SamplePose.
 */
#include "Engine/Animation/ClipPlayer.h"

#include "Engine/Animation/IAnimationEventListener.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Fields.h"

namespace Engine {

void ClipPlayer::Describe(Fields& fields)
{
    fields.Data("clip", _clip);
    fields.Data("modelClip", _modelClip);
    fields.Data("loop", _loopModelClip);
    fields.Data("playOnEnable", _playOnEnable);
    fields.Check(!_clip || _modelClip.empty(), "modelClip", "either a clip or a modelClip");
    fields.Check(!_loopModelClip || !_modelClip.empty(), "loop", "a modelClip; an object clip has a loop of its own");
    fields.Action("Play", [this] { Play(); });
}

void ClipPlayer::SetClip(const ObjectClip& clip)
{
    _clip = &clip;
    _playhead = {};
    Stop();
}

float ClipPlayer::Length() const
{
    return CurrentClip().Length();
}

void ClipPlayer::Play()
{
    if (!CurrentClip()) {
        Log::Error("{} has no clip \"{}\" to play", Object().Name(), _modelClip);
        return;
    }
    if (_clip)
        _clip->ReportMissingTargets(Object());
    _isPlaying = true;
    SetTime(0);
}

void ClipPlayer::Play(const ObjectClip& clip)
{
    SetClip(clip);
    Play();
}

void ClipPlayer::SetTime(float seconds)
{
    const Clip clip = CurrentClip();
    // Converts seconds to lengths: 3 seconds into a clip of 2 is 1.5. Clip::Length never returns
    // 0, so the division holds even without a clip.
    _playhead.JumpTo(std::max(seconds, 0.0f) / clip.Length(), clip, Loops());
    Apply();
}

void ClipPlayer::OnEnable()
{
    if (_playOnEnable)
        Play();
}

void ClipPlayer::Update()
{
    if (!_isPlaying)
        return;
    const Clip clip = CurrentClip();
    _passedEvents.clear();
    _playhead.AdvanceTo(_playhead.Phase() + Time::Delta() / clip.Length(), clip, Loops(), _passedEvents);
    // Decided before Apply and the events, so a clip that ends still shows its last moment, and a
    // listener that calls Play in answer to an event is not stopped again.
    _isPlaying = Loops() || _playhead.Phase() < 1;
    Apply();
    for (const ModelClipEvent* event : _passedEvents)
        RaiseAnimationEvent(Object(), event->name);
}

void ClipPlayer::OnDisable()
{
    Stop();
}

void ClipPlayer::SamplePose(std::span<NodePose> nodes)
{
    CurrentClip().SamplePose(_playhead.Fraction(Loops()), nodes);
}

Clip ClipPlayer::CurrentClip() const
{
    // An object clip takes precedence. Without one, a missing ModelPose or an unknown name gives
    // an empty Clip, which Play reports.
    if (_clip)
        return {.object = _clip};
    const ModelPose* pose = GetComponent<ModelPose>();
    return {.model = pose ? pose->GetModel().FindClip(_modelClip) : nullptr};
}

bool ClipPlayer::Loops() const
{
    return _clip ? _clip->Loops() : _loopModelClip;
}

void ClipPlayer::Apply()
{
    if (_clip) {
        _clip->Apply(Object(), _playhead.Fraction(Loops()) * _clip->Length());
    } else if (ModelPose* pose = GetComponent<ModelPose>()) {
        // Claimed on each call, since an Animator or another player may have become the source in
        // the meantime.
        pose->SetSource(Ref<IPoseSource>(this, Life()));
        pose->Invalidate();
    }
}

}
