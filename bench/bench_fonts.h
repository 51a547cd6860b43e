// The system's CJK collection every drawing benchmark lays text with. Without it the
// figures would time empty text, so the benchmark stops with the reason instead.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/gfx/font_registry.h"

namespace bench {

inline void RegisterSystemFonts(eng::FontRegistry& fonts) {
  const eng::Status registered = fonts.RegisterCjkCollection(std::string(eng::kSystemCjkFontPath));
  if (registered) return;
  std::fprintf(stderr, "benchmark: %s\n", registered.error().message.c_str());
  std::exit(1);
}

}  // namespace bench
