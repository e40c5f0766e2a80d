/*
 * Turns shader files into linked OpenGL programs and keeps them for the run. Get builds a key from
 * the name and sorted keywords, and on a miss expands the includes, puts the keywords' defines in
 * front and compiles the same text once per stage. The cache owns the programs; callers hold plain
 * pointers that last until ClearCache or the end of the run. Failures are cached as well, so a
 * broken shader is reported once rather than at every request.
 */
#include "platform/render/shader.h"

#include <fmt/format.h>

#include <set>
#include <sstream>

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/run_scope.h"
#include "platform/render/gl.h"

namespace platform {
namespace {

constexpr std::string_view INCLUDE = "#include \"";

struct ShaderCache {
    std::unordered_map<std::string, std::unique_ptr<ShaderProgram>> programs;  // null marks a failed one
    // OpenGL puts off deleting a program that is in use. This body runs before the map is
    // destroyed, so the programs are released by then.
    ~ShaderCache() {
        if (gl::HasContext()) glUseProgram(0);
    }
};

ShaderCache& Cache() { return RunScoped<ShaderCache>(); }

bool ExpandInto(const std::string& zName, std::set<std::string>& ioIncluded, std::string& oText) {
    // The name is noted before the file is read, so files that include each other end here instead
    // of recursing forever.
    if (!ioIncluded.insert(zName).second) return true;
    const auto text = Files::ReadContent(Path("shaders") / zName);
    if (!text) {
        Log::Error(fmt::format("There is no shader file {}", zName));
        return false;
    }
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        // Only a directive at the very start of a line counts. In `#include "fog.glsl"` the prefix
        // takes 10 characters and the closing quote is at 18, which leaves the 8 characters of the
        // name. Other lines go to the compiler as they are.
        if (line.starts_with(INCLUDE) && line.find('"', INCLUDE.size()) != std::string::npos) {
            const size_t end = line.find('"', INCLUDE.size());
            if (!ExpandInto(line.substr(INCLUDE.size(), end - INCLUDE.size()), ioIncluded, oText)) return false;
        } else {
            oText += line;
            oText += '\n';
        }
    }
    return true;
}

GLuint CompileStage(GLenum zStage, const std::string& zSource, const std::string& zWhat) {
    const GLuint stage = glCreateShader(zStage);
    const char* text = zSource.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    GLint ok = 0;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char message[2048] = {};
        glGetShaderInfoLog(stage, sizeof message, nullptr, message);
        Log::Error(fmt::format("The {} stage of shader {} does not compile: {}",
                               zStage == GL_VERTEX_SHADER ? "vertex" : "fragment", zWhat, message));
        glDeleteShader(stage);
        // OpenGL never gives a shader the name 0, so it can stand for failure.
        return 0;
    }
    return stage;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    // A program may outlive the context, and then there is nothing left to delete it with.
    if (m_handle && gl::HasContext()) glDeleteProgram(m_handle);
}

// Asks the driver once per name and remembers the answer, -1 included, so a missing uniform is not
// looked up at every draw.
int ShaderProgram::Location(const std::string& zName) const {
    const auto found = m_locations.find(zName);
    if (found != m_locations.end()) return found->second;
    const int location = glGetUniformLocation(m_handle, zName.c_str());
    m_locations.emplace(zName, location);
    return location;
}

std::string Shader::Expand(const std::string& zName) {
    std::set<std::string> included;
    std::string text;
    // Text gathered before a failed include is dropped, so no half-expanded shader gets compiled.
    return ExpandInto(zName, included, text) ? text : std::string();
}

std::unique_ptr<ShaderProgram> Shader::Compile(const std::string& zSource, const std::string& zWhat) {
    // The version line has to come first in GLSL ES, so this goes ahead of the stage define and
    // the keywords' defines within zSource.
    constexpr std::string_view HEADER = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    const GLuint vertex = CompileStage(GL_VERTEX_SHADER, fmt::format("{}#define VERTEX\n{}", HEADER, zSource), zWhat);
    if (!vertex) return nullptr;  // the other stage most likely fails the same way, so one report will do
    const GLuint fragment =
        CompileStage(GL_FRAGMENT_SHADER, fmt::format("{}#define FRAGMENT\n{}", HEADER, zSource), zWhat);
    if (!fragment) {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Locations take effect at linking, so they are bound before it.
    glBindAttribLocation(program, ATTRIBUTE_POSITION, "a_position");
    glBindAttribLocation(program, ATTRIBUTE_NORMAL, "a_normal");
    glBindAttribLocation(program, ATTRIBUTE_UV, "a_uv");
    glBindAttribLocation(program, ATTRIBUTE_COLOR, "a_color");
    glLinkProgram(program);
    // The shaders are attached, so this only marks them; they go away with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char message[2048] = {};
        glGetProgramInfoLog(program, sizeof message, nullptr, message);
        Log::Error(fmt::format("Shader {} does not link: {}", zWhat, message));
        glDeleteProgram(program);
        return nullptr;
    }
    return std::make_unique<ShaderProgram>(program);
}

const ShaderProgram* Shader::Get(const std::string& zName, const std::vector<std::string>& zKeywords) {
    std::vector<std::string> keywords = zKeywords;
    // Sorted so that order does not matter: "lit" with SHADOW and FOG, either way round, gives the
    // key "lit FOG SHADOW".
    std::ranges::sort(keywords);
    std::string key = zName;
    for (const std::string& keyword : keywords) key += ' ' + keyword;

    auto& programs = Cache().programs;
    const auto found = programs.find(key);
    if (found != programs.end()) return found->second.get();

    std::string source;
    for (const std::string& keyword : keywords) source += fmt::format("#define {}\n", keyword);
    const std::string body = Expand(zName + ".glsl");
    auto program = body.empty() ? nullptr : Compile(source + body, key);
    // The map holds pointers, so the program stays where it is when the map grows.
    return programs.emplace(key, std::move(program)).first->second.get();
}

// Pointers that Get returned earlier are invalid after this. The next Get compiles afresh, shaders
// that failed before included.
void Shader::ClearCache() {
    if (gl::HasContext()) glUseProgram(0);
    Cache().programs.clear();
}

}  // namespace platform
