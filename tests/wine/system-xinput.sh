#!/usr/bin/env bash
# system-xinput.sh PREFIX put DLL | PREFIX restore: puts the stand-in XInput DLL
# into the prefix's System32 as xinput1_4.dll, keeping Wine's own aside, or puts
# Wine's back. The game loads XInput from System32 alone.
set -euo pipefail
system32=$1/drive_c/windows/system32
case "$2" in
  put)
    if [ ! -e "$system32/xinput1_4.dll.wine" ]; then
      mv "$system32/xinput1_4.dll" "$system32/xinput1_4.dll.wine"
    fi
    cp "$3" "$system32/xinput1_4.dll"
    ;;
  restore)
    mv "$system32/xinput1_4.dll.wine" "$system32/xinput1_4.dll"
    ;;
  *) echo "usage: $0 PREFIX put DLL | PREFIX restore" >&2; exit 2 ;;
esac
