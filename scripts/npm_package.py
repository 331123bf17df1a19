"""Fetching a pinned npm package for the table generators: `npm pack` into a
folder, and the check of what came against the integrity recorded for it.
Python 3 standard library only."""

import base64
import hashlib
import json
import shutil
import subprocess
import sys

EXIT_SKIPPED = 77  # ctest counts a test that exits so as skipped


def fetch(package, folder, what):
    """The tarball of package (name@version) in folder. When npm is missing
    or the registry cannot be reached, says that what cannot be checked and
    exits with EXIT_SKIPPED."""
    npm = shutil.which("npm")
    if npm is None:
        print(f"npm not found; {what} cannot be checked.", file=sys.stderr)
        sys.exit(EXIT_SKIPPED)
    try:
        result = subprocess.run([npm, "pack", package, "--prefer-offline", "--json",
                                 "--pack-destination", str(folder)],
                                capture_output=True, text=True, timeout=180, check=False)
    except subprocess.TimeoutExpired:
        result = None
    if result is None or result.returncode != 0:
        detail = result.stderr.strip() if result else "timed out"
        print(f"npm pack {package} failed ({detail}); {what} cannot be checked.", file=sys.stderr)
        sys.exit(EXIT_SKIPPED)
    return folder / json.loads(result.stdout)[0]["filename"]


def check_integrity(tarball, package, integrity):
    """Exits unless the tarball's sha512 is the integrity recorded for package."""
    found = "sha512-" + base64.b64encode(hashlib.sha512(tarball.read_bytes()).digest()).decode()
    if found != integrity:
        sys.exit(f"{tarball} is not {package} as recorded ({found}).")
