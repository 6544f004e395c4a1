/*
 * Takes the shipped gameplay scene and switches its Manager child off, so a test opens map parts
 * itself, with one frame run after each before it looks.
 */
#pragma once

#include "Game/Scripts/Gameplay/LevelGoals/FixAnObjectGoal.h"
#include "Tests/Support/CombatTest.h"

namespace Tests {

/// The shipped gameplay scene without its loop and story.
class LevelTest : public CombatTest {
protected:
    std::string FieldScene() const override { return "{base: Scenes/Gameplay, children: {Manager: {active: false}}}"; }

    static FixAnObjectGoal& Goal() { return Resolve<FixAnObjectGoal>(); }

    void OpenArea(const std::string& name)
    {
        InLevel<MapPart>("Map/" + name).ActivatePartInstant();
        Step();
    }
};

}
