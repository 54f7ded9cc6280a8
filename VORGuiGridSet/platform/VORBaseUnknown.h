// VORBaseUnknown: the root of every host object. Reference counted (an object starts with one
// reference, its creator's; Release at zero destroys it), asked for interfaces by identifier.
// Interfaces derive from it virtually, so an object has a single count and a single identity.
#pragma once

#include "VORExport.h"
#include "VORIID.h"
#include "VORStatus.h"

class VORMetaClass;

class VORHostAPI VORBaseUnknown {
public:
  static const char* ClassName() { return "VORBaseUnknown"; }
  static VORIID ClassId() { return VORIID{"VORBaseUnknown"}; }
  static VORMetaClass* MetaObject() { return VORBaseUnknownMetaObject(); }

  VORBaseUnknown() = default;
  VORBaseUnknown(const VORBaseUnknown&) = delete;
  VORBaseUnknown& operator=(const VORBaseUnknown&) = delete;
  virtual ~VORBaseUnknown();

  virtual unsigned long AddRef();
  virtual unsigned long Release();
  unsigned long GetRefCount() const { return references_; }

  // Fills out with the interface (one more reference) and answers 0, or answers VOR_E_FAIL
  // with out null. An object answers its own interfaces, then the extensions registered in the
  // dictionary for its component (GetComponentName).
  virtual VORStatus QueryInterface(const VORIID& iid, void** out);
  // True when a cast to the interface would succeed (an extension registered for it is not
  // made for the question). Virtual for objects that answer an interface with another object
  // of their own, which a probe must release there.
  virtual bool Offers(const VORIID& iid);

  virtual VORMetaClass* GetMetaObject() const;
  virtual const char* IsA() const;
  virtual int IsAKindOf(const char* className) const;

  // The component name under which extensions of this object are registered ("ZELGridSet").
  virtual const char* GetComponentName() const;

protected:
  // Helper for QueryInterface overrides: offers each interface I... of self.
  template <class... I, class Self>
  static bool Offer(Self* self, const VORIID& iid, void** out) {
    return ((iid == I::ClassId() ? (*out = static_cast<I*>(self), self->AddRef(), true) : false) || ...);
  }

private:
  unsigned long references_ = 1;
};
