#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/OggVorbis.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Service.h"
#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Runtime/Runtime.h"
#include "Game/Scripts/Launch.h"
#include "Tools/Playtest/TemporaryFolder.h"

#include <cstdint>
#include <fstream>

using namespace Engine;

namespace {

/// The game decodes a sound only when it has a device to play it on, and logs what goes wrong.
void Decode(std::string_view sound)
{
    try {
        OggVorbis::Decode(sound);
    } catch (const std::runtime_error&) {
    }
}

}

/// Loads the bytes as the kind of asset that they begin like. Anything wrong with them must be an AssetError.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Playtest::TemporaryFolder folder;
    Log::SetPrintLevel(Log::ELevel::Error);
    const Runtime runtime({.assetFolders = {folder.Path(), FindAssetFolder()},
        .saveFolder = folder.Path(),
        .registerTypes = Game::Scripts::RegisterTypes});
    AssetLibrary& assets = Service<AssetLibrary>();

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto has = [&](std::string_view text) { return bytes.find(text) != std::string_view::npos; };
    const auto write = [&](std::string_view extension) {
        std::ofstream(folder.Path() / fmt::format("Input{}", extension), std::ios::binary) << bytes;
        return "Input";
    };
    try {
        if (bytes.starts_with("glTF")) {
            assets.Load<Model>(write(Model::Extension));
        } else if (bytes.starts_with("\x89PNG")) {
            assets.Load<Sprite>(write(Sprite::Extension));
        } else if (bytes.starts_with("OggS")) {
            assets.Load<AudioClip>(write(AudioClip::Extension));
            Decode(bytes);
        } else if (bytes.starts_with("type:") || has("\ntype:") || has("base: Configs/")) {
            assets.Load<Config>(write(".yaml"));
        } else {
            assets.LoadBlueprint(write(".yaml"));
        }
    } catch (const AssetError&) {
    }
    std::filesystem::remove(folder.Path() / "Input.yaml"); // It would pass for the next picture's border.
    return 0;
}
