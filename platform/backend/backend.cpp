/*
 * Keeps the single installed backend as a plain pointer, which it does not own. Null means no
 * backend is installed.
 */
#include "platform/backend/backend.h"

namespace platform {
namespace {
Backend* g_backend = nullptr;
}

void SetBackend(Backend* backend) { g_backend = backend; }
Backend* GetBackend() { return g_backend; }

}  // namespace platform
