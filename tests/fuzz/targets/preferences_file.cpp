// preferences.json as found in the data folder.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/preference_store.h"
#include "tests/fuzz/targets/fuzz_target.h"

namespace {

// The run's own folder, removed when the run ends (libFuzzer and the replay both exit normally).
class RunFolder {
 public:
  RunFolder() {
    // Memory-backed where there is one: every flush syncs the file.
    std::error_code ec;
    // The error_code overload makes a missing /dev/shm count as false instead of throwing.
    const auto base = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                                     : std::filesystem::temp_directory_path();
    // The process id keeps runs going on at the same time out of each other's folder.
    path_ = base / ("gridlo-fuzz-preferences-" + std::to_string(getpid()));
    std::filesystem::create_directories(path_);
  }
  ~RunFolder() {
    std::error_code ec;
    // A failed removal is ignored, since an exception must not leave a destructor.
    std::filesystem::remove_all(path_, ec);
  }
  // A copy's destructor would delete the folder while the original still uses it.
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

const std::filesystem::path& Folder() {
  // Created on the first call and destroyed at normal exit, so all inputs of a run share one
  // folder.
  static const RunFolder folder;
  return folder.path();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  std::error_code ec;
  // Files left by the previous input go first, so no result depends on the order of inputs.
  for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec)) std::filesystem::remove(entry.path(), ec);
  {
    // The inner scope closes the stream, so the bytes are written out before the store opens the
    // file.
    std::ofstream out(Folder() / eng::PreferenceStore::kFileName, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  eng::PreferenceStore store = eng::PreferenceStore::Open(Folder());
  // Taken before the change below, so the reopened store must hold these values with only UseSound
  // replaced.
  const eng::PreferenceStore::Values read = store.All();
  store.SetInt("UseSound", 0);
  if (store.Flush()) {
    eng::PreferenceStore again = eng::PreferenceStore::Open(Folder());
    eng::PreferenceStore::Values expected = read;
    expected["UseSound"] = std::int32_t{0};
    if (again.All() != expected) fuzz::Fail("preferences round trip");
  }
  return 0;
}
