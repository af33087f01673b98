/*
 * Lists the members a keyword finds, with mobile number and balance, and adds the chosen one to
 * the SMS window's recipients. The constructor runs the first load and the search button repeats
 * it with the typed keyword. A double-click leads to SeciliyiAktar, which reads the selected row's
 * cells, checks the number and writes straight into the list of SmsGonder. Nothing is kept here
 * between picks except the shown count.
 */
#include "Form81.h"

#include "Araclar.h"
#include "ListView.h"
#include "ListeCiftTiklama.h"
#include "Pencereler.h"
#include "Servis.h"
#include "SmsGonder.h"
#include "cekirdek/Veritabani.h"
#include "messaging/cekirdek/SmsAlicilar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Form81::Form81() {
    setObjectName(QStringLiteral("Form81"));
    setWindowTitle(QStringLiteral("HIZLI ÜYE LİSTESİNDEN SEÇ"));

    auto *baslik = new QLabel(QStringLiteral("KAYITLI ÜYE LİSTESİ"));
    QFont kalin = baslik->font();
    kalin.setBold(true);
    baslik->setFont(kalin);
    ListView5 = Yap(new ListView, "ListView5");
    ListView5->Basliklar({QStringLiteral("ÜYE KODU"), QStringLiteral("ÜYE ADI SOYADI"), QStringLiteral("CEP TELEFONU"),
                          QStringLiteral("SON BAKİYESİ")},
                         {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight});
    ListView5->setMinimumSize(560, 360);
    Text3 = Yap(new QLineEdit, "Text3");
    Button28 = Yap(new QPushButton(QStringLiteral("Ara-Bul")), "Button28");
    Button27 = Yap(new QPushButton(QStringLiteral("Kapat -Esc-")), "Button27");
    Button27->setAutoDefault(false);
    VarsayilanDugme(Button28);
    IptalDugmesi(Button27);
    Label3 = Yap(new QLabel(QStringLiteral("0")), "Label3");
    Label3->setFont(kalin);

    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addWidget(ListView5, 1);
    auto *ara = new QHBoxLayout;
    ara->addWidget(new QLabel(QStringLiteral("Üye Bul (Anahtar Kelime)")));
    ara->addWidget(Text3, 1);
    ara->addWidget(Button28);
    duzen->addLayout(ara);
    auto *alt = new QGridLayout;
    alt->addWidget(new QLabel(QStringLiteral("Cep telefonu doğru girilmiş üyeler aktarılacaktır.")), 0, 0);
    alt->addWidget(new QLabel(QStringLiteral("Sms göndermek istediğiniz üyeyi bulup çift tıklatın.")), 1, 0);
    auto *aktarilan = new QHBoxLayout;
    aktarilan->addWidget(new QLabel(QStringLiteral("Aktarılan:")));
    aktarilan->addWidget(Label3);
    alt->addLayout(aktarilan, 0, 1, Qt::AlignRight);
    alt->addWidget(Button27, 1, 1, Qt::AlignRight);
    alt->setColumnStretch(0, 1);
    duzen->addLayout(alt);

    connect(Button28, &QPushButton::clicked, this, &Form81::Cari_Yukle);
    connect(Button27, &QPushButton::clicked, this, &QWidget::close);
    // The row number the filter reports is dropped: SeciliyiAktar works on whichever row is
    // selected at that moment.
    CiftTiklamaBagla(ListView5, [this](int) { SeciliyiAktar(); });

    Cari_Yukle();
    Text3->setFocus();
}

void Form81::Cari_Yukle() {
    ListView5->Temizle();
    QList<ListeSatiri> satirlar;
    Servis::Veri([&] {
        // The members arrive as one finished list, so a read that fails inside SmsCariYukle leaves
        // satirlar empty and the window shows no rows.
        const QList<SmsCari> cariler = SmsCariYukle(Text3->text());
        satirlar.reserve(cariler.size());
        for (const SmsCari &c : cariler) satirlar.append(ListeSatiri({c.manuelKod, c.ad, c.ceptel, c.bakiye}));
    });
    ListView5->Doldur(std::move(satirlar));
    // An empty list has no row 0 to select.
    if (ListView5->SatirSayisi() > 0) ListView5->SeciliSatiriYap(0);
    SutunlariSigdir(ListView5);
}

void Form81::SeciliyiAktar() {
    // Reached also by a double-click on an empty list, since the filter covers the whole rows
    // area.
    if (ListView5->SatirSayisi() == 0) {
        Servis::Mesaj(QStringLiteral("KAYITLI ÜYE YOK!"), QStringLiteral("UYARI!"), Servis::Simge::Bilgi);
        return;
    }
    const int satir = ListView5->SeciliSatir();
    if (satir < 0) return;
    SmsGonder *f = Pencereler::Pencere<SmsGonder>();
    const QString numara = ListView5->Metin(satir, 2);
    // The same member may be picked again: each pick is one more SMS.
    if (GecerliCepNumarasiMi(numara)) {
        // The columns here are code, name, number and balance, while AliciEkle takes number, name
        // and balance; hence the indexes 2, 1 and 3.
        f->AliciEkle(numara, ListView5->Metin(satir, 1), ListView5->Metin(satir, 3));
        // AliciEkle leaves the composer's count label alone, so it is brought up to date
        // separately.
        f->SayiYaz();
        // Shows the length of the composer's whole list, not the picks made here: with 12
        // recipients already loaded, the first pick shows 13.
        Label3->setText(QString::number(f->ListView4->SatirSayisi()));
    }
    SutunlariSigdir(f->ListView4);
}
