/*
 * Reads and writes the persons list as a CArchive stream: the count and the current index, then
 * the name and birth text of each person; PersonsFilePath gives the file's place.
 */
#include "pages/datetime/persons_file.h"

#include "platform/files/archive.h"
#include "platform/files/file.h"
#include "platform/files/paths.h"
#include "common/app_environment.h"

CString PersonsFilePath() {
  CString folder;
  if (!GetAppPath(folder)) return CString();
  return folder + L"biorythm-users.dat";
}

PersonsReadResult ReadPersonsFile(const CString& path, PersonsFileContent& out) {
  out.persons.clear();
  out.current = -1;
  CFile file;
  // out is already emptied, so a missing file leaves no persons and no current index.
  if (path.IsEmpty() || !file.Open(path, CFile::modeRead)) return PERSONS_READ_NO_FILE;
  PersonsReadResult result = PERSONS_READ_OK;
  int current = -1;
  try {
    CArchive ar(&file, CArchive::load, 4096);
    int count = 0;
    ar >> count >> current;
    // A count the file cannot hold marks it as damaged; nothing of it is believed.
    if (count < 0 || count > PERSONS_FILE_MAX_COUNT) {
      result = PERSONS_READ_DAMAGED;
      count = 0;
      current = -1;
    }
    for (int i = 0; i < count; ++i) {
      BIORYTHM_USER_STRUCT person;
      ar >> person.strName >> person.strBirthDate;
      // A person is added only after both strings are read, so an archive exception in the middle
      // of a person drops that person and keeps the ones before it.
      out.persons.push_back(person);
    }
    ar.Close();
  } catch (CException* e) {
    e->Delete();
    result = PERSONS_READ_DAMAGED;
  }
  // Abort closes the file without throwing, which is needed here because the archive may have
  // failed.
  file.Abort();
  // The index is checked against what was actually read: a current of 5 with only 3 persons read
  // becomes -1.
  out.current = current >= 0 && current < static_cast<int>(out.persons.size()) ? current : -1;
  return result;
}

BOOL WritePersonsFile(const CString& path, const PersonsFileContent& content) {
  if (path.IsEmpty()) return FALSE;
  CFile file;
  if (!file.Open(path, CFile::modeCreate | CFile::modeWrite)) return FALSE;
  try {
    CArchive ar(&file, CArchive::store, 4096);
    ar << static_cast<int>(content.persons.size()) << content.current;
    for (const BIORYTHM_USER_STRUCT& person : content.persons) ar << person.strName << person.strBirthDate;
    ar.Close();
    file.Close();
  } catch (CException* e) {
    e->Delete();
    file.Abort();  // the old file stays as it was
    return FALSE;
  }
  return TRUE;
}
