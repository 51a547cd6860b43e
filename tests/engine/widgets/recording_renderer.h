// A renderer that draws nothing and writes down what it was asked to draw.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/gfx/renderer.h"

namespace eng::testing {

class RecordingRenderer : public Renderer {
 public:
  struct Quad {
    // Borrowed, not owned: the pointer is good only while the caller's texture lives.
    const Texture* texture;
    QuadCorners corners;
    Rect uv;
    Color tint;
  };

  OutputSize Size() const override { return {540, 960}; }
  std::string BackendName() const override { return "recording"; }
  void DrawQuad(const Texture* texture, const QuadCorners& corners, const Rect& uv,
                const Color& tint) override {
    quads.push_back({texture, corners, uv, tint});
    std::ostringstream s;
    // Corners 0 and 2 are opposite, so they are enough to describe an upright rectangle: one from
    // (10, 10) to (30, 30) at quarter alpha reads "quad 10,10 30,30 a0.25".
    s << "quad " << corners[0].x << "," << corners[0].y << " " << corners[2].x << ","
      << corners[2].y << " a" << tint.a;
    log.push_back(s.str());
  }
  // A blank image of the size reported by Size(); the recorded quads are not painted into it.
  Image ReadFrame() override { return Image(540, 960); }

  std::vector<Quad> quads;
  std::vector<std::string> log;  // quads and clip changes in order

 protected:
  // The clear colour is not logged, so a test cannot check it here.
  void StartFrame(const Color&) override { log.push_back("begin"); }
  void FinishFrame() override { log.push_back("end"); }
  void ApplyClip(const std::optional<PixelRect>& clip) override {
    std::ostringstream s;
    if (clip)
      s << "clip " << clip->x << "," << clip->y << " " << clip->width << "x" << clip->height;
    else
      s << "unclip";
    log.push_back(s.str());
  }
};

}  // namespace eng::testing
