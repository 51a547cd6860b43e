/*
 * Starts the program as a child process, waits for it with a time limit and collects what it left
 * in the work folder. Both public functions go through Run, which writes the script, completes the
 * arguments, forks and then polls until the child ends. The plain variant passes an empty marker,
 * which turns the signalling off. Results come back through files: errors.txt receives the child's
 * stderr, and state.json is read only after the child has ended.
 */
#include "tests/launcher/run_gridlo.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace gridlo::testing {

namespace {

GameRun Run(const eng::testing::TempFolder& work, const std::string& script,
            const std::vector<std::string>& extraArguments, int timeoutSeconds, const std::string& marker,
            int signalNumber) {
  work.Write("script.txt", script);
  std::filesystem::create_directories(work / "data");
  std::vector<std::string> arguments = {GRIDLO_PROGRAM, "--headless"};
  arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
  const std::pair<std::string, std::string> defaults[] = {{"--resources", GRIDLO_RESOURCES},
                                                          {"--data-dir", (work / "data").string()},
                                                          {"--lang", "en"},
                                                          {"--seed", "7"},
                                                          {"--script", (work / "script.txt").string()}};
  for (const auto& [option, value] : defaults) {
    // Options are compared as whole arguments, so a caller replaces a default by passing the
    // option and its value as two separate entries.
    if (std::find(extraArguments.begin(), extraArguments.end(), option) != extraArguments.end()) continue;
    arguments.push_back(option);
    arguments.push_back(value);
  }
  // These pointers lead into the strings of `arguments`, which must not change from here until
  // execv. The closing null is how execv finds the end.
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string errorFile = (work / "errors.txt").string();

  GameRun run;
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(work.path().c_str()) != 0) _exit(127);
    const int err = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (err >= 0) dup2(err, STDERR_FILENO);
    execv(argv[0], argv.data());
    // Reached only when execv fails. _exit leaves without running the exit handlers copied from
    // the test process.
    _exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  int status = 0;
  bool signalled = false;
  // With WNOHANG the result is 0 while the child still runs, which leaves room to check the marker
  // and the deadline every 20 ms.
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (!marker.empty() && !signalled && std::filesystem::exists(work / marker)) {
      kill(child, signalNumber);
      signalled = true;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      // Collects the killed child so no zombie remains; exitCode keeps its -1.
      waitpid(child, &status, 0);
      run.errors = work.Read("errors.txt");
      return run;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Death by a signal is reported as in a shell: SIGTERM, 15, gives 143.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.errors = work.Read("errors.txt");
  const std::string state = work.Read("state.json");
  // Without exceptions, malformed JSON gives a discarded value instead of a throw.
  if (!state.empty()) run.state = nlohmann::json::parse(state, nullptr, false);
  return run;
}

}  // namespace

GameRun RunGridlo(const eng::testing::TempFolder& work, const std::string& script,
                  const std::vector<std::string>& extraArguments, int timeoutSeconds) {
  return Run(work, script, extraArguments, timeoutSeconds, "", 0);
}

GameRun RunGridloAndSignal(const eng::testing::TempFolder& work, const std::string& script,
                           const std::vector<std::string>& extraArguments, const std::string& marker,
                           int signalNumber, int timeoutSeconds) {
  return Run(work, script, extraArguments, timeoutSeconds, marker, signalNumber);
}

}  // namespace gridlo::testing
