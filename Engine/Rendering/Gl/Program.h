#pragma once

#include "Engine/Rendering/Gl/GlObject.h"

#include <string_view>

namespace Engine {

/// A linked pair of shaders, with its samplers and the frame's uniform block bound.
class Program {
public:
    static constexpr GLuint FrameBinding = 0;

    /// `source` holds both stages, told apart by VERTEX. Throws if it does not build.
    Program(std::string_view source, std::string_view defines);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void Use() const { glUseProgram(_name); }

private:
    GLuint _name;
};

}
