/*
 * Computes the voltage drop along a cable drawn on the plan, for a dialog where the user picks a
 * cable type and a cable on the drawing. The model lists the catalogue's live cable types sorted
 * without regard to case. It reads a type's cross-section from the number in its name between "<"
 * and ">". pointCableAt records the clicked cable in the document's pointedCable, and compute
 * reads it back, measures it in metres and formats the length and the drop. apply gives the
 * pointed cable the selected type, and close clears the pointer and the active tool.
 */
#include "hydraulics/voltage_drop.h"
#include "objects/catalogue_lookup.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "document/graphic_plane.h"
#include "hydraulics/pipe_calculator.h"
#include "objects/cable_set.h"
#include "partix.h"
#include "platform/i18n.h"
#include "platform/message_sink.h"
#include "platform/numtext.h"

namespace {

// A code longer than this is cut to 49 characters before the number is searched for.
constexpr size_t kMaxCode = 49;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Only ASCII A to Z fold to lower case. Every other byte, including Windows-1250 letters, compares
// by its unsigned value.
bool listOrder(const std::string& a, const std::string& b) {
  auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; };
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [&](char x, char y) { return lower(x) < lower(y); });
}

std::string nameOf(const CElem* e) { return elementName(e); }

}  // namespace

float crossSectionFromName(const std::string& name) {
  const size_t open = name.find('<');
  if (open == std::string::npos) return 0.0f;
  const size_t close = name.find('>', open + 1);
  std::string code = name.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
  if (code.size() > kMaxCode) code.resize(kMaxCode);

  // With a separator, the number starts at the digits just before the first "." or ",". Example:
  // code "3x2,5" starts at the "2" and reads "2.5".
  const size_t separator = code.find_first_of(".,");
  size_t start = 0;
  if (separator != std::string::npos) {
    start = separator;
    while (start > 0 && isDigit(code[start - 1])) --start;
  } else {
    // No decimal part: the last number of the code (3x2 gives 2).
    size_t end = code.size();
    while (end > 0 && !isDigit(code[end - 1])) --end;
    // A code without any digit has no cross-section.
    if (end == 0) return 0.0f;
    start = end;
    while (start > 0 && isDigit(code[start - 1])) --start;
  }
  std::string number;
  // The copy stops at the first character that is not a digit, point or comma. Commas become
  // points so that parseDecimal sees one decimal style.
  for (size_t i = start; i < code.size() && (isDigit(code[i]) || code[i] == '.' || code[i] == ','); ++i)
    number += code[i] == ',' ? '.' : code[i];
  const float s = static_cast<float>(platform::parseDecimal(number));
  // A result that is not finite counts as no cross-section.
  return std::isfinite(s) ? s : 0.0f;
}

float ParseCrossSection(const CElem* cable) {
  const float s = crossSectionFromName(nameOf(cable));
  // Every zero result is reported, including the case of a null cable, whose name is empty.
  if (s == 0.0f) platform::tell("pprzek==0.0f", "");
  return s;
}

float CableLengthM(const CWCable& cable, float scaleDenominator, float pixelsPerCm) {
  float pixels = 0.0f;
  // Sums the straight segments between screen vertices; a cable with fewer than two vertices has
  // length 0.
  for (size_t i = 1; i < cable.vertices.size(); ++i) {
    const float dx = static_cast<float>(cable.vertices[i].x) - static_cast<float>(cable.vertices[i - 1].x);
    const float dy = static_cast<float>(cable.vertices[i].y) - static_cast<float>(cable.vertices[i - 1].y);
    pixels += static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
  }
  // scale turns screen pixels back into plan units before the metre conversion. Example: 1000 px
  // at scale 0.5, pixelsPerCm 10 and denominator 200 give 500/10*200/100 = 100 m.
  const float units = static_cast<float>(pixels * cable.scale);
  const float metres = units / pixelsPerCm * scaleDenominator / 100.0f;
  // A zero pixelsPerCm gives infinity or NaN here, and the length is then returned as 0.
  if (!std::isfinite(metres)) return 0.0f;
  return static_cast<float>(roundHalfDown(metres));
}

