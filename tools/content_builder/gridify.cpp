/*
 * Turns a large picture into a small grid of coloured cells that line logic can solve from its
 * clues. RunGridify drives it: the source is reduced by Downsample unless it already has the
 * target size, then shifted, cleared of dark cells, split by gaps and hollowed out as the options
 * ask. The touch-up comes last, because each of those steps changes which cells are filled and so
 * the clues. It works panel by panel, turning a box into a board, solving it from its clues and
 * flipping one cell per round. Output is written after every panel has succeeded, so a failed
 * touch-up leaves no file behind.
 */
#include "tools/content_builder/gridify.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>

#include "tools/content_builder/content_error.h"
#include "tools/content_builder/content_sources.h"
#include "tools/content_builder/text_file.h"
#include "tools/content_builder/text_grid.h"
#include "nonogram/propagator.h"

namespace content {
namespace {

struct Box {
  int x0, y0, x1, y1;  // x1, y1 exclusive
};

Box OpaqueBounds(const Image& image) {
  // Starts inside out, so the first opaque pixel sets all four sides. If none is found, x1 stays 0
  // and the test after the loops catches it, as it does for an empty image.
  Box b{image.Width(), image.Height(), 0, 0};
  for (int r = 0; r < image.Height(); ++r)
    for (int x = 0; x < image.Width(); ++x)
      if (image.At(x, r).a >= 128) {
        b.x0 = std::min(b.x0, x);
        b.y0 = std::min(b.y0, r);
        b.x1 = std::max(b.x1, x + 1);
        b.y1 = std::max(b.y1, r + 1);
      }
  if (b.x1 <= b.x0) throw std::invalid_argument("the source picture has no opaque pixel");
  return b;
}

using Color3 = std::array<double, 3>;

// Squared distance: it is compared with other distances or with 1.0, where the root would change
// nothing.
double Distance(const Color3& a, const Color3& b) {
  return (a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]);
}

// Deterministic k-means: seeds spread by farthest-point choice.
std::vector<Color3> Palette(const std::vector<Color3>& samples, int count) {
  std::vector<Color3> centres;
  if (samples.empty()) return centres;
  // The first sample is the first seed and nothing here is random, so the same picture gives the
  // same palette on each run.
  centres.push_back(samples.front());
  while (static_cast<int>(centres.size()) < count) {
    // Picks the sample whose nearest centre is farthest away, so a small but distinct colour gets
    // a seed of its own instead of being averaged into a large one.
    double best = -1;
    Color3 pick{};
    for (const Color3& s : samples) {
      double nearest = std::numeric_limits<double>::max();
      for (const Color3& c : centres) nearest = std::min(nearest, Distance(s, c));
      if (nearest > best) {
        best = nearest;
        pick = s;
      }
    }
    // Every sample now lies less than one colour step from a centre, so a further seed would
    // nearly repeat one. A picture with two flat colours therefore gets two entries even when six
    // are asked for.
    if (best < 1.0) break;
    centres.push_back(pick);
  }
  // A fixed number of rounds bounds the work; there is no test for convergence. Each round assigns
  // every sample to its nearest centre, then moves the centres to the mean of their samples.
  for (int iteration = 0; iteration < 12; ++iteration) {
    std::vector<Color3> sums(centres.size(), Color3{0, 0, 0});
    std::vector<int> counts(centres.size(), 0);
    for (const Color3& s : samples) {
      std::size_t best = 0;
      for (std::size_t c = 1; c < centres.size(); ++c)
        if (Distance(s, centres[c]) < Distance(s, centres[best])) best = c;
      for (int ch = 0; ch < 3; ++ch) sums[best][static_cast<std::size_t>(ch)] += s[static_cast<std::size_t>(ch)];
      ++counts[best];
    }
    // A centre that won no samples keeps its place, which also avoids dividing by zero.
    for (std::size_t c = 0; c < centres.size(); ++c)
      if (counts[c] > 0)
        for (int ch = 0; ch < 3; ++ch) centres[c][static_cast<std::size_t>(ch)] = sums[c][static_cast<std::size_t>(ch)] / counts[c];
  }
  return centres;
}

Rgba ToRgba(const Color3& c) {
  auto u8 = [](double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); };
  return {u8(c[0]), u8(c[1]), u8(c[2]), 255};
}

