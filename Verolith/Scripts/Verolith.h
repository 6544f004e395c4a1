#pragma once

namespace Engine {
class Button;
class Dropdown;
class Image;
class Sprite;
class Text;
class TextInput;
class TypeRegistry;
}

/// The publisher's layer: ads, analytics, stored counters and a settings panel. It runs beside the game and knows
/// nothing of it.
namespace Tavrenn::Verolith {

using namespace Engine;

void RegisterVerolithTypes(TypeRegistry& types);

}
