// VORAtomicFile: replaces a file's content all at once. The content goes to a new file in the
// same folder, is flushed to the disk, and then takes the file's place with a rename, so that a
// full disk, a missing permission or a program killed half-way leaves the previous file exactly
// as it was, and a reader never sees a mixture of old and new.
//
// For the user's files, only a regular file, or a new name in an existing folder, is written. A
// symbolic link is written through when it leads to a regular file (the link stays a link); a
// link that leads nowhere, a loop of links, a folder, a device, a named pipe or a socket is
// refused and left as it was. Temporary files of earlier saves that were killed half-way are removed at the next
// save of the same file.
#pragma once

#include "VORExport.h"
#include "runtime/VORResult.h"

#include <functional>
#include <string>
#include <string_view>

class VORHostAPI VORAtomicFile {
public:
  enum class Folders {
    // The user's saves and exports: a missing folder is refused (a typing error must not make
    // folders), and only a regular file, or a link to one, is replaced.
    MustExist,
    // The host's own files (the defaults store, a macro's fixture files): missing folders are
    // made, a link to a regular file is written through, and whatever else stands at the path is
    // replaced by the file, save a folder or a device.
    Create
  };

  // Writes content as the whole of the file at path, or says why not; on failure nothing is left
  // behind and the previous file is untouched.
  static VORResult<> Replace(const std::string& path, const std::string& content, Folders folders = Folders::MustExist);

  // Takes the next piece of a file's content; answers false once a write failed.
  using Sink = std::function<bool(std::string_view piece)>;
  // The content of a file made as it is written: produce is called once, hands the pieces in
  // order to the sink it is given, and answers true when the content is whole. The pieces go
  // straight to the new file, so that no more than a piece is held in memory. Answers as Replace
  // does; when produce answers false (it stopped, or the sink failed) nothing is left behind,
  // the previous file is untouched and the reason, when no write failed, is "not whole".
  static VORResult<> ReplaceStreamed(const std::string& path, const std::function<bool(const Sink& sink)>& produce,
                                     Folders folders = Folders::MustExist);

  // The file that a write to path would replace: path itself or, for a link, the regular file
  // it leads to; the reason when path may not be written.
  static VORResult<std::string> Destination(const std::string& path, Folders folders = Folders::MustExist);

  // True when name (a file name, without folder) is a temporary file that a save of base makes.
  static bool IsTemporaryOf(const std::string& name, const std::string& base);
};

// Keeps a file-size limit from killing the program: while an object lives, SIGXFSZ is ignored
// and a write beyond the limit fails with EFBIG like any other write error.
class VORHostAPI VORFileSizeSignalGuard {
public:
  VORFileSizeSignalGuard();
  ~VORFileSizeSignalGuard();
  VORFileSizeSignalGuard(const VORFileSizeSignalGuard&) = delete;
  VORFileSizeSignalGuard& operator=(const VORFileSizeSignalGuard&) = delete;

  // For programs: ignores SIGXFSZ for the life of the process.
  static void IgnoreForProcess();

private:
  void* previous_;
};
