#pragma once

#include "Engine/Assets/Asset.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

/// A sound from an Ogg Vorbis file, mono or stereo. Loading only checks the file and measures it; the samples are
/// decoded in the background once the library has it, and only when there is a device to play them on.
class AudioClip final : public Asset {
public:
    static constexpr std::string_view Extension = ".ogg";
    /// Touches no service.
    static std::unique_ptr<AudioClip> Load(const std::filesystem::path& file);

    /// In seconds; more than zero.
    double Length() const { return _length; }

private:
    void OnLoaded() override;

    double _length = 0;
    std::filesystem::path _file;
    std::string _encoded; ///< Until it is handed over.
};

}
