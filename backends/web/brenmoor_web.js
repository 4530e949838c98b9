// The page's side of the web backend (linked with --js-library): it passes the
// keys, the pads, the focus and the animation frames to the game in C++
// (backends/web/web_platform.cpp), shows its pictures on the <canvas> and
// sizes the canvas to the window or the screen. Every decision about keys and
// pads stays in C++.
mergeInto(LibraryManager.library, {
  $BrenmoorPage: {
    canvas: null,
    context: null,
    visible: true,
    focused: true,
    frame: 0,
    inFrame: false,
    framed: false,
    padInUse: false,
    scene: 'title',
    wakeLock: null,

    // The largest whole number of device pixels per image pixel that fits
    // beside the lines under the canvas; 1 in a window smaller than the image.
    fit: function () {
      var canvas = BrenmoorPage.canvas;
      var lines = document.getElementById('lines');
      var ratio = window.devicePixelRatio || 1;
      var room = Math.min(window.innerWidth, window.innerHeight - lines.offsetHeight) * ratio;
      var factor = Math.max(1, Math.floor(room / Math.max(canvas.width, canvas.height)));
      canvas.style.width = (canvas.width * factor / ratio) + 'px';
      canvas.style.height = (canvas.height * factor / ratio) + 'px';
    },

    // The pads of the standard mapping, the only one whose buttons and axes
    // have known places; none where the API is missing (a TypeError) or the
    // page's frame may not use it (a SecurityError).
    standardPads: function () {
      var pads;
      try {
        pads = navigator.getGamepads();
      } catch (error) {
        return [];
      }
      return Array.prototype.filter.call(pads, function (pad) {
        return pad && pad.connected && pad.mapping === 'standard';
      });
    },

    // Listed afresh each frame, so that a pad plugged in or pulled out counts
    // from the next one. Buttons 0 to 15 go as bits, the left stick as is.
    readPads: function () {
      _brenmoor_web_clear_pads();
      var pads = BrenmoorPage.standardPads();
      pads.forEach(function (pad) {
        var buttons = 0;
        for (var i = 0; i < Math.min(pad.buttons.length, 16); i++) {
          if (pad.buttons[i].pressed) buttons |= 1 << i;
        }
        _brenmoor_web_add_pad(buttons, pad.axes[0] || 0, pad.axes[1] || 0);
      });
      if (pads.length > 0 && !BrenmoorPage.padInUse) {
        // A browser shows a pad to the page only once one of its buttons was pressed.
        BrenmoorPage.padInUse = true;
        document.getElementById('pad-help').hidden = false;
        BrenmoorPage.fit();
      }
    },

    // The board's container fills the screen and the canvas takes the factor
    // that fits there; the button shows only where the page can do it.
    listenFullScreen: function () {
      var line = document.getElementById('full-screen');
      var button = line.querySelector('button');
      var container = document.getElementById('board');
      line.hidden = !document.fullscreenEnabled;
      button.addEventListener('click', function () {
        button.blur();  // else Space or Enter for the game would press it again
        // Refused (a frame that may not, a press not counted as the player's),
        // the page stays as it is, without an error for an unheld promise.
        container.requestFullscreen().catch(function () {});
      });
      document.addEventListener('fullscreenchange', function () {
        line.hidden = !!document.fullscreenElement || !document.fullscreenEnabled;
        BrenmoorPage.fit();
      });
    },

    // The screen stays awake while a game is played in a shown page; the browser
    // itself drops the lock when the page is hidden.
    keepAwake: function () {
      var page = BrenmoorPage;
      var wanted = page.scene === 'play' && page.visible;
      if (wanted && !page.wakeLock && navigator.wakeLock) {
        page.wakeLock = navigator.wakeLock.request('screen').then(function (lock) {
          lock.addEventListener('release', function () {
            page.wakeLock = null;
          });
          return lock;
        }).catch(function () {
          page.wakeLock = null;  // refused (no secure context, a battery saver)
          return null;
        });
        page.wakeLock.then(function () {
          if (page.scene !== 'play' || !page.visible) page.keepAwake();
        });
      } else if (!wanted && page.wakeLock) {
        var lock = page.wakeLock;
        page.wakeLock = null;
        lock.then(function (held) {
          if (held) held.release();
        });
      }
    },

    // The scene shown, as the page's controls and the wake lock want it.
    showScene: function (scene) {
      BrenmoorPage.scene = scene;
      document.body.dataset.scene = scene;
      BrenmoorPage.keepAwake();
    },

    // Calls into C++ with the texts as C strings on the stack.
    withText: function (texts, call) {
      var stack = stackSave();
      try {
        return call.apply(null, texts.map(function (text) { return allocateUTF8OnStack(text); }));
      } finally {
        stackRestore(stack);
      }
    },
  },

  brenmoor_web_listen__deps: ['$BrenmoorPage'],
  brenmoor_web_listen: function (width, height) {
    var page = BrenmoorPage;
    page.canvas = document.getElementById('game');
    page.canvas.width = width;
    page.canvas.height = height;
    page.context = page.canvas.getContext('2d');
    page.visible = document.visibilityState === 'visible';
    page.focused = document.hasFocus();
    page.fit();
    // Offline play and installing the page; refused outside a secure context.
    if (navigator.serviceWorker) navigator.serviceWorker.register('sw.js').catch(function () {});
    window.addEventListener('resize', page.fit);
    page.listenFullScreen();
    window.addEventListener('keydown', function (event) {
      var takes = page.withText([event.code, event.key], function (code, key) {
        return _brenmoor_web_key_down(code, key, event.ctrlKey, event.altKey || event.metaKey,
                                      event.repeat, !!document.fullscreenElement);
      });
      if (takes) event.preventDefault();
    });
    window.addEventListener('keyup', function (event) {
      page.withText([event.code], _brenmoor_web_key_up);
    });
    window.addEventListener('focus', function () {
      page.focused = true;
    });
    window.addEventListener('blur', function () {
      page.focused = false;
      _brenmoor_web_lose_focus();
    });
    document.addEventListener('visibilitychange', function () {
      page.visible = document.visibilityState === 'visible';
      if (!page.visible) _brenmoor_web_lose_focus();
      page.keepAwake();
    });
    document.getElementById('restart').addEventListener('click', function () {
      _brenmoor_web_restart();
    });
  },

  brenmoor_web_active__deps: ['$BrenmoorPage'],
  brenmoor_web_active: function () {
    return BrenmoorPage.visible && BrenmoorPage.focused;
  },

  // The image's bytes are shown straight from the module's memory.
  brenmoor_web_put_rows__deps: ['$BrenmoorPage'],
  brenmoor_web_put_rows: function (rgba, width, height, top, bottom) {
    var page = BrenmoorPage;
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    page.context.putImageData(new ImageData(pixels, width, height), 0, 0, 0, top, width,
                              bottom - top);
    if (page.inFrame && !page.framed) {
      // For the page's figures: the first frame, not the field shown before it.
      page.framed = true;
      performance.mark('brenmoor-first-frame');
    }
  },

  // The next frame is asked for first, so that a game ending in this one can cancel it.
  brenmoor_web_start_frames__deps: ['$BrenmoorPage'],
  brenmoor_web_start_frames: function () {
    var page = BrenmoorPage;
    function onFrame() {
      page.frame = requestAnimationFrame(onFrame);
      page.inFrame = true;
      page.readPads();
      _brenmoor_web_frame();
      page.inFrame = false;
    }
    page.frame = requestAnimationFrame(onFrame);
  },

  // In the order of the game's Scene: the title, play, the pause.
  brenmoor_web_show_scene__deps: ['$BrenmoorPage'],
  brenmoor_web_show_scene: function (scene) {
    BrenmoorPage.showScene(['title', 'play', 'pause'][scene]);
  },

  brenmoor_web_stop_frames__deps: ['$BrenmoorPage'],
  brenmoor_web_stop_frames: function () {
    cancelAnimationFrame(BrenmoorPage.frame);
  },

  // A page cannot close its tab: it says the game has ended and offers a new one.
  brenmoor_web_show_ended__deps: ['$BrenmoorPage'],
  brenmoor_web_show_ended: function (ended) {
    if (ended) BrenmoorPage.showScene('ended');
    document.getElementById('help').hidden = ended;
    document.getElementById('ended').hidden = !ended;
    BrenmoorPage.fit();
    if (ended) document.getElementById('restart').focus();
  },
});
