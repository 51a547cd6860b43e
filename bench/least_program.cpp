// The least a command-line tool in C++ costs as a process: it starts, reads the file it is
// given and prints a line. The puzzle tool's process time is measured beside it.
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::ifstream file(argv[1], std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  std::cout << text.str().size() << " bytes\n";
  return file ? 0 : 1;
}
