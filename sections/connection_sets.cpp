/*
 * Keeps the connection sets in items_, with count_ records in use; each set is a named list of
 * catalogue elements with an id. load and save read and write the binary little-endian sets file,
 * and writeProjectBlock and readProjectBlock carry the sets a plan uses inside a project token
 * stream. findSet and CUsedSetsReport answer for sets placed on a plan. Erasing a set or removing
 * an element only sets a flag, so indexes and slots stay put, and availableElements filters what
 * is written or reported. Ids come from counter_, which load sets and newId advances, and the
 * constructor registers the collection as the connection set lookup.
 */
#include "sections/connection_sets.h"

#include "platform/replace_file.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "document/graphic_plane.h"
#include "objects/catalogue_lookup.h"
#include "partix.h"
#include "platform/folders.h"
#include "platform/i18n.h"
#include "platform/message_sink.h"
#include "platform/textcodec.h"
#include "settings/token_stream.h"

namespace {

// Bounds for counts read from project files: far beyond any real project,
// small enough that a damaged count cannot exhaust memory.
constexpr int32_t kMaxProjectSets = 65536;
constexpr int32_t kMaxSetElements = 10000;

// Bytes of a record of "sets.zdb" before its catalogue numbers.
constexpr size_t kRecordHeadBytes = 4 + CDBSets::kFileNameBytes + 4 + 4;

// Truncates to at most bytes bytes and returns shorter text unchanged.
std::string cutTo(std::string text, size_t bytes) {
  if (text.size() > bytes) text.resize(bytes);
  return text;
}

// --- little-endian bytes ---------------------------------------------------------

void putU32(std::string& out, uint32_t v) {
  // Writes v lowest byte first, so 0x01020304 becomes the bytes 04 03 02 01.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Writes exactly width bytes: the text, cut if it is longer, then zero bytes. A text of exactly
// width bytes has no terminating zero, which field handles with strnlen.
void putField(std::string& out, const std::string& text, size_t width) {
  const size_t n = std::min(text.size(), width);
  out.append(text, 0, n);
  out.append(width - n, '\0');
}

// Reads little-endian fields from a byte string it refers to, so that string must outlive the
// reader. Every read checks the bytes left first and leaves the position unchanged when it fails.
class ByteReader {
 public:
  explicit ByteReader(const std::string& bytes) : bytes_(bytes) {}
  size_t left() const { return bytes_.size() - pos_; }
  bool u32(uint32_t& v) {
    if (left() < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes_[pos_ + i])) << (8 * i);
    pos_ += 4;
    return true;
  }
  // A zero-padded text field of `width` bytes, up to its first zero byte.
  bool field(std::string& text, size_t width) {
    if (left() < width) return false;
    const char* p = bytes_.data() + pos_;
    // The position moves by the full width even when the text ends earlier.
    text.assign(p, strnlen(p, width));
    pos_ += width;
    return true;
  }

 private:
  const std::string& bytes_;
  size_t pos_ = 0;
};

// --- files ----------------------------------------------------------------------------

// The file image of `records`, each written with its available elements.
std::string encodeSetsFile(const std::vector<const CDBSetItem*>& records) {
  // Writes the magic and the record count, then for each record its id, name field, element count,
  // pipe flag and one number field per element. The count written is that of the available
  // elements, so removed or missing elements are left out of the file.
  std::string out;
  putU32(out, CDBSets::kMagic);
  putU32(out, static_cast<uint32_t>(records.size()));
  for (const CDBSetItem* r : records) {
    const std::vector<CElem*> elems = r->availableElements();
    putU32(out, static_cast<uint32_t>(r->id));
    putField(out, r->name, CDBSets::kFileNameBytes);
    putU32(out, static_cast<uint32_t>(elems.size()));
    putU32(out, static_cast<uint32_t>(r->hasPipe));
    for (const CElem* e : elems) putField(out, catalogueReference(e), CDBSets::kFileNumberBytes);
  }
  return out;
}

// Returns a reference into a map whose entries are never removed, so the reference stays valid for
// the rest of the run.
const std::string& text(const char* utf8) {
  // Polish literals converted once to the code page of the files.
  static std::map<std::string, std::string, std::less<>> cache;
  auto it = cache.find(std::string_view(utf8));
  if (it == cache.end()) it = cache.emplace(utf8, platform::utf8ToCp1250(utf8)).first;
  return it->second;
}

// --- project tokens ------------------------------------------------------------------


}  // namespace

