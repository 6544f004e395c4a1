/*
 * Works the rotation out afresh each frame from the start rotation and the clock, so rounding
 * errors do not add up over time.
 */
#include "Game/Scripts/Effects/Spinner.h"

#include "Engine/Math/Random.h"

namespace Game::Scripts::Effects {

void Spinner::Describe(Fields& fields)
{
    fields.Data("axis", _axis);
    fields.Required("speed", _speed);
    fields.Check(Approximately(Length(_axis), 1), "axis", "a vector of length 1");
}

void Spinner::Awake()
{
    _start = Object().LocalRotation() * AngleAxis(DecorRandom().Range(0, 360), _axis);
}

void Spinner::Update()
{
    Object().SetLocalRotation(_start * AngleAxis(Time::Now() * _speed, _axis));
}

}
