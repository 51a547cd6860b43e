/*
 * Solves a nonogram by repeated work on single lines. SolveByLines derives the clues of all rows
 * and columns with LineClue, queues every line, and lets SolveLine fix the cells on which all
 * arrangements of a line agree. A changed cell puts its crossing line back in the queue. Marks
 * only ever go from Unknown to a decided value, so the queue runs empty, and what is still Unknown
 * then cannot be settled by looking at one line at a time.
 */
#include "tools/content_builder/line_logic.h"

#include <algorithm>
#include <deque>

namespace content {

// Lengths of the filled runs in order: filled, filled, empty, filled gives {2, 1}. A line with
// nothing filled gives an empty clue, not a zero.
std::vector<int> LineClue(const std::vector<bool>& line) {
  std::vector<int> clue;
  int run = 0;
  for (bool f : line) {
    if (f) {
      ++run;
    } else if (run > 0) {
      clue.push_back(run);
      run = 0;
    }
  }
  // A run that reaches the line's end has no empty cell after it to close it.
  if (run > 0) clue.push_back(run);
  return clue;
}

// Finds the values each cell can take over all arrangements, without listing them, from tables of
// what fits to the left and right. For clue {3} on five unknown cells the run can start at 0, 1 or
// 2; only cell 2 is covered each time, so it alone becomes Filled.
bool SolveLine(const std::vector<int>& clue, std::vector<Mark>& line) {
  const int n = static_cast<int>(line.size());
  const int k = static_cast<int>(clue.size());
  auto canEmpty = [&](int i) { return line[static_cast<std::size_t>(i)] != Mark::Filled; };
  auto canFill = [&](int i) { return line[static_cast<std::size_t>(i)] != Mark::Empty; };
  // fits[s][len]: cells s..s+len-1 may all be filled.
  auto runFits = [&](int s, int len) {
    for (int i = s; i < s + len; ++i)
      if (!canFill(i)) return false;
    return true;
  };
  // prefix[j][i]: cells [0, i) can hold the first j runs and end on an empty cell or the edge.
  std::vector<std::vector<char>> prefix(static_cast<std::size_t>(k + 1), std::vector<char>(static_cast<std::size_t>(n + 1), 0));
  // The mirror of prefix: suffix[j][i] tells whether cells [i, n) can hold the runs from j to the
  // last.
  std::vector<std::vector<char>> suffix(static_cast<std::size_t>(k + 2), std::vector<char>(static_cast<std::size_t>(n + 2), 0));
  auto P = [&](int j, int i) -> char& { return prefix[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)]; };
  auto S = [&](int j, int i) -> char& { return suffix[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)]; };
  // A run j at start s, closed on both sides.
  auto before = [&](int j, int s) { return s == 0 ? j == 0 : (canEmpty(s - 1) && P(j, s - 1)); };
  auto after = [&](int j, int e) { return e == n ? j == k - 1 : (canEmpty(e) && S(j + 1, e + 1)); };

  P(0, 0) = 1;
  for (int i = 1; i <= n; ++i)
    for (int j = 0; j <= k; ++j) {
      // Either cell i - 1 is empty and j runs already fit before it, or run j - 1 ends exactly
      // there. Both cases read only columns left of i, so i has to ascend.
      bool ok = P(j, i - 1) && canEmpty(i - 1);
      if (!ok && j > 0) {
        const int len = clue[static_cast<std::size_t>(j - 1)], s = i - len;
        ok = s >= 0 && runFits(s, len) && before(j - 1, s);
      }
      P(j, i) = ok ? 1 : 0;
    }
  // Goes from right to left, because each entry depends on columns further right.
  for (int i = n; i >= 0; --i)
    for (int j = k; j >= 0; --j) {
      if (i == n) {
        S(j, i) = j == k ? 1 : 0;
        continue;
      }
      bool ok = S(j, i + 1) && canEmpty(i);
      if (!ok && j < k) {
        const int len = clue[static_cast<std::size_t>(j)];
        ok = i + len <= n && runFits(i, len) && (i + len == n ? j == k - 1 : (canEmpty(i + len) && S(j + 1, i + len + 1)));
      }
      S(j, i) = ok ? 1 : 0;
    }
  // The whole clue does not fit the known marks; the line is returned unchanged.
  if (!P(k, n)) return false;

  // A cell can be empty if, for some j, the first j runs fit to its left and the rest to its
  // right. It can be filled if some valid placement of a run covers it.
  std::vector<bool> mayFill(static_cast<std::size_t>(n), false), mayEmpty(static_cast<std::size_t>(n), false);
  for (int c = 0; c < n; ++c)
    for (int j = 0; j <= k && !mayEmpty[static_cast<std::size_t>(c)]; ++j)
      if (canEmpty(c) && P(j, c) && S(j, c + 1)) mayEmpty[static_cast<std::size_t>(c)] = true;
  for (int j = 0; j < k; ++j) {
    const int len = clue[static_cast<std::size_t>(j)];
    for (int s = 0; s + len <= n; ++s)
      if (runFits(s, len) && before(j, s) && after(j, s + len))
        for (int c = s; c < s + len; ++c) mayFill[static_cast<std::size_t>(c)] = true;
  }
  for (int c = 0; c < n; ++c) {
    const auto i = static_cast<std::size_t>(c);
    if (!mayFill[i] && !mayEmpty[i]) return false;
    // A cell that can be both keeps its Unknown mark.
    if (!mayFill[i]) line[i] = Mark::Empty;
    else if (!mayEmpty[i]) line[i] = Mark::Filled;
  }
  return true;
}

