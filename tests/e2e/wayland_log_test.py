#!/usr/bin/env python3
"""The protocol log's reader (wayland_log.py) on logs as libwayland 1.21 and 1.23
write them, in lines as the game's runs on sway gave them: at 200 % SDL 2.26
sets the buffer scale and SDL 2.32 a viewport, at 150 % both a viewport, which
SDL 2.26 destroys when the window goes to an output at 200 %."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from wayland_log import committed_buffers  # noqa: E402

# name: (log lines, the buffers (width, height, scale) committed)
CASES = {
    "libwayland 1.21, buffer scale 2": ([
        "[2669632.077]  -> wl_surface@29.set_buffer_scale(2)",
        "[2669634.447]  -> wl_surface@29.attach(nil, 0, 0)",
        "[2669634.800]  -> wl_shm_pool@39.create_buffer(new id wl_buffer@40, 0, 1122, 1122, "
        "4488, 1)",
        "[2669638.270]  -> wl_surface@29.attach(wl_buffer@40, 0, 0)",
    ], [(1122, 1122, 2)]),
    "libwayland 1.23, a viewport at 200 %": ([
        "[2681351.363] {Default Queue}  -> wp_viewporter#15.get_viewport(new id wp_viewport#29, "
        "wl_surface#3)",
        "[2681351.367] {Default Queue}  -> wl_surface#3.set_buffer_scale(1)",
        "[2681351.369] {Default Queue}  -> wp_viewport#29.set_destination(561, 561)",
        "[2671952.837]  -> wl_shm_pool#38.create_buffer(new id wl_buffer#39, 0, 1122, 1122, "
        "4488, 1)",
        "[2671956.426] {Default Queue}  -> wl_surface#3.attach(wl_buffer#39, 0, 0)",
    ], [(1122, 1122, 2)]),
    "libwayland 1.21, a viewport at 150 %": ([
        "[2690001.100]  -> wp_viewporter@16.get_viewport(new id wp_viewport@31, wl_surface@29)",
        "[2690001.200]  -> wl_surface@29.set_buffer_scale(1)",
        "[2690001.300]  -> wp_viewport@31.set_destination(561, 561)",
        "[2690001.400]  -> wl_surface@29.set_buffer_scale(1)",
        "[2690001.500]  -> wp_viewport@31.set_destination(374, 374)",
        "[2690001.600]  -> wl_shm_pool@40.create_buffer(new id wl_buffer@41, 0, 561, 561, 2244, "
        "1)",
        "[2690001.700]  -> wl_surface@29.attach(wl_buffer@41, 0, 0)",
    ], [(561, 561, 1.5)]),
    "libwayland 1.21, the viewport gone at 200 %": ([
        "[2794800.100]  -> wp_viewporter@16.get_viewport(new id wp_viewport@43, wl_surface@33)",
        "[2794800.200]  -> wp_viewport@43.set_destination(374, 374)",
        "[2794960.165]  -> wp_viewport@43.destroy()",
        "[2794960.167]  -> wl_surface@33.set_buffer_scale(2)",
        "[2794960.440]  -> wl_shm_pool@44.create_buffer(new id wl_buffer@46, 0, 1122, 1122, "
        "4488, 1)",
        "[2794963.849]  -> wl_surface@33.attach(wl_buffer@46, 0, 0)",
    ], [(1122, 1122, 2)]),
    "a viewport that gives no size leaves the buffer scale": ([
        "[1.0]  -> wp_viewporter#15.get_viewport(new id wp_viewport#29, wl_surface#3)",
        "[1.1]  -> wp_viewport#29.set_destination(561, 561)",
        "[1.2]  -> wl_shm_pool#38.create_buffer(new id wl_buffer#39, 0, 561, 561, 2244, 1)",
        "[1.3]  -> wl_surface#3.attach(wl_buffer#39, 0, 0)",
        "[1.4]  -> wp_viewport#29.set_destination(-1, -1)",
        "[1.5]  -> wl_surface#3.set_buffer_scale(2)",
        "[1.6]  -> wl_shm_pool#38.create_buffer(new id wl_buffer#40, 0, 1122, 1122, 4488, 1)",
        "[1.7]  -> wl_surface#3.attach(wl_buffer#40, 0, 0)",
    ], [(561, 561, 1), (1122, 1122, 2)]),
    "a buffer attached again keeps its size; another surface's scale is its own": ([
        "[2.0]  -> wl_surface@29.set_buffer_scale(1)",
        "[2.1]  -> wl_surface@35.set_buffer_scale(2)",
        "[2.2]  -> wl_shm_pool@39.create_buffer(new id wl_buffer@40, 0, 561, 561, 2244, 1)",
        "[2.3]  -> wl_surface@29.attach(wl_buffer@40, 0, 0)",
        "[2.4]  -> wl_surface@29.attach(wl_buffer@40, 0, 0)",
    ], [(561, 561, 1), (561, 561, 1)]),
    "events and other requests are no buffers": ([
        "[3.0] {Default Queue} wl_output#26.scale(2)",
        "[3.1] {Default Queue} wp_fractional_scale_v1#32.preferred_scale(240)",
        "[3.2] {Default Queue}  -> wl_surface#3.attach(nil, 0, 0)",
        "[3.3] {Default Queue} wl_buffer#39.release()",
    ], []),
}


class CommittedBuffers(unittest.TestCase):
    def test_cases(self):
        for name, (lines, expected) in CASES.items():
            with self.subTest(name):
                self.assertEqual(committed_buffers("\n".join(lines)), expected)


if __name__ == "__main__":
    unittest.main()
