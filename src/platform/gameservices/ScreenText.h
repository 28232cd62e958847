#pragma once
#include <initializer_list>
#include <string>

namespace platform {

// A translated text with "{0}", "{1}", ... filled in. Plain replacement: a translation with stray
// braces shows them rather than stopping the game.
std::string ScreenText(const std::string& key, std::initializer_list<std::string> values);

}  // namespace platform
