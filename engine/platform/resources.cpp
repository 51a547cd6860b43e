/*
 * Turns a caller's relative path into a full path under a root folder, then reads or lists what is
 * there. A read of one file passes through Inside, which joins the path to the root or refuses it,
 * then Resolve, which settles on a single regular file, and then AtomicFile::Read. Both listings
 * share ListEntries, which checks the folder and sorts by NaturalNameLess. Failures travel back as
 * the error of a Result, so a caller must test it before taking the value.
 */
#include "engine/platform/resources.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>
#include <utility>

#include "engine/platform/atomic_file.h"

namespace eng {
namespace {

// Kept in lower case and with the dot, the form IsTextFile brings an extension to before it
// searches here.
constexpr std::array<std::string_view, 4> kTextExtensions = {".json", ".txt", ".xml", ".csv"};
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Without the cast a byte above 0x7F could reach isdigit as a negative number, which is undefined
// behaviour.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

bool IsTextFile(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::find(kTextExtensions.begin(), kTextExtensions.end(), extension) != kTextExtensions.end();
}

// Links are followed, so a link to a regular file counts. A missing file, or one whose status
// cannot be read, gives false instead of an exception.
bool IsRegularFile(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec);
}

// Compares two runs of digits by value without converting (runs may be long).
int CompareDigitRuns(std::string_view a, std::string_view b) {
  // Stops before the last digit, so "000" becomes "0" and not an empty run.
  auto trim = [](std::string_view s) {
    std::size_t zeros = 0;
    while (zeros + 1 < s.size() && s[zeros] == '0') ++zeros;
    return s.substr(zeros);
  };
  std::string_view x = trim(a), y = trim(b);
  // With leading zeros gone, the longer run is the larger number: "007" against "12" becomes "7"
  // against "12", one digit against two, so -1. Runs of equal length order the same way as text.
  if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
  int order = x.compare(y);
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

void StripByteOrderMark(std::string& text) {
  if (std::string_view(text).starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
}

// The entries directly in a folder (regular files only, unless told), in no particular order.
Result<std::vector<std::filesystem::path>> FilesIn(const std::filesystem::path& folder, bool regularOnly = true) {
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  std::vector<std::filesystem::path> files;
  // A failed step sets ec and ends the loop, and the check below then returns the error in place
  // of a partial list.
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (!regularOnly || IsRegularFile(it->path())) files.push_back(it->path());
  }
  if (ec) return Error{"Cannot list " + folder.string() + ": " + ec.message()};
  return files;
}

}  // namespace

// Walks both names at once, taking digit runs whole and other bytes singly. For "level2" and
// "level10" the five letters match, then 2 against 10 decides, so "level2" comes first although
// '2' sorts after '1'.
bool NaturalNameLess(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      std::size_t endA = i, endB = j;
      while (endA < a.size() && IsDigit(a[endA])) ++endA;
      while (endB < b.size() && IsDigit(b[endB])) ++endB;
      int order = CompareDigitRuns(a.substr(i, endA - i), b.substr(j, endB - j));
      if (order != 0) return order < 0;
      // Runs of equal value may differ in length, as "01" and "1" do, so each name moves on by its
      // own run.
      i = endA;
      j = endB;
    } else {
      if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
      ++i;
      ++j;
    }
  }
  // One name is used up and the other is not: the one that ended comes first.
  if (i < a.size() || j < b.size()) return i == a.size();
  // Equal by value ("01" and "1"): fall back to plain order so the order stays strict.
  return a < b;
}

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

Resources& Resources::Shared() {
  // Made on the first call with an empty root, which stays so until another Resources is assigned
  // to it.
  static Resources shared;
  return shared;
}

// Works on the text alone and does not ask the disk whether anything exists. Empty parts and "."
// are dropped, so "a//./b" gives root/a/b, and an empty path gives the root itself.
Result<std::filesystem::path> Resources::Inside(std::string_view path) const {
  std::string text(path);
  // Must come before the checks below, which look only for '/': "..\x" has to split into ".." and
  // "x" to be refused.
  std::replace(text.begin(), text.end(), '\\', '/');
  auto refuse = [&](std::string_view why) {
    return Error{"Resource path \"" + std::string(path) + "\" refused: " + std::string(why)};
  };
  if (text.find('\0') != std::string::npos) return refuse("it holds a NUL character");
  if (!text.empty() && text.front() == '/') return refuse("absolute paths are not allowed");

  std::filesystem::path inside = root_;
  std::size_t start = 0;
  while (start <= text.size()) {
    // When no '/' is left, find gives npos and min cuts it to the text's length. For "a/b" the
    // parts are 0 to 1 and 2 to 3; start then becomes 4, past the length of 3, and the loop ends.
    std::size_t end = std::min(text.find('/', start), text.size());
    std::string_view part = std::string_view(text).substr(start, end - start);
    // Compares whole parts: "a..b" is an ordinary name, while "a/../b" is refused even though it
    // would end up inside the root.
    if (part == "..") return refuse("it leads out of the resource folder");
    if (!part.empty() && part != ".") inside /= std::string(part);
    start = end + 1;
  }
  return inside;
}

