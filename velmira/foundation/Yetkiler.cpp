/*
 * Turns the signed-in user's permission flags into enabled or disabled controls, and answers for a
 * single flag when a command asks. One list describes the flags for the permissions panel, and a
 * second maps each flag to its controls. A pass reads the user's rows, walks the second list and
 * switches the matching controls of the loaded windows. The flag names tie both lists to the
 * user's rows, so a renamed flag has to change in all of them. YetkiVarMi does not look at the
 * controls at all.
 */
#include "Yetkiler.h"
#include "Oturum.h"

#include "Pencereler.h"
#include "Servis.h"
#include "cekirdek/Kullanicilar.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QWidget>

// The position in the list and the place in the panel are independent: "gruplar" is the 21st entry
// but sits in column 1, row 8, below "personel". An entry put in the middle shifts the number of
// each one after it.
const QList<YetkiBayragi> &YetkiBayraklari() {
    static const QList<YetkiBayragi> liste{
        {"uyeekle", "Üye Ekle", 1, 1},
        {"uyesil", "Üye Sil", 1, 2},
        {"uyeduzenle", "Üye Düzenle", 1, 3},
        {"uyekarti", "Üye Kartı", 1, 4},
        {"stoklar", "Stoklar", 1, 5},
        {"raporlar", "Raporlar", 1, 6},
        {"personel", "Personel", 1, 7},
        {"rendevular", "Randevular", 2, 1},
        {"dogumgunleri", "Doğum Günleri", 2, 2},
        {"gidertakip", "GiderTakip", 2, 3},
        {"araclar", "Araçlar", 2, 4},
        {"smsgonder", "Sms Gönder", 2, 5},
        {"epostagonder", "E-Posta Gönder", 2, 6},
        {"superadmin", "Süper Admin", 2, 7},
        {"randsilme", "Randevu Silme", 3, 1},
        {"randupdate", "Randevu Güncelleme", 3, 2},
        {"islemsilme", "Üye Kartından İşlem Silme", 3, 3},
        {"urunekle", "Ürün Ekle", 3, 4},
        {"urunsilme", "Ürün Sil", 3, 5},
        {"urunupdate", "Ürün Düzenle", 3, 6},
        {"gruplar", "Gruplar", 1, 8},
        {"meslekler", "Meslekler", 1, 9},
        {"bolgeler", "Bölgeler", 1, 10},
        {"uygulamalar", "Uygulamalar", 2, 8},
        {"estetisyenler", "Estetisyenler", 2, 9},
        {"seanslar", "Seanslar", 2, 10},
        {"uygulamaupdate", "Uygulama Düzenleme", 3, 7},
        {"satisyap", "Satış Yap", 3, 8},
    };
    return liste;
}

// A control may stand under more than one flag, as TumBorcluUyeler.Button11 does under smsgonder
// and epostagonder. With one of them at 1 and the other at 0, the disabling pass switches it off
// and the enabling pass switches it on, so the pass that runs last decides.
const QList<YetkiSatiri> &YetkiTablosu() {
    static const QList<YetkiSatiri> tablo{
        {"uyeekle", {"Form1.Button3", "Form1.uyeekle"}},
        {"uyesil", {"Form1.Button5", "Form1.uyesil2"}},
        {"uyeduzenle", {"Form1.Button4", "Form1.uyeduzenle"}},
        {"uyekarti", {"Form1.Button7", "Form1.uyekarti2", "Form1.ListView1"}},
        {"stoklar", {"Form1.Button16", "Form33.MyButton4"}},
        {"raporlar", {"Form1.Button8", "Form1.raporlar2"}},
        {"personel", {"Form1.Button10", "Form1.persler"}},
        {"rendevular", {"Form1.Button11", "Form1.rands"}},
        {"dogumgunleri", {"Form1.Button15", "Form1.dogumguns"}},
        {"gidertakip", {"Form1.Button12", "Form1.gidertakip1"}},
        {"araclar", {"Form1.Button13", "Form1.aracs"}},
        {"smsgonder",
         {"Form1.Button2", "Form3.Button14", "Form1.smsgonder11", "TumBorcluUyeler.Button2", "TumBorcluUyeler.Button11"}},
        {"epostagonder", {"Form1.Button6", "Form3.Button15", "Form1.epostagonder11", "TumBorcluUyeler.Button11"}},
        {"superadmin", {"Form1.superadmins"}},
        {"randsilme", {"Rand_Listesi_Uye.Button7"}},
        {"randupdate", {"Rand_Listesi_Uye.Button8", "Rand_Listesi_Uye.ListView1"}},
        {"islemsilme", {"Form3.Button7", "Form3.islemisil1", "Form17.Button4"}},
        {"uygulamaupdate", {"Form3.Button8", "Form3.uygulamaduzelt1", "Form3.ListView1"}},
        {"satisyap", {"Form3.Button10"}},
        {"urunekle", {"Form21.Button16", "Form21.urunekle"}},
        {"urunsilme", {"Form21.Button4", "Form21.Button6", "Form21.urunsil", "Form21.butunurunlerisil"}},
        {"urunupdate", {"Form21.Button3", "Form21.duzenle", "Form21.ListView1"}},
        {"gruplar", {"Form1.gruplar1"}},
        {"meslekler", {"Form1.meslekler1"}},
        {"bolgeler", {"Form1.bolgeler1"}},
        {"uygulamalar", {"Form1.uygulamalar1", "Form4.Button1"}},
        {"estetisyenler", {"Form1.estetisyenler1"}},
        {"seanslar", {"Form1.seanslar1"}},
    };
    return tablo;
}

