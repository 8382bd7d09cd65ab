/*
 * Supplies the default behaviour of every plan object, and the shared helpers for grips, labels,
 * pen widths and catalogue names. It also reads, caches and draws the integer symbol files, and
 * implements CWSymb: a symbol with a position grip, an optional size grip and a label grip.
 * Positions are set in pixels together with their plan units (pixels times scale), and Rescale
 * rebuilds the pixels from the plan units. Picking a grip sets its picked flag and colour;
 * DragGrip then acts on whichever flag is set, until ResetGrips clears the flags.
 */
#include "objects/wbase.h"

#include <algorithm>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "partix.h"
#include "platform/folders.h"
#include "platform/i18n.h"

// --- CWBase --------------------------------------------------------------------

CWBase::CWBase() = default;
CWBase::~CWBase() = default;

// Defaults for kinds that don't override: no copy, drawing and editing that do nothing, an empty
// Extent (maxima below minima), and PickGrip reporting no hit with 0.
std::unique_ptr<CWBase> CWBase::CloneAt(Point) const { return nullptr; }
void CWBase::MoveLabelTo(Point) {}
void CWBase::Rescale(float) {}
Extent CWBase::GetExtent(Extent) const { return Extent{}; }
void CWBase::DrawLabel() {}
void CWBase::DrawFlow() {}
void CWBase::Draw() {}
void CWBase::ReduceRadius(float) {}
// The label grip flag is the only grip state the base owns.
void CWBase::ResetGrips() { labelGripPicked = 0; }
void CWBase::DragGrip(Point, Point) {}
int CWBase::PickGrip(Point, int) { return 0; }
void CWBase::DrawHighlighted() {}
std::string CWBase::GetKindName() const { return platform::trCp("Objects", "Nazwa Objektu"); }

void CWBase::SetSectionColour(Colour c) {
  // Once set, bodyColour returns the section colour instead of the object's own.
  hasSectionColour = 1;
  sectionColour = c;
}

// Keeps section numbers dense after a removal. With sectionNo 5: removing 3 gives 4, removing 5
// drops the colour and sets kNoSection, and removing 7 leaves 5. The number held before the call
// is returned.
int CWBase::OnSectionRemoved(int removed) {
  const int before = sectionNo;
  if (sectionNo == removed) {
    hasSectionColour = 0;
    sectionNo = kNoSection;
  } else if (removed < sectionNo) {
    --sectionNo;
  }
  return before;
}

bool CWBase::hitGrip(Point p, Point q) {
  const long dx = p.x - q.x, dy = p.y - q.y;
  // A hit needs a squared distance under 64: an offset of (5,5) gives 50, a hit; (6,6) gives 72, a
  // miss.
  if (dx * dx + dy * dy >= 64) return false;
  if (PlanViewLink* view = app().planView; view && !view->snapToGrid()) view->movePointerTo(q);
  return true;
}

void CWBase::drawGrip(Point q, Colour c) const {
  if (dc) dc->fillRect({q.x - 2, q.y - 2, q.x + 2, q.y + 2}, c);
}

Point CWBase::labelAnchor(Point pos) const {
  // The offset is in plan units, so dividing by scale gives pixels: labelDx -10 at zoom 2 (scale
  // 0.5) is -20 pixels.
  return {pos.x + static_cast<int>(labelDx / scale), pos.y + static_cast<int>(labelDy / scale)};
}

void CWBase::setLabelOffsetTo(Point p, Point pos) {
  // The inverse of labelAnchor, truncated to whole plan units: 15 pixels at scale 0.5 stores 7, so
  // the anchor lands at 14 pixels.
  labelDx = static_cast<int>((p.x - pos.x) * scale);
  labelDy = static_cast<int>((p.y - pos.y) * scale);
}

int CWBase::bodyPenWidth(int screenWidth, int printWidth) const {
  if (!printing) return screenWidth;
  if (preview) return static_cast<int>(printWidth * app().previewPenFactor);
  return printWidth;
}

double CWBase::fixedSize(double pixels) const {
  // Only real printing scales the size by the printer factor and 0.65; the screen and the preview
  // keep the pixel size.
  if (printing && !preview) return pixels * app().printerSizeFactor * 0.65;
  return pixels;
}

std::string CWBase::elementName() const {
  if (!elem || !elem->data) return {};
  // The name field is a fixed array, and strnlen stops at its size if it holds no terminator.
  return std::string(elem->data->name, strnlen(elem->data->name, sizeof elem->data->name));
}

std::string CWBase::elementShortName() const {
  std::string name = elementName();
  // Examples: "abc <X1> d" gives "X1", "abc <X1" gives "X1", and a name without "<" is returned
  // whole.
  auto open = name.find('<');
  if (open == std::string::npos) return name;
  auto close = name.find('>', open + 1);
  if (close == std::string::npos) return name.substr(open + 1);
  return name.substr(open + 1, close - open - 1);
}

