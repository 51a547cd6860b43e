#include "engine/platform/screen_density.h"

namespace eng {
namespace {

// Drivers report 0, 1 or a monitor's inches taken for millimetres; none of that is a screen.
constexpr float kLeastBelievable = 50.0f;
constexpr float kMostBelievable = 2000.0f;

}  // namespace

float ChooseScreenDpi(std::optional<float> option, bool headless, std::optional<float> reported) {
  if (option) return *option;
  if (headless || !reported) return kBaselineDpi;
  if (!(*reported >= kLeastBelievable && *reported <= kMostBelievable)) return kBaselineDpi;
  return *reported;
}

}  // namespace eng