// The colour most of the filled neighbours have, for a cell that becomes filled.
Rgba NeighbourColor(const Image& picture, int x, int row) {
  // Votes by exact colour: a side neighbour weighs 2, a diagonal one 1. Red on the left (2) loses
  // to blue on three corners (3). On a tie the colour met first, scanning from the top left, wins.
  // The neighbours come from the whole picture, so a colour may cross a panel's border.
  std::vector<std::pair<Rgba, int>> seen;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int nx = x + dx, ny = row + dy;
      if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= picture.Width() || ny >= picture.Height()) continue;
      const Rgba p = picture.At(nx, ny);
      if (p.a == 0) continue;
      const int weight = (dx == 0 || dy == 0) ? 2 : 1;
      auto it = std::find_if(seen.begin(), seen.end(), [&](const auto& e) { return e.first == p; });
      if (it == seen.end()) seen.emplace_back(p, weight);
      else it->second += weight;
    }
  // A cell with no coloured neighbour has nothing to copy and becomes a neutral dark grey.
  if (seen.empty()) return {90, 90, 90, 255};
  return std::max_element(seen.begin(), seen.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
}

// Counts, from 0 to 4, the side neighbours that would match the cell after its flip. Everything
// outside the box counts as empty, even coloured cells of the next panel, since each panel is
// solved alone. A corner cell being emptied thus starts with 2.
int AgreeingNeighbours(const Image& picture, int x, int row, bool filled, const Box& box) {
  int agree = 0;
  const int dirs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (const auto& d : dirs) {
    const int nx = x + d[0], ny = row + d[1];
    const bool outside = nx < box.x0 || ny < box.y0 || nx >= box.x1 || ny >= box.y1;
    const bool neighbourFilled = !outside && picture.At(nx, ny).a != 0;
    agree += neighbourFilled == filled ? 1 : 0;
  }
  return agree;
}

}  // namespace

Image Downsample(const Image& source, const GridifyOptions& o) {
  const Box b = OpaqueBounds(source);
  const double bw = b.x1 - b.x0, bh = b.y1 - b.y0;
  // Fit the opaque part into the target, keeping its proportions, centred.
  const double scale = std::max(bw / o.width, bh / o.height);
  // `scale` is source pixels per cell, and (ox, oy) is the source position of the grid's top left
  // corner. An opaque part of 100 x 50 at (0, 0) fitted into 10 x 10 cells gives scale 10, ox 0
  // and oy -25: the grid reaches past the source, and its uppermost and lowest cells find nothing
  // there.
  const double ox = b.x0 + bw / 2 - scale * o.width / 2, oy = b.y0 + bh / 2 - scale * o.height / 2;

  // Every second pixel in both directions is enough to find the main colours and leaves about a
  // quarter of the samples to cluster. Half-transparent edge pixels are kept out, as their colours
  // may be blends.
  std::vector<Color3> samples;
  for (int r = b.y0; r < b.y1; r += 2)
    for (int x = b.x0; x < b.x1; x += 2) {
      const Rgba p = source.At(x, r);
      if (p.a >= 128) samples.push_back({double(p.r), double(p.g), double(p.b)});
    }
  const std::vector<Color3> palette = Palette(samples, o.colors);

  Image out(o.width, o.height);
  for (int cr = 0; cr < o.height; ++cr)
    for (int cx = 0; cx < o.width; ++cx) {
      // One cell's end is computed exactly as the next one's start, so neighbours share no pixel
      // and leave none out while scale is at least 1. std::floor is needed because positions can
      // be negative, where a plain cast would round towards zero.
      const int sx0 = static_cast<int>(std::floor(ox + cx * scale)), sx1 = static_cast<int>(std::floor(ox + (cx + 1) * scale));
      const int sy0 = static_cast<int>(std::floor(oy + cr * scale)), sy1 = static_cast<int>(std::floor(oy + (cr + 1) * scale));
      double covered = 0, total = 0;
      std::vector<double> votes(palette.size(), 0.0);
      // When the source is smaller than the grid, start and end can fall on the same pixel; the
      // std::max still reads that one.
      for (int y = sy0; y < std::max(sy1, sy0 + 1); ++y)
        for (int x = sx0; x < std::max(sx1, sx0 + 1); ++x) {
          // Counted before the bounds check, so the part of a cell that hangs outside the source
          // counts as transparent.
          total += 1;
          if (x < 0 || y < 0 || x >= source.Width() || y >= source.Height()) continue;
          const Rgba p = source.At(x, y);
          const double alpha = p.a / 255.0;
          covered += alpha;
          // Faint pixels add to the coverage but have no say in the colour.
          if (p.a < 128) continue;
          const Color3 c{double(p.r), double(p.g), double(p.b)};
          std::size_t best = 0;
          for (std::size_t k = 1; k < palette.size(); ++k)
            if (Distance(c, palette[k]) < Distance(c, palette[best])) best = k;
          votes[best] += alpha;
        }
      // Coverage is the mean alpha: with the default threshold, a cell of 10 x 10 pixels with 49
      // fully opaque ones has 0.49 and stays empty, with 50 it is coloured.
      if (total == 0 || covered / total < o.threshold || palette.empty()) continue;
      const auto best = static_cast<std::size_t>(std::max_element(votes.begin(), votes.end()) - votes.begin());
      out.At(cx, cr) = ToRgba(palette[best]);
    }
  return out;
}

