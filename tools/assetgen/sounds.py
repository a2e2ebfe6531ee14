"""Sounds from recipes, encoded as OGG Vorbis.

A recipe: {"kind": "sounds", "sounds": [entries]}; each entry has "id" (the sound's number in
config/Sound.json, whose file name wins when the table lists the id) and "file" (the name used
when the table does not list it), and one of:
  "sox":    a sox effect chain on silence, e.g. "synth 0.1 sine 600:1200 fade 0 0.1 0.05"
            (chains separated by " : " play one after another)
  "say":    a spoken line for espeak-ng, with "voice" (default "en-us+f3"), "pitch" (0-99),
            "speed" (words a minute)
  "layers": sounds mixed together: a list of {"sox": ...} or {"say": ..., "voice": ...} parts,
            each with "effects" (a sox chain on that part alone), "at" (seconds of silence
            before it) and "volume" (against the other layers, default 1)
  "music":  {"tempo": beats a minute, "repeat": n, "voices": [{"instrument": "pluck"|"sine"|
            "triangle"|"square", "notes": "C5 E5 G5 - . A4 ...", "volume": 0..1}]}: one token
            per eighth note, "-" holds the note before, "." is a rest
and optionally:
  "effects": a sox chain applied to the whole sound (e.g. "reverb 30")
  "level":  loudness in dB against the other effects (default 0; a quiet background loop -8)
  "loop":   whether the sound repeats without a seam (default: the table's "IsLoop", except for
            music, whose notes already end where they began)
  "crossfade": seconds of the end blended into the start of a loop (default 0.25; 0 for a loop
            written to repeat as it stands, such as pulses that start and end in silence)

Every sound is brought to one loudness, so no effect stands out from the others: the loudest
0.1 s window, weighted towards the frequencies the ear hears best, is set to EFFECT_LOUDNESS
(speech and effects) or MUSIC_LOUDNESS (music, which plays under them), plus the entry's
"level", and never lets a peak above PEAK_CEILING. A part that clips fails the build.
"""

import math
import operator
import shlex
import subprocess
import tempfile
from array import array
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from .errors import AssetError

RATE = "44100"
# Work files between the steps: 32-bit integers, the precision sox works in, so that a part at
# full scale is written exactly (floats would count the rounding of full scale as clipping).
RAW = ["-t", "raw", "-e", "signed-integer", "-b", "32", "-r", RATE, "-c", "1"]
FULL_SCALE = float(2 ** 31)
NULL_INPUT = ["-r", RATE, "-c", "1", "-n"]  # silence at the output rate: no resampling step
EFFECT_LOUDNESS = -14.0
MUSIC_LOUDNESS = -19.0
PEAK_CEILING = -1.0
# The weighting of the loudness measure: the ear's low roll-off and its presence boost, after a
# quarter of the level (added back to the figure) so that the boost cannot clip.
WEIGHTING = ["vol", "0.25", "highpass", "60", "treble", "4", "1500"]
WEIGHTING_OFFSET = 20 * math.log10(4)
WINDOW = 0.1  # seconds: about how long the ear sums a sound into one loudness

ENTRY_KEYS = {"id", "file", "about", "sox", "say", "voice", "pitch", "speed", "layers", "music", "effects",
              "level", "loop", "crossfade"}
LAYER_KEYS = {"sox", "say", "voice", "pitch", "speed", "effects", "at", "volume"}


def _run(cmd, source):
    if cmd[0] == "sox":
        cmd = ["sox", "-R"] + cmd[1:]  # the same noise every build: the same file from the same recipe
    result = subprocess.run(cmd, capture_output=True)
    err = result.stderr.decode("utf-8", "replace")
    if result.returncode != 0:
        reason = err.strip().splitlines()
        raise AssetError(source, f"{cmd[0]} failed: {reason[-1] if reason else 'no reason given'}")
    clipped = [line for line in err.splitlines() if "clipped" in line]
    if cmd[0] == "sox" and clipped:
        effect = clipped[0].split(":")[0].split()[-1]  # "sox WARN highpass: highpass clipped 479 samples"
        raise AssetError(source, f'the sound clips in "{effect}": put a "gain -6" before it')
    return err


def _chain(text, source, field):
    if isinstance(text, list):
        text = " ".join(str(t) for t in text)
    if not isinstance(text, str) or not text.strip():
        raise AssetError(source, f'"{field}" must be a sox effect chain')
    return shlex.split(text)


