#!/usr/bin/env bash
# Signs a Windows program with Authenticode, or verifies its signature, with
# osslsigncode and the maintainer's PKCS#12 file: SIGN_PKCS12 names it and
# SIGN_PKCS12_PASSWORD holds its password; SIGN_TIMESTAMP_URL, when set, names
# an RFC 3161 time-stamp server. The password reaches the tools through their
# input or the environment, never their command lines. Only options that Debian 12's
# osslsigncode 2.5 and later ones share. The Windows build signs the game's
# .exe, the uninstaller and the installer with it when configured with
# BRENMOOR_AUTHENTICODE; scripts/release.sh checks them with verify.
# Usage: scripts/authenticode.sh sign FILE     (in place, then verified)
#        scripts/authenticode.sh verify FILE
set -euo pipefail

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

[ "$#" -eq 2 ] || fail "usage: $0 sign|verify FILE"
[ -n "${SIGN_PKCS12:-}" ] && [ -f "$SIGN_PKCS12" ] \
  || fail "SIGN_PKCS12 names no PKCS#12 file"
[ -n "${SIGN_PKCS12_PASSWORD+set}" ] || fail "SIGN_PKCS12_PASSWORD is not set"
work="$(mktemp -d -t brenmoor-authenticode.XXXXXX)"
trap 'rm -rf "$work"' EXIT

# verify FILE: signed by the PKCS#12 file's certificate, whose chain there, or
# the system's authorities, lead to a root; the file unchanged since.
verify() {
  openssl pkcs12 -in "$SIGN_PKCS12" -passin env:SIGN_PKCS12_PASSWORD -nokeys \
    -out "$work/certificates.pem" 2>"$work/openssl.log" \
    || fail "openssl cannot read $SIGN_PKCS12: $(cat "$work/openssl.log")"
  { cat /etc/ssl/certs/ca-certificates.crt 2>/dev/null || true; cat "$work/certificates.pem"; } \
    >"$work/authorities.pem"
  osslsigncode verify -CAfile "$work/authorities.pem" -in "$1" >"$work/verify.log" 2>&1 \
    || fail "the signature of $1 does not hold:"$'\n'"$(cat "$work/verify.log")"
  echo "signature verified: $1"
}

# osslsigncode takes no empty password from a file: a file without one is read without.
sign() {
  local password=() timestamp=()
  if [ -n "$SIGN_PKCS12_PASSWORD" ]; then
    password=(-readpass /dev/stdin)
  fi
  if [ -n "${SIGN_TIMESTAMP_URL:-}" ]; then
    timestamp=(-ts "$SIGN_TIMESTAMP_URL")
  fi
  osslsigncode sign -pkcs12 "$SIGN_PKCS12" "${password[@]}" \
    -h sha256 -n "Brenmoor Snake" "${timestamp[@]}" -in "$1" -out "$work/signed" \
    <<<"$SIGN_PKCS12_PASSWORD" >"$work/sign.log" 2>&1 ||
    fail "osslsigncode could not sign $1:"$'\n'"$(cat "$work/sign.log")"
  cat "$work/signed" >"$1"
  verify "$1"
}

case "$1" in
  sign) sign "$2" ;;
  verify) verify "$2" ;;
  *) fail "usage: $0 sign|verify FILE" ;;
esac
