// The biorhythm persons file "biorythm-users.dat" in the program folder: the count, the index of
// the current person (-1 for none), then each person's name and date-of-birth text, in the
// archive encoding (32-bit little-endian integers, strings with the Unicode marker).
//
// Writing replaces the file only once everything is written (temporary file, then rename), so a
// failed write keeps the old persons. Reading a damaged file keeps what was read up to the damage.
#pragma once

#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/types.h"

// One person. The birth text is always month/day/year ("%d/%d/%d"), whatever the output
// convention; only the page's birth field follows the convention.
struct BIORYTHM_USER_STRUCT {
  CString strName;
  CString strBirthDate;
};

// The most persons a file is believed to hold; a larger count marks the file as damaged.
constexpr int PERSONS_FILE_MAX_COUNT = 10000;

struct PersonsFileContent {
  std::vector<BIORYTHM_USER_STRUCT> persons;
  int current = -1;
};

enum PersonsReadResult {
  PERSONS_READ_OK = 0,
  PERSONS_READ_NO_FILE,   // missing or cannot be opened: no persons
  PERSONS_READ_DAMAGED,   // short or damaged: the persons read whole before the damage are kept
};

// The file's full path: program folder + "biorythm-users.dat"; empty when there is no folder.
CString PersonsFilePath();

// Persons whose name and birth text were both read come back; a current index that names no
// person kept becomes -1.
PersonsReadResult ReadPersonsFile(const CString& path, PersonsFileContent& out);
// FALSE when the file could not be written; the old file then stays as it was.
BOOL WritePersonsFile(const CString& path, const PersonsFileContent& content);