def _number(entry, key, default, source, low=None):
    value = entry.get(key, default)
    if isinstance(value, bool) or not isinstance(value, (int, float)) or (low is not None and value < low):
        raise AssetError(source, f'"{key}" must be a number' + (f" of at least {low}" if low is not None else ""))
    return float(value)


def _speech(out, part, source, tmp):
    text = part["say"]
    if not isinstance(text, str) or not text.strip():
        raise AssetError(source, '"say" must be a line of text')
    wav = Path(tmp) / f"{out.stem}.wav"
    _run(["espeak-ng", "-v", str(part.get("voice", "en-us+f3")), "-p", str(part.get("pitch", 70)),
          "-s", str(part.get("speed", 150)), "-w", str(wav), text], source)
    # Half the level first: espeak-ng speaks near full scale, and resampling would clip. The
    # silence espeak-ng leaves around a line goes, so the words start with what they go with.
    trim = ["silence", "1", "0.005", "-50d"]
    _run(["sox", "-v", "0.5", str(wav)] + RAW + [str(out)] + trim + ["reverse"] + trim + ["reverse"], source)


def _part(out, part, source, tmp):
    """Renders one part (an entry without layers, or one layer) to raw samples in `out`: its
    sound, then its "effects" and its "at" (silence before it)."""
    at = _number(part, "at", 0, source, low=0)
    base = out.with_suffix(".base.raw")
    if "sox" in part:
        _run(["sox"] + NULL_INPUT + RAW + [str(base)] + _chain(part["sox"], source, "sox"), source)
    elif "say" in part:
        _speech(base, part, source, tmp)
    else:
        raise AssetError(source, 'a part needs "sox" or "say"')
    after = (_chain(part["effects"], source, "effects") if "effects" in part else []) + (
        ["pad", f"{at:.4f}"] if at > 0 else [])
    if after:
        _run(["sox"] + RAW + [str(base)] + RAW + [str(out)] + after, source)
    else:
        base.replace(out)


def _layers(out, entry, source, tmp):
    layers = entry["layers"]
    if not isinstance(layers, list) or not layers:
        raise AssetError(source, '"layers" must be a list of parts')
    inputs = []
    for n, layer in enumerate(layers):
        if not isinstance(layer, dict):
            raise AssetError(source, "every layer must be an object")
        unknown = set(layer) - LAYER_KEYS
        if unknown:
            raise AssetError(source, f'unknown key "{sorted(unknown)[0]}" in a layer')
        path = Path(tmp) / f"layer{n}.raw"
        _part(path, layer, source, tmp)
        # Each layer at its share of full scale, so that the sum cannot clip; the loudness is
        # set afterwards anyway.
        share = _number(layer, "volume", 1, source, low=0) / len(layers)
        inputs += ["-v", f"{share:.5f}"] + RAW + [str(path)]
    mixed = ["sox", "-m"] if len(layers) > 1 else ["sox"]
    _run(mixed + inputs + RAW + [str(out)], source)


def _read_raw(path):
    samples = array("i")
    assert samples.itemsize == 4
    samples.frombytes(Path(path).read_bytes())
    return samples


def _seamless(path, crossfade, source):
    """Blends the last `crossfade` seconds into the first with an equal-power fade and drops
    them, so the last sample leads straight into the first when the sound repeats."""
    samples = _read_raw(path)
    n = int(crossfade * int(RATE))
    if n < 1 or len(samples) < 3 * n:
        raise AssetError(source, f"a loop needs at least three times its crossfade ({crossfade} s) of sound")
    head = samples[:n]
    tail = samples[len(samples) - n:]
    limit = int(FULL_SCALE) - 1
    blended = array("i", (max(-limit, min(limit, round(head[i] * math.sin(0.5 * math.pi * i / n)
                                                       + tail[i] * math.cos(0.5 * math.pi * i / n))))
                          for i in range(n)))
    Path(path).write_bytes(blended.tobytes() + samples[n:len(samples) - n].tobytes())


