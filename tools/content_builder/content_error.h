// A fault in the content sources. The message always names the file at fault so the
// person editing content/ can go straight to it.
#pragma once

#include <stdexcept>
#include <string>

namespace content {

class ContentError : public std::runtime_error {
 public:
  ContentError(const std::string& file, const std::string& problem)
      : std::runtime_error(file + ": " + problem) {}
};

}  // namespace content
