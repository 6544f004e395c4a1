/*
 * Checks an asset folder by using it: it starts a runtime on the folder, loads and creates what is
 * there, and gathers whatever is thrown or logged as problems. Along the way _known collects the
 * names that exist, by kind, and at the end LookUp compares them with the names that data and
 * sources use. The order matters, since parsing decides which data files are loaded, and only what
 * loaded is created. Attempt keeps one faulty file from ending the run.
 */
#include "Tools/Playtest/Check/AssetChecker.h"

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Blueprint.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Font.h"
#include "Game/Scripts/Launch.h"
#include "Game/Scripts/Localization/LocalizationTable.h"
#include "Game/Scripts/Sounds/AudioClipPool.h"
#include "Tools/Playtest/Check/SourceScanner.h"
#include "Tools/Playtest/Commands.h"
#include "Verolith/Scripts/I18n/I18nResourcesManager.h"
#include "Verolith/Scripts/TRBootstrapper.h"

#include <nlohmann/json.hpp>

#include <ostream>
#include <regex>

namespace Playtest {

using namespace Game::Scripts;

namespace {

constexpr std::string_view SceneFolder = "Scenes/";
constexpr std::string_view TemplateFolder = "Templates/";
constexpr const char* Project = "Templates/Project";
constexpr const char* Stage = "Scenes/Sandbox";             ///< Has every service that a template may ask for.
constexpr std::string_view NoAdsWarning = "[Ads] not init"; ///< Having no ad units is no fault of the assets.
constexpr float FrameTime = 1.0f / 60;

AssetLibrary& Assets()
{
    return Service<AssetLibrary>();
}

}

// Prints the report as one line of JSON and returns 0 without problems, otherwise 1, which suits
// an exit code. A given folder must exist, as canonical throws for one that does not.
int CheckAssets(const CheckAssetsOptions& options, std::ostream& output)
{
    Log::SetPrintLevel(Log::ELevel::Error);
    const AssetChecker checker(options.folder.empty() ? FindAssetFolder() : std::filesystem::canonical(options.folder));
    for (const std::string& problem : checker.Problems())
        Log::Error("{}", problem);
    // Problems may quote broken text from the assets. With `replace`, bytes that are not valid
    // UTF-8 are substituted, where the default handler would throw and lose the report.
    const nlohmann::json report{{"assets", checker.AssetCount()}, {"problems", checker.Problems()}};
    output << report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    return checker.Problems().empty() ? 0 : 1;
}

AssetChecker::AssetChecker(const std::filesystem::path& folder)
{
    // Subscribing before the runtime exists makes warnings from its start count too. If that start
    // fails, nothing else is checked and its problems are the whole report.
    Log::Written.Subscribe(*this, &AssetChecker::OnLogLine);
    const RuntimeOptions options{.assetFolders = {folder}, .saveFolder = _saves.Path(), .registerTypes = RegisterTypes};
    if (Attempt("Layers.yaml", [&] { _runtime.emplace(options); })) {
        LoadFiles();
        Attempt("I18n", [this] { LoadPublisherTexts(); });
        ParseData();
        LoadData();
        CreateEverything();

        const SourceScanner sources(folder.parent_path());
        _problems.insert(sources.Problems().begin(), sources.Problems().end());
        // Names can be looked up only now that all loading has filled _known. Sources go first, so
        // when a source and a data file share a save id, the source is named as its first place.
        LookUp(sources.KeyUses());
        LookUp(Assets().KeyUses());
        LookUp(_eventUses);
        // The runtime ends while the log is still being watched, so what it reports on its way out
        // counts as well.
        _runtime.reset();
    }
    Log::Written.Unsubscribe(*this);
}

bool AssetChecker::Attempt(const std::string& file, const std::function<void()>& action)
{
    // The name stays set after the action, so a later message without a file of its own is blamed
    // on the last one attempted.
    _file = file;
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Blame(error.what());
        return false;
    }
}

void AssetChecker::Blame(std::string_view what)
{
    static const std::regex place(R"(^[^:]+\.(yaml|glb|png|ogg|ttf|json)(:\d+)?: )");
    if (std::regex_search(what.begin(), what.end(), place))
        _problems.emplace(what);
    else
        _problems.insert(fmt::format("{}{}: {}", _file, _file.ends_with(".yaml") ? ":1" : "", what));
}

void AssetChecker::OnLogLine(Log::ELevel level, std::string_view line)
{
    if (line.ends_with(NoAdsWarning))
        return;
    if (level != Log::ELevel::Info)
        Blame(line);
}

