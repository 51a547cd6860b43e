/*
 * Walks the structures of a TrueType, OpenType or collection file that stb_truetype will read
 * later, and reports the first offset, count or nesting that breaks the bounds. A request goes
 * through CheckFontCollection for the number of faces, FaceStart for the place of the one wanted,
 * and a FaceCheck for that face, either in a short form for the names or in full. The full form
 * depends on its order: the directory fills the table map, the metrics set the glyph count, and
 * the outline checks use both. Positions are absolute file offsets held in 64 bits, so sums of the
 * file's 16-bit and 32-bit fields do not wrap.
 */
#include "engine/gfx/font_file_check.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <vector>

namespace eng {
namespace {

using Bytes = std::span<const std::uint8_t>;
using u64 = std::uint64_t;

// Big-endian reads; every read is preceded by a bounds check, and out of range reads 0.
class Data {
 public:
  explicit Data(Bytes bytes) : bytes_(bytes) {}
  u64 size() const { return bytes_.size(); }
  // Compares with what is left after the offset rather than adding, so a huge length cannot wrap
  // round: in 100 bytes, offset 90 with length 20 fails because 20 > 10.
  bool Has(u64 offset, u64 length) const { return offset <= size() && length <= size() - offset; }
  std::uint32_t U8(u64 at) const { return at < size() ? bytes_[at] : 0u; }
  std::uint32_t U16(u64 at) const { return (U8(at) << 8) | U8(at + 1); }
  // The cast through 16 bits restores the sign: 0xFFFF reads as -1, which is how a composite glyph
  // shows itself.
  std::int32_t I16(u64 at) const { return static_cast<std::int16_t>(U16(at)); }
  std::uint32_t U32(u64 at) const { return (U16(at) << 16) | U16(at + 2); }
  std::uint32_t Tag(u64 at) const { return U32(at); }

 private:
  Bytes bytes_;
};

// Takes exactly four characters and the terminator, so a tag of the wrong length does not compile.
// "OTTO" becomes 0x4F54544F.
constexpr std::uint32_t TagOf(const char (&name)[5]) {
  return (static_cast<std::uint32_t>(static_cast<unsigned char>(name[0])) << 24) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(name[1])) << 16) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(name[2])) << 8) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(name[3]));
}

// A single font, as the library recognises one.
bool IsSingleFont(const Data& d) {
  const std::uint32_t tag = d.Tag(0);
  return tag == 0x00010000 || tag == TagOf("1\0\0\0") || tag == TagOf("typ1") || tag == TagOf("OTTO") ||
         tag == TagOf("true");
}

// A stretch of the file. Besides whole tables it describes single glyphs and DICTs, so the same
// Has keeps reads inside those too.
struct Table {
  u64 offset = 0;
  u64 length = 0;
  bool present = false;
  u64 end() const { return offset + length; }
  // `at` is a file position, not one relative to the table. With offset 100 and length 50,
  // Has(140, 10) holds, Has(140, 11) does not, and Has(150, 0) holds.
  bool Has(u64 at, u64 bytes) const { return at >= offset && at <= end() && bytes <= end() - at; }
};

// Checks one face; every method gives the first problem found.
class FaceCheck {
 public:
  FaceCheck(const Data& d, u64 start) : d_(d), start_(start) {}

  // What a face needs before its names are read: every table inside the file and the
  // name records inside the name table.
  Status RunDirectory() {
    // A Status tests true when it is Ok, so `!problem` is the branch with an error.
    if (Status problem = ReadDirectory(); !problem) return problem;
    return CheckNames();
  }

  Status Run() {
    if (Status problem = ReadDirectory(); !problem) return problem;
    for (const char* required : {"cmap", "head", "hhea", "hmtx", "maxp"})
      if (!tables_[TagOf4(required)].present) return Error{std::string("it has no ") + required + " table"};
    // Sets glyphCount_, which the outline checks need, and ensures that head is long enough for
    // the loca format read there.
    if (Status problem = CheckMetrics(); !problem) return problem;
    if (Status problem = CheckCharacterMap(); !problem) return problem;
    if (Status problem = CheckNames(); !problem) return problem;
    if (Status problem = CheckKerning(); !problem) return problem;
    if (Status problem = CheckPairPositioning(); !problem) return problem;
    // A face with both kinds of outline is judged by glyf alone, and its CFF table is not looked
    // at.
    if (Find("glyf").present) return CheckTrueTypeOutlines();
    if (!Find("CFF ").present) return Error{"it has neither TrueType nor CFF outlines"};
    return CheckCffOutlines();
  }