def loudness(path, source="sound"):
    """The weighted loudness (dB) of the loudest window and the peak (dB) of raw samples.

    The window slides in steps of a hundredth of a second; a sound shorter than the window counts
    as followed by silence, so a short click is measured softer than a held tone of the same
    level, as the ear hears it."""
    samples = _read_raw(path)
    peak = max((abs(max(samples)), abs(min(samples)))) / FULL_SCALE if samples else 0.0
    if peak <= 1e-6:
        raise AssetError(source, "the sound is silent")
    as_floats = ["-t", "raw", "-e", "floating-point", "-b", "32", "-r", RATE, "-c", "1"]
    weighted = subprocess.run(["sox", "-R"] + RAW + [str(path)] + as_floats + ["-"] + WEIGHTING, capture_output=True)
    if weighted.returncode != 0:
        raise AssetError(source, "sox failed to measure the sound")
    signal = array("f")
    signal.frombytes(weighted.stdout)
    step = int(RATE) // 100
    energies = [sum(map(operator.mul, signal[i:i + step], signal[i:i + step])) for i in range(0, len(signal), step)]
    span = int(WINDOW * 100)
    energies += [0.0] * max(0, span - len(energies))
    window = loudest = sum(energies[:span])
    for i in range(span, len(energies)):
        window += energies[i] - energies[i - span]
        loudest = max(loudest, window)
    if loudest <= 1e-12:
        raise AssetError(source, "the sound has no measurable loudness")
    return 10 * math.log10(loudest / (span * step)) + WEIGHTING_OFFSET, 20 * math.log10(peak)


def _encode(raw, out, target, quality, source):
    level, peak = loudness(raw, source)
    gain = min(target - level, PEAK_CEILING - peak)
    _run(["sox"] + RAW + [str(raw), "-C", str(quality), str(out), "gain", f"{gain:.2f}"], source)


_STEPS = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def note_frequency(name, source):
    """Frequency of a note such as "A4", "C#5" or "Bb3" (A4 = 440 Hz)."""
    try:
        letter, rest = name[0].upper(), name[1:]
        shift = 0
        while rest and rest[0] in "#b":
            shift += 1 if rest[0] == "#" else -1
            rest = rest[1:]
        octave = int(rest)
        semis = _STEPS[letter] + shift + (octave - 4) * 12
    except (KeyError, ValueError, IndexError):
        raise AssetError(source, f'bad note "{name}" (a letter A-G, # or b, an octave: "C#5")') from None
    return 440.0 * 2 ** (semis / 12)


def _voice_chains(voice, step, source):
    instrument = voice.get("instrument", "pluck")
    if instrument not in ("pluck", "sine", "triangle", "square"):
        raise AssetError(source, f'unknown instrument "{instrument}"')
    tokens = str(voice.get("notes", "")).split()
    if not tokens:
        raise AssetError(source, "a music voice needs its \"notes\"")
    notes = []  # (frequency or None, steps)
    for token in tokens:
        if token == "-":
            if not notes:
                raise AssetError(source, 'a voice cannot start with "-"')
            notes[-1][1] += 1
        elif token == ".":
            notes.append([None, 1])
        else:
            notes.append([note_frequency(token, source), 1])
    chains = []
    for freq, steps in notes:
        length = step * steps
        if freq is None:
            chains.append(["trim", "0", f"{length:.4f}"])
        else:
            decay = min(0.04, length / 3)
            chains.append(["synth", f"{length:.4f}", instrument, f"{freq:.2f}", "fade", "q", "0.005",
                           f"{length:.4f}", f"{decay:.4f}"])
    return chains


def _music(out, entry, source, tmp):
    music = entry["music"]
    if not isinstance(music, dict) or not isinstance(music.get("voices"), list):
        raise AssetError(source, '"music" needs a list "voices"')
    tempo = float(music.get("tempo", 120))
    step = 60.0 / tempo / 2
    repeat = int(music.get("repeat", 1))
    parts = []
    for n, voice in enumerate(music["voices"]):
        chains = _voice_chains(voice, step, source) * repeat
        path = Path(tmp) / f"voice{n}.raw"
        cmd = ["sox"] + NULL_INPUT + RAW + [str(path)]
        for i, chain in enumerate(chains):
            if i:
                cmd.append(":")
            cmd += chain
        _run(cmd, source)
        parts += ["-v", f"{float(voice.get('volume', 0.5)):.3f}"] + RAW + [str(path)]
    mixed = ["sox"] + (["-m"] if len(music["voices"]) > 1 else []) + parts
    _run(mixed + RAW + [str(out)], source)


