/*
 * Turns queued script lines into runs of the gridlo program and reads back the JSON it dumps. The
 * command methods append text to script_ and the seeding methods write into the start folder; the
 * game does nothing until Look. Look copies the start folder into a new run folder, writes the
 * script with a state command at its end, starts the program and parses the result. Neither the
 * script nor the start folder is reset by a run, so data seeded between two looks also changes how
 * the earlier commands play out. The free functions search a dump or read the chapter files.
 */
#include "tests/launcher/flow/game_session.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

extern char** environ;

namespace flow_e2e {
namespace {

// Packs three bytes into 24 bits and writes them as four characters of six bits. A short last
// group is filled with zero bits and padded: the single byte 1 becomes "AQ==", and the bytes 1, 0
// become "AQA=".
std::string Base64(const std::vector<unsigned char>& bytes) {
  static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const unsigned n = (unsigned{bytes[i]} << 16u) | ((i + 1 < bytes.size() ? unsigned{bytes[i + 1]} : 0u) << 8u) |
                       (i + 2 < bytes.size() ? unsigned{bytes[i + 2]} : 0u);
    out += kAlphabet[(n >> 18u) & 63u];
    out += kAlphabet[(n >> 12u) & 63u];
    out += i + 1 < bytes.size() ? kAlphabet[(n >> 6u) & 63u] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[n & 63u] : '=';
  }
  return out;
}

// A missing file gives null, but text that does not parse gives a discarded value, for which
// is_null() is false. Callers that need usable content should test is_object().
Json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return Json();
  return Json::parse(in, nullptr, false);
}

// Runs the program and waits for it; its exit code, or -1 when it could not start.
int RunProgram(const std::vector<std::string>& arguments, const std::filesystem::path& errors) {
  // The pointers borrow the characters of arguments, which must stay unchanged until the program
  // is started. The list has to end with a null pointer.
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Error output goes to a file so that Look can show it when a run fails; standard output is
  // thrown away.
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  // Does not search PATH, so the first argument must be the path of the program. Failure is
  // reported by the return value and not through errno.
  const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  // A program ended by a signal has no exit code and gives -1, so a crash is not mistaken for
  // success.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Json Chapter(int index) {
  return ReadJson(std::filesystem::path(GRIDLO_RESOURCES) / "JsonFiles" / "Chapter" / (std::to_string(index) + ".json"));
}

// The pointer returned points into state and is valid only while that dump lives unchanged, so do
// not pass a temporary and keep the result.
const Json* FindNamed(const Json& state, const char* list, const std::string& name) {
  if (!state.contains(list)) return nullptr;
  for (const Json& entry : state[list]) {
    const auto found = entry.find("name");
    if (found != entry.end() && *found == name) return &entry;
  }
  return nullptr;
}

}  // namespace

GameSession::GameSession(std::string language, std::vector<std::string> extraOptions)
    : language_(std::move(language)), extraOptions_(std::move(extraOptions)) {}

void GameSession::StartFrom(const std::filesystem::path& dataFolder) {
  // Files of the same name are replaced and others stay, so data seeded earlier can survive beside
  // the copy.
  std::filesystem::copy(dataFolder, start_.path(),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

void GameSession::SeedCompleted(const std::vector<int>& keys, int stageCount) {
  // One byte per stage, indexed by stage key. Keys 0 and 2 of four stages give the bytes 1, 0, 1,
  // 0, stored as "AQABAA==". A key outside the range, negative ones included, makes at() throw.
  std::vector<unsigned char> flags(static_cast<std::size_t>(stageCount), 0);
  for (int key : keys) flags.at(static_cast<std::size_t>(key)) = 1;
  SeedPreference("CompleteData", Base64(flags));
}

// Reads the file, changes one key and writes it back, so several seeds add up. A missing or
// unreadable file counts as an empty object.
void GameSession::SeedPreference(const std::string& key, const Json& value) {
  const auto file = start_.path() / "preferences.json";
  Json preferences = ReadJson(file);
  if (!preferences.is_object()) preferences = Json::object();
  preferences[key] = value;
  std::ofstream(file) << preferences.dump(2);
}

void GameSession::Add(const std::string& command) { script_.push_back(command); }

void GameSession::Wait(double seconds) {
  std::ostringstream line;
  line << "wait " << seconds;
  Add(line.str());
}

void GameSession::Tap(double x, double y) {
  std::ostringstream line;
  line << "tap " << x << " " << y;
  Add(line.str());
}

void GameSession::Drag(double x1, double y1, double x2, double y2, double seconds) {
  std::ostringstream line;
  line << "drag " << x1 << " " << y1 << " " << x2 << " " << y2 << " " << seconds;
  Add(line.str());
}

void GameSession::Shot(const std::filesystem::path& file) { Add("shot " + file.string()); }

Json GameSession::Look() {
  // Each run gets its own folder, run1, run2 and so on, so the data of an earlier run is not
  // overwritten by the next.
  const std::filesystem::path run = work_.path() / ("run" + std::to_string(++runs_));
  const std::filesystem::path data = run / "data";
  std::filesystem::create_directories(run);
  std::filesystem::copy(start_.path(), data, std::filesystem::copy_options::recursive);
  const std::filesystem::path stateFile = run / "state.json";
  {
    // The inner block closes the script, and so writes it out in full, before the program is
    // started to read it.
    std::ofstream script(run / "script.txt");
    for (const std::string& line : script_) script << line << "\n";
    script << "state " << stateFile.string() << "\n";
  }
  std::vector<std::string> arguments = {GRIDLO_PROGRAM, "--headless", "--resources", GRIDLO_RESOURCES,
                                        "--data-dir",   data.string(), "--script", (run / "script.txt").string(),
                                        "--lang",       language_,     "--seed",   "7"};
  arguments.insert(arguments.end(), extraOptions_.begin(), extraOptions_.end());
  const int code = RunProgram(arguments, run / "errors.txt");
  std::ifstream errors(run / "errors.txt");
  std::stringstream text;
  text << errors.rdbuf();
  // EXPECT lets Look go on after a failure, so the exit code, data folder and state are still
  // recorded for the caller.
  EXPECT_EQ(code, 0) << "gridlo failed; its messages:\n" << text.str();
  lastExitCode_ = code;
  lastData_ = data;
  return ReadJson(stateFile);
}

const Json* FindButton(const Json& state, const std::string& name) { return FindNamed(state, "buttons", name); }
const Json* FindText(const Json& state, const std::string& name) { return FindNamed(state, "texts", name); }

Point Centre(const Json& entry) {
  const Json& r = entry["rect"];
  return {r["x"].get<double>() + r["width"].get<double>() / 2, r["y"].get<double>() + r["height"].get<double>() / 2};
}

std::vector<int> ChapterStageKeys(int index) {
  std::vector<int> keys;
  const Json chapter = Chapter(index);
  if (!chapter.is_object()) return keys;
  // The keys are stored as text in the chapter files; stoi throws if one does not begin with a
  // number.
  for (const Json& stage : chapter["normalStages"]) keys.push_back(std::stoi(stage["uniqueKey"].get<std::string>()));
  for (const Json& big : chapter["bigStages"])
    for (const Json& stage : big["stageInfos"]) keys.push_back(std::stoi(stage["uniqueKey"].get<std::string>()));
  return keys;
}

int StageCount() {
  int count = 0;
  // Stops at the first chapter number without a file, so chapters after a gap would not be
  // counted.
  for (int i = 0; !Chapter(i).is_null(); ++i) count += static_cast<int>(ChapterStageKeys(i).size());
  return count;
}

}  // namespace flow_e2e
