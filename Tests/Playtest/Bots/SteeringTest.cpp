/*
 * Lets the bot's own parts walk the player past the end of a wall. On each check the surroundings
 * are read anew, the wayfinder gives the direction to the wheel, the steering chooses among the
 * headings the hands can produce, and the hands turn the choice into input.
 */
#include "Tools/Playtest/Bots/Steering.h"

#include "Tests/Support/LevelTest.h"
#include "Tools/Playtest/Bots/Hands.h"
#include "Tools/Playtest/Bots/Wayfinder.h"

namespace Tests {

class SteeringTest : public LevelTest { };

TEST_F(SteeringTest, OnAQuietErrandHeStepsRoundTheEndOfAWallRatherThanPushingIntoIt)
{
    OpenArea("Junkyard");
    const Playtest::GameView game(Service<Scene>().Services());
    Playtest::Wayfinder way(Player());
    Playtest::Hands hands(Playtest::EControls::Keyboard);
    const Vec3 wheel = InLevel("Map/Junkyard/Body/Wheel").Position();

    // Just west of the end of the gate's western post, where the way to the wheel points a little east of north.
    PutPlayerAt({-2.54f, 0, 14.55f});
    const bool isThrough = PlayUntil(
        [&] {
            const Playtest::Surroundings seen = Playtest::Surroundings::Of(game);
            // Movement input is flat, so its y becomes z in the world when it is passed on as the
            // current heading.
            const Vec2 current = Normalized(game.input.Movement());
            hands.Steer(
                Playtest::Steering(seen).Choose(hands.Headings(), {way.Towards(wheel), 3}, {current.x, 0, current.y}));
            // He starts at z = 14.55, so he has to gain about 3.5 to pass; if he keeps pushing
            // into the post, the time runs out.
            return Player().Position().z > 18;
        },
        5);
    hands.LetGo();
    EXPECT_TRUE(isThrough) << "stopped at " << Player().Position().x << ", " << Player().Position().z;
}

}
