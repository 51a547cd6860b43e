/*
 * Moves whole files between disk and memory in binary mode, so line endings pass through
 * unchanged, and reports failures as ContentError.
 */
#include "tools/content_builder/text_file.h"

#include <fstream>
#include <sstream>

#include "tools/content_builder/content_error.h"

namespace content {

std::string ReadTextFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(path, "cannot open file");
  std::ostringstream text;
  // An empty file sets failbit on text here, but str() still returns an empty string.
  text << in.rdbuf();
  return text.str();
}

void WriteTextFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw ContentError(path, "cannot write file");
}

nlohmann::json ReadJsonFile(const std::string& path) {
  try {
    // A ContentError from opening the file passes through this handler unchanged.
    return nlohmann::json::parse(ReadTextFile(path));
  } catch (const nlohmann::json::exception& e) {  // a number too large is out_of_range
    throw ContentError(path, std::string("not valid JSON: ") + e.what());
  }
}

}  // namespace content
