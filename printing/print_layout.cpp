/*
 * Holds the single print layout that decides the printed sheet, the shared paper table it takes
 * sheet sizes from, and the arithmetic that turns the layout into device pixels. Choosing a paper
 * or an orientation copies the chosen table entry's sides into paperWidth and paperHeight as
 * oriented. readBlock works in the other direction and finds the table entry again from the stored
 * size. The custom entry of the table is rewritten in place by chooseCustomPaper and readBlock, so
 * it is state shared with every caller of paperTable. sheetGeometry reads a layout and returns
 * pixel positions without changing it.
 */
#include "printing/print_layout.h"

#include <cmath>

#include "platform/numtext.h"
#include "settings/token_stream.h"

namespace {

// Truncation toward zero that stays within an int whatever a file or a user
// put into the layout.
int truncToInt(double v) {
  // A non-finite value gives 0, and clamping to ±1e9 before the cast keeps the conversion within
  // int's range.
  if (!std::isfinite(v)) return 0;
  constexpr double kLimit = 1.0e9;
  if (v > kLimit) v = kLimit;
  if (v < -kLimit) v = -kLimit;
  return static_cast<int>(v);
}

// Both ends count as lengths, so a side of 0 passes.
bool isLength(double v) { return v >= 0 && v <= PrintLayout::kMaxLength; }

std::string offsetText(double v) {
  // Example: -0.004 formats as "-0.00" and is then shown as "0.00".
  std::string t = platform::formatFixed(v, 2);
  // An offset that rounds to zero is shown without a sign.
  if (t == "-0.00") t = "0.00";
  return t;
}

}  // namespace

std::array<PaperSize, kPaperCount>& paperTable() {
  // One function-local table serves the whole run. Its custom entry is overwritten by
  // chooseCustomPaper and readBlock, so it holds the last custom size.
  static std::array<PaperSize, kPaperCount> table{{
      {"A4", 29.7f, 21.0f, 100, 100},
      {"A3", 42.0f, 29.7f, 100, 50},
      {"A2", 59.4f, 42.0f, 50, 50},
      {"A1", 84.1f, 59.4f, 50, 25},
      {"A0", 118.9f, 84.1f, 25, 25},
      {"Dowolny", 0.0f, 0.0f, 25, 25},
  }};
  return table;
}

int findPaper(double longSide, double shortSide) {
  const auto& table = paperTable();
  for (int i = 0; i < kPaperCount; ++i) {
    const PaperSize& p = table[static_cast<size_t>(i)];
    // The sides are stored as float, so 29.7f read back as a double is not exactly 29.7. The 0.01
    // tolerance absorbs that rounding.
    if (std::fabs(p.longSide - longSide) < 0.01 && std::fabs(p.shortSide - shortSide) < 0.01) return i;
  }
  return -1;
}

// --- the layout ---------------------------------------------------------------

void PrintLayout::reset() { *this = PrintLayout{}; }

void PrintLayout::resetForNewProject(const DefaultMargins& defaults) {
  // reset zeroes the margins, so setMargins must come after it.
  reset();
  setMargins(defaults);
}

bool PrintLayout::choosePaper(int index) {
  if (index < 0 || index >= kPaperCount) return false;
  paperIndex = index;
  const PaperSize& p = paperTable()[static_cast<size_t>(index)];
  // Portrait takes the short side as the width. Example: A4 portrait gives 21 × 29.7, landscape
  // gives 29.7 × 21.
  paperWidth = portrait ? p.shortSide : p.longSide;
  paperHeight = portrait ? p.longSide : p.shortSide;
  return true;
}

bool PrintLayout::chooseCustomPaper(double width, double height) {
  if (!isLength(width) || !isLength(height)) return false;
  PaperSize& custom = paperTable()[kPaperCustom];
  // The sides are filed as long and short according to the orientation, so choosePaper can turn
  // them back into the same width and height.
  custom.longSide = static_cast<float>(portrait ? height : width);
  custom.shortSide = static_cast<float>(portrait ? width : height);
  return choosePaper(kPaperCustom);
}

void PrintLayout::chooseOrientation(bool portraitSheet) {
  portrait = portraitSheet;
  // The current index is reused, so only width and height swap. The result is ignored.
  choosePaper(paperIndex);
}

int PrintLayout::previewZoom() const {
  // An index outside the table falls back to 100 percent.
  if (paperIndex < 0 || paperIndex >= kPaperCount) return 100;
  const PaperSize& p = paperTable()[static_cast<size_t>(paperIndex)];
  return portrait ? p.zoomPortrait : p.zoomLandscape;
}

void PrintLayout::setMargins(const DefaultMargins& m) {
  marginLeft = m.left;
  marginRight = m.right;
  marginTop = m.top;
  marginBottom = m.bottom;
}

std::string PrintLayout::planOffsetXText() const { return offsetText(planOffsetX); }
// The stored offset grows downwards, so the value shown to the user is negated.
std::string PrintLayout::planOffsetYText() const { return offsetText(-planOffsetY); }

void PrintLayout::setPlanPosition(std::string_view oxText, std::string_view oyText) {
  const double ox = platform::parseUserDecimal(oxText);
  const double oy = platform::parseUserDecimal(oyText);
  planOffsetX = std::isfinite(ox) ? ox : 0.0;
  // This mirrors planOffsetYText: the typed value is negated back. A non-finite parse result
  // becomes 0.
  planOffsetY = std::isfinite(oy) ? -oy : 0.0;
}

