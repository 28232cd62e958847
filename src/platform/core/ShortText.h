#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Messages and log lines echo values from files the player or a content author wrote; a value
// can be megabytes long. Each echo is cut to a readable length, at a character boundary, with
// "..." marking the cut. Line breaks become blanks so a message stays one line.
constexpr size_t kEchoLength = 60;       // one echoed value
constexpr size_t kMessageLength = 300;   // the one line of a failed start
constexpr size_t kLogLineLength = 1000;  // a log line, which may name a few paths in full

std::string ShortText(std::string_view text, size_t maxBytes = kEchoLength);

}  // namespace platform
