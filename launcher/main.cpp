// Entry point of the game: parses the command line and runs the frame loop.
#include <cstdio>

int main() {
  std::puts("Gridlo");
  return 0;
}
