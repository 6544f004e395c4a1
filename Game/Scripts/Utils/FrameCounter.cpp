/*
 * Measures the frame rate by counting the frames stamped within the last _recordTime seconds.
 */
#include "Game/Scripts/Utils/FrameCounter.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/NumberFormat.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Text.h"

namespace Game::Scripts::Utils {

void FrameCounter::Describe(Fields& fields)
{
    fields.Required("label", _label);
    fields.Data("recordTime", _recordTime);
    // The rate is divided by this value, so zero must be refused.
    fields.Check(_recordTime > 0, "recordTime", "more than 0");
}

void FrameCounter::Start()
{
    if (!Service<Device>().IsEditor())
        Object().SetActive(false);
}

void FrameCounter::Update()
{
    const float now = Time::UnscaledNow();
    while (!_timestamps.empty() && now - _timestamps.front() > _recordTime)
        _timestamps.pop_front();
    _timestamps.push_back(now);
    // With a 1.5 second window, 90 stamps show as 60.0. The reading climbs from near zero until
    // the first window has filled.
    _label->SetText(FormatFixed(static_cast<float>(_timestamps.size()) / _recordTime, 1));
}

}
