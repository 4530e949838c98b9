#!/usr/bin/env python3
"""Checks what the AppStream description says beyond its validity: that it is
named by its id, starts the menu entry and the binary installed beside it,
carries the licences and content rating a software centre needs, and lists
this version's release.
Usage: check_metainfo.py STAGE APP_ID VERSION"""
import os
import sys
import xml.etree.ElementTree as ElementTree


def main():
    stage, app_id, version = sys.argv[1:4]
    root = ElementTree.parse(f"{stage}/share/metainfo/{app_id}.metainfo.xml").getroot()
    launchable = root.findtext("launchable[@type='desktop-id']")
    binary = root.findtext("provides/binary")
    expected = {
        "id": (root.findtext("id"), app_id),
        "project licence": (root.findtext("project_license"), "MIT"),
        "content rating": (root.find("content_rating").get("type"), "oars-1.1"),
        "latest release": (root.find("releases/release").get("version"), version),
    }
    wrong = [f"{what} is {actual!r}, not {wanted!r}"
             for what, (actual, wanted) in expected.items() if actual != wanted]
    if not os.path.isfile(f"{stage}/share/applications/{launchable}"):
        wrong.append(f"the launchable {launchable} is not installed")
    if not os.access(f"{stage}/games/{binary}", os.X_OK):
        wrong.append(f"the binary {binary} is not installed")
    if wrong:
        sys.exit("metainfo: " + "; ".join(wrong))


if __name__ == "__main__":
    main()
