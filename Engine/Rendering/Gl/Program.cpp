/*
 * Builds a shader program from one source text that is compiled twice, once for each stage, and
 * then linked. The constructor either leaves a usable program with its bindings set or throws with
 * the collected logs.
 */
#include "Engine/Rendering/Gl/Program.h"

#include "Engine/Rendering/Gl/Shaders.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

using LogText = std::array<char, 1024>;

/// Returns the compiler's remarks.
std::string AttachStage(GLuint program, GLenum stage, std::string_view source, std::string_view defines)
{
    // The version directive has to open the text. VERTEX is 1 for the vertex stage and 0 for the
    // fragment stage.
    const std::string text = fmt::format(
        "#version 300 es\n#define VERTEX {:d}\n{}{}{}", stage == GL_VERTEX_SHADER, defines, Shaders::Common, source);
    const char* pointer = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);
    LogText log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // The shader lives on while it is attached and goes away with the program.
    glDeleteShader(shader);
    return log.data();
}

}

Program::Program(std::string_view source, std::string_view defines)
    : _name(glCreateProgram())
{
    std::string remarks = AttachStage(_name, GL_VERTEX_SHADER, source, defines);
    remarks += AttachStage(_name, GL_FRAGMENT_SHADER, source, defines);
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    // A stage that failed to compile also fails the link, so this one check covers both.
    if (!linked) {
        LogText log{};
        glGetProgramInfoLog(_name, log.size(), nullptr, log.data());
        // The destructor does not run when a constructor throws.
        glDeleteProgram(_name);
        throw std::runtime_error(fmt::format("A shader does not build: {}{}", remarks, log.data()));
    }

    // glUniform1i sets uniforms of the program in use. A sampler the shader lacks has location -1,
    // which is ignored.
    Use();
    if (const GLuint block = glGetUniformBlockIndex(_name, "Frame"); block != GL_INVALID_INDEX)
        glUniformBlockBinding(_name, block, FrameBinding);
    glUniform1i(glGetUniformLocation(_name, "picture"), static_cast<GLint>(ETextureUnit::Picture));
    glUniform1i(glGetUniformLocation(_name, "boneMatrices"), static_cast<GLint>(ETextureUnit::Bones));
    glUniform1i(glGetUniformLocation(_name, "shadowMap"), static_cast<GLint>(ETextureUnit::Shadow));
}

Program::~Program()
{
    glDeleteProgram(_name);
}

}
