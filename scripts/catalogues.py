#!/usr/bin/env python3
"""The nine translation catalogues and the English plural forms: check them, and move
translations in and out (LL "en" is the English plural forms).

  catalogues.py check [--sources DIR] [TS...]
                                       fail on an unfinished or vanished entry, or a
                                       translation whose placeholders differ from its source,
                                       or that gains or loses its source's accelerator, or
                                       keeps the digit that only tells its source apart from
                                       another ("Group1" beside "Group"); and
                                       on a text the sources under DIR (the program's own by
                                       default) look up by context that a catalogue lacks
  catalogues.py export LL [TS]         the entries of one language still to translate, as JSON
  catalogues.py apply LL FILE.json     fill that language's entries from FILE.json

The JSON of export and apply is one object: "source" -> "translation", with
"context|source" keys for a context whose translation differs.
"""
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
TRANSLATIONS = os.path.join(HERE, "..", "resources", "translations")
LANGUAGES = ["bg", "ro", "ar", "mk", "pl", "cz", "ru", "es", "de"]
PLACEHOLDER = re.compile(r"%(?:L?\d{1,2}|n)")
# A single '&' before a letter marks the accelerator; "&&" is a plain '&'.
ACCELERATOR = re.compile(r"(?<!&)&(?=[^&\s])")


def accelerators(text):
    return len(ACCELERATOR.findall(text.replace("&&", "")))


# English is the texts' own language: its catalogue holds only the plural forms.
ENGLISH = os.path.join(HERE, "..", "resources", "english", "Ledvar_en.ts")


def catalogue(lang):
    if lang == "en":
        return ENGLISH
    return os.path.join(TRANSLATIONS, "Ledvar_%s.ts" % lang)


def messages(root):
    for ctx in root.findall("context"):
        name = ctx.findtext("name") or ""
        for msg in ctx.findall("message"):
            yield name, msg


def translations(msg):
    tr = msg.find("translation")
    forms = tr.findall("numerusform")
    texts = [f.text or "" for f in forms] if forms else [tr.text or ""]
    return tr, texts


# The program's sources: every area's folder, not the tests, benchmarks,
# emulator and scripts beside them, nor a build tree.
NOT_SOURCES = {"tests", "bench", "emulator", "testsupport", "scripts", "resources", "cmake"}
LITERAL = r'"(?:[^"\\\n]|\\.)*"'
LITERALS = r"%s(?:\s*%s)*" % (LITERAL, LITERAL)
# translate("Context", "text") and QT_TRANSLATE_NOOP("Context", "text"), a
# text of adjacent literals included.
BY_LITERAL = re.compile(r"\b(?:translate|QT_TRANSLATE_NOOP3?)\s*\(\s*(%s)\s*,\s*(%s)" % (LITERAL, LITERALS))
# translate("Context", names[n]): the texts of an array of the same file.
BY_ARRAY = re.compile(r"\btranslate\s*\(\s*(%s)\s*,\s*(\w+)\s*\[[^\]]*\]\s*\)" % LITERAL)
MARK = re.compile(r"\bQT_TRANSLATE_NOOP3?\s*\(\s*(%s)\s*,\s*(%s)" % (LITERAL, LITERALS))
ESCAPES = {"n": "\n", "t": "\t", "r": "\r", '"': '"', "'": "'", "\\": "\\", "?": "?", "0": "\0"}


def c_string(literals):
    """The text of adjacent C++ string literals, their escapes resolved."""
    out = []
    for lit in re.findall(LITERAL, literals):
        body = lit[1:-1]
        i = 0
        while i < len(body):
            c = body[i]
            if c == "\\" and i + 1 < len(body):
                n = body[i + 1]
                if n == "x":
                    digits = re.match(r"[0-9a-fA-F]{1,2}", body[i + 2:]).group(0)
                    out.append(chr(int(digits, 16)))
                    i += 2 + len(digits)
                    continue
                out.append(ESCAPES.get(n, n))
                i += 2
                continue
            out.append(c)
            i += 1
    return bytes(ord(ch) for ch in "".join(out)).decode("utf-8", "replace") if all(
        ord(ch) < 256 for ch in "".join(out)) else "".join(out)


