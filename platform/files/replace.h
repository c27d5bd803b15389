// Replacing a data file safely: the new content goes to a temporary file in the same folder,
// which is renamed over the old file only once everything has been written and flushed. A write
// that fails, or a writer abandoned half-way, leaves the old file exactly as it was.
#pragma once

#include <cstdio>
#include <string>

#include "platform/core/types.h"

class ReplacingFileWriter {
 public:
  ReplacingFileWriter() = default;
  ReplacingFileWriter(const ReplacingFileWriter&) = delete;
  ReplacingFileWriter& operator=(const ReplacingFileWriter&) = delete;
  ~ReplacingFileWriter() { Discard(); }

  // Creates the temporary file beside hostPath (a host path, '/' separators). false, with errno
  // set, when it cannot be created (for example the folder does not exist).
  bool Begin(const std::string& hostPath);
  // Writes all bytes; false (errno set) on failure, after which Commit refuses.
  bool Write(const void* data, size_t size);
  // Flushes the temporary file and renames it over the target. false (errno set) when anything
  // failed before or now; the target is then untouched and the temporary file removed.
  bool Commit();
  // Drops the temporary file; the target is untouched.
  void Discard();

  bool IsOpen() const { return fd_ >= 0; }
  bool Failed() const { return failed_; }
  // Marks the content as bad, so that Commit refuses (a caller's own write failure).
  void MarkFailed() { failed_ = true; }
  int Descriptor() const { return fd_; }
  const std::string& TargetPath() const { return target_; }

 private:
  int fd_ = -1;
  bool failed_ = false;
  std::string target_;
  std::string temp_;
};

// Writes the whole of data as the new content of the file at path (program form). FALSE when the
// file could not be written; the old file then stays as it was.
BOOL WriteFileReplacing(const wchar_t* path, const void* data, size_t size);

// The C runtime's open with a wide path in the program's form. Modes "w", "wb" and "wt" (write
// only, replacing) write through a ReplacingFileWriter: the old file is replaced when fclose
// succeeds and kept when a write failed (fclose then returns EOF). Every other mode opens the
// file itself. 't' is accepted and means nothing here. Null when the file cannot be opened.
FILE* _wfopen(const wchar_t* path, const wchar_t* mode);
