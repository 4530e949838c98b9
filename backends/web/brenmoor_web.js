// The page's side of the web backend (linked with --js-library): it passes the
// keys, the pads, the touches, the focus and the animation frames to the game
// in C++ (backends/web/web_platform.cpp), shows its pictures on the <canvas>
// and sizes the canvas to the window or the screen. Every decision about keys,
// pads and touches stays in C++.
mergeInto(LibraryManager.library, {
  $BrenmoorPage: {
    canvas: null,
    context: null,
    visible: true,
    focused: true,
    frame: 0,
    inFrame: false,
    framed: false,
    scene: 'title',
    wakeLock: null,
    width: 0,
    height: 0,
    rootWidth: 0, // the root's width at the last fit, which a scrollbar changes
    devicePixels: 0,
    nudges: 0,
    // The first frame looks for pads connected before the page listened.
    padsConnected: true,
    MAX_NUDGES: 8, // the corrections tried after each fit; one mostly suffices
    MAX_MISSING: 2, // device pixels that snapping a box can gain or lose
    LAYOUT_UNITS: 64, // the steps of a CSS px that WebKit and Chromium lay boxes out in

    // The device pixels of the square the board may cover: the screen inside the safe areas
    // (the padding of <main>) beside the panel, below it in portrait, to its side in landscape.
    room: function () {
      var main = BrenmoorPage.canvas.parentElement;
      var panel = document.getElementById('panel');
      var style = getComputedStyle(main);
      var width = document.documentElement.clientWidth - parseFloat(style.paddingLeft) -
                  parseFloat(style.paddingRight);
      var height = window.innerHeight - parseFloat(style.paddingTop) -
                   parseFloat(style.paddingBottom);
      // The style decides where the panel goes: beside the board in landscape.
      if (style.flexDirection === 'row') {
        width -= panel.offsetWidth;
      } else {
        height -= panel.offsetHeight;
      }
      var ratio = window.devicePixelRatio || 1;
      // The epsilon keeps a rounding error from losing a device pixel that just fits.
      return Math.max(1, Math.floor(Math.min(width, height) * ratio + 1e-9));
    },

    // The board covers the room as the game places its picture on a window: at the largest
    // whole number of device pixels per image pixel that fits, or, where not even one does,
    // shrunk to the device pixels there are. The canvas has those device pixels either way,
    // so that the browser shows it one for one, scaling nothing.
    fit: function () {
      var page = BrenmoorPage;
      var canvas = page.canvas;
      page.rootWidth = document.documentElement.clientWidth;
      page.devicePixels = _brenmoor_web_placed_side(page.room());
      var side = page.devicePixels;
      if (canvas.width !== side) {
        canvas.width = side;
        canvas.height = side;
        _brenmoor_web_show_side(side);
      }
      page.nudges = 0;
      var ratio = window.devicePixelRatio || 1;
      page.resize(page.devicePixels / ratio, page.devicePixels / ratio);
    },

    resize: function (width, height) {
      var page = BrenmoorPage;
      page.width = width;
      page.height = height;
      page.canvas.style.width = width + 'px';
      page.canvas.style.height = height + 'px';
      page.align();
    },

    // An engine that draws the board where its layout puts it (WebKitGTK 2.54) filters a board
    // that centring leaves between two device pixels (122.65625 CSS px at ratio 3). The board
    // moves back, left and up, away from the panel, onto a device pixel that is a whole layout
    // unit too, as one within a CSS px is at ratios 1 to 4; else onto the device pixel before
    // it, where an engine that snaps boxes to device pixels draws it anyway.
    align: function () {
      var style = BrenmoorPage.canvas.style;
      var ratio = window.devicePixelRatio || 1;
      style.left = style.top = '';
      var rect = BrenmoorPage.canvas.getBoundingClientRect();
      // The epsilons keep a place whole within a rounding error where it is.
      function whole(value) { return Math.abs(Math.round(value) - value) < 1e-6; }
      function back(place) {
        if (whole(place * ratio)) return '';
        var before = Math.floor(place * ratio);
        for (var pixel = before; pixel >= before - ratio; pixel--) {
          if (whole(pixel / ratio * BrenmoorPage.LAYOUT_UNITS)) return pixel / ratio - place + 'px';
        }
        return before / ratio - place + 'px';
      }
      style.left = back(rect.left);
      style.top = back(rect.top);
    },

    // A size of 561k / ratio CSS px is not always a whole number of layout
    // units (1/64 px), and the box's edges are snapped to device pixels from
    // where it lies, so a size a hair short can lose a device pixel. The
    // device pixels it got are checked, and a size that missed is moved by a
    // layout unit at a time until the image covers 561k of them unresampled.
    checkDevicePixels: function (entries, observer) {
      var page = BrenmoorPage;
      var box = entries[entries.length - 1].devicePixelContentBoxSize;
      if (!box || page.devicePixels === 0 || page.nudges >= page.MAX_NUDGES) return;
      // Width and height start at different places, so each snaps its own way.
      var across = page.devicePixels - box[0].inlineSize;
      var down = page.devicePixels - box[0].blockSize;
      if (across === 0 && down === 0) return;
      // More than a rounding is no rounding: an emulated ratio (a browser's
      // device mode) reports the box in CSS px, which no nudge would mend.
      if (Math.max(Math.abs(across), Math.abs(down)) > page.MAX_MISSING) return;
      var unit = 1 / (64 * (window.devicePixelRatio || 1));
      page.nudges++;
      page.resize(page.width + Math.sign(across) * unit, page.height + Math.sign(down) * unit);
      // A nudge may leave the box as it was, which no observation reports: observing
      // afresh reports it in any case.
      observer.unobserve(page.canvas);
      page.observeDevicePixels(observer);
    },

    // Where the engine has no device-pixel box (WebKit refuses it with a
    // TypeError), the size from the ratio and the CSS size stands unchecked. It
    // is exact at the whole ratios of screens (1 to 4): 561k / ratio CSS px is
    // then a whole number of layout units, and both edges snap alike.
    observeDevicePixels: function (observer) {
      try {
        observer.observe(BrenmoorPage.canvas, { box: 'device-pixel-content-box' });
      } catch (refused) {}
    },

    // The media query's list, or null where the browser has no matchMedia.
    media: function (query) {
      return window.matchMedia ? matchMedia(query) : null;
    },

    // A change of ratio (a zoom, another screen) is no resize; its media query says so,
    // through the older addListener where the list is no event target (Safari before 14).
    watchRatio: function () {
      var query = BrenmoorPage.media('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
      if (!query) return;
      var target = !!query.addEventListener;
      function changed() {
        if (target) query.removeEventListener('change', changed);
        else query.removeListener(changed);
        BrenmoorPage.fit();
        BrenmoorPage.watchRatio();
      }
      if (target) query.addEventListener('change', changed);
      else query.addListener(changed);
    },

    // The promise of call(), rejected also where it throws, as where its API is missing.
    attempt: function (call) {
      return new Promise(function (resolve) { resolve(call()); });
    },

    // A touch screen (a coarse pointer, or the first touch) gets the touch help and
    // the buttons, whose room the board then leaves them.
    useTouch: function () {
      var root = document.documentElement;
      if (root.classList.contains('touch')) return;
      root.classList.add('touch');
      BrenmoorPage.fit();
    },

    // Fingers on the page steer, but for those on a link or a button, which
    // stay the browser's; C++ decides what they do. No mouse events, clicks
    // or double-tap zoom follow a touch that steered.
    onTouch: function (event) {
      var page = BrenmoorPage;
      page.useTouch();
      document.documentElement.classList.remove('pad');
      var board = page.canvas.getBoundingClientRect().width;
      var steered = false;
      for (var i = 0; i < event.changedTouches.length; i++) {
        var touch = event.changedTouches[i];
        var target = touch.target.closest ? touch.target : touch.target.parentElement;
        if (!target || !target.closest('main') || target.closest('a, button')) continue;
        steered = true;
        var finger = touch.identifier | 0;
        if (event.type === 'touchstart') {
          _brenmoor_web_touch_start(finger, touch.clientX, touch.clientY, board);
        } else if (event.type === 'touchmove') {
          _brenmoor_web_touch_move(finger, touch.clientX, touch.clientY);
        } else if (event.type === 'touchend') {
          _brenmoor_web_touch_end(finger);
        } else {
          _brenmoor_web_touch_cancel(finger);
        }
      }
      if (steered && event.cancelable) event.preventDefault();
    },

    // The on-screen buttons feed the key snapshot as the keys of their
    // data-vk would; each finger or mouse holds its button until it lets go.
    // Without pointer events (Safari before 13) they could not, and are not shown.
    listenButtons: function () {
      if (!window.PointerEvent) {
        document.getElementById('controls').hidden = true;
        return;
      }
      var buttons = document.querySelectorAll('#controls button');
      function release(button, event) {
        if (!button.pressed[event.pointerId]) return;
        delete button.pressed[event.pointerId];
        if (Object.keys(button.pressed).length === 0) button.classList.remove('down');
        _brenmoor_web_button_up(Number(button.dataset.vk));
      }
      Array.prototype.forEach.call(buttons, function (button) {
        button.pressed = {};
        button.addEventListener('pointerdown', function (event) {
          // Keeps the focus and the mouse's text selection off the button.
          event.preventDefault();
          // A mouse let go outside the button still lets it go; a pointer gone
          // before its capture is refused it, and its press counts all the same.
          try {
            button.setPointerCapture(event.pointerId);
          } catch (gone) {}
          button.pressed[event.pointerId] = true;
          button.classList.add('down');
          _brenmoor_web_button_down(Number(button.dataset.vk));
        });
        ['pointerup', 'pointercancel', 'lostpointercapture'].forEach(function (type) {
          button.addEventListener(type, function (event) { release(button, event); });
        });
        button.addEventListener('contextmenu', function (event) { event.preventDefault(); });
      });
    },

    // The connected pads; none where the API is missing (a TypeError) or the
    // page's frame may not use it (a SecurityError).
    connectedPads: function () {
      var pads;
      try {
        pads = navigator.getGamepads();
      } catch (error) {
        return [];
      }
      return Array.prototype.filter.call(pads, function (pad) { return pad && pad.connected; });
    },

    // Listed afresh each frame while a pad is connected, so that a pad plugged
    // in or pulled out counts from the next one; a frame that finds none
    // stops the listing until a pad connects. Only pads of the standard
    // mapping, whose buttons and axes have known places, count: buttons 0 to
    // 15 go as bits, the left stick as is.
    readPads: function () {
      var page = BrenmoorPage;
      if (!page.padsConnected) return;
      _brenmoor_web_clear_pads();
      var pads = page.connectedPads();
      page.padsConnected = pads.length > 0;
      var pressed = false;
      pads.forEach(function (pad) {
        if (pad.mapping !== 'standard') return;
        var buttons = 0;
        for (var i = 0; i < Math.min(pad.buttons.length, 16); i++) {
          if (pad.buttons[i].pressed) buttons |= 1 << i;
        }
        pressed = pressed || buttons !== 0;
        _brenmoor_web_add_pad(buttons, pad.axes[0] || 0, pad.axes[1] || 0);
      });
      if (pressed) page.usePad();
    },

    // A pad's button shows the pad's help for good, and hides the touch
    // buttons until the next touch; their room stays, so the board stays put.
    usePad: function () {
      var root = document.documentElement;
      if (root.classList.contains('pad')) return;
      root.classList.add('pad');
      var help = document.getElementById('pad-help');
      if (help.hidden) {
        help.hidden = false;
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
        BrenmoorPage.attempt(function () { return container.requestFullscreen(); })
          .catch(function () {});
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
      if (wanted && !page.wakeLock) {
        page.wakeLock = page.attempt(function () {
          return navigator.wakeLock.request('screen');
        }).then(function (lock) {
          lock.addEventListener('release', function () {
            page.wakeLock = null;
          });
          return lock;
        }).catch(function () {
          page.wakeLock = null;  // missing or refused (no secure context, a battery saver)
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
      if (scene !== 'ended') {
        document.getElementById('controls').classList.toggle('title', scene === 'title');
      }
      BrenmoorPage.keepAwake();
    },

    // A new size of the window or of its device pixels fits the board afresh.
    listenSize: function () {
      var page = BrenmoorPage;
      window.addEventListener('resize', page.fit);
      window.addEventListener('orientationchange', page.fit);
      page.watchRatio();
      if (window.ResizeObserver) {
        page.observeDevicePixels(new ResizeObserver(page.checkDevicePixels));
        // A scrollbar that comes or goes (the canvas overflowing for a moment, as
        // before the first fit) changes the room with no resize event.
        new ResizeObserver(function () {
          if (document.documentElement.clientWidth !== page.rootWidth) page.fit();
        }).observe(document.documentElement);
        // The board moves without a fit where the room or the panel beside it changes.
        var moved = new ResizeObserver(page.align);
        moved.observe(page.canvas.parentElement);
        moved.observe(document.getElementById('panel'));
      }
    },

    // The keys go to C++, which says which the game takes from the browser.
    listenKeys: function () {
      var page = BrenmoorPage;
      window.addEventListener('keydown', function (event) {
        // A page that hears a key has the focus, whatever the browser said at the start:
        // Firefox driven headless never reports it, nor sends the focus event.
        page.focused = true;
        var takes = page.withText([event.code, event.key], function (code, key) {
          return _brenmoor_web_key_down(code, key, event.ctrlKey, event.altKey || event.metaKey,
                                        event.repeat, !!document.fullscreenElement);
        });
        if (takes) event.preventDefault();
      });
      window.addEventListener('keyup', function (event) {
        page.withText([event.code], _brenmoor_web_key_up);
      });
    },

    listenTouch: function () {
      var page = BrenmoorPage;
      ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function (type) {
        document.addEventListener(type, page.onTouch, { passive: false });
      });
      var coarse = page.media('(pointer: coarse)');
      if (coarse && coarse.matches) page.useTouch();
    },

    listenPads: function () {
      window.addEventListener('gamepadconnected', function () {
        BrenmoorPage.padsConnected = true;
      });
    },

    // A page hidden or left lets go of every key, as a window losing the focus does.
    listenFocus: function () {
      var page = BrenmoorPage;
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
    },

    // Calls into C++ with the texts as C strings on the stack.
    withText: function (texts, call) {
      var stack = stackSave();
      try {
        return call.apply(null, texts.map(function (text) {
          var size = lengthBytesUTF8(text) + 1;
          var string = stackAlloc(size);
          stringToUTF8(text, string, size);
          return string;
        }));
      } finally {
        stackRestore(stack);
      }
    },
  },
  // Emscripten 3.1.6 has these in every runtime, and refuses a dependency on them;
  // later ones (3.1.69) have them in the library, where they must be asked for.
  $BrenmoorPage__deps: ['$stackSave', '$stackRestore', '$stackAlloc', '$lengthBytesUTF8',
                        '$stringToUTF8', '$UTF8ToString'].filter(function (name) {
    return name in LibraryManager.library;
  }),

  brenmoor_web_listen__deps: ['$BrenmoorPage'],
  brenmoor_web_listen: function () {
    var page = BrenmoorPage;
    page.canvas = document.getElementById('game');
    page.context = page.canvas.getContext('2d');
    page.visible = document.visibilityState === 'visible';
    page.focused = document.hasFocus();
    page.fit();
    // Offline play and installing the page; refused outside a secure context, and
    // missing or throwing where the browser keeps nothing (Firefox without storage).
    page.attempt(function () { return navigator.serviceWorker.register('sw.js'); })
      .catch(function () {});
    page.listenSize();
    page.listenFullScreen();
    page.listenKeys();
    page.listenTouch();
    page.listenButtons();
    page.listenPads();
    page.listenFocus();
    document.getElementById('restart').addEventListener('click', function () {
      _brenmoor_web_restart();
    });
  },

  brenmoor_web_active__deps: ['$BrenmoorPage'],
  brenmoor_web_active: function () {
    return BrenmoorPage.visible && BrenmoorPage.focused;
  },

  // The rectangle of the image that changed, shown straight from the module's memory.
  brenmoor_web_put_rect__deps: ['$BrenmoorPage'],
  brenmoor_web_put_rect: function (rgba, width, height, left, top, right, bottom) {
    var page = BrenmoorPage;
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    page.context.putImageData(new ImageData(pixels, width, height), 0, 0, left, top, right - left,
                              bottom - top);
    if (page.inFrame && !page.framed) {
      // For the page's figures: the first frame, not the field shown before it.
      page.framed = true;
      if (performance.mark) performance.mark('brenmoor-first-frame');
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

  // The scene by the name the C++ gives it (web_platform.cpp).
  brenmoor_web_show_scene__deps: ['$BrenmoorPage'],
  brenmoor_web_show_scene: function (scene) {
    BrenmoorPage.showScene(UTF8ToString(scene));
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
