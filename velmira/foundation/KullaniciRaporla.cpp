/*
 * Lists the logged actions of a chosen user between two dates, prints that list and deletes the
 * user's log. A change of user or date reloads the list, and the report takes its rows from the
 * list on screen instead of reading them again. Deleting runs as a chain: Button3_Click reveals
 * the password frame, Button1_Click checks that both inputs are filled, SuperAdmin_Giris tests the
 * password, and Silmeyi_Baslat removes the records and reloads the list.
 */
#include "KullaniciRaporla.h"
#include "Oturum.h"

#include "Araclar.h"
#include "Fr_raport_module.h"
#include "Kutular.h"
#include "Servis.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/Hareketler.h"
#include "cekirdek/Kullanicilar.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const QString kUyari = QStringLiteral("UYARI");
} // namespace

KullaniciRaporla::KullaniciRaporla() {
    setObjectName(QStringLiteral("KullaniciRaporla"));
    setWindowTitle(QStringLiteral("KULLANICI RAPORLARI"));
    KapanirkenHareketYaz(true);

    Label1 = Yap(new QLabel(QStringLiteral(
                     "KULLANICILARINIZIN GÜN İÇİNDE YAPMIŞ OLDUKLARI İŞLEMLERİ RAPORLAYABİLİRSİNİZ.")),
                 "Label1");
    KullaniciCercevesi = Yap(new QGroupBox(QStringLiteral("Kullanıcı Seçin")), "KullaniciCercevesi");
    Combo1 = new QComboBox(KullaniciCercevesi);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setMinimumWidth(180);
    (new QHBoxLayout(KullaniciCercevesi))->addWidget(Combo1);
    DTPicker1 = TarihKutusu(this, "DTPicker1");
    DTPicker2 = TarihKutusu(this, "DTPicker2");
    ListView1 = Yap(new QTreeWidget, "ListView1");
    ListView1->setRootIsDecorated(false);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setHeaderLabels(
        {QStringLiteral("Kullanıcı Adı"), QStringLiteral("Yapılan İşlem"), QStringLiteral("İşlem Tarihi")});
    Label2 = Yap(new QLabel(QStringLiteral("İşlem Sayısı:")), "Label2");
    Label3 = Yap(new QLabel(QStringLiteral("0")), "Label3");
    Button5 = Yap(new QPushButton(QStringLiteral("&DÖKÜM AL")), "Button5");
    Button3 = Yap(new QPushButton(QStringLiteral("TÜMÜNÜ &SİL")), "Button3");
    Button2 = Yap(new QPushButton(QStringLiteral("&KAPAT -ESC-")), "Button2");
    Frame1 = Yap(new QGroupBox(QStringLiteral("Süper Admin Şifresi Gerekli")), "Frame1");
    xpText1 = new QLineEdit(Frame1);
    xpText1->setObjectName(QStringLiteral("xpText1"));
    SifreKutusu(xpText1);
    SayiFiltresiKur(xpText1);
    Button1 = new QPushButton(QStringLiteral("Onayla"), Frame1);
    Button1->setObjectName(QStringLiteral("Button1"));
    auto *cerceve = new QHBoxLayout(Frame1);
    cerceve->addWidget(xpText1);
    cerceve->addWidget(Button1);
    Frame1->hide();

    auto *ust = new QHBoxLayout;
    ust->addWidget(KullaniciCercevesi);
    ust->addWidget(DTPicker1);
    ust->addWidget(DTPicker2);
    ust->addStretch();
    auto *sayi = new QHBoxLayout;
    sayi->addWidget(Label2);
    sayi->addWidget(Label3);
    sayi->addStretch();
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addWidget(Button5);
    dugmeler->addWidget(Button3);
    dugmeler->addWidget(Frame1);
    dugmeler->addStretch();
    dugmeler->addWidget(Button2);
    auto *d = new QVBoxLayout(this);
    d->addWidget(Label1);
    d->addLayout(ust);
    d->addWidget(ListView1);
    d->addLayout(sayi);
    d->addLayout(dugmeler);
    resize(720, 480);

    // With autoDefault on, Enter typed in another field of a dialog could press one of these
    // buttons.
    for (QPushButton *b : {Button5, Button3, Button2, Button1})
        b->setAutoDefault(false);
    IptalDugmesi(Button2);
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);
    connect(Button5, &QPushButton::clicked, this, &KullaniciRaporla::Button5_Click);
    connect(Button3, &QPushButton::clicked, this, &KullaniciRaporla::Button3_Click);
    connect(Button1, &QPushButton::clicked, this, &KullaniciRaporla::Button1_Click);

    // The dates and the user list are set before the change signals are connected further down, so
    // opening the window reads the log once, not again for each value set here.
    DTPicker1->setDate(Bicim::BugununTarihi());
    DTPicker2->setDate(Bicim::BugununTarihi());
    KullaniciYukle();
    Kullanici_hareketlerini_Yukle();

    connect(Combo1, &QComboBox::currentIndexChanged, this, &KullaniciRaporla::Kullanici_hareketlerini_Yukle);
    connect(DTPicker1, &QDateEdit::dateChanged, this, &KullaniciRaporla::Kullanici_hareketlerini_Yukle);
    connect(DTPicker2, &QDateEdit::dateChanged, this, &KullaniciRaporla::Kullanici_hareketlerini_Yukle);
}

void KullaniciRaporla::KullaniciYukle() {
    // Adding to an empty combo box selects row 0, and going back to -1 changes the index again.
    // Blocking the signals keeps both from reloading the list if this runs once Combo1 is
    // connected.
    const QSignalBlocker sessiz(Combo1);
    Combo1->clear();
    Servis::Veri([&] { Combo1->addItems(Kullanicilar::Adlari()); });
    // The box starts empty: no user is chosen until the user picks one.
    Combo1->setCurrentIndex(-1);
}