// --- CDBSetItem ------------------------------------------------------------------

std::vector<CElem*> CDBSetItem::availableElements() const {
  // A slot counts only when its removed flag is 0 and its element is non-null; slots past the end
  // of removed are left out.
  std::vector<CElem*> out;
  for (size_t i = 0; i < elems.size(); ++i)
    if (i < removed.size() && removed[i] == 0 && elems[i]) out.push_back(elems[i]);
  return out;
}

// --- CDBSets ----------------------------------------------------------------------

CDBSets::CDBSets() : items_(kGrowStep) { setConnectionSetLookup(this); }

// Unregisters only when this collection is still the registered one, so a newer collection's
// registration is kept.
CDBSets::~CDBSets() {
  if (connectionSetLookup() == this) setConnectionSetLookup(nullptr);
}

// Grows storage by kGrowStep when every slot is used, and resets the slot so that a reused slot
// starts as a default record.
CDBSetItem& CDBSets::appendRecord() {
  if (static_cast<size_t>(count_) >= items_.size()) items_.resize(items_.size() + kGrowStep);
  CDBSetItem& r = items_[static_cast<size_t>(count_++)];
  r = CDBSetItem{};
  return r;
}

// When the file cannot be opened or read, opened stays false and the collection is left as it was.
// A bad magic or count marks the file damaged and loads no sets. A missing catalogue number is
// reported and kept as a null, removed slot, so the set loads without that element.
CDBSets::LoadResult CDBSets::load(const std::string& folder, CPartix& catalogue) {
  LoadResult result;
  const std::string path = platform::joinPath(folder, kFileName);
  std::string bytes;
  {
    std::ifstream in(path, std::ios::binary);
    if (!in) return result;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return result;
  }
  result.opened = true;

  // Every count is checked against the bytes that are left, so a damaged
  // file yields the whole records before the damage and nothing else.
  ByteReader in(bytes);
  std::vector<CDBSetItem> records;
  uint32_t magic = 0, n = 0;
  if (!in.u32(magic) || magic != kMagic || !in.u32(n)) {
    result.damaged = true;
  } else {
    for (uint32_t i = 0; i < n; ++i) {
      CDBSetItem r;
      uint32_t id = 0, m = 0, hasPipe = 0;
      if (in.left() < kRecordHeadBytes) {
        result.damaged = true;
        break;
      }
      in.u32(id);
      in.field(r.name, kFileNameBytes);
      in.u32(m);
      in.u32(hasPipe);
      // Rejects a count that cannot fit in the remaining bytes before anything is reserved: with
      // room left for five number fields, a count of 6 marks the file damaged and stops the load.
      if (m > in.left() / kFileNumberBytes) {
        result.damaged = true;
        break;
      }
      r.id = static_cast<int32_t>(id);
      r.hasPipe = static_cast<int>(hasPipe);
      r.elems.reserve(m);
      for (uint32_t k = 0; k < m; ++k) {
        std::string number;
        in.field(number, kFileNumberBytes);
        CElem* e = findElementByNumber(catalogue, number);
        if (!e) {
          ++result.missingElements;
          platform::tell(
              platform::substituted(
                  platform::trCp("Sections", "Uwaga nie znaleziono elementu zestawu w bazie danych w zestawie: %1"),
                  {r.name}),
              platform::trCp("Sections", "Informacja."));
        }
        r.elems.push_back(e);
        r.removed.push_back(e ? 0 : 1);
      }
      records.push_back(std::move(r));
    }
  }

  // Storage is a whole number of kGrowStep blocks, at least one. No records take kGrowStep slots,
  // and kGrowStep + 1 records take twice that.
  items_.assign(std::max<size_t>(kGrowStep, (records.size() + kGrowStep - 1) / kGrowStep * kGrowStep), CDBSetItem{});
  std::move(records.begin(), records.end(), items_.begin());
  count_ = static_cast<int>(records.size());

  if (result.damaged) {
    platform::tell(
        platform::substituted(
            platform::trCp("Sections",
                           "Plik zestawów połączeniowych \"%1\" jest uszkodzony. Liczba wczytanych zestawów: %2."),
            {path, std::to_string(count_)}),
        platform::trCp("Sections", "Uwaga !!"), platform::MessageIcon::Warning);
  }

  counter_ = kFirstId;
  // Ids are compared as unsigned values, so a negative first id does not trigger renumbering. When
  // renumbering runs, ids become kFirstId, kFirstId + 1 and so on in file order, and counter_ is
  // the last of them.
  if (count_ > 0 && static_cast<uint32_t>(items_[0].id) < static_cast<uint32_t>(kFirstId)) {
    for (int i = 0; i < count_; ++i) items_[static_cast<size_t>(i)].id = kFirstId + i;
    counter_ = kFirstId + count_ - 1;
    result.renumbered = true;
    // A damaged file is not overwritten behind the user's back; the editor's
    // next save writes the renumbered sets.
    if (!result.damaged && !save(folder)) {
      result.rewriteFailed = true;
      platform::tell(platform::substituted(
                         platform::trCp("Sections", "Nie można zapisać pliku zestawów połączeniowych \"%1\"."), {path}),
                     platform::trCp("Sections", "Uwaga !!"), platform::MessageIcon::Warning);
    }
  } else {
    // The highest id in use, so that a new set never takes an id that is
    // already there (in a file this program wrote, that is the last one).
    for (int i = 0; i < count_; ++i) counter_ = std::max(counter_, items_[static_cast<size_t>(i)].id);
  }
  return result;
}

