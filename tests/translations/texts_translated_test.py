#!/usr/bin/env python3
"""Every text a player meets is in the English translation, and the committed .ts is current.

texts_translated_test.py LUPDATE TS_FILE SOURCE_LIST INCLUDE_ROOT

lupdate reads the sources the build's translation reads (SOURCE_LIST, one path a line) into a
scratch copy of TS_FILE. The test fails when it finds a text the .ts does not hold, or one with no
English (lupdate marks it unfinished), when the .ts holds a text the sources no longer have, and
when a Russian string literal of the sources is no text lupdate found: a text that misses tr().
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

CYRILLIC = re.compile("[\u0400-\u04ff]")


def messages(ts_file):
    """(context, source) -> translation element, for every message of the file."""
    found = {}
    for context in ET.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found[(name, message.findtext("source"))] = message.find("translation")
    return found


def string_literals(code):
    """The contents of the C++ string literals in code, comments skipped."""
    literals, i, n = [], 0, len(code)
    while i < n:
        if code.startswith("//", i):
            i = code.find("\n", i)
            i = n if i < 0 else i
        elif code.startswith("/*", i):
            i = code.find("*/", i + 2)
            i = n if i < 0 else i + 2
        elif code[i] == "'":
            match = re.compile(r"'(?:[^'\\\n]|\\.)*'").match(code, i)
            i = match.end() if match else i + 1
        elif code[i] == '"':
            match = re.compile(r'"((?:[^"\\\n]|\\.)*)"').match(code, i)
            if not match:
                i += 1
                continue
            literals.append(match.group(1))
            i = match.end()
        else:
            i += 1
    return literals


def main():
    lupdate, committed, source_list, include_root = sys.argv[1:5]
    sources = [line for line in Path(source_list).read_text().splitlines() if line]
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        fresh = str(Path(scratch) / Path(committed).name)
        shutil.copyfile(committed, fresh)
        subprocess.run([lupdate, "-silent", "-source-language", "ru_RU", "-no-obsolete",
                        "-locations", "none", "-I", include_root, *sources, "-ts", fresh],
                       check=True)
        before, after = messages(committed), messages(fresh)
    for key in sorted(after.keys() - before.keys()):
        failures.append(f"new text, not in {committed} (run the update_translations target "
                        f"and translate it): {key}")
    for key in sorted(before.keys() - after.keys()):
        failures.append(f"text no longer in the sources (run update_translations): {key}")
    for key, translation in sorted(after.items()):
        if key in before and (translation.get("type") == "unfinished" or not translation.text):
            failures.append(f"text with no English: {key}")

    known = [source for _, source in after]
    for path in sources:
        for literal in string_literals(Path(path).read_text(encoding="utf-8")):
            if CYRILLIC.search(literal) and not any(literal in text for text in known):
                failures.append(f"{path}: \"{literal}\" is shown untranslated (no tr())")

    for failure in failures:
        print("FAILED:", failure)
    print(f"{len(after)} texts, {len(sources)} sources read")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