// Any alpha above 0 makes a filled cell and the colour is dropped. The box must lie within the
// picture, since Image::At does not check its arguments.
nonogram::Board BoardOf(const Image& picture, int x, int row, int width, int height) {
  nonogram::Board board(width, height);
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < width; ++c)
      board.Set(c, r, picture.At(x + c, row + r).a != 0 ? nonogram::Cell::Filled : nonogram::Cell::Empty);
  return board;
}

// The propagator gets the clues and a fresh board, not the answer's cells, so a cell still Unknown
// in the result is one that line logic could not settle.
nonogram::Board SolveByLines(const nonogram::Board& answer) {
  const nonogram::Puzzle puzzle = nonogram::CluesOf(answer);
  nonogram::Board work(answer.Width(), answer.Height());
  nonogram::Propagator propagator(puzzle);
  nonogram::PropagationStats stats;
  propagator.Run(work, stats);
  return work;
}

namespace {

// The box's coloured cells, one character per cell: what decides every choice of the touch-up.
std::string FilledPattern(const nonogram::Board& board) {
  // Rows need no separator: the patterns compared within one touch-up all come from boxes of the
  // same size.
  std::string pattern;
  pattern.reserve(static_cast<std::size_t>(board.Width() * board.Height()));
  for (int r = 0; r < board.Height(); ++r)
    for (int c = 0; c < board.Width(); ++c) pattern += board.At(c, r) == nonogram::Cell::Filled ? '#' : '.';
  return pattern;
}

std::string BoxName(int x, int row, int width, int height) {
  return "the " + std::to_string(width) + " x " + std::to_string(height) + " cells at (" + std::to_string(x) +
         ", " + std::to_string(row) + ")";
}

}  // namespace

int TouchUpUntilLineSolvable(Image& picture, int x, int row, int width, int height) {
  const Box box{x, row, x + width, row + height};
  // Each choice depends only on which cells of the box are coloured, so a pattern seen
  // before means the touch-up would go round that loop for ever. More flips than cells is
  // a walk that will not end well either.
  std::set<std::string> seen;
  const int flipLimit = width * height;
  int flips = 0;
  for (;;) {
    // Rebuilt each round, because the flip at the end of the loop has changed the picture.
    const nonogram::Board answer = BoardOf(picture, x, row, width, height);
    const nonogram::Board solved = SolveByLines(answer);
    if (solved.UnknownCount() == 0) return flips;
    // Checked after the solved test, so a pattern gets here only when it is unsolved; failing to
    // insert it means an earlier round had the same one.
    if (!seen.insert(FilledPattern(answer)).second)
      throw std::runtime_error("the touch-up of " + BoxName(x, row, width, height) + " came back to a picture it had " +
                               "already tried after " + std::to_string(flips) + " flips; it cannot be made solvable " +
                               "by line logic this way: edit it by hand or convert it with other options");
    if (flips >= flipLimit)
      throw std::runtime_error("the touch-up of " + BoxName(x, row, width, height) + " changed " +
                               std::to_string(flips) + " cells without making it solvable by line logic: edit it " +
                               "by hand or convert it with other options");
    int bestScore = std::numeric_limits<int>::max(), bestX = -1, bestRow = -1;
    for (int r = 0; r < height; ++r)
      for (int c = 0; c < width; ++c) {
        // Only cells that line logic left open are candidates, which keeps the number of trial
        // solves down: each candidate costs a complete solve of the box.
        if (solved.At(c, r) != nonogram::Cell::Unknown) continue;
        nonogram::Board trial = answer;
        const bool nowFilled = answer.At(c, r) != nonogram::Cell::Filled;
        trial.Set(c, r, nowFilled ? nonogram::Cell::Filled : nonogram::Cell::Empty);
        // Clearing the last coloured cell is not allowed; otherwise the touch-up could end with a
        // blank box, which is solvable but no picture.
        if (!nowFilled && picture.Crop(x, row, width, height).CellCount() == 1) continue;
        const int left = SolveByLines(trial).UnknownCount();
        // Undecided cells count most; a flip that matches its neighbours shows least.
        const int score = left * 8 - AgreeingNeighbours(picture, x + c, row + r, nowFilled, box);
        // Strictly less, so among equal scores the first cell in row order wins and the result is
        // repeatable.
        if (score < bestScore) {
          bestScore = score;
          bestX = x + c;
          bestRow = row + r;
        }
      }
    if (bestX < 0)
      throw std::runtime_error("the touch-up of " + BoxName(x, row, width, height) + " has no cell left to change " +
                               "and line logic still cannot solve it: edit it by hand");
    // A coloured cell is cleared, an empty one takes its neighbours' colour. The flip goes into
    // the caller's picture at once, so an exception in a later round leaves the earlier flips in
    // place.
    Rgba& cell = picture.At(bestX, bestRow);
    cell = cell.a != 0 ? Rgba{} : NeighbourColor(picture, bestX, bestRow);
    ++flips;
  }
}

