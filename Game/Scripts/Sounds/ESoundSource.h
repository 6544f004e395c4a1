/*
 * Lists the mixer channels and gives their names as text.
 */
#pragma once

#include <array>

namespace Game::Scripts::Sounds {

/// The mixer channels.
enum class ESoundSource { Master, UI, Gameplay, Music, Ambient, Effects };

constexpr auto EnumNames(ESoundSource)
{
    // In the enumerators' order; SoundPlayer builds mixer parameter names from these.
    return std::array{"Master", "UI", "Gameplay", "Music", "Ambient", "Effects"};
}

}
