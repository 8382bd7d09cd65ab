/*
 * Saves a plan document as one text of tokens and rebuilds it from such a text. The text holds a
 * version token and four header texts, then terrain primitives each closed by a fill tag, then one
 * record per drawn object keyed by its list code, then tagged blocks for extras, sections, sets,
 * settings, grid, layout, scale, climate, sheet extras and head pressures, and finally an end tag.
 * Each object writer has a reader that takes the same fields in the same order through the
 * RecordWriter and RecordReader helpers, so a change on one side must be matched on the other.
 * Reading throws ReadError on a damaged or unresolvable record, and re-evaluates heads and
 * driplines only after every block is read. loadProject and saveProject keep the background image
 * as raw bytes after the end tag's line.
 */
#include "document/project_file.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <random>
#include <map>
#include <set>

#include "document/graphic_plane.h"
#include "document/terrain.h"
#include "objects/cable_set.h"
#include "objects/catalogue_lookup.h"
#include "objects/micro_sprinklers.h"
#include "objects/polylines.h"
#include "objects/sprinkler.h"
#include "objects/static_sprinkler.h"
#include "objects/symbols.h"
#include "objects/text_dimension.h"
#include "partix.h"
#include "platform/folders.h"
#include "platform/i18n.h"
#include "platform/textcodec.h"
#include "settings/settings_file.h"

namespace {

// Written after each terrain primitive together with its fill kind; the reader applies it to the
// primitive just read.
constexpr int kTagFill = 12648447;
constexpr int kTagScale = 1200;
// Written with a count of zero. When reading without an old-extras hook, each counted entry is a
// catalogue reference plus an integer, and both are skipped.
constexpr int kTagOldExtras = 1222;
constexpr int kTagExtras = 123324;
constexpr int kTagSets = 123325;
constexpr int kTagSettings = 123326;
constexpr int kTagGrid = 123327;
constexpr int kTagLayout = 123328;
constexpr int kTagSections = 123432;
// The sheet's legend, scale bar and north arrow (after the climate's 123440).
constexpr int kTagSheetExtras = 123441;
// The pressures heads were chosen for below the source's, by the heads' order
// in the file.
constexpr int kTagHeadPressures = 123442;
constexpr std::string_view kHeadPressuresMagic = "DP1";
// Reading stops at this tag, and loadProject takes the bytes after its line as the background
// image.
constexpr int kTagEnd = 12312332;
// Marker in pipe and cable records meaning that no catalogue element is assigned.
constexpr uint32_t kNoElement = 99999;
// Written in place of a pipe's catalogue number when it has no element; the reader compares the
// token with this number's decimal text.
constexpr int kNoElementReference = 999999;
// Set on every set key that is mapped without a collection hook.
constexpr uint32_t kProjectSetBit = 0x80000000u;
// The most points kept from one point list; RecordReader::points reads and drops the rest.
constexpr int kMaxVertices = 9990;

// A failed read: the message for the user.
struct ReadError {
  std::string message;
  std::string caption;
};

// --- writing -------------------------------------------------------------------

class RecordWriter {
 public:
  // Wraps the token writer with the field groups that several records share, so each group is
  // written in the one order that the matching RecordReader helper reads back.
  explicit RecordWriter(TokenWriter& out) : out_(out) {}

  void reference(const CElem* e) { out_.writeToken(catalogueReference(e)); }
  void labelFields(const CWBase& o) {
    out_.writeInt(o.labelDx);
    out_.writeInt(o.labelDy);
    out_.writeInt(o.labelShown);
  }
  void sectionTriple(const CWBase& o) {
    out_.writeInt(o.hasSectionColour);
    out_.writeUint(o.sectionColour);
    out_.writeUint(static_cast<uint32_t>(o.sectionNo));
  }
  void point(const PointD& p) {
    out_.writeDouble(p.x);
    out_.writeDouble(p.y);
  }
  // Count first, then the x,y pairs; the reader relies on the count to know how many pairs to
  // consume.
  void points(const std::vector<PointD>& pts) {
    out_.writeUint(static_cast<uint32_t>(pts.size()));
    for (const PointD& p : pts) point(p);
  }
  void objectText(const std::string& t) { out_.writeText(t); }

  TokenWriter& out() { return out_; }