Image Shifted(const Image& picture, int dx, int dy) {
  Image moved(picture.Width(), picture.Height());
  for (int r = 0; r < picture.Height(); ++r)
    for (int c = 0; c < picture.Width(); ++c) {
      // Looks up where each target cell comes from: with dx = 2, column 2 reads column 0, while
      // columns 0 and 1 find no source and stay empty.
      const int fromX = c - dx, fromRow = r - dy;
      if (fromX >= 0 && fromX < picture.Width() && fromRow >= 0 && fromRow < picture.Height())
        moved.At(c, r) = picture.At(fromX, fromRow);
    }
  return moved;
}

Image WithColourGaps(const Image& picture) {
  Image gapped = picture;
  // Looking only right and down clears one side of each border, so the gap is one cell and not
  // two: red, red, blue, blue becomes red, empty, blue, blue. Colours that touch only at a corner
  // are left alone.
  const auto differs = [&picture](const Rgba& cell, int x, int row) {
    if (x >= picture.Width() || row >= picture.Height()) return false;
    const Rgba& other = picture.At(x, row);
    return other.a != 0 && !(other == cell);
  };
  for (int r = 0; r < picture.Height(); ++r)
    for (int c = 0; c < picture.Width(); ++c) {
      const Rgba& cell = picture.At(c, r);
      if (cell.a != 0 && (differs(cell, c + 1, r) || differs(cell, c, r + 1))) gapped.At(c, r) = Rgba{};
    }
  return gapped;
}

Image Outlined(const Image& picture, int width) {
  // Peel the areas `width` times; what is left inside is cleared.
  Image inner = picture;
  for (int step = 0; step < width; ++step) {
    // Each peel reads a frozen copy. Reading `inner` while clearing it would let one cleared cell
    // open the next, and a whole area would vanish in a single pass.
    const Image before = inner;
    // Another colour does not count as open, so touching colours are peeled as one area unless
    // WithColourGaps has separated them first.
    const auto open = [&before](int x, int row) {
      return x < 0 || row < 0 || x >= before.Width() || row >= before.Height() || before.At(x, row).a == 0;
    };
    for (int r = 0; r < before.Height(); ++r)
      for (int c = 0; c < before.Width(); ++c)
        if (open(c - 1, r) || open(c + 1, r) || open(c, r - 1) || open(c, r + 1)) inner.At(c, r) = Rgba{};
  }
  // What survived the peeling is the part to remove: a 7 x 7 area with width 2 keeps a 3 x 3 core
  // in `inner`, and clearing it leaves a ring two cells thick. With width 0 nothing is peeled and
  // every coloured cell would go, so RunGridify calls this only for an outline above 0.
  Image rims = picture;
  for (int r = 0; r < picture.Height(); ++r)
    for (int c = 0; c < picture.Width(); ++c)
      if (inner.At(c, r).a != 0) rims.At(c, r) = Rgba{};
  return rims;
}

