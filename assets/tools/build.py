#!/usr/bin/env python3
"""Builds the game's data folder from the sources in assets/.

The manifest (assets/manifest.tsv) lists every file the program loads. For each
row the recipe names the generator that makes it; a stamp per item (a hash of
everything the item is made from) lets repeated builds skip unchanged items.
The build fails when an item of the manifest was not produced.

usage: build.py --manifest M --out DATA_DIR --work WORK_DIR [--jobs N] [--only SUBSTR]
"""

import argparse
import concurrent.futures as cf
import hashlib
import os
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)
sys.path.insert(0, HERE)

IMAGE_KINDS = ("png", "jpg")


class Item:
    def __init__(self, cols):
        (self.path, self.kind, w, h, cw, ch, fr, self.recipe, self.notes) = (cols + [""] * 9)[:9]
        num = lambda v: int(v) if v not in ("", "-") else 0
        self.w, self.h, self.cw, self.ch, self.frames = num(w), num(h), num(cw), num(ch), num(fr)


def read_manifest(path):
    items = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cols = line.split("\t")
            if cols[0] == "path":
                continue
            items.append(Item(cols))
    return items


def file_hash(*paths):
    h = hashlib.sha1()
    for p in paths:
        with open(p, "rb") as f:
            h.update(f.read())
    return h.hexdigest()


def stamp_ok(work, key, digest, outputs):
    sp = os.path.join(work, "stamps", key.replace("/", "__") + ".stamp")
    if not all(os.path.exists(o) for o in outputs):
        return False, sp
    try:
        with open(sp) as f:
            return f.read().strip() == digest, sp
    except OSError:
        return False, sp


def write_stamp(sp, digest):
    os.makedirs(os.path.dirname(sp), exist_ok=True)
    with open(sp, "w") as f:
        f.write(digest + "\n")


def run(cmd, **kw):
    r = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, **kw)
    if r.returncode != 0:
        raise RuntimeError(f"{' '.join(cmd)} failed: {r.stderr.decode(errors='replace')[-2000:]}")
    return r


def tool_sources(*names):
    return [os.path.join(HERE, n) for n in names]


# ---------------------------------------------------------------- pictures

def build_image(item, out_dir, work):
    import art

    svg_text = art.make_svg(item)
    digest = hashlib.sha1((item.recipe + f"|{item.w}x{item.h}|{item.kind}|").encode() + svg_text.encode()).hexdigest()
    out = os.path.join(out_dir, item.path)
    ok, sp = stamp_ok(work, item.path, digest, [out])
    if ok:
        return item.path, False
    os.makedirs(os.path.dirname(out), exist_ok=True)
    svg_path = os.path.join(work, "svg", item.path + ".svg")
    os.makedirs(os.path.dirname(svg_path), exist_ok=True)
    with open(svg_path, "w", encoding="utf-8") as f:
        f.write(svg_text)
    if item.kind == "png":
        tmp = out + ".tmp.png"
        run(["rsvg-convert", "-w", str(item.w), "-h", str(item.h), svg_path, "-o", tmp])
        os.replace(tmp, out)
    else:
        tmp = svg_path + ".png"
        run(["rsvg-convert", "-w", str(item.w), "-h", str(item.h), "-b", "black", svg_path, "-o", tmp])
        run(["convert", tmp, "-background", "black", "-flatten", "-quality", "90", "-sampling-factor", "4:2:0",
             "jpg:" + out + ".tmp"])
        os.replace(out + ".tmp", out)
    write_stamp(sp, digest)
    return item.path, True


# ---------------------------------------------------------------- sounds

def build_sound(item, out_dir, work):
    import sfx

    out = os.path.join(out_dir, item.path)
    kind, _, name = item.recipe.partition(":")
    srcs = tool_sources("sfx.py", "synth.py", "wavio.py")
    extra = ""
    if kind == "music":
        srcs.append(os.path.join(ASSETS, "music", name + ".notes"))
        srcs.append(os.path.join(HERE, "music.py"))
    if kind == "voice":
        extra = run(["espeak-ng", "--version"]).stdout.decode()
    digest = hashlib.sha1((item.recipe + item.kind + extra).encode() + file_hash(*srcs).encode()).hexdigest()
    ok, sp = stamp_ok(work, item.path, digest, [out])
    if ok:
        return item.path, False
    os.makedirs(os.path.dirname(out), exist_ok=True)
    tmpdir = os.path.join(work, "audio")
    os.makedirs(tmpdir, exist_ok=True)
    wav = os.path.join(tmpdir, item.path.replace("/", "__") + ".wav")
    if kind == "sfx":
        sfx.render_sfx(name, wav)
    elif kind == "voice":
        sfx.render_voice(name, wav, tmpdir)
    elif kind == "music":
        import music

        music.render_song(os.path.join(ASSETS, "music", name + ".notes"), wav)
    else:
        raise RuntimeError(f"unknown sound recipe {item.recipe}")
    if item.kind == "wav":
        shutil.copyfile(wav, out + ".tmp")
    else:
        q = "3" if kind == "music" else "5"
        run(["oggenc", "-Q", "-q", q, "-o", out + ".tmp", wav])
    os.replace(out + ".tmp", out)
    write_stamp(sp, digest)
    return item.path, True


