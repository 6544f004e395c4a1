#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// Where the world is heard from. Of several, the one enabled last hears; with none, the origin does.
class AudioListener final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}
