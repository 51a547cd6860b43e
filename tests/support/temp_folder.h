// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <cstdio>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>

namespace eng::testing {

// Owns one uniquely named folder for as long as the object lives. Copying is disabled because two
// owners would both delete the same folder, the first while the other still uses it.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gridlo-test-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so `pattern` must be writable and holds
    // the real folder name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    // The error_code overload reports file system errors without throwing, which matters because
    // an exception leaving a destructor ends the program.
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  void Write(const std::string& relative, const std::string& content) const {
    std::filesystem::path file = path_ / relative;
    // Makes "a/b.txt" work without a separate step to create "a".
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }
  // The file's content, or "" when it cannot be read.
  std::string Read(const std::string& relative) const {
    std::string content;
    if (std::FILE* file = std::fopen((path_ / relative).c_str(), "rb")) {
      char buffer[4096];
      std::size_t got = 0;
      while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) content.append(buffer, got);
      std::fclose(file);
    }
    return content;
  }
  // Names of everything directly inside, sorted.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    // Subfolders appear by their own name; their contents are not visited.
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.insert(entry.path().filename().string());
    return names;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace eng::testing
