/*
 * Finds members by birthday or by year of birth, lists them with tick boxes and prints the ticked
 * ones. Changing the date runs Bul and typing a year runs YilaGoreBul; both hand their rows to
 * Listele, which replaces the list and the count. The two searches are not combined: the input
 * changed last decides what is shown. DokumAl copies the ticked rows into a report table, binds
 * the report's memos to it and shows the report.
 */
#include "DogumGunleri.h"
#include "Oturum.h"
#include "Gecisler.h"

#include "Araclar.h"
#include "Fr_raport_module.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "appointments/cekirdek/DogumGunu.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Bicim.h"
#include "finance/FinansOrtak.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

DogumGunleri::DogumGunleri() {
    setObjectName(QStringLiteral("DogumGunleri"));
    setWindowTitle(QStringLiteral("DOĞUM GÜNLERİ"));
    KapanirkenHareketYaz(true);
    QFont kalin = font();
    kalin.setBold(true);
    auto dugme = [this](const char *ad, const QString &metin) { return FinansOrtak::Dugme(this, metin, ad, 30); };

    ListView1 = Yap(new ListView, "ListView1");
    // The headings come from DogumGunu, as do the column constants with which DokumAl reads the
    // cells, so both follow one column order.
    ListView1->Basliklar(DogumGunu::Basliklar());
    // The ticks choose the rows that DokumAl prints.
    ListView1->IsaretKutulari(true);

    auto *tarih = new QGroupBox(QStringLiteral("Doğum Tarihi Seçiniz"));
    DTPicker1 = Yap(new QDateEdit, "DTPicker1");
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    (new QHBoxLayout(tarih))->addWidget(DTPicker1);
    auto *yil = new QGroupBox(QStringLiteral("Yıla Göre Bul"));
    yiltxt = Yap(new QLineEdit, "yiltxt");
    yiltxt->setMaxLength(4);
    yiltxt->setToolTip(QStringLiteral("Örnek: 1980"));
    (new QHBoxLayout(yil))->addWidget(yiltxt);
    auto *adet = new QGroupBox(QStringLiteral("Üye Sayısı"));
    sayi = Yap(new QLabel(QStringLiteral("00")), "sayi");
    sayi->setFont(kalin);
    sayi->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    (new QHBoxLayout(adet))->addWidget(sayi);

    Button14 = dugme("Button14", QStringLiteral("&SMS GÖNDER"));
    Button15 = dugme("Button15", QStringLiteral("&E-POSTA GÖNDER"));
    Button1 = dugme("Button1", QStringLiteral("&Döküm Al"));
    Button1->setToolTip(QStringLiteral("SEÇİLMİŞ İŞLEMLERİN DÖKÜMÜNÜ ALIR"));
    Button39 = dugme("Button39", QStringLiteral("Tümünü &Seç -F11-"));
    Button39->setToolTip(QStringLiteral("LİSTEDEKİ TÜM İŞLEMLERİ SEÇİLİ YAPAR"));
    Button40 = dugme("Button40", QStringLiteral("Tümünü &Bırak -F12-"));
    Button40->setToolTip(QStringLiteral("LİSTEDEKİ SEÇİLMİŞ İŞLEMLERİ BIRAKIR"));
    Button10 = dugme("Button10", QStringLiteral("&KAPAT -ESC-"));

    auto *dugmeler = new QGridLayout;
    dugmeler->addWidget(Button14, 0, 0);
    dugmeler->addWidget(Button15, 0, 1);
    dugmeler->addWidget(Button1, 0, 2);
    dugmeler->addWidget(Button39, 1, 0);
    dugmeler->addWidget(Button40, 1, 1);
    dugmeler->addWidget(Button10, 1, 2);
    auto *alt = new QHBoxLayout;
    alt->addWidget(tarih);
    alt->addWidget(yil);
    alt->addWidget(adet);
    alt->addStretch(1);
    alt->addLayout(dugmeler);
    auto *d = new QVBoxLayout(this);
    d->addWidget(ListView1, 1);
    d->addLayout(alt);

    IptalDugmesi(Button10);
    // The tick buttons' captions name F11 and F12: the keys press them
    // wherever the focus is.
    TusBagla(Qt::Key_F11, Button39);
    TusBagla(Qt::Key_F12, Button40);
    connect(Button39, &QPushButton::clicked, this, [this] { ListView1->HepsiniIsaretle(true); });
    connect(Button40, &QPushButton::clicked, this, [this] { ListView1->HepsiniIsaretle(false); });
    connect(Button1, &QPushButton::clicked, this, &DogumGunleri::DokumAl);
    connect(Button10, &QPushButton::clicked, this, &QWidget::close);
    // The composers are opened empty: each has its own loader of today's
    // birthdays, and the list's ticks are not theirs.
    connect(Button14, &QPushButton::clicked, this,
            [] { Gecis().SmsGondericisi(); });
    connect(Button15, &QPushButton::clicked, this,
            [] { Gecis().EpostaGondericisi(); });

    // The date is set and searched before the signals are connected. With the connections made
    // first, setDate could start a search of its own and the explicit Bul would repeat it.
    DTPicker1->setDate(Bicim::BugununTarihi());
    Bul();
    connect(DTPicker1, &QDateEdit::dateChanged, this, &DogumGunleri::Bul);
    // The signal comes with every change of the text, so a half-typed year such as "198" and an
    // emptied box are searched too.
    connect(yiltxt, &QLineEdit::textChanged, this, &DogumGunleri::YilaGoreBul);
    setWindowState(windowState() | Qt::WindowMaximized);
}

