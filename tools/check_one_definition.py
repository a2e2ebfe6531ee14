#!/usr/bin/env python3
"""Fails when two files define a class, struct, union or enum of the same qualified name.

Two such definitions in one program break the one-definition rule without a link error: the
linker keeps one copy of each inline member function and the objects of the other class run the
wrong code (wrong size, wrong layout). The check reads C++ sources lightly: comments, strings and
preprocessor lines are dropped, braces are tracked, and a definition is `class Name {`,
`class Name final {` or `class Name : bases {` at namespace or class scope. Names in anonymous
namespaces and local classes have no linkage and are left out.

    check_one_definition.py ROOT [FOLDER ...]     (folders relative to ROOT)
"""

import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
TOKEN = re.compile(r"[A-Za-z_]\w*|::|[{}();:=<>,*&\[\]]|\S")


def strip(text):
    """Text with comments, string and character literals and preprocessor lines blanked out."""
    out = []
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c == "#":
            while i < n and (text[i] != "\n" or text[i - 1] == "\\"):
                i += 1
            continue
        if text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        if text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = n if end < 0 else end + 2
            out.append(" ")
            continue
        raw = re.match(r'R"([^(]*)\(', text[i:i + 20])
        if raw:
            end = text.find(")" + raw.group(1) + '"', i)
            i = n if end < 0 else end + len(raw.group(1)) + 2
            out.append(' "" ')
            continue
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            out.append(' "" ')
            continue
        if c == "\n":
            line_start = True
        elif not c.isspace():
            line_start = False
        out.append(c)
        i += 1
    return "".join(out)


def definitions(text):
    """The qualified names of the types a file defines with linkage."""
    tokens = TOKEN.findall(strip(text))
    scopes = []  # (kind, name): kind is "namespace", "anonymous", "type" or "block"
    pending = None
    found = []
    i = 0
    while i < len(tokens):
        token = tokens[i]
        if token == "namespace":
            j = i + 1
            names = []
            while j < len(tokens) and tokens[j] not in ("{", ";", "="):
                if tokens[j] != "::":
                    names.append(tokens[j])
                j += 1
            if j < len(tokens) and tokens[j] == "{":
                pending = ("namespace", "::".join(names)) if names else ("anonymous", "")
            i = j
            continue
        if token == "extern" and i + 2 < len(tokens) and tokens[i + 1] == '"' and tokens[i + 2] == '"':
            if i + 3 < len(tokens) and tokens[i + 3] == "{":
                pending = ("namespace", "")
            i += 3
            continue
        if token in ("class", "struct", "union", "enum"):
            j = i + 1
            if token == "enum" and j < len(tokens) and tokens[j] in ("class", "struct"):
                j += 1
            while j + 1 < len(tokens) and tokens[j] == "[" and tokens[j + 1] == "[":
                while j < len(tokens) and not (tokens[j] == "]" and tokens[j - 1] == "]"):
                    j += 1
                j += 1
            if j < len(tokens) and re.match(r"[A-Za-z_]", tokens[j]):
                name = tokens[j]
                k = j + 1
                if k < len(tokens) and tokens[k] == "final":
                    k += 1
                if k < len(tokens) and tokens[k] == ":":
                    while k < len(tokens) and tokens[k] not in ("{", ";"):
                        k += 1
                if k < len(tokens) and tokens[k] == "{":
                    pending = ("type", name)
                    i = k
                    continue
            i += 1
            continue
        if token == "{":
            scopes.append(pending or ("block", ""))
            if pending and pending[0] == "type":
                kinds = [kind for kind, _ in scopes]
                if "anonymous" not in kinds and "block" not in kinds:
                    found.append("::".join(name for _, name in scopes if name))
            pending = None
        elif token == "}":
            if scopes:
                scopes.pop()
        elif token == ";":
            pending = None
        i += 1
    return found


def main(argv):
    root = argv[1]
    folders = argv[2:] or ["."]
    where = {}
    for folder in folders:
        for directory, subdirectories, files in os.walk(os.path.join(root, folder)):
            subdirectories.sort()
            for file in sorted(files):
                if not file.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(directory, file)
                with open(path, encoding="utf-8", errors="replace") as source:
                    names = definitions(source.read())
                for name in names:
                    where.setdefault(name, set()).add(os.path.relpath(path, root))
    twice = {name: files for name, files in where.items() if len(files) > 1}
    for name in sorted(twice):
        print(f"{name} is defined in {len(twice[name])} files: {', '.join(sorted(twice[name]))}")
    if twice:
        print(f"{len(twice)} names defined more than once: give each its own name")
        return 1
    print(f"{len(where)} type names, each defined once")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
