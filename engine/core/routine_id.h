// Names a running routine (engine/core/routine.h) to stop it or wait for it.
#pragma once

#include <cstdint>

namespace eng {

using RoutineId = std::uint64_t;

}  // namespace eng
