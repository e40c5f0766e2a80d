/*
 * Keeps the single Library, which Lib() makes on first use, HasLibrary() tests without creating,
 * and ResetLibrary() destroys before building its replacement.
 */
#include "sim/library.h"

namespace sim {

namespace {
std::unique_ptr<Library> s_library;
}

Library::Library() : m_roots(new ObjList()) {}

Library::~Library() {
    if (m_skies) m_skies->RemoveRef();
    m_roots->RemoveRef();
}

Library& Lib() {
    if (!s_library) s_library = std::make_unique<Library>();
    return *s_library;
}

void ResetLibrary() {
    s_library.reset();
    s_library = std::make_unique<Library>();
}

bool HasLibrary() { return s_library != nullptr; }

}  // namespace sim
