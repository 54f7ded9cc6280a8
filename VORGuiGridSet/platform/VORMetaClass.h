// Meta-classes: one per class name, made on first request and kept for the process's life.
#pragma once

#include "VORExport.h"
#include "VORIID.h"

#include <cstddef>
#include <string>

class VORHostAPI VORMetaClass {
public:
  VORMetaClass(const char* className, int kind, VORMetaClass* base, const char* extendedComponent,
               const char* framework, std::size_t size);

  const char* GetClassName() const { return className_.c_str(); }
  int GetKind() const { return kind_; }
  VORMetaClass* GetBase() const { return base_; }
  const char* GetExtendedComponent() const { return extendedComponent_.c_str(); }
  const char* GetFramework() const { return framework_.c_str(); }
  std::size_t GetSize() const { return size_; }

  // True when this class or one of its bases through the meta-class chain has that name.
  int IsAKindOf(const char* className) const;

private:
  std::string className_;
  int kind_;
  VORMetaClass* base_;
  std::string extendedComponent_;
  std::string framework_;
  std::size_t size_;
};

// fct_RetrieveMetaObject (declared in VORIID.h): the meta-class of className, created by the
// first call, the same object for every later one (the later calls' other arguments are ignored).
// The meta-class of className when one was made, else null.
VORHostAPI VORMetaClass* VORFindMetaObject(const char* className);