std::vector<Mark> SolveByLines(const Grid& grid) {
  const int w = grid.width, h = grid.height;
  std::vector<Mark> marks(static_cast<std::size_t>(w * h), Mark::Unknown);
  std::vector<std::vector<int>> rowClues(static_cast<std::size_t>(h)), colClues(static_cast<std::size_t>(w));
  for (int r = 0; r < h; ++r) {
    std::vector<bool> line;
    for (int x = 0; x < w; ++x) line.push_back(grid.At(x, r));
    rowClues[static_cast<std::size_t>(r)] = LineClue(line);
  }
  for (int x = 0; x < w; ++x) {
    std::vector<bool> line;
    for (int r = 0; r < h; ++r) line.push_back(grid.At(x, r));
    colClues[static_cast<std::size_t>(x)] = LineClue(line);
  }
  // Lines 0..h-1 are rows, h..h+w-1 columns.
  std::deque<int> queue;
  // Tells which lines are waiting, so that a line with several changed crossings is queued only
  // once.
  std::vector<bool> queued(static_cast<std::size_t>(w + h), true);
  for (int i = 0; i < w + h; ++i) queue.push_back(i);
  auto cell = [&](int x, int r) -> Mark& { return marks[static_cast<std::size_t>(r * w + x)]; };
  while (!queue.empty()) {
    const int id = queue.front();
    queue.pop_front();
    queued[static_cast<std::size_t>(id)] = false;
    const bool isRow = id < h;
    const int index = isRow ? id : id - h, length = isRow ? w : h;
    std::vector<Mark> line(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) line[static_cast<std::size_t>(i)] = isRow ? cell(i, index) : cell(index, i);
    // Kept to find the cells this pass decided; only those are written back and wake other lines.
    const std::vector<Mark> old = line;
    if (!SolveLine(isRow ? rowClues[static_cast<std::size_t>(index)] : colClues[static_cast<std::size_t>(index)], line))
      break;  // cannot happen for clues taken from a real picture
    for (int i = 0; i < length; ++i) {
      if (line[static_cast<std::size_t>(i)] == old[static_cast<std::size_t>(i)]) continue;
      if (isRow) cell(i, index) = line[static_cast<std::size_t>(i)];
      else cell(index, i) = line[static_cast<std::size_t>(i)];
      const int other = isRow ? h + i : i;
      if (!queued[static_cast<std::size_t>(other)]) {
        queued[static_cast<std::size_t>(other)] = true;
        queue.push_back(other);
      }
    }
  }
  return marks;
}

// Zero means that line logic alone decided the whole picture.
int CountUnknown(const std::vector<Mark>& marks) {
  return static_cast<int>(std::count(marks.begin(), marks.end(), Mark::Unknown));
}

}  // namespace content
