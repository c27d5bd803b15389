// One running program per user: the first start holds a lock file; a second start asks the
// holder to come to the front and ends.
//
// The lock lives in $XDG_RUNTIME_DIR (else /tmp) as "tallix-<uid>.lock", opened without
// following links and accepted only when it is a regular file of this user. The holder's process
// id is written into it; a second start sends that process SIGUSR1, which the holder turns into
// a request to show its window (TakeRaiseRequest).
#pragma once

#include <string>

class CSingleInstance {
 public:
  CSingleInstance() = default;
  ~CSingleInstance();
  CSingleInstance(const CSingleInstance&) = delete;
  CSingleInstance& operator=(const CSingleInstance&) = delete;

  enum Result { FIRST, ALREADY_RUNNING, NO_LOCK };
  // FIRST: this process now holds the lock. ALREADY_RUNNING: another holds it and was asked to
  // come to the front. NO_LOCK: the lock file could not be used (the program may still run).
  Result Acquire(const std::string& lockPath);

  // The lock file's place for this user.
  static std::string DefaultLockPath();

  // Listens for requests of later starts (SIGUSR1).
  static void ListenForRaise();
  // TRUE once for every request received since the last call.
  static bool TakeRaiseRequest();

 private:
  int m_fd = -1;
};
