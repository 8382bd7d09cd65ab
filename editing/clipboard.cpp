/*
 * Holds one copied item, either a terrain primitive or a plan object, and never both, since each
 * copy clears the other first. copySelection picks what to copy and refuses elements that are
 * archived or sets that the lookup flags unavailable. paste rescales the held copy to the
 * document's zoom and places a clone at the given point. It then adds the clone to the document
 * and records an undo toggle for it.
 */
#include "editing/clipboard.h"

#include "objects/cable_set.h"
#include "partix.h"
#include "platform/i18n.h"
#include "platform/message_sink.h"

void CCopyPaste::copyPrimitive(const CPrimitive& primitive) {
  clear();
  primitive_ = primitive.clone();
}

void CCopyPaste::copyObject(const CWBase& object) {
  // Dimensions are never copied, and returning before clear() leaves whatever was held before in
  // place.
  if (object.GetType() == kTypeDimension) return;
  clear();
  object_ = object.clone();
}

bool CCopyPaste::copySelection(const CPrimitive* shape, const CWBase* object) {
  // A live terrain shape wins over the object when both are passed.
  if (shape && !shape->deleted) {
    copyPrimitive(*shape);
    return true;
  }
  if (!object || object->deleted) return false;
  bool unavailable = object->elem && object->elem->archived;
  if (object->listCode == kTypeSet) {
    const ConnectionSetLookup* sets = connectionSetLookup();
    const auto info = sets ? sets->findSet(object->kindWord) : std::nullopt;
    // A set is unavailable when its kindWord finds an entry flagged unavailable. With no lookup or
    // no entry, only the archived check decides.
    unavailable = unavailable || (info && info->unavailable);
  }
  if (unavailable) {
    platform::tell(
        platform::trCp("Editing", "Ten element jest niedostępny. Proszę użyć zamiennika z aktualnej bazy danych."),
        platform::trCp("Editing", "Informacja."), platform::MessageIcon::Error);
    return false;
  }
  copyObject(*object);
  return true;
}

bool CCopyPaste::paste(CGraphicPlane& doc, CMUndo& undo, platform::Point at) {
  const auto zoom = static_cast<float>(doc.zoom);
  if (primitive_) {
    // The held copy itself is rescaled, so each paste fits it to the zoom of that moment before
    // cloning.
    primitive_->Rescale(zoom);
    auto clone = primitive_->CloneAt(at);
    if (!clone) return false;
    const int type = clone->GetType();
    CPrimitive* added = doc.addPrimitive(type, std::move(clone));
    undo.pushToggle(*added, type);
    return true;
  }
  if (!object_) return false;
  object_->Rescale(zoom);
  auto clone = object_->CloneAt(at);
  if (!clone) return false;
  const int code = clone->GetType();
  CWBase* added = doc.addObject(code, std::move(clone));
  undo.pushToggle(*added, code);
  // Only these water consumers are checked against their section's source capacity. An exceeded
  // capacity only informs, and the pasted object stays.
  const bool takesWater = code == kTypeSprinkler || code == kTypeStaticSprinkler || code == kTypeMicroHadar ||
                          code == kTypeDripline || code == kTypeRws;
  if (takesWater && added->GetSectionNo() != kNoSection && doc.capacityExceeded(added->GetSectionNo()))
    platform::tell(platform::trCp("Editing", "Przekroczono wydajność żródła wody"), platform::trCp("Editing", "Informacja"));
  return true;
}

void CCopyPaste::clear() {
  primitive_.reset();
  object_.reset();
}
