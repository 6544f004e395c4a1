/*
 * Reads and measures a file in Load and keeps its encoded bytes until OnLoaded moves them to the
 * audio service, leaving the clip with only its path and length.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/OggVorbis.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Service.h"

#include <utility>

namespace Engine {

std::unique_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file)
{
    auto clip = std::make_unique<AudioClip>();
    clip->_file = file;
    clip->_encoded = ReadFile(file);
    clip->_length = OggVorbis::MeasureSeconds(clip->_encoded);
    return clip;
}

void AudioClip::OnLoaded()
{
    Service<Audio>().Prepare(*this, _file, std::exchange(_encoded, {}));
}

}
