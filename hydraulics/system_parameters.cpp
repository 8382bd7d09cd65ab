/*
 * Handles the water source's pressure and capacity and builds the rows of the system parameters
 * dialog. ChangeSourceParameters checks a dialog result, writes it into the document and the
 * application state, and then calls applySourcePressure. addWaterSource writes the same two fields
 * only while the plan has no source yet. GatherSections walks the document's objects into
 * per-section summaries kept sorted by section number. systemParametersView emits two source rows,
 * then turns each summary into a row through sectionFlowText and sectionDevicesText.
 */
#include "hydraulics/system_parameters.h"

#include <algorithm>
#include <cmath>

#include "document/graphic_plane.h"
#include "objects/polylines.h"
#include "objects/static_sprinkler.h"
#include "objects/symbols.h"
#include "platform/i18n.h"
#include "platform/message_sink.h"
#include "platform/numtext.h"
#include "sections/section_list.h"
#include "settings/app_state.h"

namespace {

// The units appended to the device column: a type code, its unit, and
// whether its amount is a length (rounded up to whole metres).
struct DeviceUnit {
  int type;
  const char* unit;
  bool perMetre;
};
// The table ends at the entry whose type is -1, which is where sectionDevicesText stops. Only a
// perMetre entry gets a real amount; an entry added without perMetre would print an amount of 0.
constexpr DeviceUnit kDeviceUnits[] = {{kTypeDripline, "[m]", true}, {-1, nullptr, false}};

}  // namespace

// Each of these texts goes through trCp with the context "SystemParameters". flowColumn is also
// reused as the capacity label of the upper list in systemParametersView.
std::string SystemParametersTexts::title() {
  return platform::trCp("SystemParameters", "Parametry hydrauliczne systemu.");
}
std::string SystemParametersTexts::sourceCaption() {
  return platform::trCp("SystemParameters", "Parametry żródła wody");
}
std::string SystemParametersTexts::sectionCaption() {
  return platform::trCp("SystemParameters", "Parametry sekcji");
}
std::string SystemParametersTexts::sectionColumn() {
  return platform::trCp("SystemParameters", "Nr sekcji (opis)");
}
std::string SystemParametersTexts::flowColumn() {
  return platform::trCp("SystemParameters", "Wydajność [m3/h]");
}
std::string SystemParametersTexts::devicesColumn() {
  return platform::trCp("SystemParameters", "Ilość urządzeń [szt./m]");
}
std::string SystemParametersTexts::exitButton() {
  return platform::trCp("SystemParameters", "Wyjście");
}

bool sourceParametersValid(const SourceParameters& p) {
  // A NaN already fails the comparisons, but infinity passes them and is refused only by the
  // isfinite tests.
  return std::isfinite(p.pressure) && std::isfinite(p.capacity) && p.pressure > 0.0f && p.capacity > 0.0f;
}

bool ChangeSourceParameters(CGraphicPlane& doc, const std::optional<SourceParameters>& accepted) {
  // A cancelled dialog (nullopt) changes nothing and shows no message.
  if (!accepted) return false;
  if (!sourceParametersValid(*accepted)) {
    platform::tell(platform::trCp("SystemParameters", "Nieprawidłowe parametry źródła wody."),
                   platform::trCp("SystemParameters", "Info"), platform::MessageIcon::Error);
    return false;
  }
  // The comparison is exact float equality. Values equal to the stored ones give no message, and
  // the consumers are not re-evaluated.
  if (accepted->pressure == doc.sourcePressure && accepted->capacity == doc.sourceCapacity) return false;
  doc.sourcePressure = accepted->pressure;
  doc.sourceCapacity = accepted->capacity;
  // Only the pressure is mirrored into the application state; the capacity lives in the document
  // alone.
  app().currentSourcePressure = accepted->pressure;
  platform::tell(platform::trCp("SystemParameters",
                                "Zmieniono parametry źródła wody - proszę ponownie przeprowadzić obliczenia hydrauliczne."),
                 platform::trCp("SystemParameters", "Informacja"), platform::MessageIcon::Information);
  // This runs after both fields are stored and after the message, so the re-evaluation sees the
  // new pressure and capacity in place.
  doc.applySourcePressure();
  return true;
}

