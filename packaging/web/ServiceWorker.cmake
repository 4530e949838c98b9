# Writes the site's service worker from its template: the table of the site's files with the
# SHA-256 of each, which the worker checks every download against, and a cache name made of
# their hash and the template's, so that two builds of one commit give the same worker and any
# change to the site or the worker gives a new cache. The page's own address './' is index.html.
# Usage: cmake -DSITE=dir -DTEMPLATE=file -DOUTPUT=file -DFILES="a;b;..." -P ServiceWorker.cmake
file(SHA256 ${TEMPLATE} template_digest)
set(digests "worker ${template_digest}\n")
file(SHA256 ${SITE}/index.html page_digest)
set(table "['./', '${page_digest}']")
foreach(name IN LISTS FILES)
  file(SHA256 ${SITE}/${name} digest)
  string(APPEND digests "${name} ${digest}\n")
  string(APPEND table ",\n  ['${name}', '${digest}']")
endforeach()
string(SHA256 site_digest "${digests}")
string(SUBSTRING ${site_digest} 0 16 SITE_HASH)
set(SITE_FILES "\n  ${table},\n")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
