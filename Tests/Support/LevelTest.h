#pragma once

#include "Game/Scripts/Gameplay/LevelGoals/FixAnObjectGoal.h"
#include "Game/Scripts/Gameplay/Maps/Map.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Tests/Support/CombatTest.h"

namespace Tests {

/// The shipped gameplay scene without its loop and story.
class LevelTest : public CombatTest {
protected:
    std::string FieldScene() const override { return "{base: Scenes/Gameplay, children: {Manager: {active: false}}}"; }

    void Reload()
    {
        Service<Scene>().Load("Field");
        Step();
    }

    static PlayerUnit& Player() { return Resolve<PlayerUnit>(); }
    static FixAnObjectGoal& Goal() { return Resolve<FixAnObjectGoal>(); }

    /// By its path from the level's root.
    static SceneObject& At(const std::string& path)
    {
        SceneObject* found = Goal().Object().Parent()->Find(path);
        if (!found)
            throw std::runtime_error("the level has no " + path);
        return *found;
    }

    template <class T>
    static T& At(const std::string& path)
    {
        return *At(path).GetComponent<T>();
    }

    void OpenArea(const std::string& name)
    {
        At<MapPart>("Map/" + name).ActivatePartInstant();
        Step();
    }

    /// Facing +z.
    static void StandAt(Vec3 position) { Player().Movement().WarpTo(Flatten(position), {}); }
};

}
