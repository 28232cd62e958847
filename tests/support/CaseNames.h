#pragma once
// Readable, stable names for the cases of a parameterised test, so that ctest lists
// "Table/Layout.Places/stretch_both" rather than an index or the bytes of the parameter:
//
//   INSTANTIATE_TEST_SUITE_P(Table, Layout, ::testing::ValuesIn(kCases), test_support::CaseName());
//
// A case is named after its `name`, `what` or `label` field (letters and digits kept, the rest
// turned into '_'); a case without one, or with an empty one, keeps its index.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace test_support {

inline std::string CleanCaseName(std::string_view text, size_t index) {
  std::string name(text);
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name.empty() ? std::to_string(index) : name;
}

struct CaseName {
  template <class P>
  std::string operator()(const ::testing::TestParamInfo<P>& info) const {
    if constexpr (requires { std::string_view(info.param.name); })
      return CleanCaseName(info.param.name, info.index);
    else if constexpr (requires { std::string_view(info.param.what); })
      return CleanCaseName(info.param.what, info.index);
    else if constexpr (requires { std::string_view(info.param.label); })
      return CleanCaseName(info.param.label, info.index);
    else
      return std::to_string(info.index);
  }
};

}  // namespace test_support
