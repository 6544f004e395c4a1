/*
 * Logs which key could not be read and why, when LoadOrDefault falls back to the default.
 */
#include "Game/Scripts/Integrations/Saves/ISaveLoad.h"

#include "Engine/Core/Log.h"

namespace Game::Scripts::Integrations::Saves {

void ISaveLoad::WarnUnreadable(const std::string& key, const SaveError& error)
{
    Log::Warning("The saved {} cannot be read, so its default is used: {}", key, error.what());
}

}