// Writes only records that are not erased and have a non-negative id; replaceFile does the
// writing.
bool CDBSets::save(const std::string& folder) const {
  std::vector<const CDBSetItem*> records;
  for (int i = 0; i < count_; ++i) {
    const CDBSetItem& r = items_[static_cast<size_t>(i)];
    if (r.erased == 0 && r.id >= 0) records.push_back(&r);
  }
  return platform::replaceFile(platform::joinPath(folder, kFileName), encodeSetsFile(records));
}

int32_t CDBSets::newId() {
  // Normally the next id is one above counter_, for example kFirstId + 1 in an empty collection.
  // The fallback below does not move counter_.
  if (counter_ < INT32_MAX) return ++counter_;
  // A file gave the largest id there is: the first id from 4096 on that no
  // record uses.
  std::set<int32_t> used;
  for (const CDBSetItem& s : items_) used.insert(s.id);
  int32_t id = kFirstId;
  while (used.count(id) && id < INT32_MAX) ++id;
  return id;
}

// A linear search over the records in use, erased ones included.
int CDBSets::find(int32_t id) const {
  for (int i = 0; i < count_; ++i)
    if (items_[static_cast<size_t>(i)].id == id) return i;
  return -1;
}

// Returns the new record's index; the name is cut to kEditorNameLimit bytes.
int CDBSets::newSet(const std::string& name) {
  CDBSetItem& r = appendRecord();
  r.id = newId();
  r.name = cutTo(name, kEditorNameLimit);
  return count_ - 1;
}

// Adding a pipe sets hasPipe, and an out-of-range index or a null element adds nothing.
bool CDBSets::addElement(int index, CElem* element) {
  if (index < 0 || index >= count_ || !element) return false;
  CDBSetItem& r = items_[static_cast<size_t>(index)];
  r.elems.push_back(element);
  r.removed.push_back(0);
  if (element->kind == kKindPipe) r.hasPipe = 1;
  return true;
}

