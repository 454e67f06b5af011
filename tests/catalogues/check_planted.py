#!/usr/bin/env python3
"""The catalogue check on planted look-ups: every text the planted sources
look up by context and the catalogue lacks is named, and nothing else; and
a translation that keeps the digit telling its source apart from another
("Tax Group1" beside "Tax Group") is named, a number of the text is not."""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PLANTED = os.path.join(HERE, "planted")
SCRIPT = os.path.join(HERE, "..", "..", "scripts", "catalogues.py")

run = subprocess.run([sys.executable, SCRIPT, "check", "--sources", PLANTED, os.path.join(PLANTED, "Ledvar_xx.ts")],
                     capture_output=True, text=True)
lines = run.stdout.splitlines()
lacking = [("TagNapDelegate", "'CACHE'"), ("TagNapDelegate", "'on credit / debit cards'"),
           ("MainWindow", "'Not in the catalogue'"), ("MainWindow", "'Marked, never refreshed'")]
faults = []
if run.returncode != 1:
    faults.append("the check returned %d" % run.returncode)
for context, text in lacking:
    if not any(text + " in " + context in line for line in lines):
        faults.append("%s in %s not found" % (text, context))
named = [line for line in lines if "looks up" in line]
if len(named) != len(lacking):
    faults.append("%d texts named, %d lacking:\n%s" % (len(named), len(lacking), "\n".join(named)))
kept = [line for line in lines if "only tells it apart" in line]
if len(kept) != 1 or "'Tax Group1'" not in kept[0]:
    faults.append("the kept digits named:\n%s" % "\n".join(kept))
for fault in faults:
    print(fault)
print(run.stdout)
sys.exit(1 if faults else 0)