// An exact file name wins over the search by stem. Otherwise "pics/cat" finds "pics/cat.png",
// unless "pics/cat.json" is there too, which makes it ambiguous. The whole wanted name is compared
// with the stems, so asking for "cat.jpg" does not find "cat.png".
Result<std::filesystem::path> Resources::Resolve(std::string_view path) const {
  Result<std::filesystem::path> full = Inside(path);
  if (!full.ok()) return full;
  if (IsRegularFile(full.value())) return full;

  // No such file: look for one file of that name with any extension.
  const std::filesystem::path& wanted = full.value();
  std::vector<std::filesystem::path> matches;
  // A folder that cannot be listed leaves matches empty and is reported as a missing resource.
  if (auto files = FilesIn(wanted.parent_path()); files.ok()) {
    for (const auto& file : files.value())
      if (file.stem() == wanted.filename()) matches.push_back(file);
  }
  if (matches.size() == 1) return matches.front();
  std::string name = "\"" + std::string(path) + "\"";
  if (matches.empty()) return Error{"No resource " + name + " in " + root_.string()};
  return Error{"Resource " + name + " is ambiguous: " + std::to_string(matches.size()) + " files have that name"};
}

Result<std::string> Resources::ReadText(std::string_view path) const {
  Result<std::filesystem::path> file = Resolve(path);
  if (!file.ok()) return file.error();
  Result<std::string> text = AtomicFile::Read(file.value());
  if (text.ok()) StripByteOrderMark(text.value());
  return text;
}

// Takes the same route as ReadText but keeps a leading byte order mark, so the bytes are those of
// the file.
Result<std::vector<std::uint8_t>> Resources::ReadBytes(std::string_view path) const {
  Result<std::filesystem::path> file = Resolve(path);
  if (!file.ok()) return file.error();
  Result<std::string> content = AtomicFile::Read(file.value());
  if (!content.ok()) return content.error();
  const std::string& bytes = content.value();
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

// Also false for a refused path and for a name that several files share.
bool Resources::Exists(std::string_view path) const { return Resolve(path).ok(); }

Result<std::vector<std::filesystem::path>> Resources::ListEntries(std::string_view folder, bool regularOnly) const {
  Result<std::filesystem::path> full = Inside(folder);
  if (!full.ok()) return full.error();
  std::error_code ec;
  if (!std::filesystem::is_directory(full.value(), ec))
    return Error{"No resource folder \"" + std::string(folder) + "\" in " + root_.string()};

  Result<std::vector<std::filesystem::path>> listed = FilesIn(full.value(), regularOnly);
  if (!listed.ok()) return listed.error();
  std::vector<std::filesystem::path> files = std::move(listed).value();
  // Stems decide first, so extensions do not disturb the number order. Files with the same stem,
  // such as "1.json" and "1.png", are told apart by full name, which gives them a fixed order
  // whatever the directory returned.
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
    std::string stemA = a.stem().string(), stemB = b.stem().string();
    if (stemA != stemB) return NaturalNameLess(stemA, stemB);
    return a.filename() < b.filename();
  });
  return files;
}

Result<std::vector<std::filesystem::path>> Resources::ListFiles(std::string_view folder) const {
  return ListEntries(folder, true);
}

// A folder or FIFO under a text's name is read, and so refused, rather than skipped.
Result<std::vector<TextResource>> Resources::ListTexts(std::string_view folder, std::size_t maxBytes) const {
  Result<std::vector<std::filesystem::path>> listed = ListEntries(folder, false);
  if (!listed.ok()) return listed.error();
  // Filtering by extension comes before reading, so an entry with another extension cannot fail
  // the listing.
  std::vector<std::filesystem::path> files;
  for (const auto& file : listed.value())
    if (IsTextFile(file)) files.push_back(file);

  std::vector<TextResource> texts;
  texts.reserve(files.size());
  for (const auto& file : files) {
    Result<std::string> text = AtomicFile::Read(file, maxBytes);
    if (!text.ok()) return text.error();
    std::string content = std::move(text).value();
    StripByteOrderMark(content);
    texts.push_back({file.stem().string(), std::move(content)});
  }
  return texts;
}

}  // namespace eng
