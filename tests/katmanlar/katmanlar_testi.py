#!/usr/bin/env python3
"""The layer check on small trees: a clean one passes, each wrong include fails
with its file and line."""
import os
import subprocess
import sys
import tempfile

BETIK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "katmanlar.py")

# A tree with foundation, two subsystems (alt below ust) and the shell, each
# including only what it may.
TEMIZ = {
    "velmira/katmanlar.txt": "# order\nalt\nust\n",
    "velmira/foundation/cekirdek/Cekirdek.h": '#include <QString>\n',
    "velmira/foundation/Temel.h": '#include "cekirdek/Cekirdek.h"\n#include "Report.h"\n',
    "velmira/alt/cekirdek/AltCekirdek.h": '#include "cekirdek/Cekirdek.h"\n',
    "velmira/alt/Alt.cpp": '#include "Temel.h"\n#include "cekirdek/AltCekirdek.h"\n',
    "velmira/ust/cekirdek/UstCekirdek.h": '#include "alt/cekirdek/AltCekirdek.h"\n',
    "velmira/ust/Ust.cpp": '#include "alt/Alt.cpp"\n#include "cekirdek/UstCekirdek.h"\n',
    "velmira/shell/main.cpp": '#include "ust/Ust.cpp"\n#include "Temel.h"\n',
    "rapor/Report.h": '#include <QString>\n',
    "raporla/Onizleme.h": '#include "Report.h"\n',
}

# (file, added text, what the report must name)
HATALAR = [
    ("velmira/foundation/Temel.h", '#include "alt/Alt.cpp"\n', "velmira/foundation/Temel.h:3"),
    ("velmira/foundation/cekirdek/Cekirdek.h", '#include "Temel.h"\n', "velmira/foundation/cekirdek/Cekirdek.h:2"),
    ("velmira/alt/Alt.cpp", '#include "ust/Ust.cpp"\n', "velmira/alt/Alt.cpp:3"),
    ("velmira/alt/cekirdek/AltCekirdek.h", '#include "alt/Alt.cpp"\n', "velmira/alt/cekirdek/AltCekirdek.h:2"),
    ("velmira/ust/cekirdek/UstCekirdek.h", '#include "alt/Alt.cpp"\n', "velmira/ust/cekirdek/UstCekirdek.h:2"),
    ("velmira/alt/Alt.cpp", '#include "shell/main.cpp"\n', "velmira/alt/Alt.cpp:3"),
    ("rapor/Report.h", '#include "../velmira/foundation/Temel.h"\n', "rapor/Report.h:2"),
    ("velmira/foundation/Temel.h", '#include "Onizleme.h"\n', "velmira/foundation/Temel.h:3"),
]


def agac(kok, dosyalar):
    for yol, metin in dosyalar.items():
        tam = os.path.join(kok, yol)
        os.makedirs(os.path.dirname(tam), exist_ok=True)
        with open(tam, "w", encoding="utf-8") as f:
            f.write(metin)


def calistir(kok):
    return subprocess.run([sys.executable, BETIK, kok], capture_output=True, text=True)


def main():
    basarisiz = []
    with tempfile.TemporaryDirectory() as kok:
        agac(kok, TEMIZ)
        r = calistir(kok)
        if r.returncode != 0:
            basarisiz.append("temiz ağaç reddedildi:\n" + r.stdout)
    for dosya, ek, beklenen in HATALAR:
        with tempfile.TemporaryDirectory() as kok:
            agac(kok, dict(TEMIZ, **{dosya: TEMIZ[dosya] + ek}))
            r = calistir(kok)
            if r.returncode != 1 or beklenen not in r.stdout:
                basarisiz.append("%s + %r: çıkış %d\n%s" % (dosya, ek, r.returncode, r.stdout))
    # An include back and forth between two subsystems is named as a cycle too.
    with tempfile.TemporaryDirectory() as kok:
        agac(kok, dict(TEMIZ, **{"velmira/alt/Alt.cpp": TEMIZ["velmira/alt/Alt.cpp"] + '#include "ust/Ust.cpp"\n'}))
        r = calistir(kok)
        if "döngü: velmira/alt -> velmira/ust" not in r.stdout:
            basarisiz.append("döngü bildirilmedi:\n" + r.stdout)
    for b in basarisiz:
        print("BAŞARISIZ: " + b)
    print("%d durum, %d başarısız" % (len(HATALAR) + 2, len(basarisiz)))
    return 1 if basarisiz else 0


if __name__ == "__main__":
    sys.exit(main())