float VoltageDrop(float lengthM, float crossSection) {
  // Example: 100 m with cross-section 2.5 gives 100*0.4/(2.5*56)*2 = 0.571, shown by compute as
  // "0.57". compute calls this only for a positive cross-section.
  return static_cast<float>((static_cast<double>(lengthM) * 0.4) / (static_cast<double>(crossSection) * 56.0) * 2.0);
}

std::vector<CableChoice> cableChoices(CElem* head) {
  std::vector<CableChoice> out;
  for (CElem* e = head; e; e = e->next) {
    // Types without a record, and archived or deleted types, are not offered.
    if (e->kind != kKindCable || !e->data || e->archived || e->deleted) continue;
    out.push_back({nameOf(e), e});
  }
  // stable_sort keeps catalogue order among names that compare equal.
  std::stable_sort(out.begin(), out.end(),
                   [](const CableChoice& a, const CableChoice& b) { return listOrder(a.name, b.name); });
  return out;
}

CWCable* pointCableAt(CGraphicPlane& doc, platform::Point p) {
  CWBase* hit = doc.pickObject(p, 0, {kTypeCable});
  // The document's selection is cleared even on a miss. A miss leaves the previously pointed cable
  // as it was and returns null.
  doc.selected = nullptr;
  auto* cable = dynamic_cast<CWCable*>(hit);
  if (cable) doc.pointedCable = cable;
  if (doc.requestRepaint) doc.requestRepaint();
  return cable;
}

CWCable* pointedCableOf(const CGraphicPlane& doc) {
  auto* cable = dynamic_cast<CWCable*>(doc.pointedCable);
  // A pointed cable deleted after it was picked counts as none.
  return cable && !cable->deleted ? cable : nullptr;
}

// --- the dialog's model ------------------------------------------------------------

VoltageDropCalculation::VoltageDropCalculation(CElem* head) : cables_(cableChoices(head)) {
  // The first cable in list order is selected at once, so crossSection is known before the user
  // chooses.
  if (!cables_.empty()) select(0);
}

void VoltageDropCalculation::select(int index) {
  // An index out of range is ignored and the previous selection stays.
  if (index < 0 || index >= static_cast<int>(cables_.size())) return;
  selected_ = index;
  crossSection = ParseCrossSection(cables_[index].elem);
}

void VoltageDropCalculation::startPointingCable(CGraphicPlane& doc) { selectTool(doc, kToolPointCable); }

bool VoltageDropCalculation::compute(CGraphicPlane& doc) {
  const CWCable* cable = pointedCableOf(doc);
  if (!cable) {
    platform::tell(platform::trCp("VoltageDrop", "Wybierz przewód elektryczny z rysunku."),
                   platform::trCp("VoltageDrop", "Info !!!"));
    return false;
  }
  const float lengthM = CableLengthM(*cable, doc.scaleDenominator, doc.pixelsPerCm);
  lengthText = platform::formatFixed(lengthM, 2);
  // The cross-section is read again on each run, so a zero is reported every time compute is
  // called.
  crossSection = ParseCrossSection(selected_ >= 0 ? cables_[selected_].elem : nullptr);
  // A cross-section of 0 has been reported; there is no drop to show.
  dropText = crossSection > 0.0f ? platform::formatFixed(VoltageDrop(lengthM, crossSection), 2) : std::string();
  return true;
}

void VoltageDropCalculation::apply(CGraphicPlane& doc) {
  // A type is assigned only when there is both a live pointed cable and a selected type, but close
  // runs in every case.
  if (CWCable* cable = pointedCableOf(doc); cable && selected_ >= 0) cable->AssignCableType(cables_[selected_].elem);
  close(doc);
}

void VoltageDropCalculation::close(CGraphicPlane& doc) {
  doc.pointedCable = nullptr;
  // No tool is left active; whatever it was drawing is abandoned with it.
  selectTool(doc, 0);
  if (doc.requestRepaint) doc.requestRepaint();
}
