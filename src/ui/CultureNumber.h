#pragma once
#include <string>

// Numbers as the player's language writes them: the shortest form that reads back as the same
// float, with the language's decimal separator (a comma in Russian, a point in English).
std::string FormatCultureFloat(float value);
char CultureDecimalSeparator();
