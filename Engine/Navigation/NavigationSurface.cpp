#include "Engine/Navigation/NavigationSurface.h"

#include "Engine/Navigation/Navigation.h"
#include "Engine/Scene/Fields.h"

namespace Engine {

void NavigationSurface::Describe(Fields& fields)
{
    constexpr float LargestExtent = 250;
    fields.Required("bounds", _bounds);
    fields.Required("obstacles", _obstacles);
    fields.Data("agentRadius", _agentRadius);
    const auto [least, most] = std::minmax(_bounds.extents.x, _bounds.extents.z);
    fields.Check(least > 0 && most <= LargestExtent, "bounds", "x and z extents above 0 and up to 250");
    fields.Check(_agentRadius >= 0.25f, "agentRadius", "0.25 or more");
}

void NavigationSurface::OnEnable()
{
    Service<Navigation>().Open(*this);
}

void NavigationSurface::Start()
{
    // The whole scene is awake by now, and its first frame is the time to pay for the bake.
    Service<Navigation>().CatchUp();
}

void NavigationSurface::OnDisable()
{
    Service<Navigation>().Close(*this);
}

}
