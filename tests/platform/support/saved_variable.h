// An environment variable kept as it was before a test, whatever the test sets it to.
#pragma once

#include <stdlib.h>

#include <optional>
#include <string>

class SavedVariable {
 public:
  explicit SavedVariable(const char* name) : name_(name) {
    if (const char* value = getenv(name)) old_ = value;
  }
  ~SavedVariable() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }
  SavedVariable(const SavedVariable&) = delete;
  SavedVariable& operator=(const SavedVariable&) = delete;
  void Set(const std::string& value) { setenv(name_, value.c_str(), 1); }
  void Clear() { unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

