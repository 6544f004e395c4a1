#pragma once

#include "Game/Scripts/Gameplay/GameTimer.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

/// Binds a game clock that the test ticks itself.
class BareClockInstaller final : public Installer {
public:
    void InstallBindings(ContainerBuilder& builder) override
    {
        builder.Singleton<GameTimer, GameTimer, IGameTimeProvider>();
    }
};

/// The shipped project services over a gameplay scene that holds nothing but a game clock.
class ProjectTest : public GameTest {
protected:
    void Open(const std::string& scene = "Gameplay")
    {
        Register<BareClockInstaller>();
        WriteAsset("Scenes/Gameplay.yaml", "components: {BareClockInstaller: {}}");
        Launch(scene);
        Step();
    }

    template <class T>
    T& CreateOnCanvas(const std::string& name)
    {
        T& created = Template<T>::Load(name).Instantiate(&Create("components: {Canvas: {}}"));
        Step();
        return created;
    }
};

}