bool CDBSets::removeElement(int index, int slot) {
  if (index < 0 || index >= count_) return false;
  CDBSetItem& r = items_[static_cast<size_t>(index)];
  if (slot < 0 || slot >= r.elemCount()) return false;
  // The element stays in elems, so later elements keep their slot numbers; hasPipe is left
  // unchanged.
  r.removed[static_cast<size_t>(slot)] = 1;
  return true;
}

bool CDBSets::erase(int index) {
  if (index < 0 || index >= count_) return false;
  // The record keeps its index and can still be found, but save leaves it out.
  items_[static_cast<size_t>(index)].erased = 1;
  return true;
}

// --- project file ------------------------------------------------------------------------

uint32_t CDBSets::projectKey(uint32_t stored) {
  // Ids below kFirstId are moved up by kFirstId before the project bit is set. A stored 5
  // therefore becomes kFirstId + 5 with the bit, which is the same key that a stored kFirstId + 5
  // gives.
  if (stored < static_cast<uint32_t>(kFirstId)) stored += kFirstId;
  return stored | kProjectBit;
}

uint32_t CDBSets::keyFromOldIndex(uint32_t index) const {
  // Maps a record index to that record's id; an index outside the records in use gives all bits
  // set.
  if (index < static_cast<uint32_t>(count_)) return static_cast<uint32_t>(items_[index].id);
  return 0xFFFFFFFFu;
}

// Writes the id without the project bit, and reading applies projectKey again to rebuild the key.
// Only the available elements are written, together with their count.
bool CDBSets::writeProjectSet(int32_t id, TokenWriter& out) const {
  const int i = find(id);
  if (i < 0) return false;
  const CDBSetItem& r = items_[static_cast<size_t>(i)];
  const std::vector<CElem*> elems = r.availableElements();
  out.writeInt(static_cast<int32_t>(static_cast<uint32_t>(r.id) & ~kProjectBit));
  out.writeText(r.name);
  out.writeInt(static_cast<int64_t>(elems.size()));
  out.writeInt(r.hasPipe);
  for (const CElem* e : elems) out.writeToken(catalogueReference(e));
  return true;
}

int CDBSets::writeProjectBlock(TokenWriter& out, const CGraphicPlane& doc) const {
  // Only sets the collection holds are counted, so that the count always
  // matches the definitions that follow.
  std::set<uint32_t> keys;
  // Keys are gathered in a std::set, so each set is written once and in ascending key order; the
  // return value is how many were written.
  for (const auto& o : doc.objects())
    if (!o->deleted && o->GetType() == kTypeSet && find(static_cast<int32_t>(o->kindWord)) >= 0)
      keys.insert(o->kindWord);
  out.writeInt(static_cast<int64_t>(keys.size()));
  for (uint32_t key : keys) writeProjectSet(static_cast<int32_t>(key), out);
  return static_cast<int>(keys.size());
}

namespace {

// A missing element fails the whole set, unlike load, which keeps the set without that element. A
// name token of a single space reads as an empty name, and any hasPipe value other than 1 reads as
// 0.
CDBSets::ProjectStatus parseProjectSet(TokenReader& in, CPartix& catalogue, CDBSetItem& r) {
  using Status = CDBSets::ProjectStatus;
  int32_t id = 0, m = 0, hasPipe = 0;
  if (!readIntToken(in, id)) return Status::damaged;
  const std::string_view nameToken = in.next();
  if (nameToken.empty()) return Status::damaged;
  if (!readIntToken(in, m) || m < 0 || m > kMaxSetElements) return Status::damaged;
  if (!readIntToken(in, hasPipe)) return Status::damaged;

  r = CDBSetItem{};
  r.id = static_cast<int32_t>(CDBSets::projectKey(static_cast<uint32_t>(id)));
  r.name = unescapeText(nameToken);
  if (r.name == " ") r.name.clear();
  r.name = cutTo(std::move(r.name), CDBSets::kNameCapacity);
  r.hasPipe = hasPipe == 1 ? 1 : 0;
  for (int32_t k = 0; k < m; ++k) {
    const std::string_view number = in.next();
    if (number.empty()) return Status::damaged;
    CElem* e = findElementByNumber(catalogue, number);
    if (!e) return Status::missingElement;
    r.elems.push_back(e);
    r.removed.push_back(0);
  }
  return Status::ok;
}

}  // namespace

