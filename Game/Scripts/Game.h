#pragma once

// Each folder of the game has the namespace of its path. They are all one program and their class names are unique,
// so inside Game::Scripts every feature, and the engine, is used without qualification.

namespace Engine {
}

// clang-format off
namespace Game::Scripts {

namespace Boot {}
namespace Camerawork {}
namespace DI {}
namespace Economy {}
namespace Effects {}
namespace Intro {}
namespace Localization {}
namespace Settings {}
namespace Sounds {}
namespace Integrations::Ads {}
namespace Integrations::Language {}
namespace Integrations::PlatformCalls {}
namespace Integrations::Saves {}
namespace Utils {}
namespace Utils::Extensions {}
namespace Utils::PhysicsUtils {}
namespace Utils::UserInterface {}
namespace Gameplay {}
namespace Gameplay::Effects {}
namespace Gameplay::Inputs {}
namespace Gameplay::LevelGoals {}
namespace Gameplay::Maps {}
namespace Gameplay::Story {}
namespace Gameplay::UserInterface {}
namespace Gameplay::Units {}
namespace Gameplay::Units::EnemyBehaviors {}
namespace Gameplay::Units::Components {}
namespace Gameplay::Units::Components::Attacks {}
namespace Gameplay::Units::Components::EnemyAbilities {}
namespace Gameplay::Units::Components::Grabbing {}
namespace Gameplay::Units::Components::Healths {}
namespace Gameplay::Units::Components::Interactions {}
namespace Gameplay::Units::Components::Mounting {}
namespace Gameplay::Units::Components::Movements {}
namespace Gameplay::Upgrades {}
namespace Gameplay::Upgrades::Abilities {}
namespace Gameplay::Upgrades::UpgradeConfigs {}

using namespace Engine;
using namespace Game::Scripts::Boot;
using namespace Game::Scripts::Camerawork;
using namespace Game::Scripts::DI;
using namespace Game::Scripts::Economy;
using namespace Game::Scripts::Effects;
using namespace Game::Scripts::Intro;
using namespace Game::Scripts::Localization;
using namespace Game::Scripts::Settings;
using namespace Game::Scripts::Sounds;
using namespace Game::Scripts::Integrations::Ads;
using namespace Game::Scripts::Integrations::Language;
using namespace Game::Scripts::Integrations::PlatformCalls;
using namespace Game::Scripts::Integrations::Saves;
using namespace Game::Scripts::Utils;
using namespace Game::Scripts::Utils::Extensions;
using namespace Game::Scripts::Utils::PhysicsUtils;
using namespace Game::Scripts::Utils::UserInterface;
using namespace Game::Scripts::Gameplay;
using namespace Game::Scripts::Gameplay::Effects;
using namespace Game::Scripts::Gameplay::Inputs;
using namespace Game::Scripts::Gameplay::LevelGoals;
using namespace Game::Scripts::Gameplay::Maps;
using namespace Game::Scripts::Gameplay::Story;
using namespace Game::Scripts::Gameplay::UserInterface;
using namespace Game::Scripts::Gameplay::Units;
using namespace Game::Scripts::Gameplay::Units::EnemyBehaviors;
using namespace Game::Scripts::Gameplay::Units::Components;
using namespace Game::Scripts::Gameplay::Units::Components::Attacks;
using namespace Game::Scripts::Gameplay::Units::Components::EnemyAbilities;
using namespace Game::Scripts::Gameplay::Units::Components::Grabbing;
using namespace Game::Scripts::Gameplay::Units::Components::Healths;
using namespace Game::Scripts::Gameplay::Units::Components::Interactions;
using namespace Game::Scripts::Gameplay::Units::Components::Mounting;
using namespace Game::Scripts::Gameplay::Units::Components::Movements;
using namespace Game::Scripts::Gameplay::Upgrades;
using namespace Game::Scripts::Gameplay::Upgrades::Abilities;
using namespace Game::Scripts::Gameplay::Upgrades::UpgradeConfigs;

}
// clang-format on
