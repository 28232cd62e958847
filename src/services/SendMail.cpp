#include "services/SendMail.h"

#include <array>

#include "platform/device/Application.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Url.h"
#include "platform/ui/PointerHandlers.h"

MOODCUT_COMPONENT(SendMail);
MOODCUT_POINTER_HANDLER(SendMail, Click);

namespace {

// Punctuation that has a meaning in a mailto link (or in the URL around it) and is encoded
// besides every control and non-ASCII byte. Hyphen, full stop, underscore, tilde, parentheses
// and asterisk pass unchanged.
bool IsReserved(unsigned char byte) {
  return (byte >= 0x21 && byte <= 0x27) || byte == 0x2B || byte == 0x2C || byte == 0x2F ||
         (byte >= 0x3A && byte <= 0x40) || (byte >= 0x5B && byte <= 0x5E) || byte == 0x60 ||
         (byte >= 0x7B && byte <= 0x7D);
}

}  // namespace

void SendMail::Describe(platform::TypeBuilder<SendMail>& t) {
  t.Field("_email", &SendMail::_email);
  t.Method("ContactUs", &SendMail::ContactUs);
}

void SendMail::OnPointerClick(const platform::PointerEvent&) { ContactUs(); }

std::string SendMail::MyEscapeURL(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string escaped;
  escaped.reserve(text.size() * 3);
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == ' ') {
      escaped += "%20";  // a space is first a plus sign, which the second step turns into %20
    } else if (byte < 0x20 || byte > 0x7E || IsReserved(byte)) {
      escaped += '%';
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 0x0F];
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string SendMail::MailUrl(std::string_view email, std::string_view productName, std::string_view model,
                              std::string_view operatingSystem, std::string_view version) {
  const std::string subject = MyEscapeURL(std::string(productName) + " FEEDBACK/SUGGESTION");
  std::string body = "Please Enter your message here\n\n\n\n________\n\nPlease Do Not Modify This\n\nModel: ";
  body.append(model).append("\n\nOS: ").append(operatingSystem).append("\n\nApp: ").append(version);
  body += "\n\n________\n\n";
  return "mailto:" + std::string(email) + "?subject=" + subject + "&body=" + MyEscapeURL(body);
}

void SendMail::ContactUs() {
  platform::Url::Open(MailUrl(_email, platform::Application::productName, platform::DeviceInfo::Model(),
                              platform::DeviceInfo::OperatingSystem(), platform::Application::Version()));
}
