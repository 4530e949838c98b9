// The Windows API for the files of this folder, the only ones that include it.
#pragma once

#ifndef UNICODE
#define UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

// wingdi.h renames TextOut to TextOutW, which would rename Canvas::TextOut too.
#undef TextOut