template <class T>
std::vector<const T*> AssetChecker::LoadAll()
{
    std::vector<const T*> loaded;
    for (const std::string& name : Assets().List(T::Extension)) {
        // Counted before the attempt, so an asset that fails to load is still in the total, though
        // not in the returned list.
        ++_assetCount;
        Attempt(name + std::string(T::Extension), [&] { loaded.push_back(&Assets().Load<T>(name)); });
    }
    return loaded;
}

void AssetChecker::LoadFiles()
{
    LoadAll<Sprite>();
    LoadAll<AudioClip>();
    LoadAll<Font>();
    for (const Model* model : LoadAll<Model>()) {
        for (const ModelClip& clip : model->Clips()) {
            for (const ModelClipEvent& event : clip.events)
                _known["animationEvent"].insert(event.name);
        }
    }
}

/// A key counts only when both languages have it.
void AssetChecker::LoadPublisherTexts()
{
    _assetCount += Assets().List(".json").size();
    Tavrenn::Verolith::I18nResourcesManager resources;
    resources.Load("I18n", false);
    auto languages = resources.I18ns();
    for (const auto& [key, english] : languages["EN"]) {
        if (!english.empty() && !languages["RU"][key].empty())
            _known["publisherText"].insert(key);
    }
}

void AssetChecker::ParseData()
{
    // The binary search below needs these names in sorted order.
    const std::vector<std::string> sprites = Assets().List(Sprite::Extension);
    for (const std::string& name : Assets().List(".yaml")) {
        // A sprite has read the file beside its picture.
        if (std::ranges::binary_search(sprites, name))
            continue;
        ++_assetCount;
        // Only a file that parses is passed on to LoadData, so a broken one is not reported a
        // second time there.
        if (Attempt(name + ".yaml", [&] { Survey(Assets().LoadData(name)); }))
            _dataNames.push_back(name);
    }
}

/// Notes what may be written anywhere in a file: other assets' names, and the events that are raised or relayed.
void AssetChecker::Survey(const DataNode& node)
{
    if (node.IsScalar())
        (node.Key() == "base" ? _bases : _mentioned).insert(node.Text());
    if (node.IsList()) {
        for (const DataNode& item : node.Items())
            Survey(item);
    }
    if (!node.IsMap())
        return;

    const DataNode* type = node.Find("type");
    const DataNode* events = node.Find("events");
    // In an ObjectClip the second item of an event is its name, which makes that event exist. In
    // the relay below, itemOne is the name listened for, which is a use to be looked up later.
    if (events && type && type->Text() == "ObjectClip") {
        for (const DataNode& event : events->Items())
            _known["animationEvent"].insert(event.Items(2)[1].Text());
    } else if (events && node.Key() == "AnimationEventToConfiguredEvent") {
        for (const DataNode& pair : events->Items()) {
            if (const DataNode* name = pair.Find("itemOne"))
                _eventUses.push_back({"animationEvent", name->Text(), name->Where()});
        }
    }
    for (const DataNode& entry : node.Entries())
        Survey(entry);
}

void AssetChecker::LoadData()
{
    // Scenes come last, so that the save ids noted while one loads are those of its own objects.
    std::ranges::sort(_dataNames, {}, [](const auto& name) { return std::pair(name.starts_with(SceneFolder), name); });
    // The pair sorts false before true, so "Units/A" comes before "Scenes/B" in spite of the
    // alphabet.
    for (const std::string& name : _dataNames) {
        // A file that only serves as a base may leave things to its heirs, and its faults show in them.
        if (!_bases.contains(name) || _mentioned.contains(name) || name.starts_with(SceneFolder))
            Attempt(name + ".yaml", [&] { Load(name); });
    }
}

// The folder decides how a file is loaded. Scenes and templates are remembered only after loading
// has succeeded, so CreateEverything does not trip over the same fault again.
void AssetChecker::Load(const std::string& name)
{
    if (name.starts_with(SceneFolder)) {
        // Uses noted from this index on belong to the scene that is about to load.
        const std::size_t firstUse = Assets().KeyUses().size();
        Assets().Load<Blueprint>(name);
        RejectRepeatedSaveIds(firstUse);
        _scenes.push_back(name);
    } else if (name.starts_with(TemplateFolder)) {
        Assets().Load<Blueprint>(name);
        _templates.push_back(name);
    } else if (name != "Layers") {
        Digest(Assets().Load<Config>(name));
    }
}

