// gridlo-content: builds the game's resource folder from content/.
//   gridlo-content build CONTENT_DIR OUTPUT_DIR [--font FILE] [--draft]
//   gridlo-content gridify SOURCE.png OUTPUT.png WIDTH HEIGHT [options]   (see gridify.h)
//   gridlo-content icon OUTPUT.png [SIDE] [--maskable]   (the icon, 256 pixels unless told;
//                                                       --maskable: for a phone's home screen)
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "engine/gfx/image.h"
#include "tools/content_builder/app_icon.h"
#include "tools/content_builder/gridify.h"
#include "tools/content_builder/resource_builder.h"

namespace {

// Returns 2, so a wrong command line can be told from a failed run, which ends with 1.
int Usage() {
  std::cerr << "usage: gridlo-content build CONTENT_DIR OUTPUT_DIR [--font FILE] [--draft]\n"
               "       (--draft: build even when pictures break the content rules)\n"
               "       gridlo-content gridify SOURCE.png OUTPUT.png WIDTH HEIGHT [--colors N]\n"
               "                      [--threshold A] [--panels CxR] [--keep-lines] [--clear-dark L]\n"
               "                      [--shift DX DY] [--gaps] [--outline N]\n"
               "       gridlo-content icon OUTPUT.png [SIDE] [--maskable]\n";
  return 2;
}

// The two folders come first, and options may follow in either order. Faults in the content arrive
// as exceptions, which main turns into a message and exit code 1.
int Build(const std::vector<std::string>& args) {
  if (args.size() < 2) return Usage();
  content::BuildOptions options{args[0], args[1], {}};
  for (std::size_t i = 2; i < args.size(); ++i) {
    // A "--font" with nothing after it fails this test and ends in the usage text.
    if (args[i] == "--font" && i + 1 < args.size()) {
      options.fontFile = args[++i];
    } else if (args[i] == "--draft") {
      // Makes BuildResources skip the content rules and the check that stage names fit.
      options.contentRules = false;
    } else {
      return Usage();
    }
  }
  const content::BuildSummary s = content::BuildResources(options);
  std::cout << "resources: " << s.chapters << " chapters, " << s.stages << " stages, " << s.texts
            << " texts, " << s.sounds << " sounds -> " << options.outputDir << "\n";
  return 0;
}

// Takes its own copy of the arguments because it removes the flag from the end. "--maskable"
// counts only as the last word: in "--maskable out.png" the file name is read as the side, becomes
// 0 and gives the usage text.
int Icon(std::vector<std::string> args) {
  content::IconShape shape = content::IconShape::Rounded;
  if (!args.empty() && args.back() == "--maskable") {
    shape = content::IconShape::Maskable;
    args.pop_back();
  }
  if (args.empty() || args.size() > 2) return Usage();
  // Text that is not a number becomes 0 here, which the range check below refuses.
  const int side = args.size() == 2 ? std::atoi(args[1].c_str()) : 256;
  if (side < 16 || side > 1024) return Usage();
  // Saving reports failure through a Status, not an exception, so the message is printed here.
  if (const eng::Status saved = eng::SavePng(content::DrawAppIcon(side, shape), args[0]); !saved) {
    std::cerr << "gridlo-content: " << args[0] << ": " << saved.error().message << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> all(argv + 1, argv + argc);
  if (all.empty()) return Usage();
  // Each command gets the words after its own name, so args[0] is its first operand.
  const std::vector<std::string> args(all.begin() + 1, all.end());
  try {
    if (all[0] == "build") return Build(args);
    if (all[0] == "gridify") return content::RunGridify(args);
    if (all[0] == "icon") return Icon(args);
  } catch (const std::exception& e) {
    std::cerr << "gridlo-content: " << e.what() << "\n";
    return 1;
  }
  return Usage();
}
