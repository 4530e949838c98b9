// Says, in place of a black canvas, that the browser is too old for the game: one without
// WebAssembly, one that cannot read the game's script, or one that will not compile its module
// under the page's policy (before 'wasm-unsafe-eval'). It runs before the game's script, and
// is written in JavaScript that any browser reads.
var Module = {
  onAbort: function () {
    // A scene shown means the game ran here: an abort after it says nothing of the browser.
    if (document.body.getAttribute('data-scene')) return;
    document.getElementById('board').hidden = true;
    document.getElementById('too-old').hidden = false;
  }
};
if (typeof WebAssembly !== 'object') Module.onAbort();
window.addEventListener('error', function (event) {
  if (event.error instanceof SyntaxError) Module.onAbort();
});
