#pragma once

// One operation per event of the game; each adds `stepsToIncrement` to its own counter.
class Events {
 public:
  static void EventKillsEarned(int stepsToIncrement);
  static void EventGemsEarned(int stepsToIncrement);
  static void EventKillsRewarded(int stepsToIncrement);
  static void EventGemsRewarded(int stepsToIncrement);
  static void EventGemsFreeAd(int stepsToIncrement);
  static void EventGemsSpended(int stepsToIncrement);
  static void EventWeaponsUnlocked(int stepsToIncrement);
  static void EventScoreReseted(int stepsToIncrement);
};
