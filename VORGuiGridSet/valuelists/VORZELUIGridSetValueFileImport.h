// VORZELUIGridSetValueFileImport: turns the records of a value file into a list of positions,
// strictly ascending, with one name per position.
//
// A valid record has two fields: a real number (the position in millimetres) and a name. Records
// that are not valid, and records whose position was already read, raise a warning that the user
// answers with go on (the record is left out) or stop (the import fails). Warnings come in
// record order, each with its record number; the earlier of two records with equal positions
// keeps its place and name.
//
// The records are collected first and sorted once, so an import of n records costs n log n
// (nothing when the file is already in ascending order) instead of a search per record. The
// questions are asked after the reading, in the order and with the numbers that a record-by-record
// import would give, and a failing read is reported after the questions about the records before it.
// A file with more positions than a grid set may have, and one too large for the memory, are
// refused with an error of their own and import nothing.
#pragma once

#include "VORIZELGridSet.h"
#include "VORList.h"
#include "VORStatus.h"
#include "VORUnicodeString.h"
#include "valuelists/VORZELUIGridSetTextReader.h"

class VORZELUIGridSetValueFileImport {
public:
  // How the import talks to the user. Keys name the message texts; recordNumber is 0 for a
  // message without parameter.
  class Messages {
  public:
    virtual ~Messages() = default;
    virtual void ShowError(const char* key, int recordNumber) = 0;
    virtual void ShowInfo(const char* key) = 0;
    // True for go on, false for stop.
    virtual bool AskGoOn(const char* key, int recordNumber) = 0;
  };

  // Reads the file that reader holds open into values and names (both emptied first). Answers 0
  // on success, also when the file holds no record, and VOR_E_FAIL on every failure, the user's
  // stop included; both lists are empty after a failure. A file with more than maximum different
  // positions (a grid set takes no more) is refused with an error before any warning is asked;
  // so is a file whose records the memory cannot hold.
  static VORStatus Run(VORZELUIGridSetTextReader& reader, VORRawColldouble& values,
                       VORListValVORUnicodeString& names, Messages& messages,
                       std::size_t maximum = VORZELGridSetMaximumFaces);

private:
  static VORStatus Import(VORZELUIGridSetTextReader& reader, VORRawColldouble& values,
                          VORListValVORUnicodeString& names, Messages& messages, std::size_t maximum);
};
