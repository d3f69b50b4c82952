#include "e2e/cases.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace e2e {
namespace fs = std::filesystem;
namespace {

std::optional<std::string> read_file(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// The expected standard output of a case. Every case records it, empty or
// not, so that a misspelt file cannot pass as "no output": without the file
// the case expects a line naming it, which no program writes, and fails.
std::string expected_out(const fs::path& path) {
  return read_file(path).value_or("missing " + path.string() + "\n");
}

}  // namespace

std::vector<Case> all_cases() {
  std::vector<Case> cases;
  for (const auto& folder : fs::directory_iterator(SOURCE_DIR)) {
    fs::path dir = folder.path() / "cases";
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      const fs::path& path = entry.path();
      if (path.extension() != ".in") continue;
      auto stem = path;
      stem.replace_extension();
      cases.push_back({folder.path().filename().string(), stem.filename().string(), *read_file(path),
                       expected_out(stem.string() + ".out"), read_file(stem.string() + ".err")});
    }
  }
  std::sort(cases.begin(), cases.end(), [](const Case& a, const Case& b) {
    return std::tie(a.program, a.name) < std::tie(b.program, b.name);
  });
  return cases;
}

std::string test_name(const Case& c) {
  std::string name = c.program + "_" + c.name;
  for (char& ch : name) {
    if (std::isalnum(static_cast<unsigned char>(ch)) == 0) ch = '_';
  }
  return name;
}

std::vector<std::string> programs_with_cases() {
  std::set<std::string> programs;
  for (const auto& c : all_cases()) programs.insert(c.program);
  return {programs.begin(), programs.end()};
}

}  // namespace e2e
