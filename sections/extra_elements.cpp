/*
 * Keeps the list of extra report elements. Each record holds a kind, a section, a catalogue number
 * and a quantity, plus the name, price and element pointer that are resolved from the catalogue.
 * Records enter through add or the two project-block readers, and resolve re-links them all to a
 * catalogue. onSectionRemoved keeps their section numbers in step when a section is deleted. Both
 * readers collect a whole block before appending it, so a damaged block adds nothing.
 * extraReportElements gives the one shared list.
 */
#include "sections/extra_elements.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "objects/catalogue_lookup.h"
#include "partix.h"
#include "platform/numtext.h"
#include "settings/token_stream.h"

namespace {

// Bound for a record count read from a project file.
constexpr int32_t kMaxRecords = 1000000;

std::string nameOf(const CElem& e) { return elementName(&e); }

// The price the reports take.
float reportPrice(const CElem& element) { return element.data ? priceOf(*element.data) : 0.0f; }

// Walks the catalogue's linked list from head and returns the first Hadar-base element that has
// data, or null; no catalogue number plays a part.
CElem* firstHadarBase(CPartix& catalogue) {
  for (CElem* e = catalogue.head; e; e = e->next)
    if (e->kind == kKindHadarBase && e->data) return e;
  return nullptr;
}

// Fills element, name and price of `r` from the catalogue; false when the
// catalogue has no element for it.
bool resolveRecord(ExtraReportElement& r, CPartix& catalogue) {
  // A Hadar-base record always takes the first such element of the catalogue, whatever number it
  // holds, while any other record is looked up by its catalogue number.
  CElem* e = r.kind == kKindHadarBase ? firstHadarBase(catalogue) : findElementByNumber(catalogue, r.catalogueNo);
  // The pointer is stored even when the lookup fails, so a record that no longer resolves holds
  // null rather than an element of an earlier catalogue.
  r.element = e;
  if (!e) return false;
  r.name = nameOf(*e);
  r.price = r.kind == kKindHadarBase ? 0.0f : reportPrice(*e);
  return true;
}


}  // namespace

// Returns the new record's index, or -1 without adding anything when the element or its data is
// missing; name and price are copied from the element as it is now.
int CExtraReportElements::add(CElem* element, int section, float quantity) {
  if (!element || !element->data) return -1;
  ExtraReportElement r;
  r.kind = static_cast<int>(element->kind);
  r.section = section;
  r.catalogueNo = catalogueReference(element);
  r.name = nameOf(*element);
  r.quantity = quantity;
  r.price = r.kind == kKindHadarBase ? 0.0f : reportPrice(*element);
  r.element = element;
  records_.push_back(std::move(r));
  return count() - 1;
}

bool CExtraReportElements::remove(int index) {
  if (index < 0 || index >= count()) return false;
  records_.erase(records_.begin() + index);
  return true;
}

int CExtraReportElements::resolve(CPartix& catalogue) {
  int missing = 0;
  for (ExtraReportElement& r : records_)
    if (!resolveRecord(r, catalogue)) ++missing;
  return missing;
}

// Drops the records of the removed section and shifts higher sections down: removing section 2
// drops records in 2 and moves a record in 3 to 2, while kNoSection records stay as they are.
void CExtraReportElements::onSectionRemoved(int removed) {
  std::erase_if(records_, [&](const ExtraReportElement& r) { return r.section == removed; });
  for (ExtraReportElement& r : records_)
    if (r.section != ExtraReportElement::kNoSection && r.section > removed) --r.section;
}

void CExtraReportElements::writeProjectBlock(TokenWriter& out) const {
  out.writeInt(count());
  for (const ExtraReportElement& r : records_) {
    out.writeInt(r.kind);
    out.writeInt(r.section);
    // The reader rejects an empty number token, so an empty catalogue number is written as a token
    // of zeros instead.
    out.writeToken(r.kind == kKindHadarBase ? std::string(kHadarBaseNumber)
                                            : (r.catalogueNo.empty() ? std::string("000000") : r.catalogueNo));
    out.writeFloat(r.quantity);
  }
}

CExtraReportElements::ProjectStatus CExtraReportElements::readProjectBlock(TokenReader& in, CPartix& catalogue) {
  int32_t n = 0;
  if (!readIntToken(in, n) || n < 0 || n > kMaxRecords) return ProjectStatus::damaged;
  std::vector<ExtraReportElement> read;
  for (int32_t i = 0; i < n; ++i) {
    ExtraReportElement r;
    int32_t kind = 0, section = 0;
    if (!readIntToken(in, kind) || kind < 0 || kind >= static_cast<int32_t>(kKindCount)) return ProjectStatus::damaged;
    if (!readIntToken(in, section) || section < 0 || section > ExtraReportElement::kNoSection)
      return ProjectStatus::damaged;
    const std::string_view number = in.next();
    if (number.empty() || !readFloatToken(in, r.quantity)) return ProjectStatus::damaged;
    r.kind = kind;
    r.section = section;
    r.catalogueNo = std::string(number);
    // A record that does not resolve is still kept, with a null element, so its kind, section and
    // quantity survive the load.
    resolveRecord(r, catalogue);
    read.push_back(std::move(r));
  }
  records_.insert(records_.end(), read.begin(), read.end());
  return ProjectStatus::ok;
}

CExtraReportElements::ProjectStatus CExtraReportElements::readOldProjectBlock(TokenReader& in, CPartix& catalogue) {
  int32_t n = 0;
  if (!readIntToken(in, n) || n < 0 || n > kMaxRecords) return ProjectStatus::damaged;
  std::vector<ExtraReportElement> read;
  for (int32_t i = 0; i < n; ++i) {
    const std::string_view number = in.next();
    int32_t quantity = 0;
    if (number.empty() || !readIntToken(in, quantity)) return ProjectStatus::damaged;
    // In this older format a single unknown number fails the whole block as missingElement; it
    // stores no section and only whole quantities.
    CElem* e = findElementByNumber(catalogue, number);
    if (!e || !e->data) return ProjectStatus::missingElement;
    ExtraReportElement r;
    r.kind = static_cast<int>(e->kind);
    r.catalogueNo = std::string(number);
    r.name = nameOf(*e);
    r.quantity = static_cast<float>(quantity);
    r.price = r.kind == kKindHadarBase ? 0.0f : reportPrice(*e);
    r.element = e;
    read.push_back(std::move(r));
  }
  records_.insert(records_.end(), read.begin(), read.end());
  return ProjectStatus::ok;
}

CExtraReportElements& extraReportElements() {
  static CExtraReportElements list;
  return list;
}
