"""Sounds from recipes, encoded as OGG Vorbis.

A recipe: {"kind": "sounds", "sounds": [entries]}; each entry has "id" (the sound's number in
config/Sound.json, whose file name wins when the table lists the id) and "file" (the name used
when the table does not list it), and one of:
  "sox":    a sox effect chain on silence, e.g. "synth 0.1 sine 600:1200 fade 0 0.1 0.05"
            (chains separated by " : " play one after another)
  "say":    a spoken line for espeak-ng, with "voice" (default "en-us+f3"), "pitch" (0-99),
            "speed" (words a minute) and "effects" (a sox chain applied after, e.g. "reverb 20")
  "music":  {"tempo": beats a minute, "repeat": n, "voices": [{"instrument": "pluck"|"sine"|
            "triangle"|"square", "notes": "C5 E5 G5 - . A4 ...", "volume": 0..1}]}: one token
            per eighth note, "-" holds the note before, "." is a rest
"""

import shlex
import subprocess
import tempfile
from pathlib import Path

from .errors import AssetError

RATE = "44100"


def _run(cmd, source):
    result = subprocess.run(cmd, capture_output=True)
    if result.returncode != 0:
        reason = result.stderr.decode("utf-8", "replace").strip().splitlines()
        raise AssetError(source, f"{cmd[0]} failed: {reason[-1] if reason else 'no reason given'}")


def _chain(text, source, field):
    if isinstance(text, list):
        text = " ".join(str(t) for t in text)
    if not isinstance(text, str) or not text.strip():
        raise AssetError(source, f'"{field}" must be a sox effect chain')
    return shlex.split(text)


def _effect(out, entry, source):
    _run(["sox", "-n", "-r", RATE, "-c", "1", "-C", "4", str(out)] + _chain(entry["sox"], source, "sox"), source)


def _speech(out, entry, source, tmp):
    text = entry["say"]
    if not isinstance(text, str) or not text.strip():
        raise AssetError(source, '"say" must be a line of text')
    wav = Path(tmp) / "say.wav"
    _run(["espeak-ng", "-v", str(entry.get("voice", "en-us+f3")), "-p", str(entry.get("pitch", 70)),
          "-s", str(entry.get("speed", 150)), "-w", str(wav), text], source)
    effects = _chain(entry["effects"], source, "effects") if "effects" in entry else []
    _run(["sox", str(wav), "-r", RATE, "-C", "4", str(out)] + effects + ["gain", "-n", "-2"], source)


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
        wav = Path(tmp) / f"voice{n}.wav"
        cmd = ["sox", "-n", "-r", RATE, "-c", "1", str(wav)]
        for i, chain in enumerate(chains):
            if i:
                cmd.append(":")
            cmd += chain
        _run(cmd, source)
        parts += ["-v", f"{float(voice.get('volume', 0.5)):.3f}", str(wav)]
    mixed = ["sox"] + (["-m"] if len(music["voices"]) > 1 else []) + parts
    _run(mixed + ["-r", RATE, "-C", "3", str(out), "gain", "-n", "-3"], source)


def build(ctx, recipe, source):
    entries = recipe.get("sounds")
    if not isinstance(entries, list):
        raise AssetError(source, 'a "sounds" recipe needs a list "sounds"')
    table = ctx.table("config/Sound.json") or []
    files = {}
    for record in table:
        if isinstance(record, dict) and isinstance(record.get("SoundID"), int) and record["SoundID"] not in files:
            music = record.get("MusicFile")
            if isinstance(music, str) and music != "null":
                files[record["SoundID"]] = f"{record.get('AndroidFile', '')}{music}.ogg"
    from concurrent.futures import ThreadPoolExecutor

    def make(entry):
        if not isinstance(entry, dict) or not isinstance(entry.get("id"), int):
            raise AssetError(source, 'every sound needs a numeric "id"')
        name = files.get(entry["id"], entry.get("file"))
        if not name:
            return None
        if not name.endswith(".ogg"):
            raise AssetError(source, f'sound {entry["id"]}: "{name}" is not an .ogg file')
        out = ctx.output(name)
        with tempfile.TemporaryDirectory() as tmp:
            if "sox" in entry:
                _effect(out, entry, f"{source} (sound {entry['id']})")
            elif "say" in entry:
                _speech(out, entry, f"{source} (sound {entry['id']})", tmp)
            elif "music" in entry:
                _music(out, entry, f"{source} (sound {entry['id']})", tmp)
            else:
                raise AssetError(source, f'sound {entry["id"]} needs "sox", "say" or "music"')
        return name

    entries = list(entries) + _table_lines(recipe.get("speakTable"), table, {e.get("id") for e in entries if isinstance(e, dict)}, source)
    with ThreadPoolExecutor(ctx.jobs) as pool:
        list(pool.map(make, entries))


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
