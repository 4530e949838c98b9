"""The buffers a Wayland client committed, read from the log of its side of the
protocol that libwayland writes under WAYLAND_DEBUG=client. libwayland names an
object interface@id up to 1.22 (Debian 12) and interface#id from 1.23 (Debian
13), where it also puts the event queue's name before some requests."""

import re

# An object's id after its interface's name, in either form.
ID = r"[@#](\d+)"
CREATE_BUFFER = re.compile(rf"-> wl_shm_pool{ID}\.create_buffer\(new id wl_buffer{ID}, "
                           r"\d+, (\d+), (\d+),")
BUFFER_SCALE = re.compile(rf"-> wl_surface{ID}\.set_buffer_scale\((\d+)\)")
GET_VIEWPORT = re.compile(rf"-> wp_viewporter{ID}\.get_viewport\(new id wp_viewport{ID}, "
                          rf"wl_surface{ID}\)")
SET_DESTINATION = re.compile(rf"-> wp_viewport{ID}\.set_destination\((-?\d+), (-?\d+)\)")
DESTROY_VIEWPORT = re.compile(rf"-> wp_viewport{ID}\.destroy\(\)")
ATTACH = re.compile(rf"-> wl_surface{ID}\.attach\(wl_buffer{ID},")
# set_destination's width when the viewport gives the surface no size of its own.
NO_DESTINATION = -1


def committed_buffers(log):
    """(width, height, scale) of every buffer attached to a surface, in order,
    from the protocol log's text. The scale is the buffer's pixels to a unit of
    the desktop as the compositor is told it: the surface's buffer scale, or,
    where the surface's viewport gives its size (SDL 2.32 at any scale, SDL
    2.26 at a fractional one), the buffer's width over that size."""
    sizes, scales, viewports, widths, attached = {}, {}, {}, {}, []
    for line in log.splitlines():
        if match := CREATE_BUFFER.search(line):
            sizes[match[2]] = (int(match[3]), int(match[4]))
        elif match := BUFFER_SCALE.search(line):
            scales[match[1]] = int(match[2])
        elif match := GET_VIEWPORT.search(line):
            viewports[match[2]] = match[3]
        elif match := SET_DESTINATION.search(line):
            widths[viewports[match[1]]] = int(match[2])
        elif match := DESTROY_VIEWPORT.search(line):
            widths.pop(viewports.pop(match[1]), None)
        elif match := ATTACH.search(line):
            surface, (width, height) = match[1], sizes[match[2]]
            units = widths.get(surface, NO_DESTINATION)
            scale = width / units if units != NO_DESTINATION else scales.get(surface, 1)
            attached.append((width, height, scale))
    return attached
