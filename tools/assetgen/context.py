"""What one builder run knows: where the sources and outputs live, what it read and wrote."""

import json
import os
from pathlib import Path

from .errors import AssetError


class BuildContext:
    def __init__(self, art_dir, res_out, source_res, jobs=None):
        self.art = Path(art_dir).resolve()
        self.res_out = Path(res_out).resolve()
        self.source_res = Path(source_res).resolve()
        self.jobs = jobs or max(1, min(8, (os.cpu_count() or 2) // 2))
        self.inputs = set()
        self.outputs = []
        self._palette = None

    def read_input(self, path):
        path = Path(path)
        self.inputs.add(str(path.resolve()))
        try:
            return path.read_text(encoding="utf-8")
        except OSError as e:
            raise AssetError(path, f"cannot read: {e.strerror}") from None

    def read_json(self, path):
        text = self.read_input(path)
        try:
            return json.loads(text)
        except json.JSONDecodeError as e:
            raise AssetError(path, f"bad JSON at line {e.lineno} column {e.colno}: {e.msg}") from None

    def art_path(self, relative, source=None):
        path = self.art / relative
        if not path.is_file():
            raise AssetError(source or path, f"names a missing source file art/{relative}")
        return path

    def output(self, relative):
        """Full path of a generated asset (parent folders created); recorded as written."""
        relative = str(relative).lstrip("/")
        path = self.res_out / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        self.outputs.append(relative)
        return path

    @property
    def palette(self):
        if self._palette is None:
            from .palette import Palette

            self._palette = Palette.load(self, self.art / "palette.json")
        return self._palette

    def table(self, name):
        """A configuration table of the game (res/config/...), as a list of records, or None."""
        for root in (self.res_out, self.source_res):
            path = root / name
            # A table written later must rerun this step: depend on the nearest folder that
            # exists (its time changes when the file appears).
            folder = path.parent
            while not folder.is_dir() and folder != folder.parent:
                folder = folder.parent
            self.inputs.add(str(folder.resolve()))
            if path.is_file():
                data = self.read_json(path)
                if not isinstance(data, list):
                    raise AssetError(path, "the table's root is not an array")
                return data
        return None

    def write_stamp(self, stamp, depfile, extra_inputs=()):
        stamp = Path(stamp)
        stamp.parent.mkdir(parents=True, exist_ok=True)
        stamp.write_text(json.dumps({"outputs": sorted(set(self.outputs))}, indent=0) + "\n")
        if depfile:
            tools_dir = Path(__file__).resolve().parent
            deps = sorted(self.inputs | {str(p) for p in tools_dir.glob("*.py")} | set(extra_inputs))
            escaped = " \\\n  ".join(d.replace(" ", "\\ ") for d in deps)
            Path(depfile).write_text(f"{stamp.resolve()}: \\\n  {escaped}\n")