namespace {


// QMenu is tested first because it is a QWidget too: the second branch would take it and leave its
// menu action untouched. An object of another kind that happens to bear the name is ignored.
void etkinlestir(QObject *o, bool etkin) {
    if (auto *m = qobject_cast<QMenu *>(o)) {
        // A whole menu: its title in the menu bar goes with it.
        m->setEnabled(etkin);
        m->menuAction()->setEnabled(etkin);
    } else if (auto *w = qobject_cast<QWidget *>(o)) {
        w->setEnabled(etkin);
    } else if (auto *a = qobject_cast<QAction *>(o)) {
        a->setEnabled(etkin);
    }
}

// The loaded windows of a design name (class or object name); the passes load none.
QList<QWidget *> yukluPencereler(const QString &sinif, QWidget *yalniz) {
    QList<QWidget *> sonuc;
    // A given window is the sole candidate but still has to match the name, so rows of the table
    // meant for other windows leave it alone. A name with no loaded window gives an empty list,
    // and its controls are skipped.
    const QList<QWidget *> adaylar = yalniz ? QList<QWidget *>{yalniz} : QApplication::topLevelWidgets();
    for (QWidget *w : adaylar)
        if (QLatin1String(w->metaObject()->className()) == sinif || w->objectName() == sinif) sonuc.append(w);
    return sonuc;
}

// One pass: each flag holding `deger` sets its controls' Enabled to `etkin`.
// The passes run at every activation of the main window, and a message box
// activates it anew: a failure to read the flags is shown once per cause.
void gecis(int deger, bool etkin, QWidget *yalniz) {
    // This text is shared by all the passes, so the disabling and the enabling pass count the same
    // failure as one.
    static QString sonHata;
    Servis::VeriBirKez(sonHata, [&] {
        const QList<Satir> satirlar = Kullanicilar::Satirlari(Oturum::Kullanici());
        // When a name has several rows, each is applied: a single row at 0 is enough to disable,
        // and a single row at 1 is enough to enable. Without a row the controls keep their state.
        for (const Satir &s : satirlar) {
            for (const YetkiSatiri &y : YetkiTablosu()) {
                // The callers pass 0 or 1, so a flag with some other value is left out by both
                // passes and changes nothing.
                if (Kullanicilar::BayrakDegeri(s, QLatin1String(y.bayrak)) != deger) continue;
                for (const char *k : y.kontroller) {
                    const QString ad = QLatin1String(k);
                    // For "Form1.Button3" the dot is at index 5, which gives the window "Form1"
                    // and the control "Button3". The search covers nested children, and each one
                    // with that name is switched.
                    const qsizetype nokta = ad.indexOf(QLatin1Char('.'));
                    for (QWidget *p : yukluPencereler(ad.left(nokta), yalniz))
                        for (QObject *o : p->findChildren<QObject *>(ad.mid(nokta + 1))) etkinlestir(o, etkin);
                }
            }
        }
    });
}

} // namespace

// Flags at 1 are not looked at here, so a control disabled earlier comes back only through
// YetkileriAc.
void YetkileriKapat() { gecis(0, false, nullptr); }

// A control is enabled whatever had disabled it before, so a window with reasons of its own for a
// disabled control has to apply them again afterwards.
void YetkileriAc() { gecis(1, true, nullptr); }

void YetkileriUygula(QWidget *pencere) {
    // The null test matters because gecis takes a null window to mean all loaded ones.
    if (pencere) gecis(0, false, pencere);
}

bool YetkiVarMi(const QString &bayrak) {
    // Fails closed: a flag that cannot be read, or a user without a row
    // (deleted while signed in), runs nothing.
    bool var = false;
    // The assignment happens only after YetkiliMi has returned, so a read that throws leaves the
    // answer at false.
    Servis::Veri([&] { var = Kullanicilar::YetkiliMi(Oturum::Kullanici(), bayrak); });
    return var;
}
