// What the front-end screens and popups share beyond the theme: their cards' texts in capitals.
#pragma once

#include <string>

namespace Tessarine::frontend {

// A text as the cards show it, in capitals: the string table's sentences, such as the goals and the days of the
// log-in rewards, are written in mixed case and would stand out among the captions around them.
std::string Capitals(std::string zText);

}  // namespace Tessarine::frontend
