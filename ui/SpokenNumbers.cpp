#include "ui/SpokenNumbers.h"

#include <regex>

namespace ui {

std::string spokenNumbers(const std::string& text)
{
    // The banks write "*" without blanks and " x " with them; "15 x 10.4^2" is no power of ten.
    static const std::regex power(R"(\b([0-9]+(?:\.[0-9]+)?) ?[x*] ?10\^(-?[0-9]+))");
    return std::regex_replace(text, power, "$1 times 10 to the power $2");
}

} // namespace ui
