// A shared library of the game's own, loaded by name from the install's lib folder, with symbols looked up by name.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class SharedLibrary {
public:
    // "Android_Korvane" opens lib/libAndroid_Korvane.so beside the program. Null, and a log line, when it cannot.
    static std::unique_ptr<SharedLibrary> Open(std::string_view zName);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Null when the library has no such symbol.
    void* Find(const std::string& zSymbol) const;

private:
    explicit SharedLibrary(void* zHandle) : m_handle(zHandle) {}
    void* m_handle;
};

}  // namespace platform
