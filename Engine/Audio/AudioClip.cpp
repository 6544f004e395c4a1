#include "Engine/Audio/AudioClip.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/OggVorbis.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Service.h"

namespace Engine {

std::unique_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file)
{
    std::string encoded = ReadFile(file);
    auto clip = std::make_unique<AudioClip>();
    clip->_length = OggVorbis::MeasureSeconds(encoded);
    Service<Audio>().Prepare(*clip, file, std::move(encoded));
    return clip;
}

}
