/*
 * Shows the staff transactions of a date range with their number and total, and prints them as a
 * report. GunlukPersonel does the reading: the constructor calls it once, and after that each date
 * change does, filling ListView2, Label4 and Label1. DokumAl does not query again; it copies the
 * rows, the count and the total from those controls, so the printed figures are the ones on
 * screen.
 */
#include "PersonelTum.h"
#include "Oturum.h"

#include "Araclar.h"
#include "Fr_raport_module.h"
#include "Kutular.h"
#include "ListView.h"
#include "Servis.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Bicim.h"
#include "staff/cekirdek/PersonelHesabi.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PersonelTum::PersonelTum() {
    setObjectName(QStringLiteral("PersonelTum"));
    setWindowTitle(QStringLiteral("Personellere Ödenen Paralar"));
    // Replaces the window flags as a whole, so each wanted button has to be named. It belongs
    // before the first showing, because setWindowFlags hides a widget that is already visible.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    KapanirkenHareketYaz(true);

    auto *baslik = Yap(new QLabel(QStringLiteral("PERSONELLERE ÖDENEN PARALAR")), "Label2");
    QFont kalin = baslik->font();
    kalin.setBold(true);
    kalin.setPointSize(kalin.pointSize() + 3);
    baslik->setFont(kalin);

    auto *aralik = new QGroupBox(QStringLiteral("Tarih aralığı"), this);
    DTPicker1 = TarihKutusu(aralik, "DTPicker1");
    DTPicker2 = TarihKutusu(aralik, "DTPicker2");
    auto *a = new QHBoxLayout(aralik);
    a->addWidget(DTPicker1);
    a->addWidget(DTPicker2);

    ListView2 = Yap(new ListView, "ListView2");
    ListView2->Basliklar({QStringLiteral("AÇIKLAMA"), QStringLiteral("TUTAR"), QStringLiteral("TARİH"),
                          QStringLiteral("ADI")},
                         {Qt::AlignLeft, Qt::AlignRight, Qt::AlignLeft, Qt::AlignLeft});
    // One rule per column, in the order of the headings above; a column added or moved there must
    // be changed here too. Compared as text, "100,00" would come before "20,00", hence the number
    // rule for the amount.
    ListView2->BaslikSiralamasi({MetinSirasi, SayiSirasi, TarihSirasi, MetinSirasi});

    // One point below the heading, which is itself three above the default: a 9 point default
    // gives 12 for the heading and 11 for the figures.
    QFont buyuk = kalin;
    buyuk.setPointSize(kalin.pointSize() - 1);
    Label4 = Yap(new QLabel(QStringLiteral("0")), "Label4");
    Label4->setFont(buyuk);
    Label1 = Yap(new QLabel(QStringLiteral("0,00")), "Label1");
    Label1->setFont(buyuk);
    auto *sayi = new QGroupBox(QStringLiteral("İşlem Sayısı"), this);
    (new QHBoxLayout(sayi))->addWidget(Label4);
    auto *toplam = new QGroupBox(QStringLiteral("Toplam Tutar"), this);
    (new QHBoxLayout(toplam))->addWidget(Label1);

    Button3 = Yap(new QPushButton(QStringLiteral("&Döküm Al")), "Button3");
    Button6 = Yap(new QPushButton(QStringLiteral("&Kapat -ESC-")), "Button6");
    for (QPushButton *b : {Button3, Button6}) {
        b->setAutoDefault(false);
        b->setMinimumHeight(36);
    }

    auto *ust = new QHBoxLayout;
    ust->addWidget(baslik);
    ust->addStretch();
    ust->addWidget(aralik);
    auto *alt = new QHBoxLayout;
    alt->addWidget(sayi);
    alt->addWidget(toplam);
    alt->addStretch();
    alt->addWidget(Button3);
    alt->addWidget(Button6);
    auto *d = new QVBoxLayout(this);
    d->addLayout(ust);
    d->addWidget(ListView2, 1);
    d->addLayout(alt);

    IptalDugmesi(Button6);
    connect(Button3, &QPushButton::clicked, this, &PersonelTum::DokumAl);
    connect(Button6, &QPushButton::clicked, this, &QWidget::close);

    resize(1100, 700); // the size it returns to when un-maximized
    setWindowState(windowState() | Qt::WindowMaximized);

    // Load: today's transactions.
    DTPicker1->setDate(Bicim::BugununTarihi());
    DTPicker2->setDate(Bicim::BugununTarihi());
    GunlukPersonel();
    // Connected only after the first load. Earlier, the setDate calls above could each have
    // started a read of their own, on top of the explicit one.
    connect(DTPicker1, &QDateEdit::dateChanged, this, &PersonelTum::GunlukPersonel);
    connect(DTPicker2, &QDateEdit::dateChanged, this, &PersonelTum::GunlukPersonel);
}

