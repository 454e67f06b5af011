#!/usr/bin/env python3
"""The nine translation catalogues and the English plural forms: check them, and move
translations in and out (LL "en" is the English plural forms).

  catalogues.py check [TS...]          fail on an unfinished or vanished entry, or a
                                       translation whose placeholders differ from its source,
                                       or that gains or loses its source's accelerator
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


def check(paths):
    problems = []
    for path in paths:
        root = ET.parse(path).getroot()
        short = os.path.basename(path)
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
        return check(argv[1:] or [catalogue(l) for l in LANGUAGES + ["en"]])
    if len(argv) in (2, 3) and argv[0] == "export":
        return export(argv[1], argv[2] if len(argv) == 3 else catalogue(argv[1]))
    if len(argv) == 3 and argv[0] == "apply":
        return apply(argv[1], argv[2])
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
