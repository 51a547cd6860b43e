// A small content folder written on the fly: one theme, chapters of text-grid pictures,
// the texts the game asks for and minimal sound recipes. Tests change one file to make
// the fault they look at.
#pragma once

#include <filesystem>
#include <string>

namespace content::testing {

class ContentFixture {
 public:
  ContentFixture();
  ~ContentFixture();
  ContentFixture(const ContentFixture&) = delete;
  ContentFixture& operator=(const ContentFixture&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path Output() const { return root_ / "out"; }
  void Write(const std::string& relative, const std::string& text) const;

  // A 5 x 5 picture line logic solves in one pass, and a 10 x 10 one whose four 5 x 5 panels
  // it solves. Chapter 0 holds both and two more stages, chapter 1 two harder stages.
  static const char* kPlus;
  static const char* kBlock10;

 private:
  std::filesystem::path root_;
};

}  // namespace content::testing