// --- symbol files ------------------------------------------------------------

SymbolData parseSymbolText(const std::string& text) {
  // Values past the last token stay zero, which ends any figure there.
  SymbolData data{};
  size_t count = 0;
  size_t i = 0;
  const size_t n = text.size();
  auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  // Tokens are read at most 11 characters at a time, until the end of the
  // text; a text ending in blanks yields one more, empty, token.
  while (count < data.size()) {
    while (i < n && isSpace(text[i])) ++i;
    std::string token;
    while (i < n && !isSpace(text[i]) && token.size() < 11) token += text[i++];
    // A token with no leading digits, including an empty one, gives 0. The value is held to the
    // int range where long is wider.
    long v = std::strtol(token.c_str(), nullptr, 10);
    if (v > 2147483647L) v = 2147483647L;
    if (v < -2147483647L - 1) v = -2147483647L - 1;
    data[count++] = static_cast<int>(v);
    if (i >= n) break;
  }
  return data;
}

std::shared_ptr<const SymbolData> loadSymbolFile(const std::string& name) {
  // The cache is keyed by full path and lives for the process. A missing file is cached as all
  // zeros and not retried, and symbols loaded from one file share one data block.
  static std::map<std::string, std::shared_ptr<const SymbolData>> cache;
  const std::string path = platform::joinPath(platform::joinPath(platform::programDir(), "Gui"), name);
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  std::shared_ptr<const SymbolData> data;
  std::ifstream in(path, std::ios::binary);
  if (in) {
    std::stringstream s;
    s << in.rdbuf();
    data = std::make_shared<const SymbolData>(parseSymbolText(s.str()));
  } else {
    data = std::make_shared<const SymbolData>(SymbolData{});
  }
  cache[path] = data;
  return data;
}

void drawSymbolFigure(Canvas& dc, const SymbolData& d, Point pos, int size) {
  // A damaged file may hold any int: the arithmetic is widened and the
  // result held to what a device can take.
  auto coordinate = [size](int base, int v, int centre) {
    const float f = static_cast<float>(static_cast<int64_t>(v) - centre) * 0.0125f;
    const double offset = std::clamp(static_cast<double>(f) * size, -1.0e9, 1.0e9);
    return static_cast<int>(std::clamp(static_cast<double>(base) + static_cast<int>(offset), -2.0e9, 2.0e9));
  };
  // Figure coordinates are centred at (200,100) and scaled by 0.0125 * size: with size 20 the
  // factor is 0.25, so x 240 lands 10 pixels right of pos.
  auto at = [&](int x, int y) { return Point{coordinate(pos.x, x, 200), coordinate(pos.y, y, 100)}; };
  size_t i = 0;
  while (i < d.size()) {
    const int op = d[i];
    // 0 ends the figure. Only 3 (closed outline) and 5 (open line) are shapes; any other value is
    // skipped one slot at a time.
    if (op == 0) break;
    if (op != 3 && op != 5) {
      ++i;
      continue;
    }
    if (i + 1 >= d.size()) break;
    const int count = d[i + 1];
    // A shape needs 1 to 256 points and all of them inside the data; otherwise drawing stops.
    if (count < 1 || count > 256) break;
    // The points are followed by one slot that is skipped unread: a shape at 0 with count 3 has
    // points in slots 2 to 7, and the next operation is read at 9.
    const size_t end = i + 2 + 2 * static_cast<size_t>(count) + 1;
    if (end > d.size()) break;
    const size_t first = i + 2;
    // count points give count - 1 segments, and a closed shape adds the segment from the last
    // point back to the first.
    for (int k = 0; k + 1 < count; ++k)
      dc.line(at(d[first + 2 * k], d[first + 2 * k + 1]), at(d[first + 2 * k + 2], d[first + 2 * k + 3]));
    if (op == 3) {
      const size_t last = first + 2 * static_cast<size_t>(count - 1);
      dc.line(at(d[last], d[last + 1]), at(d[first], d[first + 1]));
    }
    i = end;
  }
}

// --- CWSymb --------------------------------------------------------------------

CWSymb::CWSymb() {
  // The default label offset is in plan units; the all-zero symbol data lets DrawSymbol run before
  // any file is loaded.
  labelDx = -10;
  labelDy = 10;
  posGripColour = sizeGripColour = app().settings.systemPointColour;
  symData = std::make_shared<const SymbolData>(SymbolData{});
}

void CWSymb::loadSymbol(const std::string& file) {
  symFile = file;
  symData = loadSymbolFile(file);
}

// CWSymb itself is not copied; CWText, for example, overrides this.
std::unique_ptr<CWBase> CWSymb::CloneAt(Point) const { return nullptr; }

