"""A keyboard for the Wayland session: one virtual keyboard
(zwp_virtual_keyboard_v1) that lives as long as the session, with the US layout,
spoken to the compositor over the Wayland wire protocol from this process.

One keyboard for the whole session, not one wtype run per key: sway gives no
window the keyboard's focus while the seat has no keyboard, and once a wtype
keyboard is gone it sends a client that connects later no keymap, on which
SDL 2.26 crashes at its first modifiers event.
"""

import array
import os
import socket
import struct
import time

# The keys the scenarios press, by their X keysym names, as Linux input codes.
KEY_CODES = {
    "Escape": 1, "Return": 28, "space": 57, "Control_L": 29, "Alt_L": 56, "Shift_L": 42,
    "Left": 105, "Right": 106, "Up": 103, "Down": 108,
    **{f"F{n}": 58 + n for n in range(1, 11)}, "F11": 87, "F12": 88,
    **{str(n): 1 + n for n in range(1, 10)}, "0": 11,
    **{letter: code for code, letter in enumerate("qwertyuiop", 16)},
    **{letter: code for code, letter in enumerate("asdfghjkl", 30)},
    **{letter: code for code, letter in enumerate("zxcvbnm", 44)},
}
# The modifier masks of the layout below, for the modifiers its keys hold.
MODIFIERS = {"shift": ("Shift_L", 1 << 0), "ctrl": ("Control_L", 1 << 2),
             "alt": ("Alt_L", 1 << 3)}
KEYMAP = b"""xkb_keymap {
  xkb_keycodes { include "evdev+aliases(qwerty)" };
  xkb_types { include "complete" };
  xkb_compat { include "complete" };
  xkb_symbols { include "pc+us+inet(evdev)" };
};
"""
KEYMAP_FORMAT_XKB_V1 = 1
PRESSED, RELEASED = 1, 0

DISPLAY = 1  # the object id of wl_display; a client numbers its own objects from 2 in order


class KeyboardFailed(Exception):
    pass


def _string(text):
    data = text.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


class VirtualKeyboard:
    def __init__(self, socket_path):
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.connect(socket_path)
        self.buffer = b""
        self.last_id = DISPLAY
        registry = self._new_id()
        self._send(DISPLAY, 1, struct.pack("<I", registry))  # get_registry
        globals_ = {}
        for object_id, opcode, body in self._round_trip():
            if object_id == registry and opcode == 0:  # global
                name, length = struct.unpack_from("<II", body)
                interface = body[8:8 + length - 1].decode()
                globals_[interface] = name
        bound = {}
        for interface in ("wl_seat", "zwp_virtual_keyboard_manager_v1"):
            if interface not in globals_:
                raise KeyboardFailed(f"the compositor offers no {interface}")
            bound[interface] = self._new_id()
            self._send(registry, 0, struct.pack("<I", globals_[interface]) + _string(interface)
                       + struct.pack("<II", 1, bound[interface]))  # bind
        self.keyboard = self._new_id()
        self._send(bound["zwp_virtual_keyboard_manager_v1"], 0,
                   struct.pack("<II", bound["wl_seat"], self.keyboard))  # create_virtual_keyboard
        self._send_keymap()
        list(self._round_trip())

    def _new_id(self):
        self.last_id += 1
        return self.last_id

    def _send_keymap(self):
        keymap = KEYMAP + b"\0"
        file = os.memfd_create("brenmoor-test-keymap")
        try:
            os.write(file, keymap)
            self._send(self.keyboard, 0, struct.pack("<II", KEYMAP_FORMAT_XKB_V1, len(keymap)),
                       fds=[file])
        finally:
            os.close(file)

    def _send(self, object_id, opcode, body, fds=()):
        message = struct.pack("<II", object_id, (8 + len(body)) << 16 | opcode) + body
        if fds:
            self.socket.sendmsg([message], [(socket.SOL_SOCKET, socket.SCM_RIGHTS,
                                             array.array("i", fds))])
        else:
            self.socket.sendall(message)

    def _round_trip(self):
        """The events up to the answer to a sync; fails on a protocol error."""
        callback = self._new_id()
        self._send(DISPLAY, 0, struct.pack("<I", callback))  # sync
        while True:
            while len(self.buffer) < 8 or len(self.buffer) < self._size():
                data = self.socket.recv(65536)
                if not data:
                    raise KeyboardFailed("the compositor closed the connection")
                self.buffer += data
            size = self._size()
            object_id, header = struct.unpack_from("<II", self.buffer)
            body, self.buffer = self.buffer[8:size], self.buffer[size:]
            opcode = header & 0xFFFF
            if object_id == DISPLAY and opcode == 0:
                raise KeyboardFailed(f"protocol error: {body[12:].rstrip(bytes(1)).decode()}")
            if object_id == callback:
                return
            yield object_id, opcode, body

    def _size(self):
        return struct.unpack_from("<I", self.buffer, 4)[0] >> 16

    def key(self, name, state):
        if name not in KEY_CODES:
            raise KeyboardFailed(f"no key {name} on the test keyboard")
        stamp = int(time.monotonic() * 1000) & 0xFFFFFFFF
        self._send(self.keyboard, 1, struct.pack("<III", stamp, KEY_CODES[name], state))
        list(self._round_trip())

    def modifiers(self, mask):
        self._send(self.keyboard, 2, struct.pack("<IIII", mask, 0, 0, 0))
        list(self._round_trip())

    def press(self, name, hold):
        self.key(name, PRESSED)
        time.sleep(hold)
        self.key(name, RELEASED)

    def chord(self, modifier, name):
        """The key pressed while the modifier is held."""
        modifier_key, mask = MODIFIERS[modifier]
        self.key(modifier_key, PRESSED)
        self.modifiers(mask)
        self.press(name, 0.05)
        self.key(modifier_key, RELEASED)
        self.modifiers(0)

    def close(self):
        self.socket.close()
