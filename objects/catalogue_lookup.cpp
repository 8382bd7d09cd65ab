/*
 * Reads names, catalogue numbers and prices from element records, and finds elements by catalogue
 * number. Fixed-size char fields are read with strnlen, so a field filled to its end needs no
 * terminator. findElementByNumber keeps one process-wide hash index. The index is rebuilt when the
 * catalogue object, its head or its count differs from what it was built for, and
 * forgetElementIndex empties it.
 */
#include "objects/catalogue_lookup.h"

#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>

#include "partix.h"
#include "platform/i18n.h"

std::string elementName(const CElem* element) {
  if (!element || !element->data) return {};
  return std::string(element->data->name, strnlen(element->data->name, sizeof element->data->name));
}

std::string catalogueReference(const CElem* element) {
  if (!element || !element->data) return "000000";
  const CData& d = *element->data;
  std::string number;
  // A HADAR base uses its first component's number; a base with no components gets "000000".
  if (element->kind == kKindHadarBase) {
    const auto& base = static_cast<const CMicroSprinklerHADAR&>(d);
    if (base.componentCount > 0)
      number.assign(base.components[0].componentCatNo,
                    strnlen(base.components[0].componentCatNo, sizeof base.components[0].componentCatNo));
  } else {
    number.assign(d.catalogueNo, strnlen(d.catalogueNo, sizeof d.catalogueNo));
  }
  return number.empty() ? std::string("000000") : number;
}

namespace {

struct Index {
  const CPartix* root = nullptr;
  const CElem* head = nullptr;
  int count = -1;
  std::unordered_map<std::string, CElem*> byNumber;
};

Index& elementIndex() {
  static Index index;
  return index;
}

}  // namespace

void forgetElementIndex() { elementIndex() = Index{}; }

CElem* findElementByNumber(CPartix& catalogue, std::string_view number) {
  Index& index = elementIndex();
  // Any change of catalogue, head or count rebuilds the whole index on the next lookup. Example:
  // adding one element changes count.
  if (index.root != &catalogue || index.head != catalogue.head || index.count != catalogue.count) {
    index = Index{};
    index.root = &catalogue;
    index.head = catalogue.head;
    index.count = catalogue.count;
    // emplace keeps the first element for a repeated number. Every element without a number is
    // filed under "000000", so that key finds the first such element.
    for (CElem* e = catalogue.head; e; e = e->next) index.byNumber.emplace(catalogueReference(e), e);  // first wins
  }
  auto it = index.byNumber.find(std::string(number));
  return it == index.byNumber.end() ? nullptr : it->second;
}

namespace {

// The float is compared in double: 1e-6f itself lies just below 1e-6.
bool isListedPrice(float finalPrice) { return std::fabs(static_cast<double>(finalPrice)) >= 1e-6; }

}  // namespace

// Example: a final price of 0, or any price below 1e-6 in magnitude, falls back to priceMul, while
// -2.5 is kept as it is.
float priceOf(const CData& data) { return isListedPrice(data.finalPrice) ? data.finalPrice : data.priceMul; }

float priceOf(const HadarComponent& c) {
  return isListedPrice(c.componentFinalPrice) ? c.componentFinalPrice : c.componentPriceMul;
}

const std::string& missingElementMessage() {
  // Looked up on every call, so that it follows the program's language.
  static std::string text;
  text = platform::trCp("ProjectFile",
                        "Nie znaleziono w bazie danych użytego w projekcie elementu.Prosze sprawdzić wersję bazy danych.");
  return text;
}
