// Libraries that are not among Windows' Known DLLs, loaded from System32 alone:
// Windows would look for a bare name in the game's own folder first, where a
// download can have left a file of that name.
#pragma once

#include "backends/win32/windows_api.h"

namespace brenmoor {

// Makes System32 the only folder that later loads by bare name search. Called
// first thing, before anything can load a library.
void SearchSystemFolderOnly();

// The library from System32, or nullptr when it is not there.
HMODULE LoadSystemLibrary(const wchar_t* name);

// The named function of the library as type Function, or nullptr.
template <typename Function>
Function LookUp(HMODULE library, const char* name) {
  // Through void (*)(), which GCC lets stand for any function type.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

}  // namespace brenmoor
