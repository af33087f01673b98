#!/usr/bin/python3
"""Starts the built velmira as a user does and drives it with real input.

A copy of the program folder, a fresh user configuration, no audio server and
no media plugins; an X server (Xvfb) and the desktop's accessibility bus to
find the controls; the mouse and keyboard through the X server (xdotool).
Signs in through the digit pad, opens windows from the menus, closes them with
Esc and ends the program through "Güvenli Çıkış". Fails on a crash, a hang or
a message box it did not expect.

Usage: baslangic.py PROGRAM_FOLDER
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

SURE = 90  # seconds for the whole run (about 25 on an idle machine)


def hata(metin):
    print("BAŞARISIZ: " + metin, flush=True)
    sys.exit(1)


def x_sunucusu_baslat():
    """An Xvfb on a free display that answers; its process and display name."""
    for _ in range(3):
        r, w = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                pass_fds=[w], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        os.close(w)
        # Xvfb writes the number and the line end in two writes and stops if the
        # second fails: keep the pipe open until the whole line has come.
        okunan = b""
        while not okunan.endswith(b"\n"):
            parca = os.read(r, 16)
            if not parca:
                break
            okunan += parca
        os.close(r)
        ekran = ":" + okunan.decode().strip()
        yoklama = subprocess.run(["xdotool", "getdisplaygeometry"], env=dict(os.environ, DISPLAY=ekran),
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if ekran != ":" and xvfb.poll() is None and yoklama.returncode == 0:
            return xvfb, ekran
        xvfb.kill()
        print("Xvfb %s yanıt vermedi: %s" % (ekran, xvfb.communicate()[1].decode(errors="replace")[-500:]),
              flush=True)
        time.sleep(0.5)
    hata("Xvfb başlatılamadı")


def oturumda_calistir(program_klasoru):
    """Runs this script again inside its own X server and session bus."""
    xvfb, ekran = x_sunucusu_baslat()
    try:
        ortam = dict(os.environ, DISPLAY=ekran, BASLANGIC_ICERIDE="1")
        sonuc = subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                                program_klasoru], env=ortam, timeout=SURE + 30)
        return sonuc.returncode
    except subprocess.TimeoutExpired:
        hata("oturum %d saniyede bitmedi" % (SURE + 30))
    finally:
        xvfb.kill()
        xvfb.wait()


class Surucu:
    def __init__(self, program_klasoru):
        import pyatspi
        self.pyatspi = pyatspi
        self.bitis = time.monotonic() + SURE
        self.gecici = tempfile.mkdtemp(prefix="velmira-baslangic-")
        klasor = os.path.join(self.gecici, "program")
        shutil.copytree(program_klasoru, klasor)
        bos = os.path.join(self.gecici, "eklenti-yok")
        os.mkdir(bos)
        calisma = os.path.join(self.gecici, "calisma")
        os.mkdir(calisma, 0o700)
        ortam = {k: v for k, v in os.environ.items()
                 if not k.startswith(("QT_", "VELMIRA_", "GST_", "PULSE_", "XDG_"))}
        ortam.update({
            "HOME": self.gecici,
            "XDG_CONFIG_HOME": os.path.join(self.gecici, "ayarlar"),
            "XDG_RUNTIME_DIR": calisma,
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            # A workstation with no audio server and no media plugins.
            "PULSE_SERVER": "unix:" + os.path.join(self.gecici, "ses-sunucusu-yok"),
            "GST_PLUGIN_SYSTEM_PATH": bos,
            "GST_PLUGIN_PATH": bos,
            "GST_REGISTRY": os.path.join(self.gecici, "gst-registry.bin"),
        })
        subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.5)
        self.surec = subprocess.Popen([os.path.join(klasor, "velmira")], cwd=self.gecici, env=ortam)
        self.masaustu = pyatspi.Registry.getDesktop(0)
        self.beklenen_mesajlar = set()

    # ---- finding and acting -------------------------------------------------------
    def uygulama(self):
        for u in self.masaustu:
            try:
                if u is not None and u.name == "Velmira":
                    return u
            except Exception:
                pass
        return None

    def ara(self, dugum, kosul, derinlik=0):
        """The first control under `dugum` that meets `kosul`; hidden windows,
        menus and panels are passed over with all they hold."""
        try:
            if derinlik > 0 and not dugum.getState().contains(self.pyatspi.STATE_SHOWING):
                return None
            if kosul(dugum):
                return dugum
            if derinlik > 25:
                return None
            for i in range(dugum.childCount):
                r = self.ara(dugum.getChildAtIndex(i), kosul, derinlik + 1)
                if r is not None:
                    return r
        except Exception:
            pass
        return None

    def canli_mi(self):
        kod = self.surec.poll()
        if kod is not None:
            if kod < 0:
                hata("program %d sinyaliyle çöktü" % -kod)
            hata("program beklenmeden bitti (çıkış kodu %d)" % kod)
        if time.monotonic() > self.bitis:
            hata("program %d saniyede işini bitirmedi (asılı kaldı)" % SURE)

    def mesaj_denetle(self, u):
        kutu = self.ara(u, lambda d: d.getRoleName() == "alert" and d.getState().contains(
            self.pyatspi.STATE_SHOWING))
        if kutu is not None:
            metin = " ".join(self.metinler(kutu))
            if not any(b in metin for b in self.beklenen_mesajlar):
                hata("beklenmeyen mesaj kutusu: %s / %s" % (kutu.name, metin))
        return kutu

    def metinler(self, dugum):
        sonuc = []
        try:
            if dugum.getRoleName() == "label" and dugum.name:
                sonuc.append(dugum.name)
            for i in range(dugum.childCount):
                sonuc += self.metinler(dugum.getChildAtIndex(i))
        except Exception:
            pass
        return sonuc

    def bekle(self, kosul, ne):
        while True:
            self.canli_mi()
            u = self.uygulama()
            if u is not None:
                self.mesaj_denetle(u)
                r = self.ara(u, kosul)
                if r is not None:
                    return r
            if time.monotonic() > self.bitis:
                hata("görülmedi: " + ne)
            time.sleep(0.1)

    def gorunen(self, rol, ad):
        def kosul(d):
            return (d.getRoleName() == rol and d.name == ad
                    and d.getState().contains(self.pyatspi.STATE_SHOWING))
        return kosul

    def menude(self, menu_rolu, ad):
        """A menu item of the menu bar or of an open menu."""
        gorunen = self.gorunen("menu item", ad)
        return lambda d: gorunen(d) and d.parent.getRoleName() == menu_rolu

    def tikla(self, dugum):
        k = dugum.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", "--sync", str(k.x + k.width // 2), str(k.y + k.height // 2),
                        "click", "1"], check=True)
        time.sleep(0.1)

    def tus(self, ad):
        subprocess.run(["xdotool", "key", ad], check=True)
        time.sleep(0.1)

    def pencere_sayisi(self):
        u = self.uygulama()
        n = 0
        for i in range(u.childCount if u else 0):
            try:
                c = u.getChildAtIndex(i)
                if c.getState().contains(self.pyatspi.STATE_SHOWING):
                    n += 1
            except Exception:
                pass
        return n

    # ---- the run ------------------------------------------------------------------
    def calistir(self):
        print("oturum açma penceresi bekleniyor", flush=True)
        self.bekle(self.gorunen("dialog", "OTURUM AÇ - SİSTEME GİRİŞ"), "oturum açma penceresi")
        self.tikla(self.bekle(lambda d: d.getRoleName() == "combo box"
                              and d.getState().contains(self.pyatspi.STATE_SHOWING), "kullanıcı listesi"))
        self.tikla(self.bekle(lambda d: d.getRoleName() in ("list item", "menu item") and d.name == "TEST-1"
                              and d.getState().contains(self.pyatspi.STATE_SHOWING), "TEST-1"))
        print("şifre tuşlanıyor", flush=True)
        for rakam in "708294":
            self.tikla(self.bekle(self.gorunen("push button", rakam), "tuş " + rakam))
        self.tikla(self.bekle(self.gorunen("push button", "OTURUM AÇ"), "OTURUM AÇ"))
        self.bekle(lambda d: d.getRoleName() == "frame" and d.name.startswith("Durnava - Velmira")
                   and d.getState().contains(self.pyatspi.STATE_SHOWING), "ana pencere")
        print("ana pencere açıldı", flush=True)
        for menu, oge in [("Tanımlamalar", "Gruplar"), ("Personel", "Personel"),
                          ("Gider Takip", "Gider Takip"), ("Raporlar", "Kasa")]:
            once = self.pencere_sayisi()
            self.tikla(self.bekle(self.menude("menu bar", menu), "menü " + menu))
            self.tikla(self.bekle(self.menude("popup menu", oge), "menü öğesi " + oge))
            while self.pencere_sayisi() <= once:
                self.canli_mi()
                self.mesaj_denetle(self.uygulama())
                time.sleep(0.1)
            print("açıldı: %s > %s" % (menu, oge), flush=True)
            time.sleep(0.3)
            self.tus("Escape")
            while self.pencere_sayisi() > once:
                self.canli_mi()
                self.mesaj_denetle(self.uygulama())
                time.sleep(0.1)
        print("güvenli çıkış", flush=True)
        self.beklenen_mesajlar.add("PROGRAMDAN ÇIKMAK İSTİYOR MUSUNUZ?")
        self.tikla(self.bekle(self.gorunen("push button", "GÜVENLİ ÇIKIŞ"), "GÜVENLİ ÇIKIŞ"))
        self.bekle(lambda d: d.getRoleName() == "alert" and d.getState().contains(self.pyatspi.STATE_SHOWING),
                   "çıkış sorusu")
        self.tikla(self.bekle(self.gorunen("push button", "Evet"), "Evet"))
        try:
            kod = self.surec.wait(timeout=max(1, self.bitis - time.monotonic()))
        except subprocess.TimeoutExpired:
            hata("program güvenli çıkıştan sonra bitmedi")
        if kod != 0:
            hata("program %d koduyla bitti" % kod)
        print("program güvenli çıkışla bitti", flush=True)

    def kapat(self):
        if self.surec.poll() is None:
            self.surec.kill()
            self.surec.wait()
        shutil.rmtree(self.gecici, ignore_errors=True)


def main():
    if len(sys.argv) != 2:
        hata("kullanım: baslangic.py PROGRAM_KLASÖRÜ")
    if not os.environ.get("BASLANGIC_ICERIDE"):
        sys.exit(oturumda_calistir(os.path.abspath(sys.argv[1])))
    s = Surucu(sys.argv[1])
    try:
        s.calistir()
    finally:
        s.kapat()


if __name__ == "__main__":
    main()
