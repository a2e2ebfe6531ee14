"""Pictures of the records of the configuration tables, drawn from templates.

The tables name their pictures by id in config/Images.json (keys such as "Icons", "Icon") or by
path ("UIIcon", "BigIcon", ...). A families recipe says, table by table, which template draws
which position of a record's picture list:

  {"kind": "families", "families": [
    {"table": "config/DonutModel.json", "key": "Icons",
     "records": {"1": {"shape": "ring"}, "*": {"shape": "ring"}},
     "positions": {"0": {picture entry}, "1-8": {picture entry}, ...}},
    {"table": "config/Toy.json", "key": "BigIcon", "paths": true, "positions": {"0": {...}}}]}

In a picture entry, {Name} is replaced by the record's field or the record variable of that
name, {position} by the position in the list and {cycle} by a colour id 1-8 chosen from the
record's id, so records without a colour of their own still differ. "fields": {"ClassID": {"0":
{...}, "1": {...}}} adds record variables by the value of a record's field. A position without a recipe
is left to the placeholder step. The output path is the picture's path in config/Images.json
(or the path field itself), so the pictures land exactly where the game looks.
"""

import re

from .errors import AssetError
from . import pictures, svg

_TOKEN = re.compile(r"\{(\w+)\}")


def _ints(value):
    if isinstance(value, int):
        return [value]
    if isinstance(value, str):
        parts = value.strip().strip("{}").split(",")
        out = []
        for p in parts:
            try:
                out.append(int(float(p)) if p.strip() else 0)
            except ValueError:
                out.append(0)
        return out
    return []


def _positions(entry_def, source):
    table = {}
    for key, entry in entry_def.items():
        if "-" in key:
            lo, hi = key.split("-", 1)
            rng = range(int(lo), int(hi) + 1)
        elif key.isdigit():
            rng = [int(key)]
        else:
            raise AssetError(source, f'position "{key}" is not a number or a range "a-b"')
        for p in rng:
            table[p] = entry
    return table


def _fill(value, variables, source):
    if isinstance(value, str):
        def sub(m):
            if m.group(1) not in variables:
                raise AssetError(source, f'"{{{m.group(1)}}}" names no field or record variable')
            return str(variables[m.group(1)])
        whole = _TOKEN.fullmatch(value)
        if whole and isinstance(variables.get(whole.group(1)), int):
            return variables[whole.group(1)]
        return _TOKEN.sub(sub, value)
    if isinstance(value, list):
        return [_fill(v, variables, source) for v in value]
    if isinstance(value, dict):
        return {k: _fill(v, variables, source) for k, v in value.items()}
    return value


def build(ctx, recipe, source):
    families = recipe.get("families")
    if not isinstance(families, list):
        raise AssetError(source, 'a "families" recipe needs a list "families"')
    images = {}
    for record in ctx.table("config/Images.json") or []:
        if isinstance(record, dict) and isinstance(record.get("ID"), int) and isinstance(record.get("Path"), str):
            images.setdefault(record["ID"], record["Path"])
    raster = svg.Rasteriser(ctx.jobs)
    written = set()
    for family in families:
        table_name, key = family.get("table"), family.get("key")
        if not table_name or not key:
            raise AssetError(source, 'a family needs "table" and "key"')
        records = ctx.table(table_name)
        if records is None:
            continue  # the table is not written yet: nothing names these pictures
        positions = _positions(family.get("positions", {}), source)
        per_record = family.get("records", {})
        id_key = family.get("id", "ID")
        for index, record in enumerate(records):
            if not isinstance(record, dict):
                continue
            rid = record.get(id_key, index)
            variables = {k: v for k, v in record.items() if isinstance(v, (int, str))}
            variables.update(per_record.get("*", {}))
            variables.update(per_record.get(str(rid), {}))
            for field, by_value in family.get("fields", {}).items():
                variables.update(by_value.get(str(record.get(field)), {}))
            variables["cycle"] = ((rid - 1) % 8 + 1) if isinstance(rid, int) else 1
            variables["cycle2"] = ((rid + 2) % 8 + 1) if isinstance(rid, int) else 4
            value = record.get(key)
            if family.get("paths"):
                names = [value] if isinstance(value, str) and value not in ("", "null") else []
            else:
                names = [images.get(i) for i in _ints(value)]
            for position, name in enumerate(names):
                entry = positions.get(position)
                if entry is None or not name or name in written:
                    continue
                variables["position"] = position
                entry_def = _fill(dict(entry), variables, f"{source} ({table_name} id {rid} position {position})")
                entry_def["out"] = name
                for out, text, width, height in pictures.expand(ctx, entry_def, source):
                    if not out.endswith(".png"):
                        continue
                    written.add(out)
                    raster.add(text, ctx.output(out), source, width, height)
    raster.run()