 private:
  TokenWriter& out_;
};

// The element kinds for which a static sprinkler's nozzle reference is written; any other nozzle
// is saved, and read back, as none.
bool isStaticNozzleKind(uint32_t kind) {
  return kind == kKindVanNozzle || kind == kKindStripNozzle || kind == kKindMpNozzle || kind == kKindVanNozzleFixed ||
         kind == kKindMpNozzleFixed || kind == kKindRectRotaryNozzle;
}

// Used for controllers and rain sensors: position, kind, label and reference, then the size grip
// and the size, which readSizedSymbol takes only from current-version files.
template <typename T>
void writeSizedSymbol(RecordWriter& w, T& s) {
  TokenWriter& out = w.out();
  out.writeInt(s.listCode);
  out.writeDouble(s.posUx);
  out.writeDouble(s.posUy);
  out.writeUint(s.kindWord);
  w.labelFields(s);
  w.reference(s.elem);
  out.writeDouble(s.sizeGripUx);
  out.writeDouble(s.sizeGripUy);
  out.writeFloat(s.sizeU);
}

void writeSprinkler(RecordWriter& w, CWSprinkler& s) {
  TokenWriter& out = w.out();
  out.writeInt(kTypeSprinkler);
  w.point(s.posU);
  w.point(s.arcStartU);
  w.point(s.arcEndU);
  out.writeUint(s.kindWord);
  out.writeInt(s.nozzleNo);
  w.labelFields(s);
  out.writeFloat(s.reduction);
  w.reference(s.elem);
  w.sectionTriple(s);
}

// A pipe with no element, or with an element that has no data, writes kNoElement as its marker and
// kNoElementReference instead of a catalogue number; otherwise it writes 0 and the reference.
void writePipe(RecordWriter& w, CWPipe& p) {
  TokenWriter& out = w.out();
  const bool hasElement = p.elem && p.elem->data;
  out.writeInt(kTypePipe);
  w.points(p.verticesU);
  out.writeUint(hasElement ? 0 : kNoElement);
  w.labelFields(p);
  if (hasElement)
    w.reference(p.elem);
  else
    out.writeInt(kNoElementReference);
  out.writeUint(static_cast<uint32_t>(p.labelAngle));
  w.sectionTriple(p);
}

void writeSet(RecordWriter& w, CWSet& s) {
  TokenWriter& out = w.out();
  out.writeInt(kTypeSet);
  w.points(s.verticesU);
  // This kind word is the set key that mapSetKey translates on reading.
  out.writeUint(s.kindWord);
  w.labelFields(s);
  out.writeUint(static_cast<uint32_t>(s.labelAngle));
  w.sectionTriple(s);
}

void writeValve(RecordWriter& w, CWValve& v, const CGraphicPlane& doc) {
  TokenWriter& out = w.out();
  out.writeInt(kTypeValve);
  for (double d : {v.posUx, v.posUy, v.pointAUx, v.pointAUy, v.pointBUx, v.pointBUy}) out.writeDouble(d);
  out.writeFloat(v.angle);
  out.writeUint(v.kindWord);
  w.labelFields(v);
  // A water source stores the document's source pressure and capacity instead of a catalogue
  // reference, and readValve puts them back into the document.
  const int source = v.IsWaterSource();
  out.writeInt(source);
  if (source) {
    out.writeFloat(doc.sourcePressure);
    out.writeFloat(doc.sourceCapacity);
  } else {
    w.reference(v.elem);
  }
  w.sectionTriple(v);
}

void writeStaticSprinkler(RecordWriter& w, CWStaticSprinkler& s) {
  TokenWriter& out = w.out();
  out.writeInt(kTypeStaticSprinkler);
  w.point(s.posU);
  w.point(s.arcStartU);
  w.point(s.arcEndU);
  out.writeUint(s.kindWord);
  // Reserved integer, read and discarded by readStaticSprinkler.
  out.writeInt(0);
  w.labelFields(s);
  for (float f : s.orient) out.writeFloat(f);
  for (float f : {s.arcDeg, s.radiusPx, s.lengthPx, s.widthPx, s.lengthTextM, s.widthTextM, s.flow})
    out.writeFloat(f);
  out.writeInt(s.mpPointIndex);
  out.writeFloat(s.reduction);
  w.reference(s.elem);
  // The reader always takes a nozzle reference: a body without a nozzle
  // writes the number of none rather than leaving the record short.
  if (s.nozzle && isStaticNozzleKind(s.nozzle->kind))
    w.reference(s.nozzle);
  else
    out.writeToken("000000");
  w.sectionTriple(s);
}

void writeMicroHadar(RecordWriter& w, CWMicroSprinklerHadar& h) {
  TokenWriter& out = w.out();
  out.writeInt(kTypeMicroHadar);
  out.writeUint(h.kindWord);
  // Two reserved integers that readMicroHadar discards.
  out.writeInt(0);
  out.writeInt(0);
  out.writeInt(h.insertUsed);
  w.point(h.posU);
  w.point(h.handleU);
  out.writeInt(h.nozzleRow);
  w.labelFields(h);
  for (float f : h.orient) out.writeFloat(f);
  out.writeInt(h.halfCircle);
  out.writeFloat(h.radiusU);
  out.writeFloat(h.radiusM);
  out.writeFloat(h.flowLh);
  w.reference(h.elem);
  w.reference(h.insert);
  w.sectionTriple(h);
}

void writeDripline(RecordWriter& w, CWDripline& d) {
  TokenWriter& out = w.out();
  out.writeInt(kTypeDripline);
  w.points(d.verticesU);
  out.writeUint(d.kindWord);
  w.labelFields(d);
  w.reference(d.elem);
  out.writeUint(static_cast<uint32_t>(d.labelAngle));
  w.sectionTriple(d);
}

void writeCable(RecordWriter& w, CWCable& c) {
  TokenWriter& out = w.out();
  const bool hasElement = c.elem && c.elem->data;
  out.writeInt(kTypeCable);
  w.points(c.verticesU);
  // The kind word doubles as the marker: kNoElement tells readCable that no reference follows.
  // Cable records also carry no section triple.
  out.writeUint(hasElement ? c.kindWord : kNoElement);
  w.labelFields(c);
  if (hasElement) w.reference(c.elem);
  out.writeUint(static_cast<uint32_t>(c.labelAngle));
}

void writeCatalogueSymbol(RecordWriter& w, CWSymb& s) {
  TokenWriter& out = w.out();
  out.writeInt(s.listCode);
  out.writeDouble(s.posUx);
  out.writeDouble(s.posUy);
  out.writeUint(s.kindWord);
  w.labelFields(s);
  w.reference(s.elem);
}

void writeValveBox(RecordWriter& w, CWValveBox& b) {
  TokenWriter& out = w.out();
  out.writeInt(kTypeValveBox);
  out.writeDouble(b.posUx);
  out.writeDouble(b.posUy);
  out.writeUint(b.kindWord);
  w.labelFields(b);
  for (double d : {b.widthGripUx, b.widthGripUy, b.lengthGripUx, b.lengthGripUy}) out.writeDouble(d);
  out.writeFloat(b.widthU);
  out.writeFloat(b.lengthU);
  for (float f : {b.turn11, b.turn12, b.turn21, b.turn22}) out.writeFloat(f);
  w.reference(b.elem);
}

void writeRws(RecordWriter& w, CWRwsSprinkler& r) {
  TokenWriter& out = w.out();
  out.writeInt(kTypeRws);
  w.reference(r.elem);
  out.writeInt(r.pos.x);
  out.writeInt(r.pos.y);
  w.point(r.posU);
  // The label offset and the shown flag are split: the flag comes last, after the section triple,
  // and old-version files lack it.
  out.writeInt(r.labelDx);
  out.writeInt(r.labelDy);
  for (float f : {r.scaleDenominatorUsed, r.pixelsPerCmUsed, r.pressureUsed, r.flow, r.radiusU}) out.writeFloat(f);
  w.sectionTriple(r);
  out.writeInt(r.labelShown);
}

void writeMicroSprinkler(RecordWriter& w, CWMicroSprinkler& m) {
  TokenWriter& out = w.out();
  out.writeInt(kTypeMicroSprinkler);
  out.writeUint(m.kindWord);
  w.reference(m.elem);
  w.point(m.posU);
  w.point(m.handleU);
  w.labelFields(m);
  for (float f : m.orient) out.writeFloat(f);
  out.writeInt(m.fullCircle);
  out.writeFloat(m.arcDeg);
  out.writeFloat(m.radiusU);
  out.writeFloat(m.radiusM);
  out.writeFloat(m.flowLh);
  out.writeFloat(m.reduction);
  w.sectionTriple(m);
}

void writeText(RecordWriter& w, CWText& t) {
  TokenWriter& out = w.out();
  out.writeInt(kTypeText);
  out.writeDouble(t.posUx);
  out.writeDouble(t.posUy);
  out.writeUint(t.kindWord);
  w.labelFields(t);
  w.objectText(t.text);
  w.objectText(t.fontFace);
  for (int v : {t.fontHeight, t.fontWeight, t.textAngle, t.italic, t.underline}) out.writeInt(v);
  out.writeUint(t.textColour);
}

void writeDimension(RecordWriter& w, CWDimension& d) {
  TokenWriter& out = w.out();
  // Dimensions are keyed by their list code rather than by a kType value.
  out.writeInt(kListCodeDimension);
  for (double v : {d.posUx, d.posUy, d.endAUx, d.endAUy, d.endBUx, d.endBUy}) out.writeDouble(v);
  out.writeUint(static_cast<uint32_t>(d.labelAngle));
  out.writeUint(d.kindWord);
  w.labelFields(d);
  out.writeFloat(d.calibLength);
  out.writeInt(d.calibPixels);
  w.objectText(d.text);
}

// Dispatches on listCode. Filters and regulators share one record form, and the reader tells them
// apart by the same code.
void writeObject(RecordWriter& w, CWBase& o, const CGraphicPlane& doc) {
  switch (o.listCode) {
    case kTypeSprinkler:
      writeSprinkler(w, static_cast<CWSprinkler&>(o));
      break;
    case kTypePipe:
      writePipe(w, static_cast<CWPipe&>(o));
      break;
    case kTypeSet:
      writeSet(w, static_cast<CWSet&>(o));
      break;
    case kTypeValve:
      writeValve(w, static_cast<CWValve&>(o), doc);
      break;
    case kTypeController:
      writeSizedSymbol(w, static_cast<CWController&>(o));
      break;
    case kTypeStaticSprinkler:
      writeStaticSprinkler(w, static_cast<CWStaticSprinkler&>(o));
      break;
    case kTypeMicroHadar:
      writeMicroHadar(w, static_cast<CWMicroSprinklerHadar&>(o));
      break;
    case kTypeDripline:
      writeDripline(w, static_cast<CWDripline&>(o));
      break;
    case kTypeCable:
      writeCable(w, static_cast<CWCable&>(o));
      break;
    case kTypeFilter:
    case kTypeRegulator:
      writeCatalogueSymbol(w, static_cast<CWSymb&>(o));
      break;
    case kTypeValveBox:
      writeValveBox(w, static_cast<CWValveBox&>(o));
      break;
    case kTypeRainSensor:
      writeSizedSymbol(w, static_cast<CWRainSensor&>(o));
      break;
    case kTypeRws:
      writeRws(w, static_cast<CWRwsSprinkler&>(o));
      break;
    case kTypeMicroSprinkler:
      writeMicroSprinkler(w, static_cast<CWMicroSprinkler&>(o));
      break;
    case kTypeText:
      writeText(w, static_cast<CWText&>(o));
      break;
    case kListCodeDimension:
      writeDimension(w, static_cast<CWDimension&>(o));
      break;
    default:
      break;  // list codes without a record form
  }
}

// Circles and ellipses share one record form, as do areas and polylines. Each known form is
// followed by the fill tag and the fill kind; an unknown type writes nothing at all.
void writePrimitive(TokenWriter& out, const CPrimitive& p) {
  switch (p.GetType()) {
    case kTerrainCircle:
    case kTerrainEllipse: {
      auto& r = static_cast<const CRoundShape&>(p);
      out.writeInt(p.GetType());
      for (double d : {r.x1, r.y1, r.x2, r.y2, r.param}) out.writeDouble(d);
      out.writeUint(r.colour);
      break;
    }
    case kTerrainRectangle: {
      auto& r = static_cast<const CRectn&>(p);
      out.writeInt(kTerrainRectangle);
      out.writeDouble(r.startX);
      out.writeDouble(r.startY);
      for (const PointD& c : r.cornerU) {
        out.writeDouble(c.x);
        out.writeDouble(c.y);
      }
      out.writeInt(r.rectValue1);
      out.writeInt(r.rectValue2);
      out.writeUint(r.colour);
      for (float f : {r.turn11, r.turn12, r.turn21, r.turn22}) out.writeFloat(f);
      out.writeDouble(r.endX);
      out.writeDouble(r.endY);
      break;
    }
    case kTerrainArea:
    case kTerrainPolyline: {
      auto& poly = static_cast<const CPoly&>(p);
      out.writeInt(p.GetType());
      out.writeUint(static_cast<uint32_t>(poly.vertexU.size()));
      for (const PointD& v : poly.vertexU) {
        out.writeDouble(v.x);
        out.writeDouble(v.y);
      }
      out.writeUint(poly.colour);
      break;
    }
    default:
      return;
  }
  out.writeInt(kTagFill);
  out.writeUint(static_cast<uint32_t>(p.fillKind));
}

// --- reading -------------------------------------------------------------------

ReadError damagedBlock() {
  // The message and caption for a text that ends early or holds malformed values.
  return {platform::trCp("ProjectFile", "Plik projektu jest uszkodzony."), platform::trCp("ProjectFile", "Info!!")};
}

class RecordReader {
 public:
  // oldVersion selects the older record layouts: valves without a section triple, RWS heads
  // without the shown flag, and sized symbols without their grip and size.
  RecordReader(TokenReader& in, ProjectIo& io, bool oldVersion) : in_(in), io_(io), old_(oldVersion) {}

