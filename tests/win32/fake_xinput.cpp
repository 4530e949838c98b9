// A stand-in for XInput1_4.dll that the tests put into Wine's System32: one pad in
// slot 0, played from the file named by BRENMOOR_FAKE_PAD, which is read again
// on every call. Each line is "ms buttons lx ly": from ms milliseconds after
// the file was last written, the pad holds those buttons (XInput's bits, 0x
// for hex allowed) and its left stick at (lx, ly). Before the first line's
// time, or without the file, no pad is connected.
#include <windows.h>
#include <xinput.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr DWORD MAX_FILE_BYTES = 4096;
constexpr ULONGLONG FILE_TIME_UNITS_PER_MS = 10000;

ULONGLONG Ticks(FILETIME time) {
  return (ULONGLONG(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

// The script's text and the milliseconds since it was written; false without it.
bool ReadScript(char (&text)[MAX_FILE_BYTES + 1], ULONGLONG& elapsed_ms) {
  wchar_t path[MAX_PATH];
  DWORD length = GetEnvironmentVariableW(L"BRENMOOR_FAKE_PAD", path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return false;
  HANDLE file =
      CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  FILETIME written;
  DWORD read = 0;
  bool ok = GetFileTime(file, nullptr, nullptr, &written) &&
            ReadFile(file, text, MAX_FILE_BYTES, &read, nullptr);
  CloseHandle(file);
  text[read] = '\0';
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  ULONGLONG since = Ticks(now) > Ticks(written) ? Ticks(now) - Ticks(written) : 0;
  elapsed_ms = since / FILE_TIME_UNITS_PER_MS;
  return ok;
}

}  // namespace

extern "C" __declspec(dllexport) DWORD WINAPI XInputGetState(DWORD slot, XINPUT_STATE* state) {
  char text[MAX_FILE_BYTES + 1];
  ULONGLONG elapsed_ms = 0;
  if (slot != 0 || !ReadScript(text, elapsed_ms)) return ERROR_DEVICE_NOT_CONNECTED;
  bool connected = false;
  DWORD line_number = 0;
  for (char* line = std::strtok(text, "\n"); line; line = std::strtok(nullptr, "\n")) {
    ++line_number;
    unsigned long long ms = 0;
    int buttons = 0;
    int x = 0;
    int y = 0;
    if (std::sscanf(line, "%llu %i %d %d", &ms, &buttons, &x, &y) == 4 && ms <= elapsed_ms) {
      connected = true;
      *state = XINPUT_STATE{};
      state->dwPacketNumber = line_number;
      state->Gamepad.wButtons = WORD(buttons);
      state->Gamepad.sThumbLX = SHORT(x);
      state->Gamepad.sThumbLY = SHORT(y);
    }
  }
  return connected ? ERROR_SUCCESS : ERROR_DEVICE_NOT_CONNECTED;
}
