/*
 * Holds the state of the device and passes requests on as events. OpenPage returning true means
 * only that the request was raised.
 */
#include "Engine/Platform/Device.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Service.h"
#include "Engine/Input/Input.h"

namespace Engine {

namespace {

bool IsWebAddress(std::string_view address)
{
    // As unsigned, the bytes of non-ASCII letters lie above 0x7f and pass; as signed they could
    // count as below a space.
    const auto isSpaceOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7f; };
    return (address.starts_with("http://") || address.starts_with("https://"))
        && std::ranges::none_of(address, isSpaceOrControl);
}

}

Device::Device(const PlatformOptions& options)
    : _mobile(options.mobile)
    , _editor(options.editor)
    , _systemLanguage(options.systemLanguage)
    , _application(options.application)
{
    SetScreenSize(options.screenSize);
}

bool Device::OpenPage(const std::string& address)
{
    if (!IsWebAddress(address)) {
        Log::Warning("Not opening \"{}\": it is not an http or https address", address);
        return false;
    }
    PageRequested.Raise(address);
    return true;
}

void Device::SetInBackground(bool inBackground)
{
    // Several window events can report the same state, and Paused must be raised only on a change.
    if (inBackground == _isInBackground)
        return;
    _isInBackground = inBackground;
    if (inBackground)
        Service<Input>().Post(FocusLostEvent{});
    Log::Guard("Paused", [&] { Paused.Raise(inBackground); });
}

}