  CElem* resolve(std::string_view number) {
    // Throws rather than returning null, so each required reference either resolves or aborts the
    // whole read.
    CElem* e = findElementByNumber(io_.catalogue, number);
    // A file cut short runs out where a number should stand: damaged, not
    // an element the catalogue lacks.
    if (!e && (number.empty() || in_.atEnd())) throw damagedBlock();
    if (!e) throw ReadError{missingElementMessage(), platform::trCp("ProjectFile", "Info!!")};
    return e;
  }
  CElem* reference() { return resolve(in_.next()); }
  // A reference an object can do without: "000000" stands for none.
  CElem* optionalReference() {
    // Unlike reference(), a "000000" that the catalogue lacks gives null instead of an error.
    const std::string_view number = in_.next();
    if (number == "000000") return findElementByNumber(io_.catalogue, number);
    return resolve(number);
  }
  void labelFields(CWBase& o) {
    labelOffset(o);
    o.labelShown = in_.readInt();
  }
  // Reads the offsets as full doubles and keeps both the doubles and truncated integer copies.
  void labelOffset(CWBase& o) {
    o.labelDxD = in_.readDoubleFull();
    o.labelDyD = in_.readDoubleFull();
    o.labelDx = truncated(o.labelDxD);
    o.labelDy = truncated(o.labelDyD);
  }
  void sectionTriple(CWBase& o) {
    o.hasSectionColour = in_.readInt();
    o.sectionColour = in_.readUint();
    o.sectionNo = in_.readInt();
  }
  PointD point() {
    PointD p;
    p.x = in_.readDouble();
    p.y = in_.readDouble();
    return p;
  }
  // A point list of at most the capacity; points past it are skipped so that
  // the record after stays in step.
  std::vector<PointD> points() {
    // For example, n = 10000 reads all 10000 pairs but keeps 9990. The loop also stops when input
    // runs out, so a damaged huge count cannot read past the end.
    const uint32_t n = in_.readUint();
    std::vector<PointD> pts;
    pts.reserve(std::min<uint32_t>(n, kMaxVertices));
    for (uint32_t i = 0; i < n && !in_.atEnd(); ++i) {
      PointD p = point();
      if (pts.size() < static_cast<size_t>(kMaxVertices)) pts.push_back(p);
    }
    return pts;
  }
  // Non-finite values become 0; others are clamped to the int range and truncated toward zero, so
  // -3.7 gives -3 and 1e12 gives 2147483647.
  static int truncated(double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::clamp(v, -2147483647.0, 2147483647.0));
  }

  TokenReader& in() { return in_; }
  bool oldVersion() const { return old_; }
  ProjectIo& io() { return io_; }

 private:
  TokenReader& in_;
  ProjectIo& io_;
  bool old_;
};