void KullaniciRaporla::Kullanici_hareketlerini_Yukle() {
    ListView1->clear();
    // A failed read says so; the list keeps what was read before it.
    Servis::Veri([&] {
        Hareketler::Listele(Combo1->currentText(), DTPicker1->date(), DTPicker2->date(),
                            [&](const Hareketler::Kayit &k) {
                                // Passing the tree as parent appends the row and gives the tree
                                // ownership, so the clear() above also frees the old rows.
                                auto *oge = new QTreeWidgetItem(ListView1);
                                oge->setText(0, k.kullanici_adi);
                                oge->setText(1, k.yapilan_islem);
                                oge->setText(2, k.tarih);
                            });
    });
    // Counted from the rows themselves: a read that fails after 3 records shows 3, in step with
    // the list.
    Label3->setText(QString::number(ListView1->topLevelItemCount()));
    SutunlariSigdir(ListView1);
}

// The report calls need this order: TabloOlustur clears the failure mark of an earlier print,
// RaporYukle writes the collected rows and loads the template that the binding calls look into,
// and RaporGoster ends the print. No result is checked here because a failed step reports itself
// and turns the rest into no-ops.
void KullaniciRaporla::Button5_Click() {
    if (Combo1->currentText().isEmpty()) {
        Servis::Mesaj(QStringLiteral("KULLANICI SEÇİNİZ"), kUyari, Servis::Simge::Bilgi);
        Combo1->setFocus();
        return;
    }
    namespace fr = Fr_raport_module;
    const QString tablo = QStringLiteral("tablo_glr");
    // Twelve columns are created but the loop fills three, so each insert names just S1, S2 and S3
    // and leaves S4 to S12 NULL.
    fr::TabloOlustur(tablo, QStringLiteral("S1#/S2#/S3#/S4#/S5#/S6#/S7#/S8#/S9#/S10#/S11#/S12#/"));
    // Every listed row is printed: the list has no tick boxes.
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *oge = ListView1->topLevelItem(i);
        // The true flag discards the row built before; passed with S2 or S3 it would lose the
        // values already added.
        fr::AlanEkle(QStringLiteral("S1"), oge->text(0), true);
        fr::AlanEkle(QStringLiteral("S2"), oge->text(1), false);
        fr::AlanEkle(QStringLiteral("S3"), oge->text(2), false);
        fr::KayitEkle(tablo);
    }
    fr::RaporYukle(Ayarlar::ProgramDosyasi(QStringLiteral("kullanici_raporu.fr3")), QStringLiteral("Page1"));
    fr::BantBagla(QStringLiteral("MasterData1"), tablo);
    // Both names are upper-cased on the way, so this memo gets the text [TABLO_GLR."S1"].
    fr::AlanBagla(QStringLiteral("Memo1"), tablo, QStringLiteral("s1"));
    fr::AlanBagla(QStringLiteral("Memo2"), tablo, QStringLiteral("s2"));
    fr::AlanBagla(QStringLiteral("Memo3"), tablo, QStringLiteral("s3"));
    fr::MemoYaz(QStringLiteral("Memo7"), Combo1->currentText());
    fr::MemoYaz(QStringLiteral("Memo12"), Label3->text());
    fr::MemoYaz(QStringLiteral("Memo13"), Bicim::Tarih(DTPicker1->date()));
    fr::MemoYaz(QStringLiteral("Memo14"), Bicim::Tarih(DTPicker2->date()));
    fr::MemoYaz(QStringLiteral("Memo8"), Oturum::FirmaAdi());
    fr::RaporGoster();
}

void KullaniciRaporla::Button3_Click() {
    Frame1->show();
    xpText1->setFocus();
}

void KullaniciRaporla::Button1_Click() {
    if (xpText1->text().isEmpty()) {
        Servis::Mesaj(QStringLiteral("SÜPER ADMİN ŞİFRESİNİ GİRİNİZ"), kUyari, Servis::Simge::Bilgi);
        xpText1->setFocus();
        return;
    }
    if (Combo1->currentText().isEmpty()) {
        Servis::Mesaj(QStringLiteral("HANGİ KULLANICIYA AİT İŞLEMLER SİLİNECEK?"), kUyari,
                      Servis::Simge::Bilgi);
        Combo1->setFocus();
        return;
    }
    SuperAdmin_Giris();
}

void KullaniciRaporla::SuperAdmin_Giris() {
    bool dogru = false;
    // A false result from Veri means the password could not be checked, which is kept apart from a
    // wrong password so that the user is not told the wrong thing.
    if (!Servis::Veri([&] { dogru = Kullanicilar::SuperAdminParolasiMi(xpText1->text()); })) return;
    if (!dogru) {
        Servis::Mesaj(QStringLiteral("SÜPER ADMİN ŞİFRESİ YANLIŞ!"), kUyari, Servis::Simge::Dur);
        xpText1->setFocus();
        return;
    }
    Silmeyi_Baslat();
}

// Sil gets the user name alone: the two dates narrow what is listed, not what is deleted. The list
// is reloaded after a failure too, so it shows what is really stored, while the password stays in
// its box for another try.
void KullaniciRaporla::Silmeyi_Baslat() {
    const bool tamam = Servis::Veri([&] { Hareketler::Sil(Combo1->currentText()); });
    Kullanici_hareketlerini_Yukle();
    if (tamam)
        xpText1->clear();
}