/// One line can give two objects the same id, when a scene holds its template twice.
void AssetChecker::RejectRepeatedSaveIds(std::size_t firstUse)
{
    std::set<std::string> places;
    // The place is part of the compared text, so this finds an id that recurs from the same line.
    // LookUp cannot, as it lets the same place repeat an id.
    for (const KeyUse& use : std::span(Assets().KeyUses()).subspan(firstUse)) {
        if (use.kind == "saveId" && !places.insert(use.where + use.key).second)
            _problems.insert(fmt::format("{}: expected one object with the save id '{}'", use.where, use.key));
    }
}

void AssetChecker::Digest(const Config& config)
{
    if (const auto* controller = dynamic_cast<const AnimatorController*>(&config)) {
        // Builds the kind from the parameter's type, and it has to match the kinds that
        // SourceScanner uses, such as "animationTrigger".
        for (const AnimatorParameter& parameter : controller->Parameters())
            _known[fmt::format("animation{}", NameOf(parameter.type))].insert(parameter.name);
    } else if (dynamic_cast<const AudioClipPool*>(&config)) {
        if (const DataNode* sounds = Assets().LoadData(config.Path()).Find("audioClips")) {
            for (const DataNode& sound : sounds->Items())
                _known["sound"].insert(sound.Find("name")->Text());
        }
    } else if (dynamic_cast<const LocalizationTable*>(&config)) {
        if (const DataNode* rows = Assets().LoadData(config.Path()).Find("entries"))
            DigestTexts(*rows);
    }
}

void AssetChecker::DigestTexts(const DataNode& rows)
{
    for (const DataNode& node : rows.Items()) {
        LocalizationTableEntry row;
        Fields::ReadInto(node, row);
        const auto expect = [&](bool holds, std::string_view what) {
            if (!holds)
                _problems.insert(fmt::format("{}: expected {} for '{}'", node.Where(), what, row.Key));
        };
        // The set is shared by all tables, so a key that occurs in two of them is reported as
        // well.
        expect(_known["text"].insert(row.Key).second, "only one row");
        expect(!row.ValueEN.empty(), "an English text");
        expect(!row.ValueRU.empty(), "a Russian text");
        // Compares only how many opening braces there are: "{0} of {1}" against "{0}" is 2 against
        // 1 and a problem, while a different order of placeholders is fine.
        expect(std::ranges::count(row.ValueEN, '{') == std::ranges::count(row.ValueRU, '{'),
            "the same placeholders in both languages");
    }
}

void AssetChecker::CreateEverything()
{
    // Without the services, every template would fail for that one reason.
    if (!Attempt(std::string(Project) + ".yaml", [] { Service<Scene>().LoadProject(Project); }))
        return;
    if (!Attempt("Templates/Verolith/TRManager.yaml", Tavrenn::Verolith::TRBootstrapper::ExecuteTRManager))
        return;
    for (const std::string& name : _scenes) {
        // The stage is left for last, because the templates are then created in it. If it fails to
        // open, no template is tried.
        if (name != Stage)
            OpenScene(name);
    }
    if (!OpenScene(Stage))
        return;
    for (const std::string& name : _templates) {
        if (name != Project)
            Attempt(name + ".yaml", [&] { Template<>::Load(name).Instantiate().Destroy(); });
    }
}

// Runs one frame after loading, so that faults in a scene's first step count too. The scene is
// loaded by its name without the folder, "Sandbox" for "Scenes/Sandbox", while problems are blamed
// on the full name.
bool AssetChecker::OpenScene(const std::string& asset)
{
    return Attempt(asset + ".yaml", [&] {
        Service<Scene>().Load(asset.substr(SceneFolder.size()));
        _runtime->Step(FrameTime);
    });
}

// Save ids follow the opposite rule to other names: they need not be known, but each may be
// written in one place only. _saveIds lasts from call to call, so ids from sources and from data
// are compared with each other. A kind that has no known names makes each of its uses a problem.
void AssetChecker::LookUp(const std::vector<KeyUse>& uses)
{
    for (const auto& [kind, key, where] : uses) {
        if (kind == "saveId") {
            if (const std::string& first = _saveIds.emplace(key, where).first->second; first != where)
                _problems.insert(fmt::format("{}: expected a unique save id, but {} has '{}' too", where, first, key));
        } else if (!_known[kind].contains(key)) {
            _problems.insert(fmt::format("{}: expected the {} '{}' to exist", where, kind, key));
        }
    }
}

}