std::vector<SectionSummary> GatherSections(const CGraphicPlane& doc) {
  std::vector<SectionSummary> out;
  for (const auto& o : doc.objects()) {
    // Deleted objects and objects outside any section are skipped before any type test.
    if (o->deleted) continue;
    const int section = o->GetSectionNo();
    if (section == kNoSection) continue;
    const int type = o->GetType();
    const float flow = o->GetFlow();
    float lengthM = 0;
    if (type == kTypeDripline) {
      // Plan length to metres: divide by pixelsPerCm, multiply by the scale denominator, divide by
      // 100. Example: LengthU 500, pixelsPerCm 10 and denominator 100 give 500/10*100/100 = 50 m.
      lengthM = static_cast<const CWDripline&>(*o).LengthU() / doc.pixelsPerCm * doc.scaleDenominator / 100.0f;
    } else if (type != kTypeMicroHadar) {
      // The negated test also drops a NaN flow. Drip lines and HADAR micro-sprinklers never reach
      // this test, so they are counted even at zero flow.
      if (!(flow > 0.0f)) continue;
      // A static sprinkler whose flow isStaticFlowError flags is left out even when that flow is
      // positive.
      if (type == kTypeStaticSprinkler && isStaticFlowError(flow)) continue;
    }
    // out stays sorted by sectionNo. lower_bound finds either the section's summary or the place
    // to insert a new one, so each section gets exactly one summary. Example: objects in sections
    // 3, 1, 3 give summaries for 1 and 3, the latter holding two kinds.
    auto at = std::lower_bound(out.begin(), out.end(), section,
                               [](const SectionSummary& s, int n) { return s.sectionNo < n; });
    if (at == out.end() || at->sectionNo != section) {
      at = out.insert(at, SectionSummary{});
      at->sectionNo = section;
    }
    at->kinds.push_back(type);
    at->flowSum += flow;
    at->deviceCount += 1;
    if (type == kTypeDripline) {
      at->hasDriplines = 1;
      // Drip line lengths add up unrounded; they are rounded up only when the device text is made.
      at->driplineLengthM += lengthM;
    }
  }
  return out;
}

std::string sectionFlowText(float flowSum) {
  // Example: 0.5 gives "0.50" and 0.004 gives "0.0040". Exactly 0.01 is not above the limit, so it
  // takes four decimals.
  return platform::formatFixed(flowSum, flowSum > 0.01f ? 2 : 4);
}

std::string sectionDevicesText(const SectionSummary& s) {
  // The count covers every counted object, drip lines included. Example: two sprinklers and one
  // drip line of 12.3 m read "3 - 13 [m]".
  std::string text = std::to_string(s.deviceCount);
  for (const DeviceUnit* u = kDeviceUnits; u->type != -1; ++u) {
    if (std::find(s.kinds.begin(), s.kinds.end(), u->type) == s.kinds.end()) continue;
    const double amount = u->perMetre ? std::ceil(s.driplineLengthM) : 0.0;
    text += " - " + platform::formatFixed(amount, 0) + " " + u->unit;
  }
  return text;
}

SystemParametersView systemParametersView(const CGraphicPlane& doc, const CSectionList& sections) {
  SystemParametersView view;
  view.source.push_back({platform::trCp("SystemParameters", "Ciśnienie [atm.]"), platform::formatFixed(doc.sourcePressure, 2) + " "});
  view.source.push_back({SystemParametersTexts::flowColumn(), platform::formatFixed(doc.sourceCapacity, 2) + " "});
  for (const SectionSummary& s : GatherSections(doc)) {
    SectionParameterRow row;
    // Rows are named by the section's own number as the user knows it, so
    // that a section without consumers does not shift the names of the next.
    row.section = std::to_string(s.sectionNo + 1);
    // Descriptions are looked up by the zero-based number. Example: sectionNo 0 described as
    // "Lawn" gives the row name "1 (Lawn)"; without a description it is just "1".
    const std::string& desc = sections.find(s.sectionNo).desc;
    if (!desc.empty()) row.section += " (" + desc + ")";
    row.flow = sectionFlowText(s.flowSum);
    row.devices = sectionDevicesText(s);
    view.sections.push_back(std::move(row));
  }
  return view;
}

CWValve* addWaterSource(CGraphicPlane& doc, PointD at, const SourceParameters& parameters) {
  // Only the plan's first source writes pressure and capacity. Later sources leave the stored
  // values as they are, whatever parameters are passed.
  if (!doc.hasWaterSource) {
    doc.sourcePressure = parameters.pressure;
    doc.sourceCapacity = parameters.capacity;
  }
  auto v = std::make_unique<CWValve>();
  v->elem = nullptr;
  // The valve is placed in screen coordinates, which are the plan point times zoom, rounded; its
  // scale of 1/zoom converts back to plan units. Example: (10.4, 5) at zoom 2 is placed at (21,
  // 10) with scale 0.5.
  v->scale = 1.0 / doc.zoom;
  v->PlaceAt({static_cast<int>(std::lround(at.x * doc.zoom)), static_cast<int>(std::lround(at.y * doc.zoom))}, doc.zoom);
  v->SetWaterSource(1);
  auto* added = static_cast<CWValve*>(doc.addObject(kTypeValve, std::move(v)));
  // The flag is set after the add, so from the second call on the check above skips the parameter
  // write.
  doc.hasWaterSource = 1;
  return added;
}