 private:
  // Does at run time what TagOf does for literals, for names that arrive as plain pointers.
  static std::uint32_t TagOf4(const char* name) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(name[0])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(name[1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(name[2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(name[3]));
  }
  // A missing table is inserted as an empty one with `present` false. Map entries do not move, so
  // callers may hold several of these references at once.
  const Table& Find(const char* name) { return tables_[TagOf4(name)]; }

  Status ReadDirectory() {
    if (!d_.Has(start_, 12)) return Error{"its table directory lies outside the file"};
    const u64 count = d_.U16(start_ + 4);
    if (!d_.Has(start_ + 12, 16 * count)) return Error{"its table directory lies outside the file"};
    for (u64 i = 0; i < count; ++i) {
      // A 12-byte header is followed by 16-byte records: tag at 0, offset at 8, length at 12. The
      // checksum at 4 is not compared.
      const u64 record = start_ + 12 + 16 * i;
      Table table{d_.U32(record + 8), d_.U32(record + 12), true};
      if (!d_.Has(table.offset, table.length)) {
        std::string tag;
        for (int k = 0; k < 4; ++k) tag += static_cast<char>(d_.U8(record + static_cast<u64>(k)));
        while (!tag.empty() && tag.back() == ' ') tag.pop_back();
        return Error{"its " + tag + " table lies outside the file (the file may be cut short)"};
      }
      // The library takes the first table of a name.
      tables_.try_emplace(d_.Tag(record), table);
    }
    return Status::Ok();
  }

  Status CheckMetrics() {
    const Table& head = Find("head");
    const Table& hhea = Find("hhea");
    const Table& maxp = Find("maxp");
    const Table& hmtx = Find("hmtx");
    if (head.length < 54) return Error{"its head table is too short"};
    const std::uint32_t unitsPerEm = d_.U16(head.offset + 18);
    // An em of zero would make the scale from font units to pixels a division by zero.
    if (unitsPerEm < 16 || unitsPerEm > 16384) return Error{"its em square of " + std::to_string(unitsPerEm) + " units is not usable"};
    if (hhea.length < 36) return Error{"its hhea table is too short"};
    if (maxp.length < 6) return Error{"its maxp table is too short"};
    glyphCount_ = d_.U16(maxp.offset + 4);
    const u64 longMetrics = d_.U16(hhea.offset + 34);
    // Glyphs past the long records take their advance from the last of these, so there has to be
    // at least one.
    if (longMetrics == 0 && glyphCount_ > 0) return Error{"its hhea table counts no glyph metrics"};
    const u64 shortMetrics = glyphCount_ > longMetrics ? glyphCount_ - longMetrics : 0;
    // Long records take 4 bytes and the remaining glyphs 2 each: 100 glyphs with 90 long records
    // need 360 + 20 = 380 bytes.
    if (hmtx.length < 4 * longMetrics + 2 * shortMetrics) return Error{"its hmtx table is too short for its glyphs"};
    return Status::Ok();
  }

  // The library maps characters through the last Unicode subtable it finds.
  Status CheckCharacterMap() {
    const Table& cmap = Find("cmap");
    if (!cmap.Has(cmap.offset, 4)) return Error{"its cmap table is too short"};
    const u64 count = d_.U16(cmap.offset + 2);
    if (!cmap.Has(cmap.offset + 4, 8 * count)) return Error{"its cmap table lists more subtables than it holds"};
    std::optional<u64> chosen;
    for (u64 i = 0; i < count; ++i) {
      const u64 record = cmap.offset + 4 + 8 * i;
      const std::uint32_t platform = d_.U16(record), encoding = d_.U16(record + 2);
      // Overwrites an earlier match, so the last one wins, as in the library. The offset is
      // relative to the cmap table and still unchecked here.
      if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) chosen = cmap.offset + d_.U32(record + 4);
    }
    if (!chosen) return Error{"it maps no Unicode characters"};
    return CheckCharacterSubtable(cmap, *chosen);
  }

  Status CheckCharacterSubtable(const Table& cmap, u64 at) {
    // `at` comes from the file and may point anywhere. Each case therefore makes sure of its fixed
    // header before it trusts a count read from it.
    const Error kDamaged{"its Unicode character map is damaged"};
    if (!cmap.Has(at, 4)) return kDamaged;
    switch (d_.U16(at)) {
      case 0:
        // Format 0 states its own length, which must cover at least its 6 header bytes and stay
        // inside cmap.
        if (!cmap.Has(at, std::max<u64>(6, d_.U16(at + 2)))) return kDamaged;
        return Status::Ok();
      case 6:
        if (!cmap.Has(at, 10) || !cmap.Has(at, 10 + 2 * u64{d_.U16(at + 8)})) return kDamaged;
        return Status::Ok();
      case 12:
      case 13:
        // The group count has 32 bits; multiplied as u64 it cannot wrap to a small size that would
        // pass.
        if (!cmap.Has(at, 16) || !cmap.Has(at, 16 + 12 * u64{d_.U32(at + 12)})) return kDamaged;
        return Status::Ok();
      case 4:
        return CheckSegmentMap(cmap, at) ? Status::Ok() : Status(kDamaged);
      default:
        return Error{"its Unicode character map is of a kind this game cannot read"};
    }
  }

  // The library binary-searches with the file's own search fields, so they must be the
  // exact ones for the segment count, and every glyph index array entry a segment can
  // reach must lie in the table.
  bool CheckSegmentMap(const Table& cmap, u64 at) {
    if (!cmap.Has(at, 14)) return false;
    const u64 segments = d_.U16(at + 6) / 2;
    if (segments == 0 || d_.U16(at + 6) % 2 != 0) return false;
    // Finds the largest power of two not above the segment count. For 5 segments that is 4 with
    // log 2, so the three search fields must hold 8, 2 and 2.
    u64 power = 1, log = 0;
    while (power * 2 <= segments) power *= 2, ++log;
    if (d_.U16(at + 8) != 2 * power || d_.U16(at + 10) != log || d_.U16(at + 12) != 2 * segments - 2 * power) return false;
    // After the 14-byte header come the end codes, 2 bytes of padding, the start codes, the deltas
    // and the range offsets, each 2 bytes per segment: 16 + 8 * segments in all.
    const u64 ends = at + 14, starts = ends + 2 * segments + 2, rangeOffsets = starts + 4 * segments;
    if (!cmap.Has(at, 16 + 8 * segments)) return false;
    for (u64 i = 0; i < segments; ++i) {
      const u64 end = d_.U16(ends + 2 * i), start = d_.U16(starts + 2 * i), offset = d_.U16(rangeOffsets + 2 * i);
      // With offset 0 the glyph comes from the delta alone and no array is read; with start above
      // end no character falls in the segment.
      if (offset == 0 || start > end) continue;
      // The offset counts from the place of its own field. A segment from 0x20 to 0x7E has 95
      // characters and needs 190 bytes there.
      if (!cmap.Has(rangeOffsets + 2 * i + offset, 2 * (end - start) + 2)) return false;
    }
    return true;
  }

  Status CheckNames() {
    const Table& name = Find("name");
    // A face without names is accepted; FaceName then gives an empty string.
    if (!name.present) return Status::Ok();
    if (name.length < 6) return Error{"its name table is too short"};
    const u64 count = d_.U16(name.offset + 2), strings = name.offset + d_.U16(name.offset + 4);
    if (!name.Has(name.offset + 6, 12 * count)) return Error{"its name table lists more names than it holds"};
    for (u64 i = 0; i < count; ++i) {
      const u64 record = name.offset + 6 + 12 * i;
      // Held against the whole file rather than the name table, so strings that run past the table
      // but stay in the file pass.
      if (!d_.Has(strings + d_.U16(record + 10), d_.U16(record + 8))) return Error{"a name of its name table lies outside the file"};
    }
    return Status::Ok();
  }

  Status CheckKerning() {
    const Table& kern = Find("kern");
    if (!kern.present) return Status::Ok();
    if (kern.length < 4) return Error{"its kern table is too short"};
    if (d_.U16(kern.offset + 2) < 1) return Status::Ok();
    if (kern.length < 10) return Error{"its kern table is too short"};
    // Just the first subtable matters, and just when it is a plain horizontal pair list; other
    // kinds give no kerning and pass unchecked.
    if (d_.U16(kern.offset + 8) != 1) return Status::Ok();
    // 18 bytes of headers and 6 per pair, so 100 pairs need 618 bytes.
    if (kern.length < 12 || !kern.Has(kern.offset, 18 + 6 * u64{d_.U16(kern.offset + 10)}))
      return Error{"its kern table lists more pairs than it holds"};
    return Status::Ok();
  }

  // The largest index a coverage table can give, or nothing when it is damaged; -1 when
  // it covers nothing or is of a kind the library ignores.
  std::optional<std::int64_t> LargestCoverageIndex(const Table& gpos, u64 at) {
    if (!gpos.Has(at, 4)) return std::nullopt;
    const u64 count = d_.U16(at + 2);
    if (d_.U16(at) == 1) {
      if (!gpos.Has(at + 4, 2 * count)) return std::nullopt;
      // Format 1 lists glyphs one by one and a glyph's index is its place in the list, so an empty
      // list gives -1.
      return static_cast<std::int64_t>(count) - 1;
    }
    if (d_.U16(at) == 2) {
      if (!gpos.Has(at + 4, 6 * count)) return std::nullopt;
      std::int64_t largest = -1;
      for (u64 i = 0; i < count; ++i) {
        const u64 record = at + 4 + 6 * i;
        const std::int64_t start = d_.U16(record), end = d_.U16(record + 2), first = d_.U16(record + 4);
        // A range numbers its glyphs upwards from `first`: glyphs 10 to 19 starting at index 5
        // reach 5 + 19 - 10 = 14. Reversed ranges match no glyph.
        if (end >= start) largest = std::max(largest, first + end - start);
      }
      return largest;
    }
    return -1;
  }

  bool CheckClassDefinition(const Table& gpos, u64 at) {
    if (!gpos.Has(at, 2)) return false;
    // Format 1 has one class per glyph behind a 6-byte header, format 2 has 6-byte ranges behind a
    // 4-byte one. Other formats are passed over.
    if (d_.U16(at) == 1) return gpos.Has(at, 6) && gpos.Has(at + 6, 2 * u64{d_.U16(at + 4)});
    if (d_.U16(at) == 2) return gpos.Has(at, 4) && gpos.Has(at + 4, 6 * u64{d_.U16(at + 2)});
    return true;
  }

  // What the library reads of pair kerning: lookups of type 2, their coverage and pairs.
  Status CheckPairPositioning() {
    const Table& gpos = Find("GPOS");
    const Error kDamaged{"its GPOS table is damaged"};
    if (!gpos.present) return Status::Ok();
    if (gpos.length < 10) return kDamaged;
    if (d_.U16(gpos.offset) != 1 || d_.U16(gpos.offset + 2) != 0) return Status::Ok();
    const u64 lookups = gpos.offset + d_.U16(gpos.offset + 8);
    if (!gpos.Has(lookups, 2) || !gpos.Has(lookups + 2, 2 * u64{d_.U16(lookups)})) return kDamaged;
    for (u64 i = 0; i < d_.U16(lookups); ++i) {
      // Each level counts its offsets from the start of its own parent: the lookup list from GPOS,
      // a lookup from the list, a subtable from the lookup.
      const u64 lookup = lookups + d_.U16(lookups + 2 + 2 * i);
      if (!gpos.Has(lookup, 6)) return kDamaged;
      if (d_.U16(lookup) != 2) continue;
      const u64 subtables = d_.U16(lookup + 4);
      if (!gpos.Has(lookup + 6, 2 * subtables)) return kDamaged;
      for (u64 s = 0; s < subtables; ++s)
        if (!CheckPairSubtable(gpos, lookup + d_.U16(lookup + 6 + 2 * s))) return kDamaged;
    }
    return Status::Ok();
  }

  bool CheckPairSubtable(const Table& gpos, u64 table) {
    if (!gpos.Has(table, 8)) return false;
    const std::optional<std::int64_t> largest = LargestCoverageIndex(gpos, table + d_.U16(table + 2));
    if (!largest) return false;
    if (*largest < 0) return true;
    // The first glyph's value is its horizontal advance alone and the second has none, so a value
    // takes 2 bytes. Subtables with other value formats are not followed further.
    const bool kerningOnly = d_.U16(table + 4) == 4 && d_.U16(table + 6) == 0;
    if (d_.U16(table) == 1) {
      if (!gpos.Has(table, 10) || !kerningOnly) return true;
      const u64 pairSets = d_.U16(table + 8), covered = static_cast<u64>(*largest) + 1;
      // An offset must exist for every index the coverage can give, even past the pair set count.
      // For those past it the pair count is still checked, but not the pairs.
      if (!gpos.Has(table + 10, 2 * covered)) return false;
      for (u64 c = 0; c < covered; ++c) {
        const u64 pairs = table + d_.U16(table + 10 + 2 * c);
        if (!gpos.Has(pairs, 2)) return false;
        // 2 bytes for the second glyph and 2 for the adjustment.
        if (c < pairSets && !gpos.Has(pairs + 2, 4 * u64{d_.U16(pairs)})) return false;
      }
      return true;
    }
    if (d_.U16(table) == 2) {
      if (!gpos.Has(table, 16) || !kerningOnly) return true;
      if (!CheckClassDefinition(gpos, table + d_.U16(table + 8)) || !CheckClassDefinition(gpos, table + d_.U16(table + 10)))
        return false;
      // A full matrix of 2-byte values, first classes by second classes: 10 x 20 needs 400 bytes.
      return gpos.Has(table + 16, 2 * u64{d_.U16(table + 12)} * d_.U16(table + 14));
    }
    return true;
  }

  // --- TrueType outlines ---

  Status CheckTrueTypeOutlines() {
    const Table& loca = Find("loca");
    const Table& glyf = Find("glyf");
    if (!loca.present) return Error{"it has TrueType outlines but no loca table"};
    const std::uint32_t format = d_.U16(Find("head").offset + 50);
    if (format > 1) return Status::Ok();  // the library then shows no outlines at all
    const u64 entry = format == 0 ? 2 : 4;
    // Glyph g runs from entry g to entry g + 1, so the table holds one entry more than there are
    // glyphs.
    if (loca.length < (glyphCount_ + 1) * entry) return Error{"its loca table is too short for its glyphs"};
    glyphStarts_.resize(glyphCount_ + 1);
    // The short format stores half of each offset, hence the doubling.
    for (u64 g = 0; g <= glyphCount_; ++g)
      glyphStarts_[g] = format == 0 ? 2 * u64{d_.U16(loca.offset + 2 * g)} : u64{d_.U32(loca.offset + 4 * g)};
    // Once the offsets are in order and inside glyf, the length CheckGlyph gets by subtracting two
    // of them cannot be negative.
    for (u64 g = 0; g < glyphCount_; ++g)
      if (glyphStarts_[g] > glyphStarts_[g + 1] || glyphStarts_[g + 1] > glyf.length)
        return Error{"glyph " + std::to_string(g) + " lies outside its glyf table"};
    glyphState_.assign(glyphCount_, 0);
    for (u64 g = 0; g < glyphCount_; ++g)
      if (!CheckGlyph(glyf, g, 0)) return Error{"glyph " + std::to_string(g) + " is damaged"};
    return Status::Ok();
  }

  // Composite glyphs are drawn by recursion: a cycle, or nesting deeper than any real font
  // uses, would exhaust the stack.
  bool CheckGlyph(const Table& glyf, u64 glyph, int depth) {
    // Finding 2 means the glyph was sound: an unsound one makes every caller up the chain fail,
    // and the face is refused before anything could ask again.
    if (glyphState_[glyph] == 2) return true;
    // State 1 means the glyph was reached from one of its own components.
    if (glyphState_[glyph] == 1 || depth > kMaxNesting) return false;
    glyphState_[glyph] = 1;
    const u64 begin = glyf.offset + glyphStarts_[glyph], end = glyf.offset + glyphStarts_[glyph + 1];
    bool sound = true;
    // Two equal offsets mark a glyph without an outline, such as a space, which is sound.
    if (begin < end) {
      if (end - begin < 10) {
        sound = false;
      } else {
        // Narrowed to this glyph's own bytes, so its points cannot run on into the next glyph.
        const Table outline{begin, end - begin, true};
        const std::int32_t contours = d_.I16(begin);
        sound = contours >= 0 ? CheckSimpleGlyph(outline, static_cast<u64>(contours))
                              : CheckCompositeGlyph(glyf, outline, depth);
      }
    }
    glyphState_[glyph] = 2;
    return sound;
  }

  bool CheckSimpleGlyph(const Table& outline, u64 contours) {
    if (contours == 0) return true;
    const u64 endPoints = outline.offset + 10;
    if (!outline.Has(endPoints, 2 * contours + 2)) return false;
    // The last contour's end point is the index of the last point, so one more is the number of
    // points.
    const u64 points = u64{d_.U16(endPoints + 2 * (contours - 1))} + 1;
    // Jumps over the end points, the 2-byte instruction length and the instructions themselves to
    // the first flag.
    u64 at = endPoints + 2 * contours + 2 + d_.U16(endPoints + 2 * contours);
    u64 coordinateBytes = 0;
    for (u64 i = 0; i < points;) {
      if (!outline.Has(at, 1)) return false;
      const std::uint32_t flags = d_.U8(at++);
      u64 repeat = 1;
      if (flags & 8) {
        if (!outline.Has(at, 1)) return false;
        repeat += d_.U8(at++);
      }
      // A run longer than the points left counts for those alone: with 3 left, a run of 10 adds 3.
      repeat = std::min(repeat, points - i);
      // A coordinate takes 1 byte when short, none when it repeats the previous one, and otherwise
      // 2. A flag of 8 followed by the byte 4 stands for 5 points with 4 bytes each, 20 in all.
      const u64 xBytes = (flags & 2) ? 1 : (flags & 16) ? 0 : 2;
      const u64 yBytes = (flags & 4) ? 1 : (flags & 32) ? 0 : 2;
      coordinateBytes += (xBytes + yBytes) * repeat;
      i += repeat;
    }
    // The coordinates follow the flags directly, so `at` now stands at their start.
    return outline.Has(at, coordinateBytes);
  }

  bool CheckCompositeGlyph(const Table& glyf, const Table& outline, int depth) {
    u64 at = outline.offset + 10;
    for (bool more = true; more;) {
      if (!outline.Has(at, 4)) return false;
      const std::uint32_t flags = d_.U16(at);
      const u64 component = d_.U16(at + 2);
      // The library stops the program on components placed by matching points.
      if (!(flags & 2)) return false;
      // Flags and glyph index take 4 bytes, the placement 4 or 2, and the scale 2, 4 or 8 when
      // there is one. Flags of 0x0B make 4 + 4 + 2 = 10 bytes.
      at += 4 + ((flags & 1) ? 4 : 2);
      at += (flags & 8) ? 2 : (flags & 0x40) ? 4 : (flags & 0x80) ? 8 : 0;
      // A zero length merely asks that `at` has not passed the glyph's end.
      if (!outline.Has(at, 0)) return false;
      // A component index beyond the last glyph is passed over, which also keeps the lookups in
      // CheckGlyph inside their vectors.
      if (component < glyphCount_ && !CheckGlyph(glyf, component, depth + 1)) return false;
      more = (flags & 0x20) != 0;
    }
    return true;
  }

  // --- CFF outlines ---

  struct Index {
    u64 start = 0;
    u64 count = 0;
    u64 offsetSize = 0;
    u64 end = 0;  // just past its last object
    // Object offsets count from 1, so this is the byte before the first object. Two objects with
    // 1-byte offsets from position 0 give 3 + 3 - 1 = 5, and the first object starts at 6.
    u64 Data() const { return start + 3 + (count + 1) * offsetSize - 1; }
  };

  // An INDEX whose header and objects lie inside the CFF table; the library stops the
  // program on an offset size other than 1 to 4.
  std::optional<Index> ReadIndex(const Table& cff, u64 at) {
    if (!cff.Has(at, 2)) return std::nullopt;
    // An empty INDEX is just its 2-byte count, so the next structure follows right after it.
    Index index{at, d_.U16(at), 0, at + 2};
    if (index.count == 0) return index;
    if (!cff.Has(at, 3)) return std::nullopt;
    index.offsetSize = d_.U8(at + 2);
    if (index.offsetSize < 1 || index.offsetSize > 4) return std::nullopt;
    if (!cff.Has(at + 3, (index.count + 1) * index.offsetSize)) return std::nullopt;
    // The offset after the last object tells where the data ends, one more than the number of data
    // bytes.
    const u64 last = OffsetAt(index, index.count);
    if (last < 1 || !cff.Has(index.Data() + 1, last - 1)) return std::nullopt;
    index.end = index.Data() + last;
    return index;
  }

  u64 OffsetAt(const Index& index, u64 i) const {
    u64 value = 0;
    for (u64 k = 0; k < index.offsetSize; ++k) value = (value << 8) | d_.U8(index.start + 3 + i * index.offsetSize + k);
    return value;
  }

  // Object i of an INDEX as a table, or nothing when its offsets are out of order.
  std::optional<Table> Object(const Index& index, u64 i) const {
    const u64 from = OffsetAt(index, i), to = OffsetAt(index, i + 1);
    if (from < 1 || from > to || index.Data() + to > index.end) return std::nullopt;
    return Table{index.Data() + from, to - from, true};
  }

  // A DICT's first operands of each operator. The library stops the program on the
  // reserved operand bytes, and on a real number where it expects an integer.
  struct Dict {
    std::map<std::uint32_t, std::vector<std::optional<std::int64_t>>> operands;
    // Gives the fallback when the operator or operand is absent, but nothing for a real number.
    // Callers run IntsAt first, because they dereference the result.
    std::optional<std::int64_t> Int(std::uint32_t op, std::size_t i, std::int64_t fallback) const {
      auto it = operands.find(op);
      if (it == operands.end() || i >= it->second.size()) return fallback;
      return it->second[i];
    }
  };

  std::optional<Dict> ReadDict(const Table& dict) {
    Dict out;
    u64 at = dict.offset;
    while (at < dict.end()) {
      std::vector<std::optional<std::int64_t>> operands;
      // Operands come before their operator; bytes below 28 are operators and end the list.
      while (at < dict.end() && d_.U8(at) >= 28) {
        const std::uint32_t b0 = d_.U8(at);
        if (b0 == 30) {
          ++at;
          while (at < dict.end()) {
            const std::uint32_t v = d_.U8(at++);
            // A real number is packed as half-bytes and ends at the first one equal to 0xF.
            if ((v & 0xF) == 0xF || (v >> 4) == 0xF) break;
          }
          operands.push_back(std::nullopt);
        } else if (b0 >= 32 && b0 <= 246) {
          // One byte covers -107 to 107, with 139 as zero.
          operands.push_back(static_cast<std::int64_t>(b0) - 139), at += 1;
        } else if (b0 >= 247 && b0 <= 250) {
          // Two bytes cover 108 to 1131: 250 followed by 255 is 3 * 256 + 255 + 108. The next case
          // mirrors this for -108 to -1131.
          operands.push_back((static_cast<std::int64_t>(b0) - 247) * 256 + d_.U8(at + 1) + 108), at += 2;
        } else if (b0 >= 251 && b0 <= 254) {
          operands.push_back(-(static_cast<std::int64_t>(b0) - 251) * 256 - d_.U8(at + 1) - 108), at += 2;
        } else if (b0 == 28) {
          operands.push_back(d_.U16(at + 1)), at += 3;
        } else if (b0 == 29) {
          operands.push_back(d_.U32(at + 1)), at += 5;
        } else {
          return std::nullopt;
        }
      }
      std::uint32_t op = d_.U8(at++);
      // 12 announces a two-byte operator. The added 0x100 keeps it apart from the one-byte ones,
      // so 12 36 becomes 0x124.
      if (op == 12) op = 0x100 | d_.U8(at++);
      out.operands.try_emplace(op, std::move(operands));
    }
    return out;
  }

  // The integers the library reads from a DICT must be integers in the file too.
  static bool IntsAt(const Dict& dict, std::uint32_t op, std::size_t count) {
    auto it = dict.operands.find(op);
    // An absent operator passes, since Int then returns its fallback.
    if (it == dict.operands.end()) return true;
    for (std::size_t i = 0; i < count && i < it->second.size(); ++i)
      if (!it->second[i]) return false;
    return true;
  }

  // A Private DICT and its local subroutines, as a Top or Font DICT points to them.
  bool CheckPrivate(const Table& cff, const Dict& fontDict) {
    if (!IntsAt(fontDict, 18, 2)) return false;
    // Operator 18 holds the size first and the offset second. Both dereferences rely on the IntsAt
    // call above.
    const std::int64_t size = *fontDict.Int(18, 0, 0), offset = *fontDict.Int(18, 1, 0);
    if (size == 0 || offset == 0) return true;
    if (size < 0 || offset < 0 || !cff.Has(cff.offset + static_cast<u64>(offset), static_cast<u64>(size))) return false;
    const std::optional<Dict> privateDict =
        ReadDict({cff.offset + static_cast<u64>(offset), static_cast<u64>(size), true});
    if (!privateDict || !IntsAt(*privateDict, 19, 1)) return false;
    const std::int64_t subroutines = *privateDict->Int(19, 0, 0);
    if (subroutines == 0) return true;
    // The subroutine offset counts from the start of the Private DICT, not from the CFF table.
    return subroutines > 0 && ReadIndex(cff, cff.offset + static_cast<u64>(offset) + static_cast<u64>(subroutines)).has_value();
  }

  Status CheckCffOutlines() {
    const Table& cff = Find("CFF ");
    const Error kDamaged{"its CFF outlines are damaged"};
    if (!cff.Has(cff.offset, 4)) return kDamaged;
    // The header states its own size in its third byte. The names, top DICTs, strings and global
    // subroutines follow without pointers, each starting where the one before ends, so they have
    // to be read in this order.
    const std::optional<Index> names = ReadIndex(cff, cff.offset + d_.U8(cff.offset + 2));
    const std::optional<Index> topDicts = names ? ReadIndex(cff, names->end) : std::nullopt;
    if (!topDicts || topDicts->count == 0) return kDamaged;
    const std::optional<Index> strings = ReadIndex(cff, topDicts->end);
    if (!strings || !ReadIndex(cff, strings->end)) return kDamaged;
    const std::optional<Table> topTable = Object(*topDicts, 0);
    const std::optional<Dict> top = topTable ? ReadDict(*topTable) : std::nullopt;
    if (!top) return kDamaged;
    // These operators are dereferenced below as single integers, so a real number in any of them
    // must be refused first.
    for (std::uint32_t op : {17u, 0x106u, 0x124u, 0x125u})
      if (!IntsAt(*top, op, 1)) return kDamaged;
    if (!CheckPrivate(cff, *top)) return kDamaged;
    const std::int64_t charStrings = *top->Int(17, 0, 0), type = *top->Int(0x106, 0, 2);
    if (charStrings == 0 || type != 2) return Status::Ok();  // the library refuses these itself
    const std::optional<Index> glyphs = charStrings > 0 ? ReadIndex(cff, cff.offset + static_cast<u64>(charStrings)) : std::nullopt;
    // The library stops the program when asked for a glyph its INDEX does not hold.
    if (!glyphs || glyphs->count < glyphCount_) return kDamaged;
    const std::int64_t fontDicts = *top->Int(0x124, 0, 0), selects = *top->Int(0x125, 0, 0);
    // Without both a font DICT list and a glyph selection the face has a single Private DICT,
    // which was checked above.
    if (fontDicts == 0 || selects == 0) return Status::Ok();
    if (fontDicts < 0 || selects < 0) return kDamaged;
    const std::optional<Index> dicts = ReadIndex(cff, cff.offset + static_cast<u64>(fontDicts));
    if (!dicts || dicts->count == 0) return kDamaged;
    // Each font DICT brings its own Private DICT and subroutines, and a glyph may select any of
    // them.
    for (u64 i = 0; i < dicts->count; ++i) {
      const std::optional<Table> table = Object(*dicts, i);
      const std::optional<Dict> dict = table ? ReadDict(*table) : std::nullopt;
      if (!dict || !CheckPrivate(cff, *dict)) return kDamaged;
    }
    if (!CheckFontSelect(cff, cff.offset + static_cast<u64>(selects), dicts->count)) return kDamaged;
    return Status::Ok();
  }

  // Every glyph must select a font dictionary that exists.
  bool CheckFontSelect(const Table& cff, u64 at, u64 dictCount) {
    if (!cff.Has(at, 1)) return false;
    if (d_.U8(at) == 0) {
      // Format 0 stores one dictionary number per glyph.
      if (!cff.Has(at + 1, glyphCount_)) return false;
      for (u64 g = 0; g < glyphCount_; ++g)
        if (d_.U8(at + 1 + g) >= dictCount) return false;
      return true;
    }
    if (d_.U8(at) != 3 || !cff.Has(at, 5)) return false;
    const u64 ranges = d_.U16(at + 1);
    if (ranges == 0 || !cff.Has(at + 3, 3 * ranges + 2) || d_.U16(at + 3) != 0) return false;
    u64 previousEnd = 0;
    for (u64 r = 0; r < ranges; ++r) {
      const u64 record = at + 3 + 3 * r;
      // A range ends where the next record begins, and a final 2-byte glyph number closes the last
      // one. Records starting at 0 and 40 with a closing 100 cover glyphs 0 to 39 and 40 to 99.
      const u64 end = d_.U16(record + 3);
      if (d_.U8(record + 2) >= dictCount || end < previousEnd) return false;
      previousEnd = end;
    }
    // The ranges start at glyph 0 and leave no gaps, so reaching the glyph count covers all
    // glyphs.
    return previousEnd >= glyphCount_;
  }

  static constexpr int kMaxNesting = 16;

  // A reference, so the Data passed in must outlive the check.
  const Data& d_;
  u64 start_;
  std::map<std::uint32_t, Table> tables_;
  u64 glyphCount_ = 0;
  // Offsets from the start of glyf, one more than there are glyphs.
  std::vector<u64> glyphStarts_;
  std::vector<std::uint8_t> glyphState_;  // 0 unchecked, 1 being checked, 2 checked
};

// Relies on CheckFontCollection having passed and on an index within its count. The offsets of a
// collection begin at byte 12, so face 2 is read at byte 20.
std::optional<u64> FaceStart(const Data& d, int faceIndex) {
  if (IsSingleFont(d)) return faceIndex == 0 ? std::optional<u64>(0) : std::nullopt;
  return u64{d.U32(12 + 4 * static_cast<u64>(faceIndex))};
}

}  // namespace

