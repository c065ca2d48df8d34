/*
 * Builds an OpenGL program from one pair of sources that serves desktop GL and ES alike, and wraps
 * the calls that feed it. The constructor puts the same prelude before each stage, compiles and
 * links, and throws with the driver's log when a step fails, so an object that exists holds a
 * linked program. Locations come from Uniform, and Use must precede Set, because glUniform calls
 * write to whichever program is current.
 */
#include "engine/render/shader_program.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

#include "engine/render/gl.h"

namespace engine {

namespace {
std::string Prelude(GraphicsApi api) {
    // ES has no default float precision in fragment shaders; 3.0 guarantees highp there.
    return api == GraphicsApi::OpenGLES30 ? "#version 300 es\nprecision highp float;\n"
                                          : "#version 330 core\n";
}

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // GL reports a length of 0 when there is no log, otherwise one that counts the closing null;
    // at least one character keeps the buffer a valid C string either way.
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    // Going through the C string ends the result at the first null, so the terminator does not end
    // up in the error text.
    return log.c_str();
}

GLuint Compile(GLenum stage, const std::string& prelude, std::string_view source,
               const std::string& programName) {
    const GLuint shader = glCreateShader(stage);
    const char* parts[] = {prelude.c_str(), source.data()};
    // Lengths are passed because a string_view need not end in a null. The prelude is the first
    // part since #version must come before any other code.
    const GLint lengths[] = {static_cast<GLint>(prelude.size()), static_cast<GLint>(source.size())};
    glShaderSource(shader, 2, parts, lengths);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error("shader " + programName + ": the " +
                                 (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 " stage does not compile: " + log);
    }
    return shader;
}
}  // namespace

ShaderProgram::ShaderProgram(GraphicsApi api, std::string_view programName,
                             std::string_view vertexSource, std::string_view fragmentSource)
    : name(programName) {
    const std::string prelude = Prelude(api);
    const GLuint vertex = Compile(GL_VERTEX_SHADER, prelude, vertexSource, name);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, prelude, fragmentSource, name);
    } catch (...) {
        // A constructor that throws never reaches the destructor, so each GL object made so far is
        // deleted by hand before leaving.
        glDeleteShader(vertex);
        throw;
    }
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);  // the program keeps them while it needs them
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = InfoLog(program, true);
        glDeleteProgram(program);
        throw std::runtime_error("shader " + name + ": does not link: " + log);
    }
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program); }

void ShaderProgram::Use() const { glUseProgram(program); }

int ShaderProgram::Uniform(const char* uniformName) const {
    const GLint location = glGetUniformLocation(program, uniformName);
    // GL also gives -1 for a uniform that is declared but has no effect on the output, so removing
    // its last use in a shader makes this throw.
    if (location < 0) {
        throw std::runtime_error("shader " + name + ": no uniform " + uniformName);
    }
    return location;
}

void ShaderProgram::BindUniformBlock(const char* blockName, unsigned binding) const {
    const GLuint index = glGetUniformBlockIndex(program, blockName);
    if (index == GL_INVALID_INDEX) {
        throw std::runtime_error("shader " + name + ": no uniform block " + blockName);
    }
    // The binding is stored in the program itself, so the program need not be in use here.
    glUniformBlockBinding(program, index, binding);
}

void ShaderProgram::Set(int location, float value) { glUniform1f(location, value); }

void ShaderProgram::Set(int location, int value) { glUniform1i(location, value); }

void ShaderProgram::Set(int location, const Color& value) {
    glUniform4f(location, value.r, value.g, value.b, value.a);
}

void ShaderProgram::Set(int location, const Matrix4x4& value) {
    // GL_FALSE means no transpose: glm stores matrices column by column, as GL reads them.
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine
