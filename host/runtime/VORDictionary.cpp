/*
 * Holds the process-wide registry of command factories and of the extensions that give a component
 * an interface. VORFillDictionary objects add entries as they are constructed, and lookups scan
 * them in order of registration, so the first of two entries with the same key wins. Each entry is
 * stamped with the library name in force at that moment, so SetLoadingLibrary has to be called
 * before a library's static constructors run.
 */
#include "VORDictionary.h"

#include "VORCommand.h"
#include "VORMetaClass.h"

#include <cstring>

namespace {
// Built on first use: registrations run from static constructors of libraries, in any order.
struct Tables {
  std::vector<VORCommandEntry> commands;
  std::vector<VORExtensionEntry> extensions;
  std::string loadingLibrary;
};
Tables& TheTables() {
  static auto* tables = new Tables();
  return *tables;
}
}  // namespace

VORFillDictionary::VORFillDictionary(const char* commandName, VORCommandFactory factory) {
  // An incomplete registration is dropped without a message.
  if (!commandName || !factory) return;
  Tables& tables = TheTables();
  tables.commands.push_back({commandName, std::move(factory), tables.loadingLibrary});
}

VORFillDictionary::VORFillDictionary(VORMetaClass* extension, VORMetaClass* interfaceMeta, VORExtensionCreator creator,
                                     void* /*reserved*/, int /*flags*/) {
  if (!extension || !interfaceMeta || !creator) return;
  Tables& tables = TheTables();
  tables.extensions.push_back({extension->GetClassName(), extension->GetExtendedComponent(),
                               interfaceMeta->GetClassName(), creator, tables.loadingLibrary});
}

VORBaseUnknown* ToCreateBOA(VORBaseUnknown* /*extended*/, VORBaseUnknown* /*outer*/, VORMetaClass* extension,
                            const VORIID& iid, VORBaseUnknown* (*create)()) {
  if (!extension || !create) return nullptr;
  VORBaseUnknown* object = create();
  if (!object) return nullptr;
  // Offers gives back the reference it probes with, so the object's count is unchanged here. An
  // object without the interface is released and the caller gets null.
  if (!object->Offers(iid)) {
    object->Release();
    return nullptr;
  }
  return object;  // the creator's reference goes to the caller
}

const std::vector<VORCommandEntry>& VORDictionary::Commands() { return TheTables().commands; }
const std::vector<VORExtensionEntry>& VORDictionary::Extensions() { return TheTables().extensions; }

// The answer points into a vector: a later registration may move the entries, so use it before
// another library is loaded.
const VORCommandEntry* VORDictionary::FindCommand(const char* name) {
  if (!name) return nullptr;
  for (const auto& entry : TheTables().commands)
    if (entry.name == name) return &entry;
  return nullptr;
}

const VORExtensionEntry* VORDictionary::FindExtension(const char* component, const VORIID& iid) {
  if (!component || !iid.name) return nullptr;
  for (const auto& entry : TheTables().extensions)
    if (entry.component == component && entry.interfaceName == iid.name) return &entry;
  return nullptr;
}

VORCommand* VORDictionary::CreateCommand(const char* name, void* argument) {
  const VORCommandEntry* entry = FindCommand(name);
  return entry ? entry->factory(argument) : nullptr;
}

void VORDictionary::SetLoadingLibrary(const std::string& library) { TheTables().loadingLibrary = library; }
