#pragma once

// One operation per achievement of the game; each unlocks its own.
class Achievements {
 public:
  static void UNLOCK_TUTORIAL_PASSED();
  static void UNLOCK_KILLS();
  static void UNLOCK_ALL_KILLS();
  static void UNLOCK_GEMS();
  static void UNLOCK_ALL_GEMS();
  static void UNLOCK_VIDEOS();
  static void UNLOCK_ALL_VIDEOS();
  static void UNLOCK_ALL_PACKS();
};
