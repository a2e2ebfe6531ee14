"""Whether an asset name resolves: a file in the build tree's res/ or the source res/ (the
run-time search order), a layout named with ".csb" through its ".json" file, or a frame of a
sprite sheet."""

import plistlib
from pathlib import Path


class Resolver:
    def __init__(self, roots):
        self.roots = [Path(r) for r in roots]
        self._frames = None

    def file(self, name):
        for root in self.roots:
            path = root / name
            if path.is_file():
                return path
        if name.endswith(".csb"):
            return self.file(name[: -len(".csb")] + ".json")
        return None

    @property
    def frames(self):
        if self._frames is None:
            self._frames = set()
            for root in self.roots:
                for path in root.rglob("*.plist"):
                    try:
                        data = plistlib.loads(path.read_bytes())
                    except Exception:
                        continue
                    if isinstance(data, dict) and isinstance(data.get("frames"), dict):
                        self._frames.update(data["frames"].keys())
        return self._frames

    def resolves(self, name):
        return self.file(name) is not None or name in self.frames
