/*
 * Tracks which resource files arrive later in packs and drives the download of those packs. Load
 * checks the JSON list into local maps and fills the members only at the end, so a rejected list
 * leaves them empty. Ask and FetchAhead start packs through the fetcher, while Refresh polls it
 * and stores the state that State, WhenHere and Update act on. Waiters that could not be called at
 * once depend on Update running regularly. A path that is not listed counts as Here.
 */
#include "engine/platform/later_files.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace eng {
namespace {

// A pack is a plain file name beside the page, never a path.
bool IsPackName(std::string_view name) {
  // Refusing a leading dot rules out "." and ".."; a slash fails the character test below.
  if (name.empty() || name.front() == '.' || name.size() > 100) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
  });
}

// A file's path inside the resource folder: relative, with no empty, "." or ".." part.
bool IsResourcePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.back() == '/' || path.find('\\') != std::string_view::npos)
    return false;
  std::size_t start = 0;
  // For "a/b" the parts are "a" (0 to 1) and "b" (2 to 3); start then becomes 4, past the size of
  // 3, and the loop ends.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string WithoutExtension(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  // A dot before the last slash belongs to a folder: "v1.2/title" stays whole, while
  // "v1.2/title.png" becomes "v1.2/title".
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return std::string(path);
  return std::string(path.substr(0, dot));
}

std::string FolderOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

}  // namespace

LaterFiles& LaterFiles::Shared() {
  static LaterFiles files;
  return files;
}

// Waiters still in the list are dropped without being called.
void LaterFiles::Clear() {
  packOfFile_.clear();
  listed_.clear();
  packs_.clear();
  ahead_.clear();
  waiters_.clear();
  fetcher_.reset();
}

Status LaterFiles::Load(const Resources& resources, std::unique_ptr<LaterFetcher> fetcher) {
  Clear();
  if (!resources.Exists(kListFile)) return Status::Ok();
  auto text = resources.ReadText(kListFile);
  if (!text) return text.error();
  const auto fault = [](const std::string& why) { return Error{std::string(kListFile) + ": " + why}; };
  // With exceptions turned off, a syntax error gives a discarded value, which the next check
  // catches.
  const nlohmann::json list = nlohmann::json::parse(text.value(), nullptr, false);
  if (list.is_discarded() || !list.is_object() || !list.contains("packs") || !list["packs"].is_object())
    return fault("not a list of packs");
  std::map<std::string, std::string, std::less<>> files;
  std::map<std::string, Pack, std::less<>> packs;
  for (const auto& [pack, entries] : list["packs"].items()) {
    if (!IsPackName(pack)) return fault("\"" + pack + "\" is not a pack's file name");
    if (!entries.is_array()) return fault(pack + " lists no files");
    for (const auto& entry : entries) {
      if (!entry.is_array() || entry.empty() || !entry[0].is_string()) return fault(pack + " holds a damaged entry");
      // Only the entry's first element, the path, is read here.
      const std::string path = entry[0].get<std::string>();
      if (!IsResourcePath(path)) return fault("\"" + path + "\" is not a path inside the resource folder");
      if (files.count(path)) return fault(path + " is listed twice");
      files[path] = pack;
    }
    // Coming with asked still false means listed but not requested; Refresh does not poll such a
    // pack.
    packs[pack].state = LaterState::Coming;
  }
  std::vector<std::string> ahead;
  if (list.contains("ahead")) {
    if (!list["ahead"].is_array()) return fault("\"ahead\" is not a list of packs");
    for (const auto& pack : list["ahead"]) {
      if (!pack.is_string() || !packs.count(pack.get<std::string>())) return fault("\"ahead\" names a pack it does not list");
      ahead.push_back(pack.get<std::string>());
    }
  }
  // A file that shipped after all (an older list beside newer resources) is not later.
  for (auto it = files.begin(); it != files.end();) {
    if (resources.Exists(it->first))
      it = files.erase(it);
    else
      ++it;
  }
  // Readers may leave out the extension.
  for (const auto& [path, pack] : files) listed_.push_back(path);
  // The short names share the map with the full ones, and emplace keeps an existing entry. With
  // "a.ogg" and "a.png" in different packs, "a" leads to the pack of "a.ogg", which comes first in
  // map order.
  for (const std::string& path : listed_) files.emplace(WithoutExtension(path), files[path]);
  packOfFile_ = std::move(files);
  packs_ = std::move(packs);
  ahead_ = std::move(ahead);
  fetcher_ = std::move(fetcher);
  if (!fetcher_ && !packs_.empty()) {
    Log::Warning(std::string(kListFile) + " lists files to fetch, and nothing here can fetch them");
  }
  return Status::Ok();
}

