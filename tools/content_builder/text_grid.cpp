/*
 * Converts between pictures and letter grids in both directions. Parsing checks palette entries
 * and rows line by line, and fills the image only after the last line, because the rows determine
 * its size. Formatting walks the cells once, handing out a letter whenever a new colour appears,
 * and writes the palette ahead of the rows because the parser insists on that order.
 */
#include "tools/content_builder/text_grid.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>
#include <vector>

#include "tools/content_builder/content_error.h"
#include "tools/content_builder/text_file.h"

namespace content {
namespace {

std::string Trim(const std::string& s) {
  // Carriage returns count as blanks, so files with Windows line endings parse the same.
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Rgba ParseHexColor(const std::string& text, const std::string& origin) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
    throw ContentError(origin, "colour \"" + text + "\" is not #rrggbb or #rrggbbaa");
  // Alpha starts at 255, so a six-digit colour comes out opaque.
  std::uint8_t channels[4] = {0, 0, 0, 255};
  // Each step reads the two digits after i: for "#d8433b" the pairs start at 1, 3 and 5, and d8
  // becomes 13 * 16 + 8 = 216.
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    const int hi = HexDigit(text[i + 1]);
    const int lo = HexDigit(text[i + 2]);
    if (hi < 0 || lo < 0) throw ContentError(origin, "colour \"" + text + "\" has a non-hex digit");
    channels[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

Image ParseTextGrid(const std::string& text, const std::string& origin) {
  std::map<char, Rgba> palette;
  std::vector<std::string> rows;
  std::istringstream in(text);
  std::string raw;
  int lineNumber = 0;
  while (std::getline(in, raw)) {
    ++lineNumber;
    const std::string line = Trim(raw);
    const std::string where = origin + " line " + std::to_string(lineNumber);
    // This test runs first, so "#" can never serve as a palette letter.
    if (line.empty() || line[0] == '#') continue;
    const auto eq = line.find('=');
    // Any "=" makes the line a palette entry, so that character cannot be a cell either.
    if (eq != std::string::npos) {
      const std::string key = Trim(line.substr(0, eq));
      if (key.size() != 1 || key[0] == '.')
        throw ContentError(where, "a palette entry names one letter other than \".\"");
      // Having the whole palette before the first row lets each row's letters be checked as soon
      // as it is read.
      if (!rows.empty()) throw ContentError(where, "palette entries must come before the rows");
      // A letter defined twice keeps its later colour.
      palette[key[0]] = ParseHexColor(Trim(line.substr(eq + 1)), where);
      continue;
    }
    if (!rows.empty() && line.size() != rows.front().size())
      throw ContentError(where, "row is " + std::to_string(line.size()) + " cells wide, the first is " +
                                    std::to_string(rows.front().size()));
    for (char c : line)
      if (c != '.' && palette.find(c) == palette.end())
        throw ContentError(where, std::string("letter '") + c + "' is not in the palette");
    rows.push_back(line);
  }
  if (rows.empty()) throw ContentError(origin, "the grid has no rows");
  Image image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (int r = 0; r < image.Height(); ++r)
    for (int x = 0; x < image.Width(); ++x) {
      const char c = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)];
      // Every letter was checked against the palette above, so this lookup never inserts an entry.
      if (c != '.') image.At(x, r) = palette[c];
    }
  return image;
}

std::string FormatTextGrid(const Image& picture) {
  static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  std::vector<std::pair<Rgba, char>> palette;
  std::string rows;
  for (int r = 0; r < picture.Height(); ++r) {
    for (int x = 0; x < picture.Width(); ++x) {
      const Rgba& cell = picture.At(x, r);
      if (cell.a == 0) {
        rows += '.';
        continue;
      }
      // Alpha is dropped here, so cells differing only in a non-zero alpha share one letter.
      const Rgba opaque{cell.r, cell.g, cell.b, 255};
      auto it = std::find_if(palette.begin(), palette.end(), [&](const auto& e) { return e.first == opaque; });
      if (it == palette.end()) {
        if (palette.size() == kLetters.size())
          throw ContentError("text grid", "more than " + std::to_string(kLetters.size()) + " colours");
        palette.emplace_back(opaque, kLetters[palette.size()]);
        // Adding an entry may move the vector's storage, so the iterator is taken afresh.
        it = palette.end() - 1;
      }
      rows += it->second;
    }
    rows += '\n';
  }
  std::string text;
  for (const auto& [colour, letter] : palette) {
    // Seven characters and the terminator fill the buffer exactly.
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", colour.r, colour.g, colour.b);
    text += std::string(1, letter) + " = " + hex + "\n";
  }
  return text + rows;
}

Image LoadTextGrid(const std::string& path) { return ParseTextGrid(ReadTextFile(path), path); }

}  // namespace content
