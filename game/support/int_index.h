// Containers indexed by int positions (cells, lines, runs), without a cast at every use.
#pragma once

#include <cstddef>

template <typename Container>
decltype(auto) At(Container& container, int index) {
  return container[static_cast<std::size_t>(index)];
}