int RunGridify(const std::vector<std::string>& args) {
  if (args.size() < 4) throw std::invalid_argument("gridify needs SOURCE.png OUTPUT.png WIDTH HEIGHT");
  GridifyOptions o;
  o.width = std::stoi(args[2]);
  o.height = std::stoi(args[3]);
  for (std::size_t i = 4; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves the loop's own index, so a value is consumed with its option and not read as the next
    // one.
    auto next = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
      return args[++i];
    };
    if (a == "--colors") o.colors = std::stoi(next());
    else if (a == "--threshold") o.threshold = std::stod(next());
    else if (a == "--keep-lines") o.touchUp = false;
    else if (a == "--clear-dark") o.clearDarkerThan = std::stoi(next());
    else if (a == "--gaps") o.colourGaps = true;
    else if (a == "--outline") o.outline = std::stoi(next());
    else if (a == "--shift") {
      // Two separate statements, so that the first value is surely the shift to the right and the
      // second the shift down.
      o.shiftX = std::stoi(next());
      o.shiftY = std::stoi(next());
    }
    else if (a == "--panels") {
      const std::string& v = next();
      const auto xpos = v.find('x');
      if (xpos == std::string::npos) throw std::invalid_argument("--panels takes CxR, such as 2x2");
      o.xPanels = std::stoi(v.substr(0, xpos));
      o.yPanels = std::stoi(v.substr(xpos + 1));
    } else throw std::invalid_argument("unknown option " + a);
  }
  // The panel counts are tested before the remainders, so a count of 0 is rejected without
  // dividing by it. A width of 20 passes with 2 panels across but not with 3.
  if (o.width < 1 || o.height < 1 || o.colors < 1 || o.xPanels < 1 || o.yPanels < 1 ||
      o.width % o.xPanels != 0 || o.height % o.yPanels != 0)
    throw std::invalid_argument("sizes and panels must be positive and the panels must split the size");
  // A source already at the stage size is a stage picture edited by hand: only touched up.
  const Image source = LoadPicture(args[0]);
  // A source of the target size skips the threshold and the palette, so its colours are kept as
  // drawn.
  Image picture = source.Width() == o.width && source.Height() == o.height ? source : Downsample(source, o);
  if (o.shiftX != 0 || o.shiftY != 0) picture = Shifted(picture, o.shiftX, o.shiftY);
  for (int r = 0; r < picture.Height(); ++r)
    for (int c = 0; c < picture.Width(); ++c) {
      Rgba& cell = picture.At(c, r);
      // Brightness from 0 to 255 with weights that sum to 1000. Pure blue gives 255 * 114 / 1000 =
      // 29, so a limit of 30 clears it; the default limit of 0 clears nothing.
      if (cell.a != 0 && (cell.r * 299 + cell.g * 587 + cell.b * 114) / 1000 < o.clearDarkerThan) cell = Rgba{};
    }
  if (o.colourGaps) picture = WithColourGaps(picture);
  if (o.outline > 0) picture = Outlined(picture, o.outline);
  int flips = 0;
  if (o.touchUp) {
    const int pw = o.width / o.xPanels, ph = o.height / o.yPanels;
    // The panels do not overlap, so touching up one cannot spoil another that is already solvable.
    for (int py = 0; py < o.yPanels; ++py)
      for (int px = 0; px < o.xPanels; ++px) {
        // The touch-up knows only its box; the error is rethrown with the source's path so that
        // the user can tell which picture failed.
        try {
          flips += TouchUpUntilLineSolvable(picture, px * pw, py * ph, pw, ph);
        } catch (const std::runtime_error& e) {
          throw ContentError(args[0], e.what());  // nothing is written
        }
      }
  }
  // The length test keeps size() - 4 from wrapping round on a short name. The match is
  // case-sensitive: any other ending is written as PNG.
  if (args[1].size() >= 4 && args[1].compare(args[1].size() - 4, 4, ".txt") == 0) WriteTextFile(args[1], FormatTextGrid(picture));
  else SavePng(picture, args[1]);
  std::cout << args[1] << ": " << o.width << "x" << o.height << ", " << flips << " cells touched up\n";
  return 0;
}

}  // namespace content
