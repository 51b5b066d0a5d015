#pragma once

// Text as a screen reader should say it. Written forms that mean nothing read character by
// character, such as a power of ten ("9.0 x 10^-11"), are put into words.

#include <string>

namespace ui {

// The text with every power of ten that a mantissa multiplies, "1.1*10^-15" or
// "9.0 x 10^-11", in words: "1.1 times 10 to the power -15"; the rest as written.
std::string spokenNumbers(const std::string& text);

} // namespace ui
