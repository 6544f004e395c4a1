#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/Service.h"
#include "Engine/Input/Input.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/TypeRegistry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tests {

using namespace Engine;

/// A running engine with the shipped assets, a folder of the test's own assets in front of them, and a fresh save
/// folder. The test fails if an error is logged that it does not take.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameDelta = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    /// Starts the runtime from `options`, which a fixture's constructor may change first.
    void SetUp() override;
    /// Quits and starts again with the same save folder and the current `options`.
    void Relaunch();

    template <class... Types>
    void Register()
    {
        Service<TypeRegistry>().Add<Types...>();
    }

    /// Writes a file under the test's assets; `file` includes the extension.
    void WriteAsset(const std::string& file, const std::string& contents);
    /// Creates an object from the text of a template.
    SceneObject& Create(const std::string& yaml, SceneObject* parent = nullptr);

    void Step(int frames = 1, float delta = FrameDelta);
    void StepFor(float seconds, float delta = FrameDelta);
    /// False if the condition still does not hold after `seconds`.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 10);

    /// Posts the event and runs the frame that hears it.
    void Send(InputEvent event);
    void Tap(EKey key);
    /// Presses and releases, with the mouse or on a phone with a finger.
    void Click(Vec2 pixel);
    /// Whatever covers the middle of the element gets the click instead.
    void Click(const SceneObject& element) { Click(CenterOf(element)); }
    void Click(const Component& element) { Click(element.Object()); }
    /// In pixels.
    static Vec2 CenterOf(const SceneObject& element);

    /// The components of a class, active or not.
    template <class T>
    static std::size_t Count()
    {
        return Service<Scene>().FindAll<T>().size();
    }

    template <class T>
    static std::vector<T*> AllActive()
    {
        std::vector<T*> found = Service<Scene>().FindAll<T>();
        std::erase_if(found, [](const T* component) { return !component->Object().IsActive(); });
        return found;
    }

    /// An active component of a class, or null.
    template <class T>
    static T* Shown()
    {
        const std::vector<T*> active = AllActive<T>();
        return active.empty() ? nullptr : active.front();
    }

    /// The errors logged so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    RuntimeOptions options;
    std::optional<Runtime> runtime;
    std::filesystem::path folder; ///< Temporary; holds the test's assets and saves.
    Owner owner;                  ///< For the test's own subscriptions, tweens and flows.
    std::vector<std::string> warnings;
    std::vector<std::string> infos;

private:
    std::vector<std::string> _errors;
    int _createdCount = 0;
};

}
