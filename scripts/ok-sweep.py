#!/usr/bin/env python3
"""Opens the attribute dialog of every element of the given pages (default:
the fixture pages) and presses OK without changing anything. Each run must
write the page byte for byte as it was and end normally (no signal).

    scripts/ok-sweep.py [--zelattr BUILD/zelattr] [PAGE...]

Exits 1 when a run changed a page or died, listing each such run.
"""

import argparse
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
PAGE_SUFFIXES = {".html", ".htm", ".shtml", ".jsp", ".xhtml"}


def fixture_pages():
    for base in (ROOT / "tests" / "data", ROOT / "examples"):
        for path in sorted(base.rglob("*")):
            if path.suffix.lower() in PAGE_SUFFIXES and path.is_file():
                yield path


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--zelattr", default=str(ROOT / "build-test" / "zelattr"))
    parser.add_argument("pages", nargs="*")
    args = parser.parse_args()
    pages = [pathlib.Path(p) for p in args.pages] or list(fixture_pages())

    failures = []
    runs = 0
    with tempfile.TemporaryDirectory(prefix="ok-sweep-") as scratch:
        env = dict(os.environ, XDG_DATA_HOME=os.path.join(scratch, "data"),
                   XDG_CONFIG_HOME=os.path.join(scratch, "config"))
        for page in pages:
            listed = subprocess.run([args.zelattr, "elements", str(page), "--json"], capture_output=True, env=env)
            if listed.returncode < 0:
                failures.append(f"{page}: elements died with signal {-listed.returncode}")
                continue
            if listed.returncode != 0:
                continue  # a page the tool refuses to read says so itself
            original = page.read_bytes()
            copy = pathlib.Path(scratch) / ("page" + page.suffix)
            for item in json.loads(listed.stdout):
                if item.get("type") != "element" or item.get("implied") or item.get("offset") is None:
                    continue
                shutil.copyfile(page, copy)
                out = pathlib.Path(scratch) / ("out" + page.suffix)
                if out.exists():
                    out.unlink()
                run = subprocess.run([args.zelattr, "edit", str(copy), "--select", item["selector"], "--ok",
                                      "-o", str(out)], capture_output=True, env=env, stdin=subprocess.DEVNULL)
                runs += 1
                where = f"{page} {item['selector']!r}"
                found = []
                if run.returncode < 0:
                    found.append(f"{where}: died with signal {-run.returncode}")
                elif run.returncode == 0 and out.exists() and out.read_bytes() != original:
                    found.append(f"{where}: OK without edits changed the page")
                if copy.read_bytes() != original:
                    found.append(f"{where}: the input page was changed")
                for f in found:
                    print(f, flush=True)
                failures += found

    print(f"{runs} runs over {len(pages)} pages, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
