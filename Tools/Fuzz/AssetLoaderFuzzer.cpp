#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/OggVorbis.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Service.h"
#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scene/Blueprint.h"
#include "Engine/Scene/TypeRegistry.h"
#include "Game/Scripts/Launch.h"
#include "Tests/Support/OggPages.h"
#include "Tools/Playtest/TemporaryFolder.h"

#include <cstdint>
#include <fstream>
#include <optional>

using namespace Engine;

namespace {

constexpr int InputsPerEngine = 3000;
/// How an input refers to itself.
constexpr std::string_view OwnName = "Input";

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
    // Loading what an input refers to takes far longer than the input, so an engine serves many, each under a new name.
    static std::optional<Runtime> runtime;
    static int count = 0;
    if (count++ % InputsPerEngine == 0) {
        runtime.emplace(RuntimeOptions{.assetFolders = {folder.Path(), FindAssetFolder()},
            .saveFolder = folder.Path(),
            .registerTypes = Game::Scripts::RegisterTypes});
    }
    AssetLibrary& assets = Service<AssetLibrary>();

    const std::string name = fmt::format("Input{}", count);
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (const std::size_t at = bytes.find(OwnName); at != std::string::npos)
        bytes.replace(at, OwnName.size(), name);
    std::filesystem::path file;
    const auto has = [&](std::string_view text) { return bytes.find(text) != std::string_view::npos; };
    const auto write = [&](std::string_view extension) {
        file = folder.Path() / (name + std::string(extension));
        std::ofstream(file, std::ios::binary) << bytes;
        return name;
    };
    try {
        if (bytes.starts_with("glTF")) {
            assets.Load<Model>(write(Model::Extension));
        } else if (bytes.starts_with("\x89PNG")) {
            assets.Load<Sprite>(write(Sprite::Extension));
        } else if (bytes.starts_with("OggS")) {
            // Half the inputs get true checksums, or damage would seldom get past them to the decoder.
            if (size % 2 == 0)
                bytes = Tests::WithChecksumsMended(std::move(bytes));
            assets.Load<AudioClip>(write(AudioClip::Extension));
            Decode(bytes);
        } else if (bytes.starts_with("type:") || has("\ntype:") || has("base: Configs/")) {
            assets.Load<Config>(write(".yaml"));
        } else {
            assets.Load<Blueprint>(write(".yaml"));
        }
    } catch (const AssetError&) {
    }
    std::filesystem::remove(file);
    return 0;
}