Result<int> CheckFontCollection(std::span<const std::uint8_t> bytes) {
  const Data d(bytes);
  if (d.size() < 12) return Error{"not a TrueType or OpenType font (too short)"};
  if (IsSingleFont(d)) return 1;
  const std::uint32_t version = d.U32(4);
  if (d.Tag(0) != TagOf("ttcf") || (version != 0x00010000 && version != 0x00020000))
    return Error{"not a TrueType or OpenType font"};
  // Read as signed, so a count above 0x7FFFFFFF turns negative and is refused with zero.
  const auto claimed = static_cast<std::int32_t>(d.U32(8));
  if (claimed <= 0) return Error{"the font collection holds no font"};
  if (!d.Has(12, 4 * static_cast<u64>(claimed)))
    return Error{"the font collection claims " + std::to_string(claimed) + " fonts but is too short to list them"};
  // 12 bytes are the fixed part of a face's directory. All faces are tested, so one that lies
  // outside makes the whole collection fail.
  for (int i = 0; i < claimed; ++i)
    if (!d.Has(d.U32(12 + 4 * static_cast<u64>(i)), 12))
      return Error{"font " + std::to_string(i) + " of the collection lies outside the file (the file may be cut short)"};
  return claimed;
}

namespace {

enum class Depth { Directory, Whole };

// Nothing is remembered between calls: each one checks the collection header again and builds a
// new FaceCheck, so a full check is worth doing once per face.
Status CheckFace(std::span<const std::uint8_t> bytes, int faceIndex, Depth depth) {
  const Result<int> faces = CheckFontCollection(bytes);
  if (!faces) return faces.error();
  // Must come before FaceStart, which turns the index into a file position without testing it.
  if (faceIndex < 0 || faceIndex >= faces.value())
    return Error{"face " + std::to_string(faceIndex) + " does not exist; the file has " + std::to_string(faces.value())};
  const Data d(bytes);
  const std::optional<u64> start = FaceStart(d, faceIndex);
  if (!start) return Error{"face " + std::to_string(faceIndex) + " does not exist"};
  FaceCheck check(d, *start);
  if (Status problem = depth == Depth::Whole ? check.Run() : check.RunDirectory(); !problem)
    return Error{"face " + std::to_string(faceIndex) + ": " + problem.error().message};
  return Status::Ok();
}

}  // namespace

// Cheap enough for listing many faces, as it does not touch metrics or outlines.
Status CheckFontDirectory(std::span<const std::uint8_t> bytes, int faceIndex) {
  return CheckFace(bytes, faceIndex, Depth::Directory);
}

// Includes all that CheckFontDirectory tests, so it need not be called after it.
Status CheckFontFace(std::span<const std::uint8_t> bytes, int faceIndex) {
  return CheckFace(bytes, faceIndex, Depth::Whole);
}

}  // namespace eng
