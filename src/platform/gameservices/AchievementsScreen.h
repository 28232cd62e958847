#pragma once
#include <map>
#include <string>

#include "platform/gameservices/ServicesScreen.h"
#include "platform/gameservices/ServicesStore.h"

namespace platform {

// Every achievement of the catalogue, in its order: unlocked ones with their date and a golden
// icon, locked ones greyed.
class AchievementsScreen : public ServicesScreen {
 public:
  explicit AchievementsScreen(const ServicesStore& store);
  std::string Title() const override { return "the achievements screen"; }

 protected:
  std::string TitleKey() const override { return "services.achievements.title"; }
  void DrawBody(OverlayPainter& paint) override;

 private:
  std::map<std::string, ServicesStore::Achievement> _achievements;
  const Sprite* _unlockedIcon;
  const Sprite* _lockedIcon;
};

}  // namespace platform