// Reads four floats, in the order the writers emit the orient array.
void readOrient(TokenReader& in, std::array<float, 4>& orient) {
  for (float& f : orient) f = in.readFloat();
}

// The integer part, as the reader of controllers and sensors takes positions.
double wholePart(TokenReader& in) { return static_cast<double>(RecordReader::truncated(in.readDoubleFull())); }

// Connection set keys: keys below 4096 are raised and keys from files carry
// the top bit; an old file's index goes through the collection. Returns
// false when the set cannot be mapped.
bool mapSetKey(RecordReader& r, uint32_t& key) {
  // When a collection hook is set, it decides the key and returns 0xFFFFFFFF for a set it cannot
  // map.
  if (r.io().blocks.setKey) {
    key = r.io().blocks.setKey(key, r.oldVersion());
    return key != 0xFFFFFFFFu;
  }
  if (r.oldVersion() && key < 4096) return false;  // no collection to look the index up in
  // For example, key 5 from a current file becomes 4101, and then 0x80001005 once the top bit is
  // set.
  if (key < 4096) key += 4096;
  key |= kProjectSetBit;
  return true;
}


// Hands the block to its hook and turns a failed status into a ReadError; without a hook nothing
// is read from the stream.
void readBlock(const std::function<BlockRead(TokenReader&)>& hook, TokenReader& in) {
  if (!hook) return;
  switch (hook(in)) {
    case BlockRead::ok: return;
    case BlockRead::missingElement: throw ReadError{missingElementMessage(), platform::trCp("ProjectFile", "Info!!")};
    case BlockRead::damaged: throw damagedBlock();
  }
}

// Controllers and sensors: the position as whole plan units, a size of 20
// with its control point beside it, which files of the current version then
// give themselves.
template <typename T>
std::unique_ptr<CWBase> readSizedSymbol(RecordReader& r) {
  TokenReader& in = r.in();
  auto s = std::make_unique<T>();
  s->posUx = wholePart(in);
  s->posUy = wholePart(in);
  s->kindWord = in.readUint();
  r.labelFields(*s);
  s->elem = r.reference();
  s->size = 20;
  s->sizeU = 20.0f;
  // The defaults used for old files put the grip 20 units right of the truncated position, e.g. a
  // stored 103.8 gives position 103 and grip x 123.
  s->sizeGripUx = static_cast<int>(s->posUx + 20);
  s->sizeGripUy = static_cast<int>(s->posUy);
  // Current-version files replace the default grip and size with the stored ones.
  if (!r.oldVersion()) {
    s->sizeGripUx = in.readDouble();
    s->sizeGripUy = in.readDouble();
    s->sizeU = in.readFloat();
  }
  return s;
}

std::unique_ptr<CWBase> readSprinkler(RecordReader& r) {
  TokenReader& in = r.in();
  auto s = std::make_unique<CWSprinkler>();
  s->posU = r.point();
  s->arcStartU = r.point();
  s->arcEndU = r.point();
  s->kindWord = in.readUint();
  s->nozzleNo = in.readInt();
  r.labelFields(*s);
  s->reduction = in.readFloat();
  s->elem = r.reference();
  r.sectionTriple(*s);
  return s;
}

std::unique_ptr<CWBase> readPipe(RecordReader& r) {
  TokenReader& in = r.in();
  auto p = std::make_unique<CWPipe>();
  for (const PointD& v : r.points()) p->AddVertexU(v);
  // The marker is 0 or kNoElement, as writePipe sets it; it is used only when no catalogue number
  // follows.
  const uint32_t marker = in.readUint();
  r.labelFields(*p);
  const std::string_view number = in.next();
  // The reference slot holds either a catalogue number or the decimal text of kNoElementReference.
  if (number != std::to_string(kNoElementReference)) {
    p->elem = r.resolve(number);
    p->typeAssigned = 1;
  } else {
    p->typeAssigned = marker != kNoElement && p->elem;
  }
  p->labelAngle = in.readInt();
  r.sectionTriple(*p);
  return p;
}

std::unique_ptr<CWBase> readSet(RecordReader& r) {
  TokenReader& in = r.in();
  auto s = std::make_unique<CWSet>();
  for (const PointD& v : r.points()) s->AddVertexU(v);
  uint32_t key = in.readUint();
  r.labelFields(*s);
  s->labelAngle = in.readInt();
  r.sectionTriple(*s);
  // The whole record is consumed before the key is checked, so dropping the set keeps the stream
  // in step.
  if (!mapSetKey(r, key)) return nullptr;  // an old set that cannot be found is dropped
  s->kindWord = key;
  return s;
}

std::unique_ptr<CWBase> readValve(RecordReader& r) {
  TokenReader& in = r.in();
  CGraphicPlane& doc = r.io().doc;
  const bool old = r.oldVersion();
  auto v = std::make_unique<CWValve>();
  for (double* d : {&v->posUx, &v->posUy, &v->pointAUx, &v->pointAUy, &v->pointBUx, &v->pointBUy})
    *d = in.readDouble();
  v->angle = in.readFloat();
  v->kindWord = in.readUint();
  r.labelFields(*v);
  // The source flag decides the rest: a source's pressure and capacity go into the document and
  // the application's current source pressure, and any other valve reads a catalogue reference.
  v->SetWaterSource(in.readInt());
  if (v->IsWaterSource()) {
    doc.sourcePressure = in.readFloat();
    doc.sourceCapacity = in.readFloat();
    doc.hasWaterSource = 1;
    app().currentSourcePressure = doc.sourcePressure;
  } else {
    v->elem = r.reference();
  }
  // Old-version valves end without a section triple.
  if (!old) r.sectionTriple(*v);
  return v;
}

std::unique_ptr<CWBase> readStaticSprinkler(RecordReader& r) {
  TokenReader& in = r.in();
  auto s = std::make_unique<CWStaticSprinkler>();
  s->posU = r.point();
  s->arcStartU = r.point();
  s->arcEndU = r.point();
  s->kindWord = in.readUint();
  in.readInt();  // reserved
  r.labelFields(*s);
  readOrient(in, s->orient);
  for (float* f : {&s->arcDeg, &s->radiusPx, &s->lengthPx, &s->widthPx, &s->lengthTextM, &s->widthTextM, &s->flow})
    *f = in.readFloat();
  s->mpPointIndex = in.readInt();
  s->reduction = in.readFloat();
  // The file keeps the sizes in pixels at zoom 1, which are plan units.
  s->radiusU = s->radiusPx;
  s->lengthU = s->lengthPx;
  s->widthU = s->widthPx;
  s->elem = r.reference();
  {
    const std::string_view number = in.next();
    // Looked up first without throwing, so that "000000" can stand for either no nozzle or a real
    // nozzle with that number.
    s->nozzle = findElementByNumber(r.io().catalogue, number);
    // "000000" is a body without a nozzle, unless a nozzle has that number.
    if (number == "000000") {
      if (s->nozzle && !isStaticNozzleKind(s->nozzle->kind)) s->nozzle = nullptr;
    } else if (!s->nozzle) {
      // An unknown number other than "000000" goes through resolve, which throws the
      // missing-element or damaged error.
      s->nozzle = r.resolve(number);
    }
  }
  r.sectionTriple(*s);
  return s;
}

