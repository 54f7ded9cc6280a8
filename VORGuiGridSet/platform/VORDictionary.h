// The host's dictionaries, filled by static VORFillDictionary objects when a library loads:
// command factories by command name, and extensions (a class that adds an interface to a
// component from outside, found by interface casts on the component's objects).
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORIID.h"

#include <functional>
#include <string>
#include <vector>

class VORCommand;
class VORMetaClass;

using VORCommandFactory = std::function<VORCommand*(void*)>;
// Creation function of an extension: (extended object, outer object) -> interface pointer
// (see ToCreateBOA).
using VORExtensionCreator = VORBaseUnknown* (*)(VORBaseUnknown*, VORBaseUnknown*);

class VORHostAPI VORFillDictionary {
public:
  // A command factory entry.
  template <class R>
  VORFillDictionary(const char* commandName, R* (*factory)(void*))
      : VORFillDictionary(commandName, VORCommandFactory([factory](void* argument) -> VORCommand* {
                            return factory(argument);
                          })) {}
  VORFillDictionary(const char* commandName, VORCommandFactory factory);
  // An extension entry: the extension's meta-class names the component it extends.
  VORFillDictionary(VORMetaClass* extension, VORMetaClass* interfaceMeta, VORExtensionCreator creator,
                    void* reserved, int flags);
};

// Makes an extension object with create and answers it, with one reference for the caller, when
// it offers the interface iid; null otherwise (the object is then released). The answer is the
// object itself, so it can be used, cast and released as any VORBaseUnknown*.
VORHostAPI VORBaseUnknown* ToCreateBOA(VORBaseUnknown* extended, VORBaseUnknown* outer, VORMetaClass* extension,
                                       const VORIID& iid, VORBaseUnknown* (*create)());

// What the dictionaries hold, for the host and for listing them.
struct VORCommandEntry {
  std::string name;
  VORCommandFactory factory;
  std::string library;  // the library being loaded when the entry was made, empty for the host
};
struct VORExtensionEntry {
  std::string extensionClass;
  std::string component;
  std::string interfaceName;
  VORExtensionCreator creator;
  std::string library;
};

class VORHostAPI VORDictionary {
public:
  static const std::vector<VORCommandEntry>& Commands();
  static const std::vector<VORExtensionEntry>& Extensions();
  static const VORCommandEntry* FindCommand(const char* name);
  static const VORExtensionEntry* FindExtension(const char* component, const VORIID& iid);
  // A command made by its factory (null when the name is unknown or the factory fails).
  static VORCommand* CreateCommand(const char* name, void* argument);
  // The library whose static registrations are running (set by the plug-in loader).
  static void SetLoadingLibrary(const std::string& library);
};
