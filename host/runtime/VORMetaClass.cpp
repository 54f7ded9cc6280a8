/*
 * Keeps one meta-class per class name and answers kinship by following the base links.
 * fct_RetrieveMetaObject creates the entry on the first request and gives the same pointer
 * afterwards, so callers may cache it, while VORFindMetaObject looks up without creating.
 */
#include "VORMetaClass.h"

#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {
// Meta-classes live for the process's life: never destroyed, so that a plug-in unloaded late
// or a static destructor that runs after this table never meets a dangling meta-class.
std::map<std::string, VORMetaClass*, std::less<>>& Table() {
  // The transparent std::less<> lets the lookups search by string_view without building a string.
  static auto* table = new std::map<std::string, VORMetaClass*, std::less<>>();
  return *table;
}
}  // namespace

VORMetaClass::VORMetaClass(const char* className, int kind, VORMetaClass* base, const char* extendedComponent,
                           const char* framework, std::size_t size)
    : className_(className ? className : ""),
      kind_(kind),
      base_(base),
      extendedComponent_(extendedComponent ? extendedComponent : ""),
      framework_(framework ? framework : ""),
      size_(size) {}

int VORMetaClass::IsAKindOf(const char* className) const {
  if (!className) return 0;
  // Starts at the class itself, so a class is a kind of itself; a null name is a kind of nothing.
  for (const VORMetaClass* meta = this; meta; meta = meta->base_)
    if (meta->className_ == className) return 1;
  return 0;
}

VORMetaClass* fct_RetrieveMetaObject(const char* className, int kind, VORMetaClass* base,
                                     const char* extendedComponent, const char* framework, std::size_t size) {
  if (!className) return nullptr;
  auto& table = Table();
  auto found = table.find(std::string_view(className));
  // For a known name the other arguments are ignored: the first call fixes base, component and
  // size.
  if (found != table.end()) return found->second;
  auto* meta = new VORMetaClass(className, kind, base, extendedComponent, framework, size);
  table.emplace(className, meta);
  return meta;
}

VORMetaClass* VORFindMetaObject(const char* className) {
  if (!className) return nullptr;
  auto& table = Table();
  auto found = table.find(std::string_view(className));
  return found == table.end() ? nullptr : found->second;
}
