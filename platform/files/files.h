// The file side of the platform layer in one include: paths and the program folder, CFile,
// CArchive, the class library's exceptions, file search and removal, safe replacement.
#pragma once

#include "platform/files/archive.h"
#include "platform/files/exceptions.h"
#include "platform/files/file.h"
#include "platform/files/find.h"
#include "platform/files/paths.h"
#include "platform/files/replace.h"
