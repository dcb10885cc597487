#pragma once
// Variables of this process's environment set for one test and put back
// after it; programs the test starts inherit them.
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corvane::test_support {

class ScopedEnvironment {
 public:
  using Values = std::vector<std::pair<std::string, std::optional<std::string>>>;

  // Each name gets its value; nothing unsets it.
  explicit ScopedEnvironment(const Values& values) {
    for (const auto& [name, value] : values) {
      const char* old = std::getenv(name.c_str());
      saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
      Set(name, value);
    }
  }
  ~ScopedEnvironment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) Set(it->first, it->second);
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  // No locale variable but LANG, which is `lang`.
  static Values Locale(const std::string& lang) {
    return {{"LC_ALL", std::nullopt}, {"LC_MESSAGES", std::nullopt}, {"LANG", lang}};
  }

 private:
  static void Set(const std::string& name, const std::optional<std::string>& value) {
    if (value) ::setenv(name.c_str(), value->c_str(), 1);
    else ::unsetenv(name.c_str());
  }
  Values saved_;
};

}  // namespace corvane::test_support