void PrintLayout::ensurePrintScale(float scaleDenominator) {
  // Only an unset scale (0) is filled in, and a chosen one is kept. Example: 250.7 gives 250, a
  // negative value gives 0, and anything above 99999 gives 99999.
  if (printScale != 0) return;
  const int n = truncToInt(scaleDenominator);
  printScale = n < 0 ? 0 : (n > kMaxPrintScale ? kMaxPrintScale : n);
}

void PrintLayout::writeBlock(TokenWriter& out) const {
  // The field order is the file format and readBlock reads it in the same order. Margins,
  // paperIndex and extras are not part of this block.
  out.writeInt(printLawnFill ? 1 : 0);
  out.writeInt(printBackground ? 1 : 0);
  out.writeInt(lineWidthPercent);
  out.writeDouble(paperWidth);
  out.writeDouble(paperHeight);
  out.writeInt(printGrid ? 1 : 0);
  out.writeInt(printScale);
  out.writeDouble(planOffsetX);
  out.writeDouble(planOffsetY);
  out.writeInt(portrait ? 1 : 0);
}

bool PrintLayout::readBlock(TokenReader& in) {
  bool complete = true;
  // A read past the end still calls the reader but marks the block incomplete, so the whole block
  // is rejected.
  auto readInt = [&] {
    if (in.atEnd()) complete = false;
    return in.readInt();
  };
  auto readReal = [&] {
    if (in.atEnd()) complete = false;
    return in.readDouble();
  };

  // Parsing into a copy lets a rejected block leave *this untouched.
  PrintLayout read = *this;
  read.printLawnFill = readInt() == 1;
  read.printBackground = readInt() == 1;
  read.lineWidthPercent = readInt();
  read.paperWidth = readReal();
  read.paperHeight = readReal();
  read.printGrid = readInt() == 1;
  read.printScale = readInt();
  read.planOffsetX = readReal();
  read.planOffsetY = readReal();
  read.portrait = readInt() == 1;

  // A line width out of range is clamped rather than rejected.
  if (!complete || !isLength(read.paperWidth) || !isLength(read.paperHeight) || read.printScale < 0 ||
      read.printScale > kMaxPrintScale)
    return false;
  // The preview's slider knows 1..100 only.
  if (read.lineWidthPercent < 1) read.lineWidthPercent = 1;
  if (read.lineWidthPercent > 100) read.lineWidthPercent = 100;

  // The block stores the sheet as oriented; turning it back into long and short sides matches the
  // table. Example: portrait 21 × 29.7 gives long 29.7, short 21, which is A4.
  const double longSide = read.portrait ? read.paperHeight : read.paperWidth;
  const double shortSide = read.portrait ? read.paperWidth : read.paperHeight;
  read.paperIndex = findPaper(longSide, shortSide);
  if (read.paperIndex < 0) {
    // An unknown size replaces the shared custom entry.
    PaperSize& custom = paperTable()[kPaperCustom];
    custom.longSide = static_cast<float>(longSide);
    custom.shortSide = static_cast<float>(shortSide);
    read.paperIndex = kPaperCustom;
  }
  *this = read;
  return true;
}

PrintLayout& printLayout() {
  static PrintLayout layout;
  return layout;
}

// --- the sheet in device pixels -------------------------------------------------

SheetGeometry sheetGeometry(const PrintLayout& layout, double p, float planPixelsPerCm, float scaleDenominator,
                            int printScale) {
  SheetGeometry g;
  // Example: at 118.11 px/cm, a 29.7 cm wide sheet is 3507 pixels.
  g.width = truncToInt(p * layout.paperWidth);
  g.height = truncToInt(p * layout.paperHeight);
  g.marginLeft = truncToInt(layout.marginLeft * p);
  g.marginRight = truncToInt(layout.marginRight * p);
  g.marginTop = truncToInt(layout.marginTop * p);
  g.marginBottom = truncToInt(layout.marginBottom * p);
  g.frameLeft = g.marginLeft;
  g.frameTop = g.marginTop;
  // The frame's right and bottom edges are measured in from the sheet's edges.
  g.frameRight = g.width - g.marginRight;
  g.frameBottom = g.height - g.marginBottom;

  // planPixelsPerCm plan units make one centimetre of the drawing at
  // 1:scaleDenominator; at 1:N that centimetre shrinks by scaleDenominator / N.
  const double n = printScale >= 1 ? printScale : scaleDenominator;
  // With no positive plan density, titleUnit and planScale stay 0 and nothing is divided by zero.
  if (planPixelsPerCm > 0) {
    g.titleUnit = p / planPixelsPerCm;
    // Example: p 118.11 and planPixelsPerCm 10 give titleUnit 11.811. With scaleDenominator 100
    // and print scale 200, planScale is 5.9055.
    if (n > 0 && scaleDenominator > 0) g.planScale = g.titleUnit * scaleDenominator / n;
  }
  // The origin is the top-left margin corner moved by the plan offset in device pixels, and a
  // positive planOffsetY moves it down.
  g.originX = truncToInt(g.marginLeft + p * layout.planOffsetX);
  g.originY = truncToInt(g.marginTop + p * layout.planOffsetY);
  return g;
}
