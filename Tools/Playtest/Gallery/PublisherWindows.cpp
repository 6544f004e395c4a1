/*
 * Builds recipes that each show one publisher panel, found by its path below the TRManager object.
 * These panels aren't reloaded with a scene, so each action sets the whole list of them through
 * ShowOnly, which also closes what the recipe before left open.
 */
#include "Tools/Playtest/Gallery/PublisherWindows.h"

#include "Engine/Ui/Button.h"
#include "Verolith/Scripts/TRManager.h"

namespace Playtest {

using namespace Tavrenn::Verolith;

namespace {

// ShowOnly walks this from front to back, so a new panel must stand after its parent.
constexpr std::array Windows{"Settings/Content", "Settings/Content/Languages", "Settings/Debug", "Settings/Debug/Lock",
    "Settings/Debug/Cheats", "Settings/Debug/Chooser", "Settings/Debug/Editor", "Mediation/Banner", "Mediation/Card",
    "Mediation/Consent", "Mediation/Debugger"};

// A missing panel throws, rather than leaving a picture without it.
SceneObject& At(std::string_view path)
{
    SceneObject* object = TRManager::instance->Object().Find(path);
    return object ? *object : throw std::runtime_error(fmt::format("The publisher's root has no {}", path));
}

/// Parents are switched before their children, since the debug window resets its own when it opens.
void ShowOnly(std::string_view path)
{
    // For "Settings/Debug/Lock", the entries "Settings/Debug" and "Settings/Debug/Lock" are
    // prefixes and go on, while "Settings/Debug/Cheats" goes off.
    for (const char* window : Windows)
        At(window).SetActive(path.starts_with(window));
}

void ShowValueEditor(Container&)
{
    ShowOnly("Settings/Debug/Cheats");
    // The editor is opened as a player would open it, through the click of a button in the cheats
    // panel, hence that panel is shown first.
    At("Settings/Debug/Cheats/Panel/List/Content/Change Timescale").GetComponent<Button>()->Clicked.Raise();
}

}

std::vector<WindowRecipe> PublisherWindowRecipes(const char* scene)
{
    // The inner lambda keeps only the pointer, so the path must outlive the recipe, as a literal
    // does.
    const auto only = [](const char* path) { return [path](Container&) { ShowOnly(path); }; };
    return {
        {"publisher-settings", scene, only("Settings/Content")},
        {"publisher-languages", scene, only("Settings/Content/Languages")},
        {"publisher-lock", scene, only("Settings/Debug/Lock")},
        {"publisher-debug", scene, only("Settings/Debug/Cheats")},
        {"publisher-ab-chooser", scene, only("Settings/Debug/Chooser")},
        {"publisher-value-editor", scene, ShowValueEditor},
        {"publisher-consent", scene, only("Mediation/Consent")},
        {"publisher-mediation", scene, only("Mediation/Debugger")},
        {"publisher-ad-card", scene, only("Mediation/Card")},
        {"publisher-banner", scene, only("Mediation/Banner")},
    };
}

}
