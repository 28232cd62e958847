#pragma once
#include <string>

namespace platform {

// A content file of tuned values that components share (colour pairs, sprite lists, ...).
class DataAsset {
 public:
  virtual ~DataAsset() = default;
  std::string assetName;  // content-relative path, e.g. "data/colors.json"
};

}  // namespace platform
