/*
 * Turns a resource folder into one image that shows each drawable stage twice, as its solution and
 * in its colours, with a caption below. Loading comes first: the chapter records, the total
 * picture read once for colours and once for cells, and a caption font. Each stage record then
 * becomes an Entry with its texts and its rectangle in the total picture, and entries are grouped
 * into one Section per chapter. Layout gives every entry a place and so finds the sheet's height,
 * which the renderer needs before anything is drawn. SheetPainter then draws headers and tiles,
 * turning top-down positions into the renderer's bottom-up ones.
 */
#include "tools/contact_sheet/contact_sheet.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/font_registry.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/text_layout.h"
#include "tools/nonogram/content_rules.h"
#include "nonogram/picture.h"
#include "tools/puzzle_tool/catalogue.h"

namespace puzzle_tool {
namespace {

constexpr int kMargin = 20;
constexpr int kBox = 180;       // side of one picture of a normal stage
constexpr int kGap = 12;        // between the two pictures of a tile
constexpr int kPad = 10;        // around a tile's pictures
constexpr int kCaption = 46;    // two lines of caption under the pictures
constexpr int kHeader = 44;     // a chapter's title
constexpr int kColumns = 4;     // normal tiles per row; a big stage takes two
// 2 * 180 + 12 + 2 * 10 = 392 pixels, which makes the sheet 2 * 20 + 4 * 392 = 1608 pixels wide.
constexpr int kTileWidth = 2 * kBox + kGap + 2 * kPad;
constexpr int kSheetWidth = 2 * kMargin + kColumns * kTileWidth;

const eng::Color kInk = eng::Color::FromBytes(32, 32, 32);
const eng::Color kGrid = eng::Color::FromBytes(214, 214, 214);
const eng::Color kGridFifth = eng::Color::FromBytes(150, 150, 150);
const eng::Color kPanelEdge = eng::Color::FromBytes(224, 48, 48);
const eng::Color kPaper = eng::Color::FromBytes(255, 255, 255);
const eng::Color kBackdrop = eng::Color::FromBytes(236, 238, 242);
// Stands in for transparent pixels in the colour picture, so that they can be told from pixels
// that are really white.
const eng::Color kChecker[2] = {eng::Color::FromBytes(226, 226, 226),
                                eng::Color::FromBytes(244, 244, 244)};

// One entry of the sheet: a normal stage, or a big stage with all its panels.
struct Entry {
  std::string title;
  std::string details;
  nonogram::PixelRect rect;  // in the total picture, bottom-left origin
  // Stays 1 for a normal stage: Picture divides by the panel counts, and with 1 it draws no panel
  // edges.
  int xPanels = 1;
  int yPanels = 1;
  bool big = false;
};

struct Section {
  std::string title;
  std::vector<Entry> entries;
};

// Joins the texts in their stored order, so "Cat" and "Katze" become "Cat / Katze".
std::string Names(const JsonClass::LocalizedTexts& name) {
  std::string text;
  for (const std::string& part : name) text += (text.empty() ? "" : " / ") + part;
  return text;
}

std::string Size(int width, int height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

// Compares the formatted texts, not the numbers behind them, so values that round to the same text
// show once and not as a range.
std::string Range(const std::string& low, const std::string& high) {
  return low == high ? low : low + "-" + high;
}

// Rates the clues that the stage's rectangle of the total picture produces. Callers check with
// Inside or BigStageFits first that the rectangle lies in the picture.
nonogram::StageRating Rate(const nonogram::Picture& total, const JsonClass::StageInfo& stage) {
  return nonogram::RateByLines(
      nonogram::PuzzleFromPicture(total, {stage.x, stage.y, stage.width, stage.height}));
}

// The size test matters beyond the bounds: Picture divides by the longer side, which would be 0
// for a 0 x 0 stage.
bool Inside(const nonogram::Picture& total, const JsonClass::StageInfo& stage) {
  return stage.width >= 1 && stage.height >= 1 &&
         total.Contains({stage.x, stage.y, stage.width, stage.height});
}

Entry NormalEntry(const nonogram::Picture& total, const JsonClass::StageInfo& stage) {
  const nonogram::StageRating rating = Rate(total, stage);
  Entry entry;
  entry.title = stage.uniqueKey + "  " + Names(stage.name);
  entry.details = Size(stage.width, stage.height) + "   fill " +
                  nonogram::Percent(rating.FillShare()) + "   passes " +
                  std::to_string(rating.passes) + "   difficulty " +
                  nonogram::OneDecimal(rating.difficulty);
  entry.rect = {stage.x, stage.y, stage.width, stage.height};
  return entry;
}

// The panels lie side by side in the total picture; the top-left one starts the joined
// rectangle and the bottom row ends it.
Entry BigEntry(const nonogram::Picture& total, const JsonClass::BigStage& big) {
  Entry entry;
  entry.big = true;
  entry.xPanels = big.xCount;
  entry.yPanels = big.yCount;
  // The low marks start high and the high marks start at 0, so the first panel replaces them.
  // BigStageFits has made sure that there is at least one panel, which front and back below need
  // too.
  double minFill = 1.0, maxFill = 0.0, minDifficulty = 1e9, maxDifficulty = 0.0;
  int minPasses = 1 << 30, maxPasses = 0;
  for (const JsonClass::StageInfo& panel : big.stageInfos) {
    const nonogram::StageRating rating = Rate(total, panel);
    minFill = std::min(minFill, rating.FillShare());
    maxFill = std::max(maxFill, rating.FillShare());
    minPasses = std::min(minPasses, rating.passes);
    maxPasses = std::max(maxPasses, rating.passes);
    minDifficulty = std::min(minDifficulty, rating.difficulty);
    maxDifficulty = std::max(maxDifficulty, rating.difficulty);
  }
  const JsonClass::StageInfo& first = big.stageInfos.front();
  const JsonClass::StageInfo& last = big.stageInfos.back();
  // With 2 x 2 panels of 5 x 5, the first at (0, 5) and the last at (5, 0), this gives x 0, y 0,
  // width 5 + 5 - 0 = 10 and height 5 + 5 - 0 = 10. The y comes from the last panel because y
  // grows upwards.
  entry.rect = {first.x, last.y, last.x + last.width - first.x, first.y + first.height - last.y};
  entry.title = first.uniqueKey + "-" + last.uniqueKey + "  " + Names(big.name);
  entry.details = Size(entry.rect.width, entry.rect.height) + " in " +
                  Size(big.xCount, big.yCount) + " panels of " + Size(first.width, first.height) +
                  "   fill " + Range(nonogram::Percent(minFill), nonogram::Percent(maxFill)) +
                  "   passes " + Range(std::to_string(minPasses), std::to_string(maxPasses)) +
                  "   difficulty " +
                  Range(nonogram::OneDecimal(minDifficulty), nonogram::OneDecimal(maxDifficulty));
  return entry;
}

// BigEntry relies on this check. Counts of at least 1 that match the list guarantee a first and a
// last panel, and the product is taken in long long because two large counts from a file could
// overflow int.
bool BigStageFits(const nonogram::Picture& total, const JsonClass::BigStage& big) {
  if (big.xCount < 1 || big.yCount < 1 ||
      static_cast<long long>(big.stageInfos.size()) !=
          static_cast<long long>(big.xCount) * big.yCount) {
    return false;
  }
  return std::all_of(big.stageInfos.begin(), big.stageInfos.end(),
                     [&total](const JsonClass::StageInfo& panel) { return Inside(total, panel); });
}

// Top-down layout on a sheet of known height, drawn bottom-up as the renderer wants.
class SheetPainter {
 public:
  // The painter keeps references only, so the renderer, font and images must outlive it. The
  // height must be the one the renderer was created with, or everything shifts vertically.
  SheetPainter(eng::Renderer& renderer, eng::Font& font, const eng::Image& colours,
               const nonogram::Picture& cells, int height)
      : renderer_(renderer), font_(font), colours_(colours), cells_(cells), height_(height) {}

  // Takes a distance from the top and passes on the bottom edge. On a sheet 792 high, a box at top
  // 20 with height 44 starts at 792 - 20 - 44 = 728.
  void Rect(int left, int top, int width, int height, const eng::Color& color) {
    renderer_.DrawRect({static_cast<float>(left), static_cast<float>(height_ - top - height),
                        static_cast<float>(width), static_cast<float>(height)},
                       color);
  }

  void Text(int left, int top, int width, const std::string& text, int size,
            const eng::Color& color) {
    eng::TextSettings settings;
    settings.pixelSize = size;
    // The box is 8 pixels taller than the font size, and wrapping is off so that a long caption
    // cannot break into a second line over what lies below.
    settings.box = {static_cast<float>(left), static_cast<float>(height_ - top - size - 8),
                    static_cast<float>(width), static_cast<float>(size + 8)};
    settings.wrap = false;
    renderer_.DrawText(eng::LayoutText(font_, text, settings), color);
  }

  // The picture's cells in a box of `box` pixels: in ink on paper, or in their colours.
  void Picture(const Entry& entry, int left, int top, int box, bool colour) {
    const nonogram::PixelRect& r = entry.rect;
    // Whole pixels per cell keep the cells equal; what is left over is split into margins. A 10 x
    // 10 big stage in a box of 376 gets cells of 37 pixels, fills 370 and starts 3 pixels in.
    const int cell = std::max(1, box / std::max(r.width, r.height));
    const int x0 = left + (box - cell * r.width) / 2;
    const int y0 = top + (box - cell * r.height) / 2;
    // Below 5 pixels per cell, grid lines would cover too much of the cells. In a normal box of
    // 180 the grid therefore appears up to a side of 36 cells.
    const bool lines = !colour && cell >= 5;
    for (int row = 0; row < r.height; ++row) {
      // For a stage at y 10 with height 5, row 0 at the top reads picture row 14 and row 4 reads
      // picture row 10.
      const int py = r.y + r.height - 1 - row;  // picture rows count from the bottom
      for (int column = 0; column < r.width; ++column) {
        const int px = r.x + column;
        eng::Color color;
        if (colour) {
          const eng::Rgba8 pixel = colours_.GetPixel(px, py);
          // Any pixel that is not fully transparent is drawn with alpha 255, so partial
          // transparency does not mix its colour with the paper underneath.
          color = pixel.a == 0 ? kChecker[(row + column) % 2] : eng::ToColor({pixel.r, pixel.g, pixel.b, 255});
        } else {
          color = cells_.IsCell(px, py) ? kInk : kPaper;
        }
        Rect(x0 + column * cell, y0 + row * cell, cell, cell, color);
      }
    }
    if (lines) {
      // The loop includes the width itself to draw the closing edge. Lines go over the cells, so
      // they must come after them.
      for (int i = 0; i <= r.width; ++i) {
        Rect(x0 + i * cell, y0, 1, cell * r.height, i % 5 == 0 ? kGridFifth : kGrid);
      }
      for (int i = 0; i <= r.height; ++i) {
        Rect(x0, y0 + i * cell, cell * r.width, 1, i % 5 == 0 ? kGridFifth : kGrid);
      }
    }
    // Equal panels are assumed here. Each edge is 2 pixels thick and starts 1 pixel before the
    // border, so it covers both sides, and it is drawn last to stay visible over the grid.
    const int panelWidth = r.width / entry.xPanels;
    const int panelHeight = r.height / entry.yPanels;
    for (int i = 1; i < entry.xPanels; ++i) {
      Rect(x0 + i * panelWidth * cell - 1, y0, 2, cell * r.height, kPanelEdge);
    }
    for (int i = 1; i < entry.yPanels; ++i) {
      Rect(x0, y0 + i * panelHeight * cell - 1, cell * r.width, 2, kPanelEdge);
    }
  }

 private:
  eng::Renderer& renderer_;
  eng::Font& font_;
  const eng::Image& colours_;
  const nonogram::Picture& cells_;
  int height_;
};

// Points into a Section's entries, so the sections must not change between Layout and the drawing.
struct Placed {
  const Entry* entry;
  int left;
  int top;
  int box;
};

// Flows the tiles row by row; returns the sheet's height.
int Layout(const std::vector<Section>& sections, std::vector<Placed>& placed,
           std::vector<std::pair<const Section*, int>>& headers) {
  int top = kMargin;
  for (const Section& section : sections) {
    headers.emplace_back(&section, top);
    top += kHeader;
    int column = 0;
    int rowHeight = 0;
    for (const Entry& entry : section.entries) {
      const int span = entry.big ? 2 : 1;
      // After three normal tiles a big stage would need columns 4 and 5, so it opens a new row.
      // With five normal tiles, the big one fits beside the fifth.
      if (column + span > kColumns) {
        top += rowHeight;
        column = 0;
        rowHeight = 0;
      }
      const int tileWidth = span * kTileWidth;
      const int box = (tileWidth - 2 * kPad - kGap) / 2;
      placed.push_back({&entry, kMargin + column * kTileWidth, top, box});
      // A row is as high as its tallest tile: 180 + 20 + 46 = 246 for normal stages, 376 + 20 + 46
      // = 442 once a big one joins.
      rowHeight = std::max(rowHeight, box + 2 * kPad + kCaption);
      column += span;
    }
    // The last row has not been added inside the loop, since only a wrap does that. A section
    // without entries adds just the margin below its header.
    top += rowHeight + kMargin;
  }
  return top + kMargin;
}

}  // namespace

nonogram::Result<eng::Image> DrawContactSheet(const std::filesystem::path& resourceDir,
                                              std::optional<int> chapter) {
  std::vector<std::string> faults;
  const Catalogue catalogue = LoadCatalogue(resourceDir, faults);
  if (catalogue.chapters.empty()) {
    return nonogram::Failure{resourceDir.string() + ": no chapter files to draw"};
  }
  if (chapter && (*chapter < 0 || *chapter >= static_cast<int>(catalogue.chapters.size()))) {
    return nonogram::Failure{"there is no chapter " + std::to_string(*chapter) + "; the folder has " +
                             std::to_string(catalogue.chapters.size())};
  }
  const std::filesystem::path totalPath = resourceDir / "TotalPicture.png";
  const eng::Result<eng::Image> colours = eng::LoadImageFile(totalPath);
  if (!colours) return nonogram::Failure{totalPath.string() + ": " + colours.error().message};
  const auto cells = nonogram::LoadPicture(totalPath);
  if (!cells.ok()) return nonogram::Failure{cells.error().message};

  eng::FontRegistry fonts;
  const std::filesystem::path builtFont = resourceDir / "Fonts" / "NotoSansCJK-Regular.ttc";
  // A font in the resource folder is preferred; the system's path is used only when that file does
  // not exist.
  const std::filesystem::path fontPath =
      std::filesystem::exists(builtFont) ? builtFont
                                         : std::filesystem::path(eng::kSystemCjkFontPath);
  if (const eng::Status registered = fonts.RegisterCjkCollection(fontPath); !registered) {
    return nonogram::Failure{"no font for the captions: " + registered.error().message};
  }

  std::vector<Section> sections;
  for (std::size_t c = 0; c < catalogue.chapters.size(); ++c) {
    // Skipping by index, not picking one record, keeps the chapter's real number in its title.
    if (chapter && static_cast<int>(c) != *chapter) continue;
    const JsonClass::Chapter& record = catalogue.chapters[c];
    Section section;
    section.title = "Chapter " + std::to_string(c) + "  " + Names(record.name);
    for (const JsonClass::StageInfo& stage : record.normalStages) {
      // A stage that does not fit the total picture is left out, and the rest of the chapter is
      // still drawn.
      if (Inside(cells.value(), stage)) section.entries.push_back(NormalEntry(cells.value(), stage));
    }
    for (const JsonClass::BigStage& big : record.bigStages) {
      if (BigStageFits(cells.value(), big)) section.entries.push_back(BigEntry(cells.value(), big));
    }
    sections.push_back(std::move(section));
  }

  std::vector<Placed> placed;
  std::vector<std::pair<const Section*, int>> headers;
  // Called only when the section list is complete, because the placements and headers hold
  // pointers into it and a growing vector would move its elements.
  const int height = Layout(sections, placed, headers);
  auto made = eng::CreateHeadlessRenderer(kSheetWidth, height);
  if (!made) return nonogram::Failure{"cannot draw the sheet: " + made.error().message};
  const std::unique_ptr<eng::Renderer> renderer = std::move(made).value();
  renderer->BeginFrame(kBackdrop);
  SheetPainter painter(*renderer, *fonts.Default(), colours.value(), cells.value(), height);
  for (const auto& [section, top] : headers) {
    painter.Text(kMargin, top + 4, kSheetWidth - 2 * kMargin, section->title, 26, kInk);
  }
  for (const Placed& p : placed) {
    const int width = 2 * p.box + kGap + 2 * kPad;
    // The paper is inset by 4 pixels left and right and ends 8 pixels short of the tile, which
    // leaves strips of backdrop between neighbours. It must be drawn before the pictures and
    // captions on it.
    painter.Rect(p.left + 4, p.top, width - 8, p.box + 2 * kPad + kCaption - 8, kPaper);
    painter.Picture(*p.entry, p.left + kPad, p.top + kPad, p.box, false);
    painter.Picture(*p.entry, p.left + kPad + p.box + kGap, p.top + kPad, p.box, true);
    const int captionTop = p.top + kPad + p.box + 2;
    painter.Text(p.left + kPad, captionTop, width - 2 * kPad, p.entry->title, 15, kInk);
    painter.Text(p.left + kPad, captionTop + 19, width - 2 * kPad, p.entry->details, 13,
                 kGridFifth * eng::Color(0.6f, 0.6f, 0.6f));
  }
  // The image is read after all drawing and while the frame is still open.
  eng::Image sheet = renderer->ReadFrame();
  renderer->EndFrame();
  return sheet;
}

}  // namespace puzzle_tool
