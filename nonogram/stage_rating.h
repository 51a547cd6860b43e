// How a stage plays: how full it is, how many sweeps of line logic it takes and how hard
// those sweeps are for a person.
//
// A sweep solves every row, top to bottom, then every column, left to right, as a player
// working through the board would. Each line that yields new cells is one deduction. A
// deduction is "plain" when one clue number is enough: a line of one run (or none), a clue
// that fills its line exactly, or crossing the rest of a line whose coloured cells already
// add up to its clue. Every other deduction weighs two or more clue numbers at once.
//
// The difficulty is the deductions counted, plain ones once and the others twice, over ten:
// it grows with the board (more lines to read), with the sweeps (coming back to lines that
// told nothing the first time) and with the lines that have to be reasoned out.
#pragma once

#include "nonogram/puzzle.h"

namespace nonogram {

struct StageRating {
  int cells = 0;
  int filled = 0;
  bool solvedByLines = false;
  int undecided = 0;       // cells line logic leaves open
  int passes = 0;          // sweeps that decided at least one cell
  int plainDeductions = 0;
  int multiNumberDeductions = 0;
  double difficulty = 0.0;
  int knownAfterOneSweep = 0;  // cells the first sweep decides
  int lines = 0;               // rows and columns
  int runs = 0;                // clue numbers over all lines

  double FillShare() const { return cells == 0 ? 0.0 : static_cast<double>(filled) / cells; }
  // A board mostly known after one sweep leaves little to reason out afterwards.
  double KnownAfterOneSweepShare() const {
    return cells == 0 ? 0.0 : static_cast<double>(knownAfterOneSweep) / cells;
  }
  // Lines of one run (or none) are the ones read at a glance.
  double RunsPerLine() const { return lines == 0 ? 0.0 : static_cast<double>(runs) / lines; }
};

// Rates a puzzle by sweeps of line logic from the empty board; `solvedByLines` when they
// decide every cell, which also proves the solution unique.
StageRating RateByLines(const Puzzle& puzzle);

}  // namespace nonogram
