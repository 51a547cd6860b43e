/*
 * Checks the drawn interface pieces by measuring their pixels instead of comparing them with
 * stored pictures, so a change of style passes as long as the pieces still work. Sliced pieces
 * must stretch without visible change, stand-alone pictures and icons must stay clear of their
 * edges, and the assembled kit must offer the names the scenes use. The small helpers at the top
 * do the measuring for all of these.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>

#include "tools/content_builder/content_error.h"
#include "tools/content_builder/kit/icon_font.h"
#include "tools/content_builder/kit/interface_kit.h"
#include "tools/content_builder/kit/kit_art.h"

namespace content::kit {
namespace {

int Alpha(const eng::Image& image, int x, int y) { return image.GetPixel(x, y).a; }

// Takes the largest gap of the four channels, not their sum: (10, 20, 30, 255) against (12, 15,
// 30, 255) gives 5. The bytes are promoted to int before subtracting, so a negative difference
// does not wrap.
int ChannelGap(eng::Rgba8 a, eng::Rgba8 b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

// The largest difference between pixels of the stretchable middle: along each row
// between the left and right borders, along each column between the bottom and top.
int MiddleVariation(const Art& art) {
  // Row 0 is the bottom. With a width of 40 and side borders of 16, x0 is 16 and x1 is 24, so
  // columns 17 to 23 are compared with column 16.
  const eng::Image& image = art.image;
  const int x0 = static_cast<int>(art.border.left), x1 = image.Width() - static_cast<int>(art.border.right);
  const int y0 = static_cast<int>(art.border.bottom), y1 = image.Height() - static_cast<int>(art.border.top);
  int worst = 0;
  // Runs over the full height because the top and bottom strips stretch sideways as well.
  // Comparing with the first middle pixel, not with the neighbour, lets a slow gradient add up and
  // show.
  for (int y = 0; y < image.Height(); ++y)
    for (int x = x0 + 1; x < x1; ++x) worst = std::max(worst, ChannelGap(image.GetPixel(x, y), image.GetPixel(x0, y)));
  for (int x = 0; x < image.Width(); ++x)
    for (int y = y0 + 1; y < y1; ++y) worst = std::max(worst, ChannelGap(image.GetPixel(x, y), image.GetPixel(x, y0)));
  return worst;
}

// A partly transparent pixel anywhere is enough; a picture with only hard edges has none.
bool HasSoftEdge(const eng::Image& image) {
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x)
      if (const int a = Alpha(image, x, y); a > 0 && a < 255) return true;
  return false;
}

// Ink in the outermost rows or columns suggests that the drawing was cut off by the picture's
// edge.
bool OuterRingClear(const eng::Image& image) {
  for (int x = 0; x < image.Width(); ++x)
    if (Alpha(image, x, 0) != 0 || Alpha(image, x, image.Height() - 1) != 0) return false;
  for (int y = 0; y < image.Height(); ++y)
    if (Alpha(image, 0, y) != 0 || Alpha(image, image.Width() - 1, y) != 0) return false;
  return true;
}

// `make` is called inside the loop, so a failure while drawing is reported under the piece's name.
// `solidMiddle` is false for a piece that has to be hollow.
struct SlicedCase {
  const char* name;
  std::function<Art()> make;
  bool solidMiddle;
};

TEST(KitArt, SlicedPiecesStretchInTheMiddleAndKeepRoundCornersClear) {
  const SlicedCase cases[] = {
      {"button face", [] { return ButtonFace(16, 4); }, true},
      {"round face", [] { return ButtonFace(30, 4); }, true},
      {"window", [] { return WindowFace(28); }, true},
      {"frame", [] { return OutlineFrame(16, 3); }, false},
      {"glow", [] { return SoftGlow(24); }, true},
      {"stage face", [] { return StageFace(12); }, true},
  };
  for (const SlicedCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Art art = c.make();
    const eng::Image& image = art.image;
    // Without borders the piece is not sliced and the checks below would mean nothing, so this one
    // ends the test.
    ASSERT_FALSE(art.border.IsZero());
    // Something is left to stretch between the borders.
    EXPECT_GE(image.Width() - art.border.left - art.border.right, 2);
    EXPECT_GE(image.Height() - art.border.bottom - art.border.top, 2);
    // A difference of one level is accepted as rounding. A middle only one pixel wide would give 0
    // here whatever it held, which is why the sizes are checked first.
    EXPECT_LE(MiddleVariation(art), 1);
    // Outside the rounded corners nothing is drawn; the edges are anti-aliased.
    for (auto [x, y] : {std::pair{0, 0}, {image.Width() - 1, 0}, {0, image.Height() - 1}, {image.Width() - 1, image.Height() - 1}})
      EXPECT_EQ(Alpha(image, x, y), 0) << x << "," << y;
    EXPECT_TRUE(HasSoftEdge(image));
    const int cx = image.Width() / 2, cy = image.Height() / 2;
    if (c.solidMiddle) EXPECT_EQ(Alpha(image, cx, cy), 255);
    else EXPECT_EQ(Alpha(image, cx, cy), 0);
  }
}

TEST(KitArt, ButtonFaceIsLitFromAboveAndStandsOnADarkerLip) {
  const Art face = ButtonFace(16, 4);
  const int x = face.image.Width() / 2;
  // y counts from the bottom: this pixel lies 10 units under the top edge and the next one a
  // single unit above the bottom, within the lip of 4. The middle column stays clear of the round
  // corners.
  const eng::Rgba8 top = face.image.GetPixel(x, face.image.Height() - 10 * kArtScale);
  const eng::Rgba8 lip = face.image.GetPixel(x, kArtScale);
  EXPECT_GT(top.r, lip.r + 30);
  // The lip belongs to the bottom border, so it keeps its height when the face stretches.
  EXPECT_GE(face.border.bottom, 4 * kArtScale + face.border.top - 1);
}

TEST(KitArt, StandAlonePicturesAreWhollyInsideTheirPicture) {
  const std::pair<const char*, Art> cases[] = {
      {"heart full", Heart(true, 44)},   {"heart empty", Heart(false, 44)}, {"spark", StarSpark(64)},
      {"ring", BurstRing(160, 5)},       {"dot on", PageDot(true, 18)},     {"dot off", PageDot(false, 18)},
  };
  for (const auto& [name, art] : cases) {
    SCOPED_TRACE(name);
    // These are drawn whole, so they must not carry borders that would get them sliced.
    EXPECT_TRUE(art.border.IsZero());
    EXPECT_TRUE(OuterRingClear(art.image)) << "cut off at an edge";
    EXPECT_TRUE(HasSoftEdge(art.image));
  }
  // The ring is hollow; the off dot is a ring, the on dot is filled.
  const Art ring = BurstRing(160, 5);
  // The ring's middle may hold a faint trace, up to a quarter of full alpha, while the off dot
  // below must be fully clear there.
  EXPECT_LT(Alpha(ring.image, ring.image.Width() / 2, ring.image.Height() / 2), 64);
  const Art off = PageDot(false, 18), on = PageDot(true, 18);
  EXPECT_EQ(Alpha(off.image, off.image.Width() / 2, off.image.Height() / 2), 0);
  EXPECT_EQ(Alpha(on.image, on.image.Width() / 2, on.image.Height() / 2), 255);
  // A lost life is grey, a life is red.
  const eng::Rgba8 full = Heart(true, 44).image.GetPixel(66, 50), empty = Heart(false, 44).image.GetPixel(66, 50);
  // Both hearts are read at the same pixel. Red has to lead green by more than 100 levels, and
  // grey means the two channels are nearly equal.
  EXPECT_GT(full.r, full.g + 100);
  EXPECT_LT(std::abs(empty.r - empty.g), 20);
}

TEST(IconFont, ReadsCodepointsAndDrawsIconsInsideTheirSquare) {
  // The sample has a tab indent, a trailing comma and a name that starts with a digit. The
  // hexadecimal e037 has to come back as that code point.
  EXPECT_EQ(ParseIconCodepoints("$x: (\n\t\"play_arrow\": e037,\n\t\"3d_rotation\": e84d,\n);")
                .at("play_arrow"),
            U'\ue037');
  const IconFont icons = IconFont::Load();
  for (const std::string& name : InterfaceIconNames()) {
    SCOPED_TRACE(name);
    const eng::Image icon = icons.Icon(name, 144);
    ASSERT_EQ(icon.Width(), 144);
    EXPECT_TRUE(OuterRingClear(icon));
    // Material icons keep a margin of 2/24 of the square: the ink sits around the middle.
    double inkX = 0, inkY = 0, ink = 0;
    // Finds the centre of the ink as an average weighted by alpha: 255 at x = 60 and 85 at x = 100
    // give (15300 + 8500) / 340 = 70.
    for (int y = 0; y < 144; ++y)
      for (int x = 0; x < 144; ++x) {
        const double a = Alpha(icon, x, y);
        inkX += a * x;
        inkY += a * y;
        ink += a;
      }
    // An icon without ink would make the divisions below 0 / 0, so the test stops first.
    ASSERT_GT(ink, 0);
    // The centre may lie anywhere from 42 to 102, since many icons are lopsided by design.
    EXPECT_NEAR(inkX / ink, 72, 30);
    EXPECT_NEAR(inkY / ink, 72, 30);
  }
  EXPECT_THROW(icons.Icon("no_such_icon", 48), ContentError);
}

TEST(InterfaceKit, NamesEveryPieceTheScenesAskFor) {
  const std::vector<NamedSprite> kit = BuildInterfaceKit(IconFont::Load());
  std::set<std::string> names;
  // insert reports false for a name already in the set, so this also catches two pieces sharing a
  // name.
  for (const NamedSprite& sprite : kit) EXPECT_TRUE(names.insert(sprite.name).second) << sprite.name;
  // A minimum, not the full list: extra pieces in the kit do not fail the test.
  for (const char* name : {"face", "face_round", "window", "frame", "glow", "dot_on", "dot_off", "heart_full",
                           "heart_empty", "spark", "ring", "stage_face", "locked_card", "icon_play_arrow",
                           "icon_lock", "icon_photo_library", "icon_save_alt"})
    EXPECT_TRUE(names.contains(name)) << name;
}

}  // namespace
}  // namespace content::kit
