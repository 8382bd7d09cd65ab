/*
 * Gives cables and connection sets their pens, labels and kind names. A cable's label is its
 * element's short name, once AssignCableType has given it a type. A set's label and kind name come
 * from the record that the process-wide lookup returns for the set's kindWord. That lookup must be
 * installed through setConnectionSetLookup before a set can be named.
 */
#include "objects/cable_set.h"

#include "partix.h"
#include "platform/i18n.h"

using platform::Pen;

// --- CWCable ---------------------------------------------------------------------

CWCable::CWCable() = default;

Pen CWCable::bodyPen() const {
  const AppSettings& s = app().settings;
  return Pen::solid(s.cableColour, bodyPenWidth(2, s.printWidthCables));
}

void CWCable::AssignCableType(CElem* cable) {
  if (!cable) return;
  elem = cable;
  // kindWord is copied from the element's spare field when the type is assigned.
  kindWord = static_cast<uint32_t>(cable->spare);
  hasType = 1;
}

std::string CWCable::LabelText() const {
  if (!hasType || !elem || !elem->data) return {};
  return elementShortName();
}

void CWCable::DrawLabel() {
  if (!dc || vertices.empty()) return;
  const std::string text = LabelText();
  if (text.empty()) return;
  // The font height follows the zoom: the configured height divided by scale.
  drawLabelText(text, labelFont(static_cast<int>(app().settings.labelFontHeight / scale)));
}

std::string CWCable::GetKindName() const { return platform::trCp("Objects", "Kabel"); }

// --- the connection set collection ---------------------------------------------------

namespace {

// This pointer does not own the lookup. Until setConnectionSetLookup is called it stays null, and
// FindSet finds nothing.
const ConnectionSetLookup* gSetLookup = nullptr;

// The pipe's code: the part after the first "<" up to the next ">" (or to the
// end), the whole name when it has no "<".
std::string pipeCode(const std::string& name) {
  const auto open = name.find('<');
  if (open == std::string::npos) return name;
  const auto close = name.find('>', open + 1);
  if (close == std::string::npos) return name.substr(open + 1);
  return name.substr(open + 1, close - open - 1);
}

}  // namespace

void setConnectionSetLookup(const ConnectionSetLookup* lookup) { gSetLookup = lookup; }
const ConnectionSetLookup* connectionSetLookup() { return gSetLookup; }

// --- CWSet -----------------------------------------------------------------------

CWSet::CWSet() = default;

Pen CWSet::bodyPen() const {
  const AppSettings& s = app().settings;
  return Pen::solid(bodyColour(s.pipeColour), bodyPenWidth(2, s.printWidthPipes));
}

std::optional<ConnectionSetInfo> CWSet::FindSet() const {
  if (!gSetLookup) return std::nullopt;
  return gSetLookup->findSet(kindWord);
}

std::string CWSet::LabelText() const {
  // A key the collection does not hold gives a label with an empty name.
  const std::optional<ConnectionSetInfo> set = FindSet();
  const int32_t id = set ? set->id : static_cast<int32_t>(kindWord);
  // The asterisk marks a non-negative id and is left out while printing; without a record,
  // kindWord read as a signed number decides. Example: set "A" with pipe "PE <25>" shows "*", the
  // byte 0xF8, then "25(A)".
  std::string text = (id >= 0 && !printing) ? "*" : "";
  if (set && set->hasPipe) text += "\xF8" + pipeCode(set->pipeName);
  text += "(" + (set ? set->name : std::string()) + ")";
  return text;
}

void CWSet::DrawLabel() {
  if (!dc || vertices.empty()) return;
  labelText = LabelText();
  // The result is also kept in labelText, and the font is one unit taller than the configured
  // height over scale.
  drawLabelText(labelText, labelFont(static_cast<int>(app().settings.labelFontHeight / scale + 1)));
}

std::string CWSet::GetKindName() const {
  const std::optional<ConnectionSetInfo> set = FindSet();
  return platform::substituted(platform::trCp("Objects", "Zestaw: %1"), {set ? set->name : std::string()});
}