std::unique_ptr<CWBase> readMicroHadar(RecordReader& r) {
  TokenReader& in = r.in();
  auto h = std::make_unique<CWMicroSprinklerHadar>();
  h->kindWord = in.readUint();
  // Two reserved integers, written as zero.
  in.readInt();
  in.readInt();
  h->insertUsed = in.readInt();
  h->posU = r.point();
  h->handleU = r.point();
  h->nozzleRow = in.readInt();
  r.labelFields(*h);
  readOrient(in, h->orient);
  h->halfCircle = in.readInt();
  h->radiusU = in.readFloat();
  h->radiusM = in.readFloat();
  h->flowLh = in.readFloat();
  h->elem = r.reference();
  // An insert in use must resolve; otherwise "000000" may stand for none.
  h->insert = h->insertUsed ? r.reference() : r.optionalReference();
  r.sectionTriple(*h);
  return h;
}

std::unique_ptr<CWBase> readDripline(RecordReader& r) {
  TokenReader& in = r.in();
  auto d = std::make_unique<CWDripline>();
  for (const PointD& v : r.points()) d->AddVertexU(v);
  d->kindWord = in.readUint();
  r.labelFields(*d);
  d->elem = r.reference();
  d->labelAngle = in.readInt();
  r.sectionTriple(*d);
  d->ParseType();
  return d;
}

std::unique_ptr<CWBase> readCable(RecordReader& r) {
  TokenReader& in = r.in();
  auto c = std::make_unique<CWCable>();
  for (const PointD& v : r.points()) c->AddVertexU(v);
  const uint32_t marker = in.readUint();
  r.labelFields(*c);
  // kNoElement means that writeCable wrote no reference, so none is read; any other marker is also
  // the kind word.
  if (marker != kNoElement) {
    // A cable read with its catalogue type keeps it, label and all.
    c->AssignCableType(r.reference());
    c->kindWord = marker;
  } else {
    c->kindWord = 0;
  }
  c->labelAngle = in.readInt();
  return c;
}

std::unique_ptr<CWBase> readCatalogueSymbol(RecordReader& r, int tag) {
  TokenReader& in = r.in();
  std::unique_ptr<CWCatalogueSymbol> s;
  if (tag == kTypeFilter)
    s = std::make_unique<CWFilter>();
  else
    s = std::make_unique<CWReg>();
  s->posUx = in.readDouble();
  s->posUy = in.readDouble();
  s->kindWord = in.readUint();
  r.labelFields(*s);
  s->elem = r.reference();
  // These records store no grip, so it is placed the object's initial sizeU to the right of the
  // position.
  s->sizeGripUx = s->posUx + s->sizeU;
  s->sizeGripUy = s->posUy;
  return s;
}

std::unique_ptr<CWBase> readValveBox(RecordReader& r) {
  TokenReader& in = r.in();
  auto b = std::make_unique<CWValveBox>();
  b->posUx = in.readDouble();
  b->posUy = in.readDouble();
  b->kindWord = in.readUint();
  r.labelFields(*b);
  for (double* d : {&b->widthGripUx, &b->widthGripUy, &b->lengthGripUx, &b->lengthGripUy}) *d = in.readDouble();
  b->widthU = in.readFloat();
  b->lengthU = in.readFloat();
  for (float* f : {&b->turn11, &b->turn12, &b->turn21, &b->turn22}) *f = in.readFloat();
  b->elem = r.reference();
  return b;
}

std::unique_ptr<CWBase> readRws(RecordReader& r) {
  TokenReader& in = r.in();
  const bool old = r.oldVersion();
  auto w = std::make_unique<CWRwsSprinkler>();
  w->elem = r.reference();
  w->pos.x = in.readInt();
  w->pos.y = in.readInt();
  w->posU.x = in.readDoubleFull();
  w->posU.y = in.readDoubleFull();
  // Label offset only; the shown flag is read last, and only from current-version files.
  r.labelOffset(*w);
  for (float* f : {&w->scaleDenominatorUsed, &w->pixelsPerCmUsed, &w->pressureUsed, &w->flow, &w->radiusU})
    *f = in.readFloat();
  r.sectionTriple(*w);
  if (!old) w->labelShown = in.readInt();
  return w;
}

std::unique_ptr<CWBase> readMicroSprinkler(RecordReader& r) {
  TokenReader& in = r.in();
  auto m = std::make_unique<CWMicroSprinkler>();
  m->kindWord = in.readUint();
  m->elem = r.reference();
  m->posU = r.point();
  m->handleU = r.point();
  r.labelFields(*m);
  readOrient(in, m->orient);
  m->fullCircle = in.readInt();
  m->arcDeg = in.readFloat();
  m->radiusU = in.readFloat();
  m->radiusM = in.readFloat();
  m->flowLh = in.readFloat();
  m->reduction = in.readFloat();
  r.sectionTriple(*m);
  return m;
}

std::unique_ptr<CWBase> readText(RecordReader& r) {
  TokenReader& in = r.in();
  auto t = std::make_unique<CWText>();
  t->posUx = in.readDouble();
  t->posUy = in.readDouble();
  t->kindWord = in.readUint();
  r.labelFields(*t);
  t->setText(in.readText());
  t->setFontFace(in.readText());
  for (int* v : {&t->fontHeight, &t->fontWeight, &t->textAngle, &t->italic, &t->underline}) *v = in.readInt();
  t->textColour = in.readUint();
  t->noLabelGrip = 1;
  return t;
}

std::unique_ptr<CWBase> readDimension(RecordReader& r) {
  TokenReader& in = r.in();
  auto d = std::make_unique<CWDimension>();
  for (double* v : {&d->posUx, &d->posUy, &d->endAUx, &d->endAUy, &d->endBUx, &d->endBUy}) *v = in.readDouble();
  d->labelAngle = in.readInt();
  d->kindWord = in.readUint();
  r.labelFields(*d);
  d->calibLength = in.readFloat();
  d->calibPixels = in.readInt();
  // Text longer than kMaxText is cut off.
  d->text = in.readText().substr(0, CWDimension::kMaxText);
  return d;
}

// An unknown tag gives null without consuming any fields.
std::unique_ptr<CWBase> readObject(RecordReader& r, int tag) {
  switch (tag) {
    case kTypeSprinkler: return readSprinkler(r);
    case kTypePipe: return readPipe(r);
    case kTypeSet: return readSet(r);
    case kTypeValve: return readValve(r);
    case kTypeController: return readSizedSymbol<CWController>(r);
    case kTypeStaticSprinkler: return readStaticSprinkler(r);
    case kTypeMicroHadar: return readMicroHadar(r);
    case kTypeDripline: return readDripline(r);
    case kTypeCable: return readCable(r);
    case kTypeFilter:
    case kTypeRegulator: return readCatalogueSymbol(r, tag);
    case kTypeValveBox: return readValveBox(r);
    case kTypeRainSensor: return readSizedSymbol<CWRainSensor>(r);
    case kTypeRws: return readRws(r);
    case kTypeMicroSprinkler: return readMicroSprinkler(r);
    case kTypeText: return readText(r);
    case kListCodeDimension: return readDimension(r);
    default:
      return nullptr;
  }
}

