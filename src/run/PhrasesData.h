#pragma once
#include <string>
#include <vector>

#include "platform/content/DataAsset.h"
#include "platform/content/TypeTable.h"

// The enemies' phrases as text. The game draws its phrases as pictures; this list is kept for
// the writers.
class PhrasesData : public platform::DataAsset {
 public:
  static void Describe(platform::TypeBuilder<PhrasesData>& t);

  std::vector<std::string> phrases;
};
