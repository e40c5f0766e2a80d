/*
 * Upper-cases a text byte by byte, as unsigned because toupper takes no negative bytes.
 */
#include "game/frontend/frontend_kit.h"

#include <cctype>

namespace Tessarine::frontend {

std::string Capitals(std::string zText) {
    for (char& letter : zText) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return zText;
}

}  // namespace Tessarine::frontend
