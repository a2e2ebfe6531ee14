"""A bundle: every file of one hand-written folder of res/ in one file of the build tree's res/,
which the game reads with one open and one read (docs/bundle-format.md).

The bundle stands beside where the folder would be in the build tree, so the game finds its
entries before the source tree's files, just as it would find generated files there."""

from pathlib import Path

from .errors import AssetError

MAGIC = b"marloven-bundle 1\n"


def encode(entries):
    """The bundle's bytes for (name, bytes) pairs, in their order."""
    header = [MAGIC, b"%d\n" % len(entries)]
    for name, data in entries:
        header.append(b"%d %s\n" % (len(data), name.encode("utf-8")))
    return b"".join(header) + b"".join(data for _, data in entries)


def decode(data):
    """(name, bytes) pairs of a bundle's bytes; ValueError when they are not a whole bundle."""
    if not data.startswith(MAGIC):
        raise ValueError("not a bundle")
    rest = data[len(MAGIC):]
    count_line, _, rest = rest.partition(b"\n")
    listed = []
    for _ in range(int(count_line)):
        line, _, rest = rest.partition(b"\n")
        size, _, name = line.partition(b" ")
        listed.append((name.decode("utf-8"), int(size)))
    entries = []
    for name, size in listed:
        entries.append((name, rest[:size]))
        rest = rest[size:]
    if rest or any(len(data) != size for (_, data), (_, size) in zip(entries, listed)):
        raise ValueError("its entries do not add up to its length")
    return entries


def stale(ctx):
    """What differs between each bundle of the build tree and the folder it was made from."""
    problems = []
    for bundle in sorted(ctx.res_out.glob("*.bundle")):
        folder = ctx.source_res / bundle.stem
        try:
            held = dict(decode(bundle.read_bytes()))
        except ValueError as e:
            problems.append(f"{bundle.name}: {e}")
            continue
        on_disk = {p.relative_to(ctx.source_res).as_posix(): p for p in folder.rglob("*")
                   if p.is_file() and not p.name.startswith(".")} if folder.is_dir() else {}
        for name in sorted(held.keys() - on_disk.keys()):
            problems.append(f"{bundle.name}: holds {name}, which res/ no longer has")
        for name in sorted(on_disk.keys() - held.keys()):
            problems.append(f"{bundle.name}: lacks {name}")
        for name in sorted(held.keys() & on_disk.keys()):
            if held[name] != on_disk[name].read_bytes():
                problems.append(f"{bundle.name}: holds an old {name}")
    return problems


def build(ctx, folder):
    """Bundles res/<folder> of the source tree into <folder>.bundle of the build tree."""
    folder = folder.strip("/")
    source = ctx.source_res / folder
    if not folder or ".." in Path(folder).parts or not source.is_dir():
        raise AssetError(source, "is not a folder of the source tree's res/ to bundle")
    generated = ctx.res_out / folder
    if generated.is_dir() and any(p.is_file() for p in generated.rglob("*")):
        # The bundle is found before those files and would hide them.
        raise AssetError(generated, f"holds generated files, so the folder {folder}/ cannot be bundled")

    entries = []
    ctx.inputs.add(str(source.resolve()))  # a file added or removed reruns the step
    for path in sorted(p for p in source.rglob("*") if not p.name.startswith(".")):
        if path.is_dir():
            ctx.inputs.add(str(path.resolve()))
            continue
        ctx.inputs.add(str(path.resolve()))
        name = path.relative_to(ctx.source_res).as_posix()
        if "\n" in name or any(ord(c) < 0x20 for c in name):
            raise AssetError(path, "has a name a bundle cannot list")
        entries.append((name, path.read_bytes()))

    out = ctx.output(f"{folder}.bundle")
    out.write_bytes(encode(entries))
    return out