void CDBSets::addOrReplace(CDBSetItem record) {
  // A set that is already in the collection under the same key (the same
  // project read again) is replaced, so that its key finds one record.
  const int i = find(record.id);
  if (i >= 0)
    items_[static_cast<size_t>(i)] = std::move(record);
  else
    appendRecord() = std::move(record);
}

// Only a set that parsed fully is added, and the returned status tells the caller why one was not.
CDBSets::ProjectStatus CDBSets::addFromProject(TokenReader& in, CPartix& catalogue) {
  CDBSetItem r;
  const ProjectStatus status = parseProjectSet(in, catalogue, r);
  if (status == ProjectStatus::ok) addOrReplace(std::move(r));
  return status;
}

// Works all-or-nothing: every set is parsed before any is added, so a failing set leaves the
// collection as it was.
CDBSets::ProjectStatus CDBSets::readProjectBlock(TokenReader& in, CPartix& catalogue) {
  int32_t n = 0;
  if (!readIntToken(in, n) || n < 0 || n > kMaxProjectSets) return ProjectStatus::damaged;
  std::vector<CDBSetItem> records(static_cast<size_t>(n));
  for (CDBSetItem& r : records) {
    const ProjectStatus status = parseProjectSet(in, catalogue, r);
    if (status != ProjectStatus::ok) return status;
  }
  for (CDBSetItem& r : records) addOrReplace(std::move(r));
  return ProjectStatus::ok;
}

// --- lookup for the placed sets --------------------------------------------------------

std::optional<ConnectionSetInfo> CDBSets::findSet(uint32_t key) const {
  // hasPipe is set by any available pipe, pipeName comes from the last such pipe, and a single
  // archived element marks the whole set unavailable.
  const int i = find(static_cast<int32_t>(key));
  if (i < 0) return std::nullopt;
  const CDBSetItem& r = items_[static_cast<size_t>(i)];
  ConnectionSetInfo info;
  info.id = r.id;
  info.name = r.name;
  for (const CElem* e : r.availableElements()) {
    if (e->kind == kKindPipe) {
      info.hasPipe = true;
      info.pipeName = elementName(e);
    }
    if (e->archived) info.unavailable = true;
  }
  return info;
}

// Returns true as soon as one non-deleted set object carries key.
bool setUsedOnPlan(const CGraphicPlane& doc, uint32_t key) {
  for (const auto& o : doc.objects())
    if (!o->deleted && o->GetType() == kTypeSet && o->kindWord == key) return true;
  return false;
}

// --- CUsedSetsReport -----------------------------------------------------------------

CUsedSetsReport::CUsedSetsReport(const CGraphicPlane& doc, const CDBSets& sets) {
  // Makes one entry per distinct key, in plan order; keys that have no set in the collection give
  // no entry.
  std::set<uint32_t> met;
  for (const auto& o : doc.objects()) {
    if (o->deleted || o->GetType() != kTypeSet || !met.insert(o->kindWord).second) continue;
    const int i = sets.find(static_cast<int32_t>(o->kindWord));
    if (i < 0) continue;
    const CDBSetItem& r = sets.item(i);
    Entry entry{r.name, {}};
    for (const CElem* e : r.availableElements()) entry.elementNames.push_back(elementName(e));
    entries_.push_back(std::move(entry));
  }
}

// --- default sets -----------------------------------------------------------------------

