// Small boards written as text for the solver tests, and an independent solution counter
// that the solver's verdicts are compared with.
#pragma once

#include <string>
#include <vector>

#include "nonogram/puzzle.h"

namespace nonogram::testing {

// Rows top first: '#' filled, '.' empty, '?' unknown.
Board BoardFromText(const std::vector<std::string>& rows);

// The clues of a picture drawn as text.
Puzzle PuzzleFromText(const std::vector<std::string>& rows);

// Counts solutions up to `limit` by trying every filling of each row in turn; slow, simple
// and sharing no code with the solver.
int CountSolutionsByBruteForce(const Puzzle& puzzle, int limit);

}  // namespace nonogram::testing
