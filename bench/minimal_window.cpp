// The yardsticks for the game's start-up: the least an SDL2 program does to show a window
// and draw one frame in it, as the game does (OpenGL window, accelerated renderer, vsync).
// With --textured --sound it also draws one blended, textured quad and opens a sound
// device with a context: the least any game of ours needs, so the figures show what the
// graphics driver and the sound library cost before the game holds anything.
// Prints "first frame drawn" once it is shown, then waits for events until closed. With
// --present-seconds S it instead draws and presents a frame 60 times a second for S seconds
// (the least a window that redraws every frame costs), prints "presented cpu_ms=C frames=N"
// with the processor time of that loop, and ends.
#include <AL/al.h>
#include <AL/alc.h>
#include <SDL2/SDL.h>

#include <sys/resource.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool HasOption(int argc, char** argv, const char* option) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], option) == 0) return true;
  return false;
}

void DrawTexturedQuad(SDL_Renderer* renderer) {
  constexpr int kSide = 64;
  static SDL_Texture* texture = nullptr;  // made once, drawn in every frame
  if (!texture) {
    std::array<std::uint32_t, kSide * kSide> pixels{};
    pixels.fill(0x80ff8040u);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    if (!texture) return;
    SDL_UpdateTexture(texture, nullptr, pixels.data(), kSide * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  const SDL_Rect where{20, 20, 200, 200};
  SDL_RenderCopy(renderer, texture, nullptr, &where);
}

double OptionValue(int argc, char** argv, const char* option) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], option) == 0) return std::atof(argv[i + 1]);
  return 0.0;
}

double CpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Frames at 60 a second for `seconds`: the window's events, a clear, the quad, a present.
void PresentEveryFrame(SDL_Renderer* renderer, bool textured, double seconds) {
  const double cpuBefore = CpuMs();
  const Uint64 start = SDL_GetTicks64();
  const auto frames = static_cast<int>(seconds * 60.0);
  for (int frame = 0; frame < frames; ++frame) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_RenderClear(renderer);
    if (textured) DrawTexturedQuad(renderer);
    SDL_RenderPresent(renderer);
    const Uint64 due = start + static_cast<Uint64>((frame + 1) * 1000 / 60);
    const Uint64 now = SDL_GetTicks64();
    if (due > now) SDL_Delay(static_cast<Uint32>(due - now));
  }
  std::printf("presented cpu_ms=%.1f frames=%d\n", CpuMs() - cpuBefore, frames);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const bool textured = HasOption(argc, argv, "--textured");
  const bool sound = HasOption(argc, argv, "--sound");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "minimal_window: %s\n", SDL_GetError());
    return 1;
  }
  ALCdevice* device = sound ? alcOpenDevice(nullptr) : nullptr;
  ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
  if (context) alcMakeContextCurrent(context);
  SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "minimal_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 40, 44, 52, 255);
  SDL_RenderClear(renderer);
  if (textured) DrawTexturedQuad(renderer);
  SDL_RenderPresent(renderer);
  std::printf("first frame drawn\n");
  std::fflush(stdout);
  if (const double seconds = OptionValue(argc, argv, "--present-seconds"); seconds > 0) {
    PresentEveryFrame(renderer, textured, seconds);
  } else {
    SDL_Event event;
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  if (context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
  }
  if (device) alcCloseDevice(device);
  SDL_Quit();
  return 0;
}