// The result of Servis::Veri is not needed: if the read throws, l is never assigned and Listele
// receives an empty list.
void DogumGunleri::Bul() {
    QList<ListeSatiri> l;
    Servis::Veri([&] { l = DogumGunu::GuneGore(DTPicker1->date(), Bicim::BugununTarihi()); });
    Listele(std::move(l));
}

// The year is passed on as raw text, with no check here for digits or length.
void DogumGunleri::YilaGoreBul() {
    QList<ListeSatiri> l;
    Servis::Veri([&] { l = DogumGunu::YilaGore(yiltxt->text(), Bicim::BugununTarihi()); });
    Listele(std::move(l));
}

// Every search replaces the rows (and so their ticks); a failed one leaves
// the list empty.
void DogumGunleri::Listele(QList<ListeSatiri> satirlar) {
    // Counted before the move, after which satirlar can no longer be relied on to hold the rows.
    const int n = int(satirlar.size());
    ListView1->Doldur(std::move(satirlar));
    SutunlariSigdir(ListView1);
    sayi->setText(QString::number(n));
}

// The order of steps matters: the table is created, then filled, then the report is loaded, and
// only then are its band and memos bound to the table and the report shown.
void DogumGunleri::DokumAl() {
    if (ListView1->SatirSayisi() == 0) {
        Servis::Mesaj(QStringLiteral("DÖKÜM ALINACAK İŞLEM YOK!"), QStringLiteral("BİLGİ"),
                      Servis::Simge::Bilgi);
        return;
    }
    namespace fr = Fr_raport_module;
    using namespace DogumGunu;
    const QString tablo = QStringLiteral("tablo_glr");
    // The field names go in as one text, each closed by "#/". The loop below writes S1 to S10.
    fr::TabloOlustur(tablo, QStringLiteral("S1#/S2#/S3#/S4#/S5#/S6#/S7#/S8#/S9#/S10#/S11#/S12#/S13#/"));
    // S1 to S10: the columns up to the profession, without the e-mail; the
    // address and the age are not printed.
    static const int sutunlar[] = {UyeKodu, AdiSoyadi,   TcKimlik,    EvTel, IsTel,
                                   CepTel,  KayitTarihi, DogumTarihi, Grup,  Meslek};
    // Each ticked row becomes one record: its ten fields are added first, then KayitEkle is called
    // once for the row.
    for (const int r : ListView1->IsaretliSatirlar()) {
        // Field numbers start at 1 and array positions at 0: i = 2 puts the identity number
        // (TcKimlik) into S3, and i = 7 puts the birth date into S8. The last argument is true
        // only for the first field of a record.
        for (int i = 0; i < int(std::size(sutunlar)); ++i)
            fr::AlanEkle(QStringLiteral("S%1").arg(i + 1), ListView1->Metin(r, sutunlar[i]), i == 0);
        fr::KayitEkle(tablo);
    }
    // The band and memo names used below belong to this report file, so it has to be loaded before
    // they are bound.
    fr::RaporYukle(Ayarlar::ProgramDosyasi(QStringLiteral("dogumgunleri.fr3")), QStringLiteral("Page1"));
    fr::BantBagla(QStringLiteral("MasterData1"), tablo);
    // Runs parallel to sutunlar: the memo at position i shows the column at position i. Memo21,
    // the fourth, prints the fourth field, EvTel, and Memo13, the eighth, prints DogumTarihi. A
    // column added, removed or moved in one array needs the same change in the other.
    static const char *const memolar[] = {"Memo1",  "Memo2",  "Memo3",  "Memo21", "Memo22",
                                          "Memo23", "Memo24", "Memo13", "Memo18", "Memo20"};
    for (int i = 0; i < int(std::size(memolar)); ++i)
        fr::AlanBagla(QLatin1String(memolar[i]), tablo, QStringLiteral("s%1").arg(i + 1));
    // Memo8 is not bound to the table; it gets one fixed text, the firm's name from the session.
    fr::MemoYaz(QStringLiteral("Memo8"), Oturum::FirmaAdi());
    fr::RaporGoster();
}
