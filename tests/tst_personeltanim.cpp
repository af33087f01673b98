// The staff status and department lists and the transaction types, each on
// the shared small list editor of its window: reached as a user reaches them
// after a real sign-in, read back from personeldata.db, with the choice list
// of the window that uses them following every change.
#include "ListView.h"
#include "Pencereler.h"
#include "Personel.h"
#include "Servis.h"
#include "TanimCercevesi.h"
#include "TestOrtam.h"
#include "cekirdek/Veritabani.h"
#include "staff/Form62.h"
#include "staff/Form63.h"
#include "staff/Form64.h"
#include "staff/Form65.h"
#include "staff/Form66.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

const QList<Servis::KayitliMesaj> &Mesajlar() {
    return Servis::Test().mesajlar;
}

QStringList Secimler(QComboBox *k) {
    QStringList l;
    for (int i = 0; i < k->count(); ++i)
        l << k->itemText(i);
    return l;
}

QStringList Adlar(const QString &tablo, const QString &sutun) {
    QStringList l;
    for (const Satir &s : Baglanti("personeldata.db").Sec(QString("select %1 from %2 order by otokod").arg(sutun, tablo)))
        l << s.deger(0);
    return l;
}

// The add window opened from the staff list's "PERSONEL EKLE".
Form63 *EklemeAc() {
    Personel::ListeAc()->Button2->click();
    return Pencereler::VarsaPencere<Form63>();
}

// The three small list editors of the staff windows: what they write and the
// choice list that follows them.
struct Duzenleyici {
    QString tablo, sutun, bosAd, silinecekYok, soru;
};
const QHash<QString, Duzenleyici> &Duzenleyiciler() {
    static const QHash<QString, Duzenleyici> h{
        {"statu",
         {"STATU", "statuler", "STATÜ TÜRÜ BELİRTİNİZ.", "SİLİNECEL STATÜ YOK", "YENİ STATÜ EKLEMEK İSTİYOR MUSUNUZ?"}},
        {"departman",
         {"DEPARTMAN", "departmanlar", "DEPARTMAN TÜRÜ BELİRTİNİZ.", "SİLİNECEL DEPARTMAN YOK",
          "YENİ DEPARTMAN EKLEMEK İSTİYOR MUSUNUZ?"}},
        {"tur",
         {"ISLEMTURU", "islem_turleri", "İŞLEM TÜRÜ BOŞ OLAMAZ", "SİLİNECEK İŞLEM TÜRÜ YOK",
          "YENİ İŞLEM TÜRÜ EKLEMEK İSTİYOR MUSUNUZ?"}},
    };
    return h;
}

// Opens the editor as a user reaches it; returns its frame and the choice list it fills.
QPair<TanimCercevesi *, QComboBox *> DuzenleyiciAc(const QString &ad) {
    if (ad == "tur") {
        Form64 *kart = Personel::KartAc(Personel::Ekle());
        kart->Button2->click();
        Form65 *f = Pencereler::VarsaPencere<Form65>();
        f->Button4->click();
        return {f->Frame4, f->Combo1};
    }
    Form63 *f = EklemeAc();
    f->Button4->click();
    Form66 *lst = Pencereler::VarsaPencere<Form66>();
    return ad == "statu" ? qMakePair(lst->Frame5, f->Combo1) : qMakePair(lst->Frame4, f->Combo2);
}

} // namespace

class PersonelTanimTesti : public QObject {
    Q_OBJECT

