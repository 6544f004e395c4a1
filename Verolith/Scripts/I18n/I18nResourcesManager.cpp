/*
 * Fills a table of texts by language code from JSON assets, and fetches the flag sprite for a
 * code. Load picks the files of one folder, then fills their gaps from files of the same name in
 * I18nBase.
 */
#include "Verolith/Scripts/I18n/I18nResourcesManager.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Service.h"
#include "Engine/Rendering/Sprite.h"

#include <nlohmann/json.hpp>

namespace Tavrenn::Verolith {

namespace {

class TextResource final : public Asset {
public:
    static constexpr std::string_view Extension = ".json";

    static std::unique_ptr<TextResource> Load(const std::filesystem::path& file)
    {
        auto resource = std::make_unique<TextResource>();
        // Malformed JSON throws, and so does a value that is not a string.
        nlohmann::json::parse(ReadFile(file)).get_to(resource->texts);
        return resource;
    }

    I18nResourcesManager::Texts texts;
};

}

void I18nResourcesManager::Load(const std::string& folder, bool logLoads)
{
    AssetLibrary& assets = Service<AssetLibrary>();
    const std::vector<std::string> names = assets.List(TextResource::Extension);
    for (const std::string& name : names) {
        if (!name.starts_with(folder + "/"))
            continue;
        const TextResource& resource = assets.Load<TextResource>(name);
        Texts& texts = _i18ns[resource.Name()] = resource.texts;
        // The search relies on `names` being sorted. merge adds only missing keys: {a: 1} with a
        // base of {a: 2, b: 3} gives {a: 1, b: 3}. It takes entries out of its source, hence the
        // copy of the asset's texts.
        if (const std::string base = "I18nBase/" + resource.Name(); std::ranges::binary_search(names, base))
            texts.merge(Texts(assets.Load<TextResource>(base).texts));
        if (logLoads)
            Log::Info("[Verolith] Loaded {} texts for {}", texts.size(), name);
    }
}

const Sprite& I18nResourcesManager::GetSprite(const std::string& code)
{
    return Service<AssetLibrary>().Load<Sprite>("Sprites/I18n/" + code);
}

}