std::unique_ptr<CPrimitive> readPrimitive(TokenReader& in, RecordReader& r, int tag) {
  std::unique_ptr<CPrimitive> made = makePrimitive(tag);
  // A tag that makePrimitive cannot build returns null before any of its fields are read.
  if (!made) return nullptr;
  switch (tag) {
    case kTerrainCircle:
    case kTerrainEllipse: {
      auto& c = static_cast<CRoundShape&>(*made);
      c.x1 = in.readDouble();
      c.y1 = in.readDouble();
      c.x2 = in.readDouble();
      c.y2 = in.readDouble();
      c.param = in.readDoubleFull();
      c.colour = in.readUint();
      break;
    }
    case kTerrainRectangle: {
      auto& rect = static_cast<CRectn&>(*made);
      rect.startX = in.readDouble();
      rect.startY = in.readDouble();
      for (PointD& c : rect.cornerU) c = r.point();
      rect.rectValue1 = in.readInt();
      rect.rectValue2 = in.readInt();
      rect.colour = in.readUint();
      for (float* f : {&rect.turn11, &rect.turn12, &rect.turn21, &rect.turn22}) *f = in.readFloat();
      rect.endX = in.readDouble();
      rect.endY = in.readDouble();
      break;
    }
    case kTerrainArea:
    case kTerrainPolyline: {
      auto& poly = static_cast<CPoly&>(*made);
      const std::vector<PointD> pts = r.points();
      poly.colour = in.readUint();
      // The colour is read before the vertices are applied, matching writePrimitive's order of
      // count, points, colour; the centre is then recomputed from the vertices.
      poly.SetPlanVertices(pts);
      poly.RecomputeCentre();
      break;
    }
    default:
      return nullptr;
  }
  // Stored values are plan units, so the primitive is scaled at zoom 1.
  made->Rescale(1.0f);
  return made;
}

// Values the file does not carry, evaluated at the project's source
// pressure; stored geometry stays as saved.
bool isHeadRecord(int tag) { return tag == kTypeSprinkler || tag == kTypeStaticSprinkler; }

// Returns the address of the design pressure for the two head types, and null for any other type.
float* designPressureOf(CWBase& o) {
  switch (o.GetType()) {
    case kTypeSprinkler: return &static_cast<CWSprinkler&>(o).designPressure;
    case kTypeStaticSprinkler: return &static_cast<CWStaticSprinkler&>(o).designPressure;
    default: return nullptr;
  }
}

// "DP1;k=p;..." for the k-th head record of the file (sprinklers and static
// sprinklers, from 0) chosen for p atm; empty when every head follows the
// source pressure.
std::string headPressuresToken(const CGraphicPlane& doc) {
  std::string out;
  int k = 0;
  char value[32];
  for (const auto& o : doc.objects()) {
    if (o->deleted || !isHeadRecord(o->listCode)) continue;
    const float p = *designPressureOf(*o);
    if (p > 0) {
      // The magic is added only with the first value, so a plan with no chosen pressures gives an
      // empty token and no block. For example, heads with pressures 0, 2.5, 0, 3 give
      // "DP1;1=2.500;3=3.000".
      if (out.empty()) out = kHeadPressuresMagic;
      std::snprintf(value, sizeof value, "%.3f", static_cast<double>(p));
      out += ';' + std::to_string(k) + '=' + value;
    }
    // k counts every live head, including those without a value, so it matches the order in which
    // the reader collects heads.
    ++k;
  }
  return out;
}

// The design pressures onto the heads read, in their order; false for a
// damaged token, which leaves every head at the source pressure.
bool readHeadPressures(std::string_view token, const std::vector<CWBase*>& heads) {
  // Fields are collected first and applied only when every field parses, so a damaged token
  // changes no head.
  std::vector<std::pair<size_t, float>> read;
  const bool ok = forEachTokenField(token, kHeadPressuresMagic, 64u << 20, [&](std::string_view key, std::string_view text) {
    size_t k = 0;
    const auto r = std::from_chars(key.data(), key.data() + key.size(), k);
    // A key must be a whole decimal number below the count of heads read.
    if (r.ec != std::errc() || r.ptr != key.data() + key.size() || k >= heads.size()) return false;
    float p = 0;
    const auto v = std::from_chars(text.data(), text.data() + text.size(), p);
    // A pressure must parse completely and lie in (0, 100]; NaN fails the range test.
    if (v.ec != std::errc() || v.ptr != text.data() + text.size() || !(p > 0 && p <= 100)) return false;
    read.push_back({k, p});
    return true;
  });
  if (!ok) return false;
  // A null head at a valid index is skipped.
  for (const auto& [k, p] : read)
    if (heads[k])
      if (float* at = designPressureOf(*heads[k])) *at = p;
  return true;
}

void evaluateAfterLoading(CGraphicPlane& doc) {
  for (const auto& o : doc.objects()) {
    switch (o->GetType()) {
      case kTypeSprinkler: {
        // The working point and radius; the arc ends stay where they were saved.
        auto& s = static_cast<CWSprinkler&>(*o);
        // Each sprinkler's nozzle is evaluated at the working pressure derived from the source
        // pressure.
        s.EvaluateNozzle(s.nozzleNo, s.workingPressure(doc.sourcePressure));
        float r = metresToUnitsF(s.radiusNominalM, doc.scaleDenominator, doc.pixelsPerCm);
        // The radius is cut by up to a quarter: r = 100 with reduction 0.4 gives 100 − 10 = 90.
        s.radiusU = r - r * 0.25f * s.reduction;
        s.Rescale(static_cast<float>(doc.zoom));
        break;
      }
      case kTypeDripline:
        static_cast<CWDripline&>(*o).UpdateFlow(doc.scaleDenominator, doc.pixelsPerCm, doc.sourcePressure);
        break;
      default:
        break;
    }
  }
}

// The four header texts, and the settings block's exchange with the print
// layout, the document's company block and author.
void readSettingsBlockInto(ProjectIo& io, TokenReader& in) {
  AppSettings& s = io.settings;
  // The app settings' margins and company fields are saved before the block overwrites them and
  // restored afterwards. The project's values thus reach the print layout and the document but
  // stay out of the app's own settings.
  const DefaultMargins margins = s.defaultMargins;
  const AppSettings company = s;
  readSettingsBlock(in, s);
  if (io.blocks.setLayoutMargins) io.blocks.setLayoutMargins(s.defaultMargins);
  CGraphicPlane& doc = io.doc;
  doc.companyName = s.companyName;
  doc.companyAddress = s.companyAddress;
  doc.companyPhone = s.companyPhone;
  doc.companyEmail = s.companyEmail;
  doc.companyWww = s.companyWww;
  doc.companyLogo = s.companyLogoFile;
  doc.author = s.authorName;
  s.defaultMargins = margins;
  s.companyName = company.companyName;
  s.companyAddress = company.companyAddress;
  s.companyPhone = company.companyPhone;
  s.companyEmail = company.companyEmail;
  s.companyWww = company.companyWww;
  s.companyLogoFile = company.companyLogoFile;
  s.authorName = company.authorName;
}

