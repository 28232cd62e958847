/*
 * Opens the address set in content when the link is clicked, after WebAddress has trimmed it and
 * checked its scheme. An empty result means refusal: the click then leaves one log line and opens
 * nothing.
 */
#include "services/PrivacyPolicy.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/device/Url.h"
#include "platform/ui/PointerHandlers.h"

namespace Quorvel::Mobile {

MOODCUT_COMPONENT(PrivacyPolicy);
MOODCUT_POINTER_HANDLER(PrivacyPolicy, Click);

void PrivacyPolicy::Describe(platform::TypeBuilder<PrivacyPolicy>& t) { t.Field("_url", &PrivacyPolicy::_url); }

namespace {
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  // The length test must come first, because std::equal reads as many characters of the text as
  // the prefix has.
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           // The casts keep bytes above 127 from reaching tolower as negative values, for which
           // its behaviour is undefined.
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}
}  // namespace

std::string PrivacyPolicy::WebAddress(const std::string& url) {
  const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  const auto first = std::find_if_not(url.begin(), url.end(), space);
  const auto last = std::find_if_not(url.rbegin(), url.rend(), space).base();
  // In a string of white space alone, first stands at the end and last at the beginning, so the
  // test yields an empty string rather than an inverted range.
  const std::string trimmed = first < last ? std::string(first, last) : std::string();
  const bool web = StartsWithNoCase(trimmed, "https://") || StartsWithNoCase(trimmed, "http://");
  return web ? trimmed : std::string();
}

// Content could name a file, a script or another app's link here: only a web page is opened.
void PrivacyPolicy::OnPointerClick(const platform::PointerEvent& /*event*/) {
  const std::string address = WebAddress(_url);
  if (address.empty()) {
    platform::LogLine("the privacy policy's address is not a web address (http or https); not opened");
    return;
  }
  platform::Url::Open(address);
}

}  // namespace Quorvel::Mobile