const std::string* LaterFiles::PackOf(std::string_view path) const {
  auto it = packOfFile_.find(path);
  return it == packOfFile_.end() ? nullptr : &it->second;
}

bool LaterFiles::IsLater(std::string_view path) const { return PackOf(path) != nullptr; }

std::vector<std::string> LaterFiles::ListedIn(std::string_view folder) const {
  std::vector<std::string> found;
  for (const std::string& path : listed_)
    if (FolderOf(path) == folder) found.push_back(path);
  std::sort(found.begin(), found.end(), [](const std::string& a, const std::string& b) { return NaturalNameLess(a, b); });
  return found;
}

LaterState LaterFiles::Refresh(const std::string& pack) {
  Pack& known = packs_[pack];
  // Here is final, and a pack nobody asked for has no download to poll. A failed pack is still
  // polled, so its state can change.
  if (known.state == LaterState::Here || !known.asked || !fetcher_) return known.state;
  known.state = fetcher_->Poll(pack);
  return known.state;
}

LaterState LaterFiles::Ask(std::string_view path, LaterNeed need) {
  const std::string* pack = PackOf(path);
  if (!pack) return LaterState::Here;
  Pack& known = packs_[*pack];
  if (known.state == LaterState::Here) return LaterState::Here;
  if (Refresh(*pack) == LaterState::Here) return LaterState::Here;
  // Nothing can bring the pack, so the caller gets Failed rather than waiting on Coming without
  // end.
  if (!fetcher_) return known.state = LaterState::Failed;
  // A pack on its way is asked for again only to say that the player now waits for it.
  if (!known.asked || known.state == LaterState::Failed || need == LaterNeed::Now) {
    known.asked = true;
    fetcher_->Start(*pack, need);
    // Polled straight after Start, so the caller gets the state of this attempt and not that of a
    // failed earlier one.
    known.state = fetcher_->Poll(*pack);
  }
  return known.state;
}

void LaterFiles::FetchAhead() {
  if (!fetcher_) return;
  for (const std::string& name : ahead_) {
    Pack& pack = packs_[name];
    // asked stays true after a failure, so calling this again does not restart a failed pack; Ask
    // does that.
    if (pack.asked || pack.state == LaterState::Here) continue;
    pack.asked = true;
    fetcher_->Start(name, LaterNeed::Ahead);
    pack.state = fetcher_->Poll(name);
  }
}

LaterState LaterFiles::State(std::string_view path) {
  const std::string* pack = PackOf(path);
  if (!pack) return LaterState::Here;
  return Refresh(*pack);
}

void LaterFiles::WhenHere(std::string_view path, LifetimeToken owner, std::function<void()> arrived) {
  const std::string* pack = PackOf(path);
  if (!pack || Refresh(*pack) == LaterState::Here) {
    arrived();
    return;
  }
  // Waiting does not start the download: Ask or FetchAhead must request the pack, or the waiter
  // stays in the list.
  waiters_.push_back({*pack, std::move(owner), std::move(arrived)});
}

void LaterFiles::Update() {
  // Packs on their way are seen arriving even with nobody waiting (the state dump shows them).
  for (auto& [name, pack] : packs_)
    if (pack.asked && pack.state == LaterState::Coming) (void)Refresh(name);
  if (waiters_.empty()) return;
  std::vector<Waiter> due;
  for (auto it = waiters_.begin(); it != waiters_.end();) {
    // Waiters with an expired owner are removed even if their pack never arrives.
    if (!IsAlive(it->owner)) {
      it = waiters_.erase(it);
    } else if (Refresh(it->pack) == LaterState::Here) {
      // Moved out before the erase destroys the element; due keeps the order in which the waiters
      // were added.
      due.push_back(std::move(*it));
      it = waiters_.erase(it);
    } else {
      ++it;
    }
  }
  // Called after the list is settled: a waiter may add waiters of its own.
  for (Waiter& waiter : due)
    if (IsAlive(waiter.owner)) waiter.arrived();
}

// Reads the stored states without polling. Requiring asked leaves out packs that are Coming only
// because Load set them so.
std::vector<std::string> LaterFiles::PacksAsked(LaterState state) const {
  std::vector<std::string> found;
  for (const auto& [name, pack] : packs_)
    if (pack.asked && pack.state == state) found.push_back(name);
  return found;
}

}  // namespace eng
