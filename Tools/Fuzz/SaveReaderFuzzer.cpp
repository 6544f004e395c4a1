#include "Game/Scripts/Integrations/Saves/Base64.h"
#include "Game/Scripts/Integrations/Saves/BinaryMessage.h"

#include <cstdint>
#include <cstdlib>

using namespace Game::Scripts;

/// Any bytes are refused with a SaveError, or give a value that survives being stored again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        DecodeBase64(bytes);
    } catch (const FormatError&) {
    }

    SavedValue value;
    try {
        value = ReadBinaryMessage(bytes);
    } catch (const SerializationError&) {
        return 0;
    }
    if (ReadBinaryMessage(DecodeBase64(EncodeBase64(WriteBinaryMessage(value)))) != value)
        std::abort();
    return 0;
}
