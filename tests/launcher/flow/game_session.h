// Plays the gridlo program headless from the tests: a script grows command by command,
// and every look at the game runs the whole script again from the same starting data
// folder (the game is deterministic with a fixed seed and a fixed frame step), then reads
// the state dump it wrote at the end.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/temp_folder.h"

namespace flow_e2e {

using Json = nlohmann::json;

class GameSession {
 public:
  // `language` is en, ko or ja; `extraOptions` are added to the command line.
  explicit GameSession(std::string language = "en", std::vector<std::string> extraOptions = {});

  // Starts from a copy of a folder another session left behind.
  void StartFrom(const std::filesystem::path& dataFolder);
  // The data folder the runs start from: write preference and save files here first.
  const std::filesystem::path& StartFolder() const { return start_.path(); }
  // Completion flags for the stage keys given (all others not completed).
  void SeedCompleted(const std::vector<int>& keys, int stageCount);
  void SeedPreference(const std::string& key, const Json& value);

  void Add(const std::string& command);
  void TapObject(const std::string& name) { Add("tapobj " + name); }
  void Wait(double seconds);
  void BackKey() { Add("key back"); }
  void Tap(double x, double y);
  void Drag(double x1, double y1, double x2, double y2, double seconds = 0.3);
  void Shot(const std::filesystem::path& file);

  // Runs the script so far and returns the state at its end; fails the test on a
  // non-zero exit. Null when the game ended before the script did.
  Json Look();
  int LastExitCode() const { return lastExitCode_; }
  // After a Look: the data folder that run left behind.
  const std::filesystem::path& LastDataFolder() const { return lastData_; }

 private:
  eng::testing::TempFolder start_;
  eng::testing::TempFolder work_;
  std::string language_;
  std::vector<std::string> extraOptions_;
  std::vector<std::string> script_;
  std::filesystem::path lastData_;
  int runs_ = 0;
  int lastExitCode_ = 0;
};

// The first active button or text of that name in a state dump, or null.
const Json* FindButton(const Json& state, const std::string& name);
const Json* FindText(const Json& state, const std::string& name);
// The centre of an entry's rectangle, in script coordinates.
struct Point {
  double x = 0;
  double y = 0;
};
Point Centre(const Json& entry);

// The stage keys of chapter `index` from the built resources: normal stages, then every
// panel of its big stages.
std::vector<int> ChapterStageKeys(int index);
int StageCount();

}  // namespace flow_e2e
