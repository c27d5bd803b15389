// The external formula renderer: a TeX text in, a one-bit raster out.
//
// The renderer is the mimeTeX program. It runs as a child process with a fixed argument vector
// (never through a shell; the TeX text is one argument), an empty environment, no input, a time
// limit and a bound on what it may write. It is asked for a portable bitmap ("-g1 -d": a PBM on
// its standard output), which DecodePortableBitmap turns into the raster.
//
// The raster: one bit per pixel, row after row, BytesPerRow() bytes a row, the least significant
// bit of a byte the leftmost of its eight pixels, a set bit meaning ink.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct FORMULA_RASTER_STRUCT {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bits;

  int BytesPerRow() const { return (width + 7) / 8; }
  bool IsInk(int x, int y) const {
    return (bits[static_cast<size_t>(y) * BytesPerRow() + x / 8] >> (x % 8)) & 1;
  }
};

// The largest raster accepted (both sides), far beyond any formula the view can show.
constexpr int FORMULA_MAX_SIDE = 4096;

// Decodes a portable bitmap, plain ("P1") or raw ("P4"), with comments. False, and the raster
// emptied, for anything else: another format, a size of 0 or above FORMULA_MAX_SIDE, missing or
// bad pixel data.
bool DecodePortableBitmap(const std::uint8_t* data, size_t size, FORMULA_RASTER_STRUCT& raster);

// The TeX text as the renderer is given it: a product is written "*", which the renderer would
// set as a raised asterisk; it gets the multiplication sign the display shows ("\times").
std::string WithMultiplicationSigns(const std::string& tex);

enum FORMULA_RENDER_RESULT {
  FORMULA_RENDERED = 0,
  FORMULA_NO_RENDERER,    // the program is missing or cannot be started
  FORMULA_FAILED,         // it ended with an error, or wrote no readable image
  FORMULA_TIMED_OUT,      // it ran past the time limit and was stopped
  FORMULA_TOO_LARGE,      // it wrote more than the output bound
};

class CFormulaRenderer {
 public:
  // The Debian package's program.
  static constexpr const char* DEFAULT_PROGRAM = "/usr/lib/cgi-bin/mimetex.cgi";

  CFormulaRenderer();

  void SetProgram(const std::string& path) { m_strProgram = path; }
  const std::string& GetProgram() const { return m_strProgram; }
  void SetTimeLimitMs(int ms) { m_nTimeLimitMs = ms; }
  void SetOutputLimit(size_t bytes) { m_nOutputLimit = bytes; }

  // Whether the program exists and may be run.
  bool IsAvailable() const;

  // Renders the TeX text (size word included; products as WithMultiplicationSigns gives them) into
  // raster. On any failure the raster is empty.
  FORMULA_RENDER_RESULT Render(const std::string& tex, FORMULA_RASTER_STRUCT& raster) const;

  // Runs program with args (args[0] included) and collects its standard output; exposed for the
  // tests of the time limit and the output bound.
  FORMULA_RENDER_RESULT RunProgram(const std::vector<std::string>& args, std::vector<std::uint8_t>& output) const;

 private:
  std::string m_strProgram;
  int m_nTimeLimitMs = 5000;
  size_t m_nOutputLimit = 16u << 20;
};
