/*
 * Reports a finding by aborting, which a fuzzer sees as a crash, and turns the log's echo off once
 * per process.
 */
#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"
#include "tests/fuzz/targets/fuzz_target.h"

namespace fuzz {

void Fail(const char* what) {
  std::fprintf(stderr, "fuzz finding: %s\n", what);
  std::abort();
}

void QuietLog() {
  static const bool quiet = [] {
    eng::Log::SetEcho(false);
    return true;
  }();
  (void)quiet;
}

}  // namespace fuzz
