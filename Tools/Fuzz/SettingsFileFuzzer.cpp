#include "Engine/Core/Log.h"
#include "Engine/Storage/StoredSettings.h"
#include "Tools/Playtest/TemporaryFolder.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>

using namespace Engine;

/// Whatever the settings file holds, the store opens, and what is set then is there at the next launch.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Log::SetPrintLevel(Log::ELevel::Error);
    const Playtest::TemporaryFolder folder;
    std::ofstream(folder.Path() / "settings.json", std::ios::binary)
        << std::string_view(reinterpret_cast<const char*>(data), size);
    {
        StoredSettings settings(folder.Path());
        settings.GetInt("a");
        settings.GetFloat("a");
        settings.GetString("a");
        settings.SetInt("written", 1);
    }
    if (StoredSettings(folder.Path()).GetInt("written") != 1)
        std::abort();
    return 0;
}
