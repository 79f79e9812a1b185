#!/usr/bin/env python3
"""Writes BUILD_DIR/sw.js: the service worker of TEMPLATE with the build's files and their digests.

usage: stamp_worker.py BUILD_DIR TEMPLATE

The cache's name is a digest of every kept file, so any change to any of them makes a new cache,
and the same files always make the same one.
"""

import hashlib
import json
import os
import sys

# What the game needs to start and play without a network, as the page names them.
KEPT = ('index.html', 'tanglefire.js', 'tanglefire.wasm', 'how-to-play.html', 'manifest.webmanifest',
        'icon-192.png', 'icon-512.png', 'icon-maskable-512.png')
MARK = '/* build */'


def sha256(path):
    with open(path, 'rb') as f:
        return hashlib.sha256(f.read()).hexdigest()


def stamp(template, files):
    name = hashlib.sha256(''.join(f + files[f] for f in sorted(files)).encode()).hexdigest()[:16]
    head, _, rest = template.partition(MARK)
    _, found, tail = rest.partition(MARK)
    if not found:
        raise ValueError(f'the template has no {MARK} … {MARK} to fill')
    return head + MARK + json.dumps({'name': name, 'files': files}, indent=1, sort_keys=True) + MARK + tail


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__.strip().splitlines()[2])
    build, template_path = argv[1], argv[2]
    missing = [f for f in KEPT if not os.path.isfile(os.path.join(build, f))]
    if missing:
        sys.exit(f'stamp_worker.py: {build} lacks {", ".join(missing)}')
    with open(template_path, encoding='utf-8') as f:
        worker = stamp(f.read(), {f: sha256(os.path.join(build, f)) for f in KEPT})
    out = os.path.join(build, 'sw.js')
    with open(out + '.tmp', 'w', encoding='utf-8') as f:
        f.write(worker)
    os.replace(out + '.tmp', out)


if __name__ == '__main__':
    main(sys.argv)
