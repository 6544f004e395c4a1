/*
 * The constructor sets the options before a launch uses them. LaunchWith then restarts the engine,
 * writes the configuration, starts the root and runs a second of frames. The lookups go through
 * that root or the current services, so they work only once the root is started, and what they
 * return must be fetched again after another launch.
 */
#pragma once

#include "Engine/Platform/Device.h"
#include "Engine/Storage/StoredSettings.h"
#include "Tests/Support/EngineTest.h"
#include "Verolith/Scripts/Mediation/OfflineMediation.h"
#include "Verolith/Scripts/Mmp/OfflineAttribution.h"
#include "Verolith/Scripts/TRBootstrapper.h"
#include "Verolith/Scripts/TRManager.h"

namespace Tests {

using namespace Tavrenn::Verolith;

/// The shipped publisher layer on a phone, without the game, as a test build.
class PublisherTest : public EngineTest {
protected:
    static constexpr auto AllAdUnits = "androidBanner: b-1, androidInterstitial: i-1, androidRewarded: r-1";

    PublisherTest()
    {
        options.registerTypes = RegisterVerolithTypes;
        options.mobile = true;
        options.application.isDebugBuild = true;
    }

    /// Quits and launches again with these fields of the configuration, and runs until the first ads have loaded.
    void LaunchWith(const std::string& configuration = "")
    {
        Relaunch();
        WriteAsset("Configs/TRConfig.yaml", "{type: TRConfig, " + configuration + "}");
        TRBootstrapper::ExecuteTRManager();
        StepFor(1);
    }

    static TRManager& Root() { return *TRManager::instance; }
    static StoredSettings& Stored() { return Service<StoredSettings>(); }
    static OfflineMediation& Mediation() { return *Service<Scene>().Find<OfflineMediation>(); }
    static const OfflineAttribution::Records& Attribution()
    {
        return Service<Scene>().Find<OfflineAttribution>()->Received();
    }

    static SceneObject& At(const std::string& path)
    {
        SceneObject* object = Root().Object().Find(path);
        // A wrong path fails with its name in the message instead of as a null dereference.
        return object ? *object : throw std::runtime_error("The root has no " + path);
    }
    static bool IsShown(const std::string& path) { return At(path).IsActive(); }

    using EngineTest::Click;
    // Without the using declaration above, this overload would hide the inherited ones, including
    // the one it calls.
    void Click(const std::string& path) { Click(At(path)); }
};

}
