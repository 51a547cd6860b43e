// Whole-file reading and writing with errors that name the file.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace content {

std::string ReadTextFile(const std::string& path);
void WriteTextFile(const std::string& path, const std::string& text);
// Parses JSON, turning a syntax error into a ContentError naming the file.
nlohmann::json ReadJsonFile(const std::string& path);

}  // namespace content