def array_texts(text, name, before):
    """The texts of `name`'s initializer that stands last before a look-up in
    a source file: each literal, or the text of each QT_TRANSLATE_NOOP mark
    with its context."""
    found = [m for m in re.finditer(r"\b%s\s*\[\s*\w*\s*\]\s*=\s*\{" % re.escape(name), text)
             if m.start() < before]
    if not found:
        return None
    m = found[-1]
    body = text[m.end():text.index("}", m.end())]
    found = [(c_string(ctx), c_string(src)) for ctx, src in MARK.findall(body)]
    rest = MARK.sub("", body)
    found += [(None, c_string(lit)) for lit in re.findall(LITERALS, rest)]
    return found


def source_files(root):
    for folder, dirs, files in os.walk(root):
        if folder == root:
            dirs[:] = [d for d in dirs if d not in NOT_SOURCES and not d.startswith(("build", "."))]
        for name in sorted(files):
            if name.endswith((".cpp", ".h")):
                yield os.path.join(folder, name)


def looked_up(root):
    """Every text the sources look up by context: (context, text, where)."""
    found = []
    for path in source_files(root):
        text = open(path, encoding="utf-8", errors="replace").read()
        where = os.path.relpath(path, root)
        for ctx, src in BY_LITERAL.findall(text):
            found.append((c_string(ctx), c_string(src), where))
        for lookup in BY_ARRAY.finditer(text):
            ctx, name = lookup.groups()
            texts = array_texts(text, name, lookup.start())
            if texts is None:
                continue
            for marked, src in texts:
                # A text marked for another context is not found under this one.
                found.append((c_string(ctx) if marked is None else marked, src, where))
                if marked is not None and marked != c_string(ctx):
                    found.append((c_string(ctx), src, where))
    return found


def check_sources(root, paths):
    problems = []
    wanted = looked_up(root)
    for path in paths:
        if os.path.abspath(path) == os.path.abspath(ENGLISH):
            continue
        held = {(ctx, msg.findtext("source") or "") for ctx, msg in messages(ET.parse(path).getroot())}
        short = os.path.basename(path)
        for ctx, src, where in wanted:
            if src and (ctx, src) not in held:
                problems.append("%s: %s looks up %r in %s, which the catalogue lacks" % (short, where, src, ctx))
    return sorted(set(problems))


# A source that ends in a digit glued to its words ("Turnover Tax Group1")
# where the same words stand as a source of their own: the digit only tells
# the two apart for the code, and is no word of the text.
TELLING_DIGIT = re.compile(r"^(.*[^\s\d])(\d+)$", re.S)


def kept_digits(root, short):
    """Translations that keep the digit telling their source apart."""
    entries = [(ctx, msg) for ctx, msg in messages(root)
               if msg.find("translation").get("type", "") not in ("vanished", "obsolete")]
    sources = {msg.findtext("source") or "" for _, msg in entries}
    problems = []
    for ctx, msg in entries:
        source = msg.findtext("source") or ""
        told = TELLING_DIGIT.match(source)
        if not told or told.group(1) not in sources:
            continue
        digits = told.group(2)
        for text in translations(msg)[1]:
            kept = text.rstrip()
            if kept.endswith(digits) and not kept[:-len(digits)][-1:].isdigit():
                problems.append("%s: %s: %r keeps in %r the %s that only tells it apart from %r"
                                % (short, ctx, source, text, digits, told.group(1)))
    return problems