void writeSettingsBlockFrom(ProjectIo& io, TokenWriter& out) {
  // Works on a copy: the layout margins and the document's company fields replace the app's values
  // only in what is written.
  AppSettings s = io.settings;
  if (io.blocks.layoutMargins) s.defaultMargins = io.blocks.layoutMargins();
  const CGraphicPlane& doc = io.doc;
  s.companyName = doc.companyName;
  s.companyAddress = doc.companyAddress;
  s.companyPhone = doc.companyPhone;
  s.companyEmail = doc.companyEmail;
  s.companyWww = doc.companyWww;
  s.companyLogoFile = doc.companyLogo;
  s.authorName = doc.author;
  writeSettingsBlock(out, s);
}

// Where the appended image starts: after the line of the end marker that
// the reader stopped at. The marker is found as a tag, not as the first
// "12312332" of the file, which a text or a number before it may contain.
size_t imageStart(std::string_view file, size_t afterMarker) {
  // No end-tag position, or one past the text, gives npos and so no image.
  if (afterMarker == std::string_view::npos || afterMarker > file.size()) return std::string_view::npos;
  size_t start = afterMarker;
  // CR LF as this program writes it; a bare line feed has one byte less.
  if (file.substr(start, 2) == "\r\n")
    start += 2;
  else if (file.substr(start, 1) == "\n")
    start += 1;
  return start;
}

std::string extractedImageName() {
  // Seeded once from the steady clock and reused for every name.
  static std::mt19937_64 random(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  const uint64_t tick = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count() / 1000000);
  // Two 32-bit draws form a 64-bit value, and the clock tick is added with unsigned wraparound;
  // the name is that number in decimal followed by .tmp.
  const uint64_t value = (random() & 0xFFFFFFFFull) * 4294967296ull + (random() & 0xFFFFFFFFull) + tick;
  return std::to_string(value) + ".tmp";
}

}  // namespace

// Writes one object record exactly as writeProjectText does, for callers outside this file.
void writeObjectRecord(TokenWriter& out, CWBase& object, const CGraphicPlane& doc) {
  RecordWriter w(out);
  writeObject(w, object, doc);
}

void writePrimitiveRecord(TokenWriter& out, const CPrimitive& primitive) { writePrimitive(out, primitive); }

// Deleted primitives and objects are left out. A block whose hook is absent gets only its tag,
// except sets, which then get a count of zero.
std::string writeProjectText(ProjectIo& io) {
  CGraphicPlane& doc = io.doc;
  TokenWriter out;
  out.writeToken(kProjectVersion);
  for (const std::string* t : {&doc.projectNo, &doc.investor, &doc.objectName, &doc.projectDate}) out.writeText(*t);
  for (const auto& p : doc.terrain())
    if (!p->deleted) writePrimitive(out, *p);
  RecordWriter w(out);
  for (const auto& o : doc.objects())
    if (!o->deleted) writeObject(w, *o, doc);
  out.writeInt(kTagOldExtras);
  out.writeInt(0);
  out.writeInt(kTagExtras);
  if (io.blocks.writeExtraElements) io.blocks.writeExtraElements(out);
  out.writeInt(kTagSections);
  if (io.blocks.writeSections) io.blocks.writeSections(out);
  out.writeInt(kTagSets);
  if (io.blocks.writeSets)
    io.blocks.writeSets(out);
  else
    out.writeInt(0);
  out.writeInt(kTagSettings);
  writeSettingsBlockFrom(io, out);
  out.writeInt(kTagGrid);
  out.writeFloat(doc.gridStep);
  out.writeUint(io.settings.gridColour);
  out.writeInt(kTagLayout);
  if (io.blocks.writePrintLayout) io.blocks.writePrintLayout(out);
  out.writeInt(kTagScale);
  out.writeInt(doc.scaleFromSegment);
  out.writeInt(doc.hasBackground);
  out.writeFloat(doc.scaleDenominator);
  // Climate, sheet extras and head pressures are written only when present, each as a tag followed
  // by one token.
  if (doc.climate.used) {
    out.writeInt(kTagClimate);
    out.writeToken(encodeClimateToken(doc.climate));
  }
  if (io.blocks.sheetExtrasToken) {
    const std::string token = io.blocks.sheetExtrasToken();
    if (!token.empty()) {
      out.writeInt(kTagSheetExtras);
      out.writeToken(token);
    }
  }
  if (const std::string token = headPressuresToken(doc); !token.empty()) {
    out.writeInt(kTagHeadPressures);
    out.writeToken(token);
  }
  out.writeInt(kTagEnd);
  return std::move(out.text());
}

ProjectResult readProjectText(ProjectIo& io, std::string_view text) { return readProjectText(io, text, nullptr); }

