#!/usr/bin/python3
"""Copy the display font (Comfortaa, SIL OFL 1.1, Debian's fonts-comfortaa) into content/fonts/."""
import gzip
import shutil

from common import FONTS, SYSTEM_FONT_DIR, ensure_dir, log

DOC = "/usr/share/doc/fonts-comfortaa"


def main():
    ensure_dir(FONTS)
    for name in ("Comfortaa-Bold.ttf", "Comfortaa-Regular.ttf"):
        src = SYSTEM_FONT_DIR / name
        if not src.exists():
            raise SystemExit(f"{src} missing: apt-get install fonts-comfortaa (tools/setup_deps.sh)")
        shutil.copyfile(src, FONTS / name)
        log(f"copied {name}")
    with gzip.open(f"{DOC}/OFL.txt.gz", "rb") as f:
        (FONTS / "Comfortaa-OFL.txt").write_bytes(f.read())
    log("wrote Comfortaa-OFL.txt")


if __name__ == "__main__":
    main()
