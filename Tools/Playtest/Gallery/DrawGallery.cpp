/*
 * Draws the gallery off screen and reports the files written, errors and warnings as one JSON
 * line. DrawAssets photographs the assets through a Studio, while DrawWindows launches the game
 * and plays each window recipe in its scene. Each pass has its own runtime and temporary save
 * folder, so no pass starts from another's saves. One RunReport gathers the log of them all and
 * decides the exit code.
 */
#include "Engine/Rendering/Model.h"
#include "Engine/Scene/Scene.h"
#include "Game/Scripts/Integrations/Language/PredefinedLanguageProvider.h"
#include "Game/Scripts/Launch.h"
#include "Game/Scripts/Localization/Localizer.h"
#include "Tools/Playtest/Commands.h"
#include "Tools/Playtest/Gallery/Studio.h"
#include "Tools/Playtest/Gallery/Windows.h"
#include "Tools/Playtest/Play/LogRecorder.h"
#include "Tools/Playtest/Play/RunReport.h"
#include "Tools/Playtest/TemporaryFolder.h"

#include <nlohmann/json.hpp>

#include <ostream>

namespace Playtest {

using namespace Game::Scripts;

namespace {

constexpr Vec2i PhoneSize{1080, 1920};
constexpr Vec2i DesktopSize{1920, 1080};
constexpr int SheetWidth = 1920;
constexpr int ThumbnailFactor = 3;
constexpr float FrameTime = 1.0f / 60;
constexpr float FadeInTime = 1.5f;

RuntimeOptions RuntimeFor(const TemporaryFolder& saves, Vec2i size)
{
    RuntimeOptions options{.assetFolders = {FindAssetFolder()},
        .saveFolder = saves.Path(),
        .registerTypes = RegisterTypes,
        .quality = EQuality::High};
    // The shape alone decides: 1080x1920 runs as mobile, 1920x1080 as desktop.
    options.mobile = size.y > size.x;
    options.display = EDisplay::Offscreen;
    options.screenSize = size;
    return options;
}

// Advances in whole frames, so a remainder shorter than a frame still costs a full step, and zero
// seconds costs none.
void RunFor(Runtime& runtime, float seconds)
{
    for (; seconds > 0; seconds -= FrameTime)
        runtime.Step(FrameTime);
}

int DrawAssets(const std::filesystem::path& folder)
{
    // Declared before the runtime that saves into it, so the folder is removed only after the
    // runtime is gone.
    const TemporaryFolder saves;
    Runtime runtime(RuntimeFor(saves, PhoneSize));
    Studio studio(runtime);
    int files = studio.Models().Save(folder / "models");
    files += studio.Effects().Save(folder / "effects");
    files += studio.Icons().Save(folder / "icons");
    // A model without clips yields an empty sheet, which writes no file and adds 0.
    for (const std::string& model : Service<AssetLibrary>().List(Model::Extension))
        files += studio.Clips(model).Save(folder / ("clips-" + Service<AssetLibrary>().Load<Model>(model).Name()));
    return files;
}

/// Each window at full size, and all of them small on one sheet.
int DrawWindows(const std::filesystem::path& folder, ELanguage language, Vec2i size)
{
    const TemporaryFolder saves;
    RuntimeOptions options = RuntimeFor(saves, size);
    options.systemLanguage = language == ELanguage::Russian ? "ru" : "en";
    // Serves twice: as the folder of the full-size pictures, and as the base name of the sheet
    // saved beside that folder. An example is windows-en-1080x1920.
    const std::string name = fmt::format("windows-{}-{}x{}", options.systemLanguage, size.x, size.y);
    std::filesystem::create_directories(folder / name);

    Runtime runtime(options);
    Launch();
    const PredefinedLanguageProvider provider(language);
    const Localizer localizer(Service<AssetLibrary>().Load<LocalizationTable>("Texts/LocalizationTable"), provider);

    // Thumbnails are a third as wide as the window, so a 1080 wide one gives 1920 * 3 / 1080 = 5
    // columns of 360 pixels, and a 1920 wide one gives 3 of 640.
    ContactSheet sheet(std::max(1, SheetWidth * ThumbnailFactor / size.x));
    int files = 0;
    for (const WindowRecipe& window : WindowRecipes()) {
        Service<Scene>().Load(window.scene);
        runtime.Step(FrameTime);
        // A recipe with an action waits out the fade-in before it opens its window. One without,
        // such as the boot screen, waits only its own seconds, so it can catch a scene's early
        // moments.
        if (window.open) {
            RunFor(runtime, FadeInTime);
            window.open(Service<Scene>().Services());
        }
        RunFor(runtime, window.seconds);
        const Texture picture = runtime.Screenshot();
        picture.SavePng(folder / name / fmt::format("{}.png", window.name));
        sheet.Add(ContactSheet::Shrunk(picture, ThumbnailFactor));
        ++files;
    }
    return files + sheet.Save(folder / name);
}

}

int DrawGallery(const GalleryOptions& options, std::ostream& output)
{
    // Both outlive the runtimes created below, so the counts cover every pass.
    RunReport logged;
    const LogRecorder log(logged);
    Log::SetPrintLevel(Log::ELevel::Warning);
    std::filesystem::create_directories(options.folder);

    const std::vector<Vec2i> sizes =
        options.windowSize ? std::vector{*options.windowSize} : std::vector{PhoneSize, DesktopSize};
    // A given size skips the assets and leaves two passes, one a language. Otherwise two sizes in
    // two languages make four.
    int files = options.windowSize ? 0 : DrawAssets(options.folder);
    for (const ELanguage language : {ELanguage::English, ELanguage::Russian}) {
        for (const Vec2i& size : sizes)
            files += DrawWindows(options.folder, language, size);
    }
    output << nlohmann::json{{"files", files}, {"errors", logged.errors}, {"warnings", logged.warnings}} << std::endl;
    // Warnings are reported but don't fail the command.
    return logged.errors == 0 ? 0 : 1;
}

}
