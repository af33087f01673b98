/*
 * Fills a list with the members a keyword finds and hands the address of a double-clicked row to
 * the bulk e-mail window. The constructor builds and wires the widgets and runs the first load;
 * later loads come from the search button. UyeSecildi gets its row from the double-click filter
 * and reads the address back out of the list, which is the only place the loaded members are kept.
 * Cari_Yukle and UyeSecildi therefore have to agree on the column order.
 */
#include "Form80.h"

#include "Araclar.h"
#include "ListView.h"
#include "ListeCiftTiklama.h"
#include "Pencereler.h"
#include "Servis.h"
#include "TopluMail.h"
#include "cekirdek/Veritabani.h"
#include "messaging/cekirdek/MailAlicilari.h"
#include "messaging/cekirdek/MailMetin.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Form80::Form80() {
    setObjectName(QStringLiteral("Form80"));
    setWindowTitle(QStringLiteral("HIZLI ÜYE LİSTESİNDEN SEÇ"));
    resize(640, 560);

    Label16 = Yap(new QLabel(QStringLiteral("KAYITLI ÜYE LİSTESİ")), "Label16");
    QFont baslik = Label16->font();
    baslik.setBold(true);
    baslik.setPointSizeF(baslik.pointSizeF() * 1.3);
    Label16->setFont(baslik);
    Label34 = Yap(new QLabel(QStringLiteral("Üye Bul (Anahtar Kelime)")), "Label34");
    Text3 = Yap(new QLineEdit, "Text3");
    Button28 = Yap(new QPushButton(QStringLiteral("Ara-Bul")), "Button28");
    Button27 = Yap(new QPushButton(QStringLiteral("Kapat -Esc-")), "Button27");
    // Keeps this button from becoming the dialog's default when it gets the focus, so Enter stays
    // with the search button.
    Button27->setAutoDefault(false);
    VarsayilanDugme(Button28);
    IptalDugmesi(Button27);
    ListView5 = Yap(new ListView, "ListView5");
    ListView5->Basliklar(
        {QStringLiteral("ÜYE KODU"), QStringLiteral("ÜYE ADI SOYADI"), QStringLiteral("E-POSTA")});
    Label32 = Yap(new QLabel(QStringLiteral("E-Posta göndermek istediğiniz üyeyi bulup çift tıklatın.")),
                  "Label32");
    Label1 =
        Yap(new QLabel(QStringLiteral("E-Posta adresi doğru girilmiş üyeler aktarılacaktır.")), "Label1");
    Label2 = Yap(new QLabel(QStringLiteral("Aktarılan:")), "Label2");
    Label3 = Yap(new QLabel(QStringLiteral("0")), "Label3");
    QFont kalin = Label3->font();
    kalin.setBold(true);
    Label3->setFont(kalin);

    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(Label16);
    auto *arama = new QHBoxLayout;
    arama->addWidget(Label34);
    arama->addWidget(Text3, 1);
    arama->addWidget(Button28);
    arama->addWidget(Button27);
    duzen->addLayout(arama);
    duzen->addWidget(ListView5, 1);
    duzen->addWidget(Label32);
    auto *alt = new QHBoxLayout;
    alt->addWidget(Label1, 1);
    alt->addWidget(Label2);
    alt->addWidget(Label3);
    duzen->addLayout(alt);

    connect(Button28, &QPushButton::clicked, this, &Form80::Cari_Yukle);
    connect(Button27, &QPushButton::clicked, this, &QWidget::close);
    CiftTiklamaBagla(ListView5, [this](int satir) { UyeSecildi(satir); });

    // Text3 is still empty here, so the window opens on the unfiltered list.
    Cari_Yukle();
    Text3->setFocus();
}

void Form80::Cari_Yukle() {
    ListView5->Temizle();
    // A failure is told; the members read before it are listed.
    QList<MailCari> cariler;
    Servis::Veri([&] { MailCariYukle(Text3->text(), cariler); });
    QList<ListeSatiri> satirlar;
    satirlar.reserve(cariler.size());
    // The three texts follow the order of the headings. UyeSecildi reads the address by its index,
    // 2, so a new column before it means changing that index too.
    for (const MailCari &c : std::as_const(cariler))
        satirlar.append(ListeSatiri({c.manuelKod, c.ad, c.email}));
    ListView5->Doldur(std::move(satirlar));
    // With rows the first one is selected; an empty list gets -1, no selection.
    ListView5->SeciliSatiriYap(ListView5->SatirSayisi() > 0 ? 0 : -1);
    SutunlariSigdir(ListView5);
}

void Form80::UyeSecildi(int satir) {
    // The filter also reports a double-click on an empty list, as row -1. This test has to come
    // before the one for a negative row, or the notice would never be shown.
    if (ListView5->SatirSayisi() == 0) {
        Servis::Mesaj(QStringLiteral("KAYITLI ÜYE YOK!"), QStringLiteral("UYARI!"), Servis::Simge::Bilgi);
        return;
    }
    // Only the member the user double-clicked is taken; one without a valid
    // address is passed over without a word.
    if (satir < 0)
        return;
    const QString adres = ListView5->Metin(satir, 2);
    if (!GecerliEPostaMi(adres))
        return;
    TopluMail *t = Pencereler::Pencere<TopluMail>();
    t->AdresEkle(adres, true);
    // The figure is copied from the composer's own label and not counted here, so the copy has to
    // follow the add.
    Label3->setText(t->Label4->text());
}
