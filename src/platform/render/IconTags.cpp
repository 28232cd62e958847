/*
 * Looks for each opening mark and cuts the text there only when digits and a closing bracket
 * follow. The start of the pending plain text moves only past accepted icons, so a rejected tag
 * goes out with the text around it.
 */
#include "platform/render/IconTags.h"

namespace platform {

namespace {
constexpr std::string_view kOpen = "<sprite=";
constexpr size_t kMaxDigits = 6;  // more would not fit any icon sheet (and could overflow an int)

void AppendText(std::vector<TextRun>& runs, std::string_view text) {
  if (text.empty()) return;
  if (!runs.empty() && !runs.back().IsIcon())
    runs.back().text += text;
  else
    runs.push_back({std::string(text), -1});
}
}  // namespace

std::vector<TextRun> ParseIconTags(std::string_view text) {
  std::vector<TextRun> runs;
  size_t plainStart = 0;
  size_t at = text.find(kOpen);
  while (at != std::string_view::npos) {
    const size_t digitsStart = at + kOpen.size();
    size_t end = digitsStart;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    const size_t digits = end - digitsStart;
    if (digits > 0 && digits <= kMaxDigits && end < text.size() && text[end] == '>') {
      AppendText(runs, text.substr(plainStart, at - plainStart));
      runs.push_back({std::string(), std::stoi(std::string(text.substr(digitsStart, digits)))});
      plainStart = end + 1;
      at = text.find(kOpen, plainStart);
    } else {
      // Goes on one character later, so an opening inside a broken tag still counts:
      // "<sprite=<sprite=3>" gives the text "<sprite=" and icon 3.
      at = text.find(kOpen, at + 1);
    }
  }
  AppendText(runs, text.substr(plainStart));
  return runs;
}

}  // namespace platform
