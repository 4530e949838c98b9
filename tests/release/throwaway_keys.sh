# Keys made for one test run and thrown away with its folder: a self-signed
# code-signing certificate in a PKCS#12 file with a password, and an OpenPGP
# key in a gpg home of its own, given to the scripts as a maintainer gives
# theirs (SIGN_PKCS12, SIGN_PKCS12_PASSWORD, SIGN_GPG_KEY). Sourced.

# make_throwaway_keys DIR
make_throwaway_keys() {
  mkdir -p "$1"
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Brenmoor Snake test signer" \
    -addext extendedKeyUsage=codeSigning -keyout "$1/key.pem" -out "$1/certificate.pem" \
    2>/dev/null
  export SIGN_PKCS12_PASSWORD="a password for this test alone"
  export SIGN_PKCS12="$1/signer.p12"
  openssl pkcs12 -export -inkey "$1/key.pem" -in "$1/certificate.pem" -out "$SIGN_PKCS12" \
    -passout env:SIGN_PKCS12_PASSWORD
  export GNUPGHOME="$1/gnupg"
  mkdir -m 700 "$GNUPGHOME"
  gpg --batch --quiet --passphrase '' \
    --quick-generate-key "Brenmoor Snake test <test@brenmoor-snake.invalid>" ed25519 sign 2d \
    2>/dev/null
  SIGN_GPG_KEY="$(gpg --list-secret-keys --with-colons 2>/dev/null \
    | awk -F: '$1 == "fpr" { print $10; exit }')"
  export SIGN_GPG_KEY
}

# forget_throwaway_keys: stops the gpg agent that the key's home started.
forget_throwaway_keys() {
  gpgconf --kill gpg-agent
  unset SIGN_PKCS12 SIGN_PKCS12_PASSWORD SIGN_GPG_KEY GNUPGHOME
}
