#!/usr/bin/env bash
# Authenticode and OpenPGP with keys made for the run (throwaway_keys.sh):
# scripts/authenticode.sh signs the game's .exe as the Windows build packs it,
# and the signature holds; the signed file is the unsigned one with only what
# signing writes changed: the PE checksum, the certificate table's entry, and
# the padding and the signature appended; osslsigncode's removal of the
# signature gives the unsigned bytes back. A byte changed in the program or
# in the signature fails the check. gpg's detached signature of a file holds,
# and fails once a byte of the file changes.
# Skipped (77) where the Windows tree has not been built.
# Usage: signing_test.sh SOURCE_DIR OUTPUT_DIR
set -euo pipefail
root="$1"
out="$2"
unsigned="$root/build-windows/package/brenmoor-snake.exe"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

if [ ! -f "$unsigned" ]; then
  echo "skipped: no $unsigned (scripts/test.sh builds it)"
  exit 77
fi
source "$(dirname "$0")/throwaway_keys.sh"
rm -rf "$out"
make_throwaway_keys "$out/keys"
trap forget_throwaway_keys EXIT
authenticode="$root/scripts/authenticode.sh"

signed="$out/brenmoor-snake.exe"
cp "$unsigned" "$signed"
"$authenticode" sign "$signed"
"$authenticode" verify "$signed"

# What differs, by the PE format's offsets: the checksum 64 bytes into the
# optional header, the certificate table's entry 144 bytes into a PE32+ one,
# and what follows the unsigned file's end: padding to 8 bytes, the table.
python3 - "$unsigned" "$signed" <<'PY' || fail "the signed file differs in more than signing writes"
import struct
import sys

unsigned, signed = (open(name, "rb").read() for name in sys.argv[1:])
pe = struct.unpack_from("<I", unsigned, 0x3C)[0]
optional = pe + 24
assert struct.unpack_from("<H", unsigned, optional)[0] == 0x20B, "not a PE32+ file"
checksum = range(optional + 64, optional + 68)
certificates = range(optional + 144, optional + 152)
changed = [i for i in range(len(unsigned)) if unsigned[i] != signed[i]]
outside = [i for i in changed if i not in checksum and i not in certificates]
table_at, table_size = struct.unpack_from("<II", signed, certificates.start)
padding = table_at - len(unsigned)
print(f"changed: {len(changed)} bytes in the checksum and the certificate entry; "
      f"appended: {padding} bytes of padding and a {table_size}-byte signature")
sys.exit(1 if outside or not 0 <= padding < 8 or signed[len(unsigned):table_at].strip(b"\0")
         or table_at + table_size != len(signed) else 0)
PY
osslsigncode remove-signature -in "$signed" -out "$out/removed.exe" >/dev/null
cmp "$unsigned" "$out/removed.exe" || fail "without its signature the file is not the unsigned one"

# flip FILE OFFSET: the byte there, changed.
flip() {
  local byte
  byte="$(od -An -tu1 -j "$2" -N 1 "$1" | tr -d ' ')"
  printf "\\$(printf '%03o' $(((byte + 1) % 256)))" \
    | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}
size="$(stat -c %s "$unsigned")"
for offset in 4096 "$((size + 100))"; do
  cp "$signed" "$out/changed.exe"
  flip "$out/changed.exe" "$offset"
  if "$authenticode" verify "$out/changed.exe" >"$out/changed.log" 2>&1; then
    fail "the signature held with the byte at $offset changed"
  fi
  echo "refused: the signed .exe with the byte at $offset changed"
done

echo "1500 puntos" >"$out/sums"
gpg --batch --quiet --local-user "$SIGN_GPG_KEY" --armor --detach-sign --output "$out/sums.asc" \
  "$out/sums"
gpg --batch --verify "$out/sums.asc" "$out/sums" 2>/dev/null || fail "gpg's signature does not hold"
flip "$out/sums" 0
if gpg --batch --verify "$out/sums.asc" "$out/sums" 2>/dev/null; then
  fail "gpg's signature held with a byte of the file changed"
fi
echo "refused: the file signed with gpg with a byte changed"
