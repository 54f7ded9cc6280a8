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

// Names of interfaces that differ usually differ within the first few characters, and casts
// compare many of them in a row (an object tries each interface it offers): a plain loop stops
// there, where a library call would cost more than the comparison itself.
inline bool operator==(const VORIID& a, const VORIID& b) {
  if (a.name == b.name) return true;
  if (!a.name || !b.name) return false;
  const char* p = a.name;
  const char* q = b.name;
  while (*p != '\0' && *p == *q) {
    ++p;
    ++q;
  }
  return *p == *q;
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
