#!/usr/bin/env python3
"""One member-naming rule: a class's private and protected data members begin
with "m_"; public data members (a struct's fields) have plain names; no member
name ends with "_".

  membernames.py FILE...                 check every member of the files
  membernames.py --changed-since BASE    check the members declared on lines
                                         changed since BASE (committed or not)
"""
import re
import subprocess
import sys

KEYWORDS_SKIPPED = ("using ", "typedef ", "friend ", "static ", "enum ", "class ", "struct ", "union ",
                    "template", "return ", "Q_", "inline ", "explicit ", "virtual ", "constexpr static", "operator")
ACCESS = re.compile(r"^(public|private|protected)\s*(slots|Q_SLOTS)?\s*:")
SIGNALS = re.compile(r"^(signals|Q_SIGNALS)\s*:")
CLASS_HEAD = re.compile(r"\b(class|struct)\s+(?:[A-Z_]+\s+)?([A-Za-z_]\w*)(?:\s+final)?\s*(?::[^;{]*)?$")
IDENT = re.compile(r"[A-Za-z_]\w*")


def blank_literals(text):
    """Comments and string/char literals as spaces, so braces in them do not count."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (min(j, n) - i - 1) + (c if j < n else ""))
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def top_level_cut(text, stops):
    """The text up to the first of stops outside (), <>, [] and {}."""
    depth = 0
    for i, c in enumerate(text):
        if depth == 0 and c in stops:
            return text[:i], c
        if c in "(<[{":
            depth += 1
        elif c in ")>]}":
            depth -= 1
    return text, None


def declared_names(statement):
    """The names a data member declaration declares, or none when it is not one."""
    s = statement.strip().rstrip(";").strip()
    if not s or s.startswith(KEYWORDS_SKIPPED) or s.startswith("~") or "operator" in s:
        return []
    if re.match(r"^[A-Z_][A-Z0-9_]*\b", s) and not re.match(r"^[A-Z_][A-Z0-9_]*\s+[\w:<*&]", s):
        return []  # a macro
    head, stop = top_level_cut(s, "=({")
    if stop == "(":
        return []  # a function, or a member made by a constructor call we do not read
    names = []
    for part in top_level_cut_all(head, ","):
        part = re.sub(r"\[[^\]]*\]", "", part)
        part = part.split(":")[0] if re.search(r":\s*\d+\s*$", part) else part  # bit field
        idents = IDENT.findall(part)
        if len(idents) < 1:
            continue
        # the first part carries the type; the others are "*name" or "name"
        if not names and len(idents) < 2 and "*" not in part and "&" not in part:
            return []
        names.append(idents[-1])
    return names


def top_level_cut_all(text, sep):
    parts, depth, start = [], 0, 0
    for i, c in enumerate(text):
        if c in "(<[{":
            depth += 1
        elif c in ")>]}":
            depth -= 1
        elif depth == 0 and c == sep:
            parts.append(text[start:i])
            start = i + 1
    parts.append(text[start:])
    return parts


def members(path):
    """(line number, name, access) for every data member declared in a class body."""
    text = blank_literals(open(path, encoding="utf-8", errors="replace").read())
    stack = []          # each: [kind, access]
    pending_class = None
    statement, start_line = "", 0
    found = []
    line_no = 1
    for c in text:
        if c == "\n":
            line_no += 1
        if c == "{":
            head = statement.strip()
            m = CLASS_HEAD.search(head)
            if m and "(" not in head.split(m.group(0))[0][-1:] and not head.startswith("enum"):
                stack.append(["class", "private" if m.group(1) == "class" else "public"])
            elif stack and stack[-1][0] == "class" and re.search(r"[=\w\]>]\s*$", head) and not re.search(r"\)\s*(const)?\s*(noexcept)?\s*(override)?\s*$", head) and not head.startswith(("enum", "union", "namespace", "extern")):
                # a brace initializer of a member: "int x{0}" -> treat as part of the statement
                stack.append(["init", None])
                statement += c
                continue
            else:
                stack.append(["other", None])
            statement = ""
            continue
        if c == "}":
            if stack:
                kind = stack.pop()[0]
                if kind == "init":
                    statement += c
                    continue
            statement = ""
            continue
        if stack and stack[-1][0] == "init":
            statement += c
            continue
        if c == ";":
            if stack and stack[-1][0] == "class":
                for name in declared_names(statement):
                    found.append((start_line, name, stack[-1][1]))
            statement = ""
            continue
        if c == ":" and stack and stack[-1][0] == "class":
            # Q_OBJECT and Q_GADGET end without a semicolon: the label after them is read on its own.
            s = re.sub(r"^(Q_OBJECT|Q_GADGET)\s+", "", statement.strip())
            if ACCESS.match(s + ":"):
                stack[-1][1] = ACCESS.match(s + ":").group(1)
                statement = ""
                continue
            if SIGNALS.match(s + ":"):
                stack[-1][1] = "signals"
                statement = ""
                continue
        if not statement.strip() and not c.isspace():
            start_line = line_no
        statement += c
    return found


def fault(name, access):
    if name.endswith("_"):
        return "ends with '_'"
    if access in ("private", "protected") and not name.startswith("m_"):
        return "is %s and does not begin with 'm_'" % access
    if access == "public" and name.startswith("m_"):
        return "is public and begins with 'm_'"
    return None


def changed_lines(base):
    diff = subprocess.run(["git", "diff", "-U0", base, "--", "*.cpp", "*.h"],
                          capture_output=True, text=True, check=True).stdout
    lines, path = {}, None
    for line in diff.splitlines():
        if line.startswith("+++ "):
            path = line[6:] if line.startswith("+++ b/") else None
        elif line.startswith("@@") and path:
            m = re.search(r"\+(\d+)(?:,(\d+))?", line)
            first, count = int(m.group(1)), int(m.group(2) or "1")
            lines.setdefault(path, set()).update(range(first, first + count))
    return lines


def main(argv):
    if argv[:1] == ["--changed-since"] and len(argv) == 2:
        targets = changed_lines(argv[1])
    elif argv and not argv[0].startswith("-"):
        targets = {p: None for p in argv}
    else:
        print(__doc__)
        return 2
    problems = []
    for path, wanted in sorted(targets.items()):
        for line, name, access in members(path):
            why = fault(name, access)
            if why and (wanted is None or line in wanted):
                problems.append("%s:%d: member '%s' %s" % (path, line, name, why))
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
