/*
 * Builds the tools menu: buttons that open further windows modally, start the database maintenance
 * or open the remote help address, and a box for the automatic backup on exit. The state of that
 * box lives in a marker file in the program folder, not in the window: it is read when the window
 * is built, and each toggle writes or removes the file.
 */
#include "Araclarim.h"

#include "Pencereler.h"
#include "SafeFile.h"
#include "Servis.h"
#include "SuperAdmin.h"
#include "VeritabaniSikistir.h"
#include "Yedek_Al_2012.h"
#include "cekirdek/Ayarlar.h"
#include "messaging/SMSAYARI.h"
#include "messaging/Form44.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

QString UzakDestekAdresi() {
    return Ayarlar::Oku(QStringLiteral("UzakDestekAdresi"), QStringLiteral("https://www.durnava.com.tr/uzak-destek"))
        .toString();
}

Araclarim::Araclarim() {
    setObjectName(QStringLiteral("Araclarim"));
    setWindowTitle(QStringLiteral("ARAÇLAR MENÜSÜ"));
    KapanirkenHareketYaz(true);

    auto dugme = [this](const char *ad, const QString &baslik, const QString &ipucu) {
        auto *b = new QPushButton(baslik, this);
        b->setObjectName(QLatin1String(ad));
        b->setToolTip(ipucu);
        // Keeps a focused button from becoming the dialog's default button, which Enter would
        // press.
        b->setAutoDefault(false);
        b->setMinimumHeight(36);
        return b;
    };
    Button2 = dugme("Button2", QStringLiteral("&VERİ TABANLARINA BAKIM YAP"),
                    QStringLiteral("PROGRAMA AİT BÜTÜN VERİTABANLARINA BAKIM YAPARAK. PERFORMANSI ARTIRIR."));
    Button4 = dugme("Button4", QStringLiteral("&YEDEKLEME ÜNİTESİ"),
                    QStringLiteral("TÜM BİLGİLERİNİZİ SEÇTİĞİNİZ BİR HEDEFE YEDEKLEYEBİLİRSİNİZ. KULLANMANIZI "
                                   "TAVSİYE EDİYORUZ."));
    Button3 = dugme("Button3", QStringLiteral("E-&POSTA AYARLARI"),
                    QStringLiteral("E-POSTA AYARLARINIZ BURADAN YAPABİLİRSİNİZ."));
    Button7 = dugme("Button7", QStringLiteral("&SMS AYARLARI"),
                    QStringLiteral("SMS AYARLARINIZI BURADAN YAPABİLİRSİNİZ."));
    Button8 = dugme("Button8", QStringLiteral("SÜPER &ADMİN"),
                    QStringLiteral("SÜPER ADMİN AYARLARI İLE KULLANICILAR TANIMLAYIN VE YETKİLER VERİN"));
    Button5 = dugme("Button5", QStringLiteral("UZAK MASAÜSTÜ &YARDIM"), QStringLiteral("UZAK MASAÜSTÜ YARDIM -1-."));
    Check1 = new QCheckBox(QStringLiteral("ÇIKIŞTA &OTOMATİK YEDEK AL"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setToolTip(QStringLiteral(
        "PROGRAMI HER KAPATTIĞINIZDA SEÇTİĞİNİZ HEDEF KLASÖRE OTOMATİK OLARAK YEDEK ALIR."));
    Button1 = dugme("Button1", QStringLiteral("&KAPAT"), QString());
    IptalDugmesi(Button1);

    auto *d = new QVBoxLayout(this);
    // This list sets the order on screen, while the tab order follows the creation above. The two
    // agree, so a new control belongs at the same place in both.
    for (QWidget *w : std::initializer_list<QWidget *>{Button2, Button4, Button3, Button7, Button8, Button5, Check1,
                                                        Button1})
        d->addWidget(w);
    setMinimumWidth(340);

    // The menu closes once the maintenance call returns; the buttons that open a window leave it
    // standing.
    connect(Button2, &QPushButton::clicked, this, [this] {
        VeritabanlarinaBakimYap();
        close();
    });
    connect(Button4, &QPushButton::clicked, this,
            [] { Servis::ModalGoster(Pencereler::Pencere<Yedek_Al_2012>()); });
    connect(Button8, &QPushButton::clicked, this, [] { Servis::ModalGoster(Pencereler::Pencere<SuperAdmin>()); });
    connect(Button7, &QPushButton::clicked, this, [] { Servis::ModalGoster(Pencereler::Pencere<SMSAYARI>()); });
    connect(Button3, &QPushButton::clicked, this, [] { Servis::ModalGoster(Pencereler::Pencere<Form44>()); });
    connect(Button5, &QPushButton::clicked, this, [] {
        const QString adres = UzakDestekAdresi();
        // With an empty address the click does nothing and shows no message.
        if (!adres.isEmpty()) Servis::AdresAc(adres);
    });
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
    // Connected before the box gets its first state, so that ticking it below reaches
    // OtomatikYedekAyarla. Without a marker the box stays unticked, no signal comes and no file is
    // touched.
    connect(Check1, &QCheckBox::toggled, this, &Araclarim::OtomatikYedekAyarla);

    // Ticking the box here runs its handling, which leaves an empty marker.
    if (OtomatikYedekAcikMi()) Check1->setChecked(true);
}

void Araclarim::OtomatikYedekAyarla(bool acik) {
    // Made empty (an existing one emptied) or removed, a regular file only:
    // a link or a pipe another user put at the name is refused in words.
    QString hata;
    // Only one of the two calls runs, and its success ends the handling. On failure `hata` carries
    // the text shown below.
    if (acik ? SafeFile::writeFile(Ayarlar::ProgramKlasoru(), kOtomatikYedekIsareti, {}, &hata)
             : SafeFile::removeFile(Ayarlar::ProgramKlasoru(), kOtomatikYedekIsareti, &hata, true))
        return;
    Servis::Mesaj(hata, QStringLiteral("HATA OLUŞTU"), Servis::Simge::Uyari);
    // The box shows what the marker says, not what was asked.
    const QSignalBlocker sessiz(Check1);
    // With signals on, this would call the method again: after a failed removal the box returns to
    // ticked, and that would write the marker anew. The blocker lasts until the end of the method.
    Check1->setChecked(OtomatikYedekAcikMi());
}