  private slots:
    void duzenleyiciler_data() {
        QTest::addColumn<QString>("duzenleyici");
        QTest::addColumn<QStringList>("once");     // names stored first
        QTest::addColumn<QString>("islem");        // "ekle" or "sil"
        QTest::addColumn<QString>("yazilan");      // the new name's box
        QTest::addColumn<bool>("cevap");           // the answer to the add question
        QTest::addColumn<QStringList>("sonra");    // names stored after
        QTest::addColumn<QString>("mesaj");        // the only message, or the question
        for (const char *d : {"statu", "departman", "tur"}) {
            const Duzenleyici &z = Duzenleyiciler()[d];
            const auto satir = [&](const char *durum) {
                return &QTest::newRow(qPrintable(QString("%1: %2").arg(d, durum)));
            };
            *satir("bos ad") << d << QStringList{"USTA"} << "ekle" << "" << true << QStringList{"USTA"} << z.bosAd;
            *satir("kucuk i ve ı") << d << QStringList{} << "ekle" << "ipek ılık" << true
                                   << QStringList{"İPEK ILIK"} << z.soru;
            *satir("yalniz bosluk") << d << QStringList{} << "ekle" << "   " << true << QStringList{"   "} << z.soru;
            *satir("ayni ad ikinci kez") << d << QStringList{"USTA"} << "ekle" << "usta" << true
                                         << QStringList{"USTA", "USTA"} << z.soru;
            *satir("hayir") << d << QStringList{"USTA"} << "ekle" << "kalfa" << false << QStringList{"USTA"}
                            << z.soru;
            *satir("bos listede sil") << d << QStringList{} << "sil" << "" << true << QStringList{}
                                      << z.silinecekYok;
            *satir("sil sorusuz") << d << QStringList{"USTA", "KALFA"} << "sil" << "" << true
                                  << QStringList{"KALFA"} << "";
            // No row selected: no row stands in for the choice.
            *satir("secimsiz sil") << d << QStringList{"USTA", "KALFA"} << "secimsiz" << "" << true
                                   << QStringList{"USTA", "KALFA"} << "";
        }
    }
    void duzenleyiciler() {
        QFETCH(QString, duzenleyici);
        QFETCH(QStringList, once);
        QFETCH(QString, islem);
        QFETCH(QString, yazilan);
        QFETCH(bool, cevap);
        QFETCH(QStringList, sonra);
        QFETCH(QString, mesaj);
        TestOrtam ortam;
        const Duzenleyici &z = Duzenleyiciler()[duzenleyici];
        for (const QString &ad : once)
            Baglanti("personeldata.db").Calistir(QString("insert into %1(%2) values(?)").arg(z.tablo, z.sutun), {ad});
        const auto [cerceve, secim] = DuzenleyiciAc(duzenleyici);
        QVERIFY(cerceve && secim);
        QVERIFY(cerceve->isVisible());
        QCOMPARE(Secimler(secim), once);
        // A choice made before the change is dropped by the rebuild that follows it.
        if (!once.isEmpty())
            secim->setCurrentIndex(0);
        Servis::Test().mesajlar.clear();
        Servis::Test().cevaplar = {cevap};
        if (islem == "ekle") {
            Personel::Yaz(cerceve->Kutu, yazilan);
            cerceve->EkleDugmesi->click();
        } else {
            if (islem == "secimsiz")
                cerceve->Liste->SeciliSatiriYap(-1);
            cerceve->SilDugmesi->click();
        }
        QCOMPARE(Mesajlar().size(), mesaj.isEmpty() ? 0 : 1);
        if (!mesaj.isEmpty()) {
            QCOMPARE(Mesajlar().first().metin, mesaj);
            QCOMPARE(Mesajlar().first().soruMu, mesaj == z.soru);
            if (!Mesajlar().first().soruMu) {
                QCOMPARE(Mesajlar().first().baslik, QString("UYARI"));
                QCOMPARE(Mesajlar().first().simge, Servis::Simge::Dur);
            }
        }
        QCOMPARE(Adlar(z.tablo, z.sutun), sonra);
        QCOMPARE(cerceve->Liste->SatirSayisi(), int(sonra.size()));
        // The choice list follows the change at once, with nothing chosen.
        const bool degisti = mesaj != z.bosAd && mesaj != z.silinecekYok;
        QCOMPARE(Secimler(secim), degisti ? sonra : once);
        if (degisti) {
            QVERIFY(secim->currentText().isEmpty());
            QVERIFY(cerceve->Kutu->text().isEmpty());
        }
    }

    void turPaneliPencereyiGenisletir() {
        TestOrtam ortam;
        Form64 *kart = Personel::KartAc(Personel::Ekle());
        QVERIFY(kart);
        kart->Button2->click();
        Form65 *f = Pencereler::VarsaPencere<Form65>();
        QVERIFY(f);
        QTRY_VERIFY(f->width() > 0);
        const int dar = f->width();
        QVERIFY(!f->Frame4->isVisible());
        f->Button4->click();
        QVERIFY(f->Frame4->isVisible());
        QTRY_VERIFY(f->width() > dar + 200);
        f->Frame4->KapatDugmesi->click();
        QVERIFY(!f->Frame4->isVisible());
        QTRY_COMPARE(f->width(), dar);
    }

    void statuSilinceKayitlarDegismez() {
        TestOrtam ortam;
        for (const char *statu : {"KALFA", "USTA"})
            Baglanti("personeldata.db").Calistir("insert into STATU(statuler) values(?)", {QString(statu)});
        const QString kod = Personel::Ekle();
        Form63 *f = EklemeAc();
        f->Button4->click();
        Form66 *lst = Pencereler::VarsaPencere<Form66>();
        Personel::GoruntuKaydet(lst, "Form66");
        lst->Frame5->Liste->SeciliSatiriYap(0);
        lst->Frame5->SilDugmesi->click();
        QCOMPARE(Secimler(f->Combo1), QStringList({"USTA"}));
        QCOMPARE(Baglanti("personel.db").Deger("select statu from DATA where otokod = ?", {kod}), QString("KALFA"));
        // Esc closes the lists' window and logs it.
        QTest::keyClick(lst->Frame5->Liste, Qt::Key_Escape);
        QTRY_VERIFY(!Pencereler::YukluMu<Form66>());
        QCOMPARE(Baglanti("parola.db")
                     .Deger("select count(*) from KULLANICI_HAREKETLER where yapilan_islem = 'Statü ve Departmanlar'"),
                 QString("1"));
        // Opened again, it fills the staff window's lists again.
        f->Button4->click();
        Pencereler::VarsaPencere<Form66>()->Frame5->Kutu->setText("ÇIRAK");
        Servis::Test().cevaplar = {true};
        Pencereler::VarsaPencere<Form66>()->Frame5->EkleDugmesi->click();
        QCOMPARE(Secimler(f->Combo1), QStringList({"USTA", "ÇIRAK"}));
    }

};

QTEST_MAIN(PersonelTanimTesti)
#include "tst_personeltanim.moc"