// Fills io.doc, the settings and the block hooks' state while reading. afterEndMarker, when given,
// receives the position just past the end tag, or npos if the end tag was never reached.
ProjectResult readProjectText(ProjectIo& io, std::string_view text, size_t* afterEndMarker) {
  CGraphicPlane& doc = io.doc;
  if (afterEndMarker) *afterEndMarker = std::string_view::npos;
  TokenReader in(text);
  // Far beyond any garden: 10^7 plan units are hundreds of kilometres.
  in.setMagnitudeLimit(1.0e7);
  ProjectResult result;
  const std::string_view version = in.next();
  const bool old = version == kProjectVersionOld;
  if (version != kProjectVersion && !old)
    return {false, platform::trCp("ProjectFile", "Niewłaściwa wersja pliku."), platform::trCp("ProjectFile", "Info!!")};
  RecordReader r(in, io, old);
  if (!old) {
    for (std::string* t : {&doc.projectNo, &doc.investor, &doc.objectName, &doc.projectDate}) *t = in.readText();
  } else {
    // An old file's header texts are skipped. The company fields come from the app settings, and
    // the result carries a notice asking the user to fill in the project properties.
    for (int i = 0; i < 4; ++i) in.next();
    const AppSettings& s = io.settings;
    doc.companyName = s.companyName;
    doc.companyAddress = s.companyAddress;
    doc.companyPhone = s.companyPhone;
    doc.companyEmail = s.companyEmail;
    doc.companyWww = s.companyWww;
    doc.companyLogo = s.companyLogoFile;
    result.message = platform::trCp(
        "ProjectFile",
        "Otwierasz projekt z poprzedniej wersji programu. Proszę uzupełnić informacje we \"Właściwościach projektu\".");
    result.caption = platform::trCp("ProjectFile", "Informacja");
  }
  // The head records read, in order (null for one that could not be placed).
  std::vector<CWBase*> heads;
  try {
    CPrimitive* lastPrimitive = nullptr;
    while (!in.atEnd()) {
      const int tag = in.readInt();
      // Terrain tags lie in the range from circle to polyline. A primitive that cannot be built
      // leaves no target for the fill tag that follows.
      if (tag >= kTerrainCircle && tag <= kTerrainPolyline) {
        std::unique_ptr<CPrimitive> p = readPrimitive(in, r, tag);
        lastPrimitive = p ? doc.addPrimitive(tag, std::move(p)) : nullptr;
      } else if (tag == kTagFill) {
        const int kind = in.readInt();
        if (lastPrimitive) {
          lastPrimitive->fillKind = kind;
          lastPrimitive->patternBitmap.reset();
        }
        // A fill tag applies only once; a second one in a row finds no primitive.
        lastPrimitive = nullptr;
      } else if (tag == kTagScale) {
        doc.scaleFromSegment = in.readInt();
        doc.hasBackground = in.readInt();
        doc.scaleDenominator = static_cast<float>(in.readDoubleFull());
        if (!(doc.scaleDenominator > 0)) doc.scaleDenominator = 100;  // a damaged scale cannot divide
      } else if (tag == kTagOldExtras) {
        if (io.blocks.readOldExtraElements) {
          readBlock(io.blocks.readOldExtraElements, in);
        } else {
          // Without a hook, each counted entry is consumed as a reference plus an integer, so a
          // reference the catalogue lacks still aborts the read.
          const int count = in.readCount(INT32_MAX);
          for (int i = 0; i < count && !in.atEnd(); ++i) {
            r.reference();
            in.readInt();
          }
        }
      } else if (tag == kTagExtras) {
        readBlock(io.blocks.readExtraElements, in);
      } else if (tag == kTagSections) {
        readBlock(io.blocks.readSections, in);
      } else if (tag == kTagSets) {
        readBlock(io.blocks.readSets, in);
      } else if (tag == kTagSettings) {
        readSettingsBlockInto(io, in);
      } else if (tag == kTagGrid) {
        doc.gridStep = in.readFloat();
        io.settings.gridColour = in.readUint();
      } else if (tag == kTagLayout) {
        readBlock(io.blocks.readPrintLayout, in);
      } else if (tag == kTagClimate) {
        if (auto climate = decodeClimateToken(in.next())) {
          doc.climate = std::move(*climate);
        } else if (result.message.empty()) {
          doc.climate = SiteClimate{};
          result.message =
              platform::trCp("ProjectFile", "Dane klimatu i gleby w pliku są uszkodzone; projekt otwarto bez nich.");
          result.caption = platform::trCp("ProjectFile", "Informacja");
        }
      } else if (tag == kTagSheetExtras) {
        const std::string_view token = in.next();
        if (io.blocks.readSheetExtrasToken && !io.blocks.readSheetExtrasToken(token) && result.message.empty()) {
          result.message = platform::trCp("ProjectFile",
                                          "Ustawienia legendy arkusza w pliku są uszkodzone; projekt otwarto bez nich.");
          result.caption = platform::trCp("ProjectFile", "Informacja");
        }
      } else if (tag == kTagHeadPressures) {
        const std::string_view token = in.next();
        if (!readHeadPressures(token, heads) && result.message.empty()) {
          result.message = platform::trCp(
              "ProjectFile",
              "Ciśnienia, dla których dobrano zraszacze, są w pliku uszkodzone; zraszacze pracują przy ciśnieniu źródła.");
          result.caption = platform::trCp("ProjectFile", "Informacja");
        }
      } else if (tag == kTagEnd) {
        if (afterEndMarker) *afterEndMarker = in.position();
        break;
      } else if (tag >= kTypeSprinkler) {
        lastPrimitive = nullptr;
        std::unique_ptr<CWBase> o = readObject(r, tag);
        // Pushed before the null check, so index k matches the k-th head record that the writer
        // counted.
        if (isHeadRecord(tag)) heads.push_back(o.get());
        if (!o) continue;
        // Records hold plan units, so objects are scaled at zoom 1.
        o->Rescale(1.0f);
        if (tag == kListCodeDimension) {
          auto& d = static_cast<CWDimension&>(*o);
          d.restoreFromPlanUnits();
          d.complete = 1;
        }
        doc.addObject(tag, std::move(o));
      }
    }
  } catch (const ReadError& e) {
    return {false, e.message, e.caption};
  }
  // Heads and driplines are evaluated only after every block, including scale and head pressures,
  // has been read.
  doc.setZoom(1.0f);
  evaluateAfterLoading(doc);
  return result;
}

ProjectResult loadProject(ProjectIo& io, const std::string& path) {
  std::string file;
  if (!readWholeFile(path, file))
    return {false,
            platform::substituted(platform::trCp("ProjectFile", "Nie można otworzyć pliku %1."),
                                  {platform::utf8ToCp1250(path)}),
            platform::trCp("ProjectFile", "Info!!")};
  size_t afterMarker = std::string::npos;
  ProjectResult result = readProjectText(io, file, &afterMarker);
  // The image start comes from the end-tag position and is used only when the read succeeded and
  // the document has a background.
  const size_t image = imageStart(file, afterMarker);
  if (!result.ok) return result;
  CGraphicPlane& doc = io.doc;
  doc.fileName = path;
  if (doc.hasBackground && image != std::string::npos && image < file.size()) {
    const std::string name = extractedImageName();
    // The image bytes go to a uniquely named file in the user data folder; backgroundFile equal to
    // backgroundTempFile tells saveProject to look there.
    if (writeFileReplacing(platform::joinPath(io.userDataDir, name), file.substr(image))) {
      doc.backgroundTempFile = doc.backgroundFile = name;
    }
  }
  return result;
}

ProjectResult saveProject(ProjectIo& io, const std::string& path) {
  CGraphicPlane& doc = io.doc;
  // The text is written at zoom 1, the zoom the reader loads at, and the view's zoom is restored
  // afterwards.
  const float keptZoom = static_cast<float>(doc.zoom);
  doc.setZoom(1.0f);
  std::string file = writeProjectText(io);
  doc.setZoom(keptZoom);
  ProjectResult result;
  if (doc.hasBackground) {
    // A background extracted by loadProject lives in the user data folder under its bare name; any
    // other background file is taken as a full path.
    const std::string imagePath = doc.backgroundFile == doc.backgroundTempFile
                                      ? platform::joinPath(io.userDataDir, doc.backgroundFile)
                                      : doc.backgroundFile;
    std::string image;
    if (readWholeFile(imagePath, image)) {
      file += image;
    } else {
      // When the image is missing, the project is still saved without image bytes, and the result
      // stays successful with a notice.
      result.message = platform::trCp("ProjectFile", "Nie znaleziono pliku obrazu tła; projekt zapisano bez niego.");
      result.caption = platform::trCp("ProjectFile", "Informacja");
    }
  }
  if (!writeFileReplacing(path, file))
    return {false,
            platform::substituted(platform::trCp("ProjectFile", "Nie można zapisać pliku %1."),
                                  {platform::utf8ToCp1250(path)}),
            platform::trCp("ProjectFile", "Błąd")};
  doc.fileName = path;
  return result;
}