namespace {

// One piece of a default set: the first available catalogue element of `kind`
// whose name holds every word of `words` and none of `without`, and, when
// `code` is given, whose short code (between "<" and ">") is `code`.
struct Piece {
  uint32_t kind;
  const char* code;
  std::vector<const char*> words;
  std::vector<const char*> without;
};

struct Recipe {
  const char* name;
  std::vector<Piece> pieces;
};

// For "Pipe <25> PE" this gives "25". Without a "<", or without a ">" after it, the result is an
// empty string.
std::string shortCode(const std::string& name) {
  const auto open = name.find('<');
  if (open == std::string::npos) return {};
  const auto close = name.find('>', open + 1);
  if (close == std::string::npos) return {};
  return name.substr(open + 1, close - open - 1);
}

// When several elements match, catalogue order decides which one is taken. Words are converted by
// text before the search, so they are matched in the code page text converts to, while the code is
// compared as given.
CElem* pick(CPartix& catalogue, const Piece& piece) {
  for (CElem* e = catalogue.head; e; e = e->next) {
    if (e->kind != piece.kind || !e->data || e->archived || e->deleted) continue;
    const std::string name = elementName(e);
    if (piece.code && shortCode(name) != piece.code) continue;
    auto has = [&](const char* w) { return name.find(text(w)) != std::string::npos; };
    if (std::all_of(piece.words.begin(), piece.words.end(), has) &&
        std::none_of(piece.without.begin(), piece.without.end(), has))
      return e;
  }
  return nullptr;
}

}  // namespace

std::vector<DefaultSet> defaultConnectionSets(CPartix& catalogue) {
  // Each recipe is a name and its pieces in set order; a piece that appears twice in a recipe
  // picks the same element twice.
  const Piece pipe25{kKindPipe, "25", {"PE"}, {}};
  const Piece pipe32{kKindPipe, "32", {"PE"}, {}};
  const std::vector<Recipe> recipes = {
      {"Podł. zraszacza 25",
       {pipe25, {kKindFitting, nullptr, {"Trójnik", "25 mm x 1/2"}, {}},
        {kKindFitting, nullptr, {"Kolano", "25 mm x 1/2"}, {}}}},
      {"Odgałęzienie 32/25",
       {{kKindFitting, nullptr, {"Trójnik", "PE 32 mm"}, {" x "}},
        {kKindFitting, nullptr, {"Redukcja", "32 x 25"}, {}}, pipe25}},
      {"Podł. zaworu 32",
       {{kKindFitting, nullptr, {"Złączka", "32 mm x 1\""}, {}}, pipe32,
        {kKindFitting, nullptr, {"Złączka", "32 mm x 1\""}, {}}}},
      {"Zakończenie linii 25",
       {pipe25, {kKindFitting, nullptr, {"Kolano", "PE 25 mm"}, {" x "}},
        {kKindFitting, nullptr, {"Korek", "PE 25 mm"}, {}}}},
  };
  std::vector<DefaultSet> sets;
  for (const Recipe& recipe : recipes) {
    // The name is converted to the file's code page and cut to the file's name field.
    DefaultSet set{cutTo(text(recipe.name), CDBSets::kFileNameBytes), {}};
    for (const Piece& piece : recipe.pieces)
      if (CElem* e = pick(catalogue, piece)) set.elements.push_back(e);
    // A recipe with any piece that is not found in the catalogue gives no set.
    if (set.elements.size() == recipe.pieces.size()) sets.push_back(std::move(set));
  }
  return sets;
}

bool writeConnectionSetsFile(const std::string& folder, const std::vector<DefaultSet>& sets) {
  std::vector<CDBSetItem> records;
  // Ids start at kFirstId + 1, one per set in order.
  int32_t id = CDBSets::kFirstId;
  for (const DefaultSet& set : sets) {
    CDBSetItem r;
    r.id = ++id;
    r.name = set.name;
    for (CElem* e : set.elements) {
      if (!e) continue;
      r.elems.push_back(e);
      r.removed.push_back(0);
      if (e->kind == kKindPipe) r.hasPipe = 1;
    }
    records.push_back(std::move(r));
  }
  std::vector<const CDBSetItem*> pointers;
  // records is not changed after this point, so the pointers stay valid for encodeSetsFile.
  for (const CDBSetItem& r : records) pointers.push_back(&r);
  // Replaces any existing sets file in folder.
  return platform::replaceFile(platform::joinPath(folder, CDBSets::kFileName), encodeSetsFile(pointers));
}