void PersonelTum::GunlukPersonel() {
    // Equal dates pass and give a one-day range. With the 10th first and the 5th second, the
    // message appears and nothing is read.
    if (DTPicker1->date() > DTPicker2->date()) {
        Servis::Mesaj(QStringLiteral("2. TARİH 1. TARİHTEN KÜÇÜK OLAMAZ!"), QStringLiteral("UYARI"),
                      Servis::Simge::Bilgi);
        // Setting the picker here is no change of the user's: the rows of the
        // earlier range stay until the user picks again.
        const QSignalBlocker sessiz(DTPicker2);
        // sessiz holds back dateChanged until the return. Otherwise this call would re-enter
        // GunlukPersonel, and with a first date in the future the warning would appear once more.
        DTPicker2->setDate(Bicim::BugununTarihi());
        return;
    }
    PersonelHesabi::Liste liste;
    Servis::Veri([&] { liste = PersonelHesabi::Odemeler(DTPicker1->date(), DTPicker2->date()); });
    // Counted before the rows are moved into the list. The total is a separate member, so it can
    // still be read after the move.
    const int n = int(liste.satirlar.size());
    ListView2->Doldur(std::move(liste.satirlar));
    if (n > 0)
        ListView2->SeciliSatiriYap(0);
    Label1->setText(Bicim::Tutar(liste.toplam));
    SutunlariSigdir(ListView2);
    Label4->setText(QString::number(n));
}

void PersonelTum::DokumAl() {
    namespace fr = Fr_raport_module;
    const QString tablo = QStringLiteral("tablo_glr");
    // Declares ten fields, of which the loop below fills the first four.
    fr::TabloOlustur(tablo, QStringLiteral("S1#/S2#/S3#/S4#/S5#/S6#/S7#/S8#/S9#/S10#/"));
    // Every listed row, in the order shown; an empty list prints the header alone.
    for (int satir = 0; satir < ListView2->SatirSayisi(); ++satir) {
        // Columns count from 0 and fields from 1: column 0 goes to S1 and column 3 to S4. The last
        // argument is true just for the first field of a row, and KayitEkle follows once all four
        // are in.
        for (int c = 0; c < 4; ++c)
            fr::AlanEkle(QStringLiteral("S%1").arg(c + 1), ListView2->Metin(satir, c), c == 0);
        fr::KayitEkle(tablo);
    }
    // The band and memo names used below belong to this template, so it is loaded before anything
    // is bound or written to them.
    fr::RaporYukle(Ayarlar::ProgramDosyasi(QStringLiteral("kasa_personel.fr3")), QStringLiteral("Page1"));
    fr::BantBagla(QStringLiteral("MasterData1"), tablo);
    fr::AlanBagla(QStringLiteral("Memo1"), tablo, QStringLiteral("s1"));
    fr::AlanBagla(QStringLiteral("Memo2"), tablo, QStringLiteral("s2"));
    fr::AlanBagla(QStringLiteral("Memo3"), tablo, QStringLiteral("s3"));
    // The names are not consecutive: the fourth column, ADI, goes to Memo21. Renaming a memo in
    // the template means changing it here as well.
    fr::AlanBagla(QStringLiteral("Memo21"), tablo, QStringLiteral("s4"));
    fr::MemoYaz(QStringLiteral("Memo13"), Bicim::Tarih(DTPicker1->date()));
    fr::MemoYaz(QStringLiteral("Memo16"), Bicim::Tarih(DTPicker2->date()));
    fr::MemoYaz(QStringLiteral("Memo19"), Label4->text());
    fr::MemoYaz(QStringLiteral("Memo24"), Label1->text());
    fr::MemoYaz(QStringLiteral("Memo8"), Oturum::FirmaAdi());
    // Comes last, when the rows are bound and the dates, count, total and firm name are written.
    fr::RaporGoster();
}
