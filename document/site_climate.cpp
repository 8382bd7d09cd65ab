/*
 * Stores the site climate as one token without white space, checks whether its values can make a
 * schedule, and names the plant and soil kinds. encodeClimateToken writes the magic word, then
 * ";key=value" fields. Each value is a percent-escaped, comma-separated list of numbers, with a
 * missing number written as an empty field. decodeClimateToken hands each field to a callback
 * through forEachTokenField: the callback returns false for a malformed field and passes over
 * unknown keys. Decoding checks only syntax and the ranges that index tables or give clock times,
 * so climateFault is what decides whether the values are usable.
 */
#include "document/site_climate.h"

#include "settings/token_stream.h"

#include <charconv>
#include <cstdio>

#include "platform/i18n.h"
#include "platform/textcodec.h"

namespace {

// The token's first word; forEachTokenField is given it so that a token with another prefix is not
// read as climate.
constexpr std::string_view kMagic = "VCLIMATE1";
// 1 << 20 is 1048576, passed to forEachTokenField as its limit on the token.
constexpr size_t kMaxToken = 1 << 20;
// Caps both a section number in a soil record and the count of "s" records a token may add.
constexpr int kMaxSections = 10000;

// Bytes that go into the token unchanged; every other byte, including ';', '=', '%' and white
// space, is escaped so it cannot break the token or its fields.
bool plain(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
         c == '+';
}

// Writes each byte outside plain() as '%' and two upper-case hex digits, so a space (0x20) becomes
// "%20".
void escapeInto(std::string& out, std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  for (unsigned char c : text) {
    if (plain(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Reverses escapeInto and is lenient the other way: an unescaped byte that plain() would reject is
// still copied as it stands.
std::optional<std::string> unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // A '%' needs two more characters: for "%4" at i = 0, i + 2 = 2 is not below size 2, so the
    // token is damaged.
    if (i + 2 >= text.size()) return std::nullopt;
    const int hi = hexDigit(text[i + 1]), lo = hexDigit(text[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return out;
}

// A NaN or infinite value becomes an empty string, which parseNumbers reads back as
// ClimateMonth::none. "%.9g" keeps nine significant digits, so 0.15 is written as "0.15" and 52 as
// "52".
std::string number(double v) {
  if (!std::isfinite(v)) return {};
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.9g", v);
  return buffer;
}

// Joins the values with commas and no spaces: {52, NaN, 10} gives "52,,10".
std::string numbers(std::initializer_list<double> values) {
  std::string out;
  bool first = true;
  for (double v : values) {
    if (!first) out += ',';
    first = false;
    out += number(v);
  }
  return out;
}

// A list of numbers, an empty field reading as NaN.
std::optional<std::vector<double>> parseNumbers(std::string_view text, size_t count) {
  // Splits on every comma, so "1,,3" with count 3 gives {1, NaN, 3}, and an empty text is one NaN
  // field.
  std::vector<double> out;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    const std::string_view field = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    if (field.empty()) {
      out.push_back(ClimateMonth::none);
    } else {
      double v = 0;
      const auto r = std::from_chars(field.data(), field.data() + field.size(), v);
      // from_chars must consume the whole field, so "1x" or " 1" fails; it also refuses "inf" and
      // "nan" spellings.
      if (r.ec != std::errc() || r.ptr != field.data() + field.size() || !std::isfinite(v)) return std::nullopt;
      out.push_back(v);
    }
    // Stops as soon as there is one field too many, before scanning the rest of the text.
    if (out.size() > count) return std::nullopt;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (out.size() != count) return std::nullopt;
  return out;
}

std::string soilFields(const SectionSoil& s) {
  return numbers({double(s.section), double(s.plant), double(s.soil), s.intakeMmH, s.availableMmPerM, s.rootDepthM,
                  s.depletion});
}

// Unlike parseNumbers, a soil record takes no empty field: every one of its seven numbers must be
// present.
std::optional<SectionSoil> parseSoil(std::string_view text) {
  const auto v = parseNumbers(text, 7);
  if (!v) return std::nullopt;
  for (double x : *v)
    if (!std::isfinite(x)) return std::nullopt;
  SectionSoil s;
  // Keeps the section number within kMaxSections, the plant within -1 to kPlantKinds - 1 (-1
  // meaning no kind set) and the soil within 0 to kSoilKinds - 1. Fractional values pass this
  // check and are truncated by the casts below.
  if ((*v)[0] < 0 || (*v)[0] > kMaxSections || (*v)[1] < -1 || (*v)[1] >= kPlantKinds || (*v)[2] < 0 ||
      (*v)[2] >= kSoilKinds)
    return std::nullopt;
  s.section = static_cast<int>((*v)[0]);
  s.plant = static_cast<int>((*v)[1]);
  s.soil = static_cast<int>((*v)[2]);
  s.intakeMmH = (*v)[3];
  s.availableMmPerM = (*v)[4];
  s.rootDepthM = (*v)[5];
  s.depletion = (*v)[6];
  return s;
}

}  // namespace

// Linear search: if several records share a section number, the first one wins. An unlisted
// section gets a copy of defaultSoil renumbered to the section asked for.
SectionSoil SiteClimate::soilOf(int section) const {
  for (const SectionSoil& s : sections)
    if (s.section == section) return s;
  SectionSoil s = defaultSoil;
  s.section = section;
  return s;
}

std::string encodeClimateToken(const SiteClimate& c) {
  std::string out(kMagic);
  auto field = [&out](std::string_view key, const std::string& value) {
    out += ';';
    out += key;
    out += '=';
    escapeInto(out, value);
  };
  field("station", c.station);
  field("site", numbers({c.latitudeDeg, c.altitudeM, c.windHeightM}));
  // A month is written only if it has a temperature pair or any other finite value; a skipped
  // month decodes to all NaN, just as it started.
  for (int m = 0; m < 12; ++m) {
    const ClimateMonth& x = c.months[m];
    if (!x.used() && !std::isfinite(x.rhMeanPct) && !std::isfinite(x.windMS) && !std::isfinite(x.sunshineH) &&
        !std::isfinite(x.rainMm))
      continue;
    field("m" + std::to_string(m + 1), numbers({x.tMaxC, x.tMinC, x.rhMeanPct, x.windMS, x.sunshineH, x.rainMm}));
  }
  field("kl", numbers({c.landscape[0], c.landscape[1], c.landscape[2], c.landscape[3], c.landscape[4]}));
  field("water", numbers({c.pricePerM3, double(c.finishMinute), double(c.earliestMinute), c.surfaceStorageMm}));
  field("default", soilFields(c.defaultSoil));
  for (const SectionSoil& s : c.sections) field("s", soilFields(s));
  // The end marker's digits may not appear: escape one of them.
  for (size_t at = out.find("12312332"); at != std::string::npos; at = out.find("12312332", at + 4))
    out.replace(at + 1, 1, "%32");
  return out;
}

// Starts from a default SiteClimate, so any key the token lacks keeps its default; used is set
// because a decoded block means the designer filled it in.
std::optional<SiteClimate> decodeClimateToken(std::string_view token) {
  SiteClimate c;
  c.used = true;
  const bool read = forEachTokenField(token, kMagic, kMaxToken, [&c](std::string_view key, std::string_view text) {
    const auto value = unescape(text);
    if (!value) return false;
    if (key == "station") {
      c.station = *value;
    } else if (key == "site") {
      const auto v = parseNumbers(*value, 3);
      if (!v) return false;
      c.latitudeDeg = (*v)[0];
      c.altitudeM = (*v)[1];
      c.windHeightM = (*v)[2];
    } else if (key.size() >= 2 && key.size() <= 3 && key[0] == 'm') {
      int month = 0;
      const auto r = std::from_chars(key.data() + 1, key.data() + key.size(), month);
      if (r.ec != std::errc() || r.ptr != key.data() + key.size() || month < 1 || month > 12) return false;
      const auto v = parseNumbers(*value, 6);
      if (!v) return false;
      // Month values may be NaN here; the pairing and ranges of temperatures are left to
      // climateFault.
      c.months[month - 1] = {(*v)[0], (*v)[1], (*v)[2], (*v)[3], (*v)[4], (*v)[5]};
    } else if (key == "kl") {
      const auto v = parseNumbers(*value, kPlantKinds);
      if (!v) return false;
      for (int i = 0; i < kPlantKinds; ++i) c.landscape[i] = (*v)[i];
    } else if (key == "water") {
      const auto v = parseNumbers(*value, 4);
      if (!v) return false;
      for (double x : *v)
        if (!std::isfinite(x)) return false;
      // Both times are minutes after midnight in 0 to 1439, so 22:00 is 1320 and 1440 is refused.
      if ((*v)[1] < 0 || (*v)[1] >= 24 * 60 || (*v)[2] < 0 || (*v)[2] >= 24 * 60) return false;
      c.pricePerM3 = (*v)[0];
      c.finishMinute = static_cast<int>((*v)[1]);
      c.earliestMinute = static_cast<int>((*v)[2]);
      c.surfaceStorageMm = (*v)[3];
    } else if (key == "default") {
      const auto s = parseSoil(*value);
      if (!s) return false;
      c.defaultSoil = *s;
    } else if (key == "s") {
      const auto s = parseSoil(*value);
      // Each "s" record appends, so the order of sections in the token is kept; section 0 is left
      // to the "default" record.
      if (!s || s->section < 1 || c.sections.size() >= size_t(kMaxSections)) return false;
      c.sections.push_back(*s);
    }
    // Keys of a later version are passed over.
    return true;
  });
  if (!read) return std::nullopt;
  return c;
}

// Every range is written as !(inside), so a NaN value fails the test and produces the fault
// instead of slipping through.
std::string climateFault(const SiteClimate& c) {
  using platform::trCp;
  if (!(c.latitudeDeg >= -90 && c.latitudeDeg <= 90))
    return trCp("Climate", "Szerokość geograficzna musi leżeć między -90° a 90°.");
  if (!(c.altitudeM >= -500 && c.altitudeM <= 9000))
    return trCp("Climate", "Wysokość nad poziomem morza musi leżeć między -500 a 9000 m.");
  if (!(c.windHeightM >= 0.5 && c.windHeightM <= 100))
    return trCp("Climate", "Wysokość pomiaru wiatru musi leżeć między 0,5 a 100 m.");
  bool any = false;
  for (int m = 0; m < 12; ++m) {
    const ClimateMonth& x = c.months[m];
    const std::string month = std::to_string(m + 1);
    // A month with only one of its two temperatures is a fault even though used() would simply
    // count it as empty.
    if (std::isfinite(x.tMaxC) != std::isfinite(x.tMinC))
      return platform::substituted(trCp("Climate", "Podaj obie temperatury miesiąca albo żadną (%1)."), {month});
    if (!x.used()) continue;
    any = true;
    if (x.tMinC > x.tMaxC)
      return platform::substituted(trCp("Climate", "Temperatura minimalna jest wyższa od maksymalnej (%1)."), {month});
    if (x.tMaxC > 60 || x.tMinC < -60)
      return platform::substituted(trCp("Climate", "Temperatura poza zakresem -60..60 °C (%1)."), {month});
    if (std::isfinite(x.rhMeanPct) && (x.rhMeanPct <= 0 || x.rhMeanPct > 100))
      return platform::substituted(trCp("Climate", "Wilgotność względna musi leżeć między 0 a 100 % (%1)."), {month});
    if (std::isfinite(x.windMS) && (x.windMS < 0 || x.windMS > 100))
      return platform::substituted(trCp("Climate", "Prędkość wiatru musi leżeć między 0 a 100 m/s (%1)."), {month});
    if (std::isfinite(x.sunshineH) && (x.sunshineH < 0 || x.sunshineH > 24))
      return platform::substituted(trCp("Climate", "Usłonecznienie musi leżeć między 0 a 24 h na dobę (%1)."), {month});
    if (std::isfinite(x.rainMm) && (x.rainMm < 0 || x.rainMm > 2000))
      return platform::substituted(trCp("Climate", "Opad miesięczny musi leżeć między 0 a 2000 mm (%1)."), {month});
  }
  if (!any) return trCp("Climate", "Tabela klimatu nie ma żadnego miesiąca z temperaturami.");
  for (double k : c.landscape)
    if (!(k > 0 && k <= 1.5)) return trCp("Climate", "Współczynnik roślin musi leżeć między 0 a 1,5.");
  if (!(c.pricePerM3 >= 0 && c.pricePerM3 < 1e6)) return trCp("Climate", "Cena wody nie może być ujemna.");
  if (!(c.surfaceStorageMm >= 0 && c.surfaceStorageMm <= 50))
    return trCp("Climate", "Retencja powierzchniowa musi leżeć między 0 a 50 mm.");
  // The default soil is checked along with the sections' own records, since soilOf hands it to
  // every section without one.
  std::vector<SectionSoil> all = c.sections;
  all.push_back(c.defaultSoil);
  for (const SectionSoil& s : all) {
    // A section's own soil is named by its number; the default one is not.
    const bool own = s.section > 0;
    const std::string n = std::to_string(s.section);
    if (!(s.intakeMmH > 0 && s.intakeMmH <= 1000))
      return own ? platform::substituted(trCp("Climate", "Chłonność gleby musi być większa od zera (sekcja %1)."), {n})
                 : trCp("Climate", "Chłonność gleby musi być większa od zera.");
    if (!(s.availableMmPerM > 0 && s.availableMmPerM <= 500))
      return own ? platform::substituted(
                       trCp("Climate", "Woda dostępna w glebie musi leżeć między 0 a 500 mm/m (sekcja %1)."), {n})
                 : trCp("Climate", "Woda dostępna w glebie musi leżeć między 0 a 500 mm/m.");
    if (!(s.rootDepthM >= 0.02 && s.rootDepthM <= 3))
      return own ? platform::substituted(trCp("Climate", "Głębokość korzeni musi leżeć między 0,02 a 3 m (sekcja %1)."),
                                         {n})
                 : trCp("Climate", "Głębokość korzeni musi leżeć między 0,02 a 3 m.");
    if (!(s.depletion > 0 && s.depletion <= 1))
      return own ? platform::substituted(
                       trCp("Climate", "Dopuszczalne zużycie wody musi leżeć między 0 a 100 % (sekcja %1)."), {n})
                 : trCp("Climate", "Dopuszczalne zużycie wody musi leżeć między 0 a 100 %.");
  }
  return {};
}

// Out-of-range kinds, including -1, give an empty name; QT_TRANSLATE_NOOP only marks the strings,
// and translation happens in the return.
std::string plantKindName(int plant, bool report) {
  static const char* names[kPlantKinds] = {
      QT_TRANSLATE_NOOP("Climate", "trawnik"), QT_TRANSLATE_NOOP("Climate", "rabaty kwiatowe"),
      QT_TRANSLATE_NOOP("Climate", "drzewa i krzewy"), QT_TRANSLATE_NOOP("Climate", "żywopłot"),
      QT_TRANSLATE_NOOP("Climate", "inne")};
  if (plant < 0 || plant >= kPlantKinds) return {};
  return report ? platform::reportText("Climate", names[plant]) : platform::trCp("Climate", names[plant]);
}

std::string soilKindName(int soil, bool report) {
  static const char* names[kSoilKinds] = {
      QT_TRANSLATE_NOOP("Climate", "piasek"), QT_TRANSLATE_NOOP("Climate", "piasek gliniasty"),
      QT_TRANSLATE_NOOP("Climate", "glina"), QT_TRANSLATE_NOOP("Climate", "glina ciężka"),
      QT_TRANSLATE_NOOP("Climate", "ił")};
  if (soil < 0 || soil >= kSoilKinds) return {};
  return report ? platform::reportText("Climate", names[soil]) : platform::trCp("Climate", names[soil]);
}

namespace {
constexpr const char* kPlantKeys[kPlantKinds] = {"lawn", "flowers", "trees", "hedge", "other"};
constexpr const char* kSoilKeys[kSoilKinds] = {"sand", "sandy-loam", "loam", "clay-loam", "clay"};
}  // namespace

// Index to script key, the empty string for an index outside the table.
const char* plantKindKey(int plant) { return plant >= 0 && plant < kPlantKinds ? kPlantKeys[plant] : ""; }
const char* soilKindKey(int soil) { return soil >= 0 && soil < kSoilKinds ? kSoilKeys[soil] : ""; }
// Exact, case-sensitive match against the same table that plantKindKey uses, so a key and an index
// map both ways.
int plantKindOfKey(std::string_view key) {
  for (int i = 0; i < kPlantKinds; ++i)
    if (key == kPlantKeys[i]) return i;
  return -1;
}
int soilKindOfKey(std::string_view key) {
  for (int i = 0; i < kSoilKinds; ++i)
    if (key == kSoilKeys[i]) return i;
  return -1;
}
