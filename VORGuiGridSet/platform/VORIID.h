// Interface identifiers. An interface is identified by its class name, so that two libraries
// that were built apart agree on it.
#pragma once

#include "VORExport.h"

#include <cstddef>
#include <cstring>

class VORMetaClass;
VORHostAPI VORMetaClass* fct_RetrieveMetaObject(const char* className, int kind, VORMetaClass* base,
                                                const char* extendedComponent, const char* framework,
                                                std::size_t size);
VORHostAPI VORMetaClass* VORBaseUnknownMetaObject();

struct VORIID {
  const char* name;
};

inline bool operator==(const VORIID& a, const VORIID& b) {
  return a.name == b.name || (a.name && b.name && std::strcmp(a.name, b.name) == 0);
}

// Declares the identity of an interface class: ClassName(), ClassId() and its meta-class
// (kind 0, derived from the meta-class of VORBaseUnknown).
#define VOR_DECLARE_INTERFACE(Interface)                                                        \
public:                                                                                         \
  static const char* ClassName() { return #Interface; }                                         \
  static VORIID ClassId() { return VORIID{#Interface}; }                                        \
  static VORMetaClass* MetaObject() {                                                           \
    static VORMetaClass* meta = fct_RetrieveMetaObject(#Interface, 0, VORBaseUnknownMetaObject(), \
                                                       "", "", 0);                              \
    return meta;                                                                                \
  }

// Declares the identity of a host class whose meta-class derives from its base class's: the
// host defines MetaObject() (and GetMetaObject) so that IsAKindOf follows the class chain.
#define VOR_DECLARE_CLASS(Class)                      \
public:                                               \
  static const char* ClassName() { return #Class; }   \
  static VORIID ClassId() { return VORIID{#Class}; }  \
  static VORMetaClass* MetaObject();