def _table_records(table):
    """Sound number -> (file name, loops) of the first record of each number."""
    records = {}
    for record in table:
        if isinstance(record, dict) and isinstance(record.get("SoundID"), int) and record["SoundID"] not in records:
            music = record.get("MusicFile")
            if isinstance(music, str) and music != "null":
                records[record["SoundID"]] = (f"{record.get('AndroidFile', '')}{music}.ogg",
                                              record.get("IsLoop") == 1)
    return records


def _make(ctx, entry, records, source):
    if not isinstance(entry, dict) or not isinstance(entry.get("id"), int):
        raise AssetError(source, 'every sound needs a numeric "id"')
    where = f"{source} (sound {entry['id']})"
    unknown = set(entry) - ENTRY_KEYS
    if unknown:
        raise AssetError(where, f'unknown key "{sorted(unknown)[0]}"')
    name, table_loop = records.get(entry["id"], (entry.get("file"), False))
    if not name:
        return None
    if not name.endswith(".ogg"):
        raise AssetError(where, f'"{name}" is not an .ogg file')
    kinds = [k for k in ("sox", "say", "layers", "music") if k in entry]
    if len(kinds) != 1:
        raise AssetError(where, 'a sound needs exactly one of "sox", "say", "layers" or "music"')
    level = _number(entry, "level", 0, where)
    # Music is written to repeat on its beat, so only effects blend their ends by default.
    loop = entry.get("loop", table_loop and kinds[0] != "music")
    if not isinstance(loop, bool):
        raise AssetError(where, '"loop" must be true or false')
    out = ctx.output(name)
    with tempfile.TemporaryDirectory() as tmp:
        raw = Path(tmp) / "sound.raw"
        if kinds[0] == "music":
            _music(raw, entry, where, tmp)
        elif kinds[0] == "layers":
            _layers(raw, entry, where, tmp)
        else:
            _part(raw, {k: v for k, v in entry.items() if k in ("sox", "say", "voice", "pitch", "speed")}, where, tmp)
        if "effects" in entry:
            shaped = Path(tmp) / "shaped.raw"
            _run(["sox"] + RAW + [str(raw)] + RAW + [str(shaped)] + _chain(entry["effects"], where, "effects"), where)
            raw = shaped
        crossfade = _number(entry, "crossfade", 0.25, where, low=0)
        if loop and crossfade > 0:
            _seamless(raw, crossfade, where)
        music = kinds[0] == "music"
        _encode(raw, out, (MUSIC_LOUDNESS if music else EFFECT_LOUDNESS) + level, 3 if music else 4, where)
    return name


def build(ctx, recipe, source):
    entries = recipe.get("sounds")
    if not isinstance(entries, list):
        raise AssetError(source, 'a "sounds" recipe needs a list "sounds"')
    table = ctx.table("config/Sound.json") or []
    records = _table_records(table)
    taken = {e.get("id") for e in entries if isinstance(e, dict)}
    entries = list(entries) + _table_lines(recipe.get("speakTable"), table, taken, source)
    with ThreadPoolExecutor(ctx.jobs) as pool:
        list(pool.map(lambda e: _make(ctx, e, records, source), entries))


def _table_lines(entry_def, table, taken, source):
    """Spoken lines whose words stand in config/Sound.json: every record whose file starts with
    entry_def["prefix"] and that no entry makes says its "SoundName" ("Lily: Hello!" is said by the
    speaker "Lily" with that speaker's voice settings)."""
    if not entry_def:
        return []
    if not isinstance(entry_def, dict) or not isinstance(entry_def.get("prefix"), str):
        raise AssetError(source, '"speakTable" needs a "prefix" of the file names to speak')
    speakers = entry_def.get("speakers", {})
    out = []
    for record in table:
        if not isinstance(record, dict) or record.get("SoundID") in taken:
            continue
        music, text = record.get("MusicFile"), record.get("SoundName")
        if not (isinstance(music, str) and music.startswith(entry_def["prefix"]) and isinstance(text, str) and text.strip()):
            continue
        speaker, _, line = text.partition(":")
        voice = dict(entry_def.get("default", {}))
        if line and speaker.strip() in speakers:
            voice.update(speakers[speaker.strip()])
            text = line.strip()
        out.append({"id": record["SoundID"], "say": text, **voice})
        taken.add(record["SoundID"])
    return out
