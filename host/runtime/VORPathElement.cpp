/*
 * Reads the objects along a path by index, by class name, or with a cursor moving either way.
 */
#include "VORPathElement.h"

#include "VORMetaClass.h"

VORPathElement::~VORPathElement() = default;

VORMetaClass* VORPathElement::GetMetaObject() const { return VORPathElement::MetaObject(); }

VORBaseUnknown* VORPathElement::operator[](int position) const {
  if (position < 0 || position >= GetSize()) return nullptr;
  return objects_[static_cast<size_t>(position)].get();
}

// Answers the object at the cursor, then steps back; after index 0 the cursor is -1 and gives
// null.
VORBaseUnknown* VORPathElement::NextFatherElement() {
  if (cursor_ < 0 || cursor_ >= GetSize()) return nullptr;
  return objects_[static_cast<size_t>(cursor_--)].get();
}

VORBaseUnknown* VORPathElement::NextChildElement() {
  if (cursor_ < 0 || cursor_ >= GetSize()) return nullptr;
  return objects_[static_cast<size_t>(cursor_++)].get();
}

// Searches from the last object backwards; the match carries an added reference that the caller
// must release.
VORBaseUnknown* VORPathElement::SearchObject(const char* className) const {
  if (!className) return nullptr;
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
    if (!*it) continue;
    if (!(*it)->Offers(VORIID{className})) continue;
    (*it)->AddRef();
    return it->get();
  }
  return nullptr;
}
