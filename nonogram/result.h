// The tools' loaders and parsers answer like the engine's: a value or the message that
// says why there is none, so bad input reaches the person with one clear line.
#pragma once

#include "engine/core/result.h"

namespace nonogram {

using Failure = eng::Error;
template <typename T>
using Result = eng::Result<T>;

}  // namespace nonogram
