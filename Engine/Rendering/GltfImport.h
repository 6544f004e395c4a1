#pragma once

#include <memory>
#include <string_view>

namespace Engine {

class Model;

/// Converts the bytes of a binary glTF file, mirroring x. Throws an error that says what is wrong with them.
std::unique_ptr<Model> ImportGltf(std::string_view bytes);

}