void CWSymb::placeSymbolAt(Point p) {
  posX = p.x;
  posY = p.y;
  posUx = posX * scale;
  posUy = posY * scale;
  // The size grip sits size pixels right of the position. Example: p (100,50), size 20, scale 0.5
  // gives posU (50,25), a grip at (120,50) and gripU (60,25).
  sizeGripX = posX + size;
  sizeGripY = posY;
  sizeGripUx = sizeGripX * scale;
  sizeGripUy = sizeGripY * scale;
}

void CWSymb::MoveLabelTo(Point p) { setLabelOffsetTo(p, {posX, posY}); }

void CWSymb::Rescale(float zoom) {
  // Pixels are plan units times zoom (posUx 50 at zoom 2 gives 100); size comes from sizeU in the
  // same way.
  posX = static_cast<int>(zoom * posUx);
  posY = static_cast<int>(zoom * posUy);
  sizeGripX = static_cast<int>(zoom * sizeGripUx);
  sizeGripY = static_cast<int>(zoom * sizeGripUy);
  size = static_cast<int>(zoom * sizeU);
  scale = 1.0 / zoom;
}

void CWSymb::DrawLabel() {}

void CWSymb::drawFigureWith(const platform::Pen& pen) {
  if (!dc) return;
  platform::CanvasStateSaver keep(*dc);
  dc->setPen(pen);
  dc->setBrush(platform::Brush::none());
  // The pen is applied with no brush, and the subclass's DrawSymbol draws the figure.
  DrawSymbol();
}

void CWSymb::Draw() {
  if (!dc) return;
  drawFigureWith(platform::Pen::solid(0, 1));
  if (!showGrips) return;
  drawGrip({posX, posY}, posGripColour);
  if (hasSizeGrip) drawGrip({sizeGripX, sizeGripY}, sizeGripColour);
  // The label grip is skipped when the label is hidden or the kind suppresses it.
  if (labelShown && !noLabelGrip) drawGrip(labelAnchor({posX, posY}), app().settings.systemPointColour);
}

void CWSymb::ResetGrips() {
  CWBase::ResetGrips();
  posGripColour = sizeGripColour = app().settings.systemPointColour;
  posGripPicked = sizeGripPicked = 0;
}

int CWSymb::PickGrip(Point p, int mode) {
  bool hit = false;
  // The size grip wins over the position, which wins over the label. Mode 1 allows only the
  // position grip, and any other mode except 0 picks nothing.
  if (mode == 0 && hasSizeGrip && hitGrip(p, {sizeGripX, sizeGripY})) {
    sizeGripColour = kPickedGripColour;
    sizeGripPicked = hit = true;
  } else if ((mode == 0 || mode == 1) && hitGrip(p, {posX, posY})) {
    posGripColour = kPickedGripColour;
    posGripPicked = hit = true;
  } else if (mode == 0 && labelShown && !noLabelGrip && hitGrip(p, labelAnchor({posX, posY}))) {
    labelGripPicked = hit = true;
  }
  if (!hit) return 0;
  Draw();
  return 1;
}

void CWSymb::DragGrip(Point to, Point from) {
  if (!dc) return;
  (void)from;
  platform::CanvasStateSaver keep(*dc);
  savedRop = static_cast<int>(dc->rasterOp());
  dc->setRasterOp(platform::RasterOp::Not);
  const platform::Pen pen = platform::Pen::solid(0, 2);
  if (posGripPicked || sizeGripPicked) {
    drawFigureWith(pen);  // erases the figure at its old place
    if (posGripPicked) {
      posX = to.x;
      posY = to.y;
      posUx = posX * scale;
      posUy = posY * scale;
      if (hasSizeGrip) {
        // A moved position carries the size grip with it, so the size stays the same.
        sizeGripX = to.x + size;
        sizeGripY = to.y;
        sizeGripUx = sizeGripX * scale;
        sizeGripUy = sizeGripY * scale;
      }
    } else {
      // Only the horizontal distance counts and the grip goes back to the right: pos x 100 dragged
      // to 70 gives size 30 and a grip at 130.
      size = std::abs(posX - to.x);
      sizeU = static_cast<float>(size * scale);
      sizeGripX = posX + size;
      sizeGripY = posY;
      sizeGripUx = sizeGripX * scale;
      sizeGripUy = sizeGripY * scale;
    }
    drawFigureWith(pen);
  } else if (labelGripPicked) {
    dc->setPen(pen);
    const Point old = labelAnchor({posX, posY});
    dc->rectangle({old.x - 3, old.y - 3, old.x + 4, old.y + 4});
    MoveLabelTo(to);
    const Point now = labelAnchor({posX, posY});
    dc->rectangle({now.x - 3, now.y - 3, now.x + 4, now.y + 4});
  }
  dc->setRasterOp(static_cast<platform::RasterOp>(savedRop));
}

void CWSymb::DrawHighlighted() { drawFigureWith(platform::Pen::solid(app().settings.highlightColour, 2)); }

std::string CWSymb::GetKindName() const { return platform::trCp("Objects", "Nazwa Obiektu"); }

void CWSymb::DrawSymbol() {}
