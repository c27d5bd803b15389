// The class library in one include: application, windows, frames, DCs, drawing objects, files
// and archives.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/geometry.h"
#include "platform/core/messages.h"
#include "platform/core/time.h"
#include "platform/core/types.h"
#include "platform/files/files.h"
#include "platform/gdi/gdi.h"
#include "platform/mfc/app.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/frame.h"
#include "platform/mfc/gdi_objects.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/wnd.h"
#include "platform/user/user.h"
