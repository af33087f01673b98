#!/usr/bin/env python3
"""Checks that every #include of the sources runs down the layers, never up.

The layers, from the bottom (docs/katmanlar.md draws them):
  rapor                         the report library
  velmira/foundation/cekirdek   the main program's widget-free core
  velmira/foundation            data access, services, list view, shared windows
  the subsystem folders         in the order of velmira/katmanlar.txt, each
                                with its widget-free core in <folder>/cekirdek
  velmira/shell                 main.cpp, the main window and its menus, the
                                sign-in and lock windows, the hand-overs
and beside the main program: raporla (the preview and the views it shares),
Ordelin (the template designer) and tools (the build's own programs).

A folder may include its own headers and those of the folders it stands on
(MAY_USE below); a core (cekirdek) stands on cores only. Anything else is an
upward or sideways include and fails the check, naming the file and line. The
folders' include graph as written in the sources must also be free of cycles.

Usage: scripts/katmanlar.py [REPO]   (exit status 1 on a violation)
"""
import os
import re
import sys

# Where a quoted include is looked for after the including file's own folder,
# in the compiler's order (the targets' include directories).
ARAMA_YOLLARI = ["velmira", "velmira/foundation", "rapor", "raporla", "Ordelin"]

KAYNAK_UZANTILARI = (".h", ".hpp", ".cpp", ".cc")
# Folders whose files are checked; tests and benchmarks stand on top of all.
DENETLENEN = ["rapor", "raporla", "Ordelin", "velmira", "tools"]


def alt_sistemler(kok):
    """The subsystem folders of velmira/, from the bottom, as the build reads them."""
    with open(os.path.join(kok, "velmira", "katmanlar.txt"), encoding="utf-8") as f:
        return [s.strip() for s in f if s.strip() and not s.startswith("#")]


def izinler(kok):
    """Each folder and the folders it may include."""
    v = "velmira/"
    kurallar = {
        "rapor": [],
        "raporla": ["rapor"],
        "Ordelin/cekirdek": ["rapor"],
        "Ordelin": ["Ordelin/cekirdek", "raporla", "rapor"],
        v + "foundation/cekirdek": ["rapor"],
        v + "foundation": [v + "foundation/cekirdek", "rapor"],
    }
    cekirdekler = [v + "foundation/cekirdek"]
    pencereler = [v + "foundation"]
    for ad in alt_sistemler(kok):
        cekirdek = v + ad + "/cekirdek"
        kurallar[cekirdek] = cekirdekler + ["rapor"]
        kurallar[v + ad] = [cekirdek] + cekirdekler + pencereler + ["rapor"]
        cekirdekler = cekirdekler + [cekirdek]
        pencereler = pencereler + [v + ad]
    kurallar[v + "shell"] = cekirdekler + pencereler + ["rapor"]
    kurallar["tools"] = cekirdekler + ["rapor"]
    return kurallar


def birimi(yol, birimler):
    """The folder (unit) a file belongs to: the longest unit that holds it."""
    en_iyi = None
    for b in birimler:
        if yol == b or yol.startswith(b + "/"):
            if en_iyi is None or len(b) > len(en_iyi):
                en_iyi = b
    return en_iyi


INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def cozumle(kok, dosya, ad, tirnakli):
    """The repository path an include names, or None for a header outside it."""
    adaylar = [os.path.join(os.path.dirname(dosya), ad)] if tirnakli else []
    adaylar += [os.path.join(y, ad) for y in ARAMA_YOLLARI]
    for a in adaylar:
        a = os.path.normpath(a)
        if os.path.isfile(os.path.join(kok, a)):
            return a
    return None


def kaynaklar(kok):
    for ust in DENETLENEN:
        for klasor, alt, dosyalar in os.walk(os.path.join(kok, ust)):
            alt[:] = sorted(d for d in alt if not d.startswith(("build", ".")))
            for d in sorted(dosyalar):
                if d.endswith(KAYNAK_UZANTILARI):
                    yield os.path.relpath(os.path.join(klasor, d), kok)


def dongu_bul(kenarlar):
    """One cycle of the folder graph as a list of folders, or None."""
    renk = {}
    yigin = []

    def gez(d):
        renk[d] = 1
        yigin.append(d)
        for h in sorted(kenarlar.get(d, ())):
            if renk.get(h) == 1:
                return yigin[yigin.index(h):] + [h]
            if h not in renk:
                r = gez(h)
                if r:
                    return r
        renk[d] = 2
        yigin.pop()
        return None

    for d in sorted(kenarlar):
        if d not in renk:
            r = gez(d)
            if r:
                return r
    return None


def denetle(kok):
    kurallar = izinler(kok)
    hatalar = []
    kenarlar = {}
    ornekler = {}
    for dosya in kaynaklar(kok):
        kaynak_birim = birimi(dosya, kurallar)
        if kaynak_birim is None:
            hatalar.append("%s: hiçbir katmana ait değil (scripts/katmanlar.py'de tanımlayın)" % dosya)
            continue
        with open(os.path.join(kok, dosya), encoding="utf-8", errors="replace") as f:
            for no, satir in enumerate(f, 1):
                m = INCLUDE.match(satir)
                if not m:
                    continue
                hedef = cozumle(kok, dosya, m.group(2), m.group(1) == '"')
                if hedef is None:
                    continue  # a system, library or generated header
                hedef_birim = birimi(hedef, kurallar)
                if hedef_birim is None or hedef_birim == kaynak_birim:
                    continue
                kenarlar.setdefault(kaynak_birim, set()).add(hedef_birim)
                ornekler.setdefault((kaynak_birim, hedef_birim), "%s:%d" % (dosya, no))
                if hedef_birim not in kurallar[kaynak_birim]:
                    hatalar.append("%s:%d: %s, %s katmanından %s katmanına çıkıyor (izinli: %s)" % (
                        dosya, no, m.group(2), kaynak_birim, hedef_birim,
                        ", ".join(kurallar[kaynak_birim]) or "yalnızca kendisi"))
    dongu = dongu_bul(kenarlar)
    if dongu:
        adimlar = ["%s -> %s (%s)" % (a, b, ornekler[(a, b)]) for a, b in zip(dongu, dongu[1:])]
        hatalar.append("klasörler arasında döngü: " + "; ".join(adimlar))
    return hatalar


def main():
    kok = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    hatalar = denetle(kok)
    for h in hatalar:
        print(h)
    if hatalar:
        print("KATMAN DENETİMİ BAŞARISIZ: %d yanlış yönde #include" % len(hatalar))
        return 1
    print("Katman denetimi: her #include aşağı yönde.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