# ---------------------------------------------------------------- fonts and text files

def build_font(item, out_dir, work):
    fonts = os.environ["DR_FONT_DIR"]
    kind, _, name = item.recipe.partition(":")
    out = os.path.join(out_dir, item.path)
    if kind == "ttf":
        src = os.path.join(fonts, name + ".ttf")
        digest = file_hash(src)
        ok, sp = stamp_ok(work, item.path, digest, [out])
        if ok:
            return item.path, False
        os.makedirs(os.path.dirname(out), exist_ok=True)
        shutil.copyfile(src, out)
        write_stamp(sp, digest)
        return item.path, True
    if kind == "bmfont":
        import bmfont

        stem = os.path.splitext(out)[0]
        style = bmfont.FONTS[name]
        digest = hashlib.sha1(repr(style).encode() + file_hash(
            os.path.join(fonts, style["face"] + ".ttf"), os.path.join(HERE, "bmfont.py")).encode()).hexdigest()
        ok, sp = stamp_ok(work, "fonts/" + name + ".pair", digest, [stem + ".png", stem + ".fnt"])
        if ok:
            return item.path, False
        os.makedirs(os.path.dirname(out), exist_ok=True)
        bmfont.build(name, stem, os.path.join(work, "bmfont"))
        write_stamp(sp, digest)
        return item.path, True
    if kind == "license":
        faces = name.split(",")
        parts = []
        for face in faces:
            lic = os.path.join(fonts, face + ".LICENSE")
            meta = os.path.join(fonts, face + ".metadata.json")
            import json

            with open(meta, encoding="utf-8") as f:
                m = json.load(f)
            with open(lic, encoding="utf-8") as f:
                body = f.read()
            parts.append(
                f"Typeface: {m['family']} (npm package @fontsource/{face})\n"
                f"Font licence: {m['license']['type']}  {m['license'].get('url', '')}\n"
                f"{m['license'].get('attribution', '')}\n\nPackage licence:\n{body}\n"
                + "=" * 72 + "\n")
        text = "".join(parts)
        with open(out + ".tmp", "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(out + ".tmp", out)
        return item.path, False
    raise RuntimeError(f"unknown font recipe {item.recipe}")


def build_text(item, out_dir, work):
    import textfiles

    data = textfiles.make(item.recipe)
    out = os.path.join(out_dir, item.path)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    old = None
    if os.path.exists(out):
        with open(out, "rb") as f:
            old = f.read()
    if old != data:
        with open(out, "wb") as f:
            f.write(data)
        return item.path, True
    return item.path, False


def build_one(item, out_dir, work):
    t0 = time.time()
    if item.kind in IMAGE_KINDS and not item.recipe.startswith(("bmfont:",)):
        r = build_image(item, out_dir, work)
    elif item.kind in ("ogg", "wav"):
        r = build_sound(item, out_dir, work)
    elif item.kind in ("ttf", "fnt", "txt") or item.recipe.startswith("bmfont:"):
        if item.recipe.startswith("text:"):
            r = build_text(item, out_dir, work)
        else:
            r = build_font(item, out_dir, work)
    elif item.kind == "ini":
        r = build_text(item, out_dir, work)
    else:
        raise RuntimeError(f"no builder for kind {item.kind} ({item.path})")
    return r[0], r[1], time.time() - t0


# ---------------------------------------------------------------- review material

def contact_sheet(items, out_dir, work):
    pics = [i for i in items if i.kind in IMAGE_KINDS]
    review = os.path.join(work, "review")
    os.makedirs(review, exist_ok=True)
    listfile = os.path.join(review, "pictures.txt")
    with open(listfile, "w") as f:
        for i in pics:
            p = os.path.join(out_dir, i.path)
            f.write(p + "\n")
    sheet = os.path.join(review, "contact-sheet.png")
    args = ["montage", "-label", "%f\\n%wx%h", "-font", "DejaVu-Sans", "-pointsize", "9",
            "-background", "#6a6a6a", "-fill", "white", "-geometry", "150x112+4+4", "-tile", "14x"]
    subprocess.run(args + [os.path.join(out_dir, i.path) for i in pics] + [sheet], stdout=subprocess.PIPE,
                   stderr=subprocess.PIPE)
    # Folder by folder as well, easier to look at closely.
    groups = {}
    for i in pics:
        groups.setdefault(i.path.split("/")[0] + ("/" + i.path.split("/")[1] if i.path.count("/") > 1 else ""), []).append(i)
    for g, lst in groups.items():
        gl = os.path.join(review, "group-" + g.replace("/", "_") + ".txt")
        with open(gl, "w") as f:
            for i in lst:
                f.write(os.path.join(out_dir, i.path) + "\n")
        subprocess.run(["montage", "-label", "%f\\n%wx%h", "-font", "DejaVu-Sans", "-pointsize", "10",
                        "-background", "#6a6a6a", "-fill", "white", "-geometry", "200x150+4+4", "-tile", "6x",
                        *[os.path.join(out_dir, i.path) for i in lst], os.path.join(review, "sheet-" + g.replace("/", "_") + ".png")],
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    return sheet


def listen_list(items, out_dir, work):
    import wavio

    review = os.path.join(work, "review")
    os.makedirs(review, exist_ok=True)
    path = os.path.join(review, "listen-list.txt")
    lines = ["# every sound of the data folder: length in seconds, peak and RMS level (dBFS)"]
    for i in items:
        if i.kind not in ("ogg", "wav"):
            continue
        p = os.path.join(out_dir, i.path)
        try:
            secs, peak, rms = wavio.measure(p, os.path.join(work, "audio"))
            lines.append(f"{i.path}\t{secs:7.2f} s\tpeak {peak:6.1f} dB\trms {rms:6.1f} dB\t{i.notes}")
        except Exception as e:  # noqa: BLE001 - listed, the build still fails on a missing file below
            lines.append(f"{i.path}\tUNREADABLE {e}")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    return path


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--manifest", default=os.path.join(ASSETS, "manifest.tsv"))
    ap.add_argument("--out", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--only", default="")
    ap.add_argument("--no-review", action="store_true")
    a = ap.parse_args()

    t0 = time.time()
    os.makedirs(a.out, exist_ok=True)
    os.makedirs(a.work, exist_ok=True)
    cache = os.path.join(a.work, "fontcache")
    run(["sh", os.path.join(HERE, "fetch-fonts.sh"), cache])
    os.environ["DR_FONT_DIR"] = os.path.join(cache, "ttf")

    items = read_manifest(a.manifest)
    todo = [i for i in items if a.only in i.path]
    # bitmap fonts: one job per pair
    seen = set()
    jobs = []
    for i in todo:
        if i.recipe.startswith("bmfont:"):
            if i.recipe in seen:
                continue
            seen.add(i.recipe)
        jobs.append(i)
    # the slow ones first
    jobs.sort(key=lambda i: 0 if i.recipe.startswith("music:") else 1)
    changed = []
    failures = []
    slow = []
    with cf.ProcessPoolExecutor(max_workers=max(1, a.jobs)) as ex:
        futs = {ex.submit(build_one, i, a.out, a.work): i for i in jobs}
        for fut in cf.as_completed(futs):
            i = futs[fut]
            try:
                path, did, secs = fut.result()
                if did:
                    changed.append(path)
                slow.append((secs, path))
            except Exception as e:  # noqa: BLE001
                failures.append(f"{i.path}: {e}")
    for d in ("speech",):
        os.makedirs(os.path.join(a.out, d), exist_ok=True)

    missing = [i.path for i in items if not os.path.exists(os.path.join(a.out, i.path))]
    if not a.no_review and changed:
        if any(c.endswith((".png", ".jpg", ".PNG")) for c in changed) or not os.path.exists(
                os.path.join(a.work, "review", "contact-sheet.png")):
            contact_sheet(items, a.out, a.work)
        if any(c.endswith((".ogg", ".wav")) for c in changed) or not os.path.exists(
                os.path.join(a.work, "review", "listen-list.txt")):
            listen_list(items, a.out, a.work)
    slow.sort(reverse=True)
    print(f"game data: {len(items)} items, {len(changed)} rebuilt in {time.time() - t0:.1f} s"
          + (f" (slowest: {slow[0][1]} {slow[0][0]:.1f} s)" if slow else ""))
    for f in failures:
        print("error: " + f, file=sys.stderr)
    for m in missing:
        print("error: manifest item not produced: " + m, file=sys.stderr)
    return 1 if failures or missing else 0


if __name__ == "__main__":
    sys.exit(main())
