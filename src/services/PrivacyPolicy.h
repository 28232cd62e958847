#pragma once
#include <string>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

namespace Quorvel::Mobile {

// The privacy-policy link: a click opens the policy's web page in the system browser.
class PrivacyPolicy : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<PrivacyPolicy>& t);

  // The address as it is opened: white space trimmed from both ends. Empty when it is not a web
  // address (http or https), which is never handed to the system.
  static std::string WebAddress(const std::string& url);

  void OnPointerClick(const platform::PointerEvent& event) override;

 private:
  std::string _url;
};

}  // namespace Quorvel::Mobile
