# Writes the site's service worker from its template: the list of the site's
# files, and a cache name made of their hash, so that two builds of one commit
# give the same worker and any change to the site gives a new cache.
# Usage: cmake -DSITE=dir -DTEMPLATE=file -DOUTPUT=file -DFILES="a;b;..." -P ServiceWorker.cmake
set(digests "")
set(quoted "'./'")
foreach(name IN LISTS FILES)
  file(SHA256 ${SITE}/${name} digest)
  string(APPEND digests "${name} ${digest}\n")
  string(APPEND quoted ", '${name}'")
endforeach()
string(SHA256 site_digest "${digests}")
string(SUBSTRING ${site_digest} 0 16 SITE_HASH)
set(SITE_FILES "${quoted}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