def check(paths, sources=os.path.join(HERE, "..")):
    problems = []
    for path in paths:
        root = ET.parse(path).getroot()
        short = os.path.basename(path)
        problems += kept_digits(root, short)
        for ctx, msg in messages(root):
            source = msg.findtext("source") or ""
            tr, texts = translations(msg)
            kind = tr.get("type", "")
            where = "%s: %s: %r" % (short, ctx, source)
            if kind in ("vanished", "obsolete"):
                problems.append("%s is %s (no source has it any more)" % (where, kind))
                continue
            if kind == "unfinished" or not all(texts):
                problems.append("%s is not translated" % where)
                continue
            wanted = sorted(PLACEHOLDER.findall(source))
            for text in texts:
                if accelerators(text) != accelerators(source):
                    problems.append("%s: %d accelerators in %r, the source has %d"
                                    % (where, accelerators(text), text, accelerators(source)))
                got = sorted(PLACEHOLDER.findall(text))
                # A plural form may leave %n out, as languages do with "one".
                if msg.get("numerus") == "yes":
                    wanted_n = [p for p in wanted if p != "%n"]
                    got = [p for p in got if p != "%n"]
                    if got != wanted_n:
                        problems.append("%s: placeholders %s in %r" % (where, got, text))
                elif got != wanted:
                    problems.append("%s: placeholders %s in %r, the source has %s" % (where, got, text, wanted))
    problems += check_sources(sources, paths)
    for p in problems:
        print(p)
    if problems:
        print("%d catalogue entries to mend (scripts/catalogues.py export/apply helps)." % len(problems))
        return 1
    print("The catalogues are complete.")
    return 0


def export(lang, path):
    root = ET.parse(path).getroot()
    out = {}
    for ctx, msg in messages(root):
        tr, texts = translations(msg)
        if tr.get("type") == "unfinished" or not all(texts):
            out[msg.findtext("source") or ""] = ""
    json.dump(out, sys.stdout, ensure_ascii=False, indent=1)
    print()
    return 0


MESSAGE = re.compile(r"(<context>\s*<name>(.*?)</name>)|(<message[^>]*>.*?</message>)", re.S)
SOURCE = re.compile(r"<source>(.*?)</source>", re.S)
TRANSLATION = re.compile(r"<translation[^>]*?(?:/>|>.*?</translation>)", re.S)


def unescape(text):
    return (text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", '"')
            .replace("&apos;", "'").replace("&amp;", "&"))


def escape(text):
    # As lupdate writes them, so a later refresh changes nothing.
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("'", "&apos;"))


def apply(lang, table_path):
    """Fills the unfinished entries in place, keeping the file as lupdate laid it out."""
    table = json.load(open(table_path, encoding="utf-8"))
    path = catalogue(lang)
    text = open(path, encoding="utf-8").read()
    context = ""
    filled = 0

    def fill(match):
        nonlocal context, filled
        if match.group(1):
            context = unescape(match.group(2))
            return match.group(0)
        block = match.group(3)
        source = unescape(SOURCE.search(block).group(1))
        wanted = table.get(context + "|" + source, table.get(source))
        current = TRANSLATION.search(block).group(0)
        if not wanted or ('type="unfinished"' not in current and "></translation>" not in current):
            return block
        if "<numerusform" in current:
            body = "".join("\n            <numerusform>%s</numerusform>" % escape(f)
                           for f in (wanted if isinstance(wanted, list) else [wanted]))
            replacement = "<translation>%s\n        </translation>" % body
        else:
            replacement = "<translation>%s</translation>" % escape(wanted)
        filled += 1
        return block.replace(current, replacement, 1)

    text = MESSAGE.sub(fill, text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    print("%s: %d entries filled" % (os.path.basename(path), filled))
    return 0


def main(argv):
    if len(argv) >= 1 and argv[0] == "check":
        args = argv[1:]
        sources = os.path.join(HERE, "..")
        if len(args) >= 2 and args[0] == "--sources":
            sources, args = args[1], args[2:]
        return check(args or [catalogue(l) for l in LANGUAGES + ["en"]], sources)
    if len(argv) in (2, 3) and argv[0] == "export":
        return export(argv[1], argv[2] if len(argv) == 3 else catalogue(argv[1]))
    if len(argv) == 3 and argv[0] == "apply":
        return apply(argv[1], argv[2])
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
