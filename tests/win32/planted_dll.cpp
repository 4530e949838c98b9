// A DLL such as a web page can leave beside a download: once loaded, it writes
// a file named after itself with ".loaded" added, beside itself, for the
// planted-DLL test to find. Built without exports, to be copied under any
// name, and under the names whose functions the game takes, with those
// functions forwarded to System32's DLL, so that loading it cannot fail for
// another reason.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  constexpr wchar_t SUFFIX[] = L".loaded";
  wchar_t path[MAX_PATH + sizeof SUFFIX / sizeof SUFFIX[0]];
  DWORD length = GetModuleFileNameW(self, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return TRUE;
  lstrcpyW(path + length, SUFFIX);
  HANDLE marker = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (marker != INVALID_HANDLE_VALUE) CloseHandle(marker);
  return TRUE;
}
