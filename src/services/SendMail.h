#pragma once
#include <string>
#include <string_view>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

// The contact button: opens the mail app with a message to the support address, its subject
// naming the game and its body leaving room for the player's words above a block of device
// details. Every piece that comes from the device is percent-encoded, so no model name or system
// description can add a header, a recipient or a second body.
class SendMail : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<SendMail>& t);

  void OnPointerClick(const platform::PointerEvent& event) override;

  void ContactUs();

  // The link ContactUs opens, from its pieces; `email` goes in as configured.
  static std::string MailUrl(std::string_view email, std::string_view productName, std::string_view model,
                             std::string_view operatingSystem, std::string_view version);

 private:
  static std::string MyEscapeURL(std::string_view text);

  std::string _email;  // the support address, set in content
};
